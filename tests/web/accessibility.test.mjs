// The page as a screen reader and a keyboard meet it: axe-core finds no
// fault on any screen, nor with a message open (but for the design's own
// colours, listed below), and a session played with keys alone never
// leaves the focus on the page's body.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import { after, before, describe, test } from 'node:test';
import { openPage } from './page_session.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(path.join(here, '../../web/package.json'));
const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
const scriptsDir = process.env.POMRIN_SCRIPTS || path.join(here, '../scripts');

// Replays that between them open every screen.
const TOURS = ['chapter1_start', 'chapter2_prize_novel', 'ball_reopened_after_bowl', 'delinquent_win_and_date',
  'ghost_walks', 'quest_won'];
const SCREENS = ['Form1', 'Form2', 'Form3', 'Form4', 'Form5', 'Form6', 'Form7', 'Form9', 'Form20', 'Form21',
  'Form22', 'Mocoque2'];

// Text in the design's own colours that reads below 4.5:1: kept as designed.
// The ghost test's rules, start and goal are white on its grey window, and
// its prize line magenta on the same grey.
const DESIGN_CONTRAST = [
  ...['Label2(0)', 'Label2(1)', 'Label2(2)', 'Label3(0)', 'Label3(6)']
    .map((label) => ({ where: `Mocoque2.${label}`, fg: '#ffffff', bg: '#808080' })),
  { where: 'Mocoque2.Label4', fg: '#ff00ff', bg: '#808080' },
];

// Every violation axe-core finds in the page as it stands, each node told
// by its control (or its element) and, for contrast, its colours.
async function axeFaults(page) {
  return page.evaluate(async () => {
    const result = await axe.run(document, { elementRef: true, resultTypes: ['violations'] });
    return result.violations.flatMap((v) => v.nodes.map((node) => {
      const owner = node.element.closest('[data-control]');
      const data = (node.any[0] || {}).data || {};
      return {
        rule: v.id,
        where: owner ? owner.dataset.control : node.target.join(' '),
        ...(v.id === 'color-contrast' ? { fg: data.fgColor, bg: data.bgColor } : {}),
      };
    }));
  });
}

const designColours = (fault) => fault.rule === 'color-contrast'
  && DESIGN_CONTRAST.some((d) => d.where === fault.where && d.fg === fault.fg && d.bg === fault.bg);

describe('the page for a screen reader', () => {
  let session;
  before(async () => {
    session = await openPage({ zoom: 1 });
    await session.page.addScriptTag({ content: axeSource });
  });
  after(async () => { if (session) await session.close(); });

  test('every screen, in each set of controls the replays show on it, has a name for every control and reads in tab order', async () => {
    const { page } = session;
    // Each screen once for each set of its controls shown, and whether its
    // focusable elements stand in the order Tab takes them.
    const seen = await page.evaluate(async (scripts) => {
      const front = window.pomrin.front;
      const shown = {};
      const outOfOrder = new Set();
      front.onSync = () => {
        for (const [name, win] of front.windows) {
          if (win.el.hidden) continue;
          shown[name] ??= {};
          const showing = win.controls.map((c) => (c.el.hidden ? 0 : 1)).join('');
          shown[name][showing] ??= front.snapshot(name);
          const stops = win.tabStops();
          const inDom = [...win.el.querySelectorAll('button, input, textarea, select')].filter((el) => stops.includes(el));
          if (inDom.some((el, i) => el !== stops[i])) outOfOrder.add(name);
        }
      };
      for (const script of scripts) await front.replay(script);
      front.onSync = null;
      return { shown, outOfOrder: [...outOfOrder] };
    }, TOURS.map((name) => fs.readFileSync(path.join(scriptsDir, `${name}.script`), 'utf8')));
    assert.deepEqual(Object.keys(seen.shown).sort(), [...SCREENS].sort());
    assert.deepEqual(seen.outOfOrder, []);
    const faults = [];
    for (const [screen, snapshots] of Object.entries(seen.shown)) {
      for (const html of Object.values(snapshots)) {
        await page.evaluate((windowHtml) => {
          const template = document.createElement('template');
          template.innerHTML = windowHtml;
          const win = template.content.firstElementChild;
          win.hidden = false;
          document.querySelector('.stage').replaceChildren(win);
          document.querySelector('.ended').hidden = true;
        }, html);
        for (const fault of await axeFaults(page)) if (!designColours(fault)) faults.push({ screen, ...fault });
      }
    }
    assert.deepEqual(faults, []);
  });

  test('a message is a dialog named by its window\'s title and described by its text, with nothing wrong', async () => {
    const { page } = session;
    await page.reload();
    await session.ready();
    await page.addScriptTag({ content: axeSource });
    await page.click('[data-control="Form1.Command2"]');
    await page.click('[data-control="Form3.Command1(1)"]');
    await page.waitForSelector('dialog.msgbox[open]');
    const faults = (await axeFaults(page)).filter((fault) => !designColours(fault));
    const dialogs = [];
    const walk = (node) => {
      if (node.role === 'dialog') dialogs.push({ name: node.name, description: node.description });
      (node.children || []).forEach(walk);
    };
    walk(await page.accessibility.snapshot());
    const focused = await page.evaluate(() => document.activeElement.textContent);
    while (await page.evaluate(() => window.pomrin.front.busy !== null)) {
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => document.querySelector('dialog.msgbox[open]') || !window.pomrin.front.busy);
    }
    assert.deepEqual(faults, []);
    assert.equal(dialogs.length, 1);
    assert.equal(dialogs[0].name, 'ポムリン学園');
    assert.match(dialogs[0].description, /^能力値[1-4]アップ$/);
    assert.equal(focused, 'OK');
  });
});

describe('the page played with keys alone', () => {
  let session;
  before(async () => { session = await openPage({ zoom: 1 }); });
  after(async () => { if (session) await session.close(); });

  test('Tab, Shift+Tab, Enter, Space and Escape play from the title through a training week, a weekend and a minigame left by its close box', async () => {
    const { page } = session;
    const used = new Set();
    // The focused element: a control by its name, a close box by its
    // window's, anything else by its tag.
    const focused = () => page.evaluate(() => {
      const el = document.activeElement;
      if (el.classList.contains('closebox')) return `${el.closest('[data-screen]').dataset.screen}.close`;
      return el.dataset.control || el.dataset.screen || el.tagName;
    });
    const settled = () => page.waitForFunction(() => document.querySelector('dialog.msgbox[open]')
      || !window.pomrin.front.busy);
    const press = async (key, shift = false) => {
      if (shift) await page.keyboard.down('Shift');
      await page.keyboard.press(key);
      if (shift) await page.keyboard.up('Shift');
      used.add(shift ? `Shift+${key}` : key);
      await settled();
      const at = await focused();
      assert.notEqual(at, 'BODY', `the focus fell to the page's body after ${key}`);
      return at;
    };
    const messageOpen = () => page.evaluate(() => Boolean(document.querySelector('dialog.msgbox[open]')));
    let answers = 0;
    const answerMessages = async () => {
      while (await messageOpen()) {
        assert.equal(await focused(), 'BUTTON');
        await press(['Enter', 'Space', 'Escape'][answers++ % 3]);
      }
    };
    // Tab or Shift+Tab, whichever is the shorter way, to the control.
    const moveTo = async (target) => {
      const way = await page.evaluate((name) => {
        const screen = name.split('.')[0];
        const win = window.pomrin.front.windows.get(screen);
        const stops = win.tabStops().map((el) => (el === win.closeBox ? `${screen}.close` : el.dataset.control));
        const from = stops.indexOf(document.activeElement === win.closeBox ? `${screen}.close`
          : document.activeElement.dataset.control);
        const to = stops.indexOf(name);
        if (to < 0) return null;
        const ahead = (to - from + stops.length) % stops.length;
        return ahead <= stops.length - ahead ? ahead : -(stops.length - ahead);
      }, target);
      assert.notEqual(way, null, `${target} cannot be reached with Tab`);
      for (let i = 0; i < Math.abs(way); i += 1) await press('Tab', way < 0);
      assert.equal(await focused(), target);
    };
    let pressKey = 0;
    const pressButton = async (target) => {
      await moveTo(target);
      await press(pressKey++ % 2 ? 'Space' : 'Enter');
      await answerMessages();
    };

    // The title opens with its first button in focus.
    assert.equal(await focused(), 'Form1.Command1');
    await pressButton('Form1.Command2');
    assert.equal(await focused(), 'Form3.Command1(1)', 'the chapter opens on its first control');
    // Four weeks of 文系学問 and walks by the river bring month 5, whose
    // fifth week opens 廃墟探索 on its Sunday.
    for (let week = 0; week < 5; week += 1) {
      await pressButton('Form3.Command1(1)');
      // The pressed button is disabled: the next control in tab order has the focus.
      assert.equal(await focused(), 'Form3.Text1');
      if (week === 4) break;
      await pressButton('Form3.Command2(1)');
      await pressButton('Form3.Command2(1)');
    }
    await pressButton('Form3.Command3(4)');
    assert.equal(await page.evaluate(() => document.querySelector('[data-screen="Form7"]').hidden), false);
    assert.match(await focused(), /^Form7\./);
    // The close box leaves the battle; the chapter is back with the focus on a control.
    await pressButton('Form7.close');
    assert.equal(await page.evaluate(() => document.querySelector('[data-screen="Form7"]').hidden), true);
    assert.match(await focused(), /^Form3\./);
    // And play goes on: the Monday walk opens the next week.
    await pressButton('Form3.Command2(1)');
    assert.equal(await page.evaluate(() => document.querySelector('[data-control="Form3.Command1(1)"]').disabled), false);
    assert.deepEqual([...used].sort(), ['Enter', 'Escape', 'Shift+Tab', 'Space', 'Tab']);
    const record = await page.evaluate(() => window.pomrin.front.session.record());
    assert.match(record, /click Form3\.Command3\(4\)\n(rnd [^\n]+\n)?close Form7\n/);
    assert.deepEqual(session.errors, []);
  });
});
