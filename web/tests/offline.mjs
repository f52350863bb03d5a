// The one-file page as a teacher gets it: opened from disk on a computer with no network. It must
// ask nothing of any server, not even try, and still solve the sample.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import { describe, it } from 'node:test';

import {
  goldenFinalLog, logLines, logLinesMisshown, menu, pageFile, pageUrl, readGolden, solveWhole,
  theBrowser, typedRows, waitReady,
} from './browser.mjs';

describe('offline file', () => {
  it('opens from disk with every request refused, is ready and solves the sample', async () => {
    const context = await (await theBrowser()).newContext();
    try {
      await context.setOffline(true);
      const requested = [];
      const refused = [];
      context.on('request', (request) => requested.push(request.url()));
      context.on('websocket', (socket) => refused.push(socket.url()));
      await context.route('**/*', (route) => {
        const url = route.request().url();
        if (url === pageUrl) return route.continue();
        refused.push(url);
        return route.abort('internetdisconnected');
      });
      const page = await context.newPage();
      const errors = [];
      page.on('pageerror', (error) => errors.push(String(error)));
      await page.goto(pageUrl);
      await waitReady(page);
      assert.equal(await page.locator('#start').isEnabled(), true);

      const failures = await solveWhole(page);
      assert.deepEqual(failures, []);
      const golden = readGolden('sample-approximate-5.txt');
      assert.deepEqual(await logLines(page), goldenFinalLog(golden));
      assert.deepEqual(await logLinesMisshown(page), []);

      // Resource timing also lists what was asked and failed, images and fonts included.
      const fetched = await page.evaluate(
        () => performance.getEntriesByType('resource').map((entry) => entry.name));
      const foreign = [...requested, ...fetched]
        .filter((url) => url !== pageUrl && !/^(data|blob):/.test(url));
      assert.deepEqual([...new Set([...foreign, ...refused])], [],
        'the page asked for something besides itself');
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  // A teacher's link to the file on a shared drive, opened on a computer with no network: the
  // system comes from the address alone, a copy of the link goes to the clipboard, and nothing is
  // asked of anything.
  it('opens a link from disk with every request refused, and copies it', async () => {
    const context = await (await theBrowser()).newContext();
    try {
      await context.setOffline(true);
      await context.grantPermissions(['clipboard-read', 'clipboard-write']);
      const asked = [];
      context.on('request', (request) => asked.push(request.url()));
      context.on('websocket', (socket) => asked.push(socket.url()));
      await context.route('**/*', (route) => {
        if (route.request().url().split('#')[0] === pageUrl) return route.continue();
        asked.push(route.request().url());
        return route.abort('internetdisconnected');
      });
      const page = await context.newPage();
      const errors = [];
      page.on('pageerror', (error) => errors.push(String(error)));
      const fragment = '#v=1&task=gauss&digits=5&row=2;1;-1;8&row=-3;-1;2;-11&row=-2;1;2;-3';
      await page.goto(pageUrl + fragment);
      await waitReady(page);
      assert.deepEqual(await typedRows(page),
        [['2', '1', '-1', '8'], ['-3', '-1', '2', '-11'], ['-2', '1', '2', '-3']]);
      await menu(page, 'copy-link');
      assert.equal(await page.evaluate(() => navigator.clipboard.readText()), pageUrl + fragment);
      assert.deepEqual(await solveWhole(page), []);
      const fetched = await page.evaluate(
        () => performance.getEntriesByType('resource').map((entry) => entry.name));
      const foreign = [...asked, ...fetched]
        .filter((url) => url.split('#')[0] !== pageUrl && !/^(data|blob):/.test(url));
      assert.deepEqual(foreign, [], 'the page asked for something besides itself');
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  // The same file put on a site: a plain static server on this machine, which answers with the
  // file and nothing else. The page asks it for nothing more.
  it('works served by a static web server as it is', async () => {
    const asked = [];
    const bytes = fs.readFileSync(pageFile);
    const server = http.createServer((request, response) => {
      asked.push(request.url);
      if (request.url !== '/gauss-stepper.html') {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' }).end(bytes);
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const context = await (await theBrowser()).newContext();
    try {
      const page = await context.newPage();
      const errors = [];
      page.on('pageerror', (error) => errors.push(String(error)));
      await page.goto(`http://127.0.0.1:${server.address().port}/gauss-stepper.html`);
      await waitReady(page);
      assert.deepEqual(await solveWhole(page), []);
      assert.deepEqual(await logLines(page), goldenFinalLog(readGolden('sample-approximate-5.txt')));
      assert.deepEqual(asked, ['/gauss-stepper.html']);

      // A link to it opens its system from the address: the server sees the page's name alone,
      // as a browser never sends what follows "#".
      await page.goto('about:blank');
      await page.goto(`http://127.0.0.1:${server.address().port}/gauss-stepper.html` +
        '#v=1&exact&row=1;2;3&row=4;5;6');
      await waitReady(page);
      assert.deepEqual(await typedRows(page), [['1', '2', '3'], ['4', '5', '6']]);
      assert.equal(await page.locator('#approximate').isChecked(), false);
      assert.deepEqual(asked, ['/gauss-stepper.html', '/gauss-stepper.html']);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
      server.close();
    }
  });
});
