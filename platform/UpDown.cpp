#include "platform/UpDown.h"

#include "platform/EditTyping.h"
#include "platform/Guard.h"
#include "platform/NumberConversion.h"

#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

namespace platform {

UpDown::UpDown(QWidget *parent) : QWidget(parent), up(new QToolButton(this)), down(new QToolButton(this))
{
    up->setArrowType(Qt::UpArrow);
    down->setArrowType(Qt::DownArrow);
    up->setAutoRepeat(true);
    down->setAutoRepeat(true);
    // The arrows are clicked, never tabbed to: Tab goes from edit to edit.
    up->setFocusPolicy(Qt::NoFocus);
    down->setFocusPolicy(Qt::NoFocus);
    connect(up, &QToolButton::clicked, this, guarded([this] { stepUp(); }));
    connect(down, &QToolButton::clicked, this, guarded([this] { stepDown(); }));
}

void UpDown::setAssociate(QLineEdit *associate) { edit = associate; }

void UpDown::setRange(int minimum, int maximum)
{
    min = minimum;
    max = maximum;
    // std::clamp needs an upper bound not below the lower; a reversed range therefore collapses to
    // min. The edit's text is not updated here.
    pos = std::clamp(pos, min, std::max(min, max));
}

void UpDown::setPosition(int position)
{
    pos = std::clamp(position, min, std::max(min, max));
    if (edit)
        edit->setText(QString::number(pos));
}

void UpDown::step(int delta)
{
    int current = pos;
    if (edit)
        tryStrToInt(edit->text(), current);
    setPosition(std::clamp(current, min, std::max(min, max)) + delta);
    // A step at the end of the range sets the same text and runs no
    // handler: the edit shows what its page stored all the same.
    if (edit)
        endEditing(edit);
    emit changed(pos);
}

void UpDown::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    runGuarded([this] {
        const int half = height() / 2;
        up->setGeometry(0, 0, width(), half);
        down->setGeometry(0, half, width(), height() - half);
    });
}

} // namespace platform
