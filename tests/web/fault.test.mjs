// A fault of the program in the page built with fault_screens.cpp: the
// click that meets it opens a dialog naming the fault and offering the
// replay, which holds that click; the game then takes no more input.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openPage } from './page_session.mjs';

test('a fault opens a dialog that names it and offers the replay, and the game takes no more input', async () => {
  const session = await openPage({ zoom: 1 });
  try {
    const { page } = session;
    await page.click('[data-control="Broken.Command1"]');
    await page.waitForSelector('dialog.fault[open]');
    const text = await page.$eval('dialog.fault .text', (p) => p.textContent);
    assert.match(text, /^プログラムの不具合のため、ゲームを終了します。\nBroken Command1: Broken has no control Label9\n/);
    // A screen reader hears an alert named by the window's title, described by the fault.
    const spoken = await page.$eval('dialog.fault', (d) => [d.getAttribute('role'),
      document.getElementById(d.getAttribute('aria-labelledby')).textContent,
      document.getElementById(d.getAttribute('aria-describedby')) === d.querySelector('.text')]);
    assert.deepEqual(spoken, ['alertdialog', 'ポムリン学園', true]);
    // Every character of its title and text is drawn in the game's own face,
    // none in a face of the system's.
    const cdp = await page.createCDPSession();
    await cdp.send('DOM.enable');
    await cdp.send('CSS.enable');
    const { root } = await cdp.send('DOM.getDocument');
    const faces = [];
    for (const selector of ['dialog.fault .title', 'dialog.fault .text']) {
      const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector });
      const { fonts } = await cdp.send('CSS.getPlatformFontsForNode', { nodeId });
      faces.push(...fonts.filter((font) => !font.isCustomFont).map((font) => `${selector}: ${font.familyName}`));
    }
    assert.deepEqual(faces, []);
    // Escape leaves the dialog where it is.
    await page.keyboard.press('Escape');
    assert.ok(await page.$('dialog.fault[open]'));
    // Its button saves the replay, which ends with the click that failed.
    const saved = await page.evaluate(async () => {
      let blob = null;
      const original = URL.createObjectURL;
      URL.createObjectURL = (b) => { blob = b; return original(b); };
      document.querySelector('dialog.fault .save').click();
      URL.createObjectURL = original;
      return blob ? blob.text() : null;
    });
    assert.equal(saved, 'click Broken.Command1\n');
    // The other button would draw and show a message; after the fault it does nothing.
    const after = await page.evaluate(() => JSON.parse(window.pomrin.front.session.click('Broken', 1)));
    assert.deepEqual(after.messages, []);
    assert.equal(after.state.fault, 'Broken Command1: Broken has no control Label9');
    assert.equal(await page.evaluate(() => window.pomrin.front.session.record()), 'click Broken.Command1\n');
    assert.deepEqual(session.errors, []);
  } finally {
    await session.close();
  }
});
