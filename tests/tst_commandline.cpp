// The program's command line, run as a user runs it: "--help" and
// "--version" answer without a display, a wrong command line is refused in
// one line, and a start without any display ends in one line, not a crash;
// what the toolkit says on a good start reaches the user all the same.
#include "displayguard.h"

#include <QDir>
#include <QLibraryInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();
    void noDisplay_data();
    void noDisplay();
    void unknownPlatform();
    void helpListsEveryOption();
    void goodStartPassesOnWhatTheToolkitSaid();
};

namespace {

struct Run
{
    QProcess::ExitStatus status;
    int exitCode;
    QString output;
    QString error;
};

// The environment of the tests with no display of any kind.
QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    return environment;
}

Run runProgram(const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QDir(QCoreApplication::applicationDirPath())
                      .filePath(QStringLiteral(ZIFFERWERK_EXECUTABLE)),
                  arguments);
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
    }
    // Windows writes a line's end as "\r\n".
    const auto text = [](const QByteArray &bytes) {
        return QString::fromUtf8(bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    };
    return {program.exitStatus(), program.exitCode(), text(program.readAllStandardOutput()),
            text(program.readAllStandardError())};
}

} // namespace

void TestCommandLine::answersWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // What stdout must begin with; empty: nothing.
    QTest::addColumn<QString>("outputStart");
    // What the one line on stderr must name; empty: nothing on stderr.
    QTest::addColumn<QString>("errorNames");

    const QString usage = QStringLiteral("Aufruf: zifferwerk [Option]\n");
    const QString version = QStringLiteral("zifferwerk " ZIFFERWERK_VERSION "\n");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << "";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << "";
    QTest::newRow("--help wins over --version")
        << QStringList{"--version", "--help"} << 0 << usage << "";
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << "";
    QTest::newRow("-v") << QStringList{"-v"} << 0 << version << "";
    QTest::newRow("toolkit options pass")
        << QStringList{"-platform", "offscreen", "--style=fusion", "-reverse", "-v"} << 0 << version
        << "";
    QTest::newRow("toolkit option with its value")
        << QStringList{"-icon", "zifferwerk.png", "-v"} << 0 << version << "";
    QTest::newRow("unknown long option") << QStringList{"--bogus"} << 2 << ""
                                         << "„--bogus“";
    QTest::newRow("unknown with value") << QStringList{"--bogus=1"} << 2 << ""
                                        << "„--bogus“";
    QTest::newRow("unknown short option") << QStringList{"-x"} << 2 << ""
                                          << "„-x“";
    QTest::newRow("unknown after --help") << QStringList{"--help", "-q"} << 2 << ""
                                          << "„-q“";
    QTest::newRow("an argument") << QStringList{"1234"} << 2 << ""
                                 << "„1234“";
    QTest::newRow("toolkit option without its value") << QStringList{"-platform"} << 2 << ""
                                                      << "Wert";
    QTest::newRow("value for a flag") << QStringList{"--version=2"} << 2 << ""
                                      << "Wert";
}

void TestCommandLine::answersWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, outputStart);
    QFETCH(QString, errorNames);

    const Run run = runProgram(arguments, withoutDisplay());
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exitCode, exitCode);
    if (outputStart.isEmpty()) {
        QCOMPARE(run.output, QString());
    } else {
        QVERIFY2(run.output.startsWith(outputStart), qPrintable(run.output));
    }
    if (errorNames.isEmpty()) {
        QCOMPARE(run.error, QString());
    } else {
        QVERIFY2(run.error.startsWith(QStringLiteral("zifferwerk: ")), qPrintable(run.error));
        QVERIFY2(run.error.contains(errorNames), qPrintable(run.error));
        QVERIFY2(run.error.contains(QStringLiteral("zifferwerk --help")), qPrintable(run.error));
        QCOMPARE(run.error.count(u'\n'), 1);
        QVERIFY(run.error.endsWith(u'\n'));
    }
}

void TestCommandLine::noDisplay_data()
{
    // NAME=VALUE each.
    QTest::addColumn<QStringList>("variables");
    // False where a system library below the toolkit has a line of its own
    // to say first (libwayland, about the session folder).
    QTest::addColumn<bool>("onlyLine");

    QTest::newRow("none at all") << QStringList{} << true;
    QTest::newRow("X11 display that is not there") << QStringList{"DISPLAY=:4711"} << true;
    QTest::newRow("Wayland display that is not there")
        << QStringList{"WAYLAND_DISPLAY=zifferwerk-no-such-display"} << false;
    QTest::newRow("Wayland platform, no compositor")
        << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=zifferwerk-no-such-display"}
        << false;
}

void TestCommandLine::noDisplay()
{
    QFETCH(QStringList, variables);
    QFETCH(bool, onlyLine);
#ifdef Q_OS_WIN
    QSKIP("Windows always has its desktop to show windows on.");
#endif
    const bool waylandPlatform = variables.contains(QStringLiteral("QT_QPA_PLATFORM=wayland"));
    if (waylandPlatform && QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms")
                               .entryList({QStringLiteral("*wayland*")})
                               .isEmpty()) {
        QSKIP("The toolkit's Wayland platform is not installed (qt6-wayland).");
    }

    QProcessEnvironment environment = withoutDisplay();
    for (const QString &variable : variables) {
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    }
    const Run run = runProgram({}, environment);
    QCOMPARE(run.status, QProcess::NormalExit); // no abort, no core dump
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.output, QString());
    const QStringList lines = run.error.split(u'\n', Qt::SkipEmptyParts);
    QVERIFY2(!lines.isEmpty() &&
                 lines.last().startsWith(QStringLiteral("zifferwerk: Keine grafische Anzeige")),
             qPrintable(run.error));
    QVERIFY2(!run.error.contains(QStringLiteral("Reinstalling")), qPrintable(run.error));
    if (onlyLine) {
        QCOMPARE(lines.size(), 1);
    }
}

void TestCommandLine::unknownPlatform()
{
#ifdef Q_OS_WIN
    QSKIP("A static Windows build knows no platform but its own and the tests'.");
#endif
    // A display is named (none need be there: the plugin is looked for
    // first), but the platform's name is mistyped: the toolkit's own
    // diagnosis reaches the user, not the claim that there is no display.
    QProcessEnvironment environment = withoutDisplay();
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":0"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xbc"));
    const Run run = runProgram({}, environment);
    QCOMPARE(run.status, QProcess::NormalExit); // no abort, no core dump
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.output, QString());
    QVERIFY2(run.error.contains(QStringLiteral("Could not find the Qt platform plugin \"xbc\"")),
             qPrintable(run.error));
    QVERIFY2(run.error.contains(QStringLiteral("Available platform plugins are:")),
             qPrintable(run.error));
    QVERIFY2(!run.error.contains(QStringLiteral("Keine grafische Anzeige")), qPrintable(run.error));
}

void TestCommandLine::helpListsEveryOption()
{
    const Run run = runProgram({QStringLiteral("--help")}, withoutDisplay());
    QCOMPARE(run.output,
             QStringLiteral("Aufruf: zifferwerk [Option]\n"
                            "Rechnet die Routine von Kaprekar für Zahlen mit bis zu vier Stellen "
                            "Schritt für\n"
                            "Schritt vor. Ohne Option öffnet sich das Fenster des Rechners.\n"
                            "\n"
                            "Optionen:\n"
                            "  -h, --help      diese Hilfe zeigen und beenden\n"
                            "  -v, --version   die Versionsnummer zeigen und beenden\n"));
}

namespace {

QStringList toldToTheUser;

void tellTheUser(QtMsgType /*type*/, const QMessageLogContext & /*context*/, const QString &text)
{
    toldToTheUser << text;
}

} // namespace

// Held while the toolkit starts, where it may still find no display, and
// passed on once it has.
void TestCommandLine::goodStartPassesOnWhatTheToolkitSaid()
{
    const QtMessageHandler before = qInstallMessageHandler(tellTheUser);
    toldToTheUser.clear();
    QStringList whileStarting;
    {
        DisplayGuard guard;
        qWarning("a warning while the toolkit starts");
        whileStarting = toldToTheUser;
        guard.release();
    }
    qInstallMessageHandler(before);
    QCOMPARE(whileStarting, QStringList());
    QCOMPARE(toldToTheUser, QStringList{"a warning while the toolkit starts"});
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
