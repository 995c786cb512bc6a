// Core time of the compute command, with a window that does nothing, so that
// only the calculation is measured.
#include "calculator.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

class SilentWindow : public CalcWindow
{
public:
    std::string entry;
    int mode = allStepsAtOnce;

    std::string entryText() const override { return entry; }
    void setEntryText(const std::string &text) override { entry = text; }
    void setStartNumberCaption(const std::string &) override {}
    void addStepLine(const std::string &line) override { benchmark::DoNotOptimize(line.data()); }
    void clearStepLines() override {}
    int modeIndex() const override { return mode; }
    void showMessage(const std::string &) override {}
    void showErrorReport(const std::string &) override {}
};

// Every command starts a new run, as after a finished one: seven steps.
void allStepsFrom0014(benchmark::State &state)
{
    SilentWindow window;
    window.entry = "0014";
    Calculator calculator(window);
    calculator.FormCreate();
    for (auto _ : state) {
        calculator.Button1Click();
    }
}
BENCHMARK(allStepsFrom0014);

// All 11,110 texts of one to four decimal digits, each a whole run.
void everyDigitText(benchmark::State &state)
{
    std::vector<std::string> texts;
    for (int length = 1, limit = 10; length <= 4; ++length, limit *= 10) {
        for (int value = 0; value < limit; ++value) {
            std::string text = std::to_string(value);
            texts.push_back(std::string(length - text.size(), '0') + text);
        }
    }
    SilentWindow window;
    Calculator calculator(window);
    calculator.FormCreate();
    for (auto _ : state) {
        for (const std::string &text : texts) {
            window.entry = text;
            calculator.Button1Click();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
}
BENCHMARK(everyDigitText)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
