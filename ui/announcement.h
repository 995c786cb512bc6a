// What the window says to a screen reader without being asked: an unseen
// notification whose text is read out each time it is said, as a live
// region on a page is.
#pragma once

#include <QWidget>

class Announcement : public QWidget
{
    Q_OBJECT

public:
    explicit Announcement(QWidget *parent);

    // What was said last.
    QString text() const { return m_text; }

    // Says the text once, in the events that this platform's accessibility
    // bridge hands its screen readers as speech.
    void say(const QString &text);

private:
    QString m_text;
};
