// Decimal conversions between numbers and the program's 8-bit texts.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

// Raised by StrToInt for a text that is not a decimal number. The message is
// Windows-1252 text, like every text of the calculation.
class EConvertError : public std::exception
{
public:
    explicit EConvertError(const std::string &rejectedText);

    const char *what() const noexcept override { return m_message.c_str(); }
    // The whole message: unlike what(), it keeps a NUL of the rejected text.
    const std::string &message() const { return m_message; }

private:
    std::string m_message;
};

// The decimal text of a value, without leading zeros.
std::string IntToStr(std::int32_t value);

// The value of a text made only of the decimal digits "0" to "9" that fits in
// 32 bits; anything else (empty, signs, blanks, other characters) throws
// EConvertError naming the text.
std::int32_t StrToInt(const std::string &text);
