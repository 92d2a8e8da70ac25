#include "platform/Fonts.h"

namespace platform {

QFont sansFont(int pixelSize, bool bold)
{
    QFont font("Sans Serif");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace platform
