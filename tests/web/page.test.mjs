// The page in Debian's headless Chromium: every replay through the page's
// elements gives the desktop's transcript, and so does every session of the
// desktop's monkey with its seed; every control on every screen the replays
// open stands at its design place and size and is drawn as the presentation
// decides (the decisions the desktop's windows are held to as well); and a
// session played with the mouse and keyboard comes back as a replay.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { openPage } from './page_session.mjs';

const scriptsDir = process.env.POMRIN_SCRIPTS;
const snapsDir = process.env.POMRIN_SNAPS;
const scripts = fs.readdirSync(scriptsDir).filter((f) => f.endsWith('.script')).sort();
// The monkey's sessions as the desktop's window tests left them.
const monkeyDir = process.env.POMRIN_MONKEY;
const monkeys = fs.existsSync(monkeyDir) ? fs.readdirSync(monkeyDir).filter((f) => f.endsWith('.script')).sort() : [];

// Compares each shown control's element box with its design, in pixels of
// the scene (zoom 1), and what the page applied with the presentation's
// decisions in the design (whether a label wraps, the grey of a disabled
// caption, the part of the control its window shows), after every step of
// a replay; keeps a copy of each screen as last shown, for its picture.
function watchGeometry() {
  const report = { checked: {}, wrong: [], decided: [], lastSeen: {} };
  // The part of an element that shows: cut by every box around it that
  // shows nothing past its edges, up to the window's inside.
  const shownPart = (el, client) => {
    let box = el.getBoundingClientRect();
    let { left, top, right, bottom } = box;
    for (let up = el.parentElement; up; up = up.parentElement) {
      if (up === client || getComputedStyle(up).overflow !== 'visible') {
        const b = up.getBoundingClientRect();
        left = Math.max(left, b.left); top = Math.max(top, b.top);
        right = Math.min(right, b.right); bottom = Math.min(bottom, b.bottom);
      }
      if (up === client) break;
    }
    const origin = client.getBoundingClientRect();
    if (right <= left || bottom <= top) return { left: 0, top: 0, width: 0, height: 0 };
    return { left: left - origin.left, top: top - origin.top, width: right - left, height: bottom - top };
  };
  const front = window.pomrin.front;
  front.onSync = () => {
    for (const [name, win] of front.windows) {
      if (win.el.hidden) continue;
      report.lastSeen[name] = front.snapshot(name);
      const origin = win.client.getBoundingClientRect();
      win.controls.forEach((control) => {
        const c = control.design;
        if (!control.el.checkVisibility()) return;
        const box = control.el.getBoundingClientRect();
        const container = c.in >= 0 ? win.controls[c.in].el.getBoundingClientRect() : origin;
        const line = c.kind === 'Line';
        const want = {
          left: line ? Math.min(c.left, c.left + c.width) : c.left,
          top: line ? Math.min(c.top, c.top + c.height) : c.top,
          width: line ? Math.max(1, Math.abs(c.width)) : c.width,
          height: line ? Math.max(1, Math.abs(c.height)) : c.height,
        };
        const got = { left: box.left - container.left, top: box.top - container.top, width: box.width, height: box.height };
        const off = Object.keys(want).filter((k) => Math.abs(got[k] - want[k]) > 1);
        report.checked[name] = (report.checked[name] || 0) + 1;
        if (off.length && report.wrong.length < 20) report.wrong.push({ control: control.el.dataset.control, want, got });
        const grey = getComputedStyle(control.el).getPropertyValue('--grey').trim();
        const decided = {
          wraps: c.kind === 'Label' ? control.el.classList.contains('wraps') : c.look.wraps,
          grey: c.kind === 'Line' || c.kind === 'Shape' || c.kind === 'Image' || c.kind === 'PictureBox' ? c.look.grey : grey,
          shown: line ? c.look.shown : shownPart(control.el, win.client),
        };
        const differs = decided.wraps !== c.look.wraps || decided.grey !== c.look.grey
          || Object.keys(c.look.shown).some((k) => Math.abs(decided.shown[k] - c.look.shown[k]) > 0.5);
        if (differs && report.decided.length < 20)
          report.decided.push({ control: control.el.dataset.control, want: c.look, got: decided });
      });
    }
  };
  window.geometryReport = report;
}

describe('the page', () => {
  let session;
  before(async () => { session = await openPage({ zoom: 1 }); });
  after(async () => { if (session) await session.close(); });

  describe('replays through the elements', () => {
    before(async () => { await session.page.evaluate(watchGeometry); });
    for (const file of scripts) {
      test(file, async () => {
        const script = fs.readFileSync(path.join(scriptsDir, file), 'utf8');
        const expected = fs.readFileSync(path.join(scriptsDir, file.replace(/\.script$/, '.expected')), 'utf8');
        const transcript = await session.page.evaluate((text) => window.pomrin.replay(text), script);
        assert.equal(transcript, expected);
      });
    }
  });

  describe('the desktop monkey\'s sessions with their seeds', () => {
    test('are there to play', () => assert.ok(monkeys.length > 0, `no sessions in ${monkeyDir}: run the desktop's MonkeyInWindows test first`));
    for (const file of monkeys) {
      test(file, async () => {
        const script = fs.readFileSync(path.join(monkeyDir, file), 'utf8');
        const expected = fs.readFileSync(path.join(monkeyDir, file.replace(/\.script$/, '.expected')), 'utf8');
        const seed = file.match(/_([0-9]+)\.script$/)[1];
        const transcript = await session.page.evaluate((text, n) => window.pomrin.replay(text, n), script, seed);
        assert.equal(transcript, expected);
      });
    }
  });

  test('every control of every screen the replays open stands at its design place and size, drawn as the presentation decides', async () => {
    const report = await session.page.evaluate(() => {
      const r = window.geometryReport;
      window.pomrin.front.onSync = null;
      return { checked: r.checked, wrong: r.wrong, decided: r.decided, screens: Object.keys(r.lastSeen) };
    });
    assert.deepEqual(report.wrong, []);
    assert.deepEqual(report.decided, []);
    for (const screen of ['Form1', 'Form2', 'Form3', 'Form4', 'Form5', 'Form6', 'Form7', 'Form9', 'Form20', 'Form21', 'Form22', 'Mocoque2'])
      assert.ok(report.checked[screen] > 0, `${screen} was not checked`);
    if (snapsDir) await session.saveSnaps(snapsDir);
  });

  test('a session played with the mouse and keyboard shows its messages in turn and replays the same', async () => {
    const { page } = session;
    await page.reload();
    await session.ready();
    const seen = [];
    await page.exposeFunction('seenMessage', (text, label) => seen.push([text, label]));
    await page.evaluate(() => {
      window.messagesShown = 0;
      window.pomrin.front.onMessage = (text) => {
        window.messagesShown += 1;
        const label = document.querySelector('[data-control="Form2.Label1(1)"] span');
        window.seenMessage(text, label ? label.textContent : null);
      };
    });
    await page.click('[data-control="Form1.Command1"]');
    await page.click('[data-control="Form2.Command1(1)"]');
    // Five days of training, one message each, answered with each key the box takes.
    for (const [i, key] of ['Enter', 'Space', 'Escape', 'Enter', 'Enter'].entries()) {
      await page.waitForFunction((n) => window.messagesShown > n && document.querySelector('dialog.msgbox[open]'), {}, i);
      await page.keyboard.press(key);
    }
    await page.waitForFunction(() => !window.pomrin.front.busy);
    assert.equal(seen.length, 5);
    // Each message shows over the gains so far: the ability grows from box to box.
    const values = seen.map(([, label]) => Number(label));
    assert.ok(values.every((v, i) => i === 0 || v >= values[i - 1]) && values[4] > 10, String(values));
    const finalValue = await page.$eval('[data-control="Form2.Label1(1)"] span', (s) => s.textContent);
    const record = await page.evaluate(() => window.pomrin.front.session.record());
    assert.match(record, /^click Form1\.Command1\n(rnd [^\n]+\n)?click Form2\.Command1\(1\)\n$/);
    const transcript = await page.evaluate((r) => window.pomrin.replay(r + 'print Form2.Label1(1)\n'), record);
    assert.equal(transcript, seen.map(([text]) => `msg: ${text}\n`).join('') + `Form2.Label1(1) = ${finalValue}\n`);
  });

  test('Tab goes round a window\'s close box and controls in table order without leaving the window', async () => {
    const { page } = session;
    await page.reload();
    await session.ready();
    await page.focus('[data-control="Form1.Command1"]');
    const focused = () => page.evaluate(() => document.activeElement.dataset.control || document.activeElement.className);
    const seen = [];
    for (const shift of [false, false, false, true]) {
      if (shift) await page.keyboard.down('Shift');
      await page.keyboard.press('Tab');
      if (shift) await page.keyboard.up('Shift');
      seen.push(await focused());
    }
    assert.deepEqual(seen, ['Form1.Command2', 'closebox', 'Form1.Command1', 'closebox']);
    await page.click('[data-control="Form1.Command2"]');
    await page.focus('[data-control="Form3.Command1(7)"]');
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'Form3.Text1');
  });

  test('a lone surrogate typed into a box is held as one replacement character, as on the desktop', async () => {
    const held = await session.page.evaluate(() => {
      const box = document.querySelector('[data-control="Form3.Text1"]');
      box.value = 'a\uD800b';
      box.dispatchEvent(new Event('input', { bubbles: true }));
      return box.value;
    });
    assert.equal(held, 'a\uFFFDb');
  });

  describe('the title, drawn before the game is ready', () => {
    test('is the title the game draws: the same designs, state and elements', async () => {
      const { page } = session;
      await page.reload();
      await session.ready();
      const seen = await page.evaluate(() => {
        const { front } = window.pomrin;
        const { snapshot } = JSON.parse(document.getElementById('title').textContent);
        const drawn = front.snapshot('Form1');
        const designs = Object.fromEntries(Object.keys(snapshot.designs)
          .map((name) => [name, JSON.parse(front.session.design(name))]));
        const outcome = JSON.parse(front.session.start());
        front.start();
        return { snapshot, designs, outcome, drawn, redrawn: front.snapshot('Form1') };
      });
      assert.deepEqual(Object.keys(seen.designs), ['Form1']);
      assert.deepEqual(seen.designs, seen.snapshot.designs);
      assert.deepEqual(seen.outcome, seen.snapshot.outcome);
      assert.equal(seen.drawn, seen.redrawn);
    });

    test('looks the same in the cuts of the faces it is drawn in as in the whole faces', async () => {
      const { page } = session;
      await page.reload();
      await session.ready();
      // The page with only the title's cuts of the faces, or only the whole faces.
      const inFaces = async (cuts) => {
        const counted = await page.evaluate(async (keepCuts) => {
          window.everyFace ??= [...document.fonts];
          let kept = 0;
          for (const face of window.everyFace) {
            const cut = face.unicodeRange !== 'U+0-10FFFF';
            if (cut === keepCuts) {
              document.fonts.add(face);
              kept += 1;
            } else {
              document.fonts.delete(face);
            }
          }
          await document.fonts.ready;
          await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
          return kept;
        }, cuts);
        assert.equal(counted, 3);
        return page.screenshot();
      };
      const whole = await inFaces(false);
      const cuts = await inFaces(true);
      assert.ok(Buffer.compare(whole, cuts) === 0, 'the title differs between the whole faces and their cuts');
    });

    test('a click on it before the game is ready is played once the game is', async () => {
      const { page } = session;
      const { identifier } = await page.evaluateOnNewDocument(() => {
        new MutationObserver((changes, observer) => {
          const start = document.querySelector('[data-control="Form1.Command2"]');
          if (!start) return;
          observer.disconnect();
          window.clickedBeforeReady = !window.pomrin;
          start.click();
        }).observe(document, { childList: true, subtree: true });
      });
      try {
        await page.reload();
        await session.ready();
      } finally {
        await page.removeScriptToEvaluateOnNewDocument(identifier);
      }
      await page.waitForFunction(() => document.querySelector('[data-screen="Form3"]:not([hidden])'));
      const seen = await page.evaluate(() => ({
        early: window.clickedBeforeReady,
        titleHidden: document.querySelector('[data-screen="Form1"]').hidden,
        record: window.pomrin.front.session.record(),
      }));
      assert.deepEqual([seen.early, seen.titleHidden], [true, true]);
      assert.match(seen.record, /^click Form1\.Command2\n/);
    });
  });

  test('the menu shows the faces\' licence, unpacked with the game', async () => {
    const { page } = session;
    await page.click('.show-licence');
    await page.waitForSelector('dialog.licence[open]');
    const text = await page.$eval('dialog.licence .text', (pre) => pre.textContent);
    await page.click('dialog.licence .ok');
    assert.match(text, /^ポムリン学園のページには、IPAフォント/);
    assert.match(text, /IPA Font License Agreement v1\.0/);
  });

  test('the page alone in a folder of its own raised no error and reached for nothing outside itself', () => {
    assert.deepEqual(session.errors, []);
    assert.deepEqual(session.outside, []);
  });
});
