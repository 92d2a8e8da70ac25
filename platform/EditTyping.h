#pragma once

#include <functional>

class QLineEdit;
class QString;

namespace platform {

// A number edit that a page fills shows what the image or the page's working
// copy holds, except while the user types in it.
//
// The user is typing in an edit while it is its window's focus widget (which
// it stays while a box, a popup or another window is active) and the user
// has changed its text since it got the focus. Then the text stays as typed:
// each keystroke's handler stores what it may (limited, or refused with a
// warning), but nothing the program fills in moves the text under the
// cursor. Editing ends with Return or Enter, when the window's focus widget
// becomes another widget by any means (Tab, a click, also into a window that
// was not active), or when the user clicks the edit's own up-down arrows;
// the edit then shows `storedValue`, whatever its text was. Text the user
// changes without typing (dropped onto an edit that has no focus) is handled
// and then shown as stored at once.
//
// Call this after the edit's change handler is connected: the stored value
// is shown after the handler has stored it.
void showStoredValueWhenEditingEnds(QLineEdit *edit, std::function<int()> storedValue);

// True while the user types in the edit, by the rule above.
bool isTyping(const QLineEdit *edit);

// Ends the user's editing of the edit, if any, and shows its stored value;
// for the up-down arrows, whose step may leave the text as it was.
void endEditing(QLineEdit *edit);

// A text the page fills in: left alone while the user types in the edit,
// which shows the stored value once editing ends.
void fillText(QLineEdit *edit, const QString &text);

} // namespace platform
