// The calculation's entry points for the page: one window for the whole run
// of the program, as on the desktop.
#include "pagewindow.h"

#include <emscripten.h>

#include <cstddef>

namespace {

// Made when the page starts the calculation (_initialize).
PageWindow window;

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char *zifferwerk_entryBuffer(std::size_t length)
{
    return window.entryBuffer(length);
}

EMSCRIPTEN_KEEPALIVE void zifferwerk_Button1Click(int mode)
{
    window.Button1Click(mode);
}

EMSCRIPTEN_KEEPALIVE void zifferwerk_About1Click()
{
    window.About1Click();
}
}
