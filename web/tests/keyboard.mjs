// The page by keyboard alone: Tab goes through the controls in the window's order, and Enter on
// «Начать», then on «Далее» again and again, walks a whole solution without a pointer.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import {
  cell, goldenFinalLog, logLines, menu, openPage, pageUrl, press, readGolden, settle,
} from './browser.mjs';

// The window's tab order: the input grid, the counts (equations before unknowns), Start, Cancel,
// the mode, the digits, the working grid, the log, Next.
const windowOrder = [
  'input-grid', 'equations', 'variables', 'start', 'cancel', 'approximate', 'digits',
  'working-grid', 'log', 'next',
];

// Where Tab stops, from the top of the page until it leaves the page, each stop named after the
// control of the window it stands for (the cells of a grid are its grid) and repeats dropped.
async function tabStops(page) {
  // A click on the page's top left corner, where nothing takes the focus, puts the keyboard
  // before the first control.
  await page.evaluate(() => document.activeElement?.blur());
  await page.mouse.click(1, 1);
  const stops = [];
  for (let k = 0; k < 300; ++k) {
    await page.keyboard.press('Tab');
    const stop = await page.evaluate(() => {
      const e = document.activeElement;
      if (!e || e === document.body) return null;
      // A cell is the grid; a locked grid's box, there only to be scrolled, stands for nothing
      // of the window's.
      if (e.closest('#input-grid')) return 'input-grid';
      if (e.closest('#working-grid, #working-box')) return 'working-grid';
      return e.id || e.tagName.toLowerCase();
    });
    if (stop === null) break;
    if (stop !== stops.at(-1)) stops.push(stop);
  }
  return stops;
}

describe('keyboard', () => {
  const cases = [
    {
      name: 'at the opening',
      required: ['input-grid', 'variables', 'start', 'cancel', 'approximate', 'digits'],
      unreachable: ['equations', 'next'],
    },
    {
      name: 'examining any system',
      prepare: (page) => menu(page, 'any-system'),
      required: ['input-grid', 'equations', 'variables', 'start', 'cancel', 'approximate',
        'digits'],
      unreachable: ['next'],
    },
    {
      name: 'during a solution',
      prepare: (page) => press(page, '#start'),
      required: ['cancel', 'next'],
      unreachable: ['input-grid', 'equations', 'variables', 'start', 'approximate', 'digits'],
    },
  ];
  for (const c of cases) {
    it(`Tab follows the window's order ${c.name}`, async (t) => {
      const page = await openPage(t);
      await c.prepare?.(page);
      const stops = await tabStops(page);
      const window = stops.filter((stop) => windowOrder.includes(stop));
      const sorted = [...window].sort((a, b) => windowOrder.indexOf(a) - windowOrder.indexOf(b));
      assert.deepEqual(window, sorted, `Tab stops: ${stops.join(', ')}`);
      for (const control of c.required) {
        assert.ok(stops.includes(control), `Tab never reaches ${control}: ${stops.join(', ')}`);
      }
      for (const control of c.unreachable) {
        assert.ok(!stops.includes(control), `Tab reaches ${control}: ${stops.join(', ')}`);
      }
    });
  }

  // A number copied from a handout brings its minus sign; the keys a keyboard layout gives for a
  // dash and a point go in as the window's grid takes them.
  it('a typed point, minus sign and en dash go into a cell as the window takes them', async (t) => {
    const page = await openPage(t);
    const field = cell(page, 0, 0);
    await field.fill('');
    await field.pressSequentially('\u22121.5');
    await settle(page);
    assert.equal(await field.inputValue(), '-1,5');
    await field.fill('');
    await field.pressSequentially('\u20132');
    await settle(page);
    assert.equal(await field.inputValue(), '-2');
    await field.press('Tab');
    await settle(page);
    assert.equal(await page.evaluate(() => window.gaussStepper.view.typed[0][0]), '-2');
    assert.deepEqual(page.errors, []);
  });

  it('a failure\'s box takes the keyboard; Enter closes it and gives it back', async (t) => {
    const page = await openPage(t);
    await page.locator('#approximate').uncheck();
    await cell(page, 1, 1).fill('1,5x');
    await page.locator('#start').focus();
    await page.keyboard.press('Enter');
    await settle(page);
    const focused = () => page.evaluate(() => document.activeElement?.id);
    assert.equal(await page.locator('#error-dialog').evaluate((d) => d.open), true);
    assert.equal(await page.locator('#error-message').textContent(),
      '\'5x\' is not a valid integer value.');
    assert.equal(await focused(), 'error-ok');
    await page.keyboard.press('Enter');
    await settle(page);
    assert.equal(await page.locator('#error-dialog').evaluate((d) => d.open), false);
    // The input stopped Start: the keyboard stays there, to mend the cell and start again.
    assert.equal(await focused(), 'start');
  });

  it('Shift+F10 opens the group\'s menu; arrows and Enter choose, Escape closes', async (t) => {
    const page = await openPage(t);
    const focused = () => page.evaluate(() => document.activeElement?.dataset.command ??
      document.activeElement?.id);
    await page.locator('#log').focus();
    await page.keyboard.press('Shift+F10');
    assert.equal(await focused(), 'enlarge');
    for (let k = 0; k < 4 && (await focused()) !== 'self-check'; ++k) {
      await page.keyboard.press('ArrowDown');
    }
    await page.keyboard.press('Enter');
    await settle(page);
    const item = page.locator('[data-command="self-check"]');
    assert.equal(await item.getAttribute('aria-checked'), 'true');
    assert.equal(await item.isVisible(), false);
    assert.equal(await focused(), 'log');

    await page.keyboard.press('Shift+F10');
    assert.equal(await focused(), 'enlarge');
    await page.keyboard.press('Escape');
    assert.equal(await page.locator('[data-command="enlarge"]').isVisible(), false);
    assert.equal(await focused(), 'log');
  });

  it('Alt+← takes the last click back and never leaves the page', async (t) => {
    const page = await openPage(t);
    await press(page, '#start');
    await press(page, '#next');
    await press(page, '#next');
    // Headless Chromium goes back on no key of its own, so the page is asked whether it kept the
    // key from the browser, whose Alt+← would leave the page and the solution with it.
    await page.evaluate(() => addEventListener('keydown', (event) => {
      if (event.key === 'ArrowLeft') window.keptFromTheBrowser = event.defaultPrevented;
    }));
    await page.keyboard.press('Alt+ArrowLeft');
    await settle(page);
    assert.equal(await page.evaluate(() => window.keptFromTheBrowser), true);
    assert.equal(page.url(), pageUrl);
    const golden = readGolden('sample-approximate-5.txt');
    assert.deepEqual(await logLines(page), goldenFinalLog(golden, 2));
    // The log shows the step brought back at its top: its header, «= 2 =», with the blank line
    // the step writes before it.
    const view = await page.evaluate(() => window.gaussStepper.view);
    assert.deepEqual(view.log.slice(view.viewLine, view.viewLine + 2), ['', '= 2 =']);
    assert.deepEqual(page.errors, []);
  });

  it('Enter on «Начать», then Enter on «Далее» walks the whole sample solution', async (t) => {
    const page = await openPage(t);
    await page.locator('#start').focus();
    let presses = 0;
    do {
      await page.keyboard.press('Enter');
      await settle(page);
      ++presses;
      assert.equal(await page.locator('#error-dialog').evaluate((d) => d.open), false);
      if (await page.locator('#next').isEnabled()) {
        assert.equal(await page.evaluate(() => document.activeElement?.id), 'next',
          `after Enter ${presses} the keyboard is not on «Далее»`);
      }
    } while (await page.locator('#next').isEnabled() && presses < 40);
    const golden = readGolden('sample-approximate-5.txt');
    // The clicks the window takes to the end: up to the first that greys «Далее».
    const clicks = golden.split('\n== ');
    assert.equal(presses, clicks.findIndex((click) => click.includes('\nnext: disabled')) + 1);
    const log = goldenFinalLog(golden);
    assert.deepEqual(await logLines(page), log);

    // Where the keyboard was left, more Enters and Spaces change nothing: the solution stays.
    const focused = await page.evaluate(() => document.activeElement?.id || 'body');
    assert.ok(!['start', 'cancel'].includes(focused), `the keyboard was left on #${focused}`);
    for (const key of ['Enter', 'Space', 'Enter']) {
      await page.keyboard.press(key);
      await settle(page);
    }
    assert.deepEqual(await logLines(page), log, `keys on #${focused} changed the log`);
    assert.equal(await page.locator('#start').isDisabled(), true);
    assert.deepEqual(page.errors, []);
  });
});
