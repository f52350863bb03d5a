// The page as a screen reader meets it: axe-core finds no violation in the states a lesson goes
// through, and Chromium's own accessibility tree gives the main controls the window's Russian
// names and roles, with the log a live region that speaks each click's lines.

import assert from 'node:assert/strict';
import path from 'node:path';
import { describe, it } from 'node:test';

import {
  cell, menu, openPage, press, root, settle, solveWhole, title,
} from './browser.mjs';

const axeScript = path.join(root, 'web/tests/node_modules/axe-core/axe.min.js');

async function axeViolations(page) {
  if (!(await page.evaluate(() => 'axe' in window))) await page.addScriptTag({ path: axeScript });
  return page.evaluate(async () => {
    const result = await window.axe.run(document, { resultTypes: ['violations'] });
    return result.violations.map((v) => `${v.id} (${v.impact}): ${v.help}\n    ` +
      v.nodes.map((node) => `${node.target.join(' ')}: ${node.failureSummary}`).join('\n    '));
  });
}

// A node of Chromium's tree as a screen reader gets it: role, name, description and the
// properties that say how it is spoken.
function described(node) {
  return {
    role: node.role?.value,
    name: node.name?.value ?? '',
    description: node.description?.value ?? '',
    properties: Object.fromEntries((node.properties ?? []).map((p) => [p.name, p.value?.value])),
  };
}

async function accessibilityTree(page) {
  const cdp = await page.context().newCDPSession(page);
  try {
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    return nodes.filter((node) => !node.ignored).map(described);
  } finally {
    await cdp.detach();
  }
}

function find(tree, role, name) {
  return tree.find((node) => node.role === role && node.name === name);
}

describe('accessibility', () => {
  const states = [
    { name: 'the opening page' },
    { name: 'a finished solution', prepare: (page) => solveWhole(page) },
    {
      name: 'the error box open',
      prepare: async (page) => {
        await page.locator('#approximate').uncheck();
        await cell(page, 1, 1).fill('1,5x');
        await press(page, '#start');
        assert.equal(await page.locator('#error-dialog').evaluate((d) => d.open), true);
      },
    },
    {
      name: 'a question of «Проверь себя» open',
      prepare: async (page) => {
        await menu(page, 'self-check');
        await press(page, '#start');
        assert.equal(await page.locator('#question-dialog').evaluate((d) => d.open), true);
      },
    },
    {
      name: 'the link shown to be copied by hand',
      prepare: async (page) => {
        await page.evaluate(() => {
          navigator.clipboard.writeText = () => Promise.reject(new Error('refused'));
        });
        await menu(page, 'copy-link');
        assert.equal(await page.locator('#link-dialog').evaluate((d) => d.open), true);
      },
    },
    {
      name: 'a solution on a phone with the copy\'s note shown',
      viewport: { width: 360, height: 740 },
      prepare: async (page) => {
        await page.context().grantPermissions(['clipboard-write']);
        await menu(page, 'copy-link');
        await press(page, '#start');
        await press(page, '#next');
        assert.equal(await page.locator('#note').isVisible(), true);
      },
    },
    {
      name: 'the enlarged grid open',
      prepare: async (page) => {
        await press(page, '#start');
        await menu(page, 'enlarge');
        assert.equal(await page.locator('#big-dialog').evaluate((d) => d.open), true);
      },
    },
  ];
  for (const state of states) {
    it(`axe-core finds no violation with ${state.name}`, async (t) => {
      const page = await openPage(t, { viewport: state.viewport });
      await state.prepare?.(page);
      await settle(page);
      const violations = await axeViolations(page);
      assert.equal(violations.length, 0, violations.join('\n'));
      assert.deepEqual(page.errors, []);
    });
  }

  it('the accessibility tree names the main controls as the window does', async (t) => {
    const page = await openPage(t);
    const cdp = await page.context().newCDPSession(page);
    // The node a screen reader gets for an element.
    const nodeOf = async (selector) => {
      const { result } = await cdp.send('Runtime.evaluate',
        { expression: `document.querySelector(${JSON.stringify(selector)})` });
      assert.ok(result.objectId, `no ${selector}`);
      const { nodes } = await cdp.send('Accessibility.getPartialAXTree',
        { objectId: result.objectId, fetchRelatives: false });
      return described(nodes.find((node) => !node.ignored) ?? nodes[0]);
    };
    try {
      const controls = [
        ['#input-grid', 'grid', 'Расширенная матрица'],
        ['#variables', 'spinbutton', 'Число переменных'],
        ['#approximate', 'checkbox', 'Приближённое вычисление'],
        ['#digits', 'spinbutton', 'Число знаков после запятой'],
        ['#start', 'button', 'Начать'],
        ['#cancel', 'button', 'Отмена'],
        ['#next', 'button', 'Далее'],
        ['#log', 'log', 'Описание решения'],
        ['#status', 'status', ''],
      ];
      const found = [];
      for (const [selector] of controls) {
        const node = await nodeOf(selector);
        found.push([selector, node.role, node.name]);
      }
      assert.deepEqual(found, controls);
      assert.equal((await nodeOf('#log')).properties.live, 'polite');
      assert.equal((await nodeOf('#status')).properties.live, 'polite');
      const tree = await accessibilityTree(page);
      for (const name of ['Первоначальные данные, заполните расширенную матрицу',
        'Текущий результат действий', 'Коэффициенты строк']) {
        assert.ok(find(tree, 'group', name), `no group named «${name}»`);
      }

      // Heard alone a coefficient is a bare number: each says which row it stands beside.
      await press(page, '#start');
      for (let k = 0; k < 6 && !(await page.locator('#k3').isVisible()); ++k) {
        await press(page, '#next');
      }
      for (let k = 1; k <= 3; ++k) {
        assert.equal((await nodeOf(`#k${k}`)).description, `коэффициент ${k + 1}-й строки`);
      }

      // A failure's box is named by the window's title, as the error box is captioned.
      await page.locator('#cancel').click();
      await cell(page, 0, 0).fill('abc');
      await press(page, '#start');
      const box = await nodeOf('#error-dialog');
      assert.ok(['dialog', 'alertdialog'].includes(box.role), box.role);
      assert.equal(box.name, title);
    } finally {
      await cdp.detach();
    }
  });
});
