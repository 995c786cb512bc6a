// Starts a program and the toolkit's floor, one after the other, RUNS times
// each on the X display, and reports the medians of the time until each one's
// window (titled as given) was mapped and of its resident memory half a
// second later, with the program's ratio to the floor.
// Usage: startup_probe RUNS TITLE PROGRAM [ARGS...] -- TITLE FLOOR [ARGS...]
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Reads the figure from the process's status file under /proc, and gives -1 when the file or its
// VmRSS line is missing, as for a process that has ended.
long residentKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            // The label is six characters long; strtol skips the padding after it and stops before
            // the unit, so "VmRSS:   51200 kB" gives 51200.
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
    // Xlib allocated the name, so it is released here, after the comparison.
    XFree(name);
    return same;
}

struct Launch
{
    const char *title;
    // The pointers are argv's own, so nothing is copied or freed.
    std::vector<char *> arguments; // ends in a null pointer, for execvp
};

struct Sample
{
    double toMapMs;
    double residentKib;
};

Sample measure(Display *display, const Launch &launch)
{
    // Taken before the fork, so that creating the process and loading the program count as
    // startup.
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(launch.arguments[0], launch.arguments.data());
        // Reached only when execvp fails; _exit leaves the parent's copied stdio buffers and exit
        // handlers alone.
        _exit(127);
    }

    XEvent event;
    do {
        XNextEvent(display, &event);
    } while (event.type != MapNotify || !hasTitle(display, event.xmap.window, launch.title));
    const std::chrono::duration<double, std::milli> toMap =
        std::chrono::steady_clock::now() - start;

    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // Read while the process still runs, since a dead one has no VmRSS line; the pause before it
    // is not part of the measured time.
    const long resident = residentKib(pid);
    kill(pid, SIGTERM);
    // Reaps the child, so that it is gone before the next launch starts.
    waitpid(pid, nullptr, 0);
    return {toMap.count(), static_cast<double>(resident)};
}

// Takes a copy because sorting reorders it, and needs at least one value. For 10, 20, 30, 40
// middle is 2, and the result is (20 + 30) / 2 = 25.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double medianOf(const std::vector<Sample> &samples, double Sample::*figure)
{
    std::vector<double> values;
    std::transform(samples.begin(), samples.end(), std::back_inserter(values),
                   [figure](const Sample &sample) { return sample.*figure; });
    return median(values);
}

void report(const char *what, const char *unit, int runs, const std::vector<Sample> &program,
            const std::vector<Sample> &floor, double Sample::*figure)
{
    const double p = medianOf(program, figure);
    const double f = medianOf(floor, figure);
    std::printf("%-26s median of %d: zifferwerk %.1f %s, floor %.1f %s, ratio %.3f\n", what, runs,
                p, unit, f, unit, p / f);
}

} // namespace

int main(int argc, char *argv[])
{
    // The first "--" ends the program's part. Without one, separator is the end of argv, its
    // distance to the end is 0, and the usage text follows. The shortest valid call has seven
    // entries, with "--" at index 4.
    const auto separator = std::find_if(
        argv + 1, argv + argc, [](const char *argument) { return !std::strcmp(argument, "--"); });
    if (argc < 7 || separator - argv < 4 || argv + argc - separator < 3) {
        std::fprintf(stderr, "usage: %s RUNS TITLE PROGRAM [ARGS...] -- TITLE FLOOR [ARGS...]\n",
                     argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    Launch program{argv[2], {argv + 3, separator}};
    Launch floor{separator[1], {separator + 2, argv + argc}};
    program.arguments.push_back(nullptr);
    floor.arguments.push_back(nullptr);

    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    // Asks the root window for news of its children, which is where MapNotify comes from; the
    // XSync has the server act on it before the first launch.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    std::vector<Sample> ofProgram;
    std::vector<Sample> ofFloor;
    for (int run = 1; run <= runs; ++run) {
        // Taking turns spreads a slow change in the machine's load over both sets of samples.
        ofProgram.push_back(measure(display, program));
        ofFloor.push_back(measure(display, floor));
        std::fprintf(stderr, "\rrun %d of %d", run, runs);
    }
    std::fprintf(stderr, "\n");
    XCloseDisplay(display);

    report("time until window mapped", "ms", runs, ofProgram, ofFloor, &Sample::toMapMs);
    report("resident memory", "KiB", runs, ofProgram, ofFloor, &Sample::residentKib);
    return 0;
}
