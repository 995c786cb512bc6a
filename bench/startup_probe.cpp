// Starts a program and reports how long it took until its window titled as
// given was mapped on the X display, and its resident memory a moment later.
// Usage: startup_probe TITLE SETTLE_MS PROGRAM [ARGS...]
// Prints: MILLISECONDS_TO_MAP RESIDENT_KIB
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

long residentKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

bool hasTitle(Display *display, Window window, const char *title)
{
    char *name = nullptr;
    if (!XFetchName(display, window, &name) || !name) {
        return false;
    }
    const bool same = std::strcmp(name, title) == 0;
    XFree(name);
    return same;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s TITLE SETTLE_MS PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const char *title = argv[1];
    const int settleMs = std::atoi(argv[2]);

    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[3], argv + 3);
        _exit(127);
    }

    XEvent event;
    do {
        XNextEvent(display, &event);
    } while (event.type != MapNotify || !hasTitle(display, event.xmap.window, title));
    const std::chrono::duration<double, std::milli> toMap =
        std::chrono::steady_clock::now() - start;

    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    const long resident = residentKib(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);

    std::printf("%.2f %ld\n", toMap.count(), resident);
    return 0;
}
