#include "pagewindow.h"

// The page's side of each change, functions the page hands the
// WebAssembly when it starts it. Bytes are handed over as an address and a
// length, so that a pasted NUL crosses like any other character.
#define FROM_PAGE(name) __attribute__((import_module("page"), import_name(name)))
extern "C" {
FROM_PAGE("setEntry") void pageSetEntry(const char *bytes, std::size_t length);
FROM_PAGE("setStartNumber") void pageSetStartNumber(const char *bytes, std::size_t length);
FROM_PAGE("addStepLine") void pageAddStepLine(const char *bytes, std::size_t length);
FROM_PAGE("clearStepLines") void pageClearStepLines();
FROM_PAGE("showMessage") void pageShowMessage(const char *bytes, std::size_t length, bool error);
}

PageWindow::PageWindow()
{
    FormCreate();
}

char *PageWindow::entryBuffer(std::size_t length)
{
    m_entry.resize(length);
    return m_entry.data();
}

std::string PageWindow::entryText() const
{
    return m_entry;
}

void PageWindow::setEntryText(const std::string &text)
{
    m_entry = text;
    pageSetEntry(text.data(), text.size());
}

void PageWindow::setStartNumberCaption(const std::string &caption)
{
    pageSetStartNumber(caption.data(), caption.size());
}

void PageWindow::addStepLine(const std::string &line)
{
    pageAddStepLine(line.data(), line.size());
}

void PageWindow::clearStepLines()
{
    pageClearStepLines();
}

int PageWindow::modeIndex() const
{
    return m_mode;
}

void PageWindow::showMessage(const std::string &text)
{
    pageShowMessage(text.data(), text.size(), false);
}

void PageWindow::showErrorReport(const std::string &text)
{
    pageShowMessage(text.data(), text.size(), true);
}

void PageWindow::Button1Click(int mode)
{
    m_mode = mode;
    m_calculator.Button1Click();
}

void PageWindow::About1Click()
{
    m_calculator.About1Click();
}

void PageWindow::FormCreate()
{
    m_calculator.FormCreate();
}
