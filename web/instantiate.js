// Joined to the calculation's script (--pre-js). The WebAssembly is inside
// the script as a data: URL; decoded here directly, it spares the browser a
// fetch of that URL, which took longer than all the rest of the start, and
// the security policy need not allow one.
Module['instantiateWasm'] = (imports, receiveInstance) => {
  WebAssembly.instantiate(tryParseAsDataURI(wasmBinaryFile), imports).then(
    ({ instance, module }) => receiveInstance(instance, module),
    (error) => readyPromiseReject(error),
  );
  return {};
};
