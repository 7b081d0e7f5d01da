/*
 * Describes the inputs of a design case as a table with one row per input: its range, default,
 * unit, labels and the functions that read and write it as a double. Single values go through Get
 * and Set, the per-model tables and the special anchor through GetElement and SetElements;
 * GetInputValue and SetInputValue hide that difference from callers such as the driver, which
 * records and rebuilds the inputs of a run with these rows. A row's position has to equal its
 * enumerator, since KioInput indexes by it. SetInputValue tests no range itself; IsInRange answers
 * that separately.
 */
#include "KioInputs.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "ClassKio.h"
#include "KioAdminLock.h"

namespace {

// Stands for "no limit" in a range: IsInRange leaves a side open when its limit is NaN.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Limits beyond which no façade panel, building or anchor exists: they catch typing and unit errors
// (a length in m typed into a field in mm), never a value an engineer may use.
constexpr double MaxPanel_mm = 100000;   // 100 m
// Also bounds the two per-model tables, FLKio and FLws, element by element.
constexpr double MaxPart_mm = 10000;     // 10 m: thickness of a panel or slab, parts of the anchor
// Bounds the entered length twice, in Valid and in Clamp. The limit for a locked installation is
// separate: the row names MaxLockedAnchorLength as its LockedClampMax.
constexpr double MaxAnchor_mm = 3000;    // longest anchor the catalogue admits
// In metres, like the building and sheltering wall fields it bounds; the panel and anchor limits
// above are in millimetres.
constexpr double MaxBuilding_m = 1000;   // taller than any building
// Shared by q_p and the two directly entered wind pressures. Their lower ends differ: q_p has to
// be above 0, while w_pos and w_neg may be 0.
constexpr double MaxPressure = 50;       // kN/m², ten times the strongest storms
// A magnitude: the line loads use it through Within, so -1000 to 1000 kN/m is admitted.
constexpr double MaxLineLoad = 1000;     // kN/m
// The range starts at 0, so the temperature difference is entered without a sign.
constexpr double MaxTemperature_K = 200; // difference between installation and use
// Bounds the characteristic yield and tensile strengths of the settings group, whose lower limit
// of 0 is itself excluded.
constexpr double MaxStrength = 2000;     // N/mm², stronger than any steel in construction
// Concrete classes of the design basis, C12/15 to C100/115; both limits lie inside the 8 bits the
// setters take, so a value beyond them stays beyond them in the design case.
constexpr double MinConcrete = 12;  // N/mm²
// Used in the Valid range of both concrete rows and again inside SHORT_INT; the two uses have to
// agree, or ShortIntFor would judge a value by another range than the row does.
constexpr double MaxConcrete = 100; // N/mm²

// The lower limit itself is outside: Above(0, 50) rejects 0 and accepts 0.1. Meant for quantities
// that make no sense at zero, such as a thickness. Without a second argument the range is open
// upwards.
constexpr TKioRange Above(double min, double max = NaN) { return {min, true, max}; }
// The lower limit belongs to the range: From(200, 100000) accepts 200 and rejects 199.9.
constexpr TKioRange From(double min, double max) { return {min, false, max}; }
// Open upwards. Used for the Clamp of most edit fields, whose upper limit then stands in Valid
// alone. The two may start at different values: the panel thickness f is valid above 0, but its
// Clamp starts at 100 mm.
constexpr TKioRange AtLeast(double min) { return {min, false, NaN}; }
// Symmetric about zero for signed inputs: Within(1000) runs from -1000 to 1000, both ends of the
// same size. The rows that use it also set NegativeAllowed.
constexpr TKioRange Within(double magnitude) { return {-magnitude, false, magnitude}; }

using I = TKioInput;
using K = TKioInputKind;
using U = TKioInputUse;
using G = TKioInputGroup;

// Access through the design case's getters and setters (see TKioInputRow).
#define REAL(get, set)                                                                                       \
    .Get = [](const TKio& k) { return k.get(); }, .Set = [](TKio& k, double v) { k.set(v); }
// For setters that take 8 bits. The value goes through ShortIntFor, because a plain conversion of
// a double beyond -128 to 127 has no defined result. An entry of 300 arrives as 127, which is
// still outside 12 to 100 and can still be recognised as invalid.
#define SHORT_INT(get, set)                                                                                  \
    .Get = [](const TKio& k) { return k.get(); },                                                            \
    .Set = [](TKio& k, double v) { k.set(ShortIntFor(v, From(MinConcrete, MaxConcrete))); }
// The conversion to int cuts off decimals, so 3.7 becomes 3. The value has to be a number within
// the range of int; NaN has no defined conversion.
#define INTEGER(get, set)                                                                                    \
    .Get = [](const TKio& k) { return static_cast<double>(k.get()); },                                       \
    .Set = [](TKio& k, double v) { k.set(static_cast<int>(v)); }
// Carries an enumeration as the number of its enumerator; E has to be the type the setter takes.
// The cast accepts numbers without an enumerator as well, so the row's Valid range (0 to
// LastOrdinal) is the place that tells them apart.
#define ORDINAL(get, set, E)                                                                                 \
    .Get = [](const TKio& k) { return static_cast<double>(k.get()); },                                       \
    .Set = [](TKio& k, double v) { k.set(static_cast<E>(static_cast<int>(v))); }
// Reads as exactly 1 or 0. When writing, each value other than 0 counts as true: 0.5 does, and so
// does NaN, because NaN != 0 holds.
#define BOOLEAN(get, set)                                                                                    \
    .Get = [](const TKio& k) { return k.get() ? 1.0 : 0.0; }, .Set = [](TKio& k, double v) { k.set(v != 0); }
// Carries one UTF-16 code unit as its number: the default u'z' is 122. A double represents each
// such number exactly, so reading and writing back gives the same character.
#define CHARACTER(get, set)                                                                                  \
    .Get = [](const TKio& k) { return static_cast<double>(k.get()); },                                       \
    .Set = [](TKio& k, double v) { k.set(static_cast<char16_t>(v)); }
// The name is pasted into the accessor names: TABLE(LKio) calls GetLKio and SetLKio. The setter
// takes the whole table at once, so v has to point to at least t.size() values; a single element
// is changed through SetInputValue, which supplies the others.
#define TABLE(name)                                                                                          \
    .GetElement = [](const TKio& k, int i) { return k.Get##name()[i]; },                                     \
    .SetElements = [](TKio& k, const double* v) {                                                            \
        TKIOL t;                                                                                             \
        std::copy(v, v + t.size(), t.begin());                                                               \
        k.Set##name(t);                                                                                      \
    }
// Reads and writes the special anchor by field number. The record is built completely before it is
// set, so the design case takes all dimensions in one step. v has to hold FieldCount values in the
// order of Field, the order that SpecialAnchorNames follows too; the row's Count of 34 has to
// match it.
#define SPECIAL_ANCHOR                                                                                       \
    .GetElement = [](const TKio& k, int i) { return k.GetSpecialAnchor().Field(i); },                        \
    .SetElements = [](TKio& k, const double* v) {                                                            \
        TKIOSpecialAnchor s;                                                                                 \
        for (int i = 0; i < TKIOSpecialAnchor::FieldCount; ++i)                                              \
            s.Field(i) = v[i];                                                                               \
        k.SetSpecialAnchor(s);                                                                               \
    }

// clang-format off
const std::array<TKioInputRow, KioInputCount> Rows = {{
    {.Id = I::F_ck, .RecordName = "Ff_ck", .Symbol = "f<sub>ck</sub>", .Unit = "N/mm²", .Kind = K::ShortInt,
     .Default = 30, .Valid = From(MinConcrete, MaxConcrete), .Decimals = 0, .Required = true, .InvalidatesResults = true,
     .LabelKey = "LblWallParapetConcreteQuality", .SubjectKey = "InputFf_ck",
     .ControlName = "CBoxWallParapetConcreteQuality", .Group = G::Wall, .TabNumber = 57,
     SHORT_INT(GetF_ck, SetF_ck)},
    {.Id = I::H_br, .RecordName = "Fh_br", .Symbol = "h<sub>br</sub>", .Unit = "mm",
     .Valid = From(200, MaxPanel_mm), .Clamp = AtLeast(200), .ClampMessageKey = "ErrorWallHeight",
     .Decimals = 0, .Required = true, .InvalidatesResults = true, .LabelKey = "LblWallHeight",
     .SubjectKey = "InputFh_br", .ControlName = "EditWallHeight", .Group = G::Wall, .TabNumber = 51,
     REAL(GetH_br, SetH_br)},
    {.Id = I::L_br, .RecordName = "Fl_br", .Symbol = "ℓ<sub>br</sub>", .Unit = "mm",
     .Valid = From(400, MaxPanel_mm), .Clamp = AtLeast(400), .ClampMessageKey = "ErrorWallLength",
     .Decimals = 0, .Required = true, .InvalidatesResults = true, .LabelKey = "LblWalLength",
     .SubjectKey = "InputFl_br", .ControlName = "EditWallLength", .Group = G::Wall, .TabNumber = 52,
     REAL(GetL_br, SetL_br)},
    {.Id = I::F, .RecordName = "Ff", .Symbol = "f", .Unit = "mm", .Valid = Above(0, MaxPart_mm),
     .Clamp = AtLeast(100), .ClampMessageKey = "ErrorWallWeight", .Decimals = 0, .Required = true,
     .InvalidatesResults = true, .LabelKey = "LblWallWeight", .SubjectKey = "InputFf",
     .ControlName = "EditWallWeight", .Group = G::Wall, .TabNumber = 53, REAL(GetF, SetF)},
    {.Id = I::L_0, .RecordName = "Fl_0", .Symbol = "ℓ<sub>0</sub>", .Unit = "mm",
     .Valid = From(200, MaxPanel_mm), .Clamp = AtLeast(200), .ClampMessageKey = "ErrorWallGap",
     .Decimals = 0, .Required = true, .InvalidatesResults = true, .LabelKey = "LblWallGap",
     .SubjectKey = "InputFl_0", .ControlName = "EditWallGap", .Group = G::Wall, .TabNumber = 54,
     REAL(GetL_0, SetL_0)},
    {.Id = I::X, .RecordName = "Fx", .Symbol = "x", .Unit = "mm", .Valid = Within(MaxPanel_mm),
     .Decimals = 0, .NegativeAllowed = true, .Required = true, .InvalidatesResults = true,
     .LabelKey = "LblWallMiddleX", .SubjectKey = "InputFx", .ControlName = "EditWallMiddleX",
     .Group = G::Wall, .TabNumber = 55, REAL(GetX, SetX)},
    {.Id = I::E_, .RecordName = "Fe_", .Symbol = "e", .Unit = "mm", .Valid = From(0, MaxPanel_mm),
     .Clamp = AtLeast(0), .ClampMessageKey = "ErrorWallGapE", .Decimals = 0, .Required = true,
     .InvalidatesResults = true, .LabelKey = "LblWallGapE", .SubjectKey = "InputFe_",
     .ControlName = "EditWallGapE", .Group = G::Wall, .TabNumber = 56, REAL(GetE_, SetE_)},
    {.Id = I::H_1, .RecordName = "Fh1", .Symbol = "h<sub>1</sub>", .Unit = "mm", .Default = 160,
     .Valid = Above(0, MaxPart_mm), .Decimals = 0, .InvalidatesResults = true,
     .LabelKey = "LblCeilingWallConcreteThickness", .SubjectKey = "InputFh1",
     .ControlName = "EditCeilingWallConcreteThickness", .Group = G::Ceiling, .TabNumber = 62,
     REAL(GetH1, SetH1)},
    {.Id = I::ModelLengthMethod, .RecordName = "FModelLengthMethod", .Kind = K::Ordinal, .LastOrdinal = 5,
     .Default = 0, .Valid = From(0, 5), .Decimals = 0, .LabelKey = "LblAnchorLength",
     .SubjectKey = "InputFModelLengthMethod", .ControlName = "CBoxAnchorLength", .Group = G::Anchor,
     .TabNumber = 45, ORDINAL(GetModelLengthMethod, SetModelLengthMethod, TKIOModelLength)},
    {.Id = I::ModelSpecialLength, .RecordName = "FModelSpecialLength", .Symbol = "L", .Unit = "mm",
     .Valid = Above(0, MaxAnchor_mm), .Use = U::EnteredLength, .Clamp = From(400, MaxAnchor_mm),
     .LockedClampMax = MaxLockedAnchorLength, .Decimals = 0, .InvalidatesResults = true, .LabelKey = "LblAnchorSpecialLength",
     .SubjectKey = "InputFModelSpecialLength", .ControlName = "EditAnchorSpecialLength", .Group = G::Anchor,
     .TabNumber = 46, REAL(GetModelSpecialLength, SetModelSpecialLength)},
    {.Id = I::L, .RecordName = "FL", .Symbol = "L", .Unit = "mm", .Use = U::Never, .Decimals = 0,
     .InvalidatesResults = true, .LabelKey = "LblAnchorLength", .Group = G::Anchor, REAL(GetL, SetL)},
    {.Id = I::Model, .RecordName = "FModel", .Kind = K::Integer, .Default = 1, .Valid = From(1, 9),
     .Decimals = 0, .InvalidatesResults = true, .LabelKey = "LblAnchorSize", .SubjectKey = "InputFModel",
     .ControlName = "CBoxAnchorSize", .Group = G::Anchor, .TabNumber = 11, INTEGER(GetModel, SetModel)},
    {.Id = I::ModelAutomatic, .RecordName = "FModelAutomatic", .Kind = K::Boolean, .Default = 1,
     .InvalidatesResults = true, .LabelKey = "LblAnchorSize", .ControlName = "CBoxAnchorSize",
     .Group = G::Anchor, .TabNumber = 11, BOOLEAN(GetModelAutomatic, SetModelAutomatic)},
    {.Id = I::Detached, .RecordName = "FDetached", .Kind = K::Boolean, .Default = 1,
     .InvalidatesResults = true, .LabelKey = "RadioBtWorkloadDetached",
     .ControlName = "RadioBtWorkloadDetached", .Group = G::Wind, .TabNumber = 80,
     BOOLEAN(GetDetached, SetDetached)},
    {.Id = I::X_w, .RecordName = "Fx_w", .Symbol = "x<sub>w</sub>", .Unit = "m",
     .Valid = Above(0, MaxBuilding_m), .Use = U::ShelteringWall, .Clamp = AtLeast(0.001), .Decimals = 2,
     .InvalidatesResults = true, .LabelKey = "LblWorkloadDistanceShadingWall", .SubjectKey = "InputFx_w",
     .ControlName = "EditWorkloadDistanceShadingWall", .Group = G::Wind, .TabNumber = 82,
     REAL(GetX_w, SetX_w)},
    {.Id = I::H_w, .RecordName = "Fh_w", .Symbol = "h<sub>w</sub>", .Unit = "m",
     .Valid = Above(0, MaxBuilding_m), .Use = U::ShelteringWall, .Clamp = AtLeast(0.001), .Decimals = 2,
     .InvalidatesResults = true, .LabelKey = "LblWorkloadHeightShadingWall", .SubjectKey = "InputFh_w",
     .ControlName = "EditWorkloadHeightShadingWall", .Group = G::Wind, .TabNumber = 83,
     REAL(GetH_w, SetH_w)},
    {.Id = I::H_g, .RecordName = "Fh_g", .Symbol = "h<sub>g</sub>", .Unit = "m",
     .Valid = Above(0, MaxBuilding_m), .Use = U::ShelteringWall, .Clamp = AtLeast(0.001), .Decimals = 2,
     .InvalidatesResults = true, .LabelKey = "LblWorkloadHeightAboveGround", .SubjectKey = "InputFh_g",
     .ControlName = "EditWorkloadHeightAboveGround", .Group = G::Wind, .TabNumber = 84,
     REAL(GetH_g, SetH_g)},
    {.Id = I::BuildingArea, .RecordName = "FBuildingArea", .Kind = K::Character, .Default = u'z',
     .InvalidatesResults = true, .LabelKey = "LblWorkloadBuildingArea",
     .ControlName = "CBoxWorkloadBuildingArea", .Group = G::Wind, .TabNumber = 89,
     CHARACTER(GetBuildingArea, SetBuildingArea)},
    {.Id = I::Building_h, .RecordName = "FBuilding_h", .Symbol = "h", .Unit = "m",
     .Valid = Above(0, MaxBuilding_m), .Use = U::BuildingSize, .Clamp = AtLeast(0.001), .Decimals = 2,
     .InvalidatesResults = true, .LabelKey = "LblWorkloadBuildingHeight", .SubjectKey = "InputFBuilding_h",
     .ControlName = "EditWorkloadBuildingHeight", .Group = G::Wind, .TabNumber = 87,
     REAL(GetBuilding_h, SetBuilding_h)},
    {.Id = I::Building_d, .RecordName = "FBuilding_d", .Symbol = "d", .Unit = "m",
     .Valid = Above(0, MaxBuilding_m), .Use = U::BuildingSize, .Clamp = AtLeast(0.001), .Decimals = 2,
     .InvalidatesResults = true, .LabelKey = "LblWorkloadBuildingDepth", .SubjectKey = "InputFBuilding_d",
     .ControlName = "EditWorkloadBuildingDepth", .Group = G::Wind, .TabNumber = 88,
     REAL(GetBuilding_d, SetBuilding_d)},
    {.Id = I::Q_p, .RecordName = "Fq_p", .Symbol = "q<sub>p</sub>", .Unit = "kN/m²",
     .Valid = Above(0, MaxPressure), .Use = U::WindPressure, .Decimals = 2, .InvalidatesResults = true,
     .LabelKey = "LblWorkloadWindPressure", .SubjectKey = "InputFq_p",
     .ControlName = "EditWorkloadWindPressure", .Group = G::Wind, .TabNumber = 79, REAL(GetQ_p, SetQ_p)},
    {.Id = I::Delta_T, .RecordName = "FDelta_T", .Symbol = "ΔT", .Unit = "K", .Default = 70,
     .Valid = From(0, MaxTemperature_K), .Clamp = AtLeast(0), .Decimals = 0, .Required = true,
     .InvalidatesResults = true, .LabelKey = "LblWorkloadTemperatureDifference",
     .SubjectKey = "InputFDelta_T", .ControlName = "EditWorkloadTemperatureDifference",
     .Group = G::Temperature, .TabNumber = 91, REAL(GetDelta_T, SetDelta_T)},
    {.Id = I::H_1k, .RecordName = "FH_1k", .Symbol = "q<sub>h1,k</sub>", .Unit = "kN/m", .Default = 0,
     .Valid = Within(MaxLineLoad), .Decimals = 2, .NegativeAllowed = true, .Required = true,
     .InvalidatesResults = true, .LabelKey = "LblWorkloadHorizontalLineLoad", .SubjectKey = "InputFH_1k",
     .ControlName = "EditWorkloadQh1k", .Group = G::LiveLoads, .TabNumber = 94, REAL(GetH_1k, SetH_1k)},
    {.Id = I::A_1z, .RecordName = "Fa_1z", .Symbol = "a<sub>1z</sub>", .Unit = "mm", .Default = 0,
     .Valid = Within(MaxPanel_mm), .Decimals = 0, .NegativeAllowed = true, .Required = true,
     .InvalidatesResults = true, .LabelKey = "LblWorkloadDistanceTopEdge", .SubjectKey = "InputFa_1z",
     .ControlName = "EditWorkloadA1z", .Group = G::LiveLoads, .TabNumber = 96, REAL(GetA_1z, SetA_1z)},
    {.Id = I::H_2k, .RecordName = "FH_2k", .Symbol = "q<sub>h2,k</sub>", .Unit = "kN/m", .Default = 0,
     .Valid = Within(MaxLineLoad), .Decimals = 2, .NegativeAllowed = true, .Required = true,
     .InvalidatesResults = true, .LabelKey = "LblWorkloadHorizontalLineLoad", .SubjectKey = "InputFH_2k",
     .ControlName = "EditWorkloadQh2k", .Group = G::LiveLoads, .TabNumber = 95, REAL(GetH_2k, SetH_2k)},
    {.Id = I::A_2z, .RecordName = "Fa_2z", .Symbol = "a<sub>2z</sub>", .Unit = "mm", .Default = 0,
     .Valid = Within(MaxPanel_mm), .Decimals = 0, .NegativeAllowed = true, .Required = true,
     .InvalidatesResults = true, .LabelKey = "LblWorkloadDistanceTopEdge", .SubjectKey = "InputFa_2z",
     .ControlName = "EditWorkloadA2z", .Group = G::LiveLoads, .TabNumber = 97, REAL(GetA_2z, SetA_2z)},
    {.Id = I::V_1k, .RecordName = "FV_1k", .Symbol = "q<sub>v1,k</sub>", .Unit = "kN/m", .Default = 0,
     .Valid = Within(MaxLineLoad), .Decimals = 2, .NegativeAllowed = true, .Required = true,
     .InvalidatesResults = true, .LabelKey = "LblWorkloadVerticalLineLoad", .SubjectKey = "InputFV_1k",
     .ControlName = "EditWorkloadQv1k", .Group = G::LiveLoads, .TabNumber = 98, REAL(GetV_1k, SetV_1k)},
    {.Id = I::A_1y, .RecordName = "Fa_1y", .Symbol = "a<sub>1y</sub>", .Unit = "mm", .Default = 0,
     .Valid = Within(MaxPanel_mm), .Decimals = 0, .NegativeAllowed = true, .Required = true,
     .InvalidatesResults = true, .LabelKey = "LblWorkloadDistanceCenterLine", .SubjectKey = "InputFa_1y",
     .ControlName = "EditWorkloadA1y", .Group = G::LiveLoads, .TabNumber = 100, REAL(GetA_1y, SetA_1y)},
    {.Id = I::V_2k, .RecordName = "FV_2k", .Symbol = "q<sub>v2,k</sub>", .Unit = "kN/m", .Default = 0,
     .Valid = Within(MaxLineLoad), .Decimals = 2, .NegativeAllowed = true, .Required = true,
     .InvalidatesResults = true, .LabelKey = "LblWorkloadVerticalLineLoad", .SubjectKey = "InputFV_2k",
     .ControlName = "EditWorkloadQv2k", .Group = G::LiveLoads, .TabNumber = 99, REAL(GetV_2k, SetV_2k)},
    {.Id = I::A_2y, .RecordName = "Fa_2y", .Symbol = "a<sub>2y</sub>", .Unit = "mm", .Default = 0,
     .Valid = Within(MaxPanel_mm), .Decimals = 0, .NegativeAllowed = true, .Required = true,
     .InvalidatesResults = true, .LabelKey = "LblWorkloadDistanceCenterLine", .SubjectKey = "InputFa_2y",
     .ControlName = "EditWorkloadA2y", .Group = G::LiveLoads, .TabNumber = 101, REAL(GetA_2y, SetA_2y)},
    {.Id = I::ModalityAdjustable, .RecordName = "FModalityAdjustable", .Kind = K::Boolean, .Default = 0,
     .InvalidatesResults = true, .LabelKey = "RadioBtAnchorModalityAdjustable",
     .ControlName = "RadioBtAnchorModalityAdjustable", .Group = G::Anchor, .TabNumber = 49,
     BOOLEAN(GetModalityAdjustable, SetModalityAdjustable)},
    {.Id = I::W_p, .RecordName = "FW_p", .Symbol = "w<sub>pos</sub>", .Unit = "kN/m²",
     .Valid = From(0, MaxPressure), .Use = U::WindDirect, .Decimals = 2, .InvalidatesResults = true,
     .LabelKey = "LblWindInternationalP", .SubjectKey = "InputFW_p", .ControlName = "EditWindP",
     .Group = G::Wind, .TabNumber = 72, REAL(GetW_p, SetW_p)},
    {.Id = I::W_n, .RecordName = "FW_n", .Symbol = "w<sub>neg</sub>", .Unit = "kN/m²",
     .Valid = From(0, MaxPressure), .Use = U::WindDirect, .Decimals = 2, .InvalidatesResults = true,
     .LabelKey = "LblWindInternationalN", .SubjectKey = "InputFW_n", .ControlName = "EditWindN",
     .Group = G::Wind, .TabNumber = 73, REAL(GetW_n, SetW_n)},
    {.Id = I::W_International, .RecordName = "FW_international", .Kind = K::Boolean, .Default = 0,
     .InvalidatesResults = true, .LabelKey = "ChBoxWindInternationalValues",
     .ControlName = "ChBoxWindInternationalValues", .Group = G::Wind,
     BOOLEAN(GetW_International, SetW_International)},
    {.Id = I::AnchorVersion, .RecordName = "FAnchorVersion", .Kind = K::Ordinal, .LastOrdinal = 2,
     .Default = 0, .Valid = From(0, 2), .LabelKey = "LblAnchorVersion", .SubjectKey = "InputFAnchorVersion",
     .ControlName = "CBoxAnchorVersion", .Group = G::Anchor, .TabNumber = 47,
     ORDINAL(GetAnchorVersion, SetAnchorVersion, TKIOAnchorVersion)},
    {.Id = I::AnchoringBaseCrackedConcrete, .RecordName = "FAnchoringBaseCrackedConcrete",
     .Kind = K::Boolean, .Default = 1, .LabelKey = "LblCeilingWallAnchoringBase",
     .ControlName = "CBoxCeilingWallAnchoringBase", .Group = G::Ceiling, .TabNumber = 61,
     BOOLEAN(GetAnchoringBaseCrackedConcrete, SetAnchoringBaseCrackedConcrete)},
    {.Id = I::F_ck_CeilingTile, .RecordName = "Ff_ck_CeilingTile", .Symbol = "f<sub>ck</sub>",
     .Unit = "N/mm²", .Kind = K::ShortInt, .Default = 20, .Valid = From(MinConcrete, MaxConcrete), .Decimals = 0,
     .InvalidatesResults = true, .LabelKey = "LblCeilingWallCeilingTileConcreteQuality",
     .SubjectKey = "InputFf_ck_CeilingTile", .ControlName = "CBoxCeilingWallCeilingTileConcreteQuality",
     .Group = G::Ceiling, .TabNumber = 60, SHORT_INT(GetF_ck_CeilingTile, SetF_ck_CeilingTile)},
    {.Id = I::FixturesSpecialScrews, .RecordName = "FFixturesSpecialScrews", .Kind = K::Boolean,
     .Default = 1, .LabelKey = "RadioBtFixturesSpecialScrew", .ControlName = "RadioBtFixturesSpecialScrew",
     .Group = G::Fixtures, .TabNumber = 64, BOOLEAN(GetFixturesSpecialScrews, SetFixturesSpecialScrews)},
    {.Id = I::FixturesStainlessSteel, .RecordName = "FFixturesStainlessSteel", .Kind = K::Boolean,
     .Default = 1, .LabelKey = "RadioBtFixturesStainlessSteel",
     .ControlName = "RadioBtFixturesStainlessSteel", .Group = G::Fixtures, .TabNumber = 68,
     BOOLEAN(GetFixturesStainlessSteel, SetFixturesStainlessSteel)},
    {.Id = I::BuildingHeight, .RecordName = "FBuildingHeight", .Kind = K::Ordinal, .LastOrdinal = 3,
     .Default = 0, .Valid = From(0, 3), .InvalidatesResults = true,
     .LabelKey = "LblWorkloadWindBuildingHeight", .SubjectKey = "InputFBuildingHeight",
     .ControlName = "CBoxWorkloadWindBuildingHeight", .Group = G::Wind, .TabNumber = 75,
     ORDINAL(GetBuildingHeight, SetBuildingHeight, TKIOBuildingHeight)},
    {.Id = I::WindZone, .RecordName = "FWindZone", .Kind = K::Ordinal, .LastOrdinal = 4, .Default = 0,
     .Valid = From(0, 4), .InvalidatesResults = true, .LabelKey = "LblWorkloadWindZone",
     .SubjectKey = "InputFWindZone", .ControlName = "CBoxWorkloadWindZone", .Group = G::Wind,
     .TabNumber = 76, ORDINAL(GetWindZone, SetWindZone, TKIOWindZone)},
    {.Id = I::Region, .RecordName = "FRegion", .Kind = K::Ordinal, .LastOrdinal = 5, .Default = 0,
     .Valid = From(0, 5), .InvalidatesResults = true, .LabelKey = "LblWorkloadWindRegion",
     .SubjectKey = "InputFRegion", .ControlName = "CBoxWorkloadWindRegion", .Group = G::Wind,
     .TabNumber = 78, ORDINAL(GetRegion, SetRegion, TKIORegion)},
    {.Id = I::ConservativeAssumptionDetached, .RecordName = "FConservativeAssumptionDetached",
     .Kind = K::Boolean, .Default = 1, .InvalidatesResults = true,
     .LabelKey = "ChBoxWorkloadDetachedUnknownValues", .ControlName = "ChBoxWorkloadDetachedUnknownValues",
     .Group = G::Wind, .TabNumber = 81,
     BOOLEAN(GetConservativeAssumptionDetached, SetConservativeAssumptionDetached)},
    {.Id = I::ConservativeAssumptionNotDetached, .RecordName = "FConservativeAssumptionNotDetached",
     .Kind = K::Boolean, .Default = 1, .InvalidatesResults = true,
     .LabelKey = "ChBoxWorkloadNotDetachedUnknownValues",
     .ControlName = "ChBoxWorkloadNotDetachedUnknownValues", .Group = G::Wind, .TabNumber = 86,
     BOOLEAN(GetConservativeAssumptionNotDetached, SetConservativeAssumptionNotDetached)},
    {.Id = I::F_yk, .RecordName = "Ff_yk", .Symbol = "f<sub>y,k</sub>", .Unit = "N/mm²", .Default = 500,
     .Valid = Above(0, MaxStrength), .Clamp = AtLeast(1), .Decimals = 2, .InvalidatesResults = true,
     .LabelKey = "LblYSConcreteSteel", .SubjectKey = "InputFf_yk", .ControlName = "EditYSConcreteSteel",
     .Group = G::Settings, REAL(GetF_yk, SetF_yk)},
    {.Id = I::F_ysk, .RecordName = "Ff_ysk", .Symbol = "f<sub>y,s,k</sub>", .Unit = "N/mm²", .Default = 450,
     .Valid = Above(0, MaxStrength), .Clamp = AtLeast(1), .Decimals = 2, .InvalidatesResults = true,
     .LabelKey = "LblYSSteel", .SubjectKey = "InputFf_ysk", .ControlName = "EditYSSteel",
     .Group = G::Settings, REAL(GetF_ysk, SetF_ysk)},
    {.Id = I::F_yck, .RecordName = "Ff_yck", .Symbol = "f<sub>y,c,k</sub>", .Unit = "N/mm²", .Default = 480,
     .Valid = Above(0, MaxStrength), .Clamp = AtLeast(1), .Decimals = 2, .InvalidatesResults = true,
     .LabelKey = "LblYSCastSteel", .SubjectKey = "InputFf_yck", .ControlName = "EditYSCastSteel",
     .Group = G::Settings, REAL(GetF_yck, SetF_yck)},
    {.Id = I::F_ywk, .RecordName = "Ff_ywk", .Symbol = "f<sub>y,w,k</sub>", .Unit = "N/mm²", .Default = 220,
     .Valid = Above(0, MaxStrength), .Clamp = AtLeast(1), .Decimals = 2, .InvalidatesResults = true,
     .LabelKey = "LblYSSteelWeldedJoints", .SubjectKey = "InputFf_ywk",
     .ControlName = "EditYSSteelWeldedJoints", .Group = G::Settings, REAL(GetF_ywk, SetF_ywk)},
    {.Id = I::Redf_ybk, .RecordName = "Fredf_ybk", .Symbol = "red f<sub>y,b,k</sub>", .Unit = "N/mm²",
     .Default = 210, .Valid = Above(0, MaxStrength), .Clamp = AtLeast(1), .Decimals = 2,
     .InvalidatesResults = true, .LabelKey = "LblYSRedf_ybk", .SubjectKey = "InputFredf_ybk",
     .ControlName = "EditYSRedf_ybk", .Group = G::Settings, REAL(GetRedf_ybk, SetRedf_ybk)},
    {.Id = I::F_ytk, .RecordName = "Ff_ytk", .Symbol = "f<sub>y,t,k</sub>", .Unit = "N/mm²", .Default = 220,
     .Valid = Above(0, MaxStrength), .Clamp = AtLeast(1), .Decimals = 2, .InvalidatesResults = true,
     .LabelKey = "LblYSF_ytk", .SubjectKey = "InputFf_ytk", .ControlName = "EditYSF_ytk",
     .Group = G::Settings, REAL(GetF_ytk, SetF_ytk)},
    {.Id = I::F_usk, .RecordName = "Ff_usk", .Symbol = "f<sub>u,s,k</sub>", .Unit = "N/mm²", .Default = 600,
     .Valid = Above(0, MaxStrength), .Clamp = AtLeast(1), .Decimals = 2, .InvalidatesResults = true,
     .LabelKey = "LblTSSteel", .SubjectKey = "InputFf_usk", .ControlName = "EditTSSteel",
     .Group = G::Settings, REAL(GetF_usk, SetF_usk)},
    {.Id = I::F_uck, .RecordName = "Ff_uck", .Symbol = "f<sub>u,c,k</sub>", .Unit = "N/mm²", .Default = 650,
     .Valid = Above(0, MaxStrength), .Clamp = AtLeast(1), .Decimals = 2, .InvalidatesResults = true,
     .LabelKey = "LblTSCastSteel", .SubjectKey = "InputFf_uck", .ControlName = "EditTSCastSteel",
     .Group = G::Settings, REAL(GetF_uck, SetF_uck)},
    {.Id = I::L_l, .RecordName = "Fl_l", .Symbol = "±", .Unit = "mm", .Default = 40,
     .Valid = From(0, MaxPart_mm), .Clamp = AtLeast(1), .Decimals = 0, .InvalidatesResults = true,
     .LabelKey = "LblRTBL_l", .SubjectKey = "InputFl_l", .ControlName = "EditRTBL_l", .Group = G::Settings,
     REAL(GetL_l, SetL_l)},
    {.Id = I::L_l_thrustBearingToFontEdge, .RecordName = "Fl_l_thrustBearingToFontEdge", .Unit = "mm",
     .Default = 50, .Valid = Above(0, MaxPart_mm), .Clamp = AtLeast(50), .Decimals = 0,
     .InvalidatesResults = true, .LabelKey = "LblFTBThrustBearingToFontEdge",
     .SubjectKey = "InputFl_l_thrustBearingToFontEdge", .ControlName = "EditFTBThrustBearingToFontEdge",
     .Group = G::Settings, REAL(GetL_l_thrustBearingToFontEdge, SetL_l_thrustBearingToFontEdge)},
    {.Id = I::ZLineStandard, .RecordName = "FZLineStandard", .Kind = K::Boolean, .Default = 1,
     .InvalidatesResults = true, .LabelKey = "LblZLStandard", .ControlName = "RadioBtZLStandard",
     .Group = G::Settings, BOOLEAN(GetZLineStandard, SetZLineStandard)},
    {.Id = I::F_t_, .RecordName = "Ff_t_", .Symbol = "f<sub>T</sub>*", .Unit = "mm", .Default = 1,
     .Valid = From(0, MaxPart_mm), .Clamp = AtLeast(0), .Decimals = 1, .InvalidatesResults = true,
     .LabelKey = "LblF_t_", .SubjectKey = "InputFf_t_", .ControlName = "EditF_t_", .Group = G::Settings,
     REAL(GetF_t_, SetF_t_)},
    {.Id = I::G_t, .RecordName = "Fg_t", .Symbol = "g<sub>t</sub>", .Unit = "mm", .Default = 0.5,
     .Valid = From(0, MaxPart_mm), .Clamp = AtLeast(0), .Decimals = 1, .InvalidatesResults = true,
     .LabelKey = "LblZLBacklash", .SubjectKey = "InputFg_t", .ControlName = "EditZLBacklash",
     .Group = G::Settings, REAL(GetG_t, SetG_t)},
    {.Id = I::LKio, .RecordName = "FLKio", .Symbol = "l", .Unit = "mm", .Kind = K::Table, .Count = 8,
     .Valid = Above(0, MaxPart_mm), .Clamp = AtLeast(1), .Decimals = 0, .InvalidatesResults = true,
     .LabelKey = "LblToleranceRangeAdjustmentScrew", .SubjectKey = "InputFLKio",
     .ControlName = "EditTRASkio1L", .Group = G::Settings, TABLE(LKio)},
    {.Id = I::Lws, .RecordName = "FLws", .Symbol = "l", .Unit = "mm", .Kind = K::Table, .Count = 8,
     .Valid = Above(0, MaxPart_mm), .Clamp = AtLeast(1), .Decimals = 0, .InvalidatesResults = true,
     .LabelKey = "LblWeldingSeamLength", .SubjectKey = "InputFLws", .ControlName = "EditWas1",
     .Group = G::Settings, TABLE(Lws)},
    {.Id = I::SpecialAnchor, .RecordName = "FSpecialAnchor", .Unit = "mm", .Kind = K::SpecialAnchor,
     .Count = 34, .Valid = Above(0, MaxPanel_mm), .Use = U::SpecialAnchor, .Clamp = AtLeast(1),
     .Decimals = 0, .InvalidatesResults = true, .LabelKey = "LblAnchorSpecialSize",
     .SubjectKey = "InputFSpecialAnchor", .ControlName = "EditAnchorH", .Group = G::Anchor, .TabNumber = 12,
     SPECIAL_ANCHOR},
}};
// clang-format on

#undef REAL
#undef SHORT_INT
#undef INTEGER
#undef ORDINAL
#undef BOOLEAN
#undef CHARACTER
#undef TABLE
#undef SPECIAL_ANCHOR

// One name per model for the rows of kind Table, which hold a value for each of the models 1 to 8.
// Index 0 is model 1; the special anchor has no entry.
constexpr const char* ModelNames[8] = {"1", "2", "3", "4", "5", "6", "7", "8"};
// Position is the field number of TKIOSpecialAnchor::Field, counted from 0, so the order may not
// change on its own. A new field needs its name at the same position here; InputUnit also refers
// to fields by these positions (14, 20 and 22) and has to move with them. Names differ by case
// alone in places: A_Sp_S is an entry of its own beside A_sp.
constexpr const char* SpecialAnchorNames[TKIOSpecialAnchor::FieldCount] = {
    "H",   "B",   "B2",     "T",   "R",    "C_nom_i", "C_nom_e", "Phi",  "I",   "O",   "D_con", "El_con",
    "A",   "D_1", "A_Sp_S", "D_w", "A_sp", "B_sp",    "A_tp",    "T_tp", "D_s", "S",   "N_t",   "H_t",
    "B_t", "T_t", "G_t",    "C_t", "El_t", "L_t",     "S_t_t_t", "D_L",  "d_J", "L_ws"};

// True when each row stands at the position given by its enumerator, which is what KioInput
// indexes by. Two swapped rows, say H_br and L_br, give false at the first of them.
bool RowsInRecordOrder() {
    for (int i = 0; i < KioInputCount; ++i)
        if (static_cast<int>(Rows[i].Id) != i)
            return false;
    return true;
}

} // namespace

// The view refers to the table itself, which lives as long as the program, so callers may keep
// pointers and references to rows. The driver stores and reads back the inputs of a run in this
// order.
std::span<const TKioInputRow, KioInputCount> KioInputs() { return Rows; }

// Direct access by enumerator, without a search. A new input therefore needs its row at the same
// position as its enumerator, and KioInputCount has to grow with it.
const TKioInputRow& KioInput(TKioInput id) {
    static const bool ordered = RowsInRecordOrder();
    (void)ordered;
    // No bounds test here: id has to be a real input, not a number cast from a file. Names read
    // from outside go through FindKioInput instead.
    return Rows[static_cast<int>(id)];
}

// Finds a row by the name it has in the record, comparing exactly and with case. The record name
// need not equal the member name: h1 is found as "Fh1", although the member is Fh_1. The search
// goes through the rows one by one.
const TKioInputRow* FindKioInput(std::string_view name) {
    for (const TKioInputRow& row : Rows)
        if (name == row.RecordName)
            return &row;
    // An unknown name is an ordinary outcome, so the caller has to test the pointer before using
    // it.
    return nullptr;
}

// Reads an input of either shape as a double. For a single value the index has no effect; for a
// table or the special anchor it has to lie between 0 and Count - 1. Callers that want everything
// loop over Count, as the driver does.
double GetInputValue(const TKio& kio, const TKioInputRow& row, int index) {
    // GetElement decides the shape: only rows built with TABLE or SPECIAL_ANCHOR set it, the
    // others set Get.
    return row.GetElement ? row.GetElement(kio, index) : row.Get(kio);
}

// Writes one value. Tables and the special anchor can only be set as a whole, so their present
// elements are read, one is replaced and the set is written back. To change FLws for model 3, pass
// index 2: the values of the other seven models are written back as they were.
void SetInputValue(TKio& kio, const TKioInputRow& row, double value, int index) {
    // Single values end here, and the index is ignored.
    if (!row.SetElements) {
        row.Set(kio, value);
        return;
    }
    // Large enough for both shapes: 34 fields for the special anchor, of which a table uses the
    // first 8. A row with a larger Count than FieldCount would need a larger buffer.
    std::array<double, TKIOSpecialAnchor::FieldCount> values{};
    for (int i = 0; i < row.Count; ++i)
        values[i] = row.GetElement(kio, i);
    // Comes after the loop, which would otherwise overwrite the new value with the old one. The
    // index has to be below Count.
    values[index] = value;
    // One call of the setter for the whole set, so the design case never holds a half-written
    // table.
    row.SetElements(kio, values.data());
}

// The default of one element. Single values have it in their row; tables and the special anchor
// have no room for it there and take it from a newly constructed design case, so their defaults
// are maintained in TKio alone.
double DefaultElement(const TKioInputRow& row, int index) {
    // Returns before the static object below is needed, so asking for the default of a single
    // value constructs no design case.
    if (!row.GetElement)
        return row.Default;
    // Constructed once, at the first request for an element, and const from then on. The
    // constructor of TKio must not ask for such a default itself: it would enter this
    // initialisation again while it is still running.
    static const TKio fresh;
    return row.GetElement(fresh, index);
}

// Names one element of a row: index 2 of a table is "3", the model number, and index 14 of the
// special anchor is "A_Sp_S". The text is a literal, so the view stays valid.
std::string_view ElementName(const TKioInputRow& row, int index) {
    // The index is tested here, unlike in GetInputValue, so a number out of range gives an empty
    // name and no access beyond the array.
    if (row.Kind == TKioInputKind::Table && index >= 0 && index < 8)
        return ModelNames[index];
    if (row.Kind == TKioInputKind::SpecialAnchor && index >= 0 && index < TKIOSpecialAnchor::FieldCount)
        return SpecialAnchorNames[index];
    // Single values come here too: they have no elements, and their name is in the row.
    return {};
}

// The unit to show beside a value. It depends on the index because the special anchor mixes
// lengths with an area and with fields that have no unit, while its row can hold one unit for all
// of them.
std::string_view InputUnit(const TKioInputRow& row, int index) {
    // Choices and model numbers count something and measure nothing, whatever the row says.
    if (row.Kind == TKioInputKind::Ordinal || row.Kind == TKioInputKind::Integer)
        return {};
    // The positions are those of SpecialAnchorNames. The fields not listed fall through to the
    // row's unit, mm.
    if (row.Kind == TKioInputKind::SpecialAnchor) {
        if (index == 14) // A_Sp_S
            return "mm²";
        if (index == 20 || index == 22) // D_s, N_t
            return {};
    }
    return row.Unit;
}

// Tells whether the present choices of the case make an input matter, which is a separate question
// from whether its value is valid. The answer depends on other inputs, so it has to be asked again
// after each change. Example: with W_International set, FW_p and FW_n are in use, while q_p, the
// sheltering wall and the building size are not.
bool IsInputInUse(const TKio& kio, const TKioInputRow& row) {
    // The switch between the two ways to give the wind: pressures entered directly, or derived
    // from q_p. The four wind cases below build on it.
    const bool byPressure = !kio.GetW_International();
    switch (row.Use) {
    case U::Always: return true;
    // Used by the row of FL: the driver sets that length itself at each step, so it is no entry of
    // the user.
    case U::Never: return false;
    // Follows CalculateDB, which runs the entered length for each method but the automatic one.
    // EnteredLengthInUse is narrower: it leaves out the standard lengths too, because none of them
    // exceeds the lock's limit.
    case U::EnteredLength: return kio.GetModelLengthMethod() != TKIOModelLength::AUTOMATIC_MODEL_LENGTH;
    // Both conditions are needed: an automatic choice runs models 1 to 8, whatever number FModel
    // holds at the time.
    case U::SpecialAnchor: return !kio.GetModelAutomatic() && kio.GetModel() == 9;
    case U::WindPressure: return byPressure;
    case U::WindDirect: return !byPressure;
    case U::ShelteringWall:
        // The dimensions of the sheltering wall matter for a detached wall, and there only when
        // the conservative assumption, which stands in for unknown values, is switched off.
        return byPressure && kio.GetDetached() && !kio.GetConservativeAssumptionDetached();
    case U::BuildingSize:
        // The counterpart for a wall that is not detached, with a conservative assumption of its
        // own. As the two cases ask for opposite values of GetDetached, they are never in use
        // together.
        return byPressure && !kio.GetDetached() && !kio.GetConservativeAssumptionNotDetached();
    }
    // A use without a case above counts as in use, so its input is not silently passed over.
    return true;
}

// Tests a value against a range whose sides may each be open (NaN) and may each exclude their
// limit. Above(0, 3000) rejects 0 and accepts 0.5.
bool IsInRange(const TKioRange& range, double value) {
    // An unset value is in no range, not even one open on both sides. Without this line NaN would
    // pass such a range, as neither limit would be compared.
    if (std::isnan(value))
        return false;
    // An open lower side is skipped, since each comparison with NaN is false and would reject
    // every value.
    if (!std::isnan(range.Min) && (range.MinExclusive ? !(value > range.Min) : !(value >= range.Min)))
        return false;
    // An open upper side accepts what has passed the lower limit, so AtLeast(200) takes 5000.
    return std::isnan(range.Max) || (range.MaxExclusive ? value < range.Max : value <= range.Max);
}

// Converts an entry to the 8 bits of a concrete strength without turning an invalid value into a
// valid one. In the range 12 to 100, 30.7 becomes 30, 300 becomes 127 and -500 becomes -128; the
// last two stay outside the range, so a later test can still reject them.
std::int8_t ShortIntFor(double value, const TKioRange& valid) {
    // -128 and 127. They serve as limits of the conversion and also as marks for "outside the
    // range", which works as long as the valid range does not reach them.
    constexpr double Lowest = std::numeric_limits<std::int8_t>::min();
    constexpr double Highest = std::numeric_limits<std::int8_t>::max();
    // Clamping would pass NaN on, and its conversion to an integer is undefined. An unset strength
    // becomes 0, which lies below the lowest concrete class.
    if (std::isnan(value))
        return 0;
    // Clamped first, so the conversion at the end is defined for entries of any size. trunc cuts
    // towards zero: 11.9 becomes 11 and stays below 12, but 100.5 becomes 100, the case treated
    // next.
    double n = std::trunc(std::clamp(value, Lowest, Highest));
    // 100.5 would truncate into a range that ends at 100.
    if (!IsInRange(valid, value) && IsInRange(valid, n))
        n = value > valid.Max ? Highest : Lowest;
    // n is a whole number from -128 to 127 by now, so the cast loses nothing. For 100.5 it is 127,
    // not 100.
    return static_cast<std::int8_t>(n);
}
