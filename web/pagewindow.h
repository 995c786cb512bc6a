// The page's window. A command runs to its end at once: what it does to the
// window goes to the page as it happens, and the page shows it in that
// order, waiting at each message box until it is dismissed, as the desktop
// window does. The command has read all it needs before its first box; the
// page hands it the entry and the mode when it starts. Texts cross as the
// calculation's UTF-8, unconverted.
#pragma once

#include "calculator.h"
#include "calcwindow.h"

#include <cstddef>
#include <string>

class PageWindow : public CalcWindow
{
public:
    PageWindow();

    // Room for the entry's text of length UTF-8 bytes, which the page writes
    // in place before a command: the text crosses once, however long it is.
    char *entryBuffer(std::size_t length);

    std::string entryText() const override;
    void setEntryText(const std::string &text) override;
    void setStartNumberCaption(const std::string &caption) override;
    void addStepLine(const std::string &line) override;
    void stepListed(const StepFigures &step) override;
    void clearStepLines() override;
    int modeIndex() const override;
    // The page shows the box after what came before it, and holds what comes
    // after it until the user has dismissed it.
    void showMessage(const std::string &text) override;
    void showErrorReport(const std::string &text) override;

    // The command of "rechnen" (and Enter) in the given mode.
    void Button1Click(int mode);
    void About1Click();
    void FormCreate();

private:
    std::string m_entry;
    int m_mode = oneStepPerCommand;
    Calculator m_calculator{*this};
};
