/*
 * Converts between 32-bit numbers and decimal text one digit at a time, and words the error for a
 * text that StrToInt refuses.
 */
#include "conversions.h"

#include <limits>

std::string IntToStr(std::int32_t value)
{
    // Digits from the last, as unsigned: the lowest value has no positive twin.
    const bool negative = value < 0;
    auto magnitude = static_cast<std::uint32_t>(value);
    if (negative) {
        // Unsigned subtraction wraps: -5 is held as 4294967291 and becomes 5.
        magnitude = 0U - magnitude;
    }
    // Fits the longest result, -2147483648: ten digits and the sign.
    char digits[11];
    char *first = digits + sizeof digits;
    do {
        *--first = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative) {
        *--first = '-';
    }
    return std::string(first, digits + sizeof digits);
}

std::optional<std::int32_t> StrToInt(const std::string &text)
{
    if (text.empty()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        // Checked after each digit, so value cannot overflow 64 bits however long the text is;
        // 2147483648 is refused at its tenth digit.
        if (value > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
    }
    return static_cast<std::int32_t>(value);
}

// "'%s' ist kein gültiger Integerwert" in Windows-1252 ("\xFC" is "ü").
EConvertError::EConvertError(const std::string &rejectedText)
    : message("'" + rejectedText +
              "' ist kein g\xFC"
              "ltiger Integerwert")
{
}
