// The decimal conversions against the standard library's own, and the rule
// for the error report's closing full stop.
#include "conversions.h"
#include "windows1252.h"
#include "windowtexts.h"

#include <charconv>
#include <cinttypes>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

void require(bool holds)
{
    if (!holds) {
        std::abort();
    }
}

std::string expectedMessage(const std::string &text)
{
    return "'" + text + "' ist kein g\xFCltiger Integerwert";
}

// What the error report must read, as the calculation's bytes: the message,
// and a "." after a last character whose code sorts after the full stop's.
std::string withFullStop(std::string message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > 0x2E) {
        message += '.';
    }
    return message;
}

void checkStrToInt(const std::string &text)
{
    // Only the digits "0" to "9": from_chars alone would take a minus sign.
    const bool onlyDigits =
        !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    std::int32_t expected = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), expected);
    const bool isNumber = onlyDigits && error == std::errc() && end == text.data() + text.size();
    const std::optional<std::int32_t> value = StrToInt(text);
    require(value.has_value() == isNumber);
    if (value) {
        require(*value == expected);
        // Back without its leading zeros.
        const std::size_t firstNonZero = text.find_first_not_of('0');
        require(IntToStr(*value) ==
                (firstNonZero == std::string::npos ? "0" : text.substr(firstNonZero)));
        return;
    }
    require(EConvertError(text).message == expectedMessage(text));
}

void checkIntToStr(std::int32_t value)
{
    char expected[16];
    const int length = std::snprintf(expected, sizeof expected, "%" PRId32, value);
    require(IntToStr(value) == std::string(expected, static_cast<std::size_t>(length)));
}

void checkReport(const std::string &message)
{
    require(Windows1252::fromUtf8(WindowTexts::errorReport(message)) == withFullStop(message));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    checkStrToInt(text);
    checkReport(text);
    if (size >= sizeof(std::int32_t)) {
        std::int32_t value = 0;
        std::memcpy(&value, data, sizeof value);
        checkIntToStr(value);
    }
    return 0;
}
