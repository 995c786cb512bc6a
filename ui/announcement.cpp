#include "announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// A notification whose name is what was said last.
class AccessibleAnnouncement : public QAccessibleWidget
{
public:
    explicit AccessibleAnnouncement(Announcement *announcement)
        : QAccessibleWidget(announcement, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name) {
            return static_cast<const Announcement *>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *accessibleAnnouncement(const QString &className, QObject *object)
{
    if (className == QLatin1String(Announcement::staticMetaObject.className())) {
        return new AccessibleAnnouncement(static_cast<Announcement *>(object));
    }
    return nullptr;
}

} // namespace

Announcement::Announcement(QWidget *parent) : QWidget(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleAnnouncement);
        return true;
    }();
    (void)factoryInstalled;
    setObjectName(QStringLiteral("Ansage"));
    hide();
}

void Announcement::say(const QString &text)
{
    m_text = text;
#ifdef Q_OS_WIN
    // Qt's UI Automation bridge drops ObjectShow, and a name change of
    // anything but a combo box; a value change to a text it raises as a UI
    // Automation notification, which Narrator and NVDA read out.
    QAccessibleValueChangeEvent told(this, text);
    QAccessible::updateAccessibility(&told);
#else
    // AT-SPI readers take the new name, then read it as the notification
    // shows.
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
}
