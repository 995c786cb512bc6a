// Joined to the calculation's script (--pre-js). The WebAssembly is inside
// the script as a data: URL; decoded here directly, it spares the browser a
// fetch of that URL, and the security policy need not allow one. It is
// compiled at once, so that the page is ready as soon as its scripts have
// run; a browser that compiles large modules only in the background (a
// RangeError) gets it that way. A failure rejects the module's promise.
Module['instantiateWasm'] = (imports, receiveInstance) => {
  const bytes = tryParseAsDataURI(wasmBinaryFile);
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
