#include "commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <cstdio>

namespace {

// Like the shell's own tools: 2 for a command line that cannot be used.
constexpr int usageErrorCode = 2;

// The options that QGuiApplication, QApplication and the platform plugins
// take from the command line themselves, with and without a value.
QList<QCommandLineOption> toolkitOptions()
{
    QList<QCommandLineOption> options;
    for (const char *name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
          "qwindowicon", "qwindowtitle", "session", "style", "stylesheet", "display", "name",
          "geometry", "title", "icon", "qmljsdebugger"}) {
        options.append(
            QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    }
    for (const char *name : {"reverse", "widgetcount", "testability", "nograb", "dograb", "sync"}) {
        options.append(QCommandLineOption(QString::fromLatin1(name)));
    }
    return options;
}

// The argument as it was typed that names the option called name.
QString typedOption(const QStringList &arguments, const QString &name)
{
    for (const QString &argument : arguments.mid(1)) {
        QString bare = argument.section(u'=', 0, 0);
        while (bare.startsWith(u'-')) {
            bare.remove(0, 1);
        }
        if (argument.startsWith(u'-') && bare == name) {
            return argument.section(u'=', 0, 0);
        }
    }
    return name;
}

QString refusal(const QString &problem)
{
    return QStringLiteral("zifferwerk: %1 (siehe „zifferwerk --help“)\n").arg(problem);
}

QString usage()
{
    return QStringLiteral(
        "Aufruf: zifferwerk [Option]\n"
        "Rechnet die Routine von Kaprekar für Zahlen mit bis zu vier Stellen Schritt für\n"
        "Schritt vor. Ohne Option öffnet sich das Fenster des Rechners.\n"
        "\n"
        "Optionen:\n"
        "  -h, --help      diese Hilfe zeigen und beenden\n"
        "  -v, --version   die Versionsnummer zeigen und beenden\n");
}

QString versionLine()
{
    return QStringLiteral("zifferwerk " ZIFFERWERK_VERSION);
}

} // namespace

CommandLine CommandLine::parse(const QStringList &arguments)
{
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    QCommandLineParser parser;
    // The toolkit's options have one dash and long names: "-platform" is one
    // option, not "-p -l -a ...".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({help, version});
    parser.addOptions(toolkitOptions());

    CommandLine result;
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        result.m_standardError =
            unknown.isEmpty()
                ? refusal(QStringLiteral("Fehlender oder überzähliger Wert einer Option"))
                : refusal(QStringLiteral("Unbekannte Option „%1“")
                              .arg(typedOption(arguments, unknown.first())));
    } else if (parser.isSet(help)) {
        result.m_standardOutput = usage();
    } else if (parser.isSet(version)) {
        result.m_standardOutput = versionLine() + u'\n';
    } else if (!parser.positionalArguments().isEmpty()) {
        result.m_standardError = refusal(
            QStringLiteral("Unerwartetes Argument „%1“").arg(parser.positionalArguments().first()));
    } else {
        return result;
    }
    result.m_startsWindow = false;
    return result;
}

int CommandLine::report() const
{
    // UTF-8, as terminals on Linux take it; the same bytes on Windows.
    std::fputs(m_standardOutput.toUtf8().constData(), stdout);
    std::fputs(m_standardError.toUtf8().constData(), stderr);
    std::fflush(stdout);
    return m_standardError.isEmpty() ? 0 : usageErrorCode;
}
