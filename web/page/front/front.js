// The front: the windows of the screens the game shows, each event's
// outcome played in turn, and the player's clicks, typing and choices sent
// to the game.

const MARGIN = 16;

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
    let opened = null;
    for (const screen of state.screens) {
      const win = this.windowFor(screen.name);
      const opening = screen.visible && win.el.hidden;
      win.sync(screen, squeezed);
      if (opening) {
        this.stage.appendChild(win.el);
        opened = win;
      }
    }
    this.fit();
    if (squeezed.length) squeeze(squeezed);
    this.ended.hidden = !state.ended;
    if (state.ended && !this.replaying) this.ended.querySelector('.restart').focus();
    else this.keepFocus(opened);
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
