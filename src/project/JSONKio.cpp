/*
 * Moves design cases to and from the flat record of the project file, driven by one table of
 * fields. Each field joins a name, a kind, a pointer to the record's member and the input row that
 * gets and sets the value; the type of that pointer selects the conversion. The selected result
 * has no input row: it is written as model and length, and on loading it is found again by
 * recalculating the case and searching the results. The inputs must therefore be applied before
 * the selection is restored.
 */
#include "JSONKio.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "ClassStandardFnc.h"
#include "KioTables.h"
#include "KioValidation.h"

namespace {

// A design case keeps an input not given as NaN; the file holds the null sentinel instead.
double NullRule(double value) { return std::isnan(value) ? kio::NullReal : value; }

using K = TJSONFieldKind;

// Joins several lambdas into one callable, so that std::visit picks the lambda by the type of the
// member pointer.
template <class... F> struct TOverload : F... { using F::operator()...; };
// The deduction guide that compilers without aggregate deduction need.
template <class... F> TOverload(F...) -> TOverload<F...>;

// Members of the record in record order: the inputs of the input table, then the selected result.
const TJSONKioMember Members[JSONKioFieldCount] = {
    &TJSONKio::Ff_ck,
    &TJSONKio::Fh_br,
    &TJSONKio::Fl_br,
    &TJSONKio::Ff,
    &TJSONKio::Fl_0,
    &TJSONKio::Fx,
    &TJSONKio::Fe_,
    &TJSONKio::Fh1,
    &TJSONKio::FModelLengthMethod,
    &TJSONKio::FModelSpecialLength,
    &TJSONKio::FL,
    &TJSONKio::FModel,
    &TJSONKio::FModelAutomatic,
    &TJSONKio::FDetached,
    &TJSONKio::Fx_w,
    &TJSONKio::Fh_w,
    &TJSONKio::Fh_g,
    &TJSONKio::FBuildingArea,
    &TJSONKio::FBuilding_h,
    &TJSONKio::FBuilding_d,
    &TJSONKio::Fq_p,
    &TJSONKio::FDelta_T,
    &TJSONKio::FH_1k,
    &TJSONKio::Fa_1z,
    &TJSONKio::FH_2k,
    &TJSONKio::Fa_2z,
    &TJSONKio::FV_1k,
    &TJSONKio::Fa_1y,
    &TJSONKio::FV_2k,
    &TJSONKio::Fa_2y,
    &TJSONKio::FModalityAdjustable,
    &TJSONKio::FW_p,
    &TJSONKio::FW_n,
    &TJSONKio::FW_international,
    &TJSONKio::FAnchorVersion,
    &TJSONKio::FAnchoringBaseCrackedConcrete,
    &TJSONKio::Ff_ck_CeilingTile,
    &TJSONKio::FFixturesSpecialScrews,
    &TJSONKio::FFixturesStainlessSteel,
    &TJSONKio::FBuildingHeight,
    &TJSONKio::FWindZone,
    &TJSONKio::FRegion,
    &TJSONKio::FConservativeAssumptionDetached,
    &TJSONKio::FConservativeAssumptionNotDetached,
    &TJSONKio::Ff_yk,
    &TJSONKio::Ff_ysk,
    &TJSONKio::Ff_yck,
    &TJSONKio::Ff_ywk,
    &TJSONKio::Fredf_ybk,
    &TJSONKio::Ff_ytk,
    &TJSONKio::Ff_usk,
    &TJSONKio::Ff_uck,
    &TJSONKio::Fl_l,
    &TJSONKio::Fl_l_thrustBearingToFontEdge,
    &TJSONKio::FZLineStandard,
    &TJSONKio::Ff_t_,
    &TJSONKio::Fg_t,
    &TJSONKio::FLKio,
    &TJSONKio::FLws,
    &TJSONKio::FSpecialAnchor,
    &TJSONKio::FSelectedKIOResultModel,
    &TJSONKio::FSelectedKIOResultLength,
};
// Checks only the number of fields. The order is not checked: Members[i] is paired with row i of
// the input table, so a new input must be put at the same place in both.
static_assert(KioInputCount + 2 == JSONKioFieldCount);

// Both table kinds become RealArray; the type of the member pointer still tells them apart when
// values are copied.
K KindOf(const TKioInputRow& row) {
    switch (row.Kind) {
    case TKioInputKind::Integer: return K::Integer;
    case TKioInputKind::Ordinal: return K::Ordinal;
    case TKioInputKind::Boolean: return K::Boolean;
    case TKioInputKind::Character: return K::Character;
    case TKioInputKind::Table:
    case TKioInputKind::SpecialAnchor: return K::RealArray;
    default: return K::Real; // reals and the concrete strengths, which the file holds as reals
    }
}

std::array<TJSONKioField, JSONKioFieldCount> MakeFields() {
    std::array<TJSONKioField, JSONKioFieldCount> fields{};
    for (int i = 0; i < KioInputCount; ++i) {
        const TKioInputRow& row = KioInputs()[i];
        const K kind = KindOf(row);
        // The limit is the highest ordinal for an ordinal, the number of elements for an array and
        // 0 for the other kinds.
        const int limit = kind == K::Ordinal ? row.LastOrdinal : kind == K::RealArray ? row.Count : 0;
        // The last value becomes ReadFromProject, which is false for Lws alone: it is written to
        // the record but applied only when the caller asks for it.
        fields[i] = {row.RecordName, kind, limit, Members[i], &row, row.Id != TKioInput::Lws};
    }
    // A null input row marks the two fields of the selected result. The fill and apply functions
    // test for it before they use the row.
    fields[KioInputCount] = {"FSelectedKIOResultModel", K::Integer, 0, Members[KioInputCount], nullptr, true};
    fields[KioInputCount + 1] = {"FSelectedKIOResultLength", K::Real, 0,
                                 Members[KioInputCount + 1], nullptr, true};
    return fields;
}

// Built on the first call and shared from then on, so references to its fields stay valid.
const std::array<TJSONKioField, JSONKioFieldCount>& Fields() {
    static const std::array<TJSONKioField, JSONKioFieldCount> fields = MakeFields();
    return fields;
}

// The tolerance is relative, with 1e-12 as its lower bound: at 550 it is 5.5e-10, so 550 and
// 550.0000000001 count as equal. NaN equals nothing, not even NaN.
bool SameLength(double a, double b) {
    return std::fabs(a - b) <= std::max(1e-12, 1e-12 * std::max(std::fabs(a), std::fabs(b)));
}

} // namespace

std::span<const TJSONKioField, JSONKioFieldCount> JSONKioFields() { return Fields(); }

int FindJSONKioField(std::string_view name) {
    // The names with their lengths: the readers look up every key of every design case, and most names
    // are passed over by their length alone.
    static const std::array<std::string_view, JSONKioFieldCount> names = [] {
        std::array<std::string_view, JSONKioFieldCount> n{};
        for (std::size_t i = 0; i < n.size(); ++i)
            n[i] = Fields()[i].Name;
        return n;
    }();
    // Names must match exactly, including case; an unknown name gives -1.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (name == names[i])
            return static_cast<int>(i);
    return -1;
}

void FillJSONKioField(const TJSONKioField& f, TJSONKio& r, const TKio& k) {
    if (!f.Input) {
        const TKIOResult& pick = k.GetSelectedKIOResult();
        // Only two fields lack an input row, so the kind is enough to tell the model from the
        // length.
        if (f.Kind == K::Integer)
            r.FSelectedKIOResultModel = pick.Model;
        else
            r.FSelectedKIOResultLength = NullRule(pick.Length);
        return;
    }
    const TKioInputRow& row = *f.Input;
    // Reals that are NaN in the case become the null sentinel; booleans are taken from a number,
    // where anything but 0 is true.
    std::visit(TOverload{
                   [&](double TJSONKio::*m) { r.*m = NullRule(row.Get(k)); },
                   [&](int TJSONKio::*m) { r.*m = static_cast<int>(row.Get(k)); },
                   [&](bool TJSONKio::*m) { r.*m = row.Get(k) != 0; },
                   [&](char16_t TJSONKio::*m) { r.*m = static_cast<char16_t>(row.Get(k)); },
                   // The length tables are written as they are.
                   [&](TKIOL TJSONKio::*m) {
                       for (int i = 0; i < row.Count; ++i)
                           (r.*m)[i] = row.GetElement(k, i);
                   },
                   [&](TSpecialAnchorValues TJSONKio::*m) {
                       for (int i = 0; i < row.Count; ++i)
                           (r.*m)[i] = NullRule(row.GetElement(k, i));
                   },
               },
               f.Member);
}

// Sets one input of the case from the record, through the input row's setter.
void ApplyJSONKioField(const TJSONKioField& f, const TJSONKio& r, TKio& k) {
    // The selected result cannot be set from its model and length alone; RestoreSavedSelection
    // looks it up after a calculation.
    if (!f.Input)
        return;
    const TKioInputRow& row = *f.Input;
    std::visit(TOverload{
                   [&](double TJSONKio::*m) {
                       // A null real skips the setter, so the case keeps the value it had, which
                       // is the default in a new case.
                       if (!TStandardFnc::IsNullReal(r.*m))
                           row.Set(k, r.*m);
                   },
                   [&](int TJSONKio::*m) { row.Set(k, r.*m); },
                   [&](bool TJSONKio::*m) { row.Set(k, r.*m ? 1 : 0); },
                   [&](char16_t TJSONKio::*m) { row.Set(k, r.*m); },
                   [&](TKIOL TJSONKio::*m) { row.SetElements(k, (r.*m).data()); },
                   [&](TSpecialAnchorValues TJSONKio::*m) {
                       // Built from zeros: a null value loads as 0, not as its default.
                       TSpecialAnchorValues values{};
                       for (int i = 0; i < row.Count; ++i)
                           values[i] = TStandardFnc::IsNullReal((r.*m)[i]) ? 0.0 : (r.*m)[i];
                       row.SetElements(k, values.data());
                   },
               },
               f.Member);
}

// Applies the fields in record order. Bit i of the mask stands for field i, so members absent from
// a file can be left out.
void ApplyJSONKio(const TJSONKio& record, TKio& kio, const TJSONKioFieldMask& fields, bool readLws) {
    for (int i = 0; i < JSONKioFieldCount; ++i) {
        const TJSONKioField& f = Fields()[i];
        // The selected result is skipped here even when its bits are set, and Lws passes only with
        // readLws.
        if (fields.test(i) && f.Input && (f.ReadFromProject || readLws))
            ApplyJSONKioField(f, record, kio);
    }
}

// Searches model by model and returns the first match; position is left unchanged when there is
// none.
bool FindSavedKIOResultPosition(const TKIOModelResultDB& db, int model, double length,
                                TKIOResultPosition& position) {
    for (int m = 1; m <= 9; ++m) {
        // Input, Lmin, Lmed, Lmax, then the twelve automatic lengths.
        for (int k = 0; k < 16; ++k) {
            // The cast relies on the first four slots having the values 0 to 3 in the order named
            // above. From k = 4 on, k - 3 counts the automatic lengths from 1 to 12.
            const TKIOResultPosition p = k < 4 ? TKIOResultPosition{m, static_cast<TKIOResultSlot>(k), 0}
                                               : TKIOResultPosition{m, TKIOResultSlot::Lall, k - 3};
            const TKIOResult& r = ResultAt(db, p);
            // Empty slots are passed over before the comparison, and the model compared is the one
            // stored in the result.
            if (!IsKIOResultEmpty(r) && r.Model == model && SameLength(r.Length, length)) {
                position = p;
                return true;
            }
        }
    }
    return false;
}

// Returns a copy, or the empty result when nothing matches.
TKIOResult FindSavedKIOResult(const TKIOModelResultDB& db, int model, double length) {
    TKIOResultPosition position;
    return FindSavedKIOResultPosition(db, model, length, position) ? ResultAt(db, position)
                                                                   : EmptyKIOResult();
}

// Writes every field, including FLws and the selected result.
void TJSONKio::SetJSONData(const TKio& kio) {
    for (const TJSONKioField& f : Fields())
        FillJSONKioField(f, *this, kio);
}

// Recalculates the case into db and picks the result with the saved model and length. True means
// that the calculation ran and db is filled, not that a match was found. A negative saved model
// returns false without calculating.
bool RestoreSavedSelection(TKio& kio, const TSavedSelection& saved, TKIOModelResultDB& db) {
    // A case with inputs outside their valid range loads as it is but is not calculated: no pick.
    if (saved.Model < 0 || !ValidateKio(kio).empty())
        return false;
    try {
        kio.CalculateDB(db);
    } catch (const EKioTableError&) {
        // A run the calculation aborts leaves the member without a pick; its inputs still load.
        return false;
    }
    // When no result matches, this sets the empty result as the selection.
    kio.SetSelectedKIOResult(FindSavedKIOResult(db, saved.Model, saved.Length));
    return true;
}

std::unique_ptr<TKio> TJSONKio::CreateKio(bool restoreSelection) const {
    auto kio = std::make_unique<TKio>();
    // All mask bits are set because the record is taken as complete; with readLws false, FLws
    // keeps the default of the new case.
    ApplyJSONKio(*this, *kio, TJSONKioFieldMask().set(), false);
    if (restoreSelection) {
        // The results are needed only for the lookup and are dropped with this block; the pick
        // stays in the case.
        TKIOModelResultDB db;
        RestoreSavedSelection(*kio, SavedSelection(), db);
        kio->ReleaseTables();
    }
    return kio;
}
