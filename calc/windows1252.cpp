#include "windows1252.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace {

// The characters of the bytes 0x80 to 0x9F. The five bytes that Windows-1252
// leaves undefined stand for the C1 control characters of the same value, as
// Windows converts them.
constexpr std::array<char32_t, 32> upperControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char unknown = '?';

char toByte(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<char>(codePoint);
    }
    for (std::size_t i = 0; i < upperControlRange.size(); ++i) {
        if (upperControlRange[i] == codePoint) {
            return static_cast<char>(0x80 + i);
        }
    }
    return unknown;
}

char32_t toCodePoint(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F) {
        return upperControlRange[byte - 0x80];
    }
    return byte;
}

void appendUtf8(std::string &text, char32_t codePoint)
{
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 | (codePoint >> 6));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        // Windows-1252 reaches no further than three bytes.
        text += static_cast<char>(0xE0 | (codePoint >> 12));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// The code point of the well-formed UTF-8 sequence at the start of text and
// its length, or a length of 0 where none starts there: a stray continuation
// byte, a sequence cut short, an overlong form, a surrogate, or beyond U+10FFFF.
struct Decoded
{
    char32_t codePoint;
    std::size_t length;
};

Decoded decodeOne(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        return {lead, 1};
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
        smallest = 0x10000;
    } else {
        return {0, 0};
    }
    if (text.size() < length) {
        return {0, 0};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return {0, 0};
        }
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    if (codePoint < smallest || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return {0, 0};
    }
    return {codePoint, length};
}

} // namespace

namespace Windows1252 {

std::string fromUtf8(std::string_view utf8)
{
    std::string bytes;
    while (!utf8.empty()) {
        // ASCII, which typed digits are, is the same in both and passes a run
        // at a time: a pasted entry of millions of digits is copied at once.
        const auto ascii = std::find_if(
            utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
        bytes.append(utf8.begin(), ascii);
        utf8.remove_prefix(static_cast<std::size_t>(ascii - utf8.begin()));
        if (utf8.empty()) {
            break;
        }
        const Decoded decoded = decodeOne(utf8);
        if (decoded.length == 0) {
            bytes += unknown;
            utf8.remove_prefix(1);
        } else {
            bytes += toByte(decoded.codePoint);
            utf8.remove_prefix(decoded.length);
        }
    }
    return bytes;
}

std::string toUtf8(std::string_view bytes)
{
    std::string text;
    for (const char byte : bytes) {
        appendUtf8(text, toCodePoint(static_cast<unsigned char>(byte)));
    }
    return text;
}

} // namespace Windows1252
