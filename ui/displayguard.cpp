#include "displayguard.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

constexpr int noDisplayExitCode = 1;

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

void holdOrEnd(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        // The only fatal message while the application object is being
        // created is the one about finding no platform to show windows on.
        std::fputs("zifferwerk: Keine grafische Anzeige erreichbar; das Programm braucht "
                   "eine laufende Sitzung unter X11 oder Wayland.\n",
                   stderr);
        std::fflush(stderr);
        std::_Exit(noDisplayExitCode);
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
