#include "JSONKio.h"

#include <algorithm>
#include <cmath>

#include "ClassStandardFnc.h"
#include "KioTables.h"

namespace {

// A design case keeps an input not given as NaN; the file holds the null sentinel instead.
double NullRule(double value) { return std::isnan(value) ? kio::NullReal : value; }

using K = TJSONFieldKind;

template <double TJSONKio::*M, void (TKio::*Set)(double), double (TKio::*Get)() const>
constexpr TJSONKioField Real(const char* name) {
    return {name,
            K::Real,
            0,
            M,
            [](TJSONKio& r, const TKio& k) { r.*M = NullRule((k.*Get)()); },
            [](const TJSONKio& r, TKio& k) {
                if (!TStandardFnc::IsNullReal(r.*M))
                    (k.*Set)(r.*M);
            },
            true};
}

// Concrete strengths: a real in the file, truncated to the setter's 8-bit integer.
template <double TJSONKio::*M, void (TKio::*Set)(std::int8_t), double (TKio::*Get)() const>
constexpr TJSONKioField ShortInt(const char* name) {
    return {name,
            K::Real,
            0,
            M,
            [](TJSONKio& r, const TKio& k) { r.*M = NullRule((k.*Get)()); },
            [](const TJSONKio& r, TKio& k) {
                if (!TStandardFnc::IsNullReal(r.*M))
                    (k.*Set)(TruncToShortInt(r.*M));
            },
            true};
}

template <bool TJSONKio::*M, void (TKio::*Set)(bool), bool (TKio::*Get)() const>
constexpr TJSONKioField Bool(const char* name) {
    return {name,
            K::Boolean,
            0,
            M,
            [](TJSONKio& r, const TKio& k) { r.*M = (k.*Get)(); },
            [](const TJSONKio& r, TKio& k) { (k.*Set)(r.*M); },
            true};
}

template <typename E, int Last, int TJSONKio::*M, void (TKio::*Set)(E), E (TKio::*Get)() const>
constexpr TJSONKioField Ordinal(const char* name) {
    return {name,
            K::Ordinal,
            Last,
            M,
            [](TJSONKio& r, const TKio& k) { r.*M = static_cast<int>((k.*Get)()); },
            [](const TJSONKio& r, TKio& k) { (k.*Set)(static_cast<E>(r.*M)); },
            true};
}

template <TKIOL TJSONKio::*M, void (TKio::*Set)(const TKIOL&), const TKIOL& (TKio::*Get)() const>
constexpr TJSONKioField Table(const char* name, bool readFromProject) {
    return {name,
            K::RealArray,
            8,
            M,
            [](TJSONKio& r, const TKio& k) { r.*M = (k.*Get)(); },
            [](const TJSONKio& r, TKio& k) { (k.*Set)(r.*M); },
            readFromProject};
}

const std::array<TJSONKioField, JSONKioFieldCount> Fields = {{
    ShortInt<&TJSONKio::Ff_ck, &TKio::SetF_ck, &TKio::GetF_ck>("Ff_ck"),
    Real<&TJSONKio::Fh_br, &TKio::SetH_br, &TKio::GetH_br>("Fh_br"),
    Real<&TJSONKio::Fl_br, &TKio::SetL_br, &TKio::GetL_br>("Fl_br"),
    Real<&TJSONKio::Ff, &TKio::SetF, &TKio::GetF>("Ff"),
    Real<&TJSONKio::Fl_0, &TKio::SetL_0, &TKio::GetL_0>("Fl_0"),
    Real<&TJSONKio::Fx, &TKio::SetX, &TKio::GetX>("Fx"),
    Real<&TJSONKio::Fe_, &TKio::SetE_, &TKio::GetE_>("Fe_"),
    Real<&TJSONKio::Fh1, &TKio::SetH1, &TKio::GetH1>("Fh1"),
    Ordinal<TKIOModelLength, 5, &TJSONKio::FModelLengthMethod, &TKio::SetModelLengthMethod,
            &TKio::GetModelLengthMethod>("FModelLengthMethod"),
    Real<&TJSONKio::FModelSpecialLength, &TKio::SetModelSpecialLength, &TKio::GetModelSpecialLength>(
        "FModelSpecialLength"),
    Real<&TJSONKio::FL, &TKio::SetL, &TKio::GetL>("FL"),
    {"FModel", K::Integer, 0, &TJSONKio::FModel, [](TJSONKio& r, const TKio& k) { r.FModel = k.GetModel(); },
     [](const TJSONKio& r, TKio& k) { k.SetModel(r.FModel); }, true},
    Bool<&TJSONKio::FModelAutomatic, &TKio::SetModelAutomatic, &TKio::GetModelAutomatic>("FModelAutomatic"),
    Bool<&TJSONKio::FDetached, &TKio::SetDetached, &TKio::GetDetached>("FDetached"),
    Real<&TJSONKio::Fx_w, &TKio::SetX_w, &TKio::GetX_w>("Fx_w"),
    Real<&TJSONKio::Fh_w, &TKio::SetH_w, &TKio::GetH_w>("Fh_w"),
    Real<&TJSONKio::Fh_g, &TKio::SetH_g, &TKio::GetH_g>("Fh_g"),
    {"FBuildingArea", K::Character, 0, &TJSONKio::FBuildingArea,
     [](TJSONKio& r, const TKio& k) { r.FBuildingArea = k.GetBuildingArea(); },
     [](const TJSONKio& r, TKio& k) { k.SetBuildingArea(r.FBuildingArea); }, true},
    Real<&TJSONKio::FBuilding_h, &TKio::SetBuilding_h, &TKio::GetBuilding_h>("FBuilding_h"),
    Real<&TJSONKio::FBuilding_d, &TKio::SetBuilding_d, &TKio::GetBuilding_d>("FBuilding_d"),
    Real<&TJSONKio::Fq_p, &TKio::SetQ_p, &TKio::GetQ_p>("Fq_p"),
    Real<&TJSONKio::FDelta_T, &TKio::SetDelta_T, &TKio::GetDelta_T>("FDelta_T"),
    Real<&TJSONKio::FH_1k, &TKio::SetH_1k, &TKio::GetH_1k>("FH_1k"),
    Real<&TJSONKio::Fa_1z, &TKio::SetA_1z, &TKio::GetA_1z>("Fa_1z"),
    Real<&TJSONKio::FH_2k, &TKio::SetH_2k, &TKio::GetH_2k>("FH_2k"),
    Real<&TJSONKio::Fa_2z, &TKio::SetA_2z, &TKio::GetA_2z>("Fa_2z"),
    Real<&TJSONKio::FV_1k, &TKio::SetV_1k, &TKio::GetV_1k>("FV_1k"),
    Real<&TJSONKio::Fa_1y, &TKio::SetA_1y, &TKio::GetA_1y>("Fa_1y"),
    Real<&TJSONKio::FV_2k, &TKio::SetV_2k, &TKio::GetV_2k>("FV_2k"),
    Real<&TJSONKio::Fa_2y, &TKio::SetA_2y, &TKio::GetA_2y>("Fa_2y"),
    Bool<&TJSONKio::FModalityAdjustable, &TKio::SetModalityAdjustable, &TKio::GetModalityAdjustable>(
        "FModalityAdjustable"),
    Real<&TJSONKio::FW_p, &TKio::SetW_p, &TKio::GetW_p>("FW_p"),
    Real<&TJSONKio::FW_n, &TKio::SetW_n, &TKio::GetW_n>("FW_n"),
    Bool<&TJSONKio::FW_international, &TKio::SetW_International, &TKio::GetW_International>(
        "FW_international"),
    Ordinal<TKIOAnchorVersion, 2, &TJSONKio::FAnchorVersion, &TKio::SetAnchorVersion,
            &TKio::GetAnchorVersion>("FAnchorVersion"),
    Bool<&TJSONKio::FAnchoringBaseCrackedConcrete, &TKio::SetAnchoringBaseCrackedConcrete,
         &TKio::GetAnchoringBaseCrackedConcrete>("FAnchoringBaseCrackedConcrete"),
    ShortInt<&TJSONKio::Ff_ck_CeilingTile, &TKio::SetF_ck_CeilingTile, &TKio::GetF_ck_CeilingTile>(
        "Ff_ck_CeilingTile"),
    Bool<&TJSONKio::FFixturesSpecialScrews, &TKio::SetFixturesSpecialScrews, &TKio::GetFixturesSpecialScrews>(
        "FFixturesSpecialScrews"),
    Bool<&TJSONKio::FFixturesStainlessSteel, &TKio::SetFixturesStainlessSteel,
         &TKio::GetFixturesStainlessSteel>("FFixturesStainlessSteel"),
    Ordinal<TKIOBuildingHeight, 3, &TJSONKio::FBuildingHeight, &TKio::SetBuildingHeight,
            &TKio::GetBuildingHeight>("FBuildingHeight"),
    Ordinal<TKIOWindZone, 4, &TJSONKio::FWindZone, &TKio::SetWindZone, &TKio::GetWindZone>("FWindZone"),
    Ordinal<TKIORegion, 5, &TJSONKio::FRegion, &TKio::SetRegion, &TKio::GetRegion>("FRegion"),
    Bool<&TJSONKio::FConservativeAssumptionDetached, &TKio::SetConservativeAssumptionDetached,
         &TKio::GetConservativeAssumptionDetached>("FConservativeAssumptionDetached"),
    Bool<&TJSONKio::FConservativeAssumptionNotDetached, &TKio::SetConservativeAssumptionNotDetached,
         &TKio::GetConservativeAssumptionNotDetached>("FConservativeAssumptionNotDetached"),
    Real<&TJSONKio::Ff_yk, &TKio::SetF_yk, &TKio::GetF_yk>("Ff_yk"),
    Real<&TJSONKio::Ff_ysk, &TKio::SetF_ysk, &TKio::GetF_ysk>("Ff_ysk"),
    Real<&TJSONKio::Ff_yck, &TKio::SetF_yck, &TKio::GetF_yck>("Ff_yck"),
    Real<&TJSONKio::Ff_ywk, &TKio::SetF_ywk, &TKio::GetF_ywk>("Ff_ywk"),
    Real<&TJSONKio::Fredf_ybk, &TKio::SetRedf_ybk, &TKio::GetRedf_ybk>("Fredf_ybk"),
    Real<&TJSONKio::Ff_ytk, &TKio::SetF_ytk, &TKio::GetF_ytk>("Ff_ytk"),
    Real<&TJSONKio::Ff_usk, &TKio::SetF_usk, &TKio::GetF_usk>("Ff_usk"),
    Real<&TJSONKio::Ff_uck, &TKio::SetF_uck, &TKio::GetF_uck>("Ff_uck"),
    // The file holds the half value: written through GetL_l, read through SetL_l.
    Real<&TJSONKio::Fl_l, &TKio::SetL_l, &TKio::GetL_l>("Fl_l"),
    Real<&TJSONKio::Fl_l_thrustBearingToFontEdge, &TKio::SetL_l_thrustBearingToFontEdge,
         &TKio::GetL_l_thrustBearingToFontEdge>("Fl_l_thrustBearingToFontEdge"),
    Bool<&TJSONKio::FZLineStandard, &TKio::SetZLineStandard, &TKio::GetZLineStandard>("FZLineStandard"),
    Real<&TJSONKio::Ff_t_, &TKio::SetF_t_, &TKio::GetF_t_>("Ff_t_"),
    Real<&TJSONKio::Fg_t, &TKio::SetG_t, &TKio::GetG_t>("Fg_t"),
    Table<&TJSONKio::FLKio, &TKio::SetLKio, &TKio::GetLKio>("FLKio", true),
    Table<&TJSONKio::FLws, &TKio::SetLws, &TKio::GetLws>("FLws", false),
    {"FSpecialAnchor", K::RealArray, TKIOSpecialAnchor::FieldCount, &TJSONKio::FSpecialAnchor,
     [](TJSONKio& r, const TKio& k) {
         for (int i = 0; i < TKIOSpecialAnchor::FieldCount; ++i)
             r.FSpecialAnchor[i] = NullRule(k.GetSpecialAnchor().Field(i));
     },
     [](const TJSONKio& r, TKio& k) {
         // Built from zeros: a null value loads as 0, not as its default.
         TKIOSpecialAnchor s;
         for (int i = 0; i < TKIOSpecialAnchor::FieldCount; ++i)
             s.Field(i) = TStandardFnc::IsNullReal(r.FSpecialAnchor[i]) ? 0.0 : r.FSpecialAnchor[i];
         k.SetSpecialAnchor(s);
     },
     true},
    {"FSelectedKIOResultModel", K::Integer, 0, &TJSONKio::FSelectedKIOResultModel,
     [](TJSONKio& r, const TKio& k) { r.FSelectedKIOResultModel = k.GetSelectedKIOResult().Model; }, nullptr,
     true},
    {"FSelectedKIOResultLength", K::Real, 0, &TJSONKio::FSelectedKIOResultLength,
     [](TJSONKio& r, const TKio& k) {
         r.FSelectedKIOResultLength = NullRule(k.GetSelectedKIOResult().Length);
     },
     nullptr, true},
}};

bool SameLength(double a, double b) {
    return std::fabs(a - b) <= std::max(1e-12, 1e-12 * std::max(std::fabs(a), std::fabs(b)));
}

} // namespace

std::span<const TJSONKioField, JSONKioFieldCount> JSONKioFields() { return Fields; }

int FindJSONKioField(std::string_view name) {
    for (int i = 0; i < JSONKioFieldCount; ++i)
        if (name == Fields[i].Name)
            return i;
    return -1;
}

void ApplyJSONKio(const TJSONKio& record, TKio& kio, const TJSONKioFieldMask& fields, bool readLws) {
    for (int i = 0; i < JSONKioFieldCount; ++i) {
        const TJSONKioField& f = Fields[i];
        if (fields.test(i) && f.Apply && (f.ReadFromProject || readLws))
            f.Apply(record, kio);
    }
}

bool FindSavedKIOResultPosition(const TKIOModelResultDB& db, int model, double length,
                                TKIOResultPosition& position) {
    for (int m = 1; m <= 9; ++m) {
        // Input, Lmin, Lmed, Lmax, then the twelve automatic lengths.
        for (int k = 0; k < 16; ++k) {
            const TKIOResultPosition p = k < 4 ? TKIOResultPosition{m, static_cast<TKIOResultSlot>(k), 0}
                                               : TKIOResultPosition{m, TKIOResultSlot::Lall, k - 3};
            const TKIOResult& r = ResultAt(db, p);
            if (!IsKIOResultEmpty(r) && r.Model == model && SameLength(r.Length, length)) {
                position = p;
                return true;
            }
        }
    }
    return false;
}

TKIOResult FindSavedKIOResult(const TKIOModelResultDB& db, int model, double length) {
    TKIOResultPosition position;
    return FindSavedKIOResultPosition(db, model, length, position) ? ResultAt(db, position)
                                                                   : EmptyKIOResult();
}

void TJSONKio::SetJSONData(const TKio& kio) {
    for (const TJSONKioField& f : Fields)
        f.Fill(*this, kio);
}

std::unique_ptr<TKio> TJSONKio::CreateKio(bool restoreSelection) const {
    auto kio = std::make_unique<TKio>();
    ApplyJSONKio(*this, *kio, TJSONKioFieldMask().set(), false);
    if (restoreSelection && FSelectedKIOResultModel >= 0) {
        try {
            kio->CalculateDB();
        } catch (const EKioTableError&) {
            // A run the calculation aborts (a special anchor of impossible geometry) leaves the member
            // without a pick; its inputs still load.
        }
        if (kio->IsCalculateDB()) {
            TKIOModelResultDB db;
            kio->GetKIOModelResultDB(db);
            kio->SetSelectedKIOResult(
                FindSavedKIOResult(db, FSelectedKIOResultModel, FSelectedKIOResultLength));
        }
    }
    return kio;
}
