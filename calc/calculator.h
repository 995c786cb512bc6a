// Kaprekar's routine on numbers of up to four digits, one step at a time,
// listed in the window's step list: the commands that every window of the
// program runs, by their handlers' names.
#pragma once

#include "calcstate.h"
#include "calcwindow.h"
#include "conversions.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

class Calculator
{
public:
    // The most characters of an entry that a command takes: one for each
    // digit. A longer entry is refused with the too-long message.
    static constexpr std::size_t longestEntry = DigitTexts::count;
    // Where every run ends: Kaprekar's constant, also the stop mark after a
    // step of four equal digits.
    static constexpr std::int32_t kaprekarConstant = 6174;

    explicit Calculator(CalcWindow &window) : m_window(window) {}

    // The starting flags, set once when the window has been created.
    void FormCreate();
    // The compute command behind "rechnen" and Enter: starts, continues or
    // restarts a run from the entry and the selected mode. A conversion
    // error ends the command, shown in the window's error report.
    void Button1Click();
    // The text about the program, in a message.
    void About1Click();

    const TCalcState &state() const { return m_state; }

private:
    // A step's conversion error: the command ends at it, and nothing is
    // rolled back.
    using ConversionError = std::optional<EConvertError>;

    // The compute command itself, up to a step's conversion error.
    ConversionError compute();
    // Empties the step list.
    void deleteList();

    // One step of the routine, listed as six lines; where its digits are no
    // number, it ends after its heading with the conversion's error.
    ConversionError solve();
    // Pads numtext to four characters and splits it into the digit arrays.
    void bearbeiten();
    void sortup();
    void sortdown();
    // Stops the run when the step's four digits are all equal.
    void checkout();

    template <typename OutOfOrder> void bubbleSort(DigitTexts &texts, OutOfOrder outOfOrder);

    CalcWindow &m_window;
    TCalcState m_state;
    // The entry as the command read it; the first step of a run starts from it.
    std::string m_entry;
};
