#pragma once

// The byte codes of the servo address page: which servo, action, curve and
// relay an address byte pair selects, and the two pulse values of a servo.
// Pure C++; the page's combos and buttons go through these.

// The number 0..7 of the lowest set bit among bits 0-7; 0 when none is set.
int BitToIndex(int flags);
// 1 shifted left by index for 0..7; 0 for any other index.
int IndexToBit(int index);

namespace servoaddress {

// Address byte A: low nibble the servo (one bit each), high nibble the
// action (0x00 Start, 0x10 Start Loop, 0x20 Abbruch, 0x40 Beenden).
// Address byte B: low nibble the relay, high nibble the curve (one bit each).
// The item a combo shows for a byte; an index of 4 or more means no item.
int servoIndex(int byteA);
int actionIndex(int byteA);
int curveIndex(int byteB);
int relayIndex(int byteB);

// A byte with one field replaced by the chosen item; the other nibble and
// any higher bits are kept.
int withServo(int byteA, int index);
int withAction(int byteA, int index);
int withCurve(int byteB, int index);
int withRelay(int byteB, int index);

// "Start" and "Start Loop" (and no selection) run a curve, so only they
// need a curve and a relay chosen.
bool actionNeedsCurve(int actionIndex);

// Pulse times in units of 0.008 ms. The offset is the minimum time; the
// factor f is a two-armed scale: 1..127 put the maximum at or above
// offset + 127, 128..253 below it.
int pulseSpan(int factor);
int pulseMaximum(int offset, int factor);
// A time in units as whole microseconds (1 unit = 8 us), which the page
// shows in milliseconds with three decimals.
int pulseMicroseconds(int units);

// One step of an offset button (+10, +1, -1, -10): held to 255 at the top,
// then to 50 at the bottom.
int steppedOffset(int offset, int step);
// One step of a factor button along the order 128..253, 1..127: it wraps
// past 253 and below 1 and stops at the ends of each arm (127 and 128).
int steppedFactor(int factor, int step);

} // namespace servoaddress
