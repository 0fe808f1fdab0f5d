// Benchmarks of the page, each beside its yardstick in one run of headless
// Chromium (not tests): `node web/bench.mjs [build-web/pomrin.html]`.
//  - from navigation to the painted title, against a bare page with one
//    label and one button (goal: at most 1.5 times the bare page), both by
//    the browser's own first-contentful-paint;
//  - from a training click to the next paint (goal: under 16 ms), beside a
//    click on the bare page's button;
//  - the page's size.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { launch, pageUrl } from '../tests/web/page_session.mjs';

const RUNS = 15;
if (process.argv[2]) process.env.POMRIN_PAGE = path.resolve(process.argv[2]);
const gamePage = pageUrl();
const pageFile = new URL(gamePage);

// The yardstick: one label and one button.
const bareFile = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'pomrin-bench-')), 'bare.html');
fs.writeFileSync(bareFile, `<!DOCTYPE html><html lang="ja"><head><meta charset="utf-8"><title>bare</title></head>
<body><div>ポムリン学園</div><button>スタート</button>
<script>document.querySelector('button').addEventListener('click', () => { document.querySelector('div').textContent += '!'; });
</script></body></html>`);
const bare = pathToFileURL(bareFile).href;

const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Navigation start to the first contentful paint, as the browser times it;
// for the game, with whether the title was drawn before that paint (so the
// paint shows it).
async function timeToTitle(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 960 });
  await page.goto(url);
  await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0);
  const { ms, drawn } = await page.evaluate(() => {
    const paint = performance.getEntriesByName('first-contentful-paint')[0].startTime;
    const title = performance.getEntriesByName('pomrin-title-drawn')[0];
    return { ms: paint, drawn: !title || title.startTime <= paint };
  });
  await page.close();
  if (!drawn) throw new Error(`${url}: the first paint came before the title was drawn`);
  return ms;
}

// A click dispatched to the element at the start of a frame, to the end of
// that frame's rendering (style, layout and paint on the main thread): the
// task posted from the frame runs once the frame is painted. The wait for
// the display's next frame is left out: it is the same for every page.
async function clickToPaint(page, selector) {
  return page.evaluate((sel) => new Promise((resolve) => {
    const el = document.querySelector(sel);
    requestAnimationFrame(() => {
      const start = performance.now();
      el.click();
      setTimeout(() => resolve(performance.now() - start), 0);
    });
  }), selector);
}

const browser = await launch();
try {
  const title = [], bareTitle = [];
  for (let i = 0; i < RUNS; ++i) {
    title.push(await timeToTitle(browser, gamePage));
    bareTitle.push(await timeToTitle(browser, bare));
  }

  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 960 });
  await page.goto(gamePage);
  await page.waitForFunction(() => window.pomrin && document.querySelector('[data-screen]'));
  const training = [];
  for (let i = 0; i < RUNS; ++i) {
    // A fresh second chapter; its first training click shows the first of
    // the week's five messages over the screen.
    await page.evaluate(() => window.pomrin.front.start());
    await page.click('[data-control="Form1.Command2"]');
    training.push(await clickToPaint(page, '[data-control="Form3.Command1(1)"]'));
    for (let k = 0; k < 5; ++k) {
      await page.waitForSelector('dialog.msgbox[open]');
      await page.keyboard.press('Enter');
    }
    await page.waitForFunction(() => !window.pomrin.front.busy);
  }
  await page.close();

  const barePage = await browser.newPage();
  await barePage.goto(bare);
  const bareClick = [];
  for (let i = 0; i < RUNS; ++i) bareClick.push(await clickToPaint(barePage, 'button'));

  const size = fs.statSync(pageFile).size;
  const t = median(title), b = median(bareTitle);
  console.log(`navigation to painted title (first-contentful-paint): ${t.toFixed(1)} ms (bare page ${b.toFixed(1)} ms): ${(t / b).toFixed(2)}x, goal at most 1.5x`);
  console.log(`training click to next paint: ${median(training).toFixed(1)} ms (bare page's button ${median(bareClick).toFixed(1)} ms), goal under 16 ms`);
  console.log(`page size: ${size} bytes (${(size / 1048576).toFixed(2)} MiB), at most 4 MiB`);
} finally {
  await browser.close();
}
