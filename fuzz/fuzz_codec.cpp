// The code page's codec, both ways, against oracles written from the
// standards' own tables rather than from the codec: Unicode's table of
// well-formed UTF-8 byte sequences and the Windows-1252 code page's table.
#include "windows1252.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The bytes whose character is not the Latin-1 character of the same code,
// from the code page's table; every other byte, the five that the table
// leaves undefined included, is the character of its own code.
struct Differing
{
    unsigned char byte;
    char32_t codePoint;
};
constexpr Differing notLatin1[] = {
    {0x80, 0x20AC}, {0x82, 0x201A}, {0x83, 0x0192}, {0x84, 0x201E}, {0x85, 0x2026}, {0x86, 0x2020},
    {0x87, 0x2021}, {0x88, 0x02C6}, {0x89, 0x2030}, {0x8A, 0x0160}, {0x8B, 0x2039}, {0x8C, 0x0152},
    {0x8E, 0x017D}, {0x91, 0x2018}, {0x92, 0x2019}, {0x93, 0x201C}, {0x94, 0x201D}, {0x95, 0x2022},
    {0x96, 0x2013}, {0x97, 0x2014}, {0x98, 0x02DC}, {0x99, 0x2122}, {0x9A, 0x0161}, {0x9B, 0x203A},
    {0x9C, 0x0153}, {0x9E, 0x017E}, {0x9F, 0x0178}};

char32_t characterOf(unsigned char byte)
{
    for (const Differing &entry : notLatin1) {
        if (entry.byte == byte) {
            return entry.codePoint;
        }
    }
    return byte;
}

// The table read the other way: the byte of each character that has one.
std::optional<unsigned char> byteOf(char32_t codePoint)
{
    static const std::map<char32_t, unsigned char> bytes = [] {
        std::map<char32_t, unsigned char> table;
        for (int byte = 0; byte < 256; ++byte) {
            table.emplace(characterOf(static_cast<unsigned char>(byte)),
                          static_cast<unsigned char>(byte));
        }
        return table;
    }();
    const auto found = bytes.find(codePoint);
    return found == bytes.end() ? std::nullopt : std::optional(found->second);
}

// Unicode's table of well-formed UTF-8 byte sequences: the range of the first
// byte, then the range of each further byte.
struct Range
{
    unsigned char low;
    unsigned char high;
};
struct WellFormed
{
    Range first;
    std::size_t length;
    Range further[3];
};
constexpr Range tail{0x80, 0xBF};
constexpr WellFormed wellFormed[] = {
    {{0x00, 0x7F}, 1, {}},
    {{0xC2, 0xDF}, 2, {tail}},
    {{0xE0, 0xE0}, 3, {{0xA0, 0xBF}, tail}},
    {{0xE1, 0xEC}, 3, {tail, tail}},
    {{0xED, 0xED}, 3, {{0x80, 0x9F}, tail}},
    {{0xEE, 0xEF}, 3, {tail, tail}},
    {{0xF0, 0xF0}, 4, {{0x90, 0xBF}, tail, tail}},
    {{0xF1, 0xF3}, 4, {tail, tail, tail}},
    {{0xF4, 0xF4}, 4, {{0x80, 0x8F}, tail, tail}},
};

bool within(unsigned char byte, Range range)
{
    return byte >= range.low && byte <= range.high;
}

struct Character
{
    char32_t codePoint;
    std::size_t length;
};

// The well-formed sequence that starts text, if one does.
std::optional<Character> wellFormedAt(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    for (const WellFormed &row : wellFormed) {
        if (!within(byte(0), row.first)) {
            continue;
        }
        if (text.size() < row.length) {
            return std::nullopt;
        }
        // The payload bits: 7 of a single byte, else what the lead's length
        // marker leaves, then 6 of each further byte.
        char32_t codePoint = row.length == 1 ? byte(0) : byte(0) & (0x7F >> row.length);
        for (std::size_t i = 1; i < row.length; ++i) {
            if (!within(byte(i), row.further[i - 1])) {
                return std::nullopt;
            }
            codePoint = codePoint << 6 | (byte(i) & 0x3F);
        }
        return Character{codePoint, row.length};
    }
    return std::nullopt;
}

std::string encode(char32_t codePoint)
{
    std::string text;
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 + (codePoint >> 6));
        text += static_cast<char>(0x80 + (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        text += static_cast<char>(0xE0 + (codePoint >> 12));
        text += static_cast<char>(0x80 + ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 + (codePoint & 0x3F));
    } else {
        text += static_cast<char>(0xF0 + (codePoint >> 18));
        text += static_cast<char>(0x80 + ((codePoint >> 12) & 0x3F));
        text += static_cast<char>(0x80 + ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 + (codePoint & 0x3F));
    }
    return text;
}

// A character with no byte becomes "?", and so does each byte that starts no
// well-formed sequence.
std::string expectedFromUtf8(std::string_view utf8, bool &everyCharacterHasAByte)
{
    std::string bytes;
    everyCharacterHasAByte = true;
    while (!utf8.empty()) {
        const std::optional<Character> character = wellFormedAt(utf8);
        if (!character) {
            bytes += '?';
            everyCharacterHasAByte = false;
            utf8.remove_prefix(1);
            continue;
        }
        const std::optional<unsigned char> byte = byteOf(character->codePoint);
        bytes += byte ? static_cast<char>(*byte) : '?';
        everyCharacterHasAByte = everyCharacterHasAByte && byte.has_value();
        utf8.remove_prefix(character->length);
    }
    return bytes;
}

std::string expectedToUtf8(std::string_view bytes)
{
    std::string utf8;
    for (const char byte : bytes) {
        utf8 += encode(characterOf(static_cast<unsigned char>(byte)));
    }
    return utf8;
}

bool isWellFormed(std::string_view text)
{
    while (!text.empty()) {
        const std::optional<Character> character = wellFormedAt(text);
        if (!character) {
            return false;
        }
        text.remove_prefix(character->length);
    }
    return true;
}

void require(bool holds)
{
    if (!holds) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);

    // The input as UTF-8 from a window.
    bool everyCharacterHasAByte = false;
    const std::string bytes = Windows1252::fromUtf8(input);
    require(bytes == expectedFromUtf8(input, everyCharacterHasAByte));
    if (everyCharacterHasAByte) {
        require(Windows1252::toUtf8(bytes) == input);
    }

    // The input as the calculation's bytes, shown in a window.
    const std::string utf8 = Windows1252::toUtf8(input);
    require(utf8 == expectedToUtf8(input));
    require(isWellFormed(utf8));
    require(Windows1252::fromUtf8(utf8) == input);
    return 0;
}
