#include "platform/ClassicStyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace platform {

namespace {

constexpr int kComboFrame = 2;
constexpr int kComboArrowWidth = 16;
constexpr int kEtchedLine = 2;     // a group box's frame: a dark and a light line
constexpr int kCaptionLeft = 8;    // where a group box's caption starts
constexpr int kCaptionPadding = 2; // the gap in the frame line on each side of it

QRect comboRect(const QStyleOptionComplex &option, QStyle::SubControl subControl)
{
    const QRect inner = option.rect.adjusted(kComboFrame, kComboFrame, -kComboFrame, -kComboFrame);
    if (subControl == QStyle::SC_ComboBoxArrow)
        return QRect(inner.right() + 1 - kComboArrowWidth, inner.top(), kComboArrowWidth, inner.height());
    return inner.adjusted(0, 0, -kComboArrowWidth, 0);
}

QRect groupBoxRect(const QStyleOptionGroupBox &box, QStyle::SubControl subControl)
{
    const QFontMetrics &metrics = box.fontMetrics;
    const bool titled = !box.text.isEmpty();
    const QRect frame = box.rect.adjusted(0, titled ? metrics.height() / 2 : 0, 0, 0);
    if (subControl == QStyle::SC_GroupBoxLabel)
        return titled ? QRect(box.rect.left() + kCaptionLeft, box.rect.top(), metrics.horizontalAdvance(box.text),
                              metrics.height())
                      : QRect();
    if (subControl == QStyle::SC_GroupBoxContents)
        return frame.adjusted(kEtchedLine, kEtchedLine, -kEtchedLine, -kEtchedLine);
    return frame;
}

} // namespace

ClassicStyle::ClassicStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

QRect ClassicStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                   SubControl subControl, const QWidget *widget) const
{
    if (control == CC_ComboBox && (subControl == SC_ComboBoxArrow || subControl == SC_ComboBoxEditField))
        return visualRect(option->direction, option->rect, comboRect(*option, subControl));
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control == CC_GroupBox && box
        && (subControl == SC_GroupBoxFrame || subControl == SC_GroupBoxLabel || subControl == SC_GroupBoxContents))
        return visualRect(option->direction, option->rect, groupBoxRect(*box, subControl));
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}

void ClassicStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                      QPainter *painter, const QWidget *widget) const
{
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control != CC_GroupBox || !box) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The frame with a gap for the caption, then the caption in the gap.
    const QRect caption = subControlRect(CC_GroupBox, option, SC_GroupBoxLabel, widget);
    QStyleOptionFrame frame;
    frame.QStyleOption::operator=(*box);
    frame.rect = subControlRect(CC_GroupBox, option, SC_GroupBoxFrame, widget);
    painter->save();
    if (!caption.isEmpty())
        painter->setClipRegion(QRegion(box->rect) - caption.adjusted(-kCaptionPadding, 0, kCaptionPadding, 0));
    drawPrimitive(PE_FrameGroupBox, &frame, painter, widget);
    painter->restore();
    if (!caption.isEmpty())
        drawItemText(painter, caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, box->palette,
                     box->state & State_Enabled, box->text, QPalette::WindowText);
}

void ClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    if (element != PE_FrameGroupBox) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Etched: a dark line with a light one inside and to the right of it.
    const QRect rect = option->rect;
    painter->save();
    painter->setPen(option->palette.color(QPalette::Mid));
    painter->drawRect(rect.adjusted(0, 0, -2, -2));
    painter->setPen(option->palette.color(QPalette::Light));
    painter->drawRect(rect.adjusted(1, 1, -1, -1));
    painter->restore();
}

} // namespace platform
