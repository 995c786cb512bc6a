// What every window shows besides the steps: the calculation's messages, the
// text of "About" and the report of an error that left a command. UTF-8, like
// every text that the calculation hands a window.
#pragma once

#include "calcwindow.h"

#include <string>
#include <string_view>

namespace WindowTexts {

inline constexpr std::string_view endMessage = "Ende des Algorithmus erreicht.";
inline constexpr std::string_view tooLongMessage = "Die Zahl darf maximal 4 Stellen lang sein";
// For a number whose four digits are all the same; the spaces are its own.
inline constexpr std::string_view invalidNumberMessage = "           Zahl ungültig             ";
// "Hilfe" where the help page is not in the current folder.
inline constexpr std::string_view helpPageMissingMessage =
    "Die Datei \"hilfe.html\" kann nicht gefunden werden.";

// What the program calculates, who made it, and on what terms it is passed on.
extern const std::string_view about;

// The report of an error that ended a command: its whole message, in the
// calculation's Windows-1252, with a closing "." where the message ends in a
// character whose code sorts after ".".
std::string errorReport(std::string message);

// A step's result in words, for a screen reader: the list's six lines say it
// in figures and rules, which read out as "minus minus minus".
std::string stepSentence(const StepFigures &step);

} // namespace WindowTexts
