#include "tform1.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // The toolkit's own texts (the entry's context menu) in German, like the
    // rest of the program, whatever the desktop's language.
    QTranslator toolkitTexts;
    if (toolkitTexts.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&toolkitTexts);
    }
    // Message boxes speak in the window's font, too.
    QApplication::setFont(TForm1::windowFont());
    application.setWindowIcon(QIcon(QStringLiteral(":/zifferwerk.png")));

    TForm1 Form1;
    Form1.show();
    return application.exec();
}
