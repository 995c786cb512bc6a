#include "pagewindow.h"

#include <emscripten.h>

// The page's side of each change. Bytes are handed over as an address and a
// length, so that a pasted NUL crosses like any other character.
EM_JS(void, pageSetEntry, (const char *bytes, std::size_t length),
      { Module.page.setEntryBytes(HEAPU8.slice(bytes, bytes + length)); });
EM_JS(void, pageSetStartNumber, (const char *bytes, std::size_t length),
      { Module.page.setStartNumberBytes(HEAPU8.slice(bytes, bytes + length)); });
EM_JS(void, pageAddStepLine, (const char *bytes, std::size_t length),
      { Module.page.addStepLineBytes(HEAPU8.slice(bytes, bytes + length)); });
EM_JS(void, pageClearStepLines, (), { Module.page.clearStepLines(); });
EM_JS(void, pageShowMessage, (const char *bytes, std::size_t length, bool error),
      { Module.page.showMessageBytes(HEAPU8.slice(bytes, bytes + length), error); });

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
