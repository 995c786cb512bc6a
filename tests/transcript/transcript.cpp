// Writes the transcript: what the calculation itself answers to a fixed list
// of commands, as JSON, so that the window suites (the desktop's and the
// page's) check their wiring against it and keep no copy of its rules.
//   zifferwerk_transcript FILE
//
// {"messages": {"end", "tooLong", "invalid", "helpPageMissing"},
//  "runs": {NAME: {"entries": one command after each, "mode",
//                  "lines": the list after the commands,
//                  "linesAtFirstBox": the list while the first box shows,
//                  "boxes": [{"text", "error"}], "entryAfter",
//                  "startNumber": null where the command never set it}}}
#include "calculator.h"
#include "calcwindow.h"
#include "generatorbounds.h"
#include "replay.h"
#include "windowtexts.h"

#include <fstream>
#include <iostream>
#include <new>
#include <string>
#include <vector>

namespace {

// A JSON string; every text of the calculation is UTF-8 for the window.
std::string quoted(const std::string &text)
{
    std::string json = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20) {
            static const char digits[] = "0123456789abcdef";
            json += "\\u00";
            json += digits[byte >> 4];
            json += digits[byte & 0xF];
        } else {
            json += c;
        }
    }
    return json + "\"";
}

std::string listed(const std::vector<std::string> &texts)
{
    std::string json = "[";
    for (std::size_t i = 0; i < texts.size(); ++i) {
        json += (i == 0 ? "" : ", ") + quoted(texts[i]);
    }
    return json + "]";
}

struct Run
{
    const char *name;
    int mode;
    std::vector<std::string> entries;
};

// One digit more than a command takes: 12345 for entries of four.
const std::string tooLongEntry = std::string("1234567890").substr(0, Calculator::longestEntry + 1);

// Each run starts in a window just opened, and gives one command after each
// entry, which a person types or pastes; what each gives is the
// calculation's to say. The pasted texts go on with a number after the error.
const Run runs[] = {
    {"one step of 1", CalcWindow::oneStepPerCommand, {"1"}},
    {"one step of 6174", CalcWindow::oneStepPerCommand, {"6174"}},
    {"all steps of 0014", CalcWindow::allStepsAtOnce, {"0014"}},
    {"empty", CalcWindow::allStepsAtOnce, {""}},
    {"too long", CalcWindow::oneStepPerCommand, {tooLongEntry}},
    {"four equal digits", CalcWindow::allStepsAtOnce, {"5555"}},
    {"pasted blank", CalcWindow::oneStepPerCommand, {" 12", "2111"}},
    {"pasted letter", CalcWindow::oneStepPerCommand, {"12a", "2111"}},
    {"pasted euro sign", CalcWindow::oneStepPerCommand, {"1€2", "2111"}},
    {"pasted umlaut", CalcWindow::oneStepPerCommand, {"ü", "2111"}},
    {"pasted text without a Windows-1252 form", CalcWindow::oneStepPerCommand, {"1ア2", "2111"}},
    {"pasted emoji", CalcWindow::oneStepPerCommand, {"7😀", "2111"}},
};

std::string runJson(const Run &run)
{
    std::vector<ReplayedCommand> commands;
    for (const std::string &entry : run.entries) {
        commands.push_back({entry, run.mode});
    }
    const Replay replayed = replay(commands);
    std::string boxes = "[";
    for (std::size_t i = 0; i < replayed.boxes.size(); ++i) {
        boxes += (i == 0 ? "" : ", ") + std::string("{\"text\": ") +
                 quoted(replayed.boxes[i].text) +
                 ", \"error\": " + (replayed.boxes[i].error ? "true" : "false") + "}";
    }
    boxes += "]";
    return quoted(run.name) + ": {\"entries\": " + listed(run.entries) +
           ", \"mode\": " + std::to_string(run.mode) +
           ",\n    \"lines\": " + listed(replayed.lines) +
           ",\n    \"linesAtFirstBox\": " + listed(replayed.linesAtFirstBox) +
           ",\n    \"boxes\": " + boxes + ", \"entryAfter\": " + quoted(replayed.entryAfter) +
           ", \"startNumber\": " + (replayed.startNumber ? quoted(*replayed.startNumber) : "null") +
           "}";
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: zifferwerk_transcript FILE\n";
        return 2;
    }
    std::string json =
        "{\"messages\": {\"end\": " + quoted(std::string(WindowTexts::endMessage)) +
        ", \"tooLong\": " + quoted(std::string(WindowTexts::tooLongMessage)) +
        ", \"invalid\": " + quoted(std::string(WindowTexts::invalidNumberMessage)) +
        ", \"helpPageMissing\": " + quoted(std::string(WindowTexts::helpPageMissingMessage)) +
        "},\n \"runs\": {\n  ";
    const GeneratorBounds bounds("zifferwerk_transcript");
    try {
        for (std::size_t i = 0; i < std::size(runs); ++i) {
            json += (i == 0 ? "" : ",\n  ") + runJson(runs[i]);
        }
    } catch (const RunWithoutEnd &fault) {
        std::cerr << "zifferwerk_transcript: " << fault.what() << "\n";
        return 1;
    } catch (const std::bad_alloc &) {
        std::cerr << "zifferwerk_transcript: " << GeneratorBounds::outOfMemory() << "\n";
        return 1;
    }
    json += "}}\n";
    std::ofstream out(argv[1], std::ios::binary);
    out << json;
    if (!out.flush()) {
        std::cerr << "zifferwerk_transcript: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
