// The help page as the build made it: its overview of all start numbers is
// the calculation's, and that is the routine's; its simple part comes first
// and reads easily; nothing of its template is left over.
#include "kaprekarstep.h"
#include "overview.h"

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

// The text of an HTML fragment, without its tags and with its entities.
QString textOf(QString html)
{
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return html.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// "10.000" as a number.
int germanNumber(QString text)
{
    return text.remove('.').toInt();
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

void TestHelpPage::tableShowsTheOverview()
{
    const QRegularExpressionMatch table =
        QRegularExpression(QStringLiteral("<table class=\"uebersicht\">(.*?)</table>"),
                           QRegularExpression::DotMatchesEverythingOption)
            .match(m_page);
    QVERIFY(table.hasMatch());
    QVERIFY(table.captured(1).contains(QStringLiteral("<caption>")));
    QMap<QString, int> rows;
    const QRegularExpression row(
        QStringLiteral("<tr><th scope=\"row\">([^<]*)</th><td>([0-9.]+)</td>"));
    for (const QRegularExpressionMatch &match : row.globalMatch(table.captured(1))) {
        rows.insert(match.captured(1), germanNumber(match.captured(2)));
    }
    QMap<QString, int> expected;
    for (int steps = 1; steps <= Overview::longestRun; ++steps) {
        expected.insert(QString::number(steps), m_overview.startsBySteps.at(steps));
    }
    expected.insert(QStringLiteral("abgelehnt: vier gleiche Ziffern"),
                    int(m_overview.refused.size()));
    expected.insert(QStringLiteral("zusammen"), 10'000);
    QCOMPARE(rows, expected);
}

void TestHelpPage::chartSaysTheSameFigures()
{
    QCOMPARE(m_page.count(QStringLiteral("<rect class=\"balken\"")), Overview::longestRun);
    const QRegularExpressionMatch desc =
        QRegularExpression(QStringLiteral("<desc id=\"diagramm-text\">([^<]*)</desc>"))
            .match(m_page);
    QVERIFY(desc.hasMatch());
    QStringList said;
    const QRegularExpression figure(QStringLiteral("(\\d) Schritte?: ([0-9.]+)"));
    for (const QRegularExpressionMatch &match : figure.globalMatch(desc.captured(1))) {
        said << match.captured(1) + "=" + QString::number(germanNumber(match.captured(2)));
    }
    QStringList expected;
    for (int steps = 1; steps <= Overview::longestRun; ++steps) {
        expected << QString::number(steps) + "=" +
                        QString::number(m_overview.startsBySteps.at(steps));
    }
    QCOMPARE(said, expected);
}

// Each start number's cell has the legend's colour for its steps, and each
// colour as many cells as the overview counts.
void TestHelpPage::mapShowsEachStartsSteps()
{
    const QRegularExpressionMatch map =
        QRegularExpression(QStringLiteral("<figure class=\"karte\">(.*?)</figure>"),
                           QRegularExpression::DotMatchesEverythingOption)
            .match(m_page);
    QVERIFY(map.hasMatch());
    const QString figure = map.captured(1);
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

    const QRegularExpressionMatch part =
        QRegularExpression(QStringLiteral("<section class=\"einfach\".*?</h2>(.*?)</section>"),
                           QRegularExpression::DotMatchesEverythingOption)
            .match(m_page);
    QVERIFY(part.hasMatch());
    QString prose = part.captured(1);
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
