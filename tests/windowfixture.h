// The window as a person finds it, with its controls looked up by name.
#pragma once

#include "messageboxwatcher.h"
#include "qtstring.h"
#include "tform1.h"
#include "windowtexts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>
#include <string_view>

// Members initialise in the order they are declared, so window must stay first: the lookups below
// it search its children. It owns those controls, and the pointers stay valid as long as it does.
struct WindowFixture
{
    std::unique_ptr<TForm1> window = std::make_unique<TForm1>();
    QPushButton *button = window->findChild<QPushButton *>("Button1");
    QLineEdit *entry = window->findChild<QLineEdit *>("Edit1");
    QLabel *startNumber = window->findChild<QLabel *>("zahl1");
    QListWidget *list = window->findChild<QListWidget *>("ListBox1");
    QList<QRadioButton *> modes =
        window->findChild<QWidget *>("RadioGroup1")->findChildren<QRadioButton *>();
    MessageBoxWatcher messages;

    WindowFixture()
    {
        window->show();
        // The probe reads list through this, so it is tied to this very fixture object.
        messages.probe = [this] { return QString::number(list->count()); };
    }

    QStringList lines() const
    {
        QStringList result;
        for (int row = 0; row < list->count(); ++row) {
            result << list->item(row)->text();
        }
        return result;
    }

    // Puts text into the entry the way pasting does, past the key filter.
    void paste(const QString &text)
    {
        // This overwrites the clipboard of the whole session.
        QGuiApplication::clipboard()->setText(text);
        // With everything selected, pasting replaces the old text instead of adding to it.
        entry->selectAll();
        entry->paste();
    }

    // The index counts the radio buttons as findChildren returned them and must lie within modes.
    void selectMode(int index) { modes.at(index)->click(); }

    void clickCompute() { QTest::mouseClick(button, Qt::LeftButton); }
};
