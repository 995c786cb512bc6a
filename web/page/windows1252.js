'use strict';
// The calculation's texts are Windows-1252 bytes. The browser's own decoder
// knows the code page; the encoder is its inverse, and a character with no
// byte of its own becomes "?", as in the desktop program.
const windows1252 = (() => {
  const decoder = new TextDecoder('windows-1252');
  const asciiEncoder = new TextEncoder();
  const questionMark = 0x3f;
  // The bytes from 0x80 up by the characters they stand for, made when first
  // needed: the start of the page does not wait for it.
  let byteOf = null;
  const upperByteOf = (codePoint) => {
    if (!byteOf) {
      byteOf = new Map();
      for (let byte = 0x80; byte < 0x100; byte += 1) {
        byteOf.set(decoder.decode(Uint8Array.of(byte)).codePointAt(0), byte);
      }
    }
    return byteOf.get(codePoint) ?? questionMark;
  };
  return {
    // Code points, not UTF-16 units: an emoji is one character, one "?".
    // Plain ASCII, which typed digits are, is the same in UTF-8 and is
    // encoded natively; anything else in one pass with no text made per
    // character, so that even a pasted entry of millions of characters is
    // encoded at once.
    encode(text) {
      if (/^[\x00-\x7f]*$/.test(text)) {
        return asciiEncoder.encode(text);
      }
      const bytes = new Uint8Array(text.length);
      let length = 0;
      for (let index = 0; index < text.length; index += 1) {
        const codePoint = text.codePointAt(index);
        if (codePoint > 0xffff) {
          index += 1; // the second half of a surrogate pair
        }
        bytes[length] = codePoint < 0x80 ? codePoint : upperByteOf(codePoint);
        length += 1;
      }
      return bytes.subarray(0, length);
    },
    decode: (bytes) => decoder.decode(bytes),
  };
})();
