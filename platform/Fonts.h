#pragma once

#include <QFont>

namespace platform {

// "MS Sans Serif" of a given pixel height: a sans font of that pixel size.
QFont sansFont(int pixelSize, bool bold = false);

} // namespace platform
