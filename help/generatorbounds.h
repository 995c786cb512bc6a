// The bounds of a program that writes a file for the build from replays of
// the calculation (the help page, the transcript): five seconds and 128 MB.
// Past either it ends with one line that names the entry under way, so that
// a fault of the calculation stops the build at once instead of taking the
// machine's time and memory. A build for this machine only: POSIX.
#pragma once

#include "replay.h"

#include <sys/resource.h>

#include <chrono>
#include <string>

class GeneratorBounds
{
public:
    static constexpr std::chrono::seconds longest{5};
    static constexpr rlim_t mostBytes = rlim_t{128} << 20;

    explicit GeneratorBounds(const std::string &program) : m_deadline(program, longest)
    {
        // AddressSanitizer reserves far more address space than it uses.
#if !defined(__SANITIZE_ADDRESS__)
        const rlimit memory{mostBytes, mostBytes};
        setrlimit(RLIMIT_AS, &memory);
#endif
    }

    // The line for an allocation that failed: the memory is used up.
    static std::string outOfMemory()
    {
        return "the calculation used more than " + std::to_string(mostBytes >> 20) +
               " MB, at the entry \"" + replayedEntry() + "\"";
    }

private:
    ReplayDeadline m_deadline;
};
