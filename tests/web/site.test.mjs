// The hosted site, build-web/site/ (or POMRIN_SITE), served from the
// loopback: Chromium finds it installable, every request it makes is
// answered and nothing reaches the console, and after one visit it reloads
// and plays with the network off.
import assert from 'node:assert/strict';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, describe, test } from 'node:test';
import { launch } from './page_session.mjs';
import { serve } from './static_server.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.env.POMRIN_SITE || path.join(here, '../../build-web/site'));

describe('the hosted site', () => {
  let server, browser, page;
  const failed = [];
  const logged = [];
  before(async () => {
    server = await serve(site);
    browser = await launch();
    page = await browser.newPage();
    page.on('console', (message) => logged.push(`${message.type()}: ${message.text()}`));
    page.on('pageerror', (error) => logged.push(error.message));
    page.on('requestfailed', (request) => failed.push(request.url()));
    page.on('response', (response) => { if (response.status() >= 400) failed.push(`${response.status()} ${response.url()}`); });
    await page.setViewport({ width: 1280, height: 800 });
    await page.goto(server.url);
    await page.waitForFunction(() => window.pomrin);
    // The service worker keeps the site once the game is ready.
    await page.evaluate(() => navigator.serviceWorker.ready);
  });
  after(async () => {
    await browser.close();
    await server.close();
  });

  test('is installable, with its name and icons, and asks for nothing that is not there', async () => {
    const client = await page.createCDPSession();
    const { installabilityErrors } = await client.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const { url, data } = await client.send('Page.getAppManifest');
    assert.ok(url.endsWith('/manifest.webmanifest'));
    const manifest = JSON.parse(data);
    assert.equal(manifest.name, 'ポムリン学園');
    assert.equal(manifest.display, 'standalone');
    assert.ok(manifest.icons.some((icon) => icon.sizes === '512x512' && icon.type === 'image/png'));
    assert.deepEqual(failed, []);
    assert.deepEqual(logged, []);
    // The page itself carries only the title: the rest comes as files after it.
    for (const file of ['/pomrin_module.wasm', '/pomrin_module.js', '/pictures.json', '/PomrinGothic.woff2'])
      assert.ok(server.requests.includes(file), `${file} was not fetched`);
  });

  test('reloads and plays with the network off after one visit', async () => {
    await page.setOfflineMode(true);
    try {
      await page.reload();
      await page.waitForFunction(() => window.pomrin && navigator.serviceWorker.controller);
      await page.click('[data-control="Form1.Command2"]');
      await page.waitForSelector('[data-screen="Form3"]:not([hidden])');
      const transcript = await page.evaluate(() => window.pomrin.replay('click Form1.Command2\nprint Form3.Label2(2)\n'));
      assert.equal(transcript, 'Form3.Label2(2) = 4月1週目/残り168日\n');
      // The whole faces and the pictures came from what the worker keeps.
      const ready = await page.evaluate(() => [...document.fonts].filter((f) => f.status === 'loaded').length);
      assert.ok(ready >= 6, `${ready} faces loaded`);
    } finally {
      await page.setOfflineMode(false);
    }
    assert.deepEqual(logged, []);
  });
});
