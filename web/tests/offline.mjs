// The one-file page as a teacher gets it: opened from disk on a computer with no network. It must
// ask nothing of any server, not even try, and still solve the sample.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import {
  goldenFinalLog, logLines, logLinesMisshown, pageUrl, readGolden, solveWhole, theBrowser,
  waitReady,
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
});
