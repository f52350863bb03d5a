// The one-file page as a teacher gets it: opened from disk on a computer with no network. It must
// ask nothing of any server, not even try, and still solve the sample.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import { describe, it } from 'node:test';

import {
  goldenFinalLog, logLines, logLinesMisshown, pageFile, pageUrl, readGolden, solveWhole,
  theBrowser, waitReady,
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
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
      server.close();
    }
  });
});
