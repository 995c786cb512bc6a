// The calculation's texts and the layout's captions, which are UTF-8, as the
// toolkit's strings, for the window and its tests.
#pragma once

#include <QString>

#include <string_view>

inline QString toQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
