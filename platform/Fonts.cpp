#include "platform/Fonts.h"

namespace platform {

QFont sansFont(int pixelSize, bool bold)
{
    // Liberation Sans has the metrics of the narrow sans fonts the window
    // was laid out for; a wider sans would cut captions at these sizes.
    QFont font("Liberation Sans");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace platform
