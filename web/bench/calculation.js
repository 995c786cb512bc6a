// The benchmark's second yardstick, never shipped: the calculation in plain
// JavaScript, in place of the WebAssembly and page/calculation.js and with
// the same startCalculation, so that the page itself can be measured without
// WebAssembly. It tells the page's own functions what it does, as the
// WebAssembly does. Its messages are the calculation's own, which the
// benchmark writes in from the transcript.
const messages = @MESSAGES@;

export function startCalculation(page) {
  const state = { current: 0, stepno: 0, running: false, valid: true };
  let entry = '';
  let mode = 0;

  const addLine = (line) => page.addStepLine(line);
  const showMessage = (text, error = false) => page.showMessage(text, error);

  function toInteger(text) {
    if (!/^[0-9]+$/.test(text)) {
      throw new Error(`'${text}' ist kein gültiger Integerwert`);
    }
    return Number(text);
  }

  function solve() {
    const numtext = (state.current > 0 ? String(state.current) : entry).padStart(4, '0');
    addLine(`Schritt ${state.stepno}`);
    const digits = [...numtext.slice(0, 4)].reverse();
    const big = toInteger([...digits].sort().reverse().join(''));
    const small = toInteger([...digits].sort().join(''));
    state.current = big - small;
    [`  ${big}`, `- ${small}`, '-----------', `  ${state.current}`, ' '].forEach(addLine);
    page.stepListed(`Schritt ${state.stepno}: ${big} minus ${small} gleich ${state.current}`);
    state.stepno += 1;
    if (digits.every((digit) => digit === digits[0])) {
      showMessage(messages.invalid);
      state.current = 6174;
      page.clearStepLines();
      state.valid = false;
      page.setStartNumber('0');
    }
  }

  function compute() {
    if (!state.valid) {
      Object.assign(state, { current: 0, valid: true, stepno: 1 });
    }
    if (!state.running) {
      page.clearStepLines();
      Object.assign(state, { running: true, stepno: 1 });
    }
    if (entry.length > 4) {
      showMessage(messages.tooLong);
      entry = '1';
      page.setEntry('1');
    } else if (entry) {
      page.setStartNumber(entry);
      do {
        solve();
      } while (mode !== 0 && state.current !== 6174);
    }
    if (state.current === 6174 && state.valid) {
      showMessage(messages.end);
      Object.assign(state, { current: 0, running: false });
    }
  }

  const commands = {
    Button1Click(typedEntry, chosenMode) {
      entry = typedEntry;
      mode = chosenMode;
      try {
        compute();
      } catch (error) {
        showMessage(`${error.message}.`, true);
      }
    },
    About1Click: () => showMessage('Zifferwerk: die Routine von Kaprekar.'),
  };
  return Promise.resolve(commands);
}
