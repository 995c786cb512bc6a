// The program's modal message boxes: plain messages and the error report.
#pragma once

#include <QString>

namespace MessageBoxes {

// The caption of every message box: the executable's file name after the
// last "/" or "\", cut at its first ".", all but the first character in
// lower case.
QString applicationTitle(const QString &executablePath);
QString applicationTitle();

// A plain message with an "OK" button, centred on the screen; returns when
// the user has dismissed it.
void showMessage(const QString &text);

// The report of an error that left a command, shown with the error icon.
void showErrorReport(const QString &text);

} // namespace MessageBoxes
