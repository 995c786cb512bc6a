// Sequences of commands against a window that records what it is told: typed,
// pasted and raw entries, both modes and stray ones, "rechnen", "About" and a
// new window. After each command the invariants of the routine are checked:
// the entry is read once, each step is six lines and its figures, the larger
// arrangement minus the smaller is the difference, the digits are a
// rearrangement, a run ends at 6174 within seven steps, the state is right
// after an error or a stop, and the list grows by whole steps.
#include "calculator.h"
#include "replay.h"
#include "windows1252.h"
#include "windowtexts.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t linesOfAStep = 6;
constexpr std::size_t mostCommands = 64;
// Long enough to be refused in many ways, short enough to keep the pace.
constexpr unsigned longestPasteInThousands = 16;

void require(bool holds)
{
    if (!holds) {
        std::abort();
    }
}

struct Event
{
    enum Kind { clear, line, step, caption, entry, message, errorReport } kind;
    std::string text;
    StepFigures figures;
};

// A window that keeps every call of the calculation, in order, as an event.
class EventWindow : public CalcWindow
{
public:
    std::string entry = "1";
    int mode = oneStepPerCommand;
    mutable int entryReads = 0;
    std::vector<Event> events;
    std::vector<std::string> list;

    std::string entryText() const override
    {
        ++entryReads;
        return entry;
    }
    void setEntryText(const std::string &text) override
    {
        entry = text;
        events.push_back({Event::entry, text, {}});
    }
    void setStartNumberCaption(const std::string &caption) override
    {
        events.push_back({Event::caption, caption, {}});
    }
    void addStepLine(const std::string &line) override
    {
        list.push_back(line);
        events.push_back({Event::line, line, {}});
    }
    void stepListed(const StepFigures &step) override { events.push_back({Event::step, {}, step}); }
    void clearStepLines() override
    {
        list.clear();
        events.push_back({Event::clear, {}, {}});
    }
    int modeIndex() const override { return mode; }
    void showMessage(const std::string &text) override
    {
        events.push_back({Event::message, text, {}});
    }
    void showErrorReport(const std::string &text) override
    {
        events.push_back({Event::errorReport, text, {}});
    }
};

struct Session
{
    std::unique_ptr<EventWindow> window = std::make_unique<EventWindow>();
    std::unique_ptr<Calculator> calculator = std::make_unique<Calculator>(*window);

    Session() { calculator->FormCreate(); }
};

std::string padded(std::string text)
{
    constexpr std::size_t digits = DigitTexts::count;
    text.insert(0, digits - std::min(text.size(), digits), '0');
    return text;
}

std::string sorted(std::string text, bool descending)
{
    std::sort(text.begin(), text.end(), [&](char a, char b) {
        return descending ? static_cast<unsigned char>(a) > static_cast<unsigned char>(b)
                          : static_cast<unsigned char>(a) < static_cast<unsigned char>(b);
    });
    return text;
}

// Reads the events of one command in order.
class EventReader
{
public:
    explicit EventReader(const std::vector<Event> &events) : m_events(events) {}

    bool atEnd() const { return m_next == m_events.size(); }
    const Event &peek() const
    {
        require(!atEnd());
        return m_events[m_next];
    }
    const Event &take(Event::Kind kind)
    {
        const Event &event = peek();
        require(event.kind == kind);
        ++m_next;
        return event;
    }
    void take(Event::Kind kind, const std::string &text) { require(take(kind).text == text); }
    void take(Event::Kind kind, std::string_view text) { take(kind, std::string(text)); }

private:
    const std::vector<Event> &m_events;
    std::size_t m_next = 0;
};

void checkCompute(Session &session)
{
    EventWindow &window = *session.window;
    const TCalcState before = session.calculator->state();
    const std::string entry = Windows1252::fromUtf8(window.entry);
    const std::size_t listBefore = window.list.size();
    window.events.clear();
    window.entryReads = 0;

    session.calculator->Button1Click();
    const TCalcState &after = session.calculator->state();
    require(window.entryReads == 1);

    // A stop is undone first; a run that is not going starts afresh.
    const std::int32_t current = before.valid ? before.current : 0;
    const bool fresh = !before.running;
    int number = fresh || !before.valid ? 1 : before.stepno;

    EventReader events(window.events);
    if (fresh) {
        events.take(Event::clear);
    }
    if (entry.size() > Calculator::longestEntry || entry.empty()) {
        if (!entry.empty()) {
            events.take(Event::message, WindowTexts::tooLongMessage);
            events.take(Event::entry, std::string("1"));
        }
        require(events.atEnd());
        require(after.running && after.valid && after.current == current && after.stepno == number);
        require(window.list.size() == (fresh ? 0 : listBefore));
        return;
    }

    events.take(Event::caption, Windows1252::toUtf8(entry));
    std::string from = current > 0 ? std::to_string(current) : entry;
    std::size_t linesAdded = 0;
    for (;;) {
        require(number <= Replay::longestRun);
        events.take(Event::line, "Schritt " + std::to_string(number));
        ++linesAdded;
        if (events.peek().kind == Event::errorReport) {
            // Not a number: the command ends, and the next one repeats the step.
            const std::string report = Windows1252::fromUtf8(events.take(Event::errorReport).text);
            const std::string named = "'" + sorted(padded(from), true) + "'";
            require(report == named + " ist kein g\xFCltiger Integerwert.");
            require(events.atEnd());
            require(after.running && after.valid && after.current == current &&
                    after.stepno == number);
            break;
        }
        require(from.find_first_not_of("0123456789") == std::string::npos);
        const std::string big = events.take(Event::line).text;
        const std::string small = events.take(Event::line).text;
        events.take(Event::line, std::string("-----------"));
        const std::string difference = events.take(Event::line).text;
        events.take(Event::line, std::string(" "));
        linesAdded += linesOfAStep - 1;
        const StepFigures figures = events.take(Event::step).figures;
        require(figures.number == number);
        require(big == "  " + std::to_string(figures.larger));
        require(small == "- " + std::to_string(figures.smaller));
        require(difference == "  " + std::to_string(figures.difference));
        require(figures.larger - figures.smaller == figures.difference);
        const std::string digits = padded(from);
        require(padded(std::to_string(figures.larger)) == sorted(digits, true));
        require(padded(std::to_string(figures.smaller)) == sorted(digits, false));

        if (figures.difference == 0) {
            // Four equal digits: the run stops, and says so without an end.
            events.take(Event::message, WindowTexts::invalidNumberMessage);
            events.take(Event::clear);
            events.take(Event::caption, std::string("0"));
            require(events.atEnd());
            require(after.running && !after.valid && after.current == Calculator::kaprekarConstant);
            require(window.list.empty());
            return;
        }
        if (figures.difference == Calculator::kaprekarConstant) {
            events.take(Event::message, WindowTexts::endMessage);
            require(events.atEnd());
            require(!after.running && after.valid && after.current == 0);
            break;
        }
        ++number;
        from = std::to_string(figures.difference);
        if (window.mode == CalcWindow::oneStepPerCommand) {
            require(events.atEnd());
            require(after.running && after.valid && after.current == figures.difference &&
                    after.stepno == number);
            break;
        }
    }
    require(window.list.size() == (fresh ? 0 : listBefore) + linesAdded);
}

void checkAbout(Session &session)
{
    EventWindow &window = *session.window;
    const TCalcState before = session.calculator->state();
    window.events.clear();
    window.entryReads = 0;

    session.calculator->About1Click();
    const TCalcState &after = session.calculator->state();
    require(window.events.size() == 1);
    require(window.events[0].kind == Event::message && window.events[0].text == WindowTexts::about);
    require(window.entryReads == 0);
    require(after.running == before.running && after.valid == before.valid &&
            after.current == before.current && after.stepno == before.stepno);
}

} // namespace

// The input is a script, one command after another, so that the seeds in the
// tree read as what they do:
//   E<text>\n   the entry becomes text (any bytes: digits, UTF-8 or not)
//   P<c><n>     a paste of the character c, (n % 16) thousand and five times
//   M<d>        the mode becomes d - '0': 0 is one step, anything else all
//   R           "rechnen"
//   A           "About"
//   N           a new window
// Any other byte is passed over.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::string_view script(reinterpret_cast<const char *>(data), size);
    const auto next = [&]() {
        const char c = script.empty() ? '\0' : script.front();
        script.remove_prefix(script.empty() ? 0 : 1);
        return c;
    };
    Session session;
    std::size_t commands = 0;
    while (!script.empty() && commands++ < mostCommands) {
        EventWindow &window = *session.window;
        switch (next()) {
        case 'E': {
            const std::size_t end = std::min(script.find('\n'), script.size());
            window.entry = script.substr(0, end);
            script.remove_prefix(std::min(end + 1, script.size()));
            break;
        }
        case 'P': {
            const char character = next();
            const auto thousands = static_cast<unsigned char>(next()) % longestPasteInThousands;
            window.entry.assign(thousands * std::size_t{1000} + 5, character);
            break;
        }
        case 'M':
            window.mode = next() - '0';
            break;
        case 'R':
            checkCompute(session);
            break;
        case 'A':
            checkAbout(session);
            break;
        case 'N':
            session = Session();
            break;
        default:
            break;
        }
    }
    return 0;
}
