// The main window: its starting state, its layout, and the calculation
// through its real widgets.
#include "messageboxes.h"
#include "toolkit.h"
#include "transcriptruns.h"
#include "windowfixture.h"
#include "windowlayout.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenuBar>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTranslator>
#include <QtMath>
#include <QtTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <string_view>

namespace {

// A caption as the layout gives it, which both windows show.
QString caption(WindowLayout::CaptionName name)
{
    return toQString(WindowLayout::caption(name.text));
}

// What the platform's accessibility bridge hands its screen readers as
// speech, from the events that the program sends it. Qt's UI Automation
// bridge on Windows raises a notification for each value change to a text,
// and drops ObjectShow and the name change of anything but a combo box; on
// Linux an AT-SPI reader reads a notification's name, as the last name
// change told it, when the notification shows.
class SpokenEvents
{
public:
    SpokenEvents()
    {
        s_current = this;
        m_previous = QAccessible::installUpdateHandler(&SpokenEvents::record);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    }
    ~SpokenEvents()
    {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        QAccessible::installUpdateHandler(m_previous);
        s_current = nullptr;
    }
    SpokenEvents(const SpokenEvents &) = delete;
    SpokenEvents &operator=(const SpokenEvents &) = delete;

    QStringList spoken;

private:
    static void record(QAccessibleEvent *event) { s_current->take(event); }

    void take(QAccessibleEvent *event)
    {
        QAccessibleInterface *told = event->accessibleInterface();
        if (!told) {
            return;
        }
#ifdef Q_OS_WIN
        if (event->type() == QAccessible::ValueChanged) {
            const QVariant value = static_cast<QAccessibleValueChangeEvent *>(event)->value();
            if (value.typeId() == QMetaType::QString) {
                spoken << value.toString();
            }
        }
#else
        if (event->type() == QAccessible::NameChanged) {
            m_names[QAccessible::uniqueId(told)] = told->text(QAccessible::Name);
        } else if (event->type() == QAccessible::ObjectShow &&
                   told->role() == QAccessible::Notification) {
            spoken << m_names.value(QAccessible::uniqueId(told));
        }
#endif
    }

    static inline SpokenEvents *s_current = nullptr;
    QAccessible::UpdateHandler m_previous = nullptr;
    QHash<QAccessible::Id, QString> m_names;
};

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
    void windowFollowsTheDesktopsTextSize_data();
    void windowFollowsTheDesktopsTextSize();
    void tabOrderStartsWithButton();
    void resizingMovesNothing();
    void startNumberLabelWidens();
    void click_data();
    void click();
    void invalidNumberMessageShownOverItsStep();
    void boxesSayOkWhereButtonsHaveIcons();
    void errorReportAfterPastedEntry_data();
    void errorReportAfterPastedEntry();
    void applicationTitle_data();
    void applicationTitle();
    void menu();
    void menuFromTheKeyboard_data();
    void menuFromTheKeyboard();
    void focusShowsOnEveryControl_data();
    void focusShowsOnEveryControl();
    void outlinesShowWithAnyPalette_data();
    void outlinesShowWithAnyPalette();
    void announcesEachCommandsStepsOnce_data();
    void announcesEachCommandsStepsOnce();
    void entryReadsAsItsWholeNumber_data();
    void entryReadsAsItsWholeNumber();
};

void TestMainWindow::startingState()
{
    WindowFixture f;
    QCOMPARE(f.window->windowTitle(), caption("Form1"));
    QCOMPARE(f.entry->text(), "1");
    QCOMPARE(f.startNumber->text(), "0");
    QCOMPARE(f.list->count(), 0);
    QVERIFY(f.modes.at(0)->isChecked());
    QCOMPARE(f.modes.at(0)->text(), toQString(WindowLayout::modes.at(0)));
    QCOMPARE(f.modes.at(1)->text(), toQString(WindowLayout::modes.at(1)));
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
    const bool german = Toolkit::useGermanTextsAndTheWindowFont(toolkitTexts);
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
    // addApplicationFont returns -1 on failure, and without the face the checks below would not
    // test the choice.
    QVERIFY(bitmapFace >= 0);
    // Runs on a failed check as well, since QCOMPARE and QVERIFY return early. It is declared
    // before the fixture, so the window is destroyed first and the face removed after it.
    const auto removeFace =
        qScopeGuard([bitmapFace] { QFontDatabase::removeApplicationFont(bitmapFace); });

    WindowFixture f;
    QCOMPARE(f.window->font().families().first(), "MS Sans Serif");
    // QFont tells what was asked for, QFontInfo what was found on this system; the two can differ
    // in family and size.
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
        const QString name = toQString(place.name);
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
    // Positions count from the parent's corner, so the layout's numbers need the central widget as
    // the parent.
    QCOMPARE(control->parentWidget(), f.window->centralWidget());
    // QRect::isEmpty is true when width or height is zero or less, which is how a label without a
    // size in the layout is told apart. Such a control must be exactly as large as its sizeHint.
    if (geometry.isEmpty()) {
        QCOMPARE(control->pos(), geometry.topLeft());
        QCOMPARE(control->size(), control->sizeHint());
    } else {
        QCOMPARE(control->geometry(), geometry);
    }
    // Below the menu bar, inside the client area.
    QVERIFY(f.window->centralWidget()->rect().contains(control->geometry()));
}

void TestMainWindow::windowFollowsTheDesktopsTextSize_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<double>("scale");
    QTest::newRow("Windows' and Qt's default, 9 pt") << 9.0 << 1.0;
    QTest::newRow("GNOME's default, 11 pt") << 11.0 << 1.0;
    QTest::newRow("larger, 16 pt") << 16.0 << 16.0 / 11.0;
    QTest::newRow("20 pt") << 20.0 << 20.0 / 11.0;
    QTest::newRow("twice the default, 22 pt") << 22.0 << 2.0;
}

// The desktop's text size reaches the program as the application's font:
// beyond the defaults the whole window grows with it, nothing clipped.
void TestMainWindow::windowFollowsTheDesktopsTextSize()
{
    QFETCH(double, points);
    QFETCH(double, scale);
    const QFont before = QApplication::font();
    const auto restore = qScopeGuard([before] { QApplication::setFont(before); });
    QFont desktop = before;
    desktop.setPointSizeF(points);
    QApplication::setFont(desktop);

    WindowFixture f;
    const auto scaled = [scale](int pixels) { return qRound(pixels * scale); };
    QWidget *client = f.window->centralWidget();
    QCOMPARE(client->size(),
             QSize(scaled(WindowLayout::client.width), scaled(WindowLayout::client.height)));
    QCOMPARE(QFontInfo(f.startNumber->font()).pixelSize(), scaled(WindowLayout::textSize));
    QCOMPARE(QFontInfo(f.window->menuBar()->font()).pixelSize(), scaled(WindowLayout::textSize));
    for (const WindowLayout::Place &place : WindowLayout::controls) {
        auto *control = f.window->findChild<QWidget *>(toQString(place.name));
        if (place.width > 0) {
            QCOMPARE(control->geometry(), QRect(scaled(place.left), scaled(place.top),
                                                scaled(place.width), scaled(place.height)));
        } else {
            QCOMPARE(control->pos(), QPoint(scaled(place.left), scaled(place.top)));
        }
        QVERIFY2(client->rect().contains(control->geometry()), qPrintable(control->objectName()));
    }
    auto *modes = f.window->findChild<QGroupBox *>("RadioGroup1");
    // The radio circles grow at least as much as the text.
    const int circle =
        qCeil(QApplication::style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) * scale);
    for (QRadioButton *mode : f.modes) {
        QVERIFY2(modes->contentsRect().contains(QRect(mode->pos(), mode->sizeHint())),
                 qPrintable(mode->text()));
        QStyleOptionButton option;
        option.initFrom(mode);
        QCOMPARE(
            mode->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, mode).size(),
            QSize(circle, circle));
    }
    f.entry->setText("1");
    f.clickCompute();
    QCOMPARE(f.list->visualItemRect(f.list->item(1)).top(), scaled(WindowLayout::lineHeight));
}

void TestMainWindow::tabOrderStartsWithButton()
{
    WindowFixture f;
    QList<QWidget *> order;
    QWidget *widget = f.button;
    // The focus chain is a ring through the widgets of the window, so the walk ends when it comes
    // back to the button. The condition stands at the end because the start is already the button.
    do {
        // The chain also holds widgets where Tab does not stop, such as plain labels. isVisible
        // needs the window shown, which the fixture has done.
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
    // findChildren searches all levels, so the radio buttons inside their group are covered. The
    // list is fetched once, which keeps before and after in the same order.
    const QList<QWidget *> controls = f.window->centralWidget()->findChildren<QWidget *>();
    for (const QWidget *control : controls) {
        before << control->geometry();
    }
    for (const QSize size : {QSize(600, 500), QSize(120, 90)}) {
        f.window->resize(size);
        // Lets pending resize and layout events run first; otherwise the old places could be read.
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

// A desktop whose dialogs put icons on their buttons (KDE's does) still
// gets a box whose one button says "OK" and nothing else.
void TestMainWindow::boxesSayOkWhereButtonsHaveIcons()
{
    class ButtonsWithIcons : public QProxyStyle
    {
    public:
        using QProxyStyle::QProxyStyle;
        int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                      QStyleHintReturn *returned) const override
        {
            return hint == SH_DialogButtonBox_ButtonsHaveIcons
                       ? 1
                       : QProxyStyle::styleHint(hint, option, widget, returned);
        }
    };
    const QString style = QApplication::style()->name();
    QApplication::setStyle(new ButtonsWithIcons(QStyleFactory::create(style)));
    const auto restore = qScopeGuard([&style] { QApplication::setStyle(style); });

    WindowFixture f;
    f.window->findChild<QAction *>("About1")->trigger();
    f.entry->setText("12a4"); // pasted: the error report
    f.clickCompute();
    QCOMPARE(f.messages.boxes.size(), 2);
    for (const ShownBox &box : f.messages.boxes) {
        QCOMPARE(box.buttons, QStringList{"OK"});
    }
}

void TestMainWindow::invalidNumberMessageShownOverItsStep()
{
    WindowFixture f;
    f.entry->setText("0");
    f.clickCompute();
    QCOMPARE(f.messages.boxes.size(), 1);
    // The fixture's probe returns the list's row count. Its recorded 6 against the later 0 shows
    // that the step was listed when the box came up and removed afterwards.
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
    QTest::newRow("leading dot, cut before all") << "/home/a/.zifferwerk"
                                                 << "";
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
    // The layout's menus, each once with its items under it.
    QStringList expected;
    std::string_view menu;
    for (const WindowLayout::MenuItem &entry : WindowLayout::menuItems) {
        if (entry.menu != menu) {
            menu = entry.menu;
            expected << toQString(WindowLayout::caption(menu));
            QVERIFY(f.window->findChild<QMenu *>(toQString(menu)));
        }
        expected << "  " + toQString(WindowLayout::caption(entry.item)) + " " +
                        toQString(entry.item);
    }
    QCOMPARE(captions, expected);
}

void TestMainWindow::menuFromTheKeyboard_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("F10") << Qt::Key_F10;
    QTest::newRow("Alt pressed and released") << Qt::Key_Alt;
}

// As in every menu bar: the key puts the focus on the first menu, Down opens
// it, Escape closes it and then leaves the bar for the control the focus
// came from.
void TestMainWindow::menuFromTheKeyboard()
{
    QFETCH(Qt::Key, key);

    WindowFixture f;
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    auto *bar = f.window->menuBar();
    auto *programm = f.window->findChild<QMenu *>("Programm1");
    f.entry->setFocus();

    QTest::keyClick(QApplication::focusWidget(), key);
    QCOMPARE(QApplication::focusWidget(), bar);
    QCOMPARE(bar->activeAction(), programm->menuAction());
    QTest::keyClick(bar, Qt::Key_Down);
    QCOMPARE(QApplication::activePopupWidget(), programm);
    QCOMPARE(programm->activeAction(), f.window->findChild<QAction *>("beenden1"));
    QTest::keyClick(programm, Qt::Key_Escape);
    QVERIFY(!programm->isVisible());
    QTest::keyClick(bar, Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), f.entry);
    QCOMPARE(bar->activeAction(), nullptr);
}

namespace {

QPalette paletteOf(QColor window, QColor text, QColor highlight)
{
    QPalette palette(text, window, window, window, window, text, text, window, window);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, window);
    return palette;
}

// The palettes people choose: the desktop's default, a dark one, and the
// high-contrast ones that have no shades between their two colours.
void addPaletteRows(bool shadesOnly)
{
    QTest::addColumn<QPalette>("palette");
    if (!shadesOnly) {
        QTest::newRow("default") << QApplication::palette();
        QTest::newRow("dark") << paletteOf(QColor(0x20, 0x20, 0x20), Qt::white,
                                           QColor(0x2a, 0x82, 0xda));
        QPalette lighterButtons =
            paletteOf(QColor(0x2d, 0x2d, 0x2d), Qt::white, QColor(0x2a, 0x82, 0xda));
        lighterButtons.setColor(QPalette::Button, QColor(0x45, 0x45, 0x45));
        lighterButtons.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
        QTest::newRow("dark, lighter buttons") << lighterButtons;
    }
    QTest::newRow("black on white") << paletteOf(Qt::white, Qt::black, Qt::black);
    QTest::newRow("white on black") << paletteOf(Qt::black, Qt::white, Qt::white);
    QTest::newRow("yellow on black") << paletteOf(Qt::black, Qt::yellow, Qt::yellow);
}

// The contrast of two colours as WCAG measures it, from 1 to 21.
double contrast(QRgb first, QRgb second)
{
    const auto luminance = [](QRgb colour) {
        const auto linear = [](int channel) {
            const double value = channel / 255.0;
            return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
               0.0722 * linear(qBlue(colour));
    };
    const double one = luminance(first);
    const double other = luminance(second);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

// How thick the focus indicator is: the most pixels in a row, down the
// middle of what the focus changed, that stand out 3:1 or more against what
// was there without the focus (WCAG's measure of a focus indicator).
int focusFrameThickness(const QImage &without, const QImage &with)
{
    QRect changed;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) != without.pixel(x, y)) {
                changed |= QRect(x, y, 1, 1);
            }
        }
    }
    int thickest = 0;
    int run = 0;
    const int x = changed.center().x();
    for (int y = changed.top(); y <= changed.bottom(); ++y) {
        run = contrast(with.pixel(x, y), without.pixel(x, y)) >= 3.0 ? run + 1 : 0;
        thickest = std::max(thickest, run);
    }
    return thickest;
}

// The application's palette for one test.
auto usePalette(const QPalette &palette)
{
    const QPalette before = QApplication::palette();
    QApplication::setPalette(palette);
    return qScopeGuard([before] { QApplication::setPalette(before); });
}

} // namespace

void TestMainWindow::focusShowsOnEveryControl_data()
{
    addPaletteRows(false);
}

// Each control shows the focus by a frame at least 2 pixels thick that
// stands out 3:1 against what it covers: the button, the empty list and the
// radios too; and the menu bar reached by F10 looks different.
void TestMainWindow::focusShowsOnEveryControl()
{
    QFETCH(QPalette, palette);
    const auto restore = usePalette(palette);

    WindowFixture f;
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QList<QWidget *> controls{f.button, f.entry, f.list, f.modes.at(0), f.modes.at(1)};
    for (QWidget *control : controls) {
        QWidget *elsewhere = control == f.button ? static_cast<QWidget *>(f.entry) : f.button;
        elsewhere->setFocus();
        const QImage without = control->grab().toImage();
        control->setFocus();
        QCOMPARE(QApplication::focusWidget(), control);
        const int thickness = focusFrameThickness(without, control->grab().toImage());
        QVERIFY2(thickness >= 2,
                 qPrintable(QStringLiteral("%1 %2: %3 pixels")
                                .arg(control->objectName(), control->accessibleName(),
                                     QString::number(thickness))));
    }
    QMenuBar *bar = f.window->menuBar();
    const QImage closed = bar->grab().toImage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    QCOMPARE(QApplication::focusWidget(), bar);
    QVERIFY(bar->grab().toImage() != closed);
}

void TestMainWindow::outlinesShowWithAnyPalette_data()
{
    addPaletteRows(true);
}

// Where the window, the entry and the list share one colour, their
// outlines and the radios' circles are what shows them: plainly lighter or
// darker than the window.
void TestMainWindow::outlinesShowWithAnyPalette()
{
    QFETCH(QPalette, palette);
    const auto restore = usePalette(palette);
    const int background = qGray(palette.color(QPalette::Window).rgb());
    const auto standsOut = [background](QRgb pixel) {
        return std::abs(qGray(pixel) - background) >= 100;
    };

    WindowFixture f;
    f.entry->clear();
    for (QWidget *framed : {static_cast<QWidget *>(f.entry), static_cast<QWidget *>(f.list)}) {
        const QImage shown = framed->grab().toImage();
        QVERIFY2(standsOut(shown.pixel(0, shown.height() / 2)), qPrintable(framed->objectName()));
    }
    QRadioButton *mode = f.modes.at(1); // not chosen: an empty circle
    QStyleOptionButton option;
    option.initFrom(mode);
    const QRect circle =
        mode->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, mode);
    const QImage shown = mode->grab(circle).toImage();
    QVERIFY(standsOut(shown.pixel(shown.width() / 2, 0)) ||
            standsOut(shown.pixel(shown.width() / 2, 1)));
}

void TestMainWindow::announcesEachCommandsStepsOnce_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("said");

    QTest::newRow("one step per command")
        << int(CalcWindow::oneStepPerCommand) << QStringList{"1", "1"}
        << QStringList{"Startnummer: 1. Schritt 1: 1000 minus 1 gleich 999.",
                       "Schritt 2: 9990 minus 999 gleich 8991."};
    QTest::newRow("all steps, before the end message")
        << int(CalcWindow::allStepsAtOnce) << QStringList{"2111"}
        << QStringList{"Startnummer: 2111. "
                       "Schritt 1: 2111 minus 1112 gleich 999. "
                       "Schritt 2: 9990 minus 999 gleich 8991. "
                       "Schritt 3: 9981 minus 1899 gleich 8082. "
                       "Schritt 4: 8820 minus 288 gleich 8532. "
                       "Schritt 5: 8532 minus 2358 gleich 6174."};
    QTest::newRow("a new start number in the middle of a run")
        << int(CalcWindow::oneStepPerCommand) << QStringList{"1", "24"}
        << QStringList{"Startnummer: 1. Schritt 1: 1000 minus 1 gleich 999.",
                       "Startnummer: 24. Schritt 2: 9990 minus 999 gleich 8991."};
    const QJsonObject tooLong = transcriptRuns().value("too long").toObject();
    QTest::newRow("refused") << tooLong.value("mode").toInt() << texts(tooLong.value("entries"))
                             << QStringList{};
}

// Each command's sentences reach the screen reader once, as the speech that
// this platform's bridge makes of the window's events, before any box.
void TestMainWindow::announcesEachCommandsStepsOnce()
{
    QFETCH(int, mode);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, said);

    WindowFixture f;
    SpokenEvents events;
    f.messages.probe = [&events] { return events.spoken.join(u'|'); };
    f.selectMode(mode);
    for (const QString &entry : entries) {
        f.entry->setText(entry);
        f.clickCompute();
    }
    QCOMPARE(events.spoken, said);
    for (const ShownBox &box : f.messages.boxes) {
        QCOMPARE(box.probe, said.join(u'|')); // said before the box comes up
    }
}

void TestMainWindow::entryReadsAsItsWholeNumber_data()
{
    QTest::addColumn<QString>("number");
    for (const char *number : {"1", "14", "2111", "6174", " 12"}) {
        QTest::newRow(number) << QString::fromLatin1(number);
    }
}

// A screen reader reads the entry's number whole wherever the cursor is: as
// its line, word and sentence, in one run of text without attributes.
void TestMainWindow::entryReadsAsItsWholeNumber()
{
    QFETCH(QString, number);
    WindowFixture f;
    f.entry->setText(number);
    f.entry->selectAll(); // as Tab leaves it
    QAccessibleInterface *entry = QAccessible::queryAccessibleInterface(f.entry);
    QVERIFY(entry);
    QCOMPARE(entry->role(), QAccessible::EditableText);
    QCOMPARE(entry->text(QAccessible::Name), caption("Label1"));
    QCOMPARE(entry->text(QAccessible::Value), number);
    QAccessibleTextInterface *text = entry->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), number.size());
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(QPair(start, end), QPair(0, int(number.size())));

    const int whole = int(number.size());
    for (int offset = -2; offset <= whole; ++offset) {
        if (offset == -1) {
            continue; // the end, as the last offset asks
        }
        const QByteArray at = "offset " + QByteArray::number(offset);
        text->attributes(offset, &start, &end);
        QVERIFY2(start == 0 && end == whole, at);
        for (QAccessible::TextBoundaryType unit :
             {QAccessible::WordBoundary, QAccessible::SentenceBoundary, QAccessible::LineBoundary,
              QAccessible::ParagraphBoundary}) {
            QCOMPARE(text->textAtOffset(offset, unit, &start, &end), number);
            QVERIFY2(start == 0 && end == whole, at);
        }
        if (offset >= 0 && offset < whole) {
            QCOMPARE(text->textAtOffset(offset, QAccessible::CharBoundary, &start, &end),
                     number.mid(offset, 1));
            QVERIFY2(start == offset && end == offset + 1, at);
        }
    }
    QCOMPARE(text->textAtOffset(whole, QAccessible::CharBoundary, &start, &end), QString());
    QCOMPARE(text->textBeforeOffset(whole, QAccessible::CharBoundary, &start, &end),
             number.right(1));
    QCOMPARE(text->textAfterOffset(0, QAccessible::CharBoundary, &start, &end), number.mid(1, 1));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
