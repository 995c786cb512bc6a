/*
 * Gives the whole application the window's font, then loads Qt's German texts and installs them.
 */
#include "toolkit.h"

#include "tform1.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool Toolkit::useGermanTextsAndTheWindowFont(QTranslator &toolkitTexts)
{
    QApplication::setFont(TForm1::windowFont());
    if (!toolkitTexts.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // The font set above stays in force; only the translator is left uninstalled.
        return false;
    }
    QApplication::installTranslator(&toolkitTexts);
    return true;
}
