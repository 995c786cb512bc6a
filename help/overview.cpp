#include "overview.h"

#include "calculator.h"
#include "replay.h"
#include "windowtexts.h"

#include <stdexcept>

namespace {

// Whether a run showed exactly one box, with that text and no error sign.
bool onlyBox(const Replay &run, std::string_view text)
{
    return run.boxes.size() == 1 && run.boxes.front().text == text && !run.boxes.front().error;
}

} // namespace

Overview computeOverview()
{
    static_assert(Calculator::longestEntry >= DigitTexts::count,
                  "the overview runs every start number of four digits, which the longest entry "
                  "that a command takes must allow");
    Overview overview;
    for (int number = 0; number < Overview::starts; ++number) {
        std::string start = std::to_string(number);
        start.insert(0, 4 - start.size(), '0');
        const Replay run = replay({{start, CalcWindow::allStepsAtOnce}});
        if (onlyBox(run, WindowTexts::invalidNumberMessage)) {
            overview.refused.push_back(start);
            continue;
        }
        const int steps = static_cast<int>(run.steps.size());
        if (!onlyBox(run, WindowTexts::endMessage) || steps < 1 || steps > Overview::longestRun) {
            throw std::runtime_error("start number " + start + " did not end as a run does");
        }
        overview.stepsByStart.at(static_cast<std::size_t>(number)) = steps;
        ++overview.startsBySteps.at(steps);
        if (steps == Overview::longestRun) {
            overview.longestRunStarts.push_back(start);
        }
        overview.firstDifferences.insert(run.steps.front().difference);
    }
    return overview;
}
