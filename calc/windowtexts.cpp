/*
 * Holds the longer window text and builds the two that depend on a result: the error report and
 * the spoken step.
 */
#include "windowtexts.h"

#include "conversions.h"
#include "windows1252.h"

namespace WindowTexts {

const std::string_view about =
    "Zifferwerk führt die Routine von Kaprekar für Zahlen mit bis zu vier Stellen aus: Die "
    "Ziffern werden absteigend und aufsteigend geordnet, die kleinere Zahl wird von der größeren "
    "abgezogen, bis 6174 erreicht ist.\n\n"
    "Geschrieben von den Entwicklern von Zifferwerk.\n\n"
    "Zifferwerk ist freie Software unter der MIT-Lizenz: Sie dürfen es verwenden, verändern und "
    "weitergeben, wenn der Urheberrechtsvermerk und der Lizenztext erhalten bleiben. Es wird "
    "ohne jede Gewährleistung überlassen.";

std::string errorReport(std::string message)
{
    // The rule compares the code of the calculation's own character set.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        // A final "t" (0x74) sorts after "." (0x2E) and gets the full stop; a final "!" (0x21) or
        // "." does not.
        message += '.';
    }
    return Windows1252::toUtf8(message);
}

// Numbers lose their leading zeros: entry 0014 gives "Schritt 1: 4100 minus 14 gleich 4086".
std::string stepSentence(const StepFigures &step)
{
    return "Schritt " + IntToStr(step.number) + ": " + IntToStr(step.larger) + " minus " +
           IntToStr(step.smaller) + " gleich " + IntToStr(step.difference);
}

} // namespace WindowTexts
