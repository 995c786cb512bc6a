#include "pagewindow.h"

#include "windowtexts.h"

#include <cstddef>

// The page's side of each change, functions the page hands the
// WebAssembly when it starts it. Texts are handed over as an address and a
// length of UTF-8, so that a pasted NUL crosses like any other character.
#define FROM_PAGE(name) __attribute__((import_module("page"), import_name(name)))
extern "C" {
FROM_PAGE("setEntry") void pageSetEntry(const char *bytes, std::size_t length);
FROM_PAGE("setStartNumber") void pageSetStartNumber(const char *bytes, std::size_t length);
FROM_PAGE("addStepLine") void pageAddStepLine(const char *bytes, std::size_t length);
FROM_PAGE("stepListed") void pageStepListed(const char *bytes, std::size_t length);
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

namespace {

// Hands a text of the calculation to one of the page's functions, with the
// further arguments that function takes after it.
template <typename... Rest>
void toPage(void (*pageFunction)(const char *, std::size_t, Rest...), const std::string &text,
            Rest... rest)
{
    pageFunction(text.data(), text.size(), rest...);
}

} // namespace

std::string PageWindow::entryText() const
{
    return m_entry;
}

void PageWindow::setEntryText(const std::string &text)
{
    m_entry = text;
    toPage(pageSetEntry, m_entry);
}

void PageWindow::setStartNumberCaption(const std::string &caption)
{
    toPage(pageSetStartNumber, caption);
}

void PageWindow::addStepLine(const std::string &line)
{
    toPage(pageAddStepLine, line);
}

void PageWindow::stepListed(const StepFigures &step)
{
    toPage(pageStepListed, WindowTexts::stepSentence(step));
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
    toPage(pageShowMessage, text, false);
}

void PageWindow::showErrorReport(const std::string &text)
{
    toPage(pageShowMessage, text, true);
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
