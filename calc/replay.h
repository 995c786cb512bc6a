// What the calculation answers to a sequence of commands given in a window
// just opened, as a window would show it: the help page is written from it,
// the window suites compare what a window shows with it, and the transcript
// writes it down for the page's.
#pragma once

#include "calcwindow.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct ReplayedCommand
{
    // What the entry holds when the command is given; none: what the
    // window left in it.
    std::optional<std::string> entry;
    int mode = 0;
};

struct ReplayedBox
{
    std::string text;
    bool error = false;
};

struct Replay
{
    // No run of the routine takes more steps until 6174: a command that
    // lists more is a fault of the calculation, which replay reports by
    // throwing RunWithoutEnd instead of listing on without end.
    static constexpr int longestRun = 7;

    std::vector<std::string> lines;           // the list after the commands
    std::vector<std::string> linesAtFirstBox; // while the first box shows
    std::vector<StepFigures> steps;           // every step listed, in order
    std::vector<ReplayedBox> boxes;
    std::string entryAfter = "1";           // the entry of a window just opened
    std::optional<std::string> startNumber; // none: never set
};

// A command that listed more steps than a run can take. Not a std::exception,
// so that the calculation's own report of a command's errors lets it pass.
struct RunWithoutEnd
{
    std::string entry; // what the entry held when the command was given

    // In one line, for a build that stops on it.
    std::string what() const;
};

// Texts are UTF-8, as a window hands them over.
Replay replay(const std::vector<ReplayedCommand> &commands);

// The entry of the command that a replay gives now, or last gave.
std::string replayedEntry();

// The bound on a program that replays commands to write a file for the
// build (the help page, the transcript): past the time given it ends the
// program with one line that names it, the time and the entry under way,
// where a fault of the calculation never returns from a command.
class ReplayDeadline
{
public:
    ReplayDeadline(std::string program, std::chrono::seconds limit);
    ~ReplayDeadline();
    ReplayDeadline(const ReplayDeadline &) = delete;
    ReplayDeadline &operator=(const ReplayDeadline &) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_finished;
    bool m_done = false;
    std::thread m_watch;
};
