// The calculation's own answers to a fixed list of commands
// (tests/transcript/transcript.cpp), for the window suites: the window shows
// them, and a suite that needs an entry of a kind takes it from there.
// ZIFFERWERK_TRANSCRIPT_FILE names the transcript.
#pragma once

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

inline QJsonObject transcriptRuns()
{
    QFile file(QStringLiteral(ZIFFERWERK_TRANSCRIPT_FILE));
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("no transcript %s", ZIFFERWERK_TRANSCRIPT_FILE);
    }
    return QJsonDocument::fromJson(file.readAll()).object().value("runs").toObject();
}

inline QStringList texts(const QJsonValue &array)
{
    QStringList result;
    for (const QJsonValue &text : array.toArray()) {
        result << text.toString();
    }
    return result;
}

// The one entry of the run of that name: "too long" has an entry one digit
// longer than a command takes.
inline QString entryOfRun(const char *name)
{
    return texts(transcriptRuns().value(QLatin1String(name)).toObject().value("entries")).value(0);
}
