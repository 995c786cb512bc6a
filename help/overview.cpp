#include "overview.h"

#include "calculator.h"
#include "windowtexts.h"

#include <stdexcept>

namespace {

// A window that only records: the entry it is given, the lines and figures
// of the steps, and the messages.
class RecordingWindow : public CalcWindow
{
public:
    explicit RecordingWindow(std::string entry) : m_entry(std::move(entry)) {}

    std::string entryText() const override { return m_entry; }
    void setEntryText(const std::string &text) override { m_entry = text; }
    void setStartNumberCaption(const std::string & /*caption*/) override {}
    void addStepLine(const std::string &line) override { lines.push_back(line); }
    void stepListed(const StepFigures &step) override { steps.push_back(step); }
    void clearStepLines() override { lines.clear(); }
    int modeIndex() const override { return allStepsAtOnce; }
    void showMessage(const std::string &text) override { messages.push_back(text); }
    void showErrorReport(const std::string &text) override
    {
        throw std::runtime_error("error report for a start number: " + text);
    }

    std::vector<std::string> lines;
    std::vector<StepFigures> steps;
    std::vector<std::string> messages;

private:
    std::string m_entry;
};

RecordingWindow runAllSteps(const std::string &entry)
{
    RecordingWindow window(entry);
    Calculator calculator(window);
    calculator.FormCreate();
    calculator.Button1Click();
    return window;
}

} // namespace

Overview computeOverview()
{
    Overview overview;
    for (int number = 0; number <= 9999; ++number) {
        std::string start = std::to_string(number);
        start.insert(0, 4 - start.size(), '0');
        const RecordingWindow window = runAllSteps(start);
        if (window.messages ==
            std::vector<std::string>{std::string(WindowTexts::invalidNumberMessage)}) {
            overview.refused.push_back(start);
            continue;
        }
        const int steps = static_cast<int>(window.steps.size());
        if (window.messages != std::vector<std::string>{std::string(WindowTexts::endMessage)} ||
            steps < 1 || steps > Overview::longestRun) {
            throw std::runtime_error("start number " + start + " did not end as a run does");
        }
        ++overview.startsBySteps.at(steps);
        if (steps == Overview::longestRun) {
            overview.longestRunStarts.push_back(start);
        }
        overview.firstDifferences.insert(window.steps.front().difference);
    }
    return overview;
}

std::vector<std::string> allStepLines(const std::string &entry)
{
    return runAllSteps(entry).lines;
}
