// Four one-character texts, indexed 1 to 4 as the calculation speaks of them.
#pragma once

#include <array>
#include <string>

class DigitTexts
{
public:
    static constexpr int count = 4;

    // k runs from 1 to 4; anything else throws std::out_of_range.
    std::string &operator[](int k) { return m_items.at(static_cast<std::size_t>(k - 1)); }
    const std::string &operator[](int k) const
    {
        return m_items.at(static_cast<std::size_t>(k - 1));
    }

    // The four texts joined in index order, 1 first.
    std::string joined() const { return m_items[0] + m_items[1] + m_items[2] + m_items[3]; }

private:
    std::array<std::string, count> m_items;
};
