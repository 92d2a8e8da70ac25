#include "platform/EditCombo.h"

#include "platform/Guard.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace platform {

namespace {

// The combo's edit. Its completer completes typed text only (keys and input
// method text), so it is given the combo's items when the first arrives:
// connecting a completer to a list of items costs the start as much as the
// edit itself.
class ComboEdit : public QLineEdit {
public:
    explicit ComboEdit(QComboBox *combo) : QLineEdit(combo), combo(combo) {}

protected:
    bool event(QEvent *event) override
    {
        if ((event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod) && completer()
            && !completer()->model())
            runGuarded([this] {
                completer()->setModel(combo->model());
                completer()->setCompletionColumn(combo->modelColumn());
            });
        return QLineEdit::event(event);
    }

private:
    QComboBox *combo;
};

} // namespace

EditCombo::EditCombo(QWidget *parent) : QComboBox(parent)
{
    // What setEditable(true) does, but for the list; and the completer
    // setLineEdit would make, without its items yet.
    auto *edit = new ComboEdit(this);
    edit->setPalette(palette());
    auto *completer = new QCompleter(edit);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::InlineCompletion);
    edit->setCompleter(completer);
    setLineEdit(edit);
    setCompleter(completer);
}

void EditCombo::showPopup()
{
    // setEditable lets a list in the popup style scroll with a bar.
    if (!listPrepared)
        runGuarded([this] {
            listPrepared = true;
            QStyleOptionComboBox option;
            initStyleOption(&option);
            if (style()->styleHint(QStyle::SH_ComboBox_Popup, &option, this))
                view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        });
    QComboBox::showPopup();
}

} // namespace platform
