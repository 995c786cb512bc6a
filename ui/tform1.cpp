#include "tform1.h"

#include "accessibleentry.h"
#include "announcement.h"
#include "messageboxes.h"
#include "qtstring.h"
#include "windowlayout.h"
#include "windowstyle.h"
#include "windowtexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>

namespace {

// The largest text size a desktop has by default, GNOME's 11 points: up to
// it the window keeps the layout's size.
constexpr double defaultTextPoints = 11.0;

// A figure of the layout at the window's scale.
int scaled(int pixels)
{
    return qRound(pixels * TForm1::textScale());
}

// The client area below the menu bar: an outer size of 249 x 271 less a
// classic frame, caption and menu bar. Controls sit at fixed places in it and
// stay there when the window is resized.
QSize clientSize()
{
    return {scaled(WindowLayout::client.width), scaled(WindowLayout::client.height)};
}

// A control of the client area by its name in the layout, made with the
// arguments given before its parent, and put at its place; a label keeps its
// own size.
template <typename Control, typename... Arguments>
Control *placed(QWidget *client, WindowLayout::ControlName name, Arguments &&...arguments)
{
    auto *control = new Control(std::forward<Arguments>(arguments)..., client);
    control->setObjectName(toQString(name.text));
    const WindowLayout::Place &where = WindowLayout::place(name.text);
    if (where.width == 0) {
        control->move(scaled(where.left), scaled(where.top));
    } else {
        control->setGeometry(scaled(where.left), scaled(where.top), scaled(where.width),
                             scaled(where.height));
    }
    return control;
}

constexpr char16_t enterKey = 13;
constexpr char16_t backspaceKey = 8;

const QString helpFileName = QStringLiteral("hilfe.html");

QString caption(WindowLayout::CaptionName name)
{
    return toQString(WindowLayout::caption(name.text));
}

// F10 does what Alt does: the menu bar has no public call for that, so it is
// handed a press and release of Alt. An event of the Alt key itself counts
// Alt among its modifiers without being told.
void pressAndReleaseAlt(QWidget *window)
{
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &override);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
}

} // namespace

TForm1::TForm1(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(caption("Form1"));
    setFont(windowFont());

    createControls();
    createMenu();
    // A widget's style is its own, not its children's.
    auto *style = new WindowStyle(textScale());
    style->setParent(this);
    for (QWidget *control : findChildren<QWidget *>()) {
        control->setStyle(style);
    }
    FormCreate();

    resize(clientSize().width(), clientSize().height() + MainMenu1->sizeHint().height());
    if (const QScreen *screen = this->screen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

double TForm1::textScale()
{
    // The application's font is the desktop's until the program sets its
    // own, which is the window's font and so gives the same scale back.
    const QFont platform = QApplication::font();
    const double larger = platform.pointSizeF() > 0
                              ? platform.pointSizeF() / defaultTextPoints
                              : double(platform.pixelSize()) / WindowLayout::textSize;
    return std::max(1.0, larger);
}

QFont TForm1::windowFont()
{
    // The fixed layout is made for the classic sans serif at 11 pixels.
    // Where it is a bitmap font (Windows' sserife.fon), Qt would draw the
    // next larger bitmap size and clip the captions, so only outline fonts
    // are taken: on Windows that is its TrueType twin "Microsoft Sans
    // Serif"; elsewhere "Liberation Sans", with the metrics of Arial.
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans")});
    font.setPixelSize(scaled(WindowLayout::textSize));
    font.setStyleStrategy(QFont::ForceOutline);
    return font;
}

void TForm1::createControls()
{
    auto *client = new QWidget(this);
    setCentralWidget(client);

    Label1 = placed<QLabel>(client, "Label1", caption("Label1"));
    zahl1 = placed<QLabel>(client, "zahl1", QStringLiteral("0"));
    zahl5 = placed<QLabel>(client, "zahl5", caption("zahl5"));

    Button1 = placed<QPushButton>(client, "Button1", caption("Button1"));
    Button1->setAutoDefault(true); // Enter clicks it while it has the focus
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

    AccessibleEntry::install(); // before the entry is first asked for
    Edit1 = placed<QLineEdit>(client, "Edit1", QStringLiteral("1"));
    Edit1->setMaxLength(std::numeric_limits<int>::max()); // the command checks the length
    // Every typed character goes through the key filter, an input method's
    // too (eventFilter).
    Edit1->installEventFilter(this);
    Label1->setBuddy(Edit1);

    ListBox1 = placed<QListWidget>(client, "ListBox1");
    ListBox1->setAccessibleName(QStringLiteral("Rechenschritte"));
    ListBox1->setUniformItemSizes(true);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    RadioGroup1 = placed<QGroupBox>(client, "RadioGroup1", caption("RadioGroup1"));
    RadioGroup1->setAccessibleName(RadioGroup1->title());
    auto *modeLayout = new QVBoxLayout(RadioGroup1);
    modeLayout->setContentsMargins(scaled(8), scaled(4), scaled(4), scaled(4));
    m_modes = new QButtonGroup(this);
    for (int index : {CalcWindow::oneStepPerCommand, CalcWindow::allStepsAtOnce}) {
        auto *mode = new QRadioButton(toQString(WindowLayout::modes.at(index)), RadioGroup1);
        m_modes->addButton(mode, index);
        modeLayout->addWidget(mode);
    }
    m_modes->button(CalcWindow::oneStepPerCommand)->setChecked(true);

    m_announcement = new Announcement(client);

    for (QLabel *label : {Label1, zahl1, zahl5}) {
        label->adjustSize();
    }
    setTabOrder(Button1, Edit1);
    setTabOrder(Edit1, ListBox1);
    QAbstractButton *oneStep = m_modes->button(CalcWindow::oneStepPerCommand);
    setTabOrder(ListBox1, oneStep);
    setTabOrder(oneStep, m_modes->button(CalcWindow::allStepsAtOnce));
    Button1->setFocus();
}

// The menus as the layout lists them, each item wired to its command.
void TForm1::createMenu()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    connect(new QShortcut(Qt::Key_F10, this), &QShortcut::activated, this,
            [this] { pressAndReleaseAlt(this); });

    QMenu *menu = nullptr;
    for (const WindowLayout::MenuItem &entry : WindowLayout::menuItems) {
        if (!menu || menu->objectName() != toQString(entry.menu)) {
            menu = MainMenu1->addMenu(toQString(WindowLayout::caption(entry.menu)));
            menu->setObjectName(toQString(entry.menu));
        }
        QAction *item = menu->addAction(toQString(WindowLayout::caption(entry.item)));
        item->setObjectName(toQString(entry.item));
        item->setMenuRole(QAction::NoRole); // where the layout puts it, on every platform
        connect(item, &QAction::triggered, this, [this, command = entry.command] { run(command); });
    }
}

void TForm1::run(WindowLayout::MenuCommand command)
{
    // No default: a command of the layout that this misses fails the build.
    switch (command) {
    case WindowLayout::MenuCommand::beenden1Click:
        beenden1Click();
        break;
    case WindowLayout::MenuCommand::Hilfe2Click:
        Hilfe2Click();
        break;
    case WindowLayout::MenuCommand::About1Click:
        About1Click();
        break;
    }
}

std::string TForm1::entryText() const
{
    return Edit1->text().toStdString();
}

void TForm1::setEntryText(const std::string &text)
{
    Edit1->setText(toQString(text));
}

void TForm1::setStartNumberCaption(const std::string &caption)
{
    // A new start number is said before the steps, as the window labels it.
    if (zahl1->text() != toQString(caption)) {
        m_unannounced.append(zahl5->text() + u' ' + toQString(caption));
    }
    zahl1->setText(toQString(caption));
    zahl1->adjustSize();
}

void TForm1::addStepLine(const std::string &line)
{
    auto *item = new QListWidgetItem(toQString(line), ListBox1);
    item->setSizeHint(QSize(ListBox1->viewport()->width(), scaled(WindowLayout::lineHeight)));
}

void TForm1::stepListed(const StepFigures &step)
{
    m_unannounced.append(toQString(WindowTexts::stepSentence(step)));
}

// Says it all at once, when the command is done or a box comes:
// a screen reader cuts a sentence short when the next one comes.
void TForm1::announceWhatHappened()
{
    if (!m_unannounced.isEmpty()) {
        m_announcement->say(m_unannounced.join(QStringLiteral(". ")) + u'.');
        m_unannounced.clear();
    }
}

void TForm1::clearStepLines()
{
    ListBox1->clear();
}

int TForm1::modeIndex() const
{
    return m_modes->checkedId();
}

void TForm1::showMessage(const std::string &text)
{
    announceWhatHappened();
    MessageBoxes::showMessage(toQString(text));
}

void TForm1::showErrorReport(const std::string &text)
{
    announceWhatHappened();
    MessageBoxes::showErrorReport(toQString(text));
}

void TForm1::Button1Click()
{
    m_calculator.Button1Click();
    announceWhatHappened();
}

void TForm1::Edit1KeyPress(QChar &key)
{
    if (key == QChar(enterKey)) {
        Button1Click();
    }
    if (key != QChar(backspaceKey) && (key < u'0' || key > u'9')) {
        key = QChar(0);
    }
}

void TForm1::FormCreate()
{
    m_calculator.FormCreate();
}

void TForm1::beenden1Click()
{
    close();
}

void TForm1::About1Click()
{
    m_calculator.About1Click();
}

void TForm1::Hilfe2Click()
{
    // Looked for in the current directory, where the program was started.
    const QFileInfo help(helpFileName);
    if (!help.isFile()) {
        MessageBoxes::showMessage(toQString(WindowTexts::helpPageMissingMessage));
        return;
    }
    // Handed over as a URL, never through a shell or a command line.
    QDesktopServices::openUrl(QUrl::fromLocalFile(help.absoluteFilePath()));
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit1) {
        switch (event->type()) {
        case QEvent::KeyPress:
            return !entryTakes(static_cast<QKeyEvent *>(event));
        case QEvent::InputMethodQuery:
            answerInputMethod(static_cast<QInputMethodQueryEvent *>(event));
            return true;
        case QEvent::InputMethod:
            takeComposedText(static_cast<QInputMethodEvent *>(event));
            return true;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// The entry says it takes no input method, so that a platform's input method
// hands on plain key events, which the key filter sees.
void TForm1::answerInputMethod(QInputMethodQueryEvent *query) const
{
    for (int bit = 0; bit < 32; ++bit) {
        const auto asked = static_cast<Qt::InputMethodQuery>(1U << bit);
        if (query->queries().testFlag(asked)) {
            query->setValue(asked, asked == Qt::ImEnabled ? QVariant(false)
                                                          : Edit1->inputMethodQuery(asked));
        }
    }
}

// What an input method composes all the same (a compose key, say) is typed
// text: each character goes through Edit1KeyPress, as a typed one does.
void TForm1::takeComposedText(QInputMethodEvent *composed)
{
    QString taken;
    for (QChar key : composed->commitString()) {
        Edit1KeyPress(key);
        if (key != QChar(0)) {
            taken += key;
        }
    }
    if (!taken.isEmpty()) {
        Edit1->insert(taken);
    }
}

// Runs the characters that a key event types through Edit1KeyPress; false
// when the entry must not take the event.
bool TForm1::entryTakes(QKeyEvent *event)
{
    QString typed;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        typed = QChar(enterKey);
        break;
    case Qt::Key_Backspace:
        typed = QChar(backspaceKey);
        break;
    case Qt::Key_Delete: // types no character, though X11 reports one
    case Qt::Key_Tab:    // the form's navigation, never a character for the entry
    case Qt::Key_Backtab:
        return true;
    default:
        typed = event->text(); // empty for keys that type nothing
    }
    bool takes = true;
    for (QChar key : typed) {
        Edit1KeyPress(key);
        if (key == QChar(0)) {
            takes = false;
        }
    }
    return takes;
}
