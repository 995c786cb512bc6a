#include "tform1.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // Message boxes speak in the window's font, too.
    QApplication::setFont(TForm1::windowFont());
    application.setWindowIcon(QIcon(QStringLiteral(":/zifferwerk.png")));

    TForm1 Form1;
    Form1.show();
    return application.exec();
}
