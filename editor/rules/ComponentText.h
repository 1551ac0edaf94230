#pragma once

#include "editor/rules/SkinConfiguration.h"

#include <QColor>

#include <optional>

// A number here is decimal, with an optional sign, point and exponent, or hexadecimal after "&H",
// or octal after "&O". No locale has a say in it.

/// For the skin definition: the number that `text` begins with, blanks ignored, or "0" if there is
/// none. No range is applied. Gives nothing for a number too large to hold.
std::optional<QString> leadingNumberText(const QString &text);

/// `text` as a 16-bit whole number, halves rounded to even. Gives nothing unless all of it, blanks
/// at its ends aside, is one number within that range.
std::optional<int> wholeNumber(const QString &text);

/// For drawing: the three whole numbers of `entry`, each limited to 0..255, if it has all three.
std::optional<QColor> screenColour(const ColourEntry &entry);
