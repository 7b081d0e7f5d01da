#pragma once

// Texts of calculation results as the result overview, the result panel and the proof report show
// them, in the user's current locale (QLocale()).

#include <QString>

#include "KioTypes.h"

namespace kio::ui {

// Shortest general decimal form (up to 15 significant digits), locale decimal separator, no
// thousands separator; -0 is written as 0.
QString GeneralNumber(double value);

// Fixed number of decimals, locale decimal separator, no thousands separator.
QString FixedNumber(double value, int decimals);

// "KIO-" + version code ("N" Normal, "A" Attika, nothing unset) + "J" when adjustable, then
// " – alias – length – e" with spaced en dashes, e.g. "KIO-NJ – 3 – 550 – 80".
QString KioResultText(const TKIOResult& result);

} // namespace kio::ui
