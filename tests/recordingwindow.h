// A stand-in for the window that keeps every event of the calculation in order.
#pragma once

#include "calcwindow.h"

#include <QByteArray>
#include <QList>

#include <string>

class RecordingWindow : public CalcWindow
{
public:
    std::string entry = "1";
    int mode = 0;
    // "clear", "line <text>", "step <number> <larger> <smaller> <difference>",
    // "caption <text>", "entry <text>", "message <text>"
    QList<QByteArray> events;
    // Kept apart from the events: the texts of the error reports shown.
    QList<QByteArray> errorReports;
    mutable int entryReads = 0;

    std::string entryText() const override
    {
        ++entryReads;
        return entry;
    }
    void setEntryText(const std::string &text) override
    {
        entry = text;
        record("entry ", text);
    }
    void setStartNumberCaption(const std::string &caption) override { record("caption ", caption); }
    void addStepLine(const std::string &line) override { record("line ", line); }
    void stepListed(const StepFigures &step) override
    {
        events.append(QByteArray("step ") + QByteArray::number(step.number) + ' ' +
                      QByteArray::number(step.larger) + ' ' + QByteArray::number(step.smaller) +
                      ' ' + QByteArray::number(step.difference));
    }
    void clearStepLines() override { events.append("clear"); }
    int modeIndex() const override { return mode; }
    void showMessage(const std::string &text) override { record("message ", text); }
    void showErrorReport(const std::string &text) override
    {
        errorReports.append(QByteArray::fromStdString(text));
    }

private:
    void record(const char *kind, const std::string &text)
    {
        events.append(QByteArray(kind) + QByteArray::fromStdString(text));
    }
};
