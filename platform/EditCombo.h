#pragma once

#include <QComboBox>

namespace platform {

// An editable combo box that builds its drop-down list when it first opens
// and connects its completer to its items at the first typed text.
// QComboBox::setEditable does both at once (a list view, its frame and
// scrollers; a completion model), which costs the start more than the rest
// of the combo; list and completion look and act the same.
class EditCombo : public QComboBox {
public:
    explicit EditCombo(QWidget *parent = nullptr);

    void showPopup() override;

private:
    bool listPrepared = false;
};

} // namespace platform
