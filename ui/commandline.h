// The command line, read before any window exists: "--help" and "--version"
// answer without a display, anything else unknown is refused. The toolkit's
// own options (-platform, -style, ...) pass through to it untouched.
#pragma once

#include <QString>
#include <QStringList>

class CommandLine
{
public:
    // arguments: the whole command line, the program's name first.
    static CommandLine parse(const QStringList &arguments);

    // True when the window is to open; otherwise the program prints its
    // texts with report() and ends.
    bool startsWindow() const { return m_startsWindow; }

    // Prints the texts to stdout and stderr and returns the exit code: 0
    // for an answer, 2 for a command line that was refused.
    int report() const;

private:
    bool m_startsWindow = true;
    QString m_standardOutput;
    QString m_standardError;
};
