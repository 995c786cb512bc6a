// The program's modal message boxes: plain messages and the error report.
#pragma once

#include <QString>

class MessageBoxes
{
public:
    // The caption of every message box: the executable's file name after the
    // last "/" or "\", cut at its first ".", all but the first character in
    // lower case.
    static QString applicationTitle(const QString &executablePath);
    static QString applicationTitle();

    // A plain message with an "OK" button, centred on the screen; returns when
    // the user has dismissed it.
    static void showMessage(const QString &text);

    // The report of an error that left a command, shown with the error icon.
    static void showErrorReport(const QString &text);
};
