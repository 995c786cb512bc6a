// The window's layout file against the window that the program reproduces:
// each figure once, literally, so that the file is not its own oracle. Both
// windows and their tests take their places and captions from the file.
#include "windowlayout.h"

#include <QtTest>

#include <algorithm>

namespace {

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

} // namespace

class TestWindowLayout : public QObject
{
    Q_OBJECT

private slots:
    void clientAreaAndText();
    void places_data();
    void places();
    void captions();
    void menus();
    void modesInOrder();
};

void TestWindowLayout::clientAreaAndText()
{
    // An outer size of 249 x 271 less a classic frame, caption and menu bar.
    QCOMPARE(WindowLayout::client.width, 241);
    QCOMPARE(WindowLayout::client.height, 225);
    QCOMPARE(WindowLayout::textSize, 11);   // "MS Sans Serif", height -11
    QCOMPARE(WindowLayout::lineHeight, 13); // the list's ItemHeight
}

void TestWindowLayout::places_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    // A label sizes itself to its caption: no size of its own.
    QTest::newRow("Label1") << 40 << 8 << 0 << 0;
    QTest::newRow("zahl1") << 96 << 96 << 0 << 0;
    QTest::newRow("zahl5") << 24 << 96 << 0 << 0;
    QTest::newRow("Button1") << 16 << 56 << 137 << 25;
    QTest::newRow("Edit1") << 56 << 24 << 57 << 21;
    QTest::newRow("ListBox1") << 160 << 0 << 73 << 217;
    QTest::newRow("RadioGroup1") << 8 << 128 << 145 << 89;
}

void TestWindowLayout::places()
{
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, width);
    QFETCH(int, height);

    const auto *place = std::find_if(
        WindowLayout::controls.begin(), WindowLayout::controls.end(),
        [](const WindowLayout::Place &control) { return control.name == QTest::currentDataTag(); });
    QVERIFY(place != WindowLayout::controls.end());
    QCOMPARE(QList<int>({place->left, place->top, place->width, place->height}),
             QList<int>({left, top, width, height}));
}

// Every caption, and no other.
void TestWindowLayout::captions()
{
    QMap<QString, QString> captions;
    for (const WindowLayout::Caption &control : WindowLayout::captions) {
        captions.insert(text(control.name), text(control.text));
    }
    QCOMPARE(captions, (QMap<QString, QString>{
                           {"Form1", "Zifferwerk"},
                           {"Label1", "Zahl für Berechnung"},
                           {"zahl5", "Startnummer:"},
                           {"Button1", "rechnen"},
                           {"RadioGroup1", "Rechenmöglichkeiten"},
                           {"Programm1", "Programm"},
                           {"beenden1", "beenden"},
                           {"Hilfe1", "?"},
                           {"Hilfe2", "Hilfe"},
                           {"About1", "About"},
                       }));
}

// The menus with their items in order, each with its command, and no other.
void TestWindowLayout::menus()
{
    QStringList menus;
    for (const WindowLayout::MenuItem &entry : WindowLayout::menuItems) {
        menus << text(entry.menu) + " > " + text(entry.item);
    }
    QCOMPARE(menus, (QStringList{"Programm1 > beenden1", "Hilfe1 > Hilfe2", "Hilfe1 > About1"}));
    using WindowLayout::MenuCommand;
    QList<MenuCommand> commands;
    for (const WindowLayout::MenuItem &entry : WindowLayout::menuItems) {
        commands << entry.command;
    }
    QCOMPARE(commands, (QList<MenuCommand>{MenuCommand::beenden1Click, MenuCommand::Hilfe2Click,
                                           MenuCommand::About1Click}));
}

void TestWindowLayout::modesInOrder()
{
    QCOMPARE(QStringList({text(WindowLayout::modes.at(0)), text(WindowLayout::modes.at(1))}),
             QStringList({"jeden Schritt einzeln", "alle Schritte zugleich"}));
    QCOMPARE(WindowLayout::modes.size(), 2U);
}

QTEST_MAIN(TestWindowLayout)
#include "tst_windowlayout.moc"
