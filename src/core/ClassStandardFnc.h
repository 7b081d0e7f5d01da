#pragma once

// Small helpers shared by the calculation, the project files and the user interface.
// Plain C++: no toolkit types here.

#include <stdexcept>
#include <string>
#include <string_view>

namespace kio {

// Stands for "no value" where a NaN cannot be used (project file, velocity-pressure table,
// an omitted validation limit).
inline constexpr double NullReal = -9548782.7514879;

// A text that does not convert (a date whose numbers form no valid date).
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace kio

class TStandardFnc {
public:
    // Key used by XorStr when the key given is not below 32. Changing it makes files written with the
    // default key unreadable.
    static constexpr int XorStrDefaultKey = 13;

    // True for NaN and for values that equal the null sentinel after rounding to 6 decimals.
    static bool IsNullReal(double value);

    // The project-file scramble: UTF-16 code units of 31 or less are copied, every other one is XORed
    // with the key. A key that is not below 32 (as an unsigned number, so negative keys too) is
    // replaced by XorStrDefaultKey. Its own inverse; the result has the length of the input and never
    // holds a new control character.
    static std::u16string XorStr(std::u16string_view text, int key = XorStrDefaultKey);

    // "d.m.y": a text of exactly three parts separated by "." gives that day (days since 30 December
    // 1899); any other number of parts gives 1 January 1990. Throws kio::EConvertError when a part is
    // not an integer or the three numbers form no valid date (years 1 to 9999).
    static double StringToDate(std::string_view dateString);

    // The number as text with `decimalSeparator` (the caller's locale) and no thousands separator.
    // digitalPlaces >= 0: exactly that many decimals, rounded half away from zero; 0 gives a whole
    // number without separator. digitalPlaces < 0: the general form: rounded to 15 significant digits,
    // trailing zeros dropped, exponent form ("1E-5", "1,5E20") when the decimal exponent is -5 or less
    // or 15 or more. A result that rounds to zero carries no minus sign. NaN gives "NAN", infinities
    // "INF" and "-INF".
    static std::string FloatToString(double value, int digitalPlaces, std::string_view decimalSeparator);
};

namespace kio {

// Dates as day counts from 30 December 1899 (the fraction is the time of day).
// True and the day count when y-m-d is a valid date of the years 1 to 9999.
bool TryEncodeDate(int year, int month, int day, double& date);
// Throws EConvertError on an invalid date.
double EncodeDate(int year, int month, int day);
// Calendar date of the whole-day part (truncated towards zero, as time stamps before 1899 count).
void DecodeDate(double date, int& year, int& month, int& day);

// UTF-8 and UTF-16. Invalid input (bad sequences, overlong forms, lone surrogates) is replaced by
// U+FFFD; the Strict variants report it instead (false, output unspecified).
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);
bool Utf8ToUtf16Strict(std::string_view text, std::u16string& out);
bool Utf16ToUtf8Strict(std::u16string_view text, std::string& out);

// Program version and release date, shown by the information dialog, printed and compared with the
// update server's version file.
inline constexpr const char* Version = "1.3.3";
inline constexpr const char* ReleaseDate = "05.03.2018";

} // namespace kio
