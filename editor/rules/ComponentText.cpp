/*
 * Reads the numbers typed into colour fields, once leniently for the skin definition and once
 * strictly for options and drawing. Both ways go through readNumber(), which picks a reader by
 * prefix and returns the value with the count of characters it used. leadingNumberText() ignores
 * that count, so text after the number does no harm, while wholeNumber() demands that it cover the
 * whole trimmed text.
 */
#include "editor/rules/ComponentText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

/// A number at the start of a text, and how many characters spell it: none if there is no number.
struct Reading {
    double value = 0;
    qsizetype length = 0;
};

/// The value of an ASCII digit of a base up to 16, and 16 for any other character.
int digitValue(QChar character)
{
    const char16_t code = character.unicode();
    if (code >= '0' && code <= '9')
        return code - '0';
    if (code >= 'a' && code <= 'f')
        return code - 'a' + 10;
    if (code >= 'A' && code <= 'F')
        return code - 'A' + 10;
    // 16 is below no base in use, so any other character ends a run of digits.
    return 16;
}

qsizetype skipDigits(QStringView text, qsizetype at, int base = 10)
{
    while (at < text.size() && digitValue(text[at]) < base)
        ++at;
    return at;
}

qsizetype skipOneOf(QStringView text, qsizetype at, QStringView characters)
{
    return at < text.size() && characters.contains(text[at]) ? at + 1 : at;
}

Reading readAfterPrefix(QStringView text, int base)
{
    constexpr qsizetype prefixLength = 2;
    const qsizetype end = skipDigits(text, prefixLength, base);
    // A bare "&H" has no digits and counts as no number at all.
    if (end == prefixLength)
        return {};

    double value = 0;
    for (const QChar digit : text.first(end).sliced(prefixLength))
        value = value * base + digitValue(digit);
    // What fits 16 bits is signed, so that &HFFFF is -1.
    if (value >= 0x8000 && value <= 0xFFFF)
        value -= 0x10000;
    return {value, end};
}

Reading readDecimal(QStringView text)
{
    const qsizetype wholeStart = skipOneOf(text, 0, u"+-");
    const qsizetype wholeEnd = skipDigits(text, wholeStart);
    const qsizetype fractionStart = skipOneOf(text, wholeEnd, u".");
    qsizetype end = skipDigits(text, fractionStart);
    // One digit on either side of the point is enough: "5." and ".5" are numbers, "." and "+" are
    // not.
    if (wholeEnd == wholeStart && end == fractionStart)
        return {};

    // An exponent counts only if it has digits. In "12e+" the reading stops after "12", so
    // wholeNumber() refuses the text and leadingNumberText() gives "12".
    if (const qsizetype afterLetter = skipOneOf(text, end, u"eE"); afterLetter != end) {
        const qsizetype exponentStart = skipOneOf(text, afterLetter, u"+-");
        if (const qsizetype exponentEnd = skipDigits(text, exponentStart);
            exponentEnd != exponentStart)
            end = exponentEnd;
    }
    // Too large a number comes back as an infinity, too small a one as 0.
    return {text.first(end).toDouble(), end};
}

Reading readNumber(QStringView text)
{
    if (text.startsWith(u"&H", Qt::CaseInsensitive))
        return readAfterPrefix(text, 16);
    if (text.startsWith(u"&O", Qt::CaseInsensitive))
        return readAfterPrefix(text, 8);
    return readDecimal(text);
}

} // namespace

std::optional<QString> leadingNumberText(const QString &text)
{
    QString packed = text;
    // Blanks inside go too, so "1 2" is read as 12.
    packed.remove(u' ').remove(u'\t').remove(u'\n');

    const double value = readNumber(packed).value;
    if (std::isinf(value))
        return std::nullopt;
    // The bound keeps the cast within range, and the cast turns a negative zero into a plain "0".
    if (value == std::trunc(value) && std::abs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'G', 15);
}

std::optional<int> wholeNumber(const QString &text)
{
    const QStringView trimmed = QStringView(text).trimmed();
    const auto [value, length] = readNumber(trimmed);
    // Without the test for 0, an empty text would pass, as its length equals its size.
    if (length == 0 || length != trimmed.size())
        return std::nullopt;

    // Rounding comes before the range test: 32767.4 is accepted as 32767, but 32767.5 becomes
    // 32768 and is refused.
    const double rounded = std::nearbyint(value);
    using Range = std::numeric_limits<qint16>;
    if (rounded < Range::min() || rounded > Range::max())
        return std::nullopt;
    return int(rounded);
}

std::optional<QColor> screenColour(const ColourEntry &entry)
{
    const auto red = wholeNumber(entry[Red]);
    const auto green = wholeNumber(entry[Green]);
    const auto blue = wholeNumber(entry[Blue]);
    if (!red || !green || !blue)
        return std::nullopt;
    // QColor is invalid outside 0..255, hence the limits: 300 becomes 255, and "&HFFFF", being -1,
    // becomes 0.
    return QColor(std::clamp(*red, 0, 255), std::clamp(*green, 0, 255), std::clamp(*blue, 0, 255));
}
