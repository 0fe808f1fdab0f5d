// Message boxes: each one a modal dialog with one OK button, answered
// with OK, Enter, Space or Escape.

Object.assign(Front.prototype, {
  showMessage(text) {
    const dialog = this.dialog;
    dialog.querySelector('.text').textContent = text;
    // The focus goes back where it stood once the message is answered.
    const back = document.activeElement;
    return new Promise((resolve) => {
      dialog.addEventListener('close', () => {
        if (back && back !== document.body && back.isConnected) back.focus();
        resolve();
      }, { once: true });
      dialog.showModal();
      dialog.querySelector('.ok').focus();
      if (this.onMessage) this.onMessage(text);
    });
  },
});

// OK closes a message, and so does Escape (the dialog's cancel); the
// licence's own OK closes it.
function setUpDialogs(front) {
  const dialog = front.dialog;
  dialog.querySelector('.ok').addEventListener('click', () => dialog.close());
  dialog.addEventListener('cancel', (event) => { event.preventDefault(); dialog.close(); });
  const licence = document.querySelector('dialog.licence');
  document.querySelector('.show-licence').addEventListener('click', (event) => {
    event.preventDefault();
    front.ready.then(() => licence.showModal());
  });
  licence.querySelector('.ok').addEventListener('click', () => licence.close());
}
