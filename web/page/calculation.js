// The calculation: the C++ core compiled to WebAssembly, whose bytes the
// build writes into the page after its script, in base64, as a data block
// that the browser does not run: the window takes commands as soon as the
// page's own code has run, and the bytes are read once they are parsed.
// (A parser that pauses before the script, as Chromium's does on a slow
// phone, has the rest of the page decoded in that pause: in hexadecimal, a
// third more characters, the page took commands some 4 % later on a phone,
// for 2 KB less to load.)

// Resolves once the parser has read the bytes' block to its end, which the
// node after it shows. In Chromium that comes before the page's first frame,
// the end of parsing some 10 ms after it: a command given as the window
// takes commands lists its first line that much sooner.
function bytesParsed() {
  const parsed = () => document.readyState !== 'loading' || document.getElementById('calculationBytes')?.nextSibling;
  return new Promise((resolve) => {
    if (parsed()) {
      resolve();
      return;
    }
    const observer = new MutationObserver(() => {
      if (parsed()) {
        observer.disconnect();
        resolve();
      }
    });
    observer.observe(document.documentElement, { childList: true, subtree: true });
  });
}

// startCalculation(page) compiles them then, at once (a browser that
// compiles only in the background, a RangeError, gets them that way),
// starts them with the page's functions for what a command does to the
// window, and resolves to its commands.
export async function startCalculation(page) {
  let exports = null;
  // The calculation's memory from an address on, as it is now: the memory
  // may grow and move later, so what the page keeps is a copy.
  const memoryAt = (address, length) => new Uint8Array(exports.memory.buffer, address, length);
  // Texts cross as UTF-8; the calculation converts them to its own code page.
  const decoder = new TextDecoder();
  const textAt = (address, length) => decoder.decode(memoryAt(address, length));
  const imports = {
    page: {
      setEntry: (address, length) => page.setEntry(textAt(address, length)),
      setStartNumber: (address, length) => page.setStartNumber(textAt(address, length)),
      addStepLine: (address, length) => page.addStepLine(textAt(address, length)),
      stepListed: (address, length) => page.stepListed(textAt(address, length)),
      clearStepLines: () => page.clearStepLines(),
      showMessage: (address, length, error) => page.showMessage(textAt(address, length), error !== 0),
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
  const encoder = new TextEncoder();
  const commands = {
    // "rechnen": the entry crosses once, written straight into the
    // calculation's memory, however long it is.
    Button1Click(entry, mode) {
      const bytes = encoder.encode(entry);
      const address = exports.zifferwerk_entryBuffer(bytes.length);
      memoryAt(address, bytes.length).set(bytes);
      exports.zifferwerk_Button1Click(mode);
    },
    About1Click: () => exports.zifferwerk_About1Click(),
  };
  const started = (instance) => {
    exports = instance.exports;
    exports._initialize();
    return commands;
  };
  await bytesParsed();
  const base64 = document.getElementById('calculationBytes').textContent;
  const bytes =
    typeof Uint8Array.fromBase64 === 'function'
      ? Uint8Array.fromBase64(base64)
      : Uint8Array.from(atob(base64), (character) => character.charCodeAt(0));
  let module = null;
  try {
    module = new WebAssembly.Module(bytes);
  } catch (error) {
    if (!(error instanceof RangeError)) {
      throw error;
    }
    const { instance } = await WebAssembly.instantiate(bytes, imports);
    return started(instance);
  }
  return started(new WebAssembly.Instance(module, imports));
}
