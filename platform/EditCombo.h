#pragma once

#include <QComboBox>

namespace platform {

// An editable combo box that builds its drop-down list when it first opens.
// QComboBox::setEditable builds the list at once (a list view, its frame and
// scrollers), which costs the start more than the rest of the combo; the
// list looks and acts the same.
class EditCombo : public QComboBox {
public:
    explicit EditCombo(QWidget *parent = nullptr);

    void showPopup() override;

private:
    bool listPrepared = false;
};

} // namespace platform
