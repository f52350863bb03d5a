// What every suite shares: one Chromium for the whole run (Debian's, never a downloaded one), the
// built page opened from disk, and the page's controls driven as a user drives them.

import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { chromium } from 'playwright-core';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const pageFile = path.resolve(
  process.env.GAUSS_WEB_PAGE ?? path.join(root, 'build-web/gauss-stepper.html'));
export const pageUrl = pathToFileURL(pageFile).href;
export const goldenDir = path.join(root, 'testing/golden');
export const screenshotDir = path.join(root, 'build-web/screenshots');

// The window's title: every error box's caption, the page's title.
export const title = 'Решение системы уравнений методом Гаусса с выбором главного элемента.';

// The flags that keep Chromium from reaching anything on its own: no updates, no sync, no
// background requests, nothing that a refused network would make a test wait for. Playwright
// gives every launch a new empty profile (--user-data-dir) of its own and removes it after.
export const chromiumFlags = [
  '--headless',
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

export function launchChromium() {
  return chromium.launch({
    executablePath: process.env.GAUSS_CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: chromiumFlags,
  });
}

let browser;

// The run's one browser: a launch costs more than all the pages a suite opens. The launch itself
// is kept, so that tests asking at the same time share it.
export function theBrowser() {
  browser ??= launchChromium();
  return browser;
}

export async function closeBrowser() {
  const launched = browser;
  browser = undefined;
  await (await launched)?.close();
}

// What a native export program of the build prints as JSON (or the program the variable names):
// tables written once in C++, which the native tests play too.
function nativeTable(variable, name) {
  const program = process.env[variable] ?? path.join(root, 'build/testing', name);
  const run = spawnSync(program, { encoding: 'utf8', maxBuffer: 1 << 24 });
  if (run.error) throw new Error(`${program}: ${run.error.message}`);
  if (run.status !== 0) throw new Error(`${program} failed:\n${run.stderr}`);
  return JSON.parse(run.stdout);
}

// The golden scenarios, which the window tests and the solver tests play.
export function goldenScenarios() {
  return nativeTable('GAUSS_SCENARIOS_PROGRAM', 'golden_scenarios_json');
}

// The self-check cases with steps back (testing/self_check_cases.h), which the lesson's, the
// terminal's and the window's tests play.
export function selfCheckCases() {
  return nativeTable('GAUSS_SELF_CHECK_PROGRAM', 'self_check_cases_json');
}

export function readGolden(name) {
  return fs.readFileSync(path.join(goldenDir, name), 'utf8');
}

// Tabs loaded and waiting for a test. Tests load the page again in a tab another test used,
// which costs half of what a new tab costs (a new renderer); the golden scenarios play two at a
// time, each in a tab of its own.
const idle = [];

async function newTab() {
  const context = await (await theBrowser()).newContext({ locale: 'ru-RU' });
  context.setDefaultTimeout(15000);
  const page = await context.newPage();
  page.on('pageerror', (error) => page.errors.push(String(error)));
  page.on('console', (message) => {
    if (message.type() === 'error') page.errors.push(message.text());
  });
  return page;
}

// The page for the test t, loaded afresh and ready: a new document, so a new engine in its
// opening state; the tab goes back when the test ends. Every page error is kept on the page
// (page.errors): a test that ends with one has found a fault even when the page looked right.
export async function openPage(t, { viewport = { width: 1280, height: 800 } } = {}) {
  const page = idle.pop() ?? await newTab();
  t.after(() => { idle.push(page); });
  await page.setViewportSize(viewport);
  page.errors = [];
  await page.goto(pageUrl);
  await waitReady(page);
  return page;
}

export async function waitReady(page) {
  await page.waitForFunction(() => document.body?.dataset.ready === '1');
}

// What a click's handlers left queued behind them runs before the page is read.
export async function settle(page) {
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 0)));
}

// A button clicked as a user clicks it. A greyed button takes the click and does nothing, as the
// window's does; the pointer still goes there.
export async function press(page, selector) {
  const disabled = await page.evaluate((s) => document.querySelector(s).disabled, selector);
  await page.locator(selector).click({ force: disabled });
  await settle(page);
}

// The messages of the error boxes the last action opened, each closed with its «OK» as read.
export async function takeFailures(page) {
  const failures = [];
  const open = () => page.evaluate(() => document.getElementById('error-dialog').open);
  while (await open()) {
    failures.push(await page.evaluate(() => document.getElementById('error-message').textContent));
    await page.locator('#error-ok').click();
    await settle(page);
  }
  return failures;
}

// A count set as a user sets it: the field's text replaced, then Tab onwards.
export async function setCount(page, selector, value) {
  const field = page.locator(selector);
  await field.fill(String(value));
  await field.press('Tab');
  await settle(page);
}

export function cell(page, col, row) {
  return page.locator(`#input-grid input[data-col="${col}"][data-row="${row}"]`);
}

// The rows typed into the input grid, the count of unknowns first (and of equations, where the
// page examines any system), so that the grid has their cells.
export async function typeSystem(page, rows) {
  const n = rows[0].length - 1;
  if (await page.locator('#equations').isVisible()) await setCount(page, '#equations', rows.length);
  if (Number(await page.locator('#variables').inputValue()) !== n) {
    await setCount(page, '#variables', n);
  }
  // Only the cells that differ, as a user leaves alone what already stands there.
  const shown = await typedRows(page);
  for (let r = 0; r < rows.length; ++r) {
    for (let c = 0; c <= n; ++c) {
      if (shown[r]?.[c] !== rows[r][c]) await cell(page, c, r).fill(rows[r][c]);
    }
  }
  await settle(page);
}

// What the input grid shows, row by row.
export function typedRows(page) {
  return page.evaluate(() => {
    const rows = [];
    for (const input of document.querySelectorAll('#input-grid input[data-col][data-row]')) {
      const r = Number(input.dataset.row);
      const c = Number(input.dataset.col);
      (rows[r] ??= [])[c] = input.value;
    }
    return rows;
  });
}

// The lines of the log as the page shows them: one element a line.
export function logLines(page) {
  return page.evaluate(() =>
    [...document.getElementById('log').children].map((line) => line.textContent));
}

// The log's lines that a reader would not see as the window shows them: an empty line that takes
// no room, or a line whose leading blanks (the window's indents) collapse.
export function logLinesMisshown(page) {
  return page.evaluate(() => [...document.getElementById('log').children]
    .map((line, i) => {
      const style = getComputedStyle(line);
      if (line.getBoundingClientRect().height < 1) return `line ${i + 1} takes no room`;
      if (!/^(pre|pre-wrap|break-spaces)$/.test(style.whiteSpace)) {
        return `line ${i + 1} collapses its blanks (white-space: ${style.whiteSpace})`;
      }
      return null;
    })
    .filter((problem) => problem !== null));
}

// A command of the page's menus: the menu button that opens the item's menu, then the item.
export async function menu(page, command) {
  const item = page.locator(`[data-command="${command}"]`);
  const menuId = await item.evaluate((e) => e.closest('[role="menu"]').id);
  await page.locator(`[aria-controls="${menuId}"]`).click();
  await item.click();
  await settle(page);
}

// Start, then Next until it greys; the failures of every click, in order.
export async function solveWhole(page, limit = 100) {
  const failures = [];
  await press(page, '#start');
  failures.push(...(await takeFailures(page)));
  for (let k = 0; k < limit && (await page.locator('#next').isEnabled()); ++k) {
    await press(page, '#next');
    failures.push(...(await takeFailures(page)));
  }
  return failures;
}

// A download that the action offers: its suggested name and its bytes.
export async function download(page, action) {
  const [offered] = await Promise.all([page.waitForEvent('download'), action()]);
  const file = await offered.path();
  return { name: offered.suggestedFilename(), bytes: fs.readFileSync(file) };
}

// The whole log of a golden transcript after its last click (or after the given number of
// clicks): the lines each click added, or the log written whole where a click replaced it.
export function goldenFinalLog(transcript, clicks = Infinity) {
  let log = [];
  let adding = false;
  let click = 0;
  for (const line of transcript.split('\n')) {
    if (line.startsWith('== ') && ++click > clicks) break;
    if (line.startsWith('log =')) {
      log = [];
      adding = true;
    } else if (line.startsWith('log +')) {
      adding = true;
    } else if (line.startsWith('== ')) {
      adding = false;
    } else if (adding && line.startsWith('  |')) {
      log.push(line.slice(3));
    }
  }
  return log;
}
