#pragma once

class TFrameMorv;

// The servo page's four file buttons: the selected curve or the whole servo
// table saved to a text file and loaded back into the working copy, through
// the main window's OpenDialog1 and SaveDialog1. A load only changes the
// working copy and enables the apply button; a bad file is reported and
// changes nothing. A file that cannot be read or written throws
// PlatformError (connect the buttons through platform::guarded), and a load
// that fails so changes nothing either.
namespace servofiles {

void loadCurveFile(TFrameMorv &page);  // servo_load_1
void saveCurveFile(TFrameMorv &page);  // servo_save_1
void loadSetupFile(TFrameMorv &page);  // servo_load_all
void saveSetupFile(TFrameMorv &page);  // servo_save_all

} // namespace servofiles
