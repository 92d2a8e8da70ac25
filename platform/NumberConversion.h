#pragma once

#include <QString>

namespace platform {

// A decimal integer: an optional sign followed by decimal digits whose value
// fits in 32 bits. Nothing else converts (no blanks, no hex, no fraction).
bool tryStrToInt(const QString &text, int &value);
// As tryStrToInt; a text that does not convert throws PlatformError.
int strToInt(const QString &text);

// A fraction in the German locale (decimal comma, "0,5"); also accepts a
// plain integer. Throws PlatformError for a text that is no number.
bool tryStrToFloat(const QString &text, double &value);
double strToFloat(const QString &text);

} // namespace platform
