#pragma once

// File record of one design case: the inputs of a TKio as they stand in a project file, with the
// table of its fields (JSON key, kind, how it is taken from and passed to the design case) that the
// project files and the command-line design-case files share.

#include <array>
#include <bitset>
#include <memory>
#include <span>
#include <variant>

#include "ClassKio.h"
#include "KioInputs.h"
#include "KioResult.h"

using TSpecialAnchorValues = std::array<double, TKIOSpecialAnchor::FieldCount>;

// The pick a member's record names: its model (below 0: none) and length (mm).
struct TSavedSelection {
    int Model = -1;
    double Length = -1;
};

class TJSONKio {
public:
    static constexpr const char* TypeTag = "JSONKio.TJSONKio";

    TJSONKio() = default;
    explicit TJSONKio(const TKio& kio) { SetJSONData(kio); }

    // Every field from the design case; reals through the null rule (NaN becomes kio::NullReal).
    void SetJSONData(const TKio& kio);
    // A new design case with the record's values (the project reader's rules); when the record names a
    // selected result and `restoreSelection` is set, the case is recalculated and the saved pick looked
    // up in the new result table (RestoreSavedSelection; the intermediate tables are released after).
    std::unique_ptr<TKio> CreateKio(bool restoreSelection = true) const;
    // The pick the record names.
    TSavedSelection SavedSelection() const { return {FSelectedKIOResultModel, FSelectedKIOResultLength}; }

    // File values; a field missing from a file keeps its zero value. Names are the JSON keys.
    double Ff_ck = 0, Fh_br = 0, Fl_br = 0, Ff = 0, Fl_0 = 0, Fx = 0, Fe_ = 0, Fh1 = 0;
    int FModelLengthMethod = 0;
    double FModelSpecialLength = 0, FL = 0;
    int FModel = 0;
    bool FModelAutomatic = false, FDetached = false;
    double Fx_w = 0, Fh_w = 0, Fh_g = 0;
    char16_t FBuildingArea = 0;
    double FBuilding_h = 0, FBuilding_d = 0, Fq_p = 0, FDelta_T = 0;
    double FH_1k = 0, Fa_1z = 0, FH_2k = 0, Fa_2z = 0, FV_1k = 0, Fa_1y = 0, FV_2k = 0, Fa_2y = 0;
    bool FModalityAdjustable = false;
    double FW_p = 0, FW_n = 0;
    bool FW_international = false;
    int FAnchorVersion = 0;
    bool FAnchoringBaseCrackedConcrete = false;
    double Ff_ck_CeilingTile = 0;
    bool FFixturesSpecialScrews = false, FFixturesStainlessSteel = false;
    int FBuildingHeight = 0, FWindZone = 0, FRegion = 0;
    bool FConservativeAssumptionDetached = false, FConservativeAssumptionNotDetached = false;
    double Ff_yk = 0, Ff_ysk = 0, Ff_yck = 0, Ff_ywk = 0, Fredf_ybk = 0, Ff_ytk = 0, Ff_usk = 0, Ff_uck = 0;
    double Fl_l = 0; // the half value, as GetL_l gives it
    double Fl_l_thrustBearingToFontEdge = 0;
    bool FZLineStandard = false;
    double Ff_t_ = 0, Fg_t = 0;
    TKIOL FLKio{};
    TKIOL FLws{};
    TSpecialAnchorValues FSpecialAnchor{};
    int FSelectedKIOResultModel = 0;
    double FSelectedKIOResultLength = 0;
};

// --- Field table ---------------------------------------------------------------------------------------

enum class TJSONFieldKind {
    Real,      // JSON number
    Integer,   // JSON number without fraction, 32-bit
    Ordinal,   // enumeration ordinal 0..Limit
    Boolean,   // true / false
    Character, // string of one UTF-16 code unit, "" for code 0
    RealArray  // array of exactly Limit numbers
};

using TJSONKioMember =
    std::variant<double TJSONKio::*, int TJSONKio::*, bool TJSONKio::*, char16_t TJSONKio::*,
                 TKIOL TJSONKio::*, TSpecialAnchorValues TJSONKio::*>;

struct TJSONKioField {
    const char* Name;
    TJSONFieldKind Kind;
    int Limit; // largest ordinal, or element count of an array
    TJSONKioMember Member;
    // The design-case input the field holds (its access and rules come from the input table); null for
    // the two fields of the selected result, which only CreateKio uses.
    const TKioInputRow* Input;
    // The project reader passes it (false for FLws: a loaded case keeps its default table).
    bool ReadFromProject;
};

inline constexpr int JSONKioFieldCount = 62;
using TJSONKioFieldMask = std::bitset<JSONKioFieldCount>;

// The fields in record order (the order of the JSON members and of the setter calls).
std::span<const TJSONKioField, JSONKioFieldCount> JSONKioFields();
// Index of the field named `name`, -1 when the record has none.
int FindJSONKioField(std::string_view name);
// Takes the field's value from the design case (reals through the null rule; the length tables as
// they are).
void FillJSONKioField(const TJSONKioField& field, TJSONKio& record, const TKio& kio);
// Passes the field's value to the design case by the reader's rule: a null real is not passed; the
// special anchor is built from zeros with every stored value that is not null.
void ApplyJSONKioField(const TJSONKioField& field, const TJSONKio& record, TKio& kio);

// Passes the fields in `fields` to the design case in record order; FLws only with `readLws`; the
// special-anchor record is built from zeros with every stored value that is not null.
void ApplyJSONKio(const TJSONKio& record, TKio& kio, const TJSONKioFieldMask& fields, bool readLws);

// Searches the result table for the saved pick: models 1..9, within a model Input, Lmin, Lmed, Lmax, then
// Lall 1..12; the first non-empty result with that model and a length equal within 1E-12 (relative,
// at least 1E-12 absolute). False when nothing matches.
bool FindSavedKIOResultPosition(const TKIOModelResultDB& db, int model, double length,
                                TKIOResultPosition& position);
// The result at that position, or the empty result.
TKIOResult FindSavedKIOResult(const TKIOModelResultDB& db, int model, double length);

// The reader's restoring of a saved pick: when `saved` names one (model 0 or more) and the case has no
// problem (ValidateKio), the case is calculated (CalculateDB) and the pick looked up in the new table. A
// run that the calculation aborts (a special anchor of impossible geometry) leaves the case without a
// pick. True when the case was calculated; `db` then holds the table of that run.
bool RestoreSavedSelection(TKio& kio, const TSavedSelection& saved, TKIOModelResultDB& db);
