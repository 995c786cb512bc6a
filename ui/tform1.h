// The program's one window: the entry, "rechnen", the step list, the mode
// group and the menu, wired to the calculation.
#pragma once

#include "calculator.h"
#include "calcwindow.h"
#include "windowlayout.h"

#include <QMainWindow>

class Announcement;
class QButtonGroup;
class QGroupBox;
class QInputMethodEvent;
class QInputMethodQueryEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;

class TForm1 : public QMainWindow, public CalcWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

    // How much larger than the layout the window is drawn: as much as the
    // desktop's text size is larger than a default one, so that a larger
    // text size set in the desktop enlarges the whole window.
    static double textScale();

    // The font of the window and its controls.
    static QFont windowFont();

    // The calculator state, as the commands left it.
    const TCalcState &calcState() const { return m_calculator.state(); }

    // What the calculation needs of the window.
    std::string entryText() const override;
    void setEntryText(const std::string &text) override;
    void setStartNumberCaption(const std::string &caption) override;
    void addStepLine(const std::string &line) override;
    void stepListed(const StepFigures &step) override;
    void clearStepLines() override;
    int modeIndex() const override;
    void showMessage(const std::string &text) override;
    void showErrorReport(const std::string &text) override;

    // Event handlers.
    void Button1Click();
    // A character typed into the entry, before the entry takes it; set to 0
    // to discard it.
    void Edit1KeyPress(QChar &key);
    void FormCreate();
    void beenden1Click();
    void About1Click();
    void Hilfe2Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void createMenu();
    // The handler of a menu item's command.
    void run(WindowLayout::MenuCommand command);
    bool entryTakes(QKeyEvent *event);
    void answerInputMethod(QInputMethodQueryEvent *query) const;
    void takeComposedText(QInputMethodEvent *composed);
    void announceWhatHappened();

    QPushButton *Button1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *zahl1 = nullptr;
    QListWidget *ListBox1 = nullptr;
    QLabel *zahl5 = nullptr;
    QGroupBox *RadioGroup1 = nullptr;
    QButtonGroup *m_modes = nullptr;
    // Its menus and their items are the layout's, by the layout's names.
    QMenuBar *MainMenu1 = nullptr;
    Announcement *m_announcement = nullptr;
    // What happened since the last announcement: a new start number and the
    // results of the steps listed.
    QStringList m_unannounced;

    Calculator m_calculator{*this};
};
