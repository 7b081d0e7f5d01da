#pragma once

// Small helpers shared by the calculation, the project files and the user interface.
// Plain C++: no toolkit types here.

namespace kio {

// Stands for "no value" where a NaN cannot be used (project file, velocity-pressure table,
// an omitted validation limit).
inline constexpr double NullReal = -9548782.7514879;

} // namespace kio

class TStandardFnc {
public:
    // True for NaN and for values that equal the null sentinel after rounding to 6 decimals.
    static bool IsNullReal(double value);
};

namespace kio {

// Program version and release date, shown by the information dialog, printed and compared with the
// update server's version file.
inline constexpr const char* Version = "1.3.3";
inline constexpr const char* ReleaseDate = "05.03.2018";

} // namespace kio
