#pragma once

namespace platform {

// A classic Windows window frame. A window's Width and Height in the layout
// are its outer size: a 4-pixel border on every side and a 26-pixel title
// bar with its border. The layout's figures are outer sizes, so the client
// area Qt is given is that much smaller.
constexpr int FrameWidth = 8;   // left and right border
constexpr int FrameHeight = 30; // title bar with its border, and the bottom border

} // namespace platform
