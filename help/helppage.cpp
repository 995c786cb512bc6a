// Writes the help page: its template with every marker replaced by what the
// calculation itself gives, so that no figure, message or caption on the page
// is typed by hand.
//   zifferwerk_helppage TEMPLATE PAGE
//
// A marker is @NAME@, or @NAME ARGUMENT@ for an entry or a control's name:
//   @STEPS_TABLE@, @STEPS_CHART@, @STEP_MAP@
//                                        the overview of all start numbers
//   @STARTS@, @REFUSED_COUNT@, @REFUSED_LIST@, @MOST_STEPS@, @LONGEST_RUN_COUNT@,
//   @LONGEST_RUN_SMALLEST@, @MOST_COMMON_STEPS@, @MOST_COMMON_COUNT@,
//   @FIRST_DIFFERENCES_COUNT@, @FIRST_DIFFERENCES_LIST@
//                                        figures of the overview
//   @RUN entry@                          the lines of the entry's run, all steps
//   @FIRST_STEP entry@                   the six lines of its first step
//   @STEP_COUNT entry@                   how many steps it takes
//   @DIFFERENCES entry@                  its steps' differences, in order
//   @CAPTION name@, @MODE index@         the window's captions
//   @END_MESSAGE@, @TOO_LONG_MESSAGE@, @INVALID_NUMBER_MESSAGE@,
//   @HELP_PAGE_MISSING_MESSAGE@, @CONVERSION_ERROR_MESSAGE@
// An unknown marker, or a marker left unused, fails.
#include "conversions.h"
#include "generatorbounds.h"
#include "overview.h"
#include "png.h"
#include "replay.h"
#include "windowlayout.h"
#include "windowtexts.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <new>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace {

std::string escaped(std::string_view text)
{
    std::string html;
    for (const char c : text) {
        switch (c) {
        case '&':
            html += "&amp;";
            break;
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        case '"':
            html += "&quot;";
            break;
        default:
            html += c;
        }
    }
    return html;
}

// Numbers as German texts write them: 10.000, and 24,0 % for a share.
std::string german(int number)
{
    const std::string digits = std::to_string(number);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += '.';
        }
        text += digits[i];
    }
    return text;
}

std::string share(int part, int whole)
{
    const int tenths = (part * 1000 + whole / 2) / whole;
    return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10) + "\u00a0%";
}

// "a, b und c"
std::string listed(const std::vector<std::string> &items)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        text += i == 0 ? "" : i + 1 == items.size() ? " und " : ", ";
        text += items[i];
    }
    return text;
}

std::string trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    return first == std::string_view::npos ? "" : std::string(text.substr(first, last - first + 1));
}

// What the overview calls the start numbers of four equal digits.
constexpr std::string_view refusedLabel = "abgelehnt: vier gleiche Ziffern";

std::string steps(int count)
{
    return std::to_string(count) + (count == 1 ? " Schritt" : " Schritte");
}

int mostStepsTaken(const Overview &overview)
{
    int most = Overview::longestRun;
    while (most > 1 && overview.startsBySteps.at(most) == 0) {
        --most;
    }
    return most;
}

int mostCommonSteps(const Overview &overview)
{
    const auto &counts = overview.startsBySteps;
    return static_cast<int>(std::max_element(counts.begin() + 1, counts.end()) - counts.begin());
}

int startCount(const Overview &overview)
{
    int count = static_cast<int>(overview.refused.size());
    for (const int starts : overview.startsBySteps) {
        count += starts;
    }
    return count;
}

std::string stepsTable(const Overview &overview)
{
    const int total = startCount(overview);
    std::ostringstream html;
    html << "<table class=\"uebersicht\">\n"
         << "  <caption>Alle " << german(total)
         << " Startzahlen von 0000 bis 9999: wie viele Schritte sie bis 6174 brauchen</caption>\n"
         << "  <thead><tr><th scope=\"col\">Schritte bis 6174</th>"
         << "<th scope=\"col\">Startzahlen</th><th scope=\"col\">Anteil</th></tr></thead>\n"
         << "  <tbody>\n";
    for (int count = 1; count <= mostStepsTaken(overview); ++count) {
        const int starts = overview.startsBySteps.at(count);
        html << "    <tr><th scope=\"row\">" << count << "</th><td>" << german(starts)
             << "</td><td>" << share(starts, total) << "</td></tr>\n";
    }
    const int refused = static_cast<int>(overview.refused.size());
    html << "    <tr><th scope=\"row\">" << refusedLabel << "</th><td>" << german(refused)
         << "</td><td>" << share(refused, total) << "</td></tr>\n"
         << "  </tbody>\n"
         << "  <tfoot><tr><th scope=\"row\">zusammen</th><td>" << german(total)
         << "</td><td>100,0\u00a0%</td></tr></tfoot>\n"
         << "</table>";
    return html.str();
}

// A bar for each number of steps, its count above it; the table beside it
// holds the same figures, and the text alternative says them.
std::string stepsChart(const Overview &overview)
{
    const int most = mostStepsTaken(overview);
    const int highest = overview.startsBySteps.at(mostCommonSteps(overview));
    constexpr int width = 400;
    constexpr int slot = 54;
    constexpr int barWidth = 38;
    constexpr int baseline = 218;
    constexpr int tallest = 180;
    std::ostringstream bars;
    std::vector<std::string> spoken;
    for (int count = 1; count <= most; ++count) {
        const int starts = overview.startsBySteps.at(count);
        const int height = (starts * tallest + highest / 2) / highest;
        const int left = 11 + (count - 1) * slot;
        const int middle = left + barWidth / 2;
        bars << "  <rect class=\"balken\" x=\"" << left << "\" y=\"" << baseline - height
             << "\" width=\"" << barWidth << "\" height=\"" << height << "\"/>\n"
             << "  <text x=\"" << middle << "\" y=\"" << baseline - height - 6 << "\">"
             << german(starts) << "</text>\n"
             << "  <text x=\"" << middle << "\" y=\"" << baseline + 22 << "\">" << count
             << "</text>\n";
        spoken.push_back(steps(count) + ": " + german(starts));
    }
    std::ostringstream html;
    html << "<figure class=\"diagramm\">\n"
         << "<svg viewBox=\"0 0 " << width << " 250\" role=\"img\" "
         << "aria-labelledby=\"diagramm-titel diagramm-text\">\n"
         << "  <title id=\"diagramm-titel\">Startzahlen nach Schritten bis 6174</title>\n"
         << "  <desc id=\"diagramm-text\">Balkendiagramm der " << german(startCount(overview))
         << " Startzahlen: " << listed(spoken) << ". "
         << "Die meisten brauchen " << steps(mostCommonSteps(overview)) << ".</desc>\n"
         << "  <line class=\"achse\" x1=\"4\" y1=\"" << baseline << "\" x2=\"" << width - 4
         << "\" y2=\"" << baseline << "\"/>\n"
         << bars.str() << "</svg>\n"
         << "<figcaption>Über jedem Balken steht, wie viele Startzahlen so viele Schritte "
         << "brauchen; darunter die Zahl der Schritte. Die Tabelle enthält dieselben Zahlen."
         << "</figcaption>\n"
         << "</figure>";
    return html.str();
}

// The colour of each number of steps on the map, from light to dark, so that
// the map reads in grey on paper too (viridis, evenly apart in lightness);
// white for the refused start numbers.
const std::vector<Colour> mapPalette = {{0xFF, 0xFF, 0xFF}, {0xFD, 0xE7, 0x25}, {0x8F, 0xD7, 0x44},
                                        {0x35, 0xB7, 0x79}, {0x21, 0x91, 0x8C}, {0x31, 0x68, 0x8E},
                                        {0x44, 0x39, 0x83}, {0x44, 0x01, 0x54}};

std::string hexColour(const Colour &colour)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string text = "#";
    for (const std::uint8_t part : {colour.red, colour.green, colour.blue}) {
        text += digits[part >> 4];
        text += digits[part & 0xF];
    }
    return text;
}

// Every start number as a cell, its first two digits the row and its last
// two the column, coloured by its steps; a legend of the colours, and a text
// alternative that says what the map shows and where its figures are.
std::string stepMap(const Overview &overview)
{
    constexpr int side = 100;
    static_assert(side * side == Overview::starts);
    static_assert(std::tuple_size_v<decltype(overview.startsBySteps)> <= 16);
    if (mapPalette.size() != overview.startsBySteps.size()) {
        throw std::runtime_error("the map has no colour for each number of steps");
    }
    std::vector<std::uint8_t> cells;
    for (int number = 0; number < Overview::starts; ++number) {
        const int steps = overview.stepsByStart.at(static_cast<std::size_t>(number));
        // Its mirror image across the diagonal has the same digits: the text
        // alternative says that both take the same steps.
        const int mirrored = number % side * side + number / side;
        if (overview.stepsByStart.at(static_cast<std::size_t>(mirrored)) != steps) {
            throw std::runtime_error("the map is not the same on both sides of its diagonal");
        }
        cells.push_back(static_cast<std::uint8_t>(steps));
    }
    constexpr int cell = 4;
    constexpr int margin = 40;
    constexpr int extent = margin + side * cell;
    std::ostringstream ticks;
    for (int tick = 0; tick < side; tick += 10) {
        const std::string label = tick == 0 ? "00" : std::to_string(tick);
        const int along = margin + tick * cell + cell / 2;
        ticks << "  <text x=\"" << along << "\" y=\"" << margin - 8 << "\">" << label << "</text>\n"
              << "  <text x=\"" << margin - 20 << "\" y=\"" << along + 6 << "\">" << label
              << "</text>\n";
    }
    // A swatch of the colour of that many steps (0: refused), and its label.
    std::ostringstream legend;
    const auto entry = [&legend](int count, std::string_view label) {
        legend << "  <li><svg viewBox=\"0 0 1 1\" aria-hidden=\"true\"><rect width=\"1\" "
               << "height=\"1\" fill=\"" << hexColour(mapPalette.at(count)) << "\"/></svg>"
               << "<span>" << label << "</span></li>\n";
    };
    for (int count = 1; count <= mostStepsTaken(overview); ++count) {
        entry(count, steps(count));
    }
    entry(0, refusedLabel);
    std::ostringstream html;
    html
        << "<figure class=\"karte\">\n"
        << "<svg viewBox=\"0 0 " << extent << " " << extent << "\" role=\"img\" "
        << "aria-labelledby=\"karte-titel karte-text\">\n"
        << "  <title id=\"karte-titel\">Karte der Schritte aller " << german(Overview::starts)
        << " Startzahlen</title>\n"
        << "  <desc id=\"karte-text\">Jedes Feld ist eine Startzahl: Die Zeile nennt ihre ersten "
        << "zwei Ziffern, 00 oben bis 99 unten, die Spalte ihre letzten zwei, 00 links bis 99 "
        << "rechts. Die Farbe zeigt, wie viele Schritte die Zahl bis 6174 braucht, von hell für "
        << steps(1) << " bis dunkel für " << steps(mostStepsTaken(overview))
        << "; weiß sind die abgelehnten Zahlen. Zahlen aus denselben Ziffern haben dieselbe Farbe, "
        << "darum sieht die Karte auf beiden Seiten der Diagonale von links oben nach rechts unten "
        << "gleich aus. Wie viele Zahlen es für jede Farbe sind, steht in der Tabelle im Abschnitt "
        << "„Wie viele Schritte brauchen die Zahlen?“.</desc>\n"
        << "  <image x=\"" << margin << "\" y=\"" << margin << "\" width=\"" << side * cell
        << "\" height=\"" << side * cell << "\" href=\"data:image/png;base64,"
        << base64(indexedPng(side, side, mapPalette, cells)) << "\"/>\n"
        << "  <rect class=\"rahmen\" x=\"" << margin << "\" y=\"" << margin << "\" width=\""
        << side * cell << "\" height=\"" << side * cell << "\"/>\n"
        << ticks.str() << "</svg>\n"
        << "<ul class=\"legende\">\n"
        << legend.str() << "</ul>\n"
        << "<figcaption>Oben die letzten zwei Ziffern, links die ersten zwei: Die Zahl 2024 steht "
        << "in der Zeile 20 und der Spalte 24.</figcaption>\n"
        << "</figure>";
    return html.str();
}

// What one command lists for the entry in the all-steps mode.
Replay runOf(const std::string &entry)
{
    Replay run = replay({{entry, CalcWindow::allStepsAtOnce}});
    if (run.steps.empty()) {
        throw std::runtime_error("the entry " + entry + " lists no step");
    }
    return run;
}

// The first lines, one under another, for a <pre>.
std::string lines(const std::vector<std::string> &lines, std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < std::min(count, lines.size()); ++i) {
        if (i > 0) {
            text += '\n';
        }
        text += escaped(lines[i]);
    }
    return text;
}

class Page
{
public:
    explicit Page(const Overview &overview)
    {
        const int most = mostStepsTaken(overview);
        const std::vector<std::string> &refused = overview.refused;
        std::vector<std::string> smallest(
            overview.longestRunStarts.begin(),
            overview.longestRunStarts.begin() +
                std::min<std::ptrdiff_t>(5, std::ssize(overview.longestRunStarts)));
        std::vector<std::string> differences;
        for (const int difference : overview.firstDifferences) {
            // The page says that every one of them is, and why.
            if (difference % 9 != 0) {
                throw std::runtime_error("the first difference " + std::to_string(difference) +
                                         " is not divisible by 9");
            }
            differences.push_back(std::to_string(difference));
        }
        m_values = {
            {"STEPS_TABLE", stepsTable(overview)},
            {"STEPS_CHART", stepsChart(overview)},
            {"STEP_MAP", stepMap(overview)},
            {"STARTS", german(startCount(overview))},
            {"REFUSED_COUNT", german(static_cast<int>(refused.size()))},
            {"REFUSED_LIST", listed(refused)},
            {"MOST_STEPS", std::to_string(most)},
            {"LONGEST_RUN_COUNT", german(overview.startsBySteps.at(most))},
            {"LONGEST_RUN_SMALLEST", listed(smallest)},
            {"MOST_COMMON_STEPS", std::to_string(mostCommonSteps(overview))},
            {"MOST_COMMON_COUNT", german(overview.startsBySteps.at(mostCommonSteps(overview)))},
            {"FIRST_DIFFERENCES_COUNT", german(static_cast<int>(differences.size()))},
            {"FIRST_DIFFERENCES_LIST", listed(differences)},
            {"END_MESSAGE", escaped(WindowTexts::endMessage)},
            {"TOO_LONG_MESSAGE", escaped(WindowTexts::tooLongMessage)},
            {"INVALID_NUMBER_MESSAGE", escaped(trimmed(WindowTexts::invalidNumberMessage))},
            {"HELP_PAGE_MISSING_MESSAGE", escaped(WindowTexts::helpPageMissingMessage)},
            // The report of a conversion error, with an ellipsis ("\x85" in
            // Windows-1252) for the text it names.
            {"CONVERSION_ERROR_MESSAGE",
             escaped(WindowTexts::errorReport(EConvertError("\x85").message))},
        };
    }

    std::string value(const std::string &name, const std::string &argument)
    {
        m_used.insert(name);
        if (argument.empty()) {
            const auto found = m_values.find(name);
            if (found == m_values.end()) {
                throw std::runtime_error("unknown marker @" + name + "@");
            }
            return found->second;
        }
        if (name == "CAPTION") {
            try {
                return escaped(WindowLayout::caption(argument));
            } catch (const char *) {
                throw std::runtime_error("no caption " + argument + " in the layout");
            }
        }
        if (name == "MODE") {
            return escaped(WindowLayout::modes.at(std::stoul(argument)));
        }
        const Replay run = runOf(argument);
        if (name == "RUN") {
            return lines(run.lines, run.lines.size());
        }
        if (name == "FIRST_STEP") {
            return lines(run.lines, run.lines.size() / run.steps.size());
        }
        if (name == "STEP_COUNT") {
            return std::to_string(run.steps.size());
        }
        if (name == "DIFFERENCES") {
            std::vector<std::string> differences;
            for (const StepFigures &step : run.steps) {
                differences.push_back(std::to_string(step.difference));
            }
            return listed(differences);
        }
        throw std::runtime_error("unknown marker @" + name + " " + argument + "@");
    }

    // Every figure of the overview is meant for the page: one left out is
    // a marker lost from the template.
    void checkEveryValueUsed() const
    {
        for (const auto &[name, value] : m_values) {
            if (!m_used.contains(name)) {
                throw std::runtime_error("the template has no marker @" + name + "@");
            }
        }
    }

private:
    std::map<std::string, std::string> m_values;
    std::set<std::string> m_used;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: zifferwerk_helppage TEMPLATE PAGE\n";
        return 2;
    }
    const GeneratorBounds bounds("zifferwerk_helppage");
    // One line for the build's log, and no page left behind.
    const auto fail = [&argv](const std::string &why) {
        std::cerr << "zifferwerk_helppage: " << why << "\n";
        std::remove(argv[2]);
        return 1;
    };
    try {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in) {
            throw std::runtime_error(std::string("cannot read ") + argv[1]);
        }
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        Page page(computeOverview());
        static const std::regex marker("@([A-Z_]+)(?: ([A-Za-z0-9]+))?@");
        std::string result;
        auto rest = text.cbegin();
        for (std::sregex_iterator match(text.begin(), text.end(), marker), end; match != end;
             ++match) {
            result.append(rest, (*match)[0].first);
            result += page.value((*match)[1].str(), (*match)[2].str());
            rest = (*match)[0].second;
        }
        result.append(rest, text.cend());
        page.checkEveryValueUsed();
        std::ofstream out(argv[2], std::ios::binary);
        out << result;
        if (!out.flush()) {
            throw std::runtime_error(std::string("cannot write ") + argv[2]);
        }
    } catch (const std::bad_alloc &) {
        return fail(GeneratorBounds::outOfMemory());
    } catch (const std::exception &error) {
        return fail(error.what());
    } catch (const RunWithoutEnd &fault) {
        return fail(fault.what());
    }
    return 0;
}
