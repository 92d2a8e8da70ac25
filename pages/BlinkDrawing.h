#pragma once

// The arithmetic shared by the blink-pattern pages: how the steps of a
// pattern are spread over an output image and how a mouse position maps
// back to a step and an on/off level. Scales are 32-bit floats and values
// become pixels by truncation toward zero, as the pages have always drawn.
namespace blink
{

// Pixels per level unit: a level runs 0..128 over the image height.
float scaleY(int imageHeight);
// Pixels per step: the image width less a 10-pixel margin, over the count
// (the whole width when the count is 0).
float stepWidth(int imageWidth, int count);

// The pixel columns x1..x2-1 a step covers.
struct StepSpan {
    int x1;
    int x2;
};
StepSpan stepSpan(int step, float stepWidth);

// Top row of the bar of a step: level 100 when on, 0 when off.
int barTop(int imageHeight, float scaleY, bool on);

// The number of steps to draw: the count, but never more steps than the
// block holds (a copied count byte may not be clamped yet).
int drawnSteps(int count, int maxSteps);

// The step under pixel column x, limited to 0..lastStep.
int stepAt(int x, float stepWidth, int lastStep);
// Whether a press at row y means "on": the level above it exceeds 50.
bool levelOn(int y, int imageHeight, float scaleY);

} // namespace blink
