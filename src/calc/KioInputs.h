#pragma once

// The inputs of a design case, one row each: every field of TKio that the user, the settings or a file
// gives, with its name in the file, symbol, unit, decimals, default, the range a calculation accepts,
// the limits the window applies, its label and place in the window, and how it is read from and passed
// to the design case. The project files, the command-line design cases, the completeness test, the
// validation and the windows all work from this table, so a new input is one new row.
//
// Rows stand in the order of the file record, which is also the order in which a reader passes the
// values to the setters.

#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

class TKio;

enum class TKioInput : std::uint8_t {
    F_ck,
    H_br,
    L_br,
    F,
    L_0,
    X,
    E_,
    H_1,
    ModelLengthMethod,
    ModelSpecialLength,
    L,
    Model,
    ModelAutomatic,
    Detached,
    X_w,
    H_w,
    H_g,
    BuildingArea,
    Building_h,
    Building_d,
    Q_p,
    Delta_T,
    H_1k,
    A_1z,
    H_2k,
    A_2z,
    V_1k,
    A_1y,
    V_2k,
    A_2y,
    ModalityAdjustable,
    W_p,
    W_n,
    W_International,
    AnchorVersion,
    AnchoringBaseCrackedConcrete,
    F_ck_CeilingTile,
    FixturesSpecialScrews,
    FixturesStainlessSteel,
    BuildingHeight,
    WindZone,
    Region,
    ConservativeAssumptionDetached,
    ConservativeAssumptionNotDetached,
    F_yk,
    F_ysk,
    F_yck,
    F_ywk,
    Redf_ybk,
    F_ytk,
    F_usk,
    F_uck,
    L_l,
    L_l_thrustBearingToFontEdge,
    ZLineStandard,
    F_t_,
    G_t,
    LKio,
    Lws,
    SpecialAnchor,
    Count
};
inline constexpr int KioInputCount = static_cast<int>(TKioInput::Count);

enum class TKioInputKind : std::uint8_t {
    Real,          // a real; NaN stands for "not given"
    ShortInt,      // a concrete strength: a real that the setter takes as a signed 8-bit integer
    Integer,       // the model number
    Ordinal,       // an enumeration, 0 .. LastOrdinal
    Boolean,       // 0 or 1
    Character,     // the building section, a UTF-16 code unit
    Table,         // 8 reals, one per standard model
    SpecialAnchor, // the 34 reals of the special anchor's geometry
};

// Where the window shows the input: the panels of the side menu, then the settings dialog.
enum class TKioInputGroup : std::uint8_t {
    Anchor,
    Wall,
    Ceiling,
    Fixtures,
    Wind,
    Temperature,
    LiveLoads,
    Settings
};

// When a calculation reads the value; only inputs in use are checked against their range.
enum class TKioInputUse : std::uint8_t {
    Always,
    Never,          // state of the driver: the calculation sets it before reading it
    EnteredLength,  // a length method other than the automatic one
    SpecialAnchor,  // the special anchor (model 9) is the chosen model
    WindPressure,   // the wind is derived from the peak velocity pressure
    WindDirect,     // the wind is given directly as area loads
    ShelteringWall, // freestanding panel with a known sheltering wall, wind from the pressure
    BuildingSize,   // panel on a building of known size, wind from the pressure
};

// A range of values; a NaN limit is no limit.
struct TKioRange {
    double Min = std::numeric_limits<double>::quiet_NaN();
    bool MinExclusive = false; // the value must be greater than Min
    double Max = std::numeric_limits<double>::quiet_NaN();
    bool MaxExclusive = false; // the value must be less than Max
};

struct TKioInputRow {
    TKioInput Id = TKioInput::Count;
    const char* RecordName = ""; // member of the file record ("Fh_br"); the problem reports name it
    const char* Symbol = "";     // as the window's symbol label shows it (rich text)
    const char* Unit = "";       // "mm", "m", "kN/m", "kN/m²", "K", "N/mm²"; "" without a unit
    TKioInputKind Kind = TKioInputKind::Real;
    int Count = 1;       // elements: 1, or 8 for a table, 34 for the special anchor
    int LastOrdinal = 0; // largest ordinal of an enumeration, 0 otherwise
    double Default = std::numeric_limits<double>::quiet_NaN(); // of a new case; elements: DefaultElement
    // What a calculation accepts (physics and the limits of the design basis).
    TKioRange Valid{};
    TKioInputUse Use = TKioInputUse::Always;
    // What the window's end-of-edit check limits a typed value to, with its message where the window
    // shows one, and the decimals it shows (-1: the general number format).
    TKioRange Clamp{};
    // While the settings are locked the window limits a typed value to this maximum instead (NaN: the
    // same limits locked and unlocked); a longer value needs the unlocked settings (KioAdminLock.h).
    double LockedClampMax = std::numeric_limits<double>::quiet_NaN();
    const char* ClampMessageKey = "";
    int Decimals = -1;
    bool NegativeAllowed = false;    // a value below 0 can be valid: the key filter lets a minus through
    bool Required = false;           // the completeness test needs the value
    bool InvalidatesResults = false; // a change clears the validity flags of the calculation
    const char* LabelKey = "";       // dictionary key of the label that names the input in the window
    const char* SubjectKey = "";     // dictionary key that names the input in a problem text
    const char* ControlName = "";    // the control that edits it
    TKioInputGroup Group = TKioInputGroup::Anchor;
    int TabNumber = 0; // focus order of the control in the window; 0 for the settings dialog and the driver
    // Access through the getters and setters of the design case. Scalars as a real: an ordinal, 0 or 1,
    // a character code; a short integer is truncated by the setter's rule. Tables and the special anchor
    // element by element; SetElements passes all elements at once through the setter.
    double (*Get)(const TKio& kio) = nullptr;
    void (*Set)(TKio& kio, double value) = nullptr;
    double (*GetElement)(const TKio& kio, int index) = nullptr;
    void (*SetElements)(TKio& kio, const double* values) = nullptr;
};

// Every input in record order.
std::span<const TKioInputRow, KioInputCount> KioInputs();
const TKioInputRow& KioInput(TKioInput id);
// The row whose record name is `name` ("Fh_br"); null when there is none.
const TKioInputRow* FindKioInput(std::string_view name);

// Value of an element of a table or of the special anchor, or of a scalar (index 0).
double GetInputValue(const TKio& kio, const TKioInputRow& row, int index = 0);
// Changes one element (or the scalar) and passes the input to the design case through its setter.
void SetInputValue(TKio& kio, const TKioInputRow& row, double value, int index = 0);
// Default of an element of a new design case.
double DefaultElement(const TKioInputRow& row, int index);
// Name of an element: the model "1".."8" of a table, the field of the special anchor ("C_nom_i").
std::string_view ElementName(const TKioInputRow& row, int index);
// Unit of a value of the input: the row's unit, or that of an element of the special anchor (the area
// A_Sp=S in mm², the screw size M and the number of teeth without a unit). "" for an enumeration.
std::string_view InputUnit(const TKioInputRow& row, int index = -1);

// Whether the calculation of this design case reads the input.
bool IsInputInUse(const TKio& kio, const TKioInputRow& row);
// Whether a value lies in the range.
bool IsInRange(const TKioRange& range, double value);
// The concrete strength a setter of 8 bits is given for `value`: the value truncated when it lies in
// `valid`, otherwise a strength outside `valid` on the same side (saturated to the 8-bit range), so a
// value out of range is never wrapped or truncated into it.
std::int8_t ShortIntFor(double value, const TKioRange& valid);
