// The lesson in a link: the address's fragment follows what is typed, «Скопировать ссылку» puts
// the address on the clipboard, and the link opens the same input in another browser; a spoiled
// link is refused with the lesson's message and leaves the page as it was.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import {
  cell, menu, openPage, pageUrl, press, setCount, settle, takeFailures, theBrowser, typedRows,
  typeSystem, waitReady,
} from './browser.mjs';

// What the page holds of the input: the cells, the counts, the mode and the options, as its
// controls show them.
function input(page) {
  return page.evaluate(() => {
    const rows = [];
    for (const field of document.querySelectorAll('#input-grid input[data-col]')) {
      (rows[Number(field.dataset.row)] ??= [])[Number(field.dataset.col)] = field.value;
    }
    const checked = (command) =>
      document.querySelector(`[data-command="${command}"]`).getAttribute('aria-checked');
    return {
      rows,
      variables: document.getElementById('variables').value,
      equations: document.getElementById('equations-count').hidden
        ? null : document.getElementById('equations').value,
      approximate: document.getElementById('approximate').checked,
      digits: document.getElementById('digits').value,
      anySystem: checked('any-system'),
      selfCheck: checked('self-check'),
    };
  });
}

// A page of its own (a browser profile of its own, as another computer opens the link) at the
// address, ready.
async function openFresh(t, address, viewport = { width: 1280, height: 800 }) {
  const context = await (await theBrowser()).newContext({ locale: 'ru-RU', viewport });
  t.after(() => context.close());
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(String(error)));
  await page.goto(address);
  await waitReady(page);
  await settle(page);
  return page;
}

// The clipboard as the page's browser refuses it to a site without HTTPS.
function refuseClipboard(page) {
  return page.evaluate(() => {
    navigator.clipboard.writeText = () =>
      Promise.reject(new DOMException('Write permission denied.', 'NotAllowedError'));
  });
}

const hash = (page) => page.evaluate(() => location.hash);

describe('a lesson in a link', () => {
  it('the address follows the input, and the copied link opens the same input afresh',
    async (t) => {
      const page = await openPage(t);
      // Nothing changed yet: the address is the page's own.
      assert.equal(await hash(page), '');
      await menu(page, 'any-system');
      await setCount(page, '#digits', 3);
      await page.locator('#approximate').uncheck();
      await menu(page, 'self-check');
      // A fraction, a decimal comma, a point typed as a key, a blank and a ";" inside a cell.
      await typeSystem(page, [['1/3', '-2,5', '0', '7'], ['4', '', '1; 2', '-8']]);
      await cell(page, 1, 1).click();
      await page.keyboard.type('0.25');
      await settle(page);
      const fragment =
        '#v=1&task=gauss&digits=3&exact&any&selfcheck&row=1/3;-2,5;0;7&row=4;0,25;1%3B%202;-8';
      assert.equal(await hash(page), fragment);

      await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
      await menu(page, 'copy-link');
      await settle(page);
      assert.deepEqual(await takeFailures(page), []);
      const copied = await page.evaluate(() => navigator.clipboard.readText());
      assert.equal(copied, pageUrl + fragment);
      const news = 'Ссылка на систему скопирована в буфер обмена.';
      assert.equal(await page.locator('#status').textContent(), news);
      assert.equal(await page.locator('#note').textContent(), news);
      assert.equal(await page.locator('#note').isVisible(), true);

      const opened = await openFresh(t, copied);
      assert.deepEqual(await input(opened), await input(page));
      assert.deepEqual(await input(opened), {
        rows: [['1/3', '-2,5', '0', '7'], ['4', '0,25', '1; 2', '-8']],
        variables: '3', equations: '2', approximate: false, digits: '3',
        anySystem: 'true', selfCheck: 'true',
      });
      assert.equal(await hash(opened), fragment);
      assert.equal(await opened.locator('#status').textContent(),
        'Открыта система из ссылки: 2 уравнения');
      assert.deepEqual(await takeFailures(opened), []);
      assert.deepEqual([...page.errors, ...opened.errors], []);
    });

  it('a link pasted into the address of the open page fills the input', async (t) => {
    const page = await openPage(t);
    const entries = await page.evaluate(() => history.length);
    await page.evaluate(() => { location.hash = '#v=1&digits=2&row=1;2;3&row=4.5;−5;6'; });
    await settle(page);
    assert.deepEqual(await takeFailures(page), []);
    assert.deepEqual(await typedRows(page), [['1', '2', '3'], ['4,5', '-5', '6']]);
    assert.equal(await page.locator('#digits').inputValue(), '2');
    // Written back as the page writes it.
    assert.equal(await hash(page), '#v=1&task=gauss&digits=2&row=1;2;3&row=4,5;-5;6');
    // Back leaves the page's own history as it was: the link typed, not each change after it.
    await cell(page, 0, 0).fill('9');
    await settle(page);
    await cell(page, 1, 0).fill('8');
    await settle(page);
    assert.equal(await page.evaluate(() => history.length), entries + 1);
    assert.deepEqual(page.errors, []);
  });

  const bad = [
    {
      name: 'a link cut short',
      fragment: '#v=1&task=gauss&digits=5&row=1;2;3&row=4;5',
      message: 'Ссылка не открыта. Во всех уравнениях должно быть поровну ячеек.',
    },
    {
      name: 'digits out of range',
      fragment: '#v=1&digits=12&row=1;2;3&row=4;5;6',
      message: 'Ссылка не открыта. Неверное число знаков после запятой «12»: нужно целое число ' +
        'от 1 до 8.',
    },
  ];
  for (const c of bad) {
    it(`${c.name}, opened or pasted, gets its message and leaves the page as it was`,
      async (t) => {
        const opened = await openFresh(t, pageUrl + c.fragment);
        assert.deepEqual(await takeFailures(opened), [c.message]);
        const blank = await openFresh(t, pageUrl);
        assert.deepEqual(await input(opened), await input(blank));
        // The link stays in the address, to be mended there.
        assert.equal(await hash(opened), c.fragment);

        const page = await openPage(t);
        await page.locator('#approximate').uncheck();
        await cell(page, 2, 1).fill('1/7');
        await settle(page);
        const before = await input(page);
        const address = await hash(page);
        await page.evaluate((f) => { location.hash = f; }, c.fragment);
        await settle(page);
        assert.deepEqual(await takeFailures(page), [c.message]);
        assert.deepEqual(await input(page), before);
        // The next change writes the page's own link again.
        await cell(page, 2, 1).fill('1/7');
        await settle(page);
        assert.equal(await hash(page), address);
        assert.deepEqual([...opened.errors, ...blank.errors, ...page.errors], []);
      });
  }

  it('a link is refused during a solution, as a file is', async (t) => {
    const page = await openPage(t);
    await press(page, '#start');
    const grid = await page.evaluate(() => JSON.stringify(window.gaussStepper.view.grid));
    await page.evaluate(() => { location.hash = '#v=1&row=1;2;3&row=4;5;6'; });
    await settle(page);
    assert.deepEqual(await takeFailures(page), [
      'Систему из ссылки нельзя открыть во время решения: сначала нажмите «Отмена».']);
    assert.equal(await page.evaluate(() => JSON.stringify(window.gaussStepper.view.grid)), grid);
    assert.equal(await page.evaluate(() => window.gaussStepper.view.n), 4);
    assert.deepEqual(page.errors, []);
  });

  it('a system too long for a link takes the fragment away and says so when copied',
    async (t) => {
      const page = await openPage(t);
      await cell(page, 0, 0).fill('5');
      await settle(page);
      assert.notEqual(await hash(page), '');
      await cell(page, 0, 0).fill('1'.repeat(9000));
      await settle(page);
      assert.equal(await hash(page), '');
      await menu(page, 'copy-link');
      assert.deepEqual(await takeFailures(page), [
        'Система не поместится в ссылку: в ссылке было бы больше 8192 знаков. Сохраните ' +
        'систему в файл.']);
      assert.deepEqual(page.errors, []);
    });

  it('where the clipboard is refused, the link is shown selected to be copied by hand',
    async (t) => {
      const page = await openPage(t);
      await refuseClipboard(page);
      await cell(page, 4, 3).fill('1');
      await settle(page);
      await menu(page, 'copy-link');
      await settle(page);
      const dialog = page.locator('#link-dialog');
      assert.equal(await dialog.evaluate((d) => d.open), true);
      assert.equal(await page.locator('#link-about').textContent(),
        'Браузер не дал странице записать ссылку в буфер обмена. Ссылка выделена:\n        ' +
        'скопируйте её клавишами Ctrl+C (на Mac — ⌘C, на телефоне — долгим нажатием).');
      const field = await page.locator('#link-text').evaluate((e) => ({
        value: e.value, readOnly: e.readOnly, focused: document.activeElement === e,
        selected: e.value.slice(e.selectionStart, e.selectionEnd),
      }));
      const address = pageUrl + await hash(page);
      assert.deepEqual(field,
        { value: address, readOnly: true, focused: true, selected: address });
      await page.keyboard.press('Control+C');
      await settle(page);
      assert.equal(await dialog.evaluate((d) => d.open), false);
      assert.equal(await page.locator('#status').textContent(),
        'Ссылка на систему скопирована в буфер обмена.');
      assert.deepEqual(page.errors, []);
    });
});
