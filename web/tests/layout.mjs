// The page on a phone and on a desktop screen: the document never scrolls sideways, a grid too
// wide for the screen scrolls inside its own box, every control stays whole on the screen, and on
// a phone «Далее» stays on the screen through a whole solution. The screenshots are kept in
// build-web/screenshots/ to be looked at.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { describe, it } from 'node:test';

import {
  menu, openPage, press, screenshotDir, setCount, settle, solveWhole, takeFailures,
} from './browser.mjs';

// Measured in the page: the document's overflow, each grid's scrolling box, and the controls
// that stick out of the screen or out of their own box.
function measure(page) {
  return page.evaluate(() => {
    const root = document.documentElement;
    const scroller = (grid) => {
      for (let e = grid.parentElement; e && e !== document.body; e = e.parentElement) {
        const overflow = getComputedStyle(e).overflowX;
        if (overflow === 'auto' || overflow === 'scroll') {
          const box = e.getBoundingClientRect();
          return {
            scrolls: e.scrollWidth > e.clientWidth,
            left: box.left,
            right: box.right,
            gridWidth: grid.getBoundingClientRect().width,
          };
        }
      }
      return null;
    };
    const controls = ['#start', '#cancel', '#next', '#variables', '#digits', '#approximate',
      '#input-menu-button', '#result-menu-button', '#log'];
    const outside = [];
    for (const selector of controls) {
      const e = document.querySelector(selector);
      const box = e.getBoundingClientRect();
      if (box.left < 0 || box.right > root.clientWidth + 0.5) {
        outside.push(`${selector} at ${box.left}..${box.right}`);
      }
      // A caption cut by its own box.
      if (e.tagName === 'BUTTON' && e.scrollWidth > e.clientWidth + 1) {
        outside.push(`${selector}'s caption ${e.scrollWidth} px in ${e.clientWidth} px`);
      }
    }
    return {
      scrollWidth: root.scrollWidth,
      clientWidth: root.clientWidth,
      input: scroller(document.getElementById('input-grid')),
      working: scroller(document.getElementById('working-grid')),
      outside,
    };
  });
}

describe('layout', () => {
  const screens = [
    { name: 'phone', viewport: { width: 360, height: 740 }, narrow: true },
    { name: 'desktop', viewport: { width: 1280, height: 800 }, narrow: false },
  ];
  for (const screen of screens) {
    const { width, height } = screen.viewport;
    it(`${width}x${height}: ten unknowns never scroll the page sideways`, async (t) => {
      const page = await openPage(t, { viewport: screen.viewport });
      fs.mkdirSync(screenshotDir, { recursive: true });
      await page.screenshot({ path: path.join(screenshotDir, `${screen.name}-opening.png`) });
      // A system of ten that solves: the numbered variant the page makes.
      await setCount(page, '#variables', 10);
      await menu(page, 'new-system');
      await page.locator('#variant-ok').click();
      await press(page, '#start');
      await press(page, '#next');
      assert.deepEqual(await takeFailures(page), []);
      const m = await measure(page);
      // From the page's end: the phone's bar sticks to the screen's bottom edge, which a picture
      // of the whole page taken from its top shows halfway down.
      await page.evaluate(() => scrollTo(0, document.documentElement.scrollHeight));
      await page.screenshot({
        path: path.join(screenshotDir, `${screen.name}-${width}x${height}-n10.png`),
        fullPage: true,
      });
      assert.ok(m.scrollWidth <= m.clientWidth,
        `the page is ${m.scrollWidth} px wide on a ${m.clientWidth} px screen`);
      assert.deepEqual(m.outside, []);
      for (const [name, box] of [['input', m.input], ['working', m.working]]) {
        if (!screen.narrow) continue;
        assert.ok(box, `the ${name} grid has no scrolling box of its own`);
        assert.ok(box.scrolls, `the ${name} grid (${box.gridWidth} px) does not scroll in its box`);
        assert.ok(box.left >= 0 && box.right <= m.clientWidth + 0.5,
          `the ${name} grid's box sticks out: ${box.left}..${box.right}`);
      }
      assert.deepEqual(page.errors, []);
    });
  }
});

describe('«Далее» on a phone', () => {
  // Where «Далее» is: inside the screen, and the button itself is what a tap there meets.
  function nextInView(page) {
    return page.evaluate(() => {
      const next = document.getElementById('next');
      const box = next.getBoundingClientRect();
      const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
      return {
        inside: box.top >= 0 && box.bottom <= innerHeight && box.left >= 0 &&
          box.right <= innerWidth,
        reached: hit !== null && next.contains(hit),
      };
    });
  }

  it('stays on the screen after every step of a whole solution at 360 px', async (t) => {
    const page = await openPage(t, { viewport: { width: 360, height: 740 } });
    fs.mkdirSync(screenshotDir, { recursive: true });
    // Ten unknowns: the tallest grids and the longest log.
    await setCount(page, '#variables', 10);
    await menu(page, 'new-system');
    await page.locator('#variant-ok').click();
    await settle(page);
    await page.evaluate(() => scrollTo(0, 0));
    assert.deepEqual(await nextInView(page), { inside: true, reached: true });
    await press(page, '#start');
    let steps = 0;
    while (await page.locator('#next').isEnabled()) {
      assert.deepEqual(await nextInView(page), { inside: true, reached: true }, `step ${steps}`);
      if (steps === 6) {
        await page.screenshot({ path: path.join(screenshotDir, 'phone-360-next-in-reach.png') });
      }
      // Pressed as a thumb presses it, where it stands.
      await page.locator('#next').click();
      await settle(page);
      ++steps;
    }
    assert.deepEqual(await takeFailures(page), []);
    assert.ok(steps > 20, `${steps} steps`);
    // The step back beside it takes the last step back.
    const log = await page.evaluate(() => window.gaussStepper.view.log.length);
    await page.locator('#bar-step-back').click();
    await settle(page);
    assert.ok(await page.evaluate(() => window.gaussStepper.view.log.length) < log);
    assert.deepEqual(await nextInView(page), { inside: true, reached: true });
    assert.equal(await page.locator('#next').isEnabled(), true);
    assert.deepEqual(page.errors, []);
  });

  it('stands where the window has it at a desktop\'s width, without the phone\'s bar',
    async (t) => {
      const page = await openPage(t);
      await solveWhole(page, 3);
      const where = await page.evaluate(() => {
        const window = document.getElementById('window').getBoundingClientRect();
        const next = document.getElementById('next').getBoundingClientRect();
        return {
          next: [next.left - window.left, next.top - window.top, next.width, next.height],
          stepBack: getComputedStyle(document.getElementById('bar-step-back')).display,
        };
      });
      // The window's frame is one pixel wide on the left.
      assert.deepEqual(where, { next: [521, 296, 201, 33], stepBack: 'none' });
      await page.screenshot({ path: path.join(screenshotDir, 'desktop-1280-next.png') });
      assert.deepEqual(page.errors, []);
    });
});
