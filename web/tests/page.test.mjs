// The web page's browser tests, one process and one Chromium for them all: node --test runs each
// test file in a process of its own, and a browser's start costs more than most tests.

import { after } from 'node:test';

import { closeBrowser } from './browser.mjs';

import './golden.mjs';
import './offline.mjs';
import './keyboard.mjs';
import './accessibility.mjs';
import './layout.mjs';
import './files.mjs';
import './lesson.mjs';
import './link.mjs';

after(closeBrowser);
