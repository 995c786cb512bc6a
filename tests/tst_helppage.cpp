// The help page as the build made it: its overview of all start numbers is
// the calculation's, and that is the routine's; its simple part comes first
// and reads easily; nothing of its template is left over.
#include "kaprekarstep.h"
#include "overview.h"
#include "windowtexts.h"

#include <QtTest>

#include <QImage>
#include <QRegularExpression>

namespace {

QString helpPage()
{
    QFile file(QStringLiteral(ZIFFERWERK_HELP_PAGE_FILE));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// The first capture of the pattern, which may match across lines; null where
// it matches nowhere.
QString firstCapture(const QString &page, const QString &pattern)
{
    return QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption)
        .match(page)
        .captured(1);
}

// The text of an HTML fragment, without its tags and with its entities.
QString textOf(QString html)
{
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return html.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// A count as German writes it, "2.400", and a share of the whole, "24,0 %",
// rounded to the nearest tenth.
QString german(int number)
{
    return QLocale(QLocale::German).toString(number);
}

QString share(int part, int whole)
{
    const int tenths = qRound(1000.0 * part / whole);
    return QString::number(tenths / 10) + "," + QString::number(tenths % 10) +
           QStringLiteral("\u00a0%");
}

// "a, b und c"
QString listed(const QStringList &items)
{
    return items.size() < 2 ? items.join("")
                            : items.mid(0, items.size() - 1).join(", ") + " und " + items.last();
}

QString escaped(QString text)
{
    return text.replace('&', "&amp;")
        .replace('<', "&lt;")
        .replace('>', "&gt;")
        .replace('"', "&quot;");
}

// The steps from a start number to 6174, worked out without the calculator;
// 0 for four equal digits, which never get there.
int stepsUntil6174(int start)
{
    std::string text = std::to_string(start);
    text.insert(0, 4 - text.size(), '0');
    if (std::count(text.begin(), text.end(), text.front()) == 4) {
        return 0;
    }
    int steps = 0;
    for (int number = start; steps == 0 || number != 6174; ++steps) {
        number = kaprekarStep(number)[2];
    }
    return steps;
}

} // namespace

class TestHelpPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void overviewIsTheRoutines();
    void tableShowsTheOverview();
    void chartSaysTheSameFigures();
    void listsNameTheirNumbers();
    void messagesAreShownWhole();
    void firstStepIsListedAsTheWindowListsIt();
    void mapShowsEachStartsSteps();
    void simplePartComesFirstAndReadsEasily();
    void noMarkerIsLeft();

private:
    QString m_page;
    Overview m_overview;
};

void TestHelpPage::initTestCase()
{
    m_page = helpPage();
    QVERIFY2(!m_page.isEmpty(), ZIFFERWERK_HELP_PAGE_FILE);
    m_overview = computeOverview();
}

// The calculator's counts, against the step worked out on its own.
void TestHelpPage::overviewIsTheRoutines()
{
    Overview expected;
    for (int start = 0; start < 10'000; ++start) {
        std::string text = std::to_string(start);
        text.insert(0, 4 - text.size(), '0');
        const int steps = stepsUntil6174(start);
        if (steps == 0) {
            expected.refused.push_back(text);
            continue;
        }
        QVERIFY2(steps <= Overview::longestRun, text.c_str());
        ++expected.startsBySteps.at(steps);
        if (steps == Overview::longestRun) {
            expected.longestRunStarts.push_back(text);
        }
        expected.firstDifferences.insert(kaprekarStep(start)[2]);
    }
    QCOMPARE(m_overview.startsBySteps, expected.startsBySteps);
    QCOMPARE(m_overview.refused, expected.refused);
    QCOMPARE(m_overview.longestRunStarts, expected.longestRunStarts);
    QCOMPARE(m_overview.firstDifferences, expected.firstDifferences);
}

// Each row's count and share as the page writes them.
void TestHelpPage::tableShowsTheOverview()
{
    const QString table =
        firstCapture(m_page, QStringLiteral("<table class=\"uebersicht\">(.*?)</table>"));
    QVERIFY(table.contains(QStringLiteral("<caption>")));
    QStringList rows;
    const QRegularExpression row(
        QStringLiteral("<tr><th scope=\"row\">([^<]*)</th><td>([^<]*)</td><td>([^<]*)</td>"));
    for (const QRegularExpressionMatch &match : row.globalMatch(table)) {
        rows << match.captured(1) + " | " + match.captured(2) + " | " + match.captured(3);
    }
    const int total = 10'000;
    QStringList expected;
    for (int steps = 1; steps <= Overview::longestRun; ++steps) {
        const int starts = m_overview.startsBySteps.at(steps);
        expected << QString::number(steps) + " | " + german(starts) + " | " + share(starts, total);
    }
    const int refused = int(m_overview.refused.size());
    expected << "abgelehnt: vier gleiche Ziffern | " + german(refused) + " | " +
                    share(refused, total)
             << "zusammen | 10.000 | 100,0\u00a0%";
    QCOMPARE(rows, expected);
}

// A bar for each number of steps, as tall against the tallest as its count
// against the largest, with its count above it and its steps below it; the
// text alternative says the same figures.
void TestHelpPage::chartSaysTheSameFigures()
{
    const int largest =
        *std::max_element(m_overview.startsBySteps.begin(), m_overview.startsBySteps.end());
    QStringList bars;
    const QRegularExpression bar(
        QStringLiteral("<rect class=\"balken\"[^>]* height=\"(\\d+)\"/>\\s*"
                       "<text[^>]*>([^<]*)</text>\\s*<text[^>]*>([^<]*)</text>"));
    for (const QRegularExpressionMatch &match : bar.globalMatch(m_page)) {
        bars << match.captured(3) + ": " + match.captured(2) + ", " + match.captured(1);
    }
    QStringList expectedBars;
    QStringList expectedSaid;
    for (int steps = 1; steps <= Overview::longestRun; ++steps) {
        const int starts = m_overview.startsBySteps.at(steps);
        expectedBars << QString::number(steps) + ": " + german(starts) + ", " +
                            QString::number(qRound(180.0 * starts / largest));
        expectedSaid << QString::number(steps) + (steps == 1 ? " Schritt: " : " Schritte: ") +
                            german(starts);
    }
    QCOMPARE(bars, expectedBars);

    const QRegularExpressionMatch desc =
        QRegularExpression(QStringLiteral("<desc id=\"diagramm-text\">([^<]*)</desc>"))
            .match(m_page);
    QVERIFY(desc.hasMatch());
    QVERIFY2(desc.captured(1).contains(listed(expectedSaid)), qPrintable(desc.captured(1)));
}

// The page's lists of numbers, each as a sentence lists them.
void TestHelpPage::listsNameTheirNumbers()
{
    QStringList refused;
    for (int digit = 0; digit <= 9; ++digit) {
        refused << QString(4, QChar('0' + digit));
    }
    QVERIFY2(m_page.contains(listed(refused)), qPrintable(listed(refused)));
    const QStringList smallest{"0014", "0015", "0016", "0025", "0041"};
    QVERIFY(m_page.contains("kleinsten von ihnen sind " + listed(smallest) + "."));
    QVERIFY(m_page.contains("Die kleinsten sind " + listed(smallest) + "."));
    QStringList differences;
    for (const int difference : m_overview.firstDifferences) {
        differences << QString::number(difference);
    }
    QVERIFY(m_page.contains(listed(differences)));
}

// Each message in the table of messages, as the window shows it, but for the
// blanks around "Zahl ungültig" and the text that a conversion error names.
void TestHelpPage::messagesAreShownWhole()
{
    QStringList cells;
    const QRegularExpression cell(QStringLiteral("<tr><td>([^<]*)</td>\\s*<td>"));
    for (const QRegularExpressionMatch &match : cell.globalMatch(m_page)) {
        cells << match.captured(1);
    }
    for (const std::string_view message : {WindowTexts::endMessage, WindowTexts::tooLongMessage,
                                           WindowTexts::helpPageMissingMessage}) {
        const QString text = escaped(QString::fromUtf8(message.data(), qsizetype(message.size())));
        QVERIFY2(cells.contains(text), qPrintable(text));
    }
    QVERIFY(cells.contains(QStringLiteral("Zahl ungültig")));
    QVERIFY(cells.contains(QStringLiteral("'…' ist kein gültiger Integerwert.")));
}

// The six lines of the first step of 1, as the window lists them.
void TestHelpPage::firstStepIsListedAsTheWindowListsIt()
{
    const auto [big, small, difference] = kaprekarStep(1);
    const QString lines =
        QStringList{
            "Schritt 1",   "  " + QString::number(big),        "- " + QString::number(small),
            "-----------", "  " + QString::number(difference), " "}
            .join('\n');
    QVERIFY2(m_page.contains("<pre>" + lines + "</pre>"), qPrintable(lines));
}

// Each start number's cell has the legend's colour for its steps, and each
// colour as many cells as the overview counts.
void TestHelpPage::mapShowsEachStartsSteps()
{
    const QString figure =
        firstCapture(m_page, QStringLiteral("<figure class=\"karte\">(.*?)</figure>"));
    QVERIFY(figure.contains(QStringLiteral("role=\"img\"")));
    QVERIFY(figure.contains(QStringLiteral("<desc id=\"karte-text\">")));

    QMap<QRgb, QString> legend;
    const QRegularExpression entry(
        QStringLiteral("<li><svg[^>]*><rect[^>]*fill=\"(#[0-9a-f]{6})\"/></svg><span>([^<]*)"));
    for (const QRegularExpressionMatch &match : entry.globalMatch(figure)) {
        legend.insert(QColor(match.captured(1)).rgb(), match.captured(2));
    }
    QStringList labels{QStringLiteral("abgelehnt: vier gleiche Ziffern")};
    for (int steps = 1; steps <= Overview::longestRun; ++steps) {
        labels << QString::number(steps) + (steps == 1 ? " Schritt" : " Schritte");
    }
    QCOMPARE(legend.size(), labels.size());

    const QRegularExpressionMatch data =
        QRegularExpression(QStringLiteral("href=\"data:image/png;base64,([A-Za-z0-9+/=]+)\""))
            .match(figure);
    QVERIFY(data.hasMatch());
    const QImage image =
        QImage::fromData(QByteArray::fromBase64(data.captured(1).toLatin1()), "PNG");
    QCOMPARE(image.size(), QSize(100, 100));
    QMap<QString, int> cells;
    for (int start = 0; start < 10'000; ++start) {
        const QString label = legend.value(image.pixel(start % 100, start / 100));
        QCOMPARE(label, labels.at(stepsUntil6174(start)));
        ++cells[label];
    }
    QMap<QString, int> expected;
    expected.insert(labels.at(0), int(m_overview.refused.size()));
    for (int steps = 1; steps <= Overview::longestRun; ++steps) {
        expected.insert(labels.at(steps), m_overview.startsBySteps.at(steps));
    }
    QCOMPARE(cells, expected);
}

// First after the title, and at LIX 35 or below: words per sentence plus the
// share of words longer than six letters, in per cent. The listing of the
// steps is not prose and is left out.
void TestHelpPage::simplePartComesFirstAndReadsEasily()
{
    const QRegularExpressionMatch firstHeading =
        QRegularExpression(QStringLiteral("<h2[^>]*>([^<]*)</h2>")).match(m_page);
    QVERIFY(firstHeading.hasMatch());
    QVERIFY2(firstHeading.captured(1).endsWith(QStringLiteral("einfach erklärt")),
             qPrintable(firstHeading.captured(1)));

    QString prose =
        firstCapture(m_page, QStringLiteral("<section class=\"einfach\".*?</h2>(.*?)</section>"));
    QVERIFY(!prose.isNull());
    prose.remove(QRegularExpression(QStringLiteral("<pre>.*?</pre>"),
                                    QRegularExpression::DotMatchesEverythingOption));
    prose = textOf(prose);
    QStringList words;
    for (const QRegularExpressionMatch &word :
         QRegularExpression(QStringLiteral("\\w+")).globalMatch(prose)) {
        words << word.captured();
    }
    const auto sentences = prose.count(QRegularExpression(QStringLiteral("[.!?:]")));
    const auto longWords = std::count_if(words.begin(), words.end(),
                                         [](const QString &word) { return word.size() > 6; });
    QVERIFY(words.size() >= 80);
    QVERIFY(sentences > 0);
    const double lix =
        double(words.size()) / double(sentences) + 100.0 * double(longWords) / double(words.size());
    qInfo("simple part: %lld words, %lld sentences, LIX %.1f", qlonglong(words.size()),
          qlonglong(sentences), lix);
    QVERIFY2(lix <= 35.0, qPrintable(QString::number(lix)));
}

void TestHelpPage::noMarkerIsLeft()
{
    const QRegularExpressionMatch marker =
        QRegularExpression(QStringLiteral("@[A-Z_]+[^@\\s]*@?")).match(m_page);
    QVERIFY2(!marker.hasMatch(), qPrintable(marker.captured()));
}

QTEST_GUILESS_MAIN(TestHelpPage)
#include "tst_helppage.moc"
