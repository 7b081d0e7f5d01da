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
