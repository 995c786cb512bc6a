// The calculation's texts are Windows-1252 bytes; the windows it runs in
// speak UTF-8. The calculation converts here what crosses to a window and
// back.
#pragma once

#include <string>
#include <string_view>

namespace Windows1252 {

// A character with no Windows-1252 form becomes "?", one "?" for each
// character (an emoji is one), and so does each byte that is not UTF-8.
std::string fromUtf8(std::string_view utf8);
std::string toUtf8(std::string_view bytes);

} // namespace Windows1252
