// Yardsticks of the web page in Debian's Chromium, printed, with no verdict:
//  - start: from the navigation to «Начать» enabled, for gauss-stepper.html and for a page of the
//    same bytes whose module is a stand-in that compiles no WebAssembly and answers every
//    command with the opening view: what is left between the two is the engine's own start;
//  - «Далее» at ten unknowns in exact mode (the golden ten-exact system): from the click's input
//    event, and from the page's first listener of it, to the end of the handlers, to the next
//    animation frame after the redraw and to the end of that frame's rendering.
// Run after scripts/test-web (the page, the native golden_scenarios_json, npm ci in web/tests):
//   node web/bench/page-bench.mjs [loads]

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import {
  goldenScenarios, launchChromium, pageFile, pageUrl, press, typeSystem, waitReady,
} from '../tests/browser.mjs';

const loads = Number(process.argv[2] ?? 9);

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

const ms = (value) => `${value.toFixed(1)} ms`;

// Notes the moment «Начать» loses its disabled attribute, from inside the page, before any of the
// page's scripts runs.
function noteStartEnabled() {
  new MutationObserver((changes, observer) => {
    const start = document.getElementById('start');
    if (start && !start.disabled && document.body?.dataset.ready === '1') {
      window.startEnabledAt = performance.now();
      observer.disconnect();
    }
  }).observe(document, { subtree: true, childList: true, attributes: true });
}

// The same page with the module's script replaced by a stand-in of the same length in bytes.
function pageWithoutWebAssembly(html, openingView) {
  const scripts = [...html.matchAll(/<script>([\s\S]*?)<\/script>/g)];
  const module = scripts.find((s) => s[1].includes('createGaussModule'));
  if (!module) throw new Error('no script defines createGaussModule');
  const view = JSON.stringify(openingView);
  const standIn =
    `\nwindow.createGaussModule = () => Promise.resolve({ PageLesson: class {\n` +
    `  constructor() { return new Proxy({}, { get: () => () => ${view} }); }\n` +
    `} });\n`;
  const padding = Buffer.byteLength(module[1]) - Buffer.byteLength(standIn) - '/**/'.length;
  if (padding < 0) throw new Error('the module is shorter than its stand-in');
  const inert = `${standIn}/*${' '.repeat(padding)}*/`;
  const plain = html.slice(0, module.index) + `<script>${inert}</script>` +
    html.slice(module.index + module[0].length);
  // The WebAssembly the page carries goes too, its bytes kept as a comment: the page without it
  // decodes nothing.
  const data = plain.match(/<script type="application\/octet-stream" id="module-wasm">([^<]*)<\/script>/);
  if (!data) throw new Error('the page carries no WebAssembly element');
  const empty = '<script type="application/octet-stream" id="module-wasm"></script>';
  const comment = `<!--${'-'.repeat(Math.max(0, data[0].length - empty.length - '<!---->'.length))}-->`;
  return plain.slice(0, data.index) + empty + comment + plain.slice(data.index + data[0].length);
}

async function timeStart(browser, url) {
  const context = await browser.newContext();
  try {
    const page = await context.newPage();
    await page.addInitScript(noteStartEnabled);
    await page.goto(url);
    await page.waitForFunction(() => window.startEnabledAt !== undefined);
    return await page.evaluate(() => window.startEnabledAt);
  } finally {
    await context.close();
  }
}

// Per click of «Далее»: the click's event time, the end of its handlers, the next animation
// frame, and the end of that frame's rendering (a message posted from the frame runs after it).
function noteClicks() {
  window.clickTimes = [];
  // On the window, where the click comes last: after the button's own handlers (and after the
  // page's on the document, if it listens there).
  // First of all the click's listeners: where the page's own work begins, after the time the
  // browser and the harness took to deliver the input.
  addEventListener('click', (event) => {
    if (event.target.closest?.('#next')) window.clickBegan = performance.now();
  }, { capture: true });
  addEventListener('click', (event) => {
    if (!event.target.closest?.('#next')) return;
    const times = { event: event.timeStamp, began: window.clickBegan };
    window.clickTimes.push(times);
    times.handled = performance.now();
    requestAnimationFrame(() => {
      times.frame = performance.now();
      const channel = new MessageChannel();
      channel.port1.onmessage = () => { times.rendered = performance.now(); };
      channel.port2.postMessage(0);
    });
  });
}

async function timeNext(browser, system) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  try {
    const page = await context.newPage();
    await page.addInitScript(noteClicks);
    await page.goto(pageUrl);
    await waitReady(page);
    await typeSystem(page, system);
    await page.locator('#approximate').uncheck();
    await press(page, '#start');
    while (await page.locator('#next').isEnabled()) {
      await press(page, '#next');
      await page.waitForFunction(() => window.clickTimes.at(-1).rendered !== undefined);
    }
    return await page.evaluate(() => window.clickTimes);
  } finally {
    await context.close();
  }
}

const browser = await launchChromium();
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'gauss-bench-'));
try {
  const html = fs.readFileSync(pageFile, 'utf8');
  const probe = await browser.newPage();
  await probe.goto(pageUrl);
  await waitReady(probe);
  const openingView = await probe.evaluate(() => JSON.stringify(window.gaussStepper.view));
  await probe.close();
  const plainFile = path.join(scratch, 'without-webassembly.html');
  fs.writeFileSync(plainFile, pageWithoutWebAssembly(html, openingView));
  const plainUrl = pathToFileURL(plainFile).href;

  const withEngine = [];
  const without = [];
  for (let k = 0; k < loads; ++k) {
    withEngine.push(await timeStart(browser, pageUrl));
    without.push(await timeStart(browser, plainUrl));
  }
  console.log(`page: ${path.relative(process.cwd(), pageFile)}, ` +
    `${(fs.statSync(pageFile).size / 1024).toFixed(0)} KiB; Chromium ${browser.version()}`);
  console.log(`«Начать» enabled, median of ${loads} loads:`);
  console.log(`  gauss-stepper.html             ${ms(median(withEngine))}` +
    ` (${ms(Math.min(...withEngine))} .. ${ms(Math.max(...withEngine))})`);
  console.log(`  same bytes, no WebAssembly     ${ms(median(without))}` +
    ` (${ms(Math.min(...without))} .. ${ms(Math.max(...without))})`);
  console.log(`  the engine's share             ${ms(median(withEngine) - median(without))}`);

  const tenExact = goldenScenarios().find((s) => s.name === 'ten-exact');
  const clicks = await timeNext(browser, tenExact.systems[0]);
  console.log(`«Далее» at ten unknowns, exact, ${clicks.length} clicks (median, worst):`);
  for (const [from, heading] of [['event', 'from the input event'],
    ['began', 'from the page\'s first listener']]) {
    console.log(`  ${heading}:`);
    for (const [to, label] of [['handled', 'to the end of the handlers'],
      ['frame', 'to the next animation frame'], ['rendered', 'to the frame rendered']]) {
      const times = clicks.map((c) => c[to] - c[from]);
      console.log(`    ${label.padEnd(28)} ${ms(median(times))}, ${ms(Math.max(...times))}`);
    }
  }
} finally {
  await browser.close();
  fs.rmSync(scratch, { recursive: true, force: true });
}
