// The main window: its starting state, its layout, and the calculation
// through its real widgets.
#include "announcement.h"
#include "messageboxes.h"
#include "toolkit.h"
#include "windowfixture.h"
#include "windowlayout.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScreen>
#include <QTranslator>
#include <QtTest>

#include <string_view>

namespace {

// The captions as the layout gives them, which both windows show.
QString layoutCaption(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString caption(WindowLayout::CaptionName name)
{
    return layoutCaption(WindowLayout::caption(name.text));
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void startingState();
    void windowFontIsTheLayoutsSize();
    void toolkitSpeaksGermanInTheWindowsFont();
    void layout_data();
    void layout();
    void tabOrderStartsWithButton();
    void resizingMovesNothing();
    void startNumberLabelWidens();
    void click_data();
    void click();
    void invalidNumberMessageShownOverItsStep();
    void errorReportAfterPastedEntry_data();
    void errorReportAfterPastedEntry();
    void applicationTitle_data();
    void applicationTitle();
    void menu();
    void announcesEachCommandsStepsOnce_data();
    void announcesEachCommandsStepsOnce();
};

void TestMainWindow::startingState()
{
    WindowFixture f;
    QCOMPARE(f.window->windowTitle(), caption("Form1"));
    QCOMPARE(f.entry->text(), "1");
    QCOMPARE(f.startNumber->text(), "0");
    QCOMPARE(f.list->count(), 0);
    QVERIFY(f.modes.at(0)->isChecked());
    QCOMPARE(f.modes.at(0)->text(), layoutCaption(WindowLayout::modes.at(0)));
    QCOMPARE(f.modes.at(1)->text(), layoutCaption(WindowLayout::modes.at(1)));
    QCOMPARE(f.button->text(), caption("Button1"));
    QCOMPARE(f.window->findChild<QLabel *>("Label1")->text(), caption("Label1"));
    QCOMPARE(f.window->findChild<QLabel *>("zahl5")->text(), caption("zahl5"));
    QCOMPARE(f.window->findChild<QGroupBox *>("RadioGroup1")->title(), caption("RadioGroup1"));

    const TCalcState &state = f.window->calcState();
    QCOMPARE(state.running, false);
    QCOMPARE(state.valid, true);
    QCOMPARE(int(state.stepno), 0);

    const QRect screen = f.window->screen()->availableGeometry();
    QVERIFY((f.window->frameGeometry().center() - screen.center()).manhattanLength() <= 4);

    // Screen readers can tell what each control is.
    QCOMPARE(f.window->findChild<QLabel *>("Label1")->buddy(), f.entry);
    QVERIFY(!f.list->accessibleName().isEmpty());
    QVERIFY(!f.window->findChild<QGroupBox *>("RadioGroup1")->accessibleName().isEmpty());
    QVERIFY(f.messages.boxes.isEmpty());
}

// What the program sets up before its window opens: the message boxes in the
// window's font, and the toolkit's own texts, such as the entry's context
// menu, in German.
void TestMainWindow::toolkitSpeaksGermanInTheWindowsFont()
{
    const QFont before = QApplication::font();
    QTranslator toolkitTexts;
    const bool german = Toolkit::speakLikeTheWindow(toolkitTexts);
    const auto restore = qScopeGuard([&] {
        QApplication::removeTranslator(&toolkitTexts);
        QApplication::setFont(before);
    });
    QCOMPARE(QApplication::font(), TForm1::windowFont());
#ifdef Q_OS_WIN
    QSKIP("The German texts are built into the program, not into its tests (res/windows/qt.conf).");
#endif
    QVERIFY(german);
    QLineEdit entry;
    const std::unique_ptr<QMenu> menu(entry.createStandardContextMenu());
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        texts << action->text().remove(u'&').section(u'\t', 0, 0); // less the shortcut
    }
    QVERIFY2(texts.contains(QStringLiteral("Alles auswählen")), qPrintable(texts.join(", ")));
}

void TestMainWindow::windowFontIsTheLayoutsSize()
{
    // The layout's positions are made for an 11-pixel sans serif. Windows has
    // the classic face as bitmaps, of which the toolkit would draw a larger
    // size and clip the captions; one such face is offered here too.
    const int bitmapFace = QFontDatabase::addApplicationFont(":/fonts/bitmap-ms-sans-serif.bdf");
    QVERIFY(bitmapFace >= 0);
    const auto removeFace =
        qScopeGuard([bitmapFace] { QFontDatabase::removeApplicationFont(bitmapFace); });

    WindowFixture f;
    QCOMPARE(f.window->font().families().first(), "MS Sans Serif");
    const QFontInfo shown(f.window->findChild<QLabel *>("Label1")->font());
    QCOMPARE(shown.pixelSize(), WindowLayout::textSize);
    QVERIFY2(QFontDatabase::isSmoothlyScalable(shown.family(), shown.styleName()),
             qPrintable(shown.family()));
}

void TestMainWindow::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");

    // Every control of the layout; labels size themselves to their captions
    // and have only their places in it.
    for (const WindowLayout::Place &place : WindowLayout::controls) {
        const QString name = shown(place.name);
        QTest::newRow(qPrintable(name))
            << name << QRect(place.left, place.top, place.width, place.height);
    }
}

void TestMainWindow::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);

    WindowFixture f;
    auto *control = f.window->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget(), f.window->centralWidget());
    if (geometry.isEmpty()) {
        QCOMPARE(control->pos(), geometry.topLeft());
        QCOMPARE(control->size(), control->sizeHint());
    } else {
        QCOMPARE(control->geometry(), geometry);
    }
    // Below the menu bar, inside the client area.
    QVERIFY(f.window->centralWidget()->rect().contains(control->geometry()));
}

void TestMainWindow::tabOrderStartsWithButton()
{
    WindowFixture f;
    QList<QWidget *> order;
    QWidget *widget = f.button;
    do {
        if (widget->focusPolicy() & Qt::TabFocus && widget->isVisible()) {
            order << widget;
        }
        widget = widget->nextInFocusChain();
    } while (widget != f.button);

    const QList<QWidget *> expected{f.button, f.entry, f.list, f.modes.at(0), f.modes.at(1)};
    QCOMPARE(order, expected);
}

void TestMainWindow::resizingMovesNothing()
{
    WindowFixture f;
    QList<QRect> before;
    const QList<QWidget *> controls = f.window->centralWidget()->findChildren<QWidget *>();
    for (const QWidget *control : controls) {
        before << control->geometry();
    }
    for (const QSize size : {QSize(600, 500), QSize(120, 90)}) {
        f.window->resize(size);
        QCoreApplication::processEvents();
        QList<QRect> after;
        for (const QWidget *control : controls) {
            after << control->geometry();
        }
        QCOMPARE(after, before);
    }
}

void TestMainWindow::startNumberLabelWidens()
{
    WindowFixture f;
    const int narrow = f.startNumber->width();
    f.entry->setText("1234");
    f.clickCompute();
    QCOMPARE(f.startNumber->text(), "1234");
    QVERIFY(f.startNumber->width() > narrow);
    QCOMPARE(f.startNumber->size(), f.startNumber->sizeHint());
}

namespace {

// The calculation's own answers to a fixed list of commands
// (tests/transcript/transcript.cpp): the window shows them.
QJsonObject transcriptRuns()
{
    QFile file(QStringLiteral(ZIFFERWERK_TRANSCRIPT_FILE));
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("no transcript %s", ZIFFERWERK_TRANSCRIPT_FILE);
    }
    return QJsonDocument::fromJson(file.readAll()).object().value("runs").toObject();
}

QStringList texts(const QJsonValue &array)
{
    QStringList result;
    for (const QJsonValue &text : array.toArray()) {
        result << text.toString();
    }
    return result;
}

} // namespace

Q_DECLARE_METATYPE(QJsonObject)

void TestMainWindow::click_data()
{
    QTest::addColumn<QJsonObject>("run");

    // Every run of one command on a window just opened.
    const QJsonObject runs = transcriptRuns();
    for (auto run = runs.begin(); run != runs.end(); ++run) {
        if (run.value().toObject().value("entries").toArray().size() == 1) {
            QTest::newRow(qPrintable(run.key())) << run.value().toObject();
        }
    }
}

void TestMainWindow::click()
{
    QFETCH(QJsonObject, run);

    WindowFixture f;
    const QString startingNumber = f.startNumber->text();
    f.entry->setText(run.value("entries").toArray().at(0).toString());
    f.selectMode(run.value("mode").toInt());
    f.clickCompute();

    QCOMPARE(f.lines(), texts(run.value("lines")));
    QStringList boxTexts;
    for (const QJsonValue &box : run.value("boxes").toArray()) {
        boxTexts << box.toObject().value("text").toString();
    }
    QCOMPARE(f.messages.texts(), boxTexts);
    QCOMPARE(f.startNumber->text(), run.value("startNumber").isNull()
                                        ? startingNumber
                                        : run.value("startNumber").toString());
    QCOMPARE(f.entry->text(), run.value("entryAfter").toString());
    for (const ShownBox &box : f.messages.boxes) {
        QCOMPARE(box.title, MessageBoxes::applicationTitle());
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttons, QStringList{"OK"});
        QVERIFY(box.modal);
    }
}

void TestMainWindow::invalidNumberMessageShownOverItsStep()
{
    WindowFixture f;
    f.entry->setText("0");
    f.clickCompute();
    QCOMPARE(f.messages.boxes.size(), 1);
    QCOMPARE(f.messages.boxes.at(0).probe, "6"); // the step's six lines
    QCOMPARE(f.list->count(), 0);
    QCOMPARE(f.startNumber->text(), "0");
}

void TestMainWindow::errorReportAfterPastedEntry_data()
{
    QTest::addColumn<QJsonObject>("run");

    const QJsonObject runs = transcriptRuns();
    for (auto run = runs.begin(); run != runs.end(); ++run) {
        if (run.key().startsWith("pasted ")) {
            QTest::newRow(qPrintable(run.key())) << run.value().toObject();
        }
    }
}

// A pasted text that is not a number: the error box, then a number goes on.
void TestMainWindow::errorReportAfterPastedEntry()
{
    QFETCH(QJsonObject, run);
    const QJsonArray entries = run.value("entries").toArray();
    const QJsonObject expected = run.value("boxes").toArray().at(0).toObject();
    QVERIFY(expected.value("error").toBool());

    WindowFixture f;
    f.paste(entries.at(0).toString());
    QCOMPARE(f.entry->text(), entries.at(0).toString());
    f.clickCompute();

    QCOMPARE(f.messages.boxes.size(), 1);
    const ShownBox &report = f.messages.boxes.at(0);
    QCOMPARE(report.text, expected.value("text").toString());
    QCOMPARE(report.icon, QMessageBox::Critical);
    QCOMPARE(report.title, MessageBoxes::applicationTitle());
    QCOMPARE(report.buttons, QStringList{"OK"});
    QCOMPARE(f.lines(), texts(run.value("linesAtFirstBox")));

    // The window goes on working.
    f.entry->setText(entries.at(1).toString());
    f.clickCompute();
    QCOMPARE(f.lines(), texts(run.value("lines")));
    QCOMPARE(f.messages.boxes.size(), run.value("boxes").toArray().size());
}

void TestMainWindow::applicationTitle_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");

    QTest::newRow("installed") << "/usr/bin/zifferwerk"
                               << "zifferwerk";
    QTest::newRow("upper case, extension") << "C:\\Programme\\ZIFFERWERK.EXE"
                                           << "Zifferwerk";
    QTest::newRow("first letter kept") << "/opt/zw/zIFFERWERK"
                                       << "zifferwerk";
    QTest::newRow("cut at first dot") << "/tmp/Kaprekar.Rechner.exe"
                                      << "Kaprekar";
    QTest::newRow("dot in a folder") << "/home/a.b/Prog"
                                     << "Prog";
    QTest::newRow("both separators") << "C:\\x/y\\RECHNER.exe"
                                     << "Rechner";
    QTest::newRow("no folder") << "Project1.exe"
                               << "Project1";
    QTest::newRow("umlaut") << "/usr/bin/ÜBUNG"
                            << "Übung";
}

void TestMainWindow::applicationTitle()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(MessageBoxes::applicationTitle(path), title);
}

void TestMainWindow::menu()
{
    WindowFixture f;
    auto *bar = f.window->findChild<QMenuBar *>("MainMenu1");
    QVERIFY(bar);
    QCOMPARE(f.window->menuBar(), bar);
    QStringList captions;
    for (const QAction *top : bar->actions()) {
        captions << top->text();
        for (const QAction *item : top->menu()->actions()) {
            captions << "  " + item->text() + " " + item->objectName();
        }
    }
    const auto item = [](WindowLayout::CaptionName name) {
        return "  " + caption(name) + " " + layoutCaption(name.text);
    };
    QCOMPARE(captions, (QStringList{caption("Programm1"), item("beenden1"), caption("Hilfe1"),
                                    item("Hilfe2"), item("About1")}));
    QVERIFY(f.window->findChild<QMenu *>("Programm1"));
    QVERIFY(f.window->findChild<QMenu *>("Hilfe1"));
}

void TestMainWindow::announcesEachCommandsStepsOnce_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("said");

    QTest::newRow("one step per command")
        << int(CalcWindow::oneStepPerCommand) << QStringList{"1", "1"}
        << QStringList{"Schritt 1: 1000 minus 1 gleich 999.",
                       "Schritt 2: 9990 minus 999 gleich 8991."};
    QTest::newRow("all steps, before the end message")
        << int(CalcWindow::allStepsAtOnce) << QStringList{"2111"}
        << QStringList{"Schritt 1: 2111 minus 1112 gleich 999. "
                       "Schritt 2: 9990 minus 999 gleich 8991. "
                       "Schritt 3: 9981 minus 1899 gleich 8082. "
                       "Schritt 4: 8820 minus 288 gleich 8532. "
                       "Schritt 5: 8532 minus 2358 gleich 6174."};
    QTest::newRow("refused") << int(CalcWindow::oneStepPerCommand) << QStringList{"12345"}
                             << QStringList{};
}

void TestMainWindow::announcesEachCommandsStepsOnce()
{
    QFETCH(int, mode);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, said);

    WindowFixture f;
    QStringList announcements;
    connect(f.window->findChild<Announcement *>("Ansage"), &Announcement::said,
            [&announcements](const QString &text) { announcements << text; });
    f.messages.probe = [&announcements] { return announcements.join(u'|'); };
    f.selectMode(mode);
    for (const QString &entry : entries) {
        f.entry->setText(entry);
        f.clickCompute();
    }
    QCOMPARE(announcements, said);
    for (const ShownBox &box : f.messages.boxes) {
        QCOMPARE(box.probe, said.join(u'|')); // said before the box comes up
    }
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
