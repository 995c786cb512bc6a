// Four one-character texts, indexed 1 to 4 as the calculation speaks of them,
// each held as its character.
#pragma once

#include <array>
#include <string>

class DigitTexts
{
public:
    static constexpr int count = 4;

    // k runs from 1 to 4; anything else is a fault, which std::array::at
    // reports (std::out_of_range, or an abort where there are no exceptions).
    char &operator[](int k) { return m_items.at(static_cast<std::size_t>(k - 1)); }
    const char &operator[](int k) const { return m_items.at(static_cast<std::size_t>(k - 1)); }

    // The four texts joined in index order, 1 first.
    std::string joined() const { return std::string(m_items.data(), count); }

private:
    std::array<char, count> m_items{};
};
