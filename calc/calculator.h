// Kaprekar's routine on numbers of up to four digits, one step at a time,
// listed in the window's step list.
#pragma once

#include "calcstate.h"
#include "calcwindow.h"

#include <string>

class Calculator
{
public:
    static constexpr std::int32_t kaprekarConstant = 6174;

    static const std::string invalidNumberMessage;
    static const std::string tooLongMessage;
    static const std::string endMessage;

    explicit Calculator(CalcWindow &window) : m_window(window) {}

    // The record the window's handlers read and write directly.
    TCalcState &state() { return m_state; }
    const TCalcState &state() const { return m_state; }

    // The compute command behind "rechnen" and Enter: starts, continues or
    // restarts a run from the entry and the selected mode. A conversion error
    // of a step propagates as EConvertError.
    void compute();
    // Empties the step list.
    void deleteList();

    // One step of the routine, listed as six lines.
    void solve();
    // Pads numtext to four characters and splits it into the digit arrays.
    void bearbeiten();
    void sortup();
    void sortdown();
    // Stops the run when the step's four digits are all equal.
    void checkout();

private:
    template <typename OutOfOrder> void bubbleSort(DigitTexts &texts, OutOfOrder outOfOrder);

    CalcWindow &m_window;
    TCalcState m_state;
};
