// The modal message box: a caption, a text, an optional error sign and "OK".
// show() resolves when the user has dismissed the box; until then the rest of
// the page takes no input. An error box is an alert dialog that a screen
// reader introduces as an error; any box can be described further by a
// context that only a screen reader says (the step it follows). The text is
// the description of "OK", which has the focus, not of the box: Orca says
// the focused control's description, and no box's, and a screen reader
// that says both would say the text twice.
export class MessageBox {
  constructor(dialog) {
    this.dialog = dialog;
    this.body = dialog.querySelector('#messageBody');
    this.text = dialog.querySelector('#messageText');
    this.errorSign = dialog.querySelector('#messageErrorSign');
    this.context = dialog.querySelector('#messageContext');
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

  show(text, { error = false, context = '' } = {}) {
    this.text.textContent = text;
    this.errorSign.toggleAttribute('hidden', !error); // an SVG element has no hidden property
    this.context.textContent = context ? `Zuvor: ${context}.` : '';
    this.dialog.setAttribute('role', error ? 'alertdialog' : 'dialog');
    const described = [error && 'messageErrorSign', 'messageText', context && 'messageContext'];
    this.ok.setAttribute('aria-describedby', described.filter(Boolean).join(' '));
    return new Promise((resolve) => {
      this.dialog.addEventListener('close', () => resolve(), { once: true });
      this.dialog.showModal();
      // A text longer than the box scrolls, with the keyboard too.
      this.body.scrollTop = 0;
      if (this.body.scrollHeight > this.body.clientHeight) {
        this.body.tabIndex = 0;
      } else {
        this.body.removeAttribute('tabindex');
      }
      this.ok.focus();
    });
  }
}
