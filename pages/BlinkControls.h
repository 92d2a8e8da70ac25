#pragma once

class QLineEdit;
class QString;

namespace platform
{
class Canvas;
}

// What the two blink-pattern frames do alike with their controls.
namespace blink
{

// Clears an output image to white. The canvas matches its picture to its
// own size first: a page filled before the window shows must not draw
// into a picture of the wrong size.
void whiten(platform::Canvas *canvas);

// The integer an edit shows; 0 for a text that is none.
int editNumber(const QLineEdit *edit);

// The number the time texts are made from: what the edit shows, or while the
// user types in it (the text not yet set back), the value stored.
int shownNumber(const QLineEdit *edit, int stored);

// The common steps of the count and stretch handlers: an empty text is
// ignored; a text that is no number gives the warning with one Cancel
// button and the focus back to the edit; a number outside
// minimum..maximum is taken at the nearest end without a message.
// False when there is nothing to store.
bool readEntry(QLineEdit *edit, int minimum, int maximum, const QString &warningText, int &value);

} // namespace blink
