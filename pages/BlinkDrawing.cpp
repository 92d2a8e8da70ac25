#include "pages/BlinkDrawing.h"

#include <algorithm>
#include <cmath>

namespace blink
{

float scaleY(int imageHeight) { return static_cast<float>(imageHeight) * 0.0078125f; }

float stepWidth(int imageWidth, int count)
{
    const float usable = static_cast<float>(imageWidth - 10);
    return count != 0 ? usable / static_cast<float>(count) : usable;
}

namespace
{
// Truncation toward zero of a float that may lie outside int or be NaN.
int truncated(float value)
{
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp(value, -1.0e9f, 1.0e9f));
}
} // namespace

StepSpan stepSpan(int step, float width)
{
    return {truncated(static_cast<float>(step) * width), truncated(static_cast<float>(step + 1) * width)};
}

int barTop(int imageHeight, float scale, bool on)
{
    const float level = on ? 100.0f : 0.0f;
    return truncated(static_cast<float>(imageHeight) - level * scale);
}

int drawnSteps(int count, int maxSteps) { return std::clamp(count, 0, maxSteps); }

int stepAt(int x, float width, int lastStep)
{
    const float step = static_cast<float>(x) / width;
    // Left of the image, or a width of 0: step 0; far right: the last step.
    if (std::isnan(step) || step < 0.0f)
        return 0;
    if (step >= static_cast<float>(lastStep))
        return lastStep;
    return static_cast<int>(step);
}

bool levelOn(int y, int imageHeight, float scale)
{
    const float level = static_cast<float>(imageHeight - y) / scale;
    return level > 50.0f;
}

} // namespace blink
