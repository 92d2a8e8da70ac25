#pragma once

#include <QProxyStyle>

namespace platform {

// Fusion with the slimmer geometry of classic Windows controls, which the
// forms' fixed sizes were drawn for: a combo's arrow button takes 16 pixels,
// and a group box is an etched frame whose top line runs through the middle
// of its caption, so controls placed just under the caption lie inside the
// frame.
class ClassicStyle : public QProxyStyle {
    Q_OBJECT
public:
    ClassicStyle();

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                         const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
};

} // namespace platform
