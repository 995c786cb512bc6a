// The desktop's own style, with what every reader needs of it: the menu bar
// reached from the keyboard, the focus shown plainly on every control, the
// button and the empty list included, outlines that stay visible with any
// palette, and radio circles as much larger as the window's text.
#pragma once

#include <QProxyStyle>

class WindowStyle : public QProxyStyle
{
public:
    // textScale: how much larger than the layout the window is drawn.
    explicit WindowStyle(double textScale);

    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;

private:
    double m_textScale;
};
