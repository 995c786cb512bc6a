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
    // texts and ends with exitCode().
    bool startsWindow() const { return m_startsWindow; }
    int exitCode() const { return m_exitCode; }
    const QString &standardOutput() const { return m_standardOutput; }
    const QString &standardError() const { return m_standardError; }

    // Prints the texts to stdout and stderr and returns exitCode().
    int report() const;

private:
    bool m_startsWindow = true;
    int m_exitCode = 0;
    QString m_standardOutput;
    QString m_standardError;
};
