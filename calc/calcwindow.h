// What the calculation needs of the window it runs in.
#pragma once

#include <cstdint>
#include <string>

// One step of the routine in figures, as its six lines list it.
struct StepFigures
{
    int number = 0;
    std::int32_t larger = 0;
    std::int32_t smaller = 0;
    std::int32_t difference = 0;
};

// Texts are UTF-8 both ways: the calculation converts them from and to its
// own Windows-1252, and a window shows and hands over what it has.
class CalcWindow
{
public:
    // RadioGroup1's items, as modeIndex() gives them; any index but the
    // first means all steps.
    static constexpr int oneStepPerCommand = 0;
    static constexpr int allStepsAtOnce = 1;

    virtual ~CalcWindow() = default;

    virtual std::string entryText() const = 0;
    virtual void setEntryText(const std::string &text) = 0;
    virtual void setStartNumberCaption(const std::string &caption) = 0;
    virtual void addStepLine(const std::string &line) = 0;
    // Told after the six lines of each step, for a window that speaks of the
    // step (the page says its result to a screen reader); a window that
    // shows only the lines leaves it alone.
    virtual void stepListed(const StepFigures & /*step*/) {}
    virtual void clearStepLines() = 0;
    virtual int modeIndex() const = 0;
    // Modal: returns when the user has dismissed the message.
    virtual void showMessage(const std::string &text) = 0;
    // The report of an error that left a command, with the error sign;
    // modal like showMessage.
    virtual void showErrorReport(const std::string &text) = 0;

protected:
    CalcWindow() = default;
    CalcWindow(const CalcWindow &) = default;
    CalcWindow &operator=(const CalcWindow &) = default;
};
