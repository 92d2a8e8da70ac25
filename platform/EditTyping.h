#pragma once

#include <functional>

class QLineEdit;
class QString;

namespace platform {

// While the user types in an edit, its text stays as typed: each keystroke's
// handler stores what it may (limited, or refused with a warning), but
// nothing the program sets moves the text under the cursor. Once editing
// ends, with Return or Enter or the focus moving to another control of the
// window, the edit shows `storedValue`, what the image or the working copy
// now holds. A message box or another window taking the focus for a while
// ends nothing: the user goes on typing where the cursor was. A text that is
// empty or no number stays for the user to mend.
void showStoredValueWhenEditingEnds(QLineEdit *edit, std::function<int()> storedValue);

// True while the user has typed in the edit and not yet ended editing.
bool isTyping(const QLineEdit *edit);

// A text the page fills in: left alone while the user types in the edit,
// which shows the stored value once editing ends.
void fillText(QLineEdit *edit, const QString &text);

} // namespace platform
