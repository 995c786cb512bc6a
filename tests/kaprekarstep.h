// Kaprekar's step worked out independently of the calculator, for the tests
// that check what it computes.
#pragma once

#include <algorithm>
#include <array>
#include <string>

// The larger and the smaller arrangement of the number's four digits, and
// their difference.
inline std::array<int, 3> kaprekarStep(int number)
{
    std::string digits = std::to_string(number);
    digits.insert(0, 4 - digits.size(), '0');
    std::sort(digits.begin(), digits.end());
    const int small = std::stoi(digits);
    std::reverse(digits.begin(), digits.end());
    const int big = std::stoi(digits);
    return {big, small, big - small};
}
