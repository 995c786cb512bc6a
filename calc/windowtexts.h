// What every window of the calculation says besides the calculation's own
// messages, in Windows-1252 like every text of the calculation.
#pragma once

#include <exception>
#include <string>

class WindowTexts
{
public:
    // The text of "About": what the program calculates, who made it, and on
    // what terms it is passed on.
    static const std::string about;

    // The text of the report of an error that left a command: its message,
    // with a closing "." where the message ends in a character whose code
    // sorts after ".".
    static std::string errorReport(std::string message);
    // The same for the error itself: the whole message of a conversion error
    // (a NUL of the rejected text included), what() of any other.
    static std::string errorReport(const std::exception &error);
};
