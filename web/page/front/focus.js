// The focus never falls to the page itself: a window that opens takes it
// on its first control (or, shown again, where it last stood), and a
// focused control that goes disabled or hidden hands it to the next one in
// tab order, as on the desktop.

Object.assign(Front.prototype, {
  keepFocus(opened) {
    if (this.replaying || document.querySelector('dialog[open]')) return;
    if (opened) {
      opened.focusFrom(opened.lastFocused);
      return;
    }
    const active = document.activeElement;
    const holder = [...this.windows.values()].find((win) => win.el.contains(active));
    if (active !== document.body && !holder) return;  // the page's own links and buttons
    if (holder && !holder.el.hidden && (active === holder.el || usable(active))) return;
    // The window that had the focus keeps it if it is still shown; else the
    // window on top takes it.
    const had = this.focusWindow;
    if (had && !had.el.hidden) {
      had.focusFrom(had.lastFocused);
      return;
    }
    const top = [...this.stage.children].reverse().find((el) => !el.hidden);
    if (top) {
      const win = this.windows.get(top.dataset.screen);
      win.focusFrom(win.lastFocused);
    }
  },
});

Object.assign(ScreenWindow.prototype, {
  // Focuses the element given, or the first stop after it in tab order,
  // or the first stop; the window itself when it has none.
  focusFrom(from) {
    const order = this.stopOrder();
    const at = order.indexOf(from);
    const start = at < 0 ? 1 : at;  // the first control: the close box comes last round
    for (let i = 0; i < order.length; i += 1) {
      const el = order[(start + i) % order.length];
      if (usable(el)) {
        el.focus();
        return;
      }
    }
    this.el.focus();
  },
});
