/*
 * Converts numbers, dates and text between their binary and written forms, and scrambles text with
 * a small XOR key. FloatToString tries 128-bit integers first and falls back to the exact decimal
 * expansion, which is rounded as a digit string; both round the exact binary value, so they agree.
 * Dates pass through a day count from 1970 that DayZero shifts to the epoch of 30 December 1899.
 * The UTF conversions share two decoders that hand code points to an appender and report whether
 * the input was valid, which only the Strict variants pass on.
 */
#include "ClassStandardFnc.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

double RoundTo6(double value) { return std::nearbyint(value * 1e6) / 1e6; }

// Exact decimal expansion of a finite double: value = 0.digits × 10^pointPos, digits without leading
// or trailing zeros (empty for zero).
struct TDecimal {
    bool negative = false;
    std::string digits;
    int pointPos = 0;
};

// 0.05 prints as "0.0500...", so the integer part first sets pointPos to 1; dropping the two
// leading zeros makes it -1, that is 0.5 × 10^-1.
TDecimal ExactDecimal(double value) {
    TDecimal d;
    d.negative = std::signbit(value);
    const double a = std::fabs(value);
    if (a == 0)
        return d;
    // A double has at most 53 - e fractional bits, and as many fractional decimal digits.
    int e = 0;
    std::frexp(a, &e);
    // The smallest subnormal has e = -1073 and asks for 1126 digits, still below the upper bound;
    // from e = 53 on the value is whole and the text has no point.
    const int fractionDigits = std::clamp(53 - e, 0, 1130);
    // Up to 309 integer and 1130 fractional digits; on the stack, as numbers are formatted by the thousand.
    char buf[1500];
    const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed, fractionDigits);
    const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    const auto point = text.find('.');
    const std::string_view intPart = text.substr(0, point);
    d.digits.reserve(text.size());
    d.digits.assign(intPart);
    if (point != std::string_view::npos)
        d.digits.append(text.substr(point + 1));
    d.pointPos = static_cast<int>(intPart.size());
    const auto first = d.digits.find_first_not_of('0');
    // The search cannot fail: zero returned above and the expansion is exact, so a nonzero digit
    // exists.
    d.pointPos -= static_cast<int>(first);
    d.digits.erase(0, first);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    return d;
}

// Fixed decimals of a value below 1e15 with at most 9 places, in integers: the value is m · 2^e exactly,
// so floor(|value| · 10^(places + 1)) = (m · 10^(places + 1)) >> -e (below 2^84, in 128 bits) holds its
// exact digits up to one beyond the last place, and that digit rounds half away from zero, as the full
// expansion does.
bool FixedInIntegers(double value, int places, std::string_view sep, std::string& out) {
    const double a = std::fabs(value);
    // Written as a negated comparison so that NaN is refused too.
    if (!(a < 1e15) || places < 0 || places > 9)
        return false;
    __extension__ typedef unsigned __int128 u128; // GCC and Clang on 64-bit targets
    int e = 0;
    const double fraction = std::frexp(a, &e); // a = fraction · 2^e, fraction in [0.5, 1) or 0
    const auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    e -= 53; // a = m · 2^e
    std::uint64_t scale = 10;
    for (int i = 0; i < places; ++i)
        scale *= 10;
    u128 q = static_cast<u128>(m) * scale;
    // a < 1e15 < 2^52 leaves e below zero; a tiny value shifts out altogether.
    q = e >= 0 ? q << e : (-e >= 128 ? 0 : q >> -e);
    // The double nearest 1.005 lies just below it: with 2 places q is 1004, the last digit 4
    // rounds down and n = 100 gives "1.00". For 2.5 with 0 places q is 25 and n becomes 3. A carry
    // needs no extra step, as whole and rest are split from n only afterwards.
    u128 n = q / 10 + (q % 10 >= 5 ? 1 : 0);
    const std::uint64_t unit = scale / 10;
    const auto whole = static_cast<std::uint64_t>(n / unit);
    auto rest = static_cast<std::uint64_t>(n % unit);
    char buf[48];
    char* end = buf + sizeof buf;
    char* at = end;
    // A fixed number of digits is written, so zeros after the point survive: rest = 7 with 2
    // places gives "07". The fraction fills the buffer from its end and the whole part from its
    // start; at most 16 and 9 digits cannot meet.
    for (int i = 0; i < places; ++i) {
        *--at = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    const std::string_view fractionDigits(at, static_cast<std::size_t>(end - at));
    char* wholeEnd = at;
    char* wholeAt = std::to_chars(buf, wholeEnd, whole).ptr;
    out.clear();
    // The sign is decided after rounding, so -0.04 with 1 place prints as zero without a minus.
    if (std::signbit(value) && n != 0)
        out += '-';
    out.append(buf, wholeAt);
    if (places > 0) {
        out += sep;
        out += fractionDigits;
    }
    return true;
}

// Keeps the first `keep` digits, half away from zero (the expansion is exact, so a 5 in the first
// dropped place means at least half).
void RoundDigits(TDecimal& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size()))
        return;
    // A negative count means the value is below a tenth of the last place kept, so it rounds to
    // zero whatever its digits are.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        // With keep = 0 the loop and the increment are skipped, and rounding up leaves a single 1
        // one place higher.
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            // All kept digits were nines: "996" with pointPos 1 cut to 2 digits becomes "100" with
            // pointPos 2, and dropping the zeros leaves "1", which is 10.
            d.digits.insert(d.digits.begin(), '1');
            ++d.pointPos;
        }
    }
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    if (d.digits.empty())
        d.pointPos = 0;
}

std::string Sign(const TDecimal& d) { return d.negative && !d.digits.empty() ? "-" : ""; }

std::string FormatFixed(TDecimal d, int places, std::string_view sep) {
    // pointPos + places is the number of digits from the first significant one to the last decimal
    // printed; it can be negative for tiny values.
    RoundDigits(d, d.pointPos + places);
    std::string intPart, fraction;
    const int n = static_cast<int>(d.digits.size());
    if (d.pointPos <= 0 || d.digits.empty())
        intPart = "0";
    else
        intPart = d.digits.substr(0, std::min(n, d.pointPos)) + std::string(std::max(0, d.pointPos - n), '0');
    // Positions outside the digit string are zeros: for 0.05 with pointPos -1, index -1 gives 0
    // and index 0 gives 5.
    for (int i = 0; i < places; ++i) {
        const int idx = d.pointPos + i;
        fraction += (idx >= 0 && idx < n) ? d.digits[idx] : '0';
    }
    std::string out = Sign(d) + intPart;
    if (places > 0)
        out += std::string(sep) + fraction;
    return out;
}

std::string FormatGeneral(TDecimal d, std::string_view sep) {
    // Rounding comes before the exponent is taken, because it can raise it: 999999999999999.875
    // becomes 1 with pointPos 16 and prints as "1E15".
    RoundDigits(d, 15);
    if (d.digits.empty())
        return "0";
    const int n = static_cast<int>(d.digits.size());
    const int exponent = d.pointPos - 1;
    std::string out = Sign(d);
    if (exponent <= -5 || exponent >= 15) {
        out += d.digits[0];
        if (n > 1)
            out += std::string(sep) + d.digits.substr(1);
        return out + "E" + std::to_string(exponent);
    }
    // 0.0001 has pointPos -3, so three zeros go between the separator and the digit.
    if (d.pointPos <= 0)
        return out + "0" + std::string(sep) + std::string(-d.pointPos, '0') + d.digits;
    if (d.pointPos >= n)
        return out + d.digits + std::string(d.pointPos - n, '0');
    return out + d.digits.substr(0, d.pointPos) + std::string(sep) + d.digits.substr(d.pointPos);
}

// Day number of a proleptic Gregorian date, 0 on 1 January 1970.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day at the end of the year and keeps it
    // out of the month formula. January and February therefore belong to the year before.
    y -= m <= 2;
    // Division truncates towards zero, so negative years are shifted first to get the floor and
    // keep yoe in 0..399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // (153 * month + 2) / 5 gives the days before a month counted from March = 0: 0 for March, 31
    // for April. The -3 wraps in unsigned arithmetic and still yields the right month.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years have 146097 days, and 719468 days lie between 1 March of year 0 and 1 January
    // 1970.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Inverse of DaysFromCivil, using the same 400-year eras and years that begin in March; any change
// to one must be matched in the other.
void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out of the day number, so that dividing by 365 does not run into the
    // next year early.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
}

// Works out to -25569; subtracting it turns a day number from 1970 into a date value, adding it
// does the reverse.
const std::int64_t DayZero = DaysFromCivil(1899, 12, 30);

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// An integer with optional blanks around it and an optional sign.
bool ParseInt(std::string_view text, int& value) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return false;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    // from_chars accepts a minus but no plus, so one plus is removed here and a second one is
    // refused below.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+')
        return false;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12a" fails, and so does a number too large for int.
    return res.ec == std::errc() && res.ptr == text.data() + text.size();
}

// Hands each code point to emit and returns false if any sequence was bad. After a bad one it
// moves on by a single byte, so E2 82 41 gives two U+FFFD and then "A". Lead bytes that can start
// no valid sequence, such as 80 to C1, leave len at 0.
template <typename Out> bool DecodeUtf8(std::string_view text, Out&& emit) {
    bool valid = true;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        int len = 0;
        char32_t cp = 0;
        if (b0 < 0x80) {
            len = 1;
            cp = b0;
        } else if (b0 >= 0xC2 && b0 <= 0xDF) {
            len = 2;
            cp = b0 & 0x1F;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            len = 3;
            cp = b0 & 0x0F;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            len = 4;
            cp = b0 & 0x07;
        }
        bool ok = len > 0 && i + len <= text.size();
        for (int k = 1; ok && k < len; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            ok = (b & 0xC0) == 0x80;
            // Each continuation byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC.
            cp = (cp << 6) | (b & 0x3F);
        }
        // Overlong forms, surrogates and values above U+10FFFF are not UTF-8.
        ok = ok && !(len == 3 && cp < 0x800) && !(len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) &&
             !(cp >= 0xD800 && cp <= 0xDFFF);
        if (!ok) {
            valid = false;
            emit(U'\uFFFD');
            ++i;
            continue;
        }
        emit(cp);
        i += len;
    }
    return valid;
}

template <typename Out> bool DecodeUtf16(std::u16string_view text, Out&& emit) {
    bool valid = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. An
            // unpaired half becomes U+FFFD, and the unit after it is read on its own.
            emit(0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            valid = false;
            emit(U'\uFFFD');
        } else {
            emit(u);
        }
    }
    return valid;
}

// Expects a code point up to 0x10FFFF that is no surrogate; the decoders emit nothing else, and
// the split into two ten-bit halves relies on it.
void AppendUtf16(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out += static_cast<char16_t>(cp);
    } else {
        cp -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (cp >> 10));
        out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    }
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

bool TStandardFnc::IsNullReal(double value) {
    if (std::isnan(value))
        return true;
    // Only a value near the sentinel can round to it; scaling any other value by 1E6 could overflow
    // to infinity and then compare equal.
    if (!(std::fabs(value - kio::NullReal) < 1))
        return false;
    const double a = RoundTo6(value);
    const double b = RoundTo6(kio::NullReal);
    // Doubles of this size lie about 1.9e-9 apart while the tolerance is about 9.5e-10, so only
    // equal rounded values pass.
    return std::fabs(a - b) <= 1e-16 * std::max(std::fabs(a), std::fabs(b));
}

std::u16string TStandardFnc::XorStr(std::u16string_view text, int key) {
    if (static_cast<unsigned>(key) >= 32)
        key = XorStrDefaultKey;
    std::u16string out(text);
    for (char16_t& c : out)
        if (c > 31)
            c = static_cast<char16_t>(c ^ key);
    return out;
}

double TStandardFnc::StringToDate(std::string_view dateString) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const auto dot = dateString.find('.', start);
        parts.push_back(
            dateString.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos)
            break;
        start = dot + 1;
    }
    // An empty text is one part and "5.3.2018." is four, so both give the default date; "1..2018"
    // has three parts and throws on the empty month.
    if (parts.size() != 3)
        return kio::EncodeDate(1990, 1, 1);
    int day = 0, month = 0, year = 0;
    if (!ParseInt(parts[0], day) || !ParseInt(parts[1], month) || !ParseInt(parts[2], year))
        throw kio::EConvertError("'" + std::string(dateString) + "' is not a valid date");
    double date = 0;
    if (!kio::TryEncodeDate(year, month, day, date))
        throw kio::EConvertError("'" + std::string(dateString) + "' is not a valid date");
    return date;
}

std::string TStandardFnc::FloatToString(double value, int digitalPlaces, std::string_view decimalSeparator) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    if (digitalPlaces >= 0) {
        // Tables print thousands of values: in integers where that applies.
        const int places = std::min(digitalPlaces, 60);
        std::string out;
        // Refused for magnitudes from 1e15 on and for more than 9 places; the exact expansion then
        // does the work.
        if (FixedInIntegers(value, places, decimalSeparator, out))
            return out;
        return FormatFixed(ExactDecimal(value), places, decimalSeparator);
    }
    return FormatGeneral(ExactDecimal(value), decimalSeparator);
}

namespace kio {

bool TryEncodeDate(int year, int month, int day, double& date) {
    static constexpr int DaysInMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1)
        return false;
    const int last = DaysInMonth[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
    // The range checks come before the casts to unsigned, and a refused date leaves the caller's
    // variable untouched. As an example of the count, 1 January 1900 gives 2.
    if (day > last)
        return false;
    date = static_cast<double>(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
                               DayZero);
    return true;
}

double EncodeDate(int year, int month, int day) {
    double date = 0;
    if (!TryEncodeDate(year, month, day, date))
        throw EConvertError("invalid date " + std::to_string(day) + "." + std::to_string(month) + "." +
                            std::to_string(year));
    return date;
}

void DecodeDate(double date, int& year, int& month, int& day) {
    // The clamp keeps the cast to an integer and the resulting year in range; NaN and infinities
    // count as day 0. Truncation makes -1.25 the day -1, 29 December 1899.
    const double whole = std::isfinite(date) ? std::trunc(std::clamp(date, -1e9, 1e9)) : 0.0;
    CivilFromDays(static_cast<std::int64_t>(whole) + DayZero, year, month, day);
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    // Enough for any input, as no code point takes more UTF-16 units than UTF-8 bytes; in the
    // other direction a unit can need three bytes and the string may grow.
    out.reserve(text.size());
    DecodeUtf8(text, [&](char32_t cp) { AppendUtf16(out, cp); });
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    DecodeUtf16(text, [&](char32_t cp) { AppendUtf8(out, cp); });
    return out;
}

bool Utf8ToUtf16Strict(std::string_view text, std::u16string& out) {
    out.clear();
    out.reserve(text.size());
    // Decoding does not stop at the first fault; only the returned flag tells the caller.
    return DecodeUtf8(text, [&](char32_t cp) { AppendUtf16(out, cp); });
}

bool Utf16ToUtf8Strict(std::u16string_view text, std::string& out) {
    out.clear();
    out.reserve(text.size());
    return DecodeUtf16(text, [&](char32_t cp) { AppendUtf8(out, cp); });
}

} // namespace kio
