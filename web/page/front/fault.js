// A fault of the program: a dialog that names it, as the desktop's message
// does, and offers the session's replay for a bug report. The game takes
// no more input; the dialog stays until the page is left.

Object.assign(Front.prototype, {
  showFault(where) {
    if (this.faultShown) return;
    this.faultShown = true;
    const dialog = document.createElement('dialog');
    dialog.className = 'fault';
    dialog.setAttribute('role', 'alertdialog');
    dialog.innerHTML = '<div class="titlebar"><span class="title" id="fault-title">ポムリン学園</span></div><p class="text" id="fault-text"></p>'
      + '<div class="buttons"><button class="save">リプレイを保存</button></div>';
    // Named by its window's title and described by what it says, as a message is.
    dialog.setAttribute('aria-labelledby', 'fault-title');
    dialog.setAttribute('aria-describedby', 'fault-text');
    dialog.querySelector('.text').textContent = `プログラムの不具合のため、ゲームを終了します。\n${where}\n\n`
      + 'このリプレイを不具合の報告に添えてください。';
    dialog.querySelector('.save').addEventListener('click', () => this.downloadRecord());
    dialog.addEventListener('cancel', (event) => event.preventDefault());
    document.body.append(dialog);
    dialog.showModal();
    dialog.querySelector('.save').focus();
  },
});
