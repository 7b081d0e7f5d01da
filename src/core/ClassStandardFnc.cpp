#include "ClassStandardFnc.h"

#include <algorithm>
#include <cmath>

namespace {

double RoundTo6(double value) { return std::nearbyint(value * 1e6) / 1e6; }

} // namespace

bool TStandardFnc::IsNullReal(double value) {
    if (std::isnan(value))
        return true;
    if (!std::isfinite(value))
        return false;
    const double a = RoundTo6(value);
    const double b = RoundTo6(kio::NullReal);
    return std::fabs(a - b) <= 1e-16 * std::max(std::fabs(a), std::fabs(b));
}
