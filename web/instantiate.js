// Joined to the calculation's script (--pre-js). The WebAssembly is inside
// the script as a data: URL; decoded here directly (natively where the
// browser can), it spares the browser a fetch of that URL, and the security
// policy need not allow one. It is compiled at once, so that the page is
// ready as soon as its script has run; a browser that compiles large modules
// only in the background (a RangeError) gets it that way. A failure rejects
// the module's promise.
Module['instantiateWasm'] = (imports, receiveInstance) => {
  const base64 = wasmBinaryFile.slice(wasmBinaryFile.indexOf(',') + 1);
  // Emscripten's own tools read this file: no newer syntax than theirs.
  const bytes =
    typeof Uint8Array.fromBase64 === 'function'
      ? Uint8Array.fromBase64(base64)
      : tryParseAsDataURI(wasmBinaryFile);
  try {
    const module = new WebAssembly.Module(bytes);
    receiveInstance(new WebAssembly.Instance(module, imports), module);
    return Module['asm'];
  } catch (error) {
    if (!(error instanceof RangeError)) {
      readyPromiseReject(error);
      return {};
    }
  }
  WebAssembly.instantiate(bytes, imports).then(
    ({ instance, module }) => receiveInstance(instance, module),
    (error) => readyPromiseReject(error),
  );
  return {};
};
