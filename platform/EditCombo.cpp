#include "platform/EditCombo.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace platform {

EditCombo::EditCombo(QWidget *parent) : QComboBox(parent)
{
    // What setEditable(true) does, but for the list.
    auto *edit = new QLineEdit(this);
    edit->setPalette(palette());
    setLineEdit(edit);
}

void EditCombo::showPopup()
{
    // setEditable lets a list in the popup style scroll with a bar.
    if (!listPrepared) {
        listPrepared = true;
        QStyleOptionComboBox option;
        initStyleOption(&option);
        if (style()->styleHint(QStyle::SH_ComboBox_Popup, &option, this))
            view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    QComboBox::showPopup();
}

} // namespace platform
