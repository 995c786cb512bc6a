#include "replay.h"

#include "calculator.h"

#include <string>

namespace {

// A window that writes what the calculation shows into a Replay, and stops a
// command that lists more steps than a run takes.
class ReplayWindow : public CalcWindow
{
public:
    explicit ReplayWindow(Replay &replay) : m_replay(replay) {}

    void setMode(int mode) { m_mode = mode; }

    // A command begins: it may list a whole run, and no more.
    void beginCommand()
    {
        m_stepsOfCommand = 0;
        m_entryOfCommand = m_replay.entryAfter;
    }

    std::string entryText() const override { return m_replay.entryAfter; }
    void setEntryText(const std::string &text) override { m_replay.entryAfter = text; }
    void setStartNumberCaption(const std::string &caption) override
    {
        m_replay.startNumber = caption;
    }
    void addStepLine(const std::string &line) override { m_replay.lines.push_back(line); }
    void stepListed(const StepFigures &step) override
    {
        if (++m_stepsOfCommand > Replay::longestRun) {
            throw RunWithoutEnd{m_entryOfCommand};
        }
        m_replay.steps.push_back(step);
    }
    void clearStepLines() override { m_replay.lines.clear(); }
    int modeIndex() const override { return m_mode; }
    void showMessage(const std::string &text) override { show({text, false}); }
    void showErrorReport(const std::string &text) override { show({text, true}); }

private:
    void show(const ReplayedBox &box)
    {
        if (m_replay.boxes.empty()) {
            m_replay.linesAtFirstBox = m_replay.lines;
        }
        m_replay.boxes.push_back(box);
    }

    Replay &m_replay;
    int m_mode = 0;
    int m_stepsOfCommand = 0;
    std::string m_entryOfCommand;
};

} // namespace

std::string RunWithoutEnd::what() const
{
    return "the entry \"" + entry + "\" listed more than " + std::to_string(Replay::longestRun) +
           " steps in one command, which no run of the routine takes";
}

Replay replay(const std::vector<ReplayedCommand> &commands)
{
    Replay result;
    ReplayWindow window(result);
    Calculator calculator(window);
    calculator.FormCreate();
    for (const ReplayedCommand &command : commands) {
        if (command.entry) {
            window.setEntryText(*command.entry);
        }
        window.setMode(command.mode);
        window.beginCommand();
        calculator.Button1Click();
    }
    return result;
}
