//# allFunctionsCalledOnLoad
// (V8 compiles every function here with the script instead of at its first
// call: drawing the title calls most of them.)
// The page's front: each screen drawn from its design table as a window
// with its title bar and close box, its controls as the page's own
// elements, message boxes as modal dialogs shown over the screens as they
// stood when each one opened, and `pomrin.replay(text)` driving the same
// elements as the player. The game itself is the module (PomrinModule); the
// title is drawn before it is ready, from the build's snapshot of it.
'use strict';

(() => {
  // The order of the run time's properties (script/driver.h, Prop).
  const PROPS = ['Caption', 'Text', 'Visible', 'Enabled', 'Value', 'ListIndex', 'ListCount', 'Mark'];
  const FACES = {
    mincho: "'Pomrin PMincho', serif",
    gothic: "'Pomrin Gothic', monospace",
    pgothic: "'Pomrin PGothic', sans-serif",
  };
  const WINDOW_FACE = '#efefef';
  const LIGHT_YELLOW = '#ffff80';
  const MARGIN = 16;
  // The pictures as data addresses by name: the title's at first, all of
  // them once the game is ready.
  const pictures = {};

  // --- Colours, as the desktop works them out --------------------------------

  const rgb = (css) => [1, 3, 5].map((i) => parseInt(css.slice(i, i + 2), 16));
  const hex = (c) => '#' + c.map((v) => Math.round(v).toString(16).padStart(2, '0')).join('');

  function luminance(css) {
    const ch = (v) => { const c = v / 255; return c <= 0.03928 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4); };
    const [r, g, b] = rgb(css);
    return 0.2126 * ch(r) + 0.7152 * ch(g) + 0.0722 * ch(b);
  }

  function contrast(a, b) {
    const la = luminance(a), lb = luminance(b);
    return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
  }

  // A grey caption for a disabled control: plainly paler, yet readable.
  function disabledCaption(face) {
    const light = luminance(face) > 0.18;
    let grey = light ? 160 : 96;
    while (contrast(hex([grey, grey, grey]), face) < 3.8 && grey > 0 && grey < 255) grey += light ? -4 : 4;
    return hex([grey, grey, grey]);
  }

  // Lighter (factor above 1) or darker in HSV value, as the desktop's
  // bevels are: past full value the colour loses saturation instead.
  function shade(css, factor) {
    const [r, g, b] = rgb(css);
    const max = Math.max(r, g, b), min = Math.min(r, g, b);
    let s = max === 0 ? 0 : (max - min) / max * 255;
    let v = max * factor;
    if (v > 255) {
      s = Math.max(0, s - (v - 255));
      v = 255;
    }
    if (max === min) return hex([v, v, v]);
    // The hue stays: each channel keeps its place between the least and the most.
    const low = v * (1 - s / 255);
    return hex([r, g, b].map((c) => low + (c - min) / (max - min) * (v - low)));
  }

  // --- Building a window from a design -----------------------------------------

  function fontStyle(el, font) {
    el.style.fontFamily = FACES[font.face];
    el.style.fontSize = font.points + 'pt';
    el.style.fontWeight = font.bold ? 'bold' : 'normal';
    el.style.fontStyle = font.italic ? 'italic' : 'normal';
  }

  function place(el, c) {
    el.style.left = c.left + 'px';
    el.style.top = c.top + 'px';
    el.style.width = Math.abs(c.width) + 'px';
    el.style.height = Math.abs(c.height) + 'px';
  }

  function pictureUrl(name) {
    const data = pictures[name];
    return data ? `url("${data}")` : 'none';
  }

  function makeLine(c) {
    const ns = 'http://www.w3.org/2000/svg';
    const svg = document.createElementNS(ns, 'svg');
    svg.classList.add('line');
    // A box at least one pixel across: an empty one would not be painted.
    place(svg, { left: Math.min(c.left, c.left + c.width), top: Math.min(c.top, c.top + c.height),
      width: Math.max(1, Math.abs(c.width)), height: Math.max(1, Math.abs(c.height)) });
    const line = document.createElementNS(ns, 'line');
    line.setAttribute('x1', c.width < 0 ? -c.width : 0);
    line.setAttribute('y1', c.height < 0 ? -c.height : 0);
    line.setAttribute('x2', c.width < 0 ? 0 : c.width);
    line.setAttribute('y2', c.height < 0 ? 0 : c.height);
    line.setAttribute('stroke', c.fore || '#000000');
    line.setAttribute('stroke-width', c.lineWidth);
    svg.appendChild(line);
    return svg;
  }

  class ScreenWindow {
    constructor(front, design) {
      this.design = design;
      this.el = document.createElement('div');
      this.el.className = 'window';
      this.el.dataset.screen = design.name;
      this.el.hidden = true;
      const bar = document.createElement('div');
      bar.className = 'titlebar';
      const title = document.createElement('span');
      title.className = 'title';
      title.textContent = design.caption;
      this.closeBox = document.createElement('button');
      this.closeBox.className = 'closebox';
      this.closeBox.title = '閉じる';
      this.closeBox.tabIndex = -1;
      this.closeBox.innerHTML = '<svg viewBox="0 0 10 10" width="10" height="10"><path d="M1 1L9 9M9 1L1 9" stroke="currentColor" stroke-width="1.6"/></svg>';
      this.closeBox.addEventListener('click', () => front.closeBoxPressed(design.name));
      bar.append(title, this.closeBox);
      this.client = document.createElement('div');
      this.client.className = 'client';
      this.client.style.width = design.width + 'px';
      this.client.style.height = design.height + 'px';
      this.face = design.back || WINDOW_FACE;
      this.client.style.backgroundColor = this.face;
      this.client.style.setProperty('--face', this.face);
      if (design.picture) this.client.style.backgroundImage = pictureUrl(design.picture);
      fontStyle(this.client, design.font);
      this.el.append(bar, this.client);

      this.controls = design.controls.map((c, position) => this.build(front, c, position));
      // Within each container the controls drawn on it lie beneath the
      // others, each group in table order (a later one on top).
      for (const drawn of [true, false]) {
        design.controls.forEach((c, i) => {
          if (c.drawnOnContainer !== drawn) return;
          const container = c.in >= 0 ? this.controls[c.in].el : this.client;
          container.appendChild(this.controls[i].el);
        });
      }
      this.shown = {};
      // Tab goes round this window's controls in table order and stays in
      // the window, as on the desktop.
      this.el.addEventListener('keydown', (event) => {
        if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey) return;
        const stops = this.controls.map((c) => c.input).filter((el) => el && !el.disabled && el.checkVisibility());
        if (stops.length === 0) return;
        event.preventDefault();
        const at = stops.indexOf(document.activeElement);
        const step = event.shiftKey ? stops.length - 1 : 1;
        stops[at < 0 ? (event.shiftKey ? stops.length - 1 : 0) : (at + step) % stops.length].focus();
      });
    }

    // The colour behind a control: its own, else its nearest frame's, else the window's.
    backgroundOf(c) {
      for (let d = c; d; d = d.in >= 0 ? this.design.controls[d.in] : null) if (d.back) return d.back;
      return this.face;
    }

    build(front, c, position) {
      const name = this.design.name;
      let el;
      let input = null;
      let text = null;
      switch (c.kind) {
        case 'Label':
          el = document.createElement('div');
          el.className = 'label';
          text = document.createElement('span');
          el.append(text);
          el.style.textAlign = c.align;
          if (c.border) el.classList.add('bordered');
          break;
        case 'CommandButton': {
          el = document.createElement('button');
          el.className = 'command';
          text = document.createElement('span');
          text.className = 'caption';
          el.append(text);
          const face = c.graphical ? (c.back || LIGHT_YELLOW) : WINDOW_FACE;
          if (c.graphical) {
            el.classList.add('graphical');
            el.style.setProperty('--face', face);
            el.style.setProperty('--light', shade(face, 1.35));
            el.style.setProperty('--shadow', shade(face, 1 / 1.5));
            if (c.picture || c.disabledPicture) {
              const picture = document.createElement('span');
              picture.className = 'picture';
              el.style.setProperty('--picture', pictureUrl(c.picture));
              el.style.setProperty('--disabled-picture', pictureUrl(c.disabledPicture || c.picture));
              if (c.disabledPicture) el.classList.add('own-disabled-picture');
              if (!c.picture) el.classList.add('picture-when-disabled');
              el.append(picture);
            }
          }
          el.style.setProperty('--grey', disabledCaption(face));
          el.addEventListener('click', () => front.clicked(name, position));
          input = el;
          break;
        }
        case 'TextBox':
          el = document.createElement(c.multiline ? 'textarea' : 'input');
          el.className = 'textbox';
          if (!c.multiline) el.type = 'text';
          el.maxLength = c.multiline ? 65535 : 32767;
          el.spellcheck = false;
          el.addEventListener('input', () => front.typed(name, position, el));
          if (!c.multiline) el.addEventListener('paste', (event) => pasteOnOneLine(event, el));
          input = el;
          break;
        case 'Frame':
          el = document.createElement('div');
          el.className = 'frame';
          el.append(Object.assign(document.createElement('div'), { className: 'etch' }));
          text = document.createElement('span');
          text.className = 'legend';
          el.append(text);
          break;
        case 'PictureBox':
        case 'Image':
          el = document.createElement('div');
          el.className = c.kind === 'PictureBox' ? 'picturebox' : 'image';
          if (c.picture) el.style.backgroundImage = pictureUrl(c.picture);
          break;
        case 'CheckBox':
          el = document.createElement('label');
          el.className = 'check';
          input = document.createElement('input');
          input.type = 'checkbox';
          input.addEventListener('click', () => front.clicked(name, position));
          text = document.createElement('span');
          el.append(input, text);
          break;
        case 'ListBox':
          el = document.createElement('select');
          el.className = 'list';
          el.size = 2;
          el.addEventListener('change', () => front.selected(name, position, el.selectedIndex));
          input = el;
          break;
        case 'Line':
          el = makeLine(c);
          break;
        case 'Shape':
          el = document.createElement('div');
          el.className = 'shape';
          el.style.borderWidth = Math.max(1, c.lineWidth) + 'px';
          el.style.borderColor = c.fore || '#000000';
          break;
      }
      if (c.kind !== 'Line') place(el, c);
      el.dataset.control = `${name}.${c.name}`;
      fontStyle(el, c.font);
      if (c.fore && c.kind !== 'Line' && c.kind !== 'Shape') el.style.color = c.fore;
      if (c.back && c.kind !== 'CommandButton') el.style.backgroundColor = c.back;
      if (c.kind === 'Frame' || c.kind === 'Label' || c.kind === 'CheckBox')
        el.style.setProperty('--grey', disabledCaption(this.backgroundOf(c)));
      if (c.kind === 'Frame') el.style.setProperty('--face', this.backgroundOf(c));
      // A caption wraps only where the box has room for two lines.
      const wraps = c.kind === 'Label' && 2 * (c.font.points * 4 / 3) <= c.height;
      if (c.kind === 'Label') el.classList.add(wraps ? 'wraps' : 'one-line');
      return { design: c, el, input, text, wraps, shown: null };
    }

    // Brings the elements in step with the screen's values.
    sync(screen, squeezed) {
      this.el.hidden = !screen.visible;
      if (!screen.loaded) {
        // Unloaded: the next load sends every control again.
        for (const control of this.controls) control.shown = null;
        return;
      }
      for (const [i, v] of screen.changes) {
        const control = this.controls[i];
        if (!control) continue;
        const last = control.shown || {};
        const { el, input, text, design } = control;
        if (text && v.caption !== last.caption) {
          text.textContent = v.caption;
          if (design.kind === 'Label' && !control.wraps) squeezed.push(control);
        }
        if (design.kind === 'TextBox' && el.value !== v.text) {
          el.value = v.text;
          if (!design.multiline) el.setSelectionRange(0, 0);
        }
        if (design.kind === 'CheckBox') input.checked = v.value !== 0;
        if (design.kind === 'ListBox') {
          if (!last.items || last.items.join('\n') !== v.items.join('\n') || el.options.length !== v.items.length) {
            el.replaceChildren(...v.items.map((item) => new Option(item)));
          }
          if (el.selectedIndex !== v.listIndex) el.selectedIndex = v.listIndex;
        }
        if (v.mark !== last.mark) el.dataset.mark = String(v.mark);
        if (v.enabled !== last.enabled) {
          el.classList.toggle('disabled', !v.enabled);
          if (input) input.disabled = !v.enabled;
        }
        if (v.visible !== last.visible) el.hidden = !v.visible;
        control.shown = v;
      }
    }
  }

  // A one-line box takes a pasted text's line breaks as blanks, as the desktop's box does.
  function pasteOnOneLine(event, el) {
    const pasted = event.clipboardData && event.clipboardData.getData('text/plain');
    if (pasted == null || !/[\r\n]/.test(pasted)) return;
    event.preventDefault();
    el.setRangeText(pasted.replace(/\r\n|\r|\n/g, ' '), el.selectionStart, el.selectionEnd, 'end');
    el.dispatchEvent(new Event('input', { bubbles: true }));
  }

  // A one-line caption a little wider than its box is drawn a little
  // narrower rather than cut off at its end.
  function squeeze(controls) {
    const widths = controls.map((c) => {
      c.text.style.transform = '';
      return [c, c.text.getBoundingClientRect().width / scaleOf(c.el), c.el.clientWidth];
    });
    for (const [c, wide, room] of widths) {
      if (wide > room && wide * 0.85 <= room) c.text.style.transform = `scaleX(${room / wide})`;
    }
  }

  function scaleOf(el) {
    const stage = el.closest('.stage');
    return stage ? Number(stage.dataset.scale || 1) : 1;
  }

  // --- The front ----------------------------------------------------------------

  class Front {
    constructor(root, title) {
      this.session = null;  // the game's, once its module is ready
      this.title = title;  // what the game shows first: its outcome and designs
      this.ready = null;  // the game's readiness, as a promise
      this.root = root;
      this.stage = root.querySelector('.stage');
      this.windows = new Map();
      this.busy = null;  // the message boxes being shown, as a promise
      this.replaying = false;
      this.onSync = null;  // called after the page shows a new state (tests)
      this.fixedScale = new URLSearchParams(location.search).get('zoom');
      this.dialog = document.querySelector('dialog.msgbox');
      this.ended = root.querySelector('.ended');
      root.querySelector('.restart').addEventListener('click', () => this.start());
      window.addEventListener('resize', () => this.fit());
    }

    start() {
      this.clear();
      this.play(JSON.parse(this.session.start()));
    }

    // The title as the game first shows it, drawn before the game is ready.
    showTitle() {
      this.play(this.title.outcome);
    }

    // The game takes over the screens as they stand: its start shows what
    // the title already shows, so nothing on the page changes.
    attach(Module) {
      this.session = new Module.Session();
      this.play(JSON.parse(this.session.start()));
    }

    clear() {
      this.windows.clear();
      this.stage.replaceChildren();
      this.ended.hidden = true;
    }

    windowFor(name) {
      let win = this.windows.get(name);
      if (!win) {
        const design = this.session ? JSON.parse(this.session.design(name)) : this.title.designs[name];
        win = new ScreenWindow(this, design);
        this.windows.set(name, win);
        this.stage.appendChild(win.el);
      }
      return win;
    }

    // Shows a state of the screens: the windows opened in it come on top.
    render(state) {
      const squeezed = [];
      for (const screen of state.screens) {
        const win = this.windowFor(screen.name);
        const opening = screen.visible && win.el.hidden;
        win.sync(screen, squeezed);
        if (opening) this.stage.appendChild(win.el);
      }
      this.fit();
      if (squeezed.length) squeeze(squeezed);
      this.ended.hidden = !state.ended;
      if (state.ended && !this.replaying) this.ended.querySelector('.restart').focus();
      if (this.onSync) this.onSync(this);
    }

    // The scene fits the browser window: every shown window centred, scaled
    // so the largest one fits (`?zoom=1` keeps it at its design size).
    fit() {
      let width = 0, height = 0;
      for (const win of this.windows.values()) {
        if (win.el.hidden) continue;
        // The window's size is fixed: read once, not at every event.
        if (!win.size) win.size = [win.el.offsetWidth, win.el.offsetHeight];
        const [w, h] = win.size;
        width = Math.max(width, w);
        height = Math.max(height, h);
        win.el.style.left = -Math.round(w / 2) + 'px';
        win.el.style.top = -Math.round(h / 2) + 'px';
      }
      const room = { width: window.innerWidth, height: window.innerHeight };
      let scale = Number(this.fixedScale) || 1;
      if (!this.fixedScale && width > 0)
        scale = Math.min((room.width - 2 * MARGIN) / width, (room.height - 2 * MARGIN) / height);
      scale = Math.max(0.25, scale);
      const transform = scale === 1 ? '' : `scale(${scale})`;
      if (this.stage.style.transform !== transform) this.stage.style.transform = transform;
      this.stage.style.left = Math.round(room.width / 2) + 'px';
      this.stage.style.top = Math.round(room.height / 2) + 'px';
      this.stage.dataset.scale = String(scale);
    }

    // An event's outcome: each message box over the screens as they stood
    // when it opened, one after the other, then the screens at its end.
    play(outcome) {
      // Each state tells only what changed since the one before it, so
      // every one of them is shown, in turn.
      if (this.replaying) {
        for (const message of outcome.messages) this.render(message.state);
        this.render(outcome.state);
        return;
      }
      if (!outcome.messages.length) {
        this.render(outcome.state);
        return;
      }
      const shown = (async () => {
        for (const message of outcome.messages) {
          this.render(message.state);
          await this.showMessage(message.text);
        }
        this.render(outcome.state);
      })();
      this.busy = shown.finally(() => { this.busy = null; });
    }

    showMessage(text) {
      const dialog = this.dialog;
      dialog.querySelector('.text').textContent = text;
      return new Promise((resolve) => {
        dialog.addEventListener('close', () => resolve(), { once: true });
        dialog.showModal();
        dialog.querySelector('.ok').focus();
        if (this.onMessage) this.onMessage(text);
      });
    }

    // A click on the title before the game is ready is played once it is,
    // as a desktop program takes the clicks made while its window comes up.
    clicked(name, position) {
      if (!this.session) this.ready.then(() => this.clicked(name, position));
      else if (!this.busy) this.play(JSON.parse(this.session.click(name, position)));
    }

    closeBoxPressed(name) {
      if (!this.session) this.ready.then(() => this.closeBoxPressed(name));
      else if (!this.busy) this.play(JSON.parse(this.session.close(name)));
    }

    typed(name, position, el) {
      // A lone surrogate reaches the game as one U+FFFD, as the desktop's
      // boxes hand it over.
      const held = this.session.typed(name, position, el.value.toWellFormed());
      if (held !== el.value) {
        const at = Math.min(el.selectionStart, held.length);
        el.value = held;
        el.setSelectionRange(at, at);
      }
    }

    selected(name, position, index) {
      this.session.selected(name, position, index);
    }

    // --- Replays through the elements ---

    element(screen, control) {
      const win = this.windows.get(screen);
      return win ? win.client.querySelector(`[data-control="${CSS.escape(screen + '.' + control)}"]`) : null;
    }

    async replay(script) {
      while (this.busy) await this.busy;
      this.clear();
      this.replaying = true;
      this.snaps = [];
      let transcript;
      try {
        transcript = this.session.replay(String(script), this.pageDriver());
      } finally {
        this.replaying = false;
      }
      this.render(JSON.parse(this.session.state()));
      return transcript;
    }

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
        read: (screen, control, prop) => this.read(this.element(screen, control), PROPS[prop]),
        snap: (screen, file) => {
          const win = this.windows.get(screen);
          if (!win) return false;
          this.snaps.push({ screen, file, html: this.snapshot(screen) });
          return true;
        },
      };
    }

    // A property as the player sees it on the element.
    read(el, prop) {
      if (!el) return null;
      const text = el.querySelector('.caption, .legend, span');
      const input = el.querySelector('input');
      switch (prop) {
        case 'Visible': return el.hidden ? 'false' : 'true';
        case 'Enabled': return el.classList.contains('disabled') ? 'false' : 'true';
        case 'Caption': return text ? text.textContent : null;
        case 'Text': return 'value' in el ? el.value : null;
        case 'Value': return input ? (input.checked ? '1' : '0') : null;
        case 'ListIndex': return el.options ? String(el.selectedIndex) : null;
        case 'ListCount': return el.options ? String(el.options.length) : null;
        case 'Mark': return el.dataset.mark || '0';
      }
      return null;
    }

    // A screen's window as it stands, with what its boxes hold, for a picture later.
    snapshot(screen) {
      const win = this.windows.get(screen);
      return win ? snapshotOf(win.el) : null;
    }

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
    }
  }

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

  // --- Start-up -------------------------------------------------------------------
  // The title comes first: drawn as soon as the front is read, from the
  // build's snapshot of it, in cuts of the faces that hold only its
  // characters. Once it is painted and the page is read to its end, the game
  // is made ready from the page's data: the whole faces and their licence,
  // the pictures and the module, which takes over the title as it stands. No
  // other screen, and no licence, is shown before then.

  const bytesOf = (base64) => (Uint8Array.fromBase64 ? Uint8Array.fromBase64(base64)
    : Uint8Array.from(atob(base64), (c) => c.charCodeAt(0)));

  function addFaces(faces, descriptors) {
    for (const [family, data] of faces) document.fonts.add(new FontFace(family, bytesOf(data), descriptors));
  }

  // Data the build packed with gzip, as a response to read it from.
  const unpacked = (base64) => new Response(new Blob([bytesOf(base64)]).stream()
    .pipeThrough(new DecompressionStream('gzip')));

  async function startGame(front, painted) {
    await painted;
    if (document.readyState === 'loading')
      await new Promise((resolve) => document.addEventListener('DOMContentLoaded', resolve, { once: true }));
    const game = JSON.parse(document.getElementById('game').textContent);
    const licence = unpacked(game.licence).text();
    // The module is unpacked and compiled while the faces are added.
    const compiled = unpacked(game.wasm).arrayBuffer().then((wasm) => WebAssembly.compile(wasm));
    const runtime = unpacked(game.module).text();
    const allPictures = unpacked(game.pictures).json();
    addFaces(game.faces);
    Object.assign(pictures, await allPictures);
    document.querySelector('dialog.licence .text').textContent = await licence;
    const script = document.createElement('script');
    script.textContent = await runtime;
    document.head.append(script);
    const wasm = await compiled;
    const Module = await PomrinModule({
      instantiateWasm(imports, done) {
        const instance = new WebAssembly.Instance(wasm, imports);
        done(instance, wasm);
        return instance.exports;
      },
    });
    front.attach(Module);
    performance.mark('pomrin-module-ready');
  }

  function setUp() {
    const root = document.querySelector('.scene');
    const title = JSON.parse(document.getElementById('title').textContent);
    const front = new Front(root, title.snapshot);
    const dialog = front.dialog;
    dialog.querySelector('.ok').addEventListener('click', () => dialog.close());
    // Escape closes the message as OK does (the dialog's cancel).
    dialog.addEventListener('cancel', (event) => { event.preventDefault(); dialog.close(); });
    document.querySelector('.record').addEventListener('click', (event) => {
      event.preventDefault();
      front.downloadRecord();
    });
    const licence = document.querySelector('dialog.licence');
    document.querySelector('.show-licence').addEventListener('click', (event) => {
      event.preventDefault();
      front.ready.then(() => licence.showModal());
    });
    licence.querySelector('.ok').addEventListener('click', () => licence.close());
    addFaces(title.faces, { unicodeRange: title.unicodeRange });
    Object.assign(pictures, title.pictures);
    front.showTitle();
    performance.mark('pomrin-title-drawn');
    // The game starts once the frame that painted the title is over.
    const painted = new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => {
      performance.mark('pomrin-title-painted');
      setTimeout(resolve);
    })));
    front.ready = startGame(front, painted);
    front.ready.then(() => {
      window.pomrin = {
        replay: (script) => front.replay(script),
        get snaps() { return front.snaps || []; },
        front,
      };
    });
  }

  setUp();
})();
