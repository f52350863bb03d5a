// The golden scenarios played through the page's own controls: the systems typed into the input
// cells, the digits and the mode set, Start, Next and Cancel clicked, each failure read from the
// error box and closed with its «OK». What a click leaves is read from the page and written as
// the window's transcripts are written, and must equal the same golden file byte for byte.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { describe, it } from 'node:test';

import {
  goldenDir, goldenScenarios, openPage, press, setCount, takeFailures, typeSystem,
} from './browser.mjs';

// What one click left: the working grid, the labels, Next and the log from the page; the
// solver's own variables and the selection from the engine's view, which the page draws from.
// The cells highlighted on the page are checked against that selection as they are read.
function readClick(page) {
  return page.evaluate(() => {
    const rows = [...document.querySelectorAll('#working-grid tr')]
      .map((tr) => [...tr.querySelectorAll('td')])
      .filter((cells) => cells.length > 0);
    const highlighted = [];
    rows.forEach((cells, r) => cells.forEach((td, c) => {
      if (td.classList.contains('highlighted')) highlighted.push([c, r]);
    }));
    // A highlighted cell must look it: another background than a plain cell's.
    const background = (td) => td && getComputedStyle(td).backgroundColor;
    const cells = rows.flat();
    const marked = cells.find((td) => td.classList.contains('highlighted'));
    const plain = cells.find((td) => !td.classList.contains('highlighted'));
    const highlightShows = !marked || !plain || background(marked) !== background(plain);
    const label = (id) => {
      const e = document.getElementById(id);
      return e.hidden || !e.checkVisibility({ visibilityProperty: true }) ? null : e.textContent;
    };
    const { view } = window.gaussStepper;
    return {
      rows: rows.map((cells) => cells.map((td) => td.textContent)),
      highlighted,
      highlightShows,
      labels: ['k1', 'k2', 'k3'].map(label),
      next: !document.getElementById('next').disabled,
      log: [...document.getElementById('log').children].map((line) => line.textContent),
      selection: view.selection,
      solver: view.solver,
    };
  });
}

// The cells of a selection that fall within a grid of the given size.
function selectedCells(selection, cols, rows) {
  const [left, top, right, bottom] = selection;
  const cells = [];
  for (let r = Math.max(top, 0); r <= Math.min(bottom, rows - 1); ++r) {
    for (let c = Math.max(left, 0); c <= Math.min(right, cols - 1); ++c) cells.push([c, r]);
  }
  return cells;
}

// Writes what a click left as testing/transcript.cpp writes it.
class Transcript {
  text = '';
  #log = [];
  #clicks = 0;

  record(click, failures, view) {
    let t = `== ${++this.#clicks} ${click}\n`;
    for (const failure of failures) t += `failure: ${failure}\n`;
    const s = view.solver;
    t += `step ${s.step}, state ${s.state}, column ${s.column}, pivot row ${s.pivotRow}\n`;
    const slots = [];
    s.coef.forEach((coef, k) => {
      if (coef !== '') slots.push(`${k}: ${coef}`);
    });
    t += `coef: ${slots.join(' | ')}\n`;
    t += `next: ${view.next ? 'enabled' : 'disabled'}\n`;
    t += `labels: ${view.labels.map((label) => label ?? '(hidden)').join(' | ')}\n`;
    t += `selection: ${view.selection.join(' ')}\n`;
    const cols = view.rows.length ? view.rows[0].length : 0;
    t += `grid ${cols} x ${view.rows.length}:\n`;
    for (const row of view.rows) t += `  ${row.join(' | ')}\n`;
    const grown = view.log.length >= this.#log.length &&
      this.#log.every((line, i) => line === view.log[i]);
    const from = grown ? this.#log.length : 0;
    t += `${grown ? 'log +' : 'log ='}${view.log.length - from}\n`;
    for (const line of view.log.slice(from)) t += `  |${line}\n`;
    this.#log = view.log;
    this.text += t;
  }
}

async function play(page, scenario) {
  await typeSystem(page, scenario.systems[0]);
  await setCount(page, '#digits', scenario.digits);
  if (scenario.exact) await page.locator('#approximate').uncheck();
  const transcript = new Transcript();
  for (const [k, action] of [...scenario.clicks].entries()) {
    let name;
    if (action === 'S') {
      name = 'Start';
      await press(page, '#start');
    } else if (action === 'N') {
      name = 'Next';
      await press(page, '#next');
    } else if (action === 'C') {
      name = 'Cancel';
      await press(page, '#cancel');
    } else {
      name = `type system ${action}`;
      await typeSystem(page, scenario.systems[Number(action)]);
    }
    const failures = await takeFailures(page);
    const view = await readClick(page);
    const cols = view.rows.length ? view.rows[0].length : 0;
    const where = `${scenario.name}, click ${k + 1} (${name})`;
    assert.deepEqual(view.highlighted, selectedCells(view.selection, cols, view.rows.length),
      `${where}: the highlighted cells are not the selection ${view.selection.join(' ')}`);
    assert.ok(view.highlightShows, `${where}: a highlighted cell looks like the others`);
    transcript.record(name, failures, view);
  }
  return transcript.text;
}

// Two at a time: most of a click's time is spent waiting between the test and the browser.
describe('golden scenarios', { concurrency: 2 }, () => {
  for (const scenario of goldenScenarios()) {
    it(scenario.name, async (t) => {
      const page = await openPage(t);
      const made = await play(page, scenario);
      const file = path.join(goldenDir, `${scenario.name}.txt`);
      assert.equal(made, fs.readFileSync(file, 'utf8'));
      assert.ok(Buffer.from(made, 'utf8').equals(fs.readFileSync(file)), 'the bytes differ');
      assert.deepEqual(page.errors, []);
    });
  }
});
