// Records every message box the program shows and dismisses it with its "OK"
// button as soon as it is up, so that no test waits for a person.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>

#include <functional>

struct ShownBox
{
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QStringList buttons; // "OK", or "OK with an icon"
    bool modal;
    QString probe; // what the probe saw while the box was shown
};

class MessageBoxWatcher : public QObject
{
public:
    QList<ShownBox> boxes;
    // Called while each box is shown, to see the window behind it.
    std::function<QString()> probe;

    MessageBoxWatcher()
    {
        qApp->installEventFilter(this);
        if (!previousHandler) {
            previousHandler = qInstallMessageHandler(dropSizeHintNotices);
        }
    }

    QStringList texts() const
    {
        QStringList result;
        for (const ShownBox &box : boxes) {
            result << box.text;
        }
        return result;
    }

private:
    // The offscreen platform says so of every message box; nothing else is
    // kept from the test's log.
    static void dropSizeHintNotices(QtMsgType type, const QMessageLogContext &context,
                                    const QString &message)
    {
        if (message != "This plugin does not support propagateSizeHints()") {
            previousHandler(type, context, message);
        }
    }
    static inline QtMessageHandler previousHandler = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QMessageBox *>(watched);
        if (box && event->type() == QEvent::Show) {
            QStringList buttons;
            // A button as it shows: its text, and an icon where it has one.
            for (const QAbstractButton *button : box->buttons()) {
                buttons << button->text() + (button->icon().isNull() ? "" : " with an icon");
            }
            boxes.append({box->windowTitle(), box->text(), box->icon(), buttons, box->isModal(),
                          probe ? probe() : QString()});
            QMetaObject::invokeMethod(
                box,
                [box] {
                    if (QAbstractButton *ok = box->button(QMessageBox::Ok)) {
                        ok->click();
                    } else {
                        box->reject();
                    }
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};
