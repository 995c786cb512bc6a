// The calculation's entry points for the page: one window for the whole run
// of the program, as on the desktop.
#include "pagewindow.h"

#include <emscripten.h>

#include <cstddef>

namespace {

PageWindow &Form1()
{
    static PageWindow window;
    return window;
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char *zifferwerk_entryBuffer(std::size_t length)
{
    return Form1().entryBuffer(length);
}

EMSCRIPTEN_KEEPALIVE void zifferwerk_Button1Click(int mode)
{
    Form1().Button1Click(mode);
}

EMSCRIPTEN_KEEPALIVE void zifferwerk_About1Click()
{
    Form1().About1Click();
}
}
