// The page on the screens players bring, in Debian's headless Chromium with
// device emulation: the text and the controls measured as drawn, a message
// box inside the screen, browser zoom that enlarges the game, and a game
// played by taps.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { launch, pageUrl } from './page_session.mjs';

const shots = process.env.POMRIN_SNAPS && path.join(process.env.POMRIN_SNAPS, 'screens');

// Each screen with what it must give: the smallest text and control in CSS
// pixels, and whether the chapter's window fits the screen's width.
const SCREENS = [
  { name: 'desktop', width: 1366, height: 768, scale: 1, text: 10, control: 24, fitsWidth: true },
  { name: 'phone turned', width: 915, height: 412, scale: 2.625, mobile: true, text: 10, control: 24, fitsWidth: true },
  { name: 'tablet turned', width: 1024, height: 768, scale: 2, mobile: true, text: 10, control: 24, fitsWidth: true },
  { name: 'small phone turned', width: 844, height: 390, scale: 3, mobile: true, text: 10, control: 20 },
  { name: 'tablet upright', width: 768, height: 1024, scale: 2, mobile: true, text: 10, control: 20 },
  { name: 'phone upright', width: 390, height: 844, scale: 3, mobile: true, text: 10, control: 20 },
];

// What the player sees of the chapter's window and of a message box over it.
function measure() {
  const scene = document.querySelector('.scene');
  const win = document.querySelector('[data-screen="Form3"]');
  // The scale an element is drawn at, from its box as drawn.
  const drawnScale = (el) => el.getBoundingClientRect().width / el.offsetWidth;
  const scale = drawnScale(win);
  let text = Infinity;
  for (const el of win.querySelectorAll('.client *')) {
    if (!el.checkVisibility() || ![...el.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim())
      && !['INPUT', 'TEXTAREA', 'SELECT'].includes(el.tagName)) continue;
    text = Math.min(text, parseFloat(getComputedStyle(el).fontSize) * scale);
  }
  const controls = [...win.querySelectorAll('button.command, .textbox, .list, label.check, .closebox')]
    .filter((el) => el.checkVisibility());
  const sides = controls.map((el) => {
    const box = el.getBoundingClientRect();
    return Math.min(box.width, box.height);
  });
  const box = win.getBoundingClientRect();
  return {
    scale, text, control: Math.min(...sides), controls: controls.length,
    room: { width: scene.clientWidth, height: scene.clientHeight },
    scroll: { width: scene.scrollWidth, height: scene.scrollHeight },
    window: { left: box.left + scene.scrollLeft, right: box.right + scene.scrollLeft, width: box.width },
  };
}

function measureDialog() {
  const dialog = document.querySelector('dialog.msgbox[open]');
  const box = dialog.getBoundingClientRect();
  const ok = dialog.querySelector('.ok').getBoundingClientRect();
  return {
    inside: box.left >= 0 && box.top >= 0 && box.right <= innerWidth && box.bottom <= innerHeight,
    text: parseFloat(getComputedStyle(dialog.querySelector('.text')).fontSize),
    ok: Math.min(ok.width, ok.height),
  };
}

async function openAt(browser, screen) {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.setViewport({ width: screen.width, height: screen.height, deviceScaleFactor: screen.scale,
    isMobile: !!screen.mobile, hasTouch: !!screen.mobile });
  await page.goto(pageUrl());
  await page.waitForFunction(() => window.pomrin);
  return { page, errors };
}

const openChapter = (page) => page.evaluate(async () => {
  document.querySelector('[data-control="Form1.Command2"]').click();
  await new Promise((resolve) => requestAnimationFrame(resolve));
});

describe('the page on other screens', () => {
  let browser;
  before(async () => { browser = await launch(); });
  after(async () => { await browser.close(); });

  for (const screen of SCREENS) {
    test(`${screen.name}, ${screen.width} x ${screen.height}: legible, every control large enough, a message inside the screen`, async () => {
      const { page, errors } = await openAt(browser, screen);
      await openChapter(page);
      const seen = await page.evaluate(measure);
      if (shots) {
        fs.mkdirSync(shots, { recursive: true });
        await page.screenshot({ path: path.join(shots, `${screen.width}x${screen.height}.png`) });
      }
      assert.ok(seen.controls > 10, `only ${seen.controls} controls`);
      assert.ok(seen.text >= screen.text, `smallest text ${seen.text} px`);
      assert.ok(seen.control >= screen.control, `smallest control ${seen.control} px`);
      // The whole window can be reached: across the screen, or by panning.
      assert.ok(seen.window.left >= 0 && seen.window.right <= seen.scroll.width + 0.5, JSON.stringify(seen));
      if (screen.fitsWidth) assert.ok(seen.window.width <= seen.room.width, JSON.stringify(seen));
      else assert.ok(seen.scale >= 1, `scale ${seen.scale}`);

      await page.evaluate(() => document.querySelector('[data-control="Form3.Command1(1)"]').click());
      await page.waitForSelector('dialog.msgbox[open]');
      const dialog = await page.evaluate(measureDialog);
      assert.ok(dialog.inside, 'the message box leaves the screen');
      // In proportion: its text drawn at the scene's scale.
      assert.ok(Math.abs(dialog.text - 14 * seen.scale) < 0.5, `message text ${dialog.text} px at scale ${seen.scale}`);
      assert.ok(dialog.ok >= screen.control, `OK ${dialog.ok} px`);
      assert.deepEqual(errors, []);
      await page.close();
    });
  }

  test('browser zoom at 200 % draws the text at least 1.4 times as many device pixels', async () => {
    const deviceText = async (screen) => {
      const { page } = await openAt(browser, screen);
      await openChapter(page);
      const { text } = await page.evaluate(measure);
      await page.close();
      return text * screen.scale;
    };
    const at100 = await deviceText({ width: 1366, height: 768, scale: 1 });
    const at200 = await deviceText({ width: 683, height: 384, scale: 2 });
    assert.ok(at200 >= 1.4 * at100, `${at200} device px at 200 %, ${at100} at 100 %`);
  });

  test('the page\'s own larger and smaller control scales the scene, smaller down to the whole window', async () => {
    const { page } = await openAt(browser, SCREENS.at(-1));
    await openChapter(page);
    const scale = () => page.evaluate(() => window.pomrin.front.scale);
    const first = await scale();
    await page.click('.menu .larger');
    assert.ok(Math.abs(await scale() - first * 1.25) < 1e-9);
    for (let i = 0; i < 12; ++i) await page.click('.menu .smaller');
    const least = await page.evaluate(() => {
      const scene = document.querySelector('.scene');
      const box = document.querySelector('[data-screen="Form3"]').getBoundingClientRect();
      return { fits: box.width <= scene.clientWidth && box.height <= scene.clientHeight,
        smaller: document.querySelector('.menu .smaller').getAttribute('aria-disabled') };
    });
    assert.deepEqual(least, { fits: true, smaller: 'true' });
    await page.close();
  });

  test('a game played by taps: the title, a training week with its messages and a weekend', async () => {
    const { page, errors } = await openAt(browser, SCREENS[1]);
    const tap = async (selector) => {
      const el = await page.waitForSelector(selector, { visible: true });
      await el.scrollIntoView();
      const box = await el.boundingBox();
      await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    };
    // Taps every message of the click away, as the player does.
    await page.evaluate(() => {
      window.messagesShown = 0;
      window.pomrin.front.onMessage = () => { window.messagesShown += 1; };
    });
    let answered = 0;
    const answer = async () => {
      for (;;) {
        const next = await page.waitForFunction((n) => (window.messagesShown > n ? 'message'
          : !window.pomrin.front.busy && 'idle'), {}, answered).then((h) => h.jsonValue());
        if (next === 'idle') return;
        await tap('dialog.msgbox[open] .ok');
        answered += 1;
      }
    };
    await tap('[data-control="Form1.Command1"]');
    await page.waitForSelector('[data-screen="Form2"]:not([hidden])');
    await tap('[data-control="Form2.Command1(1)"]');
    await answer();
    assert.equal(answered, 5, 'a message for each day of training');
    for (const weekend of ['Form2.Command2(6)', 'Form2.Command2(6)']) {
      await tap(`[data-control="${weekend}"]`);
      await answer();
    }
    const seen = await page.evaluate(() => ({
      record: window.pomrin.front.session.record().replace(/^rnd .*\n/gm, ''),
      selected: getSelection().toString(),
      calendar: document.querySelector('[data-control="Form2.Label2(2)"] span').textContent,
      touch: getComputedStyle(document.documentElement).touchAction,
      select: getComputedStyle(document.querySelector('[data-control="Form2.Label1(1)"]')).userSelect,
    }));
    assert.deepEqual(seen, {
      record: 'click Form1.Command1\nclick Form2.Command1(1)\nclick Form2.Command2(6)\nclick Form2.Command2(6)\n',
      selected: '', calendar: '4月2週目/残り161日', touch: 'manipulation', select: 'none',
    });
    assert.deepEqual(errors, []);
    await page.close();
  });
});
