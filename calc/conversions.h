// Decimal conversions between numbers and the program's 8-bit texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The decimal text of a value, without leading zeros.
std::string IntToStr(std::int32_t value);

// The value of a text made only of the decimal digits "0" to "9" that fits in
// 32 bits; none for anything else (empty, signs, blanks, other characters).
std::optional<std::int32_t> StrToInt(const std::string &text);

// The error of a text that StrToInt refuses, carried as a value: its message
// names the whole text, a NUL in it included. Windows-1252, like every text
// of the calculation.
struct EConvertError
{
    explicit EConvertError(const std::string &rejectedText);

    std::string message;
};
