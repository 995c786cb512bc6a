#include "calculator.h"

#include "conversions.h"
#include "windows1252.h"
#include "windowtexts.h"

#include <functional>
#include <utility>

namespace {

// The four digit texts joined and converted into number; the conversion's
// error where they are no number, which leaves number as it was.
std::optional<EConvertError> joinedNumber(const DigitTexts &digits, std::int32_t &number)
{
    const std::string text = digits.joined();
    const std::optional<std::int32_t> value = StrToInt(text);
    if (!value) {
        return EConvertError(text);
    }
    number = *value;
    return std::nullopt;
}

} // namespace

void Calculator::FormCreate()
{
    m_state.running = false;
    m_state.valid = true;
}

void Calculator::Button1Click()
{
    if (const ConversionError error = compute()) {
        m_window.showErrorReport(WindowTexts::errorReport(error->message));
    }
}

void Calculator::About1Click()
{
    m_window.showMessage(std::string(WindowTexts::about));
}

Calculator::ConversionError Calculator::compute()
{
    TCalcState &s = m_state;
    if (!s.valid) {
        s.current = 0;
        s.valid = true;
        s.stepno = 1;
    }
    if (!s.running) {
        deleteList();
        s.running = true;
        s.stepno = 1;
    }

    // The window's UTF-8, read once, becomes the calculation's Windows-1252:
    // its length and its characters are counted in bytes of that.
    std::string entry = Windows1252::fromUtf8(m_window.entryText());
    if (entry.size() > longestEntry) {
        m_window.showMessage(std::string(WindowTexts::tooLongMessage));
        m_window.setEntryText("1");
    } else if (!entry.empty()) {
        // Kept for the first step; a refused entry, which may be a paste of
        // millions of characters, is not.
        m_entry = std::move(entry);
        m_window.setStartNumberCaption(Windows1252::toUtf8(m_entry));
        // One step, or all of them, which end: every one-to-four-digit text
        // reaches 6174 within seven steps or is stopped by checkout; any
        // other text is an error.
        const bool allSteps = m_window.modeIndex() != CalcWindow::oneStepPerCommand;
        do {
            if (ConversionError error = solve()) {
                return error;
            }
        } while (allSteps && s.current != kaprekarConstant);
    }

    if (s.current == kaprekarConstant && s.valid) {
        m_window.showMessage(std::string(WindowTexts::endMessage));
        s.current = 0;
        s.running = false;
    }
    return std::nullopt;
}

void Calculator::deleteList()
{
    m_window.clearStepLines();
}

Calculator::ConversionError Calculator::solve()
{
    TCalcState &s = m_state;
    s.numtext = s.current > 0 ? IntToStr(s.current) : m_entry;
    // The lines are ASCII, the same in Windows-1252 and in UTF-8.
    m_window.addStepLine("Schritt " + IntToStr(s.stepno));
    bearbeiten();
    sortup();
    sortdown();
    // The descending text first: its error is the one reported.
    if (ConversionError error = joinedNumber(s.downdigits, s.bignum)) {
        return error;
    }
    if (ConversionError error = joinedNumber(s.updigits, s.smallnum)) {
        return error;
    }
    m_window.addStepLine("  " + IntToStr(s.bignum));
    m_window.addStepLine("- " + IntToStr(s.smallnum));
    s.current = s.bignum - s.smallnum;
    m_window.addStepLine("-----------");
    m_window.addStepLine("  " + IntToStr(s.current));
    m_window.addStepLine(" ");
    m_window.stepListed({s.stepno, s.bignum, s.smallnum, s.current});
    ++s.stepno;
    checkout();
    return std::nullopt;
}

void Calculator::bearbeiten()
{
    std::string &text = m_state.numtext;
    if (text.size() == 1) {
        text = "000" + text;
    }
    if (text.size() == 2) {
        text = "00" + text;
    }
    if (text.size() == 3) {
        text = "0" + text;
    }
    // Reversed: digits[1] is the ones digit, digits[4] the thousands digit.
    for (int k = 1; k <= DigitTexts::count; ++k) {
        m_state.digits[k] = text[static_cast<std::size_t>(DigitTexts::count - k)];
    }
    m_state.updigits = m_state.digits;
    m_state.downdigits = m_state.digits;
}

void Calculator::sortup()
{
    bubbleSort(m_state.updigits, std::greater<>());
}

void Calculator::sortdown()
{
    bubbleSort(m_state.downdigits, std::less<>());
}

// Three fixed passes over the neighbour pairs, (1,2) (2,3) (3,4), then
// (1,2) (2,3), then (1,2); a pair out of order, by the characters' unsigned
// codes, is exchanged through swap.
template <typename OutOfOrder> void Calculator::bubbleSort(DigitTexts &texts, OutOfOrder outOfOrder)
{
    for (int lastPair = 3; lastPair >= 1; --lastPair) {
        for (int k = 1; k <= lastPair; ++k) {
            const auto code = [&texts](int index) {
                return static_cast<unsigned char>(texts[index]);
            };
            if (outOfOrder(code(k), code(k + 1))) {
                m_state.swap = texts[k + 1];
                texts[k + 1] = texts[k];
                texts[k] = m_state.swap;
            }
        }
    }
}

void Calculator::checkout()
{
    const DigitTexts &d = m_state.digits;
    if (d[1] != d[2] || d[3] != d[4] || d[2] != d[3]) {
        return;
    }
    // The step's six lines stay listed while the message is shown.
    m_window.showMessage(std::string(WindowTexts::invalidNumberMessage));
    m_state.current = kaprekarConstant; // stop mark, not a result
    deleteList();
    m_state.valid = false;
    m_window.setStartNumberCaption("0");
}
