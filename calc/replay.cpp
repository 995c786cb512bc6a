/*
 * Runs the calculator without a real window: replay feeds each command's entry and mode to a
 * ReplayWindow, whose callbacks write lines, steps and boxes into one Replay. The entry of the
 * command under way is also kept in a global behind a mutex, because ReplayDeadline reads it from
 * its own thread to name it when time runs out.
 */
#include "replay.h"

#include "calculator.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// What replayedEntry() gives; the deadline's thread reads it too.
std::mutex entryMutex;
std::string entryUnderWay;

void setEntryUnderWay(const std::string &entry)
{
    const std::lock_guard lock(entryMutex);
    entryUnderWay = entry;
}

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
        setEntryUnderWay(m_replay.entryAfter);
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
        // The eighth step of a command throws before it is recorded, though its lines are already
        // listed. The exception leaves through Button1Click and replay, so the caller gets no
        // Replay.
        if (++m_stepsOfCommand > Replay::longestRun) {
            throw RunWithoutEnd{replayedEntry()};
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
        // Copied now because the list can be emptied once the message returns, as checkout does
        // after four equal digits.
        if (m_replay.boxes.empty()) {
            m_replay.linesAtFirstBox = m_replay.lines;
        }
        m_replay.boxes.push_back(box);
    }

    Replay &m_replay;
    int m_mode = 0;
    int m_stepsOfCommand = 0;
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
        // Comes after setEntryText, since it publishes the entry as it stands at that moment.
        window.beginCommand();
        calculator.Button1Click();
    }
    return result;
}

std::string replayedEntry()
{
    const std::lock_guard lock(entryMutex);
    return entryUnderWay;
}

// m_watch is the last member declared, so the mutex, the condition and the flag exist before the
// thread uses them.
ReplayDeadline::ReplayDeadline(std::string program, std::chrono::seconds limit)
    : m_watch([this, program = std::move(program), limit] {
          std::unique_lock lock(m_mutex);
          // The predicate ignores spurious wakeups and also sees an m_done set before the wait
          // began; false means the limit passed first.
          if (m_finished.wait_for(lock, limit, [this] { return m_done; })) {
              return;
          }
          const std::string line = program + ": the calculation ran for more than " +
                                   std::to_string(limit.count()) + " s, at the entry \"" +
                                   replayedEntry() + "\"\n";
          std::fputs(line.c_str(), stderr);
          std::fflush(stderr);
          // Ends the process without running destructors or exit handlers, while the calculating
          // thread may still be busy.
          std::_Exit(1);
      })
{
}

ReplayDeadline::~ReplayDeadline()
{
    {
        const std::lock_guard lock(m_mutex);
        m_done = true;
    }
    // Wakes the watcher at once; without it, join would wait out the rest of the limit.
    m_finished.notify_one();
    m_watch.join();
}
