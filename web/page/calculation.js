'use strict';
// The calculation: the C++ core compiled to WebAssembly, whose bytes the
// build puts just before this script, in base64 (calculationBinary).
// startCalculation(page) starts it with the page's functions for what a
// command does to the window, and resolves to its commands. It compiles at
// once, so that the page is ready as soon as its script has run; a browser
// that compiles only in the background (a RangeError) gets it that way.
function startCalculation(page) {
  let exports = null;
  // The calculation's memory from an address on, as it is now: the memory
  // may grow and move later, so what the page keeps is a copy.
  const memoryAt = (address, length) => new Uint8Array(exports.memory.buffer, address, length);
  const bytesAt = (address, length) => memoryAt(address, length).slice();
  const imports = {
    page: {
      setEntry: (address, length) => page.setEntryBytes(bytesAt(address, length)),
      setStartNumber: (address, length) => page.setStartNumberBytes(bytesAt(address, length)),
      addStepLine: (address, length) => page.addStepLineBytes(bytesAt(address, length)),
      clearStepLines: () => page.clearStepLines(),
      showMessage: (address, length, error) => page.showMessageBytes(bytesAt(address, length), error !== 0),
    },
    // What the C++ runtime asks of its host: notice of grown memory, which
    // needs nothing here, and the end of the program, which only a fault in
    // the calculation can ask for and which ends the command instead.
    env: { emscripten_notify_memory_growth: () => {} },
    wasi_snapshot_preview1: {
      proc_exit: (code) => {
        throw new WebAssembly.RuntimeError(`the calculation ended with code ${code}`);
      },
    },
  };
  const commands = {
    // "rechnen": the entry crosses once, written straight into the
    // calculation's memory, however long it is.
    Button1Click(entryBytes, mode) {
      const address = exports.zifferwerk_entryBuffer(entryBytes.length);
      memoryAt(address, entryBytes.length).set(entryBytes);
      exports.zifferwerk_Button1Click(mode);
    },
    About1Click: () => exports.zifferwerk_About1Click(),
  };
  const started = (instance) => {
    exports = instance.exports;
    exports._initialize();
    return commands;
  };

  try {
    const bytes =
      typeof Uint8Array.fromBase64 === 'function'
        ? Uint8Array.fromBase64(calculationBinary)
        : Uint8Array.from(atob(calculationBinary), (character) => character.charCodeAt(0));
    let module = null;
    try {
      module = new WebAssembly.Module(bytes);
    } catch (error) {
      if (!(error instanceof RangeError)) {
        throw error;
      }
      return WebAssembly.instantiate(bytes, imports).then(({ instance }) => started(instance));
    }
    return Promise.resolve(started(new WebAssembly.Instance(module, imports)));
  } catch (error) {
    return Promise.reject(error);
  }
}
