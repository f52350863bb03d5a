// Files as a teacher uses them on the page: a system opened from a file (and refused with the
// reader's own message, the typed system kept), the typed system saved, and the solution saved as
// the handout, the same bytes as the window's.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { describe, it } from 'node:test';

import {
  download, goldenDir, menu, openPage, settle, solveWhole, takeFailures, typedRows,
  typeSystem,
} from './browser.mjs';

// Chooses the file in the picker that «Открыть систему…» opens. The page reads the file in a
// later task: its rows, or its failure, come with the engine's next view.
async function openSystemFile(page, name, bytes) {
  await page.evaluate(() => { window.viewBeforeTheFile = window.gaussStepper.view; });
  const [chooser] = await Promise.all([
    page.waitForEvent('filechooser'),
    menu(page, 'open-system'),
  ]);
  assert.equal(await chooser.element().evaluate((e) => e.id), 'file-input');
  await chooser.setFiles({ name, mimeType: 'text/plain', buffer: Buffer.from(bytes) });
  await page.waitForFunction(() => window.gaussStepper.view !== window.viewBeforeTheFile);
  await settle(page);
}

describe('files', () => {
  const good = [
    {
      name: 'система.csv',
      bytes: '1;1;1;6\n0;2;1;7\n0;-2;2;-1\n',
      rows: [['1', '1', '1', '6'], ['0', '2', '1', '7'], ['0', '-2', '2', '-1']],
    },
    {
      // A byte order mark, tabs, CR LF, a blank line and a point where the grid takes a comma.
      name: 'from-a-spreadsheet.tsv',
      bytes: '\ufeff1.5\t-2\t3\r\n\r\n4\t5\t6,25\r\n',
      rows: [['1,5', '-2', '3'], ['4', '5', '6,25']],
    },
  ];
  for (const file of good) {
    it(`opens «${file.name}» into the input grid`, async (t) => {
      const page = await openPage(t);
      await openSystemFile(page, file.name, file.bytes);
      assert.deepEqual(await takeFailures(page), []);
      assert.equal(await page.locator('#variables').inputValue(), String(file.rows[0].length - 1));
      assert.deepEqual(await typedRows(page), file.rows);
      assert.deepEqual(await page.evaluate(() => window.gaussStepper.view.typed), file.rows);
      assert.deepEqual(page.errors, []);
    });
  }

  it('opens a file dropped on the page, as the picker does', async (t) => {
    const page = await openPage(t);
    await page.evaluate(() => { window.viewBeforeTheFile = window.gaussStepper.view; });
    const drop = await page.evaluateHandle(() => {
      const transfer = new DataTransfer();
      transfer.items.add(new File(['2;1;3\n1;3;4\n'], 'dropped.txt', { type: 'text/plain' }));
      return transfer;
    });
    await page.dispatchEvent('#log', 'dragover', { dataTransfer: drop });
    await page.dispatchEvent('#log', 'drop', { dataTransfer: drop });
    await page.waitForFunction(() => window.gaussStepper.view !== window.viewBeforeTheFile);
    await settle(page);
    assert.deepEqual(await takeFailures(page), []);
    assert.deepEqual(await typedRows(page), [['2', '1', '3'], ['1', '3', '4']]);
    assert.deepEqual(page.errors, []);
  });

  const bad = [
    {
      name: 'short-line.txt',
      bytes: '1;2;3\n4;5\n',
      message: 'Строка 2: в ней 2 ячейки, а нужно 3 (2 коэффициента и правая часть); ' +
        'ячейки разделяются табуляцией или «;».',
    },
    {
      name: 'picture.txt',
      bytes: Buffer.from([0x31, 0x3b, 0x32, 0x3b, 0x00, 0x33, 0x0a]),
      message: 'Строка 1: управляющий символ с кодом 0 — это не текстовый файл.',
    },
    {
      name: 'cp1251.txt',
      bytes: Buffer.concat([Buffer.from('1;2;3\n4;5;'), Buffer.from([0xff, 0x0a])]),
      message: 'Строка 2: текст не в кодировке UTF-8; сохраните файл в UTF-8.',
    },
    {
      name: 'one.txt',
      bytes: '1;2;3\n',
      message: 'В файле одно уравнение (строка 1), а нужно от 2 до 10, по одному в строке.',
    },
    {
      // One byte past the bound: the page must not read it whole to find that out.
      name: 'big.txt',
      bytes: Buffer.alloc(1048577, '1'),
      message: 'Файл слишком большой: больше 1 МиБ (1048576 байт)',
    },
  ];
  it('refuses a bad file with the reader\'s message and keeps the typed system', async (t) => {
    const page = await openPage(t);
    const typed = await typedRows(page);
    for (const file of bad) {
      await openSystemFile(page, file.name, file.bytes);
      assert.deepEqual(await takeFailures(page), [file.message], file.name);
      assert.deepEqual(await typedRows(page), typed, `${file.name} changed the typed system`);
    }
    assert.deepEqual(page.errors, []);
  });

  it('saves the typed system as «система.txt», which opens again as it was', async (t) => {
    const page = await openPage(t);
    const rows = [['1', '-2', '3,25'], ['0', '1E5', '-4']];
    await typeSystem(page, rows);
    const saved = await download(page, () => menu(page, 'save-system'));
    assert.equal(saved.name, 'система.txt');
    assert.equal(saved.bytes.toString('utf8'), '1\t-2\t3,25\n0\t1E5\t-4\n');
    assert.equal(await page.locator('#status').textContent(),
      'Система из 2 уравнений сохранена в файл «система.txt»');

    await typeSystem(page, [['2', '1', '3'], ['1', '3', '4']]);
    await openSystemFile(page, saved.name, saved.bytes);
    assert.deepEqual(await takeFailures(page), []);
    assert.deepEqual(await typedRows(page), rows);
  });

  const handouts = [
    { golden: 'sample-approximate-5.html', exact: false, format: '#solution-html' },
    { golden: 'sample-exact.txt', exact: true, format: '#solution-text' },
  ];
  for (const handout of handouts) {
    it(`saves the solution of the sample as the window's handout ${handout.golden}`, async (t) => {
      const page = await openPage(t);
      if (handout.exact) await page.locator('#approximate').uncheck();
      assert.deepEqual(await solveWhole(page), []);
      const saved = await download(page, async () => {
        await menu(page, 'save-solution');
        await page.locator(handout.format).check();
        await page.locator('#solution-ok').click();
      });
      assert.equal(saved.name, `решение${path.extname(handout.golden)}`);
      assert.equal(await page.locator('#status').textContent(),
        `Решение сохранено в файл ${saved.name}`);
      const golden = fs.readFileSync(path.join(goldenDir, 'handouts', handout.golden));
      assert.equal(saved.bytes.toString('utf8'), golden.toString('utf8'));
      assert.ok(saved.bytes.equals(golden), 'the bytes differ');
      assert.deepEqual(page.errors, []);
    });
  }
});
