// The front: the windows of the screens the game shows, each event's
// outcome played in turn, and the player's clicks, typing and choices sent
// to the game.

// Room left round the windows, in CSS pixels.
const MARGIN = 8;
// A screen at least this wide (CSS pixels) shows the windows across its
// width, scrolling down if it must; a narrower one shows them at their
// design size at least, and the player pans.
const WIDE_SCREEN = 900;
// Fitted to a screen's width, the windows still keep their smallest
// control, the 26-pixel close box, 24 pixels across.
const LEAST_WIDE_SCALE = 24 / 26;
// Each press of the page's larger or smaller control, and how far it goes.
const STEP = 1.25;
const MOST_STEPS = 6;

class Front {
  constructor(root, title) {
    this.module = null;  // the game's module, once it is ready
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
    this.steps = 0;  // the player's own larger (+) or smaller (-) presses
    this.onScale = null;  // told after each fit whether each way can go further
    this.extent = document.createElement('div');  // what the scene scrolls over
    this.extent.className = 'extent';
    root.prepend(this.extent);
    this.shownSize = '';
    this.layout = '';
    this.room = null;  // the scene's room inside its scroll bars, as last observed
    this.dialog = document.querySelector('dialog.msgbox');
    this.ended = root.querySelector('.ended');
    root.querySelector('.restart').addEventListener('click', () => this.start());
    new ResizeObserver(([entry]) => {
      const [box] = entry.contentBoxSize;
      this.room = { width: box.inlineSize, height: box.blockSize };
      this.fit();
    }).observe(root);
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
    this.module = Module;
    this.session = new Module.Session();
    for (const win of this.windows.values()) win.layOutAll();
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
    let opened = null;
    for (const screen of state.screens) {
      const win = this.windowFor(screen.name);
      const opening = screen.visible && win.el.hidden;
      win.sync(screen);
      if (opening) {
        this.stage.appendChild(win.el);
        opened = win;
      }
    }
    this.fit();
    this.ended.hidden = !state.ended;
    if (state.fault) this.showFault(state.fault);
    if (state.ended && !this.replaying) this.ended.querySelector('.restart').focus();
    else this.keepFocus(opened);
    if (this.onSync) this.onSync(this);
  }

  // The scale of the scene: the windows at their design size, as on the
  // desktop, where they fit; else, on a wide screen, across its width,
  // scrolling down; else still at their design size, panning. Browser zoom
  // thus always enlarges them, and the player's own steps scale them again,
  // down to no less than the whole window in view. `?zoom=N` sets the scale.
  // Gives the scale and the least the player's steps may bring it to.
  scaleFor(width, height, room) {
    if (this.fixedScale) {
      const fixed = Number(this.fixedScale) || 1;
      return [fixed * STEP ** this.steps, fixed];
    }
    if (!width) return [1, 1];
    const across = (room.width - 2 * MARGIN) / width;
    const whole = Math.max(0.1, Math.min(across, (room.height - 2 * MARGIN) / height));
    let scale = 1;
    if (whole < 1 && room.width >= WIDE_SCREEN) scale = Math.max(LEAST_WIDE_SCALE, Math.min(1, across));
    const least = Math.min(whole, scale);
    return [Math.max(least, scale * STEP ** this.steps), least];
  }

  // The player's larger (+1) or smaller (-1) control.
  step(by) {
    const before = this.scale;
    this.steps = Math.min(MOST_STEPS, this.steps + by);
    this.fit();
    // Smaller stops once the whole window is in view.
    if (by < 0 && this.scale === before) {
      this.steps -= by;
      this.fit();
    }
  }

  // The scene, scaled (see scaleFor), centred in the room it has, and
  // scrolling where it is larger. Nothing on the page is measured again
  // while the windows, the room and the scale stay as they were.
  fit() {
    const scene = this.root;
    let width = 0, height = 0;
    for (const win of this.windows.values()) {
      if (win.el.hidden) continue;
      // The window's size is fixed: read once, not at every event.
      if (!win.size) {
        win.size = [win.el.offsetWidth, win.el.offsetHeight];
        win.el.style.left = -Math.round(win.size[0] / 2) + 'px';
        win.el.style.top = -Math.round(win.size[1] / 2) + 'px';
      }
      width = Math.max(width, win.size[0]);
      height = Math.max(height, win.size[1]);
    }
    const room = this.room || { width: scene.clientWidth, height: scene.clientHeight };
    const [scale, least] = this.scaleFor(width, height, room);
    this.leastScale = least;
    let wide = Math.ceil(width * scale) + 2 * MARGIN, high = Math.ceil(height * scale) + 2 * MARGIN;
    if (wide <= room.width + 1) wide = room.width;
    if (high <= room.height + 1) high = room.height;
    const shown = `${width}x${height}`;
    const layout = `${shown} ${scale} ${wide}x${high}`;
    if (layout !== this.layout) {
      // Other windows are shown from their top left corner; the same ones,
      // scaled again, keep the same point in the middle of the room.
      const middle = shown === this.shownSize && [(scene.scrollLeft + room.width / 2) / scene.scrollWidth,
        (scene.scrollTop + room.height / 2) / scene.scrollHeight];
      this.layout = layout;
      this.shownSize = shown;
      this.extent.style.width = wide + 'px';
      this.extent.style.height = high + 'px';
      this.stage.style.transform = scale === 1 ? '' : `scale(${scale})`;
      this.stage.style.left = Math.round(wide / 2) + 'px';
      this.stage.style.top = Math.round(high / 2) + 'px';
      this.stage.dataset.scale = String(scale);
      this.scale = scale;
      // Message boxes are drawn at the scene's scale.
      document.documentElement.style.setProperty('--scale', String(scale));
      if (middle) scene.scrollTo(middle[0] * wide - room.width / 2, middle[1] * high - room.height / 2);
      else scene.scrollTo(0, 0);
    }
    if (this.onScale) this.onScale({ larger: this.steps < MOST_STEPS, smaller: this.scale > this.leastScale + 1e-9 });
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
}
