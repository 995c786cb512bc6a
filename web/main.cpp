// The calculation's entry points for the page: one window for the whole run
// of the program, as on the desktop.
#include "pagewindow.h"

#include <emscripten.h>

namespace {

PageWindow &Form1()
{
    static PageWindow window;
    return window;
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void zifferwerk_Button1Click()
{
    Form1().Button1Click();
}

EMSCRIPTEN_KEEPALIVE void zifferwerk_About1Click()
{
    Form1().About1Click();
}
}
