'use strict';
// The calculation's texts are Windows-1252 bytes. The browser's own decoder
// knows the code page; the encoder is its inverse, and a character with no
// byte of its own becomes "?", as in the desktop program.
const windows1252 = (() => {
  const decoder = new TextDecoder('windows-1252');
  const questionMark = 0x3f;
  const byteOf = new Map();
  for (let byte = 0; byte < 256; byte += 1) {
    byteOf.set(decoder.decode(Uint8Array.of(byte)), byte);
  }
  return {
    // Code points, not UTF-16 units: an emoji is one character, one "?".
    encode: (text) => Uint8Array.from(text, (character) => byteOf.get(character) ?? questionMark),
    decode: (bytes) => decoder.decode(bytes),
  };
})();
