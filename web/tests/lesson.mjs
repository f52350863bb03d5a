// The lesson's own tools on the page: a numbered variant gives every computer the same system,
// «Проверь себя» asks before a step and checks the answer, and a lesson that examines any system
// reaches a general solution. The lesson's rules and limits are its own, not the page's.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import {
  cell, logLines, menu, openPage, press, selfCheckCases, setCount, settle, solveWhole,
  takeFailures, typedRows, typeSystem,
} from './browser.mjs';

describe('variants', () => {
  // As the terminal gives them (gauss-stepper-terminal: «переменных N», «вариант …»).
  const variants = [
    {
      n: 4, number: 17, fractions: false, exchange: true,
      rows: [
        ['4', '-5', '-2', '9', '-14'],
        ['0', '0', '-4', '-3', '33'],
        ['7', '-3', '-5', '-9', '16'],
        ['1', '0', '-8', '1', '74'],
      ],
    },
    {
      n: 3, number: 4321, fractions: true, exchange: false,
      rows: [['-9', '2', '2', '-31,6'], ['0', '8', '-9', '10'], ['3', '-5', '0', '6,8']],
    },
  ];
  for (const v of variants) {
    it(`variant ${v.number} of ${v.n} unknowns is the native one`, async (t) => {
      const page = await openPage(t);
      await setCount(page, '#variables', v.n);
      await menu(page, 'new-system');
      const dialog = page.locator('#variant-dialog');
      assert.equal(await dialog.evaluate((d) => d.open), true);
      await page.locator('#variant-number').fill(String(v.number));
      await page.locator(v.fractions ? '#variant-fractions' : '#variant-whole').check();
      await page.locator(v.exchange ? '#variant-exchange' : '#variant-no-exchange').check();
      await page.locator('#variant-ok').click();
      await settle(page);
      assert.equal(await dialog.evaluate((d) => d.open), false);
      assert.deepEqual(await typedRows(page), v.rows);
      assert.deepEqual(await page.evaluate(() => window.gaussStepper.view.typed), v.rows);
      assert.deepEqual(page.errors, []);
    });
  }
});

describe('self-check', () => {
  it('asks before the step, checks the answer, then makes the step', async (t) => {
    const page = await openPage(t);
    await menu(page, 'self-check');
    assert.equal(
      await page.locator('[data-command="self-check"]').getAttribute('aria-checked'), 'true');
    await press(page, '#start');
    const dialog = page.locator('#question-dialog');
    assert.equal(await dialog.evaluate((d) => d.open), true);
    assert.equal(await page.locator('#question-text').textContent(),
      'В 1-м столбце ищем главный (максимальный по модулю) элемент среди строк 1–4. ' +
      'В какой строке он находится?');
    // Nothing of the step is shown before the answer.
    const mode = 'Режим «Проверь себя»: перед шагами — вопросы.';
    assert.deepEqual(await logLines(page), [mode]);

    await page.locator('#question-answer').fill('3');
    await page.locator('#question-answer').press('Enter');
    await settle(page);
    const verdict = page.locator('#question-verdict');
    assert.equal(await verdict.isVisible(), true);
    assert.equal(await verdict.evaluate((e) => e.innerText),
      'Неверно. Правильный ответ: 1.\nНаибольший по модулю элемент 1-го столбца среди строк ' +
      '1–4 находится в 1-й строке: элемент [1 , 1] = 35,8.');

    await page.locator('#question-next').click();
    await settle(page);
    assert.equal(await dialog.evaluate((d) => d.open), false);
    assert.deepEqual(await logLines(page),
      [mode, '', '= 1 =', ' В 1-м столбце находим главный (максимальный) элемент:',
        'элемент [1 , 1] = 35,8']);
    assert.deepEqual(page.errors, []);
  });
});

// Self-check with steps back: a step back takes its click's answer back with it, so the log after
// every click is the one the same answers give without going back, down to the same score.
describe('self-check with steps back', () => {
  // One click: Start, then «Далее»; the question it asks answered with the case's answer, or
  // skipped where the answer is empty.
  async function click(page, answer) {
    await press(page, (await page.locator('#start').isEnabled()) ? '#start' : '#next');
    const dialog = page.locator('#question-dialog');
    if (await dialog.evaluate((d) => d.open)) {
      if (answer === '') {
        await page.locator('#question-skip').click();
      } else {
        await page.locator('#question-answer').fill(answer);
        await page.locator('#question-answer').press('Enter');
        await settle(page);
        await page.locator('#question-next').click();
      }
      await settle(page);
    }
    assert.deepEqual(await takeFailures(page), []);
  }
  async function prepare(page, c) {
    if (c.exact) await page.locator('#approximate').uncheck();
    await typeSystem(page, c.rows);
    await menu(page, 'self-check');
  }
  for (const c of selfCheckCases()) {
    it(c.name, async (t) => {
      const page = await openPage(t);
      await prepare(page, c);
      const logs = [];
      do {
        await click(page, c.answer);
        logs.push(await logLines(page));
      } while (await page.locator('#next').isEnabled() && logs.length < 100);
      assert.equal(logs.at(-1).at(-1), c.score);
      const after = c.after || logs.length;

      await press(page, '#cancel');
      for (let i = 0; i < after; ++i) {
        await click(page, c.answer);
        assert.deepEqual(await logLines(page), logs[i], `click ${i + 1}`);
      }
      for (let b = 1; b <= c.backs; ++b) {
        await menu(page, 'step-back');
        assert.deepEqual(await logLines(page), logs[after - 1 - b], `back ${b}`);
      }
      for (let i = after - c.backs; i < logs.length; ++i) {
        await click(page, c.answer);
        assert.deepEqual(await logLines(page), logs[i], `click ${i + 1} again`);
      }
      assert.deepEqual(page.errors, []);
    });
  }
});

describe('any system', () => {
  it('two equations in three unknowns end in the general solution', async (t) => {
    const page = await openPage(t);
    await menu(page, 'any-system');
    assert.equal(await page.locator('#equations').isVisible(), true);
    await typeSystem(page, [['1', '1', '1', '6'], ['0', '1', '1', '3']]);
    assert.deepEqual(await solveWhole(page), []);
    const log = await logLines(page);
    const general = log.indexOf('Общее решение:');
    assert.ok(general >= 0, log.join('\n'));
    assert.deepEqual(log.slice(general, general + 4),
      ['Общее решение:', 'x = 3,', 'y = 3 − z,', 'где z — любое число.']);
    const grid = await page.evaluate(() => window.gaussStepper.view.grid);
    assert.deepEqual([grid.cols, grid.rows], [4, 2]);
    assert.deepEqual(page.errors, []);
  });
});

describe('fractions in lowest terms', () => {
  // Alt+L and the menu item switch it; the mark shows while it is on, a screen reader hears it,
  // the link keeps it, and during a solution the item greys and its key does nothing.
  it('the item reduces every fraction and is locked during a solution', async (t) => {
    const page = await openPage(t);
    const item = page.locator('[data-command="lowest-terms"]');
    const mark = page.locator('#lowest-terms-mark');
    assert.equal(await item.getAttribute('aria-checked'), 'false');
    assert.equal(await mark.isVisible(), false);
    await page.keyboard.press('Alt+KeyL');
    await settle(page);
    assert.equal(await item.getAttribute('aria-checked'), 'true');
    assert.equal(await mark.isVisible(), true);
    assert.equal(await page.locator('#status').textContent(),
      'Дроби в несократимом виде: включено. Действует в точных вычислениях.');
    await page.locator('#approximate').uncheck();
    // The coefficient -(-3)/(-4): «3/-4» by default, «-3/4» in lowest terms.
    await typeSystem(page, [['-3', '4', '1'], ['-4', '2', '2']]);
    assert.ok((await page.evaluate(() => location.hash)).includes('&lowest&'));
    await press(page, '#start');
    assert.equal(await item.getAttribute('aria-disabled'), 'true');
    await page.keyboard.press('Alt+KeyL');
    await settle(page);
    assert.equal(await page.evaluate(() => window.gaussStepper.view.lowestTerms), true);
    assert.deepEqual(await solveWhole(page), []);
    const log = await logLines(page);
    assert.ok(log.includes('k[2] = -3/4'), log.join('\n'));
    assert.ok(!log.some((line) => line.includes('/-')), log.join('\n'));
    await press(page, '#cancel');
    await menu(page, 'lowest-terms');
    assert.equal(await item.getAttribute('aria-checked'), 'false');
    assert.equal(await mark.isVisible(), false);
    assert.deepEqual(page.errors, []);
  });
});

describe('the lesson\'s rules and limits', () => {
  // The page hides the count of equations outside «Исследовать любую систему»; a count sent all
  // the same (a field shown where it should not be) meets the lesson's rule, not the page's.
  const equations = [
    {
      anySystem: false, m: 4,
      failures: ['Число уравнений задаётся отдельно только в режиме «Исследовать любую систему».'],
    },
    { anySystem: true, m: 3, failures: [] },
  ];
  for (const c of equations) {
    it(`the count of equations ${c.anySystem ? 'is taken' : 'is refused'} ` +
      `${c.anySystem ? 'in' : 'outside'} «Исследовать любую систему»`, async (t) => {
      const page = await openPage(t);
      if (c.anySystem) await menu(page, 'any-system');
      await page.evaluate(() => {
        document.getElementById('equations-count').hidden = false;
      });
      await page.locator('#equations').fill('3');
      await settle(page);
      assert.deepEqual(await takeFailures(page), c.failures);
      const view = await page.evaluate(() => window.gaussStepper.view);
      assert.equal(view.m, c.m);
      assert.equal(view.typed.length, c.m);
      assert.deepEqual(page.errors, []);
    });
  }

  it('the page\'s fields and the variant\'s dialog take their ranges from the view', async (t) => {
    const page = await openPage(t);
    const view = await page.evaluate(() => window.gaussStepper.view);
    assert.deepEqual(view.ranges,
      { variables: [2, 10], equations: [1, 10], digits: [1, 8], variant: [1, 99999] });
    const fields = {
      variables: '#variables', equations: '#equations', digits: '#digits',
      variant: '#variant-number',
    };
    for (const [range, selector] of Object.entries(fields)) {
      const bounds = await page.locator(selector).evaluate((e) => [e.min, e.max]);
      assert.deepEqual(bounds, view.ranges[range].map(String), selector);
    }
    assert.equal(await cell(page, 0, 0).evaluate((e) => e.maxLength), view.maxCellChars);

    await menu(page, 'new-system');
    assert.equal(await page.locator('label[for="variant-number"]').textContent(),
      'Номер варианта (от 1 до 99999):');
    assert.equal(await page.locator('#variant-range').textContent(), 'от 1 до 99999');
    assert.deepEqual(page.errors, []);
  });
});
