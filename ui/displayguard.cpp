#include "displayguard.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

constexpr int noWindowExitCode = 1;

// A message held back while the guard watches, with copies of its context.
struct HeldMessage
{
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

QList<HeldMessage> heldMessages;
QtMessageHandler previousHandler = nullptr;

// A context without a file or category must stay without one.
const char *orNull(const QByteArray &text)
{
    return text.isNull() ? nullptr : text.constData();
}

// Whether the toolkit found its platform but no display to connect to: the
// X11 platform could not connect, or the Wayland platform could not create
// its connection.
bool saysNoDisplay(const HeldMessage &message)
{
    return message.text.startsWith(QLatin1String("could not connect to display")) ||
           message.text.startsWith(QLatin1String("Failed to create wl_display"));
}

[[noreturn]] void endWithoutWindow(const QString &fatalText)
{
    if (std::any_of(heldMessages.cbegin(), heldMessages.cend(), saysNoDisplay)) {
        std::fputs("zifferwerk: Keine grafische Anzeige erreichbar; das Programm braucht "
                   "eine laufende Sitzung unter X11 oder Wayland.\n",
                   stderr);
    } else {
        // Any other failure (a mistyped platform, a plugin that cannot be
        // loaded) is the toolkit's to explain: its own words, as it said them.
        for (const HeldMessage &message : std::as_const(heldMessages)) {
            const QMessageLogContext context(orNull(message.file), message.line,
                                             orNull(message.function), orNull(message.category));
            std::fputs(qPrintable(qFormatLogMessage(message.type, context, message.text) + u'\n'),
                       stderr);
        }
        std::fputs(qPrintable(fatalText + u'\n'), stderr);
    }
    std::fflush(stderr);
    // Not the toolkit's abort: no core dump for a start that could not be made.
    std::_Exit(noWindowExitCode);
}

void holdOrEnd(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        endWithoutWindow(text);
    }
    heldMessages.append(
        {type, context.file, context.line, context.function, context.category, text});
}

} // namespace

DisplayGuard::DisplayGuard()
{
    previousHandler = qInstallMessageHandler(holdOrEnd);
}

DisplayGuard::~DisplayGuard()
{
    release();
}

void DisplayGuard::release()
{
    if (!m_watching) {
        return;
    }
    m_watching = false;
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage &message : std::as_const(heldMessages)) {
        const QMessageLogContext context(orNull(message.file), message.line,
                                         orNull(message.function), orNull(message.category));
        qt_message_output(message.type, context, message.text);
    }
    heldMessages.clear();
}
