#include "windowtexts.h"

#include "conversions.h"

// "\xFC" is "ü", "\xF6" "ö", "\xDF" "ß", "\xE4" "ä"; a literal ends after each,
// so that no letter that follows is read as part of the escape.
const std::string WindowTexts::about =
    "Zifferwerk f\xFC"
    "hrt die Routine von Kaprekar f\xFC"
    "r Zahlen mit bis zu vier Stellen aus: Die Ziffern werden absteigend und aufsteigend "
    "geordnet, die kleinere Zahl wird von der gr\xF6\xDF"
    "eren abgezogen, bis 6174 erreicht ist.\n\n"
    "Geschrieben von den Entwicklern von Zifferwerk.\n\n"
    "Zifferwerk ist freie Software unter der MIT-Lizenz: Sie d\xFC"
    "rfen es verwenden, ver\xE4"
    "ndern und weitergeben, wenn der Urheberrechtsvermerk und der Lizenztext erhalten "
    "bleiben. Es wird ohne jede Gew\xE4"
    "hrleistung \xFC"
    "berlassen.";

std::string WindowTexts::errorReport(std::string message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        message += '.';
    }
    return message;
}

std::string WindowTexts::errorReport(const std::exception &error)
{
    const auto *conversionError = dynamic_cast<const EConvertError *>(&error);
    return errorReport(conversionError ? conversionError->message() : std::string(error.what()));
}
