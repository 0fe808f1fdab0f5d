// Replays through the page's elements, a picture of a window as it stands,
// and the session so far as a replay to download.

Object.assign(Front.prototype, {
  element(screen, control) {
    const win = this.windows.get(screen);
    return win ? win.client.querySelector(`[data-control="${CSS.escape(screen + '.' + control)}"]`) : null;
  },

  // A replay, its random draws from the seed when one is given, as
  // `pomrin --script FILE --seed N` plays it.
  async replay(script, seed) {
    const digits = seed === undefined ? '' : String(seed);
    if (seed !== undefined && !(/^[0-9]+$/.test(digits) && BigInt(digits) < 2n ** 64n))
      throw new RangeError('pomrin.replay: the seed needs a whole number');
    while (this.busy) await this.busy;
    this.clear();
    this.replaying = true;
    this.snaps = [];
    let transcript;
    try {
      transcript = this.session.replay(String(script), this.pageDriver(), digits);
    } finally {
      this.replaying = false;
    }
    this.render(JSON.parse(this.session.state()));
    return transcript;
  },

  pageDriver() {
    return {
      started: () => this.render(JSON.parse(this.session.state())),
      click: (screen, control) => {
        const el = this.element(screen, control);
        if (el) (el.querySelector('input') || el).click();
      },
      type: (screen, control, text) => {
        const el = this.element(screen, control);
        if (!el) return;
        el.focus();
        el.value = text;
        el.dispatchEvent(new Event('input', { bubbles: true }));
      },
      select: (screen, control, index) => {
        const el = this.element(screen, control);
        if (!el) return;
        el.selectedIndex = index;
        el.dispatchEvent(new Event('change', { bubbles: true }));
      },
      close: (screen) => {
        const win = this.windows.get(screen);
        if (win) win.closeBox.click();
      },
      read: (screen, control, prop) => this.read(this.element(screen, control), prop),
      snap: (screen, file) => {
        const win = this.windows.get(screen);
        if (!win) return false;
        this.snaps.push({ screen, file, html: this.snapshot(screen) });
        return true;
      },
    };
  },

  // A property as the player sees it on the element.
  read(el, prop) {
    if (!el) return null;
    const text = el.querySelector('.caption, .legend, span');
    const input = el.querySelector('input');
    switch (prop) {
      case 'Visible': return el.hidden ? 'false' : 'true';
      case 'Enabled': return el.classList.contains('disabled') ? 'false' : 'true';
      case 'Caption': return text ? (text.dataset.caption ?? text.textContent) : null;
      case 'Text': return 'value' in el ? el.value : null;
      case 'Value': return input ? (input.checked ? '1' : '0') : null;
      case 'ListIndex': return el.options ? String(el.selectedIndex) : null;
      case 'ListCount': return el.options ? String(el.options.length) : null;
      case 'Mark': return el.dataset.mark || '0';
    }
    return null;
  },

  // A screen's window as it stands, with what its boxes hold, for a picture later.
  snapshot(screen) {
    const win = this.windows.get(screen);
    return win ? snapshotOf(win.el) : null;
  },

  // The session so far as a replay, in the desktop's --record format.
  downloadRecord() {
    if (!this.session) {
      this.ready.then(() => this.downloadRecord());
      return;
    }
    const blob = new Blob([this.session.record()], { type: 'text/plain;charset=utf-8' });
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = 'pomrin-session.script';
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  },
});

function snapshotOf(el) {
  const copy = el.cloneNode(true);
  const boxes = el.querySelectorAll('input, textarea, select');
  copy.querySelectorAll('input, textarea, select').forEach((box, i) => {
    const from = boxes[i];
    if (from.type === 'checkbox') box.toggleAttribute('checked', from.checked);
    else if (box.tagName === 'TEXTAREA') box.textContent = from.value;
    else if (box.tagName === 'INPUT') box.setAttribute('value', from.value);
    else Array.from(box.options).forEach((o, j) => o.toggleAttribute('selected', j === from.selectedIndex));
  });
  return copy.outerHTML;
}
