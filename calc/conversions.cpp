/*
 * Turns the calculation's numbers into decimal text and digit texts back into numbers, with a
 * refused text quoted in the exception's message.
 */
#include "conversions.h"

#include <limits>

namespace {

// "'%s' ist kein gültiger Integerwert" in Windows-1252 ("\xFC" is "ü").
std::string notAnIntegerMessage(const std::string &text)
{
    return "'" + text +
           "' ist kein g\xFC"
           "ltiger Integerwert";
}

} // namespace

EConvertError::EConvertError(const std::string &rejectedText)
    : m_message(notAnIntegerMessage(rejectedText))
{
}

std::string IntToStr(std::int32_t value)
{
    return std::to_string(value);
}

std::int32_t StrToInt(const std::string &text)
{
    if (text.empty()) {
        throw EConvertError(text);
    }
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            throw EConvertError(text);
        }
        value = value * 10 + (c - '0');
        // Checked after each digit, so the 64-bit value cannot overflow however long the text is:
        // 2147483647 passes, 2147483648 throws at its last digit.
        if (value > std::numeric_limits<std::int32_t>::max()) {
            throw EConvertError(text);
        }
    }
    return static_cast<std::int32_t>(value);
}
