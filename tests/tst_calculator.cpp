// The calculation against a recording stand-in for the window.
#include "calculator.h"
#include "conversions.h"
#include "kaprekarstep.h"
#include "recordingwindow.h"
#include "windows1252.h"
#include "windowtexts.h"

#include <QtTest>

#include <algorithm>
#include <optional>
#include <vector>

using Events = QList<QByteArray>;

namespace {

const QByteArray endMessage = "message Ende des Algorithmus erreicht.";
const QByteArray tooLongMessage = "message Die Zahl darf maximal 4 Stellen lang sein";
const QByteArray invalidMessage =
    "message " + QByteArray(11, ' ') + "Zahl ungültig" + QByteArray(13, ' ');

QByteArray caption(const QByteArray &text)
{
    return "caption " + text;
}

// The six lines that list one step, then its figures.
Events step(int number, int big, int small, int difference)
{
    return {"line Schritt " + QByteArray::number(number),
            "line   " + QByteArray::number(big),
            "line - " + QByteArray::number(small),
            "line -----------",
            "line   " + QByteArray::number(difference),
            "line  ",
            "step " + QByteArray::number(number) + ' ' + QByteArray::number(big) + ' ' +
                QByteArray::number(small) + ' ' + QByteArray::number(difference)};
}

// Steps listed from a first number on, numbered from `first`.
Events steps(int first, std::initializer_list<std::array<int, 3>> numbers)
{
    Events events;
    int number = first;
    for (const auto &[big, small, difference] : numbers) {
        events += step(number++, big, small, difference);
    }
    return events;
}

// The calculator as the window holds it: created with its starting flags.
struct Session
{
    RecordingWindow window;
    Calculator calculator{window};

    Session() { calculator.FormCreate(); }

    // One command; returns the error report it showed, or nothing.
    QByteArray command(const std::string &entry, int mode)
    {
        window.entry = entry;
        window.mode = mode;
        window.errorReports.clear();
        calculator.Button1Click();
        return window.errorReports.value(0);
    }
};

// "entry/mode", as used by the setup column of the tables.
void runCommands(Session &session, const QStringList &commands)
{
    for (const QString &command : commands) {
        const QStringList parts = command.split('/');
        session.command(parts[0].toStdString(), parts[1].toInt());
    }
}

struct Situation
{
    bool running;
    bool valid;
    int current;
    int stepno;
};

void compareSituation(const TCalcState &state, const Situation &expected)
{
    QCOMPARE(state.running, expected.running);
    QCOMPARE(state.valid, expected.valid);
    QCOMPARE(state.current, expected.current);
    QCOMPARE(int(state.stepno), expected.stepno);
}

} // namespace

Q_DECLARE_METATYPE(Situation)

class TestCalculator : public QObject
{
    Q_OBJECT

private slots:
    void conversions_data();
    void conversions();
    void startingState();
    void examples_data();
    void examples();
    void transitions_data();
    void transitions();
    void conversionErrorLeavesStepHalfDone();
    void everyDigitTextEndsAtConstantOrIsStopped();
    void everyTextWithOtherCharactersFailsOnFirstStep();
    void errorReport_data();
    void errorReport();
    void about();
    void helpPageMissingMessage();
    void entryReadOncePerCommand_data();
    void entryReadOncePerCommand();
    void entryCountedInCodePageCharacters_data();
    void entryCountedInCodePageCharacters();
    void windows1252FromUtf8_data();
    void windows1252FromUtf8();
    void windows1252EveryByteBothWays();
};

void TestCalculator::conversions_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<int>("value");

    QTest::newRow("zero") << QByteArray("0") << true << 0;
    QTest::newRow("leading zeros") << QByteArray("0014") << true << 14;
    QTest::newRow("largest") << QByteArray("2147483647") << true << 2147483647;
    QTest::newRow("too large") << QByteArray("2147483648") << false << 0;
    QTest::newRow("empty") << QByteArray("") << false << 0;
    QTest::newRow("leading blank") << QByteArray(" 12") << false << 0;
    QTest::newRow("trailing blank") << QByteArray("12 ") << false << 0;
    QTest::newRow("plus") << QByteArray("+12") << false << 0;
    QTest::newRow("minus") << QByteArray("-12") << false << 0;
    QTest::newRow("hex dollar") << QByteArray("$1F") << false << 0;
    QTest::newRow("hex 0x") << QByteArray("0x1F") << false << 0;
    QTest::newRow("letter") << QByteArray("a421") << false << 0;
    QTest::newRow("u umlaut") << QByteArray("\xFC"
                                            "1")
                              << false << 0;
    QTest::newRow("NUL kept in the message") << QByteArray("1\0"
                                                           "2",
                                                           3)
                                             << false << 0;
}

void TestCalculator::conversions()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, isNumber);
    QFETCH(int, value);

    const std::optional<std::int32_t> converted = StrToInt(text.toStdString());
    QCOMPARE(converted.has_value(), isNumber);
    if (isNumber) {
        QCOMPARE(*converted, value);
        QCOMPARE(QByteArray::fromStdString(IntToStr(value)), QByteArray::number(value));
        return;
    }
    QCOMPARE(QByteArray::fromStdString(EConvertError(text.toStdString()).message),
             "'" + text +
                 "' ist kein g\xFC"
                 "ltiger Integerwert");
}

void TestCalculator::startingState()
{
    RecordingWindow window;
    Calculator calculator(window);
    const TCalcState &state = calculator.state();
    QCOMPARE(int(state.stepno), 0);
    QCOMPARE(state.current, 0);
    QCOMPARE(state.running, false);
    QCOMPARE(state.valid, false);
    QVERIFY(state.numtext.empty());
    QCOMPARE(state.swap, '\0');
    QVERIFY(window.events.isEmpty());

    // The window's creation sets the two flags and nothing else.
    calculator.FormCreate();
    compareSituation(state, Situation{false, true, 0, 0});
    QVERIFY(window.events.isEmpty());

    // Even the very first command numbers its step 1.
    Session session;
    session.command("2111", 0);
    QCOMPARE(session.window.events.mid(2, 1), Events{"line Schritt 1"});
}

void TestCalculator::examples_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<int>("mode");
    QTest::addColumn<Events>("events");
    QTest::addColumn<Situation>("after");

    QTest::newRow("1, all steps") << QByteArray("1") << 1
                                  << Events{"clear", caption("1")} +
                                         steps(1, {{1000, 1, 999},
                                                   {9990, 999, 8991},
                                                   {9981, 1899, 8082},
                                                   {8820, 288, 8532},
                                                   {8532, 2358, 6174}}) +
                                         Events{endMessage}
                                  << Situation{false, true, 0, 6};
    QTest::newRow("2111, one step")
        << QByteArray("2111") << 0 << Events{"clear", caption("2111")} + step(1, 2111, 1112, 999)
        << Situation{true, true, 999, 2};
    QTest::newRow("0100, one step")
        << QByteArray("0100") << 0 << Events{"clear", caption("0100")} + step(1, 1000, 1, 999)
        << Situation{true, true, 999, 2};
    QTest::newRow("6174, one step")
        << QByteArray("6174") << 0
        << Events{"clear", caption("6174")} + step(1, 7641, 1467, 6174) + Events{endMessage}
        << Situation{false, true, 0, 2};
    QTest::newRow("0014, all steps: seven") << QByteArray("0014") << 1
                                            << Events{"clear", caption("0014")} +
                                                   steps(1, {{4100, 14, 4086},
                                                             {8640, 468, 8172},
                                                             {8721, 1278, 7443},
                                                             {7443, 3447, 3996},
                                                             {9963, 3699, 6264},
                                                             {6642, 2466, 4176},
                                                             {7641, 1467, 6174}}) +
                                                   Events{endMessage}
                                            << Situation{false, true, 0, 8};
    QTest::newRow("12345, too long")
        << QByteArray("12345") << 0 << Events{"clear", tooLongMessage, "entry 1"}
        << Situation{true, true, 0, 1};
    QTest::newRow("5555, all steps") << QByteArray("5555") << 1
                                     << Events{"clear", caption("5555")} + step(1, 5555, 5555, 0) +
                                            Events{invalidMessage, "clear", caption("0")}
                                     << Situation{true, false, 6174, 2};
    QTest::newRow("0, all steps") << QByteArray("0") << 1
                                  << Events{"clear", caption("0")} + step(1, 0, 0, 0) +
                                         Events{invalidMessage, "clear", caption("0")}
                                  << Situation{true, false, 6174, 2};
    QTest::newRow("empty") << QByteArray("") << 1 << Events{"clear"} << Situation{true, true, 0, 1};
}

void TestCalculator::examples()
{
    QFETCH(QByteArray, entry);
    QFETCH(int, mode);
    QFETCH(Events, events);
    QFETCH(Situation, after);

    Session session;
    QCOMPARE(session.command(entry.toStdString(), mode), QByteArray());
    QCOMPARE(session.window.events, events);
    compareSituation(session.calculator.state(), after);
}

void TestCalculator::transitions_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<int>("mode");
    QTest::addColumn<Events>("events");
    QTest::addColumn<Situation>("after");

    const QStringList idle;
    const QStringList finished{"6174/0"};
    const QStringList armed{"/0"};
    const QStringList running{"2111/0"}; // current 999, step 2 next
    const QStringList stopped{"5555/1"};
    const QStringList failed{"12a4/0"}; // heading of step 1 listed
    const Events from999 =
        steps(2, {{9990, 999, 8991}, {9981, 1899, 8082}, {8820, 288, 8532}, {8532, 2358, 6174}});

    QTest::newRow("idle, empty") << idle << QByteArray("") << 0 << Events{"clear"}
                                 << Situation{true, true, 0, 1};
    QTest::newRow("finished, empty: list still emptied")
        << finished << QByteArray("") << 1 << Events{"clear"} << Situation{true, true, 0, 1};
    QTest::newRow("finished, too long: list still emptied")
        << finished << QByteArray("12345") << 1 << Events{"clear", tooLongMessage, "entry 1"}
        << Situation{true, true, 0, 1};
    QTest::newRow("finished, one step: new run from step 1")
        << finished << QByteArray("6174") << 0
        << Events{"clear", caption("6174")} + step(1, 7641, 1467, 6174) + Events{endMessage}
        << Situation{false, true, 0, 2};
    QTest::newRow("idle, all steps") << idle << QByteArray("2111") << 1
                                     << Events{"clear", caption("2111")} +
                                            step(1, 2111, 1112, 999) + from999 + Events{endMessage}
                                     << Situation{false, true, 0, 6};
    QTest::newRow("armed, one step: list kept")
        << armed << QByteArray("2111") << 0 << Events{caption("2111")} + step(1, 2111, 1112, 999)
        << Situation{true, true, 999, 2};
    QTest::newRow("armed, all steps: list kept")
        << armed << QByteArray("2111") << 1
        << Events{caption("2111")} + step(1, 2111, 1112, 999) + from999 + Events{endMessage}
        << Situation{false, true, 0, 6};
    QTest::newRow("armed, too long")
        << armed << QByteArray("99999") << 0 << Events{tooLongMessage, "entry 1"}
        << Situation{true, true, 0, 1};
    QTest::newRow("running, empty: unchanged")
        << running << QByteArray("") << 1 << Events{} << Situation{true, true, 999, 2};
    QTest::newRow("running, too long")
        << running << QByteArray("12345") << 1 << Events{tooLongMessage, "entry 1"}
        << Situation{true, true, 999, 2};
    QTest::newRow("running, one step")
        << running << QByteArray("2111") << 0 << Events{caption("2111")} + step(2, 9990, 999, 8991)
        << Situation{true, true, 8991, 3};
    QTest::newRow("running, mode changed to all steps")
        << running << QByteArray("2111") << 1
        << Events{caption("2111")} + from999 + Events{endMessage} << Situation{false, true, 0, 6};
    QTest::newRow("running, entry changed: label only")
        << running << QByteArray("7") << 0 << Events{caption("7")} + step(2, 9990, 999, 8991)
        << Situation{true, true, 8991, 3};
    QTest::newRow("running, pasted text ignored mid-run")
        << running << QByteArray("12a4") << 0 << Events{caption("12a4")} + step(2, 9990, 999, 8991)
        << Situation{true, true, 8991, 3};
    QTest::newRow("running, last single step ends the run")
        << QStringList{"2111/0", "2111/0", "2111/0", "2111/0"} << QByteArray("2111") << 0
        << Events{caption("2111")} + step(5, 8532, 2358, 6174) + Events{endMessage}
        << Situation{false, true, 0, 6};
    QTest::newRow("stopped, one step: list not emptied again")
        << stopped << QByteArray("2111") << 0 << Events{caption("2111")} + step(1, 2111, 1112, 999)
        << Situation{true, true, 999, 2};
    QTest::newRow("stopped, empty: armed")
        << stopped << QByteArray("") << 0 << Events{} << Situation{true, true, 0, 1};
    QTest::newRow("stopped, four equal digits again")
        << stopped << QByteArray("0000") << 0
        << Events{caption("0000")} + step(1, 0, 0, 0) +
               Events{invalidMessage, "clear", caption("0")}
        << Situation{true, false, 6174, 2};
    QTest::newRow("after a conversion error: same step number, list kept")
        << failed << QByteArray("2111") << 0 << Events{caption("2111")} + step(1, 2111, 1112, 999)
        << Situation{true, true, 999, 2};
}

void TestCalculator::transitions()
{
    QFETCH(QStringList, before);
    QFETCH(QByteArray, entry);
    QFETCH(int, mode);
    QFETCH(Events, events);
    QFETCH(Situation, after);

    Session session;
    runCommands(session, before);
    session.window.events.clear();

    QCOMPARE(session.command(entry.toStdString(), mode), QByteArray());
    QCOMPARE(session.window.events, events);
    compareSituation(session.calculator.state(), after);
}

void TestCalculator::conversionErrorLeavesStepHalfDone()
{
    Session session;
    session.command("6174", 0); // leaves bignum and smallnum set
    session.command("12a4", 1);
    session.window.events.clear();

    QCOMPARE(session.command("12a4", 1), "'a421' ist kein gültiger Integerwert.");
    QCOMPARE(session.window.events, (Events{caption("12a4"), "line Schritt 1"}));

    const TCalcState &state = session.calculator.state();
    compareSituation(state, Situation{true, true, 0, 1});
    QCOMPARE(state.bignum, 7641);
    QCOMPARE(state.smallnum, 1467);
    QCOMPARE(QByteArray::fromStdString(state.numtext), "12a4");
    QCOMPARE(QByteArray::fromStdString(state.digits.joined()), "4a21");
    QCOMPARE(QByteArray::fromStdString(state.updigits.joined()), "124a");
    QCOMPARE(QByteArray::fromStdString(state.downdigits.joined()), "a421");
}

void TestCalculator::everyDigitTextEndsAtConstantOrIsStopped()
{
    int stoppedTexts = 0;
    for (int length = 1; length <= 4; ++length) {
        int limit = 1;
        for (int i = 0; i < length; ++i) {
            limit *= 10;
        }
        for (int value = 0; value < limit; ++value) {
            std::string text = std::to_string(value);
            text.insert(0, length - text.size(), '0');

            Session session;
            QCOMPARE(session.command(text, 1), QByteArray());
            const QByteArray entry = QByteArray::fromStdString(text);
            const std::array<int, 3> first = kaprekarStep(value);

            if (first[2] == 0) {
                ++stoppedTexts;
                const Events expected = Events{"clear", caption(entry)} +
                                        step(1, first[0], first[1], 0) +
                                        Events{invalidMessage, "clear", caption("0")};
                QCOMPARE(session.window.events, expected);
                continue;
            }
            Events expected{"clear", caption(entry)};
            int number = value;
            int stepNumber = 1;
            do {
                const std::array<int, 3> s = kaprekarStep(number);
                expected += step(stepNumber++, s[0], s[1], s[2]);
                number = s[2];
            } while (number != 6174);
            expected += endMessage;
            QVERIFY2(stepNumber - 1 <= 7, text.c_str());
            QCOMPARE(session.window.events, expected);
            compareSituation(session.calculator.state(), Situation{false, true, 0, stepNumber});
        }
    }
    QCOMPARE(stoppedTexts, 13);
}

void TestCalculator::everyTextWithOtherCharactersFailsOnFirstStep()
{
    // Every text of one to four characters of the alphabet, shortest first.
    const std::string alphabet = "059 +-a\xFC\x80";
    std::vector<std::string> texts;
    for (const char c : alphabet) {
        texts.emplace_back(1, c);
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].size() < 4) {
            for (const char c : alphabet) {
                texts.push_back(texts[i] + c);
            }
        }
    }

    // The window speaks UTF-8.
    const auto shown = [](const std::string &bytes) {
        return QByteArray::fromStdString(Windows1252::toUtf8(bytes));
    };
    for (const std::string &text : texts) {
        if (text.find_first_not_of("0123456789") == std::string::npos) {
            continue;
        }
        // The descending arrangement comes first and always holds the other
        // character, so it is the text the error names.
        std::string named = text;
        named.insert(0, 4 - named.size(), '0');
        std::sort(named.begin(), named.end(), [](char a, char b) {
            return static_cast<unsigned char>(a) > static_cast<unsigned char>(b);
        });

        // Each comparison names the entry, and the first that differs ends
        // the test: one line for a fault, not one for each of the texts.
        const QByteArray entry = "entry " + shown(text) + ": ";
        Session session;
        QCOMPARE(entry + session.command(Windows1252::toUtf8(text), 1),
                 entry + "'" + shown(named) + "' ist kein gültiger Integerwert.");
        QCOMPARE(Events{entry} + session.window.events,
                 (Events{entry, "clear", caption(shown(text)), "line Schritt 1"}));
        compareSituation(session.calculator.state(), Situation{true, true, 0, 1});
        if (QTest::currentTestFailed()) {
            qInfo("%s", entry.constData());
            return;
        }
    }
}

void TestCalculator::errorReport_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("report");

    // A closing "." where the last character's code sorts after "."; the
    // message is Windows-1252, the report UTF-8.
    QTest::newRow("quote") << QByteArray("'a421' ist kein g\xFCltiger Integerwert")
                           << QByteArray("'a421' ist kein gültiger Integerwert.");
    QTest::newRow("ends in a full stop") << QByteArray("Fertig.") << QByteArray("Fertig.");
    QTest::newRow("ends in a sign before it") << QByteArray("Halt!") << QByteArray("Halt!");
    QTest::newRow("ends in a digit") << QByteArray("Fehler 7") << QByteArray("Fehler 7.");
    QTest::newRow("ends in an 8-bit character") << QByteArray("gr\xFC") << QByteArray("grü.");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("NUL kept") << QByteArray("1\0"
                                            "2",
                                            3)
                              << QByteArray("1\0"
                                            "2.",
                                            4);
}

void TestCalculator::errorReport()
{
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, report);
    QCOMPARE(QByteArray::fromStdString(WindowTexts::errorReport(message.toStdString())), report);
}

// Shown by the window's "Hilfe", not by the calculation, but one of its texts.
void TestCalculator::helpPageMissingMessage()
{
    QCOMPARE(QByteArray(WindowTexts::helpPageMissingMessage.data(),
                        qsizetype(WindowTexts::helpPageMissingMessage.size())),
             "Die Datei \"hilfe.html\" kann nicht gefunden werden.");
}

void TestCalculator::about()
{
    Session session;
    session.command("0014", 0);
    const TCalcState before = session.calculator.state();
    session.window.events.clear();

    session.calculator.About1Click();
    QCOMPARE(session.window.events,
             Events{"message " + QByteArray(WindowTexts::about.data(),
                                            static_cast<qsizetype>(WindowTexts::about.size()))});
    QVERIFY(session.window.errorReports.isEmpty());
    compareSituation(session.calculator.state(),
                     Situation{before.running, before.valid, before.current, before.stepno});
}

void TestCalculator::entryReadOncePerCommand_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<int>("mode");

    // On the page a read copies the entry, which may be millions of digits.
    QTest::newRow("one step") << QByteArray("0014") << int(CalcWindow::oneStepPerCommand);
    QTest::newRow("seven steps") << QByteArray("0014") << int(CalcWindow::allStepsAtOnce);
    QTest::newRow("too long") << QByteArray(1000, '1') << int(CalcWindow::allStepsAtOnce);
    QTest::newRow("conversion error") << QByteArray("12a") << int(CalcWindow::allStepsAtOnce);
}

void TestCalculator::entryReadOncePerCommand()
{
    QFETCH(QByteArray, entry);
    QFETCH(int, mode);

    Session session;
    session.command(entry.toStdString(), mode);
    QCOMPARE(session.window.entryReads, 1);
}

void TestCalculator::entryCountedInCodePageCharacters_data()
{
    QTest::addColumn<QByteArray>("entry"); // UTF-8, as the window hands it over
    QTest::addColumn<Events>("events");
    QTest::addColumn<QByteArray>("report");

    QTest::newRow("four umlauts, eight bytes")
        << QByteArray("äöüß") << Events{"clear", caption("äöüß"), "line Schritt 1"}
        << QByteArray("'üöäß' ist kein gültiger Integerwert.");
    QTest::newRow("five umlauts") << QByteArray("äöüßä")
                                  << Events{"clear", tooLongMessage, "entry 1"} << QByteArray();
    QTest::newRow("two emoji, one character each")
        << QByteArray("😀😀") << Events{"clear", caption("??"), "line Schritt 1"}
        << QByteArray("'??00' ist kein gültiger Integerwert.");
}

// The window hands over UTF-8; the command counts and sorts the characters of
// the calculation's code page, and hands back UTF-8.
void TestCalculator::entryCountedInCodePageCharacters()
{
    QFETCH(QByteArray, entry);
    QFETCH(Events, events);
    QFETCH(QByteArray, report);

    Session session;
    QCOMPARE(session.command(entry.toStdString(), CalcWindow::allStepsAtOnce), report);
    QCOMPARE(session.window.events, events);
}

void TestCalculator::windows1252FromUtf8_data()
{
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("digits") << QByteArray("0014") << QByteArray("0014");
    QTest::newRow("NUL") << QByteArray("1\0"
                                       "2",
                                       3)
                         << QByteArray("1\0"
                                       "2",
                                       3);
    QTest::newRow("umlaut, two bytes") << QByteArray("\xC3\xBC") << QByteArray("\xFC");
    QTest::newRow("euro sign, from 0x80 to 0x9F") << QByteArray("1\xE2\x82\xAC"
                                                                "2")
                                                  << QByteArray("1\x80"
                                                                "2");
    QTest::newRow("C1 control where the code page has a gap")
        << QByteArray("\xC2\x81") << QByteArray("\x81");
    QTest::newRow("C1 control the code page gives a letter")
        << QByteArray("\xC2\x80") << QByteArray("?");
    QTest::newRow("katakana, no byte of its own") << QByteArray("1\xE3\x82\xA2"
                                                                "2")
                                                  << QByteArray("1?2");
    QTest::newRow("emoji is one character") << QByteArray("7\xF0\x9F\x98\x80") << QByteArray("7?");
    QTest::newRow("replacement character") << QByteArray("\xEF\xBF\xBD"
                                                         "1")
                                           << QByteArray("?1");
    QTest::newRow("stray continuation byte") << QByteArray("\x80"
                                                           "1")
                                             << QByteArray("?1");
    QTest::newRow("sequence cut short at the end") << QByteArray("1\xE2\x82") << QByteArray("1??");
    QTest::newRow("overlong form of a digit") << QByteArray("\xC0\xB1") << QByteArray("??");
    QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80") << QByteArray("???");
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << QByteArray("????");
}

void TestCalculator::windows1252FromUtf8()
{
    QFETCH(QByteArray, utf8);
    QFETCH(QByteArray, bytes);
    QCOMPARE(QByteArray::fromStdString(Windows1252::fromUtf8(utf8.toStdString())), bytes);
}

void TestCalculator::windows1252EveryByteBothWays()
{
    // Each byte is one character, as Windows converts it: the five bytes the
    // code page leaves undefined are the C1 controls of the same value.
    const QByteArray undefined("\x81\x8D\x8F\x90\x9D");
    for (int value = 0; value < 256; ++value) {
        const std::string byte(1, static_cast<char>(value));
        const QString character = QString::fromStdString(Windows1252::toUtf8(byte));
        QCOMPARE(character.size(), 1);
        if (value < 0x80 || value >= 0xA0 || undefined.contains(static_cast<char>(value))) {
            QCOMPARE(character.at(0).unicode(), value);
        } else {
            QVERIFY2(character.at(0).unicode() > 0xFF, qPrintable(QString::number(value, 16)));
        }
        QCOMPARE(Windows1252::fromUtf8(character.toStdString()), byte);
    }
    QCOMPARE(QString::fromStdString(Windows1252::toUtf8("\x80\x9F")),
             QStringView(u"\u20AC\u0178").toString());
}

QTEST_APPLESS_MAIN(TestCalculator)
#include "tst_calculator.moc"
