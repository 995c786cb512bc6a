// What the program asks of the toolkit before its window opens.
#pragma once

class QTranslator;

namespace Toolkit {

// The toolkit's own texts (the entry's context menu) in German, like the rest
// of the program, whatever the desktop's language, from the translator given,
// which must outlive the window; and the window's font for the message boxes
// too. False where the German texts are not there.
bool useGermanTextsAndTheWindowFont(QTranslator &toolkitTexts);

} // namespace Toolkit
