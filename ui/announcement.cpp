#include "announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// A notification that shows when it is said: Orca reads a notification's
// name when it shows, and Windows' UI Automation tells its clients of it.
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
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit said(text);
}
