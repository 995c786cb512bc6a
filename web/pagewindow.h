// The page's window: the calculation's controls are the page's elements, its
// message boxes the page's modal dialog. The page's script (app.js) provides
// them as Module.page; texts cross as Windows-1252 bytes.
#pragma once

#include "calculator.h"
#include "calcwindow.h"

#include <string>

class PageWindow : public CalcWindow
{
public:
    PageWindow();

    std::string entryText() const override;
    void setEntryText(const std::string &text) override;
    void setStartNumberCaption(const std::string &caption) override;
    void addStepLine(const std::string &line) override;
    void clearStepLines() override;
    int modeIndex() const override;
    // Waits, through Asyncify, until the user has dismissed the box.
    void showMessage(const std::string &text) override;

    // The commands of "rechnen" (and Enter) and of "About". An error that
    // leaves the calculation is reported in an error box, as the desktop
    // window does.
    void Button1Click();
    void About1Click();
    void FormCreate();

private:
    Calculator m_calculator{*this};
};
