#include "ClassStandardFnc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(IsNullReal, RecognisesNaNAndSentinel) {
    struct Case {
        double value;
        bool isNull;
    };
    const Case cases[] = {
        {std::numeric_limits<double>::quiet_NaN(), true},
        {kio::NullReal, true},
        {-9548782.75148791, true}, // equal after rounding to 6 decimals
        {-9548782.7514884, true},
        {-9548782.751487, false}, // differs in the 6th decimal
        {-9548782.751489, false},
        {0.0, false},
        {9548782.7514879, false},
        {std::numeric_limits<double>::infinity(), false},
        {-std::numeric_limits<double>::infinity(), false},
        // Magnitudes whose scaling to 6 decimals overflows are values, not the sentinel.
        {1.8e302, false},
        {1e303, false},
        {-1e303, false},
        {1e308, false},
        {std::numeric_limits<double>::max(), false},
        {std::numeric_limits<double>::lowest(), false},
        {-9548783.7514879, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TStandardFnc::IsNullReal(c.value), c.isNull) << c.value;
}
