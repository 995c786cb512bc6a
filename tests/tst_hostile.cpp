// Hostile input through the real window: it must never crash, hang or let an
// error escape into the event loop (which would end the test run).
#include "replay.h"
#include "transcriptruns.h"
#include "windowfixture.h"

#include <QtTest>

namespace {

// What the calculation itself answers to the same commands: the window must
// show it, whatever the input.
Replay replayed(const QStringList &entries, int mode)
{
    std::vector<ReplayedCommand> commands;
    for (const QString &entry : entries) {
        commands.push_back({entry.toStdString(), mode});
    }
    return replay(commands);
}

QStringList shownAll(const std::vector<std::string> &texts)
{
    QStringList result;
    for (const std::string &text : texts) {
        result << toQString(text);
    }
    return result;
}

QStringList boxTexts(const Replay &replay)
{
    QStringList result;
    for (const ReplayedBox &box : replay.boxes) {
        result << toQString(box.text);
    }
    return result;
}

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
    QCOMPARE(f.entry->text().size(), pasted.size());
    f.clickCompute();

    const Replay expected = replayed({"2111", pasted}, 0);
    QCOMPARE(f.messages.texts(), boxTexts(expected));
    QCOMPARE(f.entry->text(), toQString(expected.entryAfter));
    QCOMPARE(f.lines(), shownAll(expected.lines));
    QCOMPARE(f.startNumber->text(), toQString(expected.startNumber.value_or("")));
}

void TestHostileInput::pastedAtStart_data()
{
    QTest::addColumn<QString>("pasted");

    QTest::newRow("two emoji") << "😀😀";
    QTest::newRow("CJK") << "漢字";
    QTest::newRow("tab and newline") << "1\t2\n";
    QTest::newRow("carriage return") << "\r5";
    QTest::newRow("NUL") << QString(QChar(0)) + "12";
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + "1";
    QTest::newRow("blank") << " ";
    QTest::newRow("sign") << "-1";
}

// The pasted text reaches the calculation as it is, and its error report is
// shown as an error.
void TestHostileInput::pastedAtStart()
{
    QFETCH(QString, pasted);

    WindowFixture f;
    f.paste(pasted);
    f.selectMode(1);
    f.clickCompute();

    const Replay expected = replayed({pasted}, 1);
    QCOMPARE(expected.boxes.size(), 1U);
    QVERIFY(expected.boxes.front().error);
    QCOMPARE(f.messages.texts(), boxTexts(expected));
    QCOMPARE(f.messages.boxes.at(0).icon, QMessageBox::Critical);
    QCOMPARE(f.lines(), shownAll(expected.lines));
    QCOMPARE(f.entry->text(), pasted);
}

void TestHostileInput::emptyEntryInEveryState_data()
{
    QTest::addColumn<QStringList>("before"); // entries, each computed in one-step mode

    QTest::newRow("idle") << QStringList{};
    QTest::newRow("finished") << QStringList{"6174"};
    QTest::newRow("armed") << QStringList{""};
    QTest::newRow("running") << QStringList{"2111"};
    QTest::newRow("stopped") << QStringList{"5555"};
    QTest::newRow("after an error") << QStringList{"12a4"};
}

void TestHostileInput::emptyEntryInEveryState()
{
    QFETCH(QStringList, before);

    WindowFixture f;
    for (const QString &entry : before) {
        f.paste(entry);
        f.clickCompute();
    }
    f.messages.boxes.clear();
    f.entry->clear();
    f.clickCompute();
    f.clickCompute();

    const Replay expected = replayed(before + QStringList{"", ""}, 0);
    QCOMPARE(f.messages.boxes.size(), expected.boxes.size() - replayed(before, 0).boxes.size());
    QCOMPARE(f.lines(), shownAll(expected.lines));
    QCOMPARE(f.entry->text(), "");
}

void TestHostileInput::enterHeldDown_data()
{
    QTest::addColumn<QString>("entry");

    QTest::newRow("runs, one step each") << "1";
    QTest::newRow("error on every press") << "12a4";
    QTest::newRow("too long, then runs") << entryOfRun("too long");
}

// 200 presses, all but the first repeated by the keyboard: each is one
// command on what the entry then holds.
void TestHostileInput::enterHeldDown()
{
    QFETCH(QString, entry);
    constexpr int presses = 200;

    WindowFixture f;
    f.paste(entry);
    f.entry->setFocus();
    for (int i = 0; i < presses; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", i > 0);
        QApplication::sendEvent(f.entry, &press);
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(f.entry, &release);

    std::vector<ReplayedCommand> commands(presses);
    commands.front().entry = entry.toStdString();
    const Replay expected = replay(commands);
    QVERIFY(!expected.boxes.empty());
    QCOMPARE(f.messages.boxes.size(), qsizetype(expected.boxes.size()));
    QCOMPARE(f.lines(), shownAll(expected.lines));
}

QTEST_MAIN(TestHostileInput)
#include "tst_hostile.moc"
