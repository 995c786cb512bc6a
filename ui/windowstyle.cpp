#include "windowstyle.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace {

// Apart enough to be told from each other: a relative luminance contrast of
// 3:1, what a control's outline and a focus indicator need.
bool standsOut(const QColor &first, const QColor &second)
{
    const auto luminance = [](const QColor &colour) {
        const auto linear = [](double channel) {
            return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
               0.0722 * linear(colour.blueF());
    };
    const double lighter = std::max(luminance(first), luminance(second));
    const double darker = std::min(luminance(first), luminance(second));
    return (lighter + 0.05) / (darker + 0.05) >= 3.0;
}

// The focus colour: the palette's highlight, or its text where the highlight
// would not show against a control, an entry's or a button's face, or the
// window.
QColor focusColour(const QPalette &palette)
{
    const QColor highlight = palette.color(QPalette::Highlight);
    for (QPalette::ColorRole face : {QPalette::Base, QPalette::Button, QPalette::Window}) {
        if (!standsOut(highlight, palette.color(face))) {
            return palette.color(QPalette::WindowText);
        }
    }
    return highlight;
}

// The toolkit's outlines are a shade of the window's colour, which vanishes
// where the palette has no shades (black on white, white on black).
bool outlineVanishes(const QPalette &palette)
{
    return !standsOut(palette.color(QPalette::Window).darker(140), palette.color(QPalette::Window));
}

void drawFocusFrame(const QRect &around, const QPalette &palette, QPainter *painter)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(focusColour(palette), 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(around.adjusted(1, 1, -1, -1));
    painter->restore();
}

} // namespace

WindowStyle::WindowStyle(double textScale) : m_textScale(textScale) {}

int WindowStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                             const QWidget *widget) const
{
    // Room inside the list's outline for its focus frame, which the lines
    // would otherwise cover.
    if (metric == PM_DefaultFrameWidth && qobject_cast<const QAbstractItemView *>(widget)) {
        return std::max(3, QProxyStyle::pixelMetric(metric, option, widget));
    }
    // The display's scaling enlarges the circles; the desktop's text size
    // does so too, never by less than the text grows.
    if (metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight ||
        metric == PM_RadioButtonLabelSpacing) {
        return int(std::ceil(QProxyStyle::pixelMetric(metric, option, widget) * m_textScale));
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int WindowStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                           QStyleHintReturn *returnData) const
{
    // Alt alone puts the focus on the menu bar, and the arrow keys, Enter and
    // Escape work there, as in every menu bar on Windows; Linux's default
    // style leaves the menu to the mouse.
    if (hint == SH_MenuBar_AltKeyNavigation) {
        return 1;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void WindowStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                QPainter *painter, const QWidget *widget) const
{
    if (element == PE_FrameFocusRect) {
        drawFocusFrame(option->rect, option->palette, painter);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    const bool framed = element == PE_Frame || element == PE_FrameLineEdit;
    const bool radio = element == PE_IndicatorRadioButton;
    if ((framed || radio) && outlineVanishes(option->palette)) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, radio);
        painter->setPen(option->palette.color(QPalette::WindowText));
        painter->setBrush(Qt::NoBrush);
        if (radio) {
            painter->drawEllipse(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5));
        } else {
            painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }
    // A list shows its focus on its current line, which an empty list has
    // not: its frame shows it, as the entry's does, inside the outline.
    if (framed && (option->state & State_HasFocus)) {
        drawFocusFrame(option->rect.adjusted(1, 1, -1, -1), option->palette, painter);
    }
}

void WindowStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const
{
    // The menu the keyboard is on is drawn as the one the mouse opened: the
    // default style marks it only once it is open.
    if (element == CE_MenuBarItem && (option->state & State_Selected) && widget &&
        widget->hasFocus()) {
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            QStyleOptionMenuItem marked(*item);
            marked.state |= State_Sunken;
            QProxyStyle::drawControl(element, &marked, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
    // A style that shows a button's focus only by the shade of its outline
    // (Fusion) gets the frame that every other control has.
    if (element == CE_PushButton && (option->state & State_HasFocus)) {
        drawFocusFrame(subElementRect(SE_PushButtonFocusRect, option, widget), option->palette,
                       painter);
    }
}
