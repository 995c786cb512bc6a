// The routine over every start number, as the help page shows it: each of
// the 10,000 texts from 0000 to 9999 (an entry as the calculation pads it) run
// by the calculator in the all-steps mode, as a window runs it.
#pragma once

#include "replay.h"

#include <array>
#include <set>
#include <string>
#include <vector>

struct Overview
{
    // No start number takes more steps until 6174.
    static constexpr int longestRun = Replay::longestRun;

    static constexpr int starts = 10'000;

    // How many steps each start number takes until 6174, from 0000 on;
    // 0 for a start number refused after its first step.
    std::array<int, starts> stepsByStart{};
    // How many start numbers reach 6174 after that many steps (index 0 unused).
    std::array<int, longestRun + 1> startsBySteps{};
    // The start numbers refused after their first step: four equal digits.
    std::vector<std::string> refused;
    // The start numbers that take the longest run, in order.
    std::vector<std::string> longestRunStarts;
    // Every difference that a first step gives, but for the refused numbers'.
    std::set<int> firstDifferences;
};

Overview computeOverview();
