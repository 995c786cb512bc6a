// The boundary between Qt's Unicode strings and the calculation's 8-bit texts.
#pragma once

#include <QString>

#include <string>

class Windows1252
{
public:
    // A character with no Windows-1252 form becomes "?".
    static std::string encode(const QString &text);
    static QString decode(const std::string &bytes);
};
