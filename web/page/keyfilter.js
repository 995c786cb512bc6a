// The entry's key filter, in the page's head so that it holds from the first
// frame, before the window's own script has run: it listens on the document
// for the entry, which is not parsed yet when this runs.
//
// What the user types into the entry passes only as digits; pasted or
// dropped text passes as it is. Backspace and Delete delete, and Enter
// computes (app.js). As in the desktop window, where they type a control
// character that the filter drops, the shortcuts that edit the entry do
// nothing: Ctrl (or Cmd) with A, C, V, X, Y or Z selects, copies, pastes,
// cuts, redoes and undoes nothing; the context menu's "Einfügen" still
// pastes. Every other shortcut is the browser's own (find, print, reload,
// save, the address bar, zoom, tabs) and passes.
(() => {
  'use strict';
  const editingShortcutKeys = new Set(['a', 'c', 'v', 'x', 'y', 'z']);
  const isEditingShortcut = (event) =>
    (event.ctrlKey || event.metaKey) && editingShortcutKeys.has(event.key.toLowerCase());
  const typedInput = new Set(['insertText', 'insertReplacementText']);
  const onlyDigits = (text) => /^[0-9]*$/.test(text ?? '');
  const inEntry = (event) => event.target.id === 'Edit1';
  const listen = (type, listener) =>
    document.addEventListener(type, (event) => inEntry(event) && listener(event, event.target), true);

  listen('beforeinput', (event) => {
    if (typedInput.has(event.inputType) && !onlyDigits(event.data)) {
      event.preventDefault();
    }
  });
  listen('keydown', (event) => {
    if (isEditingShortcut(event)) {
      event.preventDefault();
    }
  });

  // A phone keyboard composes what it types; its composition cannot be
  // refused on the way in, so a composed text with anything but digits is
  // taken back.
  let beforeComposition = null;
  listen('compositionstart', (event, entry) => {
    beforeComposition = { value: entry.value, start: entry.selectionStart, end: entry.selectionEnd };
  });
  listen('compositionend', (event, entry) => {
    if (beforeComposition && !onlyDigits(event.data)) {
      entry.value = beforeComposition.value;
      entry.setSelectionRange(beforeComposition.start, beforeComposition.end);
    }
    beforeComposition = null;
  });
})();
