// The toolkit's floor: an empty Qt 6 main window with a menu bar, and nothing
// else, to compare the program's startup and memory with.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.menuBar()->addMenu(QStringLiteral("Programm"));
    window.resize(241, 245);
    window.show();
    return application.exec();
}
