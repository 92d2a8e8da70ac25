#pragma once

// The servo curve tools: one-step reshaping of the first n points of a
// curve. Every tool keeps each point's relay bit in its time slot and
// replaces only the position (bits 0-6). Pure arithmetic on a CurveRecord.
#include "pages/ServoTable.h"

namespace servo_tools
{

// n: the curve's count limited to 1..100.
void mirrorVertical(const CurveRecord &curve, int n);
void mirrorHorizontal(const CurveRecord &curve, int n);

// Generated shapes. With a single point they would divide by zero; that
// point then takes the shapes' common start, position 0.
void shapeLinear(const CurveRecord &curve, int n);
void shapeLogarithmic(const CurveRecord &curve, int n);
void shapeQuarterSine(const CurveRecord &curve, int n); // "1/4 Sin": half a period, rising
void shapeHalfSine(const CurveRecord &curve, int n);    // "1/2 Sin": one period

// Accepted ranges of the two typed values (bounds included; the lower
// scale bound compared as the double 0.1, so a typed 0,1 is accepted);
// NaN is refused.
bool scaleFactorAccepted(float f);
bool shiftAccepted(float d);
// Positions limited to 0..127 after the arithmetic.
void scale(const CurveRecord &curve, int n, float f);
void shift(const CurveRecord &curve, int n, float d);

// Points 0..99 with their relay bits, count and stretch of `from` onto `to`;
// servo flags, address bytes, switch mask and the rest of `to` stay.
void copyCurve(const CurveRecord &from, const CurveRecord &to);

} // namespace servo_tools
