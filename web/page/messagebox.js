'use strict';
// The modal message box: a caption, a text, an optional error sign and "OK".
// show() resolves when the user has dismissed the box; until then the rest of
// the page takes no input.
class MessageBox {
  constructor(dialog) {
    this.dialog = dialog;
    this.text = dialog.querySelector('#messageText');
    this.errorSign = dialog.querySelector('#messageErrorSign');
    this.ok = dialog.querySelector('#messageOk');
    this.ok.addEventListener('click', () => dialog.close());
    // Enter and Space dismiss the box wherever its focus is, Escape as well
    // (the dialog's own cancel).
    dialog.addEventListener('keydown', (event) => {
      if (event.key === 'Enter' || event.key === ' ') {
        event.preventDefault();
        dialog.close();
      }
    });
  }

  show(text, { error = false } = {}) {
    this.text.textContent = text;
    this.errorSign.toggleAttribute('hidden', !error); // an SVG element has no hidden property
    return new Promise((resolve) => {
      this.dialog.addEventListener('close', () => resolve(), { once: true });
      this.dialog.showModal();
      this.ok.focus();
    });
  }
}
