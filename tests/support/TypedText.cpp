/*
 * Keeps a model of a line edit's text, cursor and selection beside the real widget. A test takes
 * the starting state with of(), gives each key to both press() and pressKey(), and compares the
 * two.
 */
#include "TypedText.h"

#include <QLineEdit>
#include <QTest>

TypedText TypedText::of(const QLineEdit *edit)
{
    TypedText typed;
    typed.text = edit->text();
    typed.cursor = edit->cursorPosition();
    if (edit->hasSelectedText()) {
        typed.selectionStart = edit->selectionStart();
        typed.selectionLength = static_cast<int>(edit->selectedText().size());
    }
    return typed;
}

void TypedText::press(int key, QChar character)
{
    const bool selected = selectionLength > 0;
    // The cursor lands where the selection began, at whichever end it stood. Setting the length to
    // 0 is enough to end the selection, whatever its start.
    auto removeSelection = [this] {
        text.remove(selectionStart, selectionLength);
        cursor = selectionStart;
        selectionLength = 0;
    };
    if (!character.isNull()) {
        if (selected)
            removeSelection();
        text.insert(cursor, character);
        ++cursor;
        return;
    }
    switch (key) {
    // At cursor 0 nothing happens; otherwise the cursor steps left first, so from 3 the character
    // at index 2 goes.
    case Qt::Key_Backspace:
        if (selected)
            removeSelection();
        else if (cursor > 0)
            text.remove(--cursor, 1);
        break;
    case Qt::Key_Delete:
        if (selected)
            removeSelection();
        else if (cursor < text.size())
            text.remove(cursor, 1);
        break;
    case Qt::Key_Home:
        cursor = 0;
        selectionLength = 0;
        break;
    case Qt::Key_End:
        cursor = static_cast<int>(text.size());
        selectionLength = 0;
        break;
    default:
        break;
    }
}

void pressKey(QLineEdit *edit, int key, QChar character)
{
    if (character.isNull())
        QTest::keyClick(edit, static_cast<Qt::Key>(key));
    else
        QTest::keyClick(edit, character.toLatin1());
}
