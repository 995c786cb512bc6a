// Hostile input through the real window: it must never crash, hang or let an
// error escape into the event loop (which would end the test run).
#include "windowfixture.h"

#include <QtTest>

namespace {

const QString tooLong = shown(WindowTexts::tooLongMessage);

// The message quotes the entry as the calculation rearranged it, padded with zeros to four
// characters and sorted in descending order, so callers pass that form. "\r5" becomes "500\r",
// since a carriage return sorts below the digits.
QString notAnInteger(const QString &text)
{
    return "'" + text + "' ist kein gültiger Integerwert.";
}

// 2111 - 1112 = 999: the digits in descending order less the digits in ascending order. The
// closing blank line counts too, so a step takes six lines.
const QStringList step2111{"Schritt 1", "  2111", "- 1112", "-----------", "  999", " "};

} // namespace

class TestHostileInput : public QObject
{
    Q_OBJECT

private slots:
    void pastedInMidRun_data();
    void pastedInMidRun();
    void pastedAtStart_data();
    void pastedAtStart();
    void emptyEntryInEveryState_data();
    void emptyEntryInEveryState();
    void enterHeldDown_data();
    void enterHeldDown();
};

void TestHostileInput::pastedInMidRun_data()
{
    QTest::addColumn<QString>("pasted");

    QTest::newRow("a million digits") << QString(1'000'000, u'7');
    QTest::newRow("a million letters") << QString(1'000'000, u'x');
    // An emoji takes two UTF-16 units, so this text has size 10 but five characters, one over the
    // limit of four.
    QTest::newRow("five emoji") << QString("😀😀😀😀😀");
    QTest::newRow("five CJK characters") << QString("漢字漢字漢");
}

// Too long: only the message and the entry reset, the run goes on untouched.
void TestHostileInput::pastedInMidRun()
{
    QFETCH(QString, pasted);

    WindowFixture f;
    f.entry->setText("2111");
    f.clickCompute();
    f.paste(pasted);
    // A QLineEdit cuts text at 32767 characters by default; equal sizes prove that the million
    // arrived whole.
    QCOMPARE(f.entry->text().size(), pasted.size());
    f.clickCompute();

    QCOMPARE(f.messages.texts(), QStringList{tooLong});
    QCOMPARE(f.entry->text(), "1");
    QCOMPARE(f.lines(), step2111);
    QCOMPARE(f.startNumber->text(), "2111");
    const TCalcState &state = f.window->calcState();
    // Step 1 gave 999 and step 2 comes next, so the rejected entry neither advanced nor restarted
    // the run.
    QCOMPARE(state.current, 999);
    QCOMPARE(int(state.stepno), 2);
    QVERIFY(state.running);
    QVERIFY(state.valid);
}

void TestHostileInput::pastedAtStart_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("message");

    QTest::newRow("two emoji") << "😀😀" << notAnInteger("??00");
    QTest::newRow("CJK") << "漢字" << notAnInteger("??00");
    QTest::newRow("tab and newline") << "1\t2\n" << notAnInteger("21\n\t");
    QTest::newRow("carriage return") << "\r5" << notAnInteger("500\r");
    // A QString made from a C string would end at the NUL, so it is added as a QChar.
    QTest::newRow("NUL") << QString(QChar(0)) + "12" << notAnInteger("210" + QString(QChar(0)));
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + "1" << notAnInteger("?100");
    QTest::newRow("blank") << " " << notAnInteger("000 ");
    QTest::newRow("sign") << "-1" << notAnInteger("100-");
}

void TestHostileInput::pastedAtStart()
{
    QFETCH(QString, pasted);
    QFETCH(QString, message);

    WindowFixture f;
    f.paste(pasted);
    f.selectMode(1);
    f.clickCompute();

    QCOMPARE(f.messages.texts(), QStringList{message});
    QCOMPARE(f.messages.boxes.at(0).icon, QMessageBox::Critical);
    // The heading stands although the conversion failed, and even in all-steps mode the error ends
    // the command.
    QCOMPARE(f.lines(), QStringList{"Schritt 1"});
    QCOMPARE(f.entry->text(), pasted);
}

void TestHostileInput::emptyEntryInEveryState_data()
{
    QTest::addColumn<QStringList>("before"); // entries, each computed in one-step mode
    QTest::addColumn<QStringList>("lines");  // after the command with the empty entry

    QTest::newRow("idle") << QStringList{} << QStringList{};
    QTest::newRow("finished") << QStringList{"6174"} << QStringList{};
    QTest::newRow("armed") << QStringList{""} << QStringList{};
    QTest::newRow("running") << QStringList{"2111"} << step2111;
    QTest::newRow("stopped") << QStringList{"5555"} << QStringList{};
    QTest::newRow("after an error") << QStringList{"12a4"} << QStringList{"Schritt 1"};
}

void TestHostileInput::emptyEntryInEveryState()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, lines);

    WindowFixture f;
    for (const QString &entry : before) {
        f.paste(entry);
        f.clickCompute();
    }
    // Drops the boxes of the preparation, such as the end message for 6174.
    f.messages.boxes.clear();
    f.entry->clear();
    f.clickCompute();
    // The second click meets the state the first one left and must change nothing either.
    f.clickCompute();

    QVERIFY(f.messages.boxes.isEmpty());
    QCOMPARE(f.lines(), lines);
    QCOMPARE(f.entry->text(), "");
}

// 200 / 5 = 40 end messages, and the list keeps the last run's 5 * 6 = 30 lines. In the last row
// 199 presses make 39 full runs and four steps of the next.
void TestHostileInput::enterHeldDown_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("messages");
    QTest::addColumn<int>("lines");

    // Entry 1 takes five steps: every fifth press ends a run.
    QTest::newRow("runs, one step each") << "1" << 200 << 40 << 30;
    // Each press adds a message and a heading; the unfinished run keeps its earlier headings.
    QTest::newRow("error on every press") << "12a4" << 200 << 200 << 200;
    // The first press resets the entry to 1; the other 199 compute on it.
    QTest::newRow("too long, then runs") << "12345" << 200 << 1 + 39 << 4 * 6;
}

void TestHostileInput::enterHeldDown()
{
    QFETCH(QString, entry);
    QFETCH(int, presses);
    QFETCH(int, messages);
    QFETCH(int, lines);

    WindowFixture f;
    f.paste(entry);
    f.entry->setFocus();
    for (int i = 0; i < presses; ++i) {
        // The last argument marks each press after the first as auto-repeat, as a held key sends
        // it.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", i > 0);
        QApplication::sendEvent(f.entry, &press);
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(f.entry, &release);

    QCOMPARE(f.messages.boxes.size(), messages);
    QCOMPARE(f.list->count(), lines);
}

QTEST_MAIN(TestHostileInput)
#include "tst_hostile.moc"
