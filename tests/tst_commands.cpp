// The entry's key filter, Enter, and the menu commands.
#include "messageboxes.h"
#include "transcriptruns.h"
#include "windowfixture.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

// Drives the calculator's window with key events, clicks and menu actions, then checks the entry's
// text, the list's lines, the message boxes and the calculation state. Key and Keys carry the rows
// of the key tests. A test builds its own WindowFixture, so rows do not share a window; the two
// tests of equal commands run them in separate windows and compare the Outcome of each. A file the
// help command opens arrives at openFile() as a URL and is held in m_openedUrls, which init()
// empties, while cleanup() puts back the working directory that help() changes.
struct Key
{
    Qt::Key key;
    QString text; // what the keyboard reports the key types
    // Last and with a default, so a row can leave it out: {Qt::Key_2, "2"} is a key pressed alone.
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
using Keys = QList<Key>;
// A test column's type must be known to the meta-type system. Declaring Key is enough for Keys
// too, as Qt then accepts a QList of it.
Q_DECLARE_METATYPE(Key)

class TestCommands : public QObject
{
    Q_OBJECT

public slots:
    // Stands in for the desktop's program for files, so no browser starts.
    void openFile(const QUrl &url) { m_openedUrls << url; }

private slots:
    // QTest knows these four slots by name: the first two run once around the whole class, init()
    // and cleanup() around each row of each test. The other private slots run as tests in the
    // order declared, with a slot ending in _data supplying the rows of its namesake.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void typedCharacters_data();
    void typedCharacters();
    void tabLeavesTheEntry_data();
    void tabLeavesTheEntry();
    void enterDoesWhatClickDoes_data();
    void enterDoesWhatClickDoes();
    void keyOnTheButtonDoesWhatClickDoes_data();
    void keyOnTheButtonDoesWhatClickDoes();
    void inputMethodsDoNotReachTheEntry();
    void longRunScrollsDownOnly();
    void help_data();
    void help();
    void about();
    void quitEndsEvenInTheMiddleOfARun();

private:
    // Filled by openFile() and emptied before each row, so it holds just what the current row
    // opened.
    QList<QUrl> m_openedUrls;
    // Read once before the first test; both cleanup() and the scope guard in help() return to it.
    QString m_startDirectory;
};

void TestCommands::initTestCase()
{
    // Qt calls the handler by its name, so openFile must stay a slot. It is a public one because
    // QTest would run a private slot as a test.
    QDesktopServices::setUrlHandler("file", this, "openFile");
    m_startDirectory = QDir::currentPath();
}

void TestCommands::cleanupTestCase()
{
    // The handler points at this object, so it is taken out before the object goes.
    QDesktopServices::unsetUrlHandler("file");
}

void TestCommands::init()
{
    m_openedUrls.clear();
}

void TestCommands::cleanup()
{
    // Runs after a failed row as well, so a failure cannot leave the next test in another folder.
    QDir::setCurrent(m_startDirectory);
}

void TestCommands::typedCharacters_data()
{
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<QString>("entry");

    // The entry starts as "1" with the cursor at its end.
    QTest::newRow("letters") << Keys{{Qt::Key_A, "a"}, {Qt::Key_Z, "Z", Qt::ShiftModifier}} << "1";
    QTest::newRow("space") << Keys{{Qt::Key_Space, " "}} << "1";
    QTest::newRow("minus") << Keys{{Qt::Key_Minus, "-"}} << "1";
    QTest::newRow("plus") << Keys{{Qt::Key_Plus, "+"}} << "1";
    QTest::newRow("comma") << Keys{{Qt::Key_Comma, ","}} << "1";
    QTest::newRow("period") << Keys{{Qt::Key_Period, "."}} << "1";
    QTest::newRow("umlaut") << Keys{{Qt::Key_Udiaeresis, "ü"}} << "1";
    // Unicode counts this character as a digit, so a filter that asked for any digit would let it
    // in; just 0 to 9 may pass.
    QTest::newRow("other script's digit") << Keys{{Qt::Key_unknown, "٣"}} << "1";
    QTest::newRow("escape") << Keys{{Qt::Key_Escape, "\x1b"}} << "1";
    QTest::newRow("digits") << Keys{{Qt::Key_2, "2"}, {Qt::Key_0, "0"}, {Qt::Key_9, "9"}} << "1209";
    QTest::newRow("keypad digit") << Keys{{Qt::Key_5, "5", Qt::KeypadModifier}} << "15";
    QTest::newRow("backspace") << Keys{{Qt::Key_Backspace, "\b"}} << "";
    // The entry goes from "1" to "14" and back to "1".
    QTest::newRow("digit, backspace") << Keys{{Qt::Key_4, "4"}, {Qt::Key_Backspace, "\b"}} << "1";
    // Control characters are refused like any other: Ctrl+A selects nothing.
    QTest::newRow("ctrl+a") << Keys{{Qt::Key_A, "\x01", Qt::ControlModifier}, {Qt::Key_5, "5"}}
                            << "15";
    // The test puts "77" on the clipboard first, so a paste would show up as "177".
    QTest::newRow("ctrl+v") << Keys{{Qt::Key_V, "\x16", Qt::ControlModifier}} << "1";
    // Keys that type no character work as usual.
    QTest::newRow("home, digit") << Keys{{Qt::Key_Home, ""}, {Qt::Key_9, "9"}} << "91";
    // Delete reports the control character 0x7f as its text and must work all the same: the cursor
    // moves before the "1", which is then deleted.
    QTest::newRow("left, delete") << Keys{{Qt::Key_Left, ""}, {Qt::Key_Delete, "\x7f"}} << "";
    QTest::newRow("shift") << Keys{{Qt::Key_Shift, ""}} << "1";
}

void TestCommands::typedCharacters()
{
    QFETCH(Keys, keys);
    QFETCH(QString, entry);

    WindowFixture f;
    QGuiApplication::clipboard()->setText("77");
    f.entry->setFocus();
    // Moves the cursor to the end without selecting. With the "1" selected, a typed digit would
    // replace it instead of following it.
    f.entry->end(false);
    for (const Key &key : keys) {
        // The events are built by hand because the text is part of the test: QTest::keyClick would
        // work it out from the key and could not report "ü" or a chosen control character.
        QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, key.text);
        QApplication::sendEvent(f.entry, &press);
        QKeyEvent release(QEvent::KeyRelease, key.key, key.modifiers, key.text);
        QApplication::sendEvent(f.entry, &release);
    }
    QCOMPARE(f.entry->text(), entry);
    // A refused key is refused silently: it starts no calculation and brings up no message.
    QCOMPARE(f.list->count(), 0);
    QVERIFY(f.messages.boxes.isEmpty());
}

void TestCommands::tabLeavesTheEntry_data()
{
    QTest::addColumn<Key>("key");
    QTest::addColumn<QString>("focus");

    QTest::newRow("Tab") << Key{Qt::Key_Tab, "\t"} << "ListBox1";
    QTest::newRow("Shift+Tab") << Key{Qt::Key_Backtab, "\t", Qt::ShiftModifier} << "Button1";
    // The key's text can be a tab or empty; the focus must move back either way.
    QTest::newRow("Shift+Tab, no text") << Key{Qt::Key_Backtab, "", Qt::ShiftModifier} << "Button1";
}

void TestCommands::tabLeavesTheEntry()
{
    QFETCH(Key, key);
    QFETCH(QString, focus);

    // Tab and Shift+Tab move through the tab order; they are not typed.
    WindowFixture f;
    f.entry->setFocus();
    QTest::keyClicks(f.entry, "0014");
    QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, key.text);
    QApplication::sendEvent(f.entry, &press);
    // The window's own focusWidget() is asked, not the application's, since that one is null while
    // the window is not active.
    QCOMPARE(f.window->focusWidget()->objectName(), focus);
    // The 7 goes to the widget that now has the focus. The entry must keep "10014", its first "1"
    // plus the four typed digits.
    QTest::keyClick(f.window->focusWidget(), Qt::Key_7);
    QCOMPARE(f.entry->text(), "10014");
    QCOMPARE(f.list->count(), 0);
    QVERIFY(f.messages.boxes.isEmpty());
}

void TestCommands::enterDoesWhatClickDoes_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("enterKey");

    QTest::newRow("1, all steps, Return") << "1" << 1 << int(Qt::Key_Return);
    QTest::newRow("1, all steps, keypad Enter") << "1" << 1 << int(Qt::Key_Enter);
    QTest::newRow("6174, one step") << "6174" << 0 << int(Qt::Key_Return);
    QTest::newRow("0, four equal digits") << "0" << 1 << int(Qt::Key_Return);
    QTest::newRow("too long") << entryOfRun("too long") << 0 << int(Qt::Key_Return);
    QTest::newRow("empty") << "" << 0 << int(Qt::Key_Return);
    // The key filter refuses the "a", so such an entry can only be brought in by pasting, as
    // twoCommands() does.
    QTest::newRow("pasted 12a4, error report") << "12a4" << 0 << int(Qt::Key_Enter);
}

namespace {

// What a person sees after two commands, and the state behind it.
struct Outcome
{
    QStringList lines;
    QStringList messages;
    QList<QMessageBox::Icon> icons;
    QString entry;
    QString startNumber;
    bool running;
    bool valid;
    int current;
    int stepno;

    // Compares the members one by one, so a member added later is covered without a change here.
    bool operator==(const Outcome &) const = default;
};

// Gives the command twice in a fresh window, so the second one meets whatever the first left
// behind, such as a run still in progress. The command is passed in, which leaves the way it is
// given as the only difference between two outcomes.
Outcome twoCommands(const QString &entry, int mode,
                    const std::function<void(WindowFixture &)> &command)
{
    WindowFixture f;
    f.paste(entry);
    f.selectMode(mode);
    command(f);
    command(f);
    QList<QMessageBox::Icon> icons;
    for (const ShownBox &box : f.messages.boxes) {
        icons << box.icon;
    }
    // A reference into the window: the values are copied into the result before f goes out of
    // scope. The list below must follow the order of Outcome's members.
    const TCalcState &state = f.window->calcState();
    return {f.lines(),       f.messages.texts(),    icons,
            f.entry->text(), f.startNumber->text(), state.running,
            state.valid,     state.current,         state.stepno};
}

} // namespace

void TestCommands::enterDoesWhatClickDoes()
{
    QFETCH(QString, entry);
    QFETCH(int, mode);
    QFETCH(int, enterKey);

    const Outcome clicked = twoCommands(entry, mode, [](WindowFixture &f) { f.clickCompute(); });
    // Qt reports the Enter of the keypad with the keypad modifier, so the event carries it as a
    // real one would.
    const auto modifiers = enterKey == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    const Outcome entered = twoCommands(entry, mode, [&](WindowFixture &f) {
        f.entry->setFocus();
        QTest::keyClick(f.entry, Qt::Key(enterKey), modifiers);
    });

    // The command showed something, but for an empty entry.
    QVERIFY(!clicked.lines.isEmpty() || !clicked.messages.isEmpty() || entry.isEmpty());
    // The members a person can see are compared singly first, so that a failure tells which one
    // differs.
    QCOMPARE(entered.lines, clicked.lines);
    QCOMPARE(entered.messages, clicked.messages);
    QCOMPARE(entered.icons, clicked.icons);
    QCOMPARE(entered.entry, clicked.entry); // no character added
    QCOMPARE(entered.startNumber, clicked.startNumber);
    // Covers what the lines above leave out: running, valid, current and stepno.
    QVERIFY(entered == clicked);
}

void TestCommands::keyOnTheButtonDoesWhatClickDoes_data()
{
    QTest::addColumn<int>("key");

    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

// "rechnen" has the focus when the window opens, and keeps it after a click.
void TestCommands::keyOnTheButtonDoesWhatClickDoes()
{
    QFETCH(int, key);

    const Outcome clicked = twoCommands("0014", 0, [](WindowFixture &f) { f.clickCompute(); });
    const Outcome pressed = twoCommands("0014", 0, [&](WindowFixture &f) {
        f.button->setFocus();
        QTest::keyClick(f.button, Qt::Key(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    });
    // Without this, two windows in which nothing happened would count as equal.
    QVERIFY(!clicked.lines.isEmpty());
    QCOMPARE(pressed.lines, clicked.lines);
    QVERIFY(pressed == clicked);
}

// An input method (a compose key, a Chinese or Japanese one) is told that the
// entry takes none, and what one commits all the same passes the key filter.
void TestCommands::inputMethodsDoNotReachTheEntry()
{
    WindowFixture f;
    f.entry->setFocus();
    QInputMethodQueryEvent query(Qt::ImEnabled | Qt::ImHints);
    QCoreApplication::sendEvent(f.entry, &query);
    QCOMPARE(query.value(Qt::ImEnabled).toBool(), false);
    // An unanswered query gives an invalid value, so this shows that the entry still answers for
    // its hints.
    QVERIFY(query.value(Qt::ImHints).isValid());

    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("a5ü2"));
    QCoreApplication::sendEvent(f.entry, &composed);
    // The filter works character by character: of "a5ü2" the 5 and the 2 are kept and follow the
    // "1" already there, giving "152".
    QCOMPARE(f.entry->text(), QStringLiteral("152"));
}

// A run longer than the list scrolls it up and down, never sideways: no bar
// covers its last line.
void TestCommands::longRunScrollsDownOnly()
{
    WindowFixture f;
    f.paste("0014");
    f.selectMode(1);
    f.clickCompute();
    f.messages.boxes.clear();
    f.list->scrollToBottom();
    // Shows that the run really is longer than the list; otherwise the checks below would prove
    // nothing.
    QVERIFY(f.list->verticalScrollBar()->isVisible());
    QVERIFY(!f.list->horizontalScrollBar()->isVisible());
    // The rectangle is in the viewport's coordinates, so the last line is fully in view if it lies
    // between 0 and the viewport's bottom edge.
    const QRect last = f.list->visualItemRect(f.list->item(f.list->count() - 1));
    QVERIFY(last.top() >= 0 && last.bottom() <= f.list->viewport()->rect().bottom());
}

void TestCommands::help_data()
{
    QTest::addColumn<QString>("folder");    // below a temporary folder
    QTest::addColumn<QString>("helpEntry"); // "file", "folder" or "none"

    QTest::newRow("no help file") << "plain"
                                  << "none";
    // A folder called like the help file must be treated as if there were no file.
    QTest::newRow("folder of that name") << "plain"
                                         << "folder";
    QTest::newRow("help file") << "plain"
                               << "file";
#ifdef Q_OS_WIN
    const QString oddName = "a b ;d $e 'f' %g% ^h&"; // Windows forbids '"' in names
#else
    // Blanks, quotes, semicolons and dollar signs mean something to a shell or in a URL; the path
    // must come through unchanged.
    const QString oddName = "a b \"c\" ;d $e 'f'";
#endif
    QTest::newRow("help file, odd folder name") << oddName << "file";
}

void TestCommands::help()
{
    QFETCH(QString, folder);
    QFETCH(QString, helpEntry);

    // Declared before leaveFolder, so it is destroyed after it, when the process has already left
    // the folder.
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    QDir directory(temporary.path());
    QVERIFY(directory.mkpath(folder));
    QVERIFY(directory.cd(folder));
    if (helpEntry == "folder") {
        QVERIFY(directory.mkdir("hilfe.html"));
    } else if (helpEntry == "file") {
        QFile help(directory.filePath("hilfe.html"));
        // Opening for writing creates the file, and the end of the block closes it. It can stay
        // empty, as openFile() notes just the URL.
        QVERIFY(help.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir::setCurrent(directory.path()));
    // Out of the folder before it is removed: Windows cannot remove the
    // folder a process stands in.
    const auto leaveFolder = qScopeGuard([this] { QDir::setCurrent(m_startDirectory); });

    WindowFixture f;
    f.entry->setText("2111");
    f.clickCompute();
    const QStringList lines = f.lines();
    f.window->findChild<QAction *>("Hilfe2")->trigger();

    if (helpEntry == "file") {
        QVERIFY(f.messages.boxes.isEmpty());
        QCOMPARE(m_openedUrls, QList<QUrl>{QUrl::fromLocalFile(directory.filePath("hilfe.html"))});
        QVERIFY(m_openedUrls.at(0).isLocalFile());
        // The help file is found through the working directory, but the URL must hold the full
        // path, as another program has its own working directory.
        QVERIFY(QFileInfo(m_openedUrls.at(0).toLocalFile()).isAbsolute());
    } else {
        QVERIFY(m_openedUrls.isEmpty());
        QCOMPARE(f.messages.texts(), QStringList{toQString(WindowTexts::helpPageMissingMessage)});
        QCOMPARE(f.messages.boxes.at(0).icon, QMessageBox::NoIcon);
    }
    // The calculator stays as it was.
    QCOMPARE(f.lines(), lines);
    // One step from 2111 gives 2111 - 1112 = 999, and the help command must leave that step
    // standing.
    QCOMPARE(f.window->calcState().current, 999);
}

void TestCommands::about()
{
    WindowFixture f;
    f.window->findChild<QAction *>("About1")->trigger();

    QCOMPARE(f.messages.boxes.size(), 1);
    const ShownBox &box = f.messages.boxes.at(0);
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons, QStringList{"OK"});
    QCOMPARE(box.title, MessageBoxes::applicationTitle());
    // Checks for key words and not the full wording, so the text can be reworded around them; a
    // failure prints the topic not found.
    for (const char *topic : {"Kaprekar", "vier Stellen", "Entwicklern von Zifferwerk", "MIT"}) {
        QVERIFY2(box.text.contains(QString::fromUtf8(topic)), topic);
    }
    QCOMPARE(f.list->count(), 0);
}

void TestCommands::quitEndsEvenInTheMiddleOfARun()
{
    WindowFixture f;
    f.entry->setText("2111");
    f.clickCompute();
    // Makes sure a run is in progress, without which the test would not show what its name says.
    QVERIFY(f.window->calcState().running);

    // Closing the last window ends the event loop with status 0; should it
    // not, the loop is ended with 1 after a while.
    QTimer::singleShot(0, f.window.get(),
                       [&f] { f.window->findChild<QAction *>("beenden1")->trigger(); });
    // Local to the test, so it is gone when the test returns and cannot end a later event loop.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    guard.start(10000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!f.window->isVisible());
    // Quitting asks no question, even with the run unfinished.
    QVERIFY(f.messages.boxes.isEmpty());
}

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
