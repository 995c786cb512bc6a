#include "commandline.h"
#include "displayguard.h"
#include "tform1.h"
#include "toolkit.h"

#include <QApplication>
#include <QIcon>
#include <QTranslator>

namespace {

// The program's picture in the sizes a window's title bar and task list ask
// for, so that it stays sharp at twice the scale.
QIcon programIcon()
{
    QIcon icon;
    for (int size : {ZIFFERWERK_WINDOW_ICON_SIZES}) {
        icon.addFile(QStringLiteral(":/icons/zifferwerk-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int index = 0; index < argc; ++index) {
        arguments.append(QString::fromLocal8Bit(argv[index]));
    }
    return arguments;
}

} // namespace

int main(int argc, char *argv[])
{
    // "--help" and "--version" answer before the toolkit looks for a display.
    const CommandLine commandLine = CommandLine::parse(argumentsOf(argc, argv));
    if (!commandLine.startsWindow()) {
        return commandLine.report();
    }

    DisplayGuard displayGuard;
    QApplication application(argc, argv);
    displayGuard.release();

    // The desktop matches the window to its entry by these: the class of an
    // X11 window is the application's name, a Wayland window's id is the
    // entry's name.
    QApplication::setApplicationName(QStringLiteral(ZIFFERWERK_APP_NAME));
    QGuiApplication::setDesktopFileName(QStringLiteral(ZIFFERWERK_APP_ID));

    QTranslator toolkitTexts;
    Toolkit::useGermanTextsAndTheWindowFont(toolkitTexts);
    application.setWindowIcon(programIcon());

    TForm1 Form1;
    Form1.show();
    return application.exec();
}
