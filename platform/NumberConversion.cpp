/*
 * Reads typed text into an int or a double. The two try functions do the parsing and report
 * failure by their result, leaving value untouched; strToInt and strToFloat call them and turn a
 * failure into a PlatformError.
 */
#include "platform/NumberConversion.h"

#include "platform/PlatformError.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace platform {

bool tryStrToInt(const QString &text, int &value)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size())
        return false;
    long long magnitude = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c < '0' || c > '9')
            return false;
        magnitude = magnitude * 10 + (c.unicode() - '0');
        // Checked after each digit, so a long text cannot overflow the long long. One more than
        // the int maximum passes here, because "-2147483648" needs that magnitude.
        if (magnitude > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            return false;
    }
    const long long result = negative ? -magnitude : magnitude;
    // Refuses "2147483648" without a minus, which the check in the loop lets through.
    if (result > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(result);
    return true;
}

int strToInt(const QString &text)
{
    int value = 0;
    if (!tryStrToInt(text, value))
        throw PlatformError(QString("'%1' ist kein gültiger ganzzahliger Wert").arg(text));
    return value;
}

bool tryStrToFloat(const QString &text, double &value)
{
    bool ok = false;
    QLocale german(QLocale::German, QLocale::Germany);
    // Otherwise the dot counts as a thousands separator and "1.234" reads as 1234.
    german.setNumberOptions(QLocale::RejectGroupSeparator);
    const double parsed = german.toDouble(text.trimmed(), &ok);
    // Qt also reads "nan" and "inf"; no user of a fraction can use them.
    if (!ok || text.trimmed().isEmpty() || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

double strToFloat(const QString &text)
{
    double value = 0;
    if (!tryStrToFloat(text, value))
        throw PlatformError(QString("'%1' ist kein gültiger Gleitkommawert").arg(text));
    return value;
}

} // namespace platform
