// A screen's window: its title bar and close box, and its controls built
// from the design table, kept in step with the screen's values.

class ScreenWindow {
  constructor(front, design) {
    this.front = front;
    this.design = design;
    this.el = document.createElement('div');
    this.el.className = 'window';
    this.el.dataset.screen = design.name;
    this.el.hidden = true;
    // A window is a group named by its title; a click on its face keeps
    // the focus in it rather than on the page.
    this.el.setAttribute('role', 'group');
    this.el.setAttribute('aria-labelledby', `${design.name}.title`);
    this.el.tabIndex = -1;
    const bar = document.createElement('div');
    bar.className = 'titlebar';
    const title = document.createElement('span');
    title.className = 'title';
    title.id = `${design.name}.title`;
    title.textContent = design.caption;
    this.closeBox = document.createElement('button');
    this.closeBox.className = 'closebox';
    this.closeBox.setAttribute('aria-label', '閉じる');
    this.closeBox.innerHTML = '<svg viewBox="0 0 10 10" width="10" height="10" aria-hidden="true"><path d="M1 1L9 9M9 1L1 9" stroke="currentColor" stroke-width="1.6"/></svg>';
    this.closeBox.addEventListener('click', () => front.closeBoxPressed(design.name));
    bar.append(title, this.closeBox);
    this.client = document.createElement('div');
    this.client.className = 'client';
    this.client.style.width = design.width + 'px';
    this.client.style.height = design.height + 'px';
    this.client.style.backgroundColor = design.face;
    this.client.style.setProperty('--face', design.face);
    if (design.picture) this.client.style.backgroundImage = pictureUrl(design.picture);
    fontStyle(this.client, design.font);
    this.el.append(bar, this.client);

    this.controls = design.controls.map((c, position) => this.build(front, c, position));
    // The elements stand in table order, the order they are read in; within
    // each container the controls drawn on it lie beneath the others, each
    // group in table order (a later one on top).
    design.controls.forEach((c, i) => {
      const container = c.in >= 0 ? this.controls[c.in].el : this.client;
      this.controls[i].el.style.zIndex = c.drawnOnContainer ? 0 : 1;
      container.appendChild(this.controls[i].el);
    });
    this.lastFocused = null;  // the element of this window that last had the focus
    this.el.addEventListener('focusin', (event) => {
      front.focusWindow = this;
      if (event.target !== this.el) this.lastFocused = event.target;
    });
    // Tab goes round the close box and this window's controls in table
    // order and stays in the window, as on the desktop.
    this.el.addEventListener('keydown', (event) => {
      if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey) return;
      const stops = this.tabStops();
      if (stops.length === 0) return;
      event.preventDefault();
      const at = stops.indexOf(document.activeElement);
      const step = event.shiftKey ? stops.length - 1 : 1;
      stops[at < 0 ? (event.shiftKey ? stops.length - 1 : 0) : (at + step) % stops.length].focus();
    });
  }

  // The elements the focus may stand on, in tab order: the close box, then
  // the controls that take input, in table order.
  stopOrder() {
    return [this.closeBox, ...this.controls.map((c) => c.input).filter(Boolean)];
  }

  // The elements Tab stops at: those of the order that are shown and enabled.
  tabStops() {
    return this.stopOrder().filter(usable);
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
        if (c.graphical) {
          el.classList.add('graphical');
          el.style.setProperty('--face', c.look.face);
          el.style.setProperty('--light', c.look.light);
          el.style.setProperty('--shadow', c.look.shadow);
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
        el.addEventListener('click', () => front.clicked(name, position));
        input = el;
        break;
      }
      case 'TextBox':
        el = document.createElement(c.multiline ? 'textarea' : 'input');
        el.className = 'textbox';
        if (!c.multiline) el.type = 'text';
        el.maxLength = c.look.maxLength;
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
        text.id = `${name}.${c.name}.caption`;
        el.append(text);
        el.setAttribute('role', 'group');
        el.setAttribute('aria-labelledby', text.id);
        break;
      case 'PictureBox':
      case 'Image':
        el = document.createElement('div');
        el.className = c.kind === 'PictureBox' ? 'picturebox' : 'image';
        if (c.picture) el.style.backgroundImage = pictureUrl(c.picture);
        if (!c.hidden) el.setAttribute('role', 'img');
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
    // What a screen reader makes of it: left out, or named by the design
    // (a control named by its caption reads the caption as it stands).
    if (c.hidden) el.setAttribute('aria-hidden', 'true');
    else if (c.accessibleName) el.setAttribute('aria-label', c.accessibleName);
    fontStyle(el, c.font);
    if (c.fore && c.kind !== 'Line' && c.kind !== 'Shape') el.style.color = c.fore;
    if (c.back && c.kind !== 'CommandButton') el.style.backgroundColor = c.back;
    el.style.setProperty('--grey', c.look.grey);
    if (c.kind === 'Frame') el.style.setProperty('--face', c.look.face);
    if (c.kind === 'Label') el.classList.add(c.look.wraps ? 'wraps' : 'one-line');
    return { design: c, el, input, text, shown: null };
  }

  // A caption as the game lays it out for its room, measured in the page:
  // in lines where it wraps, else on one line drawn narrower when it is a
  // little too wide. Before the game is ready (the title) captions stand as
  // they are.
  layOut(control, caption, mark) {
    const { design: c, text } = control;
    text.dataset.caption = caption;
    if (c.look.room === null || !this.front.module) {
      text.textContent = caption;
      return;
    }
    const measure = measurer(c.font, c.font.bold || (c.kind === 'Label' && mark !== 0));
    const { lines, stretch } = JSON.parse(this.front.module.captionLines(caption, c.look.room, c.look.wraps, measure));
    text.textContent = lines.join('\n');
    text.style.transform = stretch === 100 ? '' : `scaleX(${stretch / 100})`;
  }

  // Every caption laid out again, once the game is ready.
  layOutAll() {
    for (const control of this.controls)
      if (control.text && control.shown) this.layOut(control, control.shown.caption, control.shown.mark);
  }

  // Brings the elements in step with the screen's values.
  sync(screen) {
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
      if (text && (v.caption !== last.caption || v.mark !== last.mark)) {
        this.layOut(control, v.caption, v.mark);
        // A button showing its picture still says its caption.
        if (el.querySelector('.picture')) el.setAttribute('aria-label', v.caption);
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

// Whether the focus may stand on an element: in the page, enabled and shown.
const usable = (el) => el && el.isConnected && !el.disabled && el.checkVisibility();
