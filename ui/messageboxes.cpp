/*
 * Both public functions end in showBox, which captions a modal box from the running executable's
 * path and returns once it is dismissed.
 */
#include "messageboxes.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace {

void showBox(QMessageBox::Icon icon, const QString &text)
{
    // No parent: the box is centred on the screen, not on the window.
    QMessageBox box(icon, MessageBoxes::applicationTitle(), text, QMessageBox::Ok);
    // Without this Qt guesses the format, and text resembling HTML would lose its tags.
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setIcon(QIcon()); // just "OK", as the message asks
    box.exec();
}

} // namespace

QString MessageBoxes::applicationTitle(const QString &executablePath)
{
    // With no separator both searches give -1, so the name starts at 0; "C:\Tools\ABC.x.exe"
    // yields "Abc".
    const qsizetype separator =
        std::max(executablePath.lastIndexOf(u'/'), executablePath.lastIndexOf(u'\\'));
    QString name = executablePath.mid(separator + 1);
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0) {
        name.truncate(dot);
    }
    return name.left(1) + name.mid(1).toLower();
}

QString MessageBoxes::applicationTitle()
{
    // Needs the application object to exist, since Qt takes the path from it.
    return applicationTitle(QCoreApplication::applicationFilePath());
}

void MessageBoxes::showMessage(const QString &text)
{
    showBox(QMessageBox::NoIcon, text);
}

void MessageBoxes::showErrorReport(const QString &text)
{
    showBox(QMessageBox::Critical, text);
}
