#pragma once

#include <QString>

class QLineEdit;

// The test's own account of what a user's keys make of an edit's text: the
// text, the cursor and a selection, changed key by key as a line edit
// changes them. A test compares the edit with it while the user types.
struct TypedText {
    QString text;
    int cursor = 0;
    int selectionStart = 0;
    int selectionLength = 0;

    // The edit as it stands when the user starts to type in it.
    static TypedText of(const QLineEdit *edit);

    // The effect of one key: a character (digit or letter) is inserted in
    // place of the selection; Backspace and Delete remove the selection or
    // one character; Home and End move the cursor and drop the selection.
    void press(int key, QChar character);
};

// Presses the key on the edit as the keyboard does: with its text for a
// character key.
void pressKey(QLineEdit *edit, int key, QChar character);
