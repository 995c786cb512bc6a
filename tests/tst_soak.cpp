// Ten thousand commands in a row through the window, with entries and modes
// from a seeded random source: the step list stays bounded, and once the
// heap has settled further commands add no memory.
#include "residentmemory.h"
#include "windowfixture.h"

#include <QtTest>

#include <algorithm>
#include <random>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool residentMemoryIsMeaningful = false; // the sanitizer keeps freed memory
#else
constexpr bool residentMemoryIsMeaningful = true;
#endif

// The longest run, of 0014: seven steps of six lines.
constexpr int longestRunLines = 7 * 6;

// Memory is read after every block of commands. A leak grows it in every
// block; a heap that takes more room does so in one step now and then (under
// Wine by a whole MiB). So the median block's growth is what a leak shows:
// under 16 KiB, less than 16 bytes a command.
constexpr int commandsPerBlock = 1'000;
constexpr qint64 medianBlockGrowthAllowed = 16 * 1024;

class EntrySource
{
public:
    explicit EntrySource(unsigned seed) : m_random(seed) {}

    // Gives 0 to bound - 1; the distribution includes both ends. bound must be at least 1.
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(m_random); }

    QString next()
    {
        const int longest = int(Calculator::longestEntry);
        switch (below(8)) {
        case 0:
            return {};
        case 1:
            return text(longest + 1 + below(8), u"0123456789");
        case 2:
            return text(1 + below(longest), u"0123456789 +-aZü€\t😀漢");
        default:
            return text(1 + below(longest), u"0123456789");
        }
    }

private:
    QString text(int length, QStringView alphabet)
    {
        // Picks whole characters; by UTF-16 unit the emoji could be torn in half.
        const QList<uint> characters = alphabet.toUcs4();
        QList<uint> chosen;
        for (int i = 0; i < length; ++i) {
            chosen << characters.at(below(int(characters.size())));
        }
        return QString::fromUcs4(reinterpret_cast<const char32_t *>(chosen.constData()),
                                 chosen.size());
    }

    std::mt19937 m_random;
};

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void tenThousandCommands();
};

void TestSoak::tenThousandCommands()
{
    WindowFixture f;
    EntrySource source(20261215);
    int errorsSinceRunBegan = 0;
    QList<qint64> residentAfterBlock;
    int errorReports = 0;
    int endMessages = 0;

    for (int command = 1; command <= 10'000; ++command) {
        const TCalcState before = f.window->calcState();
        if (!before.running || !before.valid) {
            errorsSinceRunBegan = 0; // this command starts a new run
        }
        f.paste(source.next());
        f.selectMode(source.below(2));
        if (source.below(2) == 0) {
            f.clickCompute();
        } else {
            f.entry->setFocus();
            QTest::keyClick(f.entry, Qt::Key_Return);
        }

        for (const ShownBox &box : std::as_const(f.messages.boxes)) {
            if (box.icon == QMessageBox::Critical) {
                ++errorsSinceRunBegan;
                ++errorReports;
            } else if (box.text == toQString(WindowTexts::endMessage)) {
                ++endMessages;
            }
        }
        f.messages.boxes.clear();
        if (f.list->count() > longestRunLines + errorsSinceRunBegan) {
            QFAIL(qPrintable(
                QString("command %1: %2 lines in the list").arg(command).arg(f.list->count())));
        }
        if (command % commandsPerBlock == 0) {
            residentAfterBlock << residentBytes();
        }
    }
    // The mix really exercised errors and finished runs.
    QVERIFY(errorReports > 100);
    QVERIFY(endMessages > 100);

    // The first block warms the heap up.
    QList<qint64> growths;
    QStringList shownGrowths;
    for (qsizetype block = 1; block < residentAfterBlock.size(); ++block) {
        QVERIFY(residentAfterBlock[block] > 0);
        growths << residentAfterBlock[block] - residentAfterBlock[block - 1];
        shownGrowths << QString::number(growths.last() / 1024);
    }
    qInfo("resident memory: %lld KiB after the first block; KiB added by each further block "
          "of %d commands: %s",
          residentAfterBlock.first() / 1024, commandsPerBlock, qPrintable(shownGrowths.join(' ')));
    std::sort(growths.begin(), growths.end());
    if (residentMemoryIsMeaningful) {
        QCOMPARE_LE(growths.at(growths.size() / 2), medianBlockGrowthAllowed);
    }
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
