/*
 * Checks how doubles become text in two forms: a fixed count of decimals when places is zero or
 * more, and a general form when it is -1. Tables pin single roundings, and a seeded sweep then
 * compares the fixed form with a slow reference that rounds on exact decimal digits. The remaining
 * tests cover the exponent form, NaN and infinities, and reading the text back. The tests share no
 * state, so their order does not matter.
 */
#include "ClassStandardFnc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace {

// The decimal separator is not part of a row: the loop over the table passes it, so expected has
// to be written with that same separator.
struct FormatCase {
    double value;
    int places;
    const char* expected;
};

} // namespace

TEST(FloatToString, FixedDecimalsRoundHalfAwayFromZero) {
    const FormatCase cases[] = {
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {3.5, 0, "4"},
        {0.5, 0, "1"},
        {1.4999999999999998, 0, "1"},
        {0.125, 2, "0,13"}, // exact binary tie
        {-0.125, 2, "-0,13"},
        {0.375, 2, "0,38"},
        {2.675, 2, "2,67"},     // 2.67499999999999982236431605997495353221893310546875
        {1.005, 2, "1,00"},     // 1.00499999999999989341858963598497211933135986328125
        {1234.5, 2, "1234,50"}, // no thousands separator
        {1234567.891, 1, "1234567,9"},
        {12.5, 2, "12,50"},
        {0, 2, "0,00"},
        {-0.001, 2, "0,00"}, // rounds to zero: no minus sign
        {-0.0, 0, "0"},
        {99.995, 2, "100,00"}, // 99.99500000000000454747350886464118957519531250
        {99.5, 0, "100"},
        {9.96, 1, "10,0"},
        {0.05, 1, "0,1"}, // 0.05000000000000000277...
        {0.04, 1, "0,0"},
        {550, 0, "550"},
        {-15, 0, "-15"},
        {1e20, 0, "100000000000000000000"},
        {1e-7, 3, "0,000"},
        {0.000123456, 8, "0,00012346"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TStandardFnc::FloatToString(c.value, c.places, ","), c.expected)
            << c.value << " / " << c.places;
}

namespace {

// Fixed decimals by the definition: the exact binary value (every double in [1e-6, 1e15) has at most 73
// fractional decimal digits, so 80 print it exactly) rounded half away from zero on its digits.
std::string FixedByDefinition(double value, int places) {
    // Below 1e15 the text has at most 15 integer digits, the point and 80 decimals, 96 characters
    // in all, so the buffer suffices. to_chars writes no terminating zero, hence the string is
    // built up to res.ptr.
    char buf[128];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed, 80);
    std::string text(buf, res.ptr);
    const std::size_t point = text.find('.');
    // The point is left out so that a carry can run from the decimals into the integer part. 2.675
    // with 2 places gives "267", and the digit after it is 4.
    std::string digits = text.substr(0, point) + text.substr(point + 1, places);
    // The digits are exact, so the first dropped one decides alone: 5 or more means at least half.
    // The sign is already gone, which makes a tie move away from zero.
    if (text[point + 1 + places] >= '5') {
        int i = static_cast<int>(digits.size()) - 1;
        // 99.995 with 2 places starts as "9999": all nines become zeros, i ends at -1 and a 1 goes
        // in front, giving "10000" and so 100,00.
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i >= 0)
            ++digits[i];
        else
            digits.insert(digits.begin(), '1');
    }
    // Taken after the carry, because an inserted 1 lengthens the integer part.
    const std::size_t intDigits = digits.size() - static_cast<std::size_t>(places);
    std::string out = digits.substr(0, intDigits);
    // When the integer part is all zeros the search returns npos, and the minimum then keeps the
    // last zero, so 0.05 does not lose its "0" before the comma.
    out.erase(0, std::min(out.find_first_not_of('0'), out.size() - 1));
    if (places > 0)
        out += "," + digits.substr(intDigits);
    // Looks at the rounded digits: -0.001 with 2 places leaves "000" and gets no minus.
    if (std::signbit(value) && digits.find_first_not_of('0') != std::string::npos)
        out.insert(out.begin(), '-');
    return out;
}

} // namespace

// Values of every kind a table prints (drawn lengths, utilisations, forces; ties and near-ties of the
// binary values, nines that carry through many digits) against the definition.
TEST(FloatToString, FixedDecimalsAgreeWithTheExactValue) {
    std::mt19937_64 random(20261215);
    std::uniform_real_distribution<double> magnitude(-6, 15);
    std::uniform_int_distribution<int> placesOf(0, 10);
    std::uniform_int_distribution<long long> units(0, 2'000'000);
    for (int n = 0; n < 300'000; ++n) {
        const int places = placesOf(random);
        double value = 0;
        switch (n % 4) {
        case 0: value = std::pow(10.0, magnitude(random)); break;                               // any digits
        // One decimal more than is printed, so about one value in ten ends in 5.
        case 1: value = static_cast<double>(units(random)) / std::pow(10.0, places + 1); break; // near ties
        case 2: value = static_cast<double>(units(random)) / 1024.0; break; // exact binary ties
        default: value = std::nextafter(std::round(std::pow(10.0, magnitude(random))), 0.0); // nines
        }
        // 3 and 4 share no factor, so negative values occur in all four kinds.
        if (n % 3 == 0)
            value = -value;
        // Drops zeros and values outside the range for which the reference is exact.
        if (!(std::fabs(value) >= 1e-6 && std::fabs(value) < 1e15))
            continue;
        ASSERT_EQ(TStandardFnc::FloatToString(value, places, ","), FixedByDefinition(value, places))
            << std::hexfloat << value << " / " << places;
    }
}

TEST(FloatToString, GeneralFormShortestUpTo15Digits) {
    const FormatCase cases[] = {
        {30, -1, "30"},
        {43164, -1, "43164"},
        {0.1, -1, "0.1"},
        {1e-5, -1, "1E-5"},
        {1.5e20, -1, "1.5E20"},
        {-2.5e-7, -1, "-2.5E-7"},
        {0.0001, -1, "0.0001"},
        {0.00012, -1, "0.00012"},
        {123456789012345, -1, "123456789012345"},
        {1e15, -1, "1E15"},
        {999999999999999.9, -1, "1E15"}, // rounds up into the exponent form
        {1234567890123456, -1, "1.23456789012346E15"},
        {1000000000000005, -1, "1.00000000000001E15"}, // exact tie at 15 digits: away from zero
        {0.1 + 0.2, -1, "0.3"},
        {1.0 / 3.0, -1, "0.333333333333333"},
        {2.0 / 3.0, -1, "0.666666666666667"},
        {-9548782.7514879, -1, "-9548782.7514879"},
        {-40, -1, "-40"},
        {0, -1, "0"},
        {-0.0, -1, "0"},
        {5e-324, -1, "4.94065645841247E-324"},
        {1.7976931348623157e308, -1, "1.79769313486232E308"},
        {12.5, -1, "12.5"},
        {99999.99999999999, -1, "100000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TStandardFnc::FloatToString(c.value, c.places, "."), c.expected) << c.value;
    EXPECT_EQ(TStandardFnc::FloatToString(1.5e20, -1, ","), "1,5E20");
    EXPECT_EQ(TStandardFnc::FloatToString(0.75, -1, ","), "0,75");
}

TEST(FloatToString, NonFiniteValues) {
    EXPECT_EQ(TStandardFnc::FloatToString(std::numeric_limits<double>::quiet_NaN(), 2, ","), "NAN");
    EXPECT_EQ(TStandardFnc::FloatToString(std::numeric_limits<double>::infinity(), -1, ","), "INF");
    EXPECT_EQ(TStandardFnc::FloatToString(-std::numeric_limits<double>::infinity(), 0, ","), "-INF");
}

TEST(FloatToString, GeneralFormReadsBackWithin15Digits) {
    for (double v : {3.14159265358979, 1234.5678, 0.000987654321, 6.02214076e23, 42.0, -0.5}) {
        const double back = std::stod(TStandardFnc::FloatToString(v, -1, "."));
        // Rounding to 15 significant digits shifts a value by at most 5e-15 of itself, so this
        // bound leaves a factor of two.
        EXPECT_NEAR(back, v, std::fabs(v) * 1e-14) << v;
    }
}
