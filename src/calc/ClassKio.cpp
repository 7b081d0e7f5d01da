/*
 * Holds the inputs of one design case and decides when results calculated from them stop counting.
 * A new case first gets its defaults written straight into the fields, then its model or the
 * values of a source case through the setters. The input setters compare the new value with the
 * stored one and report a change to InputChanged, which works with two marks: validity flags for
 * the calculated tables and a stamp that ties a result to the inputs behind it. Real inputs
 * without a value hold NaN, and the completeness checks at the end look for such gaps before
 * values are used.
 */
#include "ClassKio.h"

#include <atomic>
#include <cmath>
#include <limits>
#include <vector>

#include "ClassStandardFnc.h"
#include "KioInputs.h"

namespace {

// Marks a real input as not entered. It compares unequal to everything, itself included, so test
// for it with IsSet and not with ==.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

bool IsSet(double v) { return !std::isnan(v); }

// Stamps are unique in the program, so a result never matches another case's inputs. Each thread takes
// them in blocks, so that cases made on several threads at once do not all wait for one counter.
std::uint64_t NextInputStamp() {
    constexpr std::uint64_t Block = 4096;
    // Starts at 1, which leaves 0 free: FResultStamp begins at 0 and so cannot match the stamp of
    // a case that has never been calculated.
    static std::atomic<std::uint64_t> next{1};
    // Both bounds start at 0, so the first call on a thread finds its block used up and fetches
    // one. The first block covers 1 to 4096, the next 4097 to 8192, whichever thread takes it.
    // Stamps therefore show no order in time between threads; compare them only for equality.
    thread_local std::uint64_t at = 0;
    thread_local std::uint64_t end = 0;
    if (at == end) {
        at = next.fetch_add(Block);
        end = at + Block;
    }
    return at++;
}

// Changes only the ASCII letters a to z; other characters pass through as they are.
char16_t ToUpper(char16_t c) { return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c; }

} // namespace

std::int8_t TruncToShortInt(double value) {
    // NaN and the infinities have no integer value, and converting them to int would be undefined.
    if (!std::isfinite(value))
        return 0;
    // Wraps like a conversion to a signed 8-bit integer.
    const double wrapped = std::fmod(std::trunc(value), 256.0); // -255 .. 255
    // The remainder fits an int whatever the size of the input, so this conversion is defined. The
    // mask then maps negative values into 0 to 255 as well: -200 becomes 56.
    const int n = static_cast<int>(wrapped) & 0xFF;
    // The upper half of the byte stands for negative numbers: 200.7 is cut to 200 and gives -56,
    // while 300.9 is cut to 300, leaves 44 and stays 44.
    return static_cast<std::int8_t>(n >= 128 ? n - 256 : n);
}

TKio::TKio() : TKio(1) {}

// The defaults come first because they do not touch FModel, which starts at 1 from its
// declaration. SetModel then has a defined value to compare with.
TKio::TKio(int model) {
    InitDefaults();
    SetModel(model);
}

// The copy is a case of its own: it has its own stamp, no valid results and no pick, even when the
// source has all of them. Setters that find a difference from the defaults take further stamps on
// the way, and the last one stays.
TKio::TKio(const TKio& s) {
    InitDefaults();
    SetModel(s.FModel);
    // Reals are copied only when set in the source; the rest keep the defaults of a new case.
    if (IsSet(s.Ff_ck))
        SetF_ck(TruncToShortInt(s.Ff_ck));
    if (IsSet(s.Fh_br))
        SetH_br(s.Fh_br);
    if (IsSet(s.Fl_br))
        SetL_br(s.Fl_br);
    if (IsSet(s.Ff))
        SetF(s.Ff);
    if (IsSet(s.Fl_0))
        SetL_0(s.Fl_0);
    if (IsSet(s.Fx))
        SetX(s.Fx);
    if (IsSet(s.Fe_))
        SetE_(s.Fe_);
    if (IsSet(s.Fh_1))
        SetH1(s.Fh_1);
    SetModelLengthMethod(s.FModelLengthMethod);
    if (IsSet(s.FModelSpecialLength))
        SetModelSpecialLength(s.FModelSpecialLength);
    if (IsSet(s.FL))
        SetL(s.FL);
    SetModelAutomatic(s.FModelAutomatic);
    SetDetached(s.FDetached);
    if (IsSet(s.Fx_w))
        SetX_w(s.Fx_w);
    if (IsSet(s.Fh_w))
        SetH_w(s.Fh_w);
    if (IsSet(s.Fh_g))
        SetH_g(s.Fh_g);
    SetBuildingArea(s.FBuildingArea);
    if (IsSet(s.FBuilding_h))
        SetBuilding_h(s.FBuilding_h);
    if (IsSet(s.FBuilding_d))
        SetBuilding_d(s.FBuilding_d);
    if (IsSet(s.Fq_p))
        SetQ_p(s.Fq_p);
    if (IsSet(s.FW_p))
        SetW_p(s.FW_p);
    if (IsSet(s.FW_n))
        SetW_n(s.FW_n);
    if (IsSet(s.FDelta_T))
        SetDelta_T(s.FDelta_T);
    if (IsSet(s.FH_1k))
        SetH_1k(s.FH_1k);
    if (IsSet(s.Fa_1z))
        SetA_1z(s.Fa_1z);
    if (IsSet(s.FH_2k))
        SetH_2k(s.FH_2k);
    if (IsSet(s.Fa_2z))
        SetA_2z(s.Fa_2z);
    if (IsSet(s.FV_1k))
        SetV_1k(s.FV_1k);
    if (IsSet(s.Fa_1y))
        SetA_1y(s.Fa_1y);
    if (IsSet(s.FV_2k))
        SetV_2k(s.FV_2k);
    if (IsSet(s.Fa_2y))
        SetA_2y(s.Fa_2y);
    SetModalityAdjustable(s.FModalityAdjustable);
    SetAnchorVersion(s.FAnchorVersion);
    SetAnchoringBaseCrackedConcrete(s.FAnchoringBaseCrackedConcrete);
    if (IsSet(s.Ff_ck_CeilingTile))
        SetF_ck_CeilingTile(TruncToShortInt(s.Ff_ck_CeilingTile));
    SetFixturesSpecialScrews(s.FFixturesSpecialScrews);
    SetFixturesStainlessSteel(s.FFixturesStainlessSteel);
    SetBuildingHeight(s.FBuildingHeight);
    SetWindZone(s.FWindZone);
    SetRegion(s.FRegion);
    SetConservativeAssumptionDetached(s.FConservativeAssumptionDetached);
    SetConservativeAssumptionNotDetached(s.FConservativeAssumptionNotDetached);
    if (IsSet(s.Ff_yk))
        SetF_yk(s.Ff_yk);
    if (IsSet(s.Ff_ysk))
        SetF_ysk(s.Ff_ysk);
    if (IsSet(s.Ff_yck))
        SetF_yck(s.Ff_yck);
    if (IsSet(s.Ff_ywk))
        SetF_ywk(s.Ff_ywk);
    if (IsSet(s.Ff_usk))
        SetF_usk(s.Ff_usk);
    if (IsSet(s.Ff_uck))
        SetF_uck(s.Ff_uck);
    if (IsSet(s.Fl_l_thrustBearingToFontEdge))
        SetL_l_thrustBearingToFontEdge(s.Fl_l_thrustBearingToFontEdge);
    // The getter halves the stored value and the setter doubles it again, so a stored 80 travels
    // as 40 and arrives as 80. Passing the field itself would double it with each copy.
    if (IsSet(s.Fl_l))
        SetL_l(s.GetL_l());
    SetZLineStandard(s.FZLineStandard);
    if (IsSet(s.Ff_t_))
        SetF_t_(s.Ff_t_);
    if (IsSet(s.Fg_t))
        SetG_t(s.Fg_t);
    SetSpecialAnchor(s.FSpecialAnchor);
}

// Writes the fields directly, since the setters would compare against members that have no value
// yet. A new input needs its start value here: many of the fields have no initialiser in the
// class.
void TKio::InitDefaults() {
    Ff_ck = 30;
    Fh_br = NaN;
    Fl_br = NaN;
    Ff = NaN;
    Fl_0 = NaN;
    Fx = NaN;
    Fe_ = NaN;
    Fh_1 = 160;
    FModelLengthMethod = TKIOModelLength::AUTOMATIC_MODEL_LENGTH;
    FModelSpecialLength = NaN;
    FL = NaN;
    FModelAutomatic = true;
    FDetached = true;
    FW_p = NaN;
    FW_n = NaN;
    FW_international = false;
    Fx_w = NaN;
    Fh_w = NaN;
    Fh_g = NaN;
    // A letter outside A to E means that no area has been chosen; IsNotDetachedInputComplete
    // relies on this.
    FBuildingArea = u'z';
    FBuilding_h = NaN;
    FBuilding_d = NaN;
    Fq_p = NaN;
    FDelta_T = 70;
    FH_1k = 0;
    FH_2k = 0;
    Fa_1z = 0;
    Fa_2z = 0;
    FV_1k = 0;
    FV_2k = 0;
    Fa_1y = 0;
    Fa_2y = 0;
    FModalityAdjustable = false;
    FAnchorVersion = TKIOAnchorVersion::UNSET_ANCHOR_VERSION;
    FAnchoringBaseCrackedConcrete = true;
    Ff_ck_CeilingTile = 20;
    FFixturesSpecialScrews = true;
    FFixturesStainlessSteel = true;
    FBuildingHeight = TKIOBuildingHeight::UNSET_BUILDING_HEIGHT;
    FWindZone = TKIOWindZone::UNSET_WZ;
    FRegion = TKIORegion::UNSET_REGION;
    FConservativeAssumptionDetached = true;
    FConservativeAssumptionNotDetached = true;
    FIsCalculateDB = false;
    FSelectedKIOResult = EmptyKIOResult();
    Ff_yk = 500;
    Ff_ysk = 450;
    Ff_yck = 480;
    Ff_ytk = 220;
    // The smaller of the two strengths, here 220 out of 450 and 220. It is worked out once: a
    // later SetF_ysk or SetF_ytk leaves it alone, and SetF_ywk sets it by itself.
    Ff_ywk = Ff_ysk < Ff_ytk ? Ff_ysk : Ff_ytk;
    Ff_usk = 600;
    Ff_uck = 650;
    // Stored doubled, so GetL_l returns 40.
    Fl_l = 80;
    Fl_l_thrustBearingToFontEdge = 50;
    FZLineStandard = true;
    Ff_t_ = 1.0;
    Fg_t = 0.5;
    Fredf_ybk = 210;
    FLKio = {45, 50, 55, 60, 70, 70, 80, 80};
    FLws = {29, 33, 35, 45, 47, 62, 48, 46};
    FIsValueDBCalculated = false;
    FIsVigoursMXCalculated = false;
    FIsLoadingMXCalculated = false;
    FIsMaxMinLoading = false;
    FInputStamp = NextInputStamp();
    FResultStamp = 0;
    SetDefaultSpecialAnchor();
}

// Setters call this before they write the field. Because each change takes a fresh stamp, putting
// the old value back does not make earlier results current again.
void TKio::InputChanged(bool invalidatesResults) {
    if (invalidatesResults)
        ResetCalculated();
    // The flags are already cleared at this point, so a model or length step within a run still
    // forces the tables to be calculated anew, while the stamp and the pick survive it.
    if (FIsDriverRunning)
        return;
    // This also counts for changes that keep the flags: IsCalculateDB can stay true while
    // AreResultsCurrent turns false, because FResultStamp still holds the old stamp.
    FInputStamp = NextInputStamp();
    FSelectedKIOResult = EmptyKIOResult();
}

// Clears only the flags. The tables keep their old contents, so ask the flags before reading them.
void TKio::ResetCalculated() {
    FIsValueDBCalculated = false;
    FIsVigoursMXCalculated = false;
    FIsLoadingMXCalculated = false;
    FIsMaxMinLoading = false;
    FIsCalculateDB = false;
}

// Compares exactly, without a tolerance: a value that differs only in its last digit from rounding
// counts as a change.
void TKio::SetReal(double& field, double value) {
    // NaN != NaN, so an unset field or an unset new value always invalidates.
    if (std::isnan(field) || value != field)
        InputChanged(true);
    field = value;
}

// The 8-bit parameter limits the strength to -128 to 127; it is widened to a double for storage.
void TKio::SetF_ck(std::int8_t value) { SetReal(Ff_ck, value); }
void TKio::SetH_br(double value) { SetReal(Fh_br, value); }
void TKio::SetL_br(double value) { SetReal(Fl_br, value); }
void TKio::SetF(double value) { SetReal(Ff, value); }
void TKio::SetL_0(double value) { SetReal(Fl_0, value); }
void TKio::SetX(double value) { SetReal(Fx, value); }
void TKio::SetE_(double value) { SetReal(Fe_, value); }
void TKio::SetH1(double value) { SetReal(Fh_1, value); }

// Numbers outside 1 to 9 fall back to model 1, so 0 and 10 both select it and FModel stays a valid
// model number.
void TKio::SetModel(int value) { SetExact(FModel, (value >= 1 && value <= 9) ? value : 1); }

std::string TKio::GetModelAlias() const { return FModel == 9 ? std::string("SK") : std::to_string(FModel); }

void TKio::SetModelAutomatic(bool value) { SetExact(FModelAutomatic, value); }
void TKio::SetModelLengthMethod(TKIOModelLength value) { SetKeepingResults(FModelLengthMethod, value); }
void TKio::SetModelSpecialLength(double value) { SetReal(FModelSpecialLength, value); }
void TKio::SetL(double value) { SetReal(FL, value); }
void TKio::SetDetached(bool value) { SetExact(FDetached, value); }
void TKio::SetX_w(double value) { SetReal(Fx_w, value); }
void TKio::SetW_International(bool value) { SetExact(FW_international, value); }
void TKio::SetH_w(double value) { SetReal(Fh_w, value); }
void TKio::SetH_g(double value) { SetReal(Fh_g, value); }
// The letter is raised before the comparison, so entering b where B is stored is no change and
// keeps the results.
void TKio::SetBuildingArea(char16_t value) { SetExact(FBuildingArea, ToUpper(value)); }
void TKio::SetBuilding_h(double value) { SetReal(FBuilding_h, value); }
void TKio::SetBuilding_d(double value) { SetReal(FBuilding_d, value); }
void TKio::SetQ_p(double value) { SetReal(Fq_p, value); }
void TKio::SetW_p(double value) { SetReal(FW_p, value); }
void TKio::SetW_n(double value) { SetReal(FW_n, value); }
void TKio::SetDelta_T(double value) { SetReal(FDelta_T, value); }
void TKio::SetH_1k(double value) { SetReal(FH_1k, value); }
void TKio::SetA_1z(double value) { SetReal(Fa_1z, value); }
void TKio::SetH_2k(double value) { SetReal(FH_2k, value); }
void TKio::SetA_2z(double value) { SetReal(Fa_2z, value); }
void TKio::SetV_1k(double value) { SetReal(FV_1k, value); }
void TKio::SetA_1y(double value) { SetReal(Fa_1y, value); }
void TKio::SetV_2k(double value) { SetReal(FV_2k, value); }
void TKio::SetA_2y(double value) { SetReal(Fa_2y, value); }
void TKio::SetModalityAdjustable(bool value) { SetExact(FModalityAdjustable, value); }
// The version, the slab's cracking and the fastener select no calculation value: results stay valid.
void TKio::SetAnchorVersion(TKIOAnchorVersion value) { SetKeepingResults(FAnchorVersion, value); }
void TKio::SetAnchoringBaseCrackedConcrete(bool value) {
    SetKeepingResults(FAnchoringBaseCrackedConcrete, value);
}
// The slab concrete enters the bearing proof under the front pressure bearing: a change invalidates.
void TKio::SetF_ck_CeilingTile(std::int8_t value) { SetReal(Ff_ck_CeilingTile, value); }
void TKio::SetFixturesSpecialScrews(bool value) { SetKeepingResults(FFixturesSpecialScrews, value); }
void TKio::SetFixturesStainlessSteel(bool value) { SetKeepingResults(FFixturesStainlessSteel, value); }
void TKio::SetBuildingHeight(TKIOBuildingHeight value) { SetExact(FBuildingHeight, value); }
void TKio::SetWindZone(TKIOWindZone value) { SetExact(FWindZone, value); }
void TKio::SetRegion(TKIORegion value) { SetExact(FRegion, value); }
// The conservative assumptions choose the wind coefficients: a change invalidates.
void TKio::SetConservativeAssumptionDetached(bool value) { SetExact(FConservativeAssumptionDetached, value); }
void TKio::SetConservativeAssumptionNotDetached(bool value) {
    SetExact(FConservativeAssumptionNotDetached, value);
}
// Does not go through InputChanged, which would drop the pick again. Whether the pick fits the
// inputs is decided on reading, by its stamp in IsSelectedKIOResultCurrent.
void TKio::SetSelectedKIOResult(const TKIOResult& value) { FSelectedKIOResult = value; }

void TKio::SetF_yk(double value) { SetReal(Ff_yk, value); }
void TKio::SetF_ysk(double value) { SetReal(Ff_ysk, value); }
void TKio::SetF_yck(double value) { SetReal(Ff_yck, value); }
void TKio::SetF_ywk(double value) { SetReal(Ff_ywk, value); }
void TKio::SetF_usk(double value) { SetReal(Ff_usk, value); }
void TKio::SetF_uck(double value) { SetReal(Ff_uck, value); }
// A value of 12.5 is stored as 25, and the comparison for a change is made with the doubled value.
void TKio::SetL_l(double value) { SetReal(Fl_l, 2 * value); }
double TKio::GetL_l() const { return Fl_l == 0 ? 0 : Fl_l / 2; }
void TKio::SetL_l_thrustBearingToFontEdge(double value) { SetReal(Fl_l_thrustBearingToFontEdge, value); }
void TKio::SetZLineStandard(bool value) { SetExact(FZLineStandard, value); }
void TKio::SetF_t_(double value) { SetReal(Ff_t_, value); }
void TKio::SetG_t(double value) { SetReal(Fg_t, value); }
void TKio::SetRedf_ybk(double value) { SetReal(Fredf_ybk, value); }
void TKio::SetF_ytk(double value) { SetReal(Ff_ytk, value); }

// Makes no comparison: every call invalidates the results and drops the pick, even with an equal
// table. SetLws does the same.
void TKio::SetLKio(const TKIOL& value) {
    InputChanged(true);
    FLKio = value;
}

void TKio::SetLws(const TKIOL& value) {
    InputChanged(true);
    FLws = value;
}

void TKio::SetSpecialAnchor(const TKIOSpecialAnchor& value) {
    if (!(value == FSpecialAnchor))
        InputChanged(true);
    FSpecialAnchor = value;
}

// Start values for model 9, the special anchor. The copy constructor replaces them as a whole
// through SetSpecialAnchor.
void TKio::SetDefaultSpecialAnchor() {
    TKIOSpecialAnchor& a = FSpecialAnchor;
    a.H = 85;
    a.B = 144;
    a.B2 = 40;
    a.T = 8;
    a.R = 11;
    a.C_nom_i = 25;
    a.C_nom_e = 35;
    a.Phi = 20;
    a.I = 90;
    a.O = 10;
    a.D_con = 24;
    a.El_con = 720;
    a.A = 5.5;
    a.D_1 = 30;
    a.A_Sp_S = 561;
    a.D_w = 110;
    a.A_sp = 70;
    a.B_sp = 70;
    a.A_tp = 110;
    a.T_tp = 25;
    a.D_s = 20;
    a.S = 30;
    a.N_t = 7;
    a.H_t = 1.5;
    a.B_t = 3;
    a.T_t = 4;
    a.G_t = 0.5;
    a.C_t = 42;
    a.El_t = 63;
    a.L_t = 124;
    a.S_t_t_t = 5;
    a.D_L = 21;
    a.d_J = 31;
    a.L_ws = 45;
}

double TKio::GetH() const { return FModelDB.Get(ModelKey::h); }

bool TKio::IsSetAllUserInput() const {
    // Only this method takes its length from L; with the others L may stay unset.
    if (FModelLengthMethod == TKIOModelLength::INPUT && !IsSet(FL))
        return false;
    // The panel, its concrete, the temperature and the line loads (the inputs marked required); the
    // calculation asks at every step, so the rows are looked up once.
    static const std::vector<double (*)(const TKio&)> required = [] {
        // Runs once, on the first call in the program, and C++ guards this initialisation against
        // several threads arriving together. The list holds only getters and no values, so all
        // cases can share it.
        std::vector<double (*)(const TKio&)> getters;
        for (const TKioInputRow& row : KioInputs())
            if (row.Required)
                getters.push_back(row.Get);
        return getters;
    }();
    for (const auto get : required)
        if (!IsSet(get(*this)))
            return false;
    return true;
}

// With the conservative assumption switched on the answer is false whatever the three fields hold,
// so false does not always mean that an entry is missing.
bool TKio::IsDetachedInputComplete() const {
    if (FConservativeAssumptionDetached)
        return false;
    return !TStandardFnc::IsNullReal(Fx_w) && !TStandardFnc::IsNullReal(Fh_w) &&
           !TStandardFnc::IsNullReal(Fh_g);
}

bool TKio::IsNotDetachedInputComplete() const {
    if (FConservativeAssumptionNotDetached)
        return false;
    // Raised here again because the default z was written without the setter. Either case of that
    // letter lies outside A to E and gives false, while C passes on to the building dimensions.
    const char16_t area = ToUpper(FBuildingArea);
    return area >= u'A' && area <= u'E' && !TStandardFnc::IsNullReal(FBuilding_h) &&
           !TStandardFnc::IsNullReal(FBuilding_d);
}
