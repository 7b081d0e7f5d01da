#include "KioAdminLock.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ClassKio.h"

namespace {

// The driver's cap: a length at or above the model's largest admissible length runs at that length;
// the special anchor has none and runs as entered.
double Capped(double length, int model) {
    const double cap = TKio::MaxAdmissibleLength(model);
    return std::isnan(cap) || length < cap ? length : cap;
}

} // namespace

double EnteredLengthInUse(const TKio& kio) {
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    const TKIOModelLength method = kio.GetModelLengthMethod();
    if (method != TKIOModelLength::INPUT && method != TKIOModelLength::L_ALL)
        return NaN;
    const double entered = kio.GetModelSpecialLength();
    if (std::isnan(entered))
        return NaN;
    if (!kio.GetModelAutomatic())
        return Capped(entered, kio.GetModel());
    double longest = NaN;
    for (int model = 1; model <= 8; ++model)
        longest = std::isnan(longest) ? Capped(entered, model) : std::max(longest, Capped(entered, model));
    return longest;
}

bool NeedsUnlockedSettings(const TKio& kio) {
    return kio.GetModel() == 9 || kio.GetL() > MaxLockedAnchorLength ||
           EnteredLengthInUse(kio) > MaxLockedAnchorLength;
}
