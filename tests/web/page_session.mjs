// Opens build-web/pomrin.html (or POMRIN_PAGE) in Debian's headless
// Chromium through puppeteer-core, from the locked packages in web/.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(path.join(here, '../../web/package.json'));
const puppeteer = require('puppeteer-core');

export const chromiumArgs = ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-dev-shm-usage',
  '--font-render-hinting=none'];

export async function launch() {
  return puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true,
    args: chromiumArgs, protocolTimeout: 600000 });
}

export function pageUrl(query = '') {
  const file = process.env.POMRIN_PAGE || path.join(here, '../../build-web/pomrin.html');
  return pathToFileURL(file).href + query;
}

// The page copied alone into a folder of its own, opened from disk, in a
// viewport that holds the largest screen; every error it raises and every
// request it makes for something outside itself is kept.
export async function openPage({ zoom } = {}) {
  const alone = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'pomrin-page-')), 'pomrin.html');
  fs.copyFileSync(new URL(pageUrl()), alone);
  const browser = await launch();
  const page = await browser.newPage();
  const errors = [];
  const outside = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('request', (request) => {
    const url = request.url();
    if (!url.startsWith('data:') && !url.startsWith('blob:') && url !== pathToFileURL(alone).href + (zoom ? `?zoom=${zoom}` : ''))
      outside.push(url);
  });
  await page.setViewport({ width: 1280, height: 960 });
  const ready = () => page.waitForFunction(() => window.pomrin && document.querySelector('[data-screen]'));
  await page.goto(pathToFileURL(alone).href + (zoom ? `?zoom=${zoom}` : ''));
  await ready();
  return {
    browser,
    page,
    errors,
    outside,
    ready,
    // Pictures of each screen as the replays last showed it.
    async saveSnaps(dir) {
      fs.mkdirSync(dir, { recursive: true });
      const screens = await page.evaluate(() => Object.keys(window.geometryReport.lastSeen));
      for (const screen of screens) {
        const handle = await page.evaluateHandle((name) => {
          const stage = document.querySelector('.stage');
          const template = document.createElement('template');
          template.innerHTML = window.geometryReport.lastSeen[name];
          const win = template.content.firstElementChild;
          win.hidden = false;
          stage.replaceChildren(win);
          document.querySelector('.ended').hidden = true;
          win.style.left = -Math.round(win.offsetWidth / 2) + 'px';
          win.style.top = -Math.round(win.offsetHeight / 2) + 'px';
          return win;
        }, screen);
        await handle.screenshot({ path: path.join(dir, `${screen}.png`) });
        await handle.dispose();
      }
    },
    async close() {
      await browser.close();
      fs.rmSync(path.dirname(alone), { recursive: true, force: true });
    },
  };
}
