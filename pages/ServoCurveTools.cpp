#include "pages/ServoCurveTools.h"

#include <algorithm>
#include <cmath>

namespace servo_tools
{
namespace
{

// Stores position p into point i, its relay bit kept.
void place(const CurveRecord &curve, int i, int p) { curve.setPosition(i, std::clamp(p, 0, 127)); }

// The sine shapes run from the sine's minimum (offset 4.712385) upwards.
void shapeSine(const CurveRecord &curve, int n, double period)
{
    if (n <= 1) {
        place(curve, 0, 0);
        return;
    }
    const float step = static_cast<float>(period / (n - 1));
    for (int i = 0; i < n; ++i) {
        const double a = i * static_cast<double>(step) + 4.712385;
        const float s = static_cast<float>(std::sin(a));
        place(curve, i, static_cast<int>(std::trunc(static_cast<float>(s * 63.0 + 63.0))));
    }
}

} // namespace

void mirrorVertical(const CurveRecord &curve, int n)
{
    for (int i = 0; i < n; ++i)
        place(curve, i, 127 - curve.position(i));
}

void mirrorHorizontal(const CurveRecord &curve, int n)
{
    // Positions reverse in time; relay bits stay in their slots.
    for (int i = 0; i < n / 2; ++i) {
        const int j = n - 1 - i;
        const int pi = curve.position(i);
        curve.setPosition(i, curve.position(j));
        curve.setPosition(j, pi);
    }
}

void shapeLinear(const CurveRecord &curve, int n)
{
    if (n <= 1) {
        place(curve, 0, 0);
        return;
    }
    const float step = static_cast<float>(127.0 / (n - 1));
    for (int i = 0; i < n; ++i)
        place(curve, i, static_cast<int>(std::trunc(static_cast<float>(i * static_cast<double>(step)))));
}

void shapeLogarithmic(const CurveRecord &curve, int n)
{
    if (n <= 1) {
        place(curve, 0, 0);
        return;
    }
    const float f = static_cast<float>(127.0 / std::log10(static_cast<double>(n)));
    for (int i = 0; i < n; ++i) {
        const float l = static_cast<float>(std::log10(static_cast<double>(i + 1)));
        place(curve, i, static_cast<int>(std::trunc(static_cast<float>(double(l) * double(f)))));
    }
}

void shapeQuarterSine(const CurveRecord &curve, int n) { shapeSine(curve, n, 3.14159); }
void shapeHalfSine(const CurveRecord &curve, int n) { shapeSine(curve, n, 6.28318); }

// Written as "within" so that a NaN (the locale reads "nan" as a number)
// is refused rather than slipping past two failed comparisons.
bool scaleFactorAccepted(float f) { return static_cast<double>(f) >= 0.1 && f <= 10.0; }
bool shiftAccepted(float d) { return d >= -100.0 && d <= 100.0; }

void scale(const CurveRecord &curve, int n, float f)
{
    for (int i = 0; i < n; ++i)
        place(curve, i, static_cast<int>(std::trunc(curve.position(i) * static_cast<double>(f))));
}

void shift(const CurveRecord &curve, int n, float d)
{
    for (int i = 0; i < n; ++i)
        place(curve, i, static_cast<int>(std::trunc(curve.position(i) + static_cast<double>(d))));
}

void copyCurve(const CurveRecord &from, const CurveRecord &to)
{
    for (int i = 0; i < CurveRecord::MaxPoints; ++i)
        to[i] = from[i];
    to.setCount(from.count());
    to.setStretch(from.stretch());
}

} // namespace servo_tools
