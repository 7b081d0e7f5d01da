// Product data of the anchor models and the section and component values derived from it.

#include <cmath>
#include <limits>
#include <numbers>

#include "ClassKio.h"
#include "KioCalcHelpers.h"
#include "KioConstants.h"

using kio::calc::Smaller;
using namespace kio::calc;

namespace {

// Marks a product value that does not exist for a model. It spreads through arithmetic, so
// anything derived from a missing value becomes NaN too instead of a plausible number.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Pi = std::numbers::pi;

// Catalogue columns of the models 1..8 in key order "L_min" .. "d_J"; "length_bolt" comes from the
// adjusting-screw length table of the case and stands here as NaN.
constexpr int CatalogueCount = 45;
// clang-format off
constexpr ModelKey CatalogueKeys[CatalogueCount] = {
    ModelKey::L_min, ModelKey::L_med, ModelKey::L_max, ModelKey::L_max_admin, ModelKey::h, ModelKey::b,
    ModelKey::b_2, ModelKey::t, ModelKey::r_, ModelKey::c_nom_i, ModelKey::c_nom_e, ModelKey::phi, ModelKey::i,
    ModelKey::o, ModelKey::d_con, ModelKey::l_con, ModelKey::a_w, ModelKey::lambda, ModelKey::A_k, ModelKey::d_1,
    ModelKey::d_LV, ModelKey::A_Sp_S, ModelKey::length_bolt, ModelKey::alpha, ModelKey::a_sp, ModelKey::b_sp,
    ModelKey::t_sp, ModelKey::t_sp_D5418, ModelKey::a_tp, ModelKey::t_tp, ModelKey::d_s, ModelKey::S,
    ModelKey::normWasher_diameter, ModelKey::normWasher_thickness, ModelKey::e, ModelKey::n_t, ModelKey::h_t,
    ModelKey::b_t, ModelKey::t_t, ModelKey::c_t, ModelKey::l_t, ModelKey::L_t, ModelKey::s_t_t_t, ModelKey::d_l,
    ModelKey::d_J};
// clang-format on

// clang-format off
constexpr double Catalogue[8][CatalogueCount] = {
//   L_min L_med L_max Lmadm h   b    b_2   t  r_   cni cne phi i   o  d_con l_con a_w lambda A_k d_1 d_LV A_Sp  lb   alpha a_sp b_sp t_sp tD54 a_tp t_tp d_s S  nWd nWt e   n_t h_t b_t t_t c_t l_t L_t  st-tt d_l d_J
    {400, 450, 500, 3000, 44, 74,  20,   3, 2.8, 25, 35, 10, 40, 5, 12,   360, 2,  0.8, 144, 16, 17, 157, NaN, 0.89, 40, 40, 3, 6, 60,  15, 12, 18, 24, 3, 24, 4, 1.5, 3, 2.5, 28, 39, 76,  3, 13, 17},
    {450, 500, 550, 3000, 48, 84,  22.5, 3, 2.8, 25, 35, 10, 40, 7, 14,   360, 2,  0.8, 144, 16, 17, 157, NaN, 0.89, 65, 65, 3, 6, 60,  15, 16, 24, 30, 4, 30, 5, 1.5, 3, 3,   33, 48, 92,  4, 17, 17},
    {500, 550, 600, 3000, 54, 94,  25.5, 4, 3.5, 25, 35, 12, 50, 7, 18,   450, 3,  0.8, 225, 20, 21, 245, NaN, 0.89, 65, 65, 3, 6, 60,  20, 16, 24, 30, 4, 30, 5, 1.5, 3, 3,   33, 48, 92,  4, 17, 21},
    {550, 600, 650, 2500, 66, 122, 32.5, 4, 3.5, 25, 35, 14, 60, 7, 19.5, 510, 3,  0.8, 324, 24, 25, 353, NaN, 0.89, 65, 65, 3, 6, 90,  20, 16, 24, 30, 4, 30, 5, 1.5, 3, 3,   33, 48, 92,  4, 17, 25},
    {550, 600, 650, 2500, 70, 122, 33,   5, 4,   25, 35, 14, 70, 7, 19.5, 510, 4,  0.8, 427, 27, 28, 459, NaN, 0.89, 80, 80, 3, 6, 90,  25, 20, 30, 37, 4, 35, 7, 1.5, 3, 4,   42, 63, 124, 5, 21, 28},
    {600, 650, 700, 2500, 83, 144, 38.5, 5, 4,   25, 35, 16, 75, 8, 22,   580, 4,  0.8, 427, 27, 28, 459, NaN, 0.89, 80, 80, 3, 6, 90,  25, 20, 30, 37, 4, 35, 7, 1.5, 3, 4,   42, 63, 124, 5, 21, 28},
    {650, 700, 750, 1150, 84, 148, 40,   6, 11,  25, 35, 16, 90, 8, 22,   580, 4,  0.8, 519, 30, 31, 561, NaN, 0.89, 80, 80, 3, 6, 110, 25, 20, 30, 37, 4, 35, 7, 1.5, 3, 4,   42, 63, 124, 5, 21, 31},
    {700, 750, 800, 950,  85, 144, 40,   8, 11,  25, 35, 20, 90, 10, 24,  720, 5.5, 0.8, 519, 30, 31, 561, NaN, 0.89, 80, 80, 3, 6, 110, 25, 20, 30, 37, 4, 35, 7, 1.5, 3, 4,   42, 63, 124, 5, 21, 31},
};
// clang-format on

constexpr int MaxAdmissibleLengthColumn = 3;
// Ties the column index to the key order: inserting a key ahead of L_max_admin stops the build
// instead of letting MaxAdmissibleLength read a neighbouring column.
static_assert(CatalogueKeys[MaxAdmissibleLengthColumn] == ModelKey::L_max_admin);

} // namespace

// Models count from 1, table rows from 0: model 4 reads row 3 and gives 2500, model 7 gives 1150.
// Other numbers, the special anchor included, give NaN, and an ordinary <, > or == against that
// result is false.
double TKio::MaxAdmissibleLength(int model) {
    return model >= 1 && model <= 8 ? Catalogue[model - 1][MaxAdmissibleLengthColumn] : NaN;
}

// Fills the product values from one of two sources: the table row for models 1..8, otherwise the
// user's special anchor. Both branches must supply each key that AddSectionValues reads, so a new
// input there has to be added in both places.
void TKio::AddCatalogueValues() {
    TModelDB& m = FModelDB;
    if (FModel >= 1 && FModel <= 8) {
        const double* column = Catalogue[FModel - 1];
        for (int n = 0; n < CatalogueCount; ++n) {
            const ModelKey key = CatalogueKeys[n];
            // The bolt length is replaced by the case's own value for this model. The NaN held in
            // the table would otherwise run through ue and the slenderness into N_Rd.
            m.Add(key, key == ModelKey::length_bolt ? FLKio[FModel - 1] : column[n]);
        }
        // Column 41 is a literal position in CatalogueKeys, counted from 0; moving or inserting
        // columns before L_t requires changing it here, as no assertion covers it.
        m.Add(ModelKey::serratedWasher_L_t, column[41]); // same as "L_t"
        m.Add(ModelKey::l_w, FLws[FModel - 1]);
        return;
    }
    // Special anchor: the user's geometry; "L_max_admin" does not exist for it.
    const TKIOSpecialAnchor& s = FSpecialAnchor;
    // The special anchor has no standard lengths, so the L_MIN, L_MED and L_MAX choices in
    // PreCalculateModelDB have only NaN to read for it.
    m.Add(ModelKey::L_min, NaN);
    m.Add(ModelKey::L_med, NaN);
    m.Add(ModelKey::L_max, NaN);
    m.Add(ModelKey::h, s.H);
    m.Add(ModelKey::b, s.B);
    m.Add(ModelKey::b_2, s.B2);
    m.Add(ModelKey::t, s.T);
    m.Add(ModelKey::r_, s.R);
    m.Add(ModelKey::c_nom_i, s.C_nom_i);
    m.Add(ModelKey::c_nom_e, s.C_nom_e);
    m.Add(ModelKey::phi, s.Phi);
    m.Add(ModelKey::i, s.I);
    m.Add(ModelKey::o, s.O);
    m.Add(ModelKey::d_con, s.D_con);
    m.Add(ModelKey::l_con, s.El_con);
    m.Add(ModelKey::a_w, s.A);
    // Not a user input: the same 0.8 as in the eight catalogue rows. The 0.89 for alpha below is
    // likewise the common catalogue value.
    m.Add(ModelKey::lambda, 0.8);
    // This and the other keys set to NaN in this branch are not read by AddSectionValues, so the
    // section values of a special anchor do not depend on them.
    m.Add(ModelKey::A_k, NaN);
    m.Add(ModelKey::d_1, s.D_1);
    m.Add(ModelKey::d_LV, NaN);
    m.Add(ModelKey::A_Sp_S, s.A_Sp_S);
    m.Add(ModelKey::length_bolt, s.D_w);
    m.Add(ModelKey::alpha, 0.89);
    m.Add(ModelKey::a_sp, s.A_sp);
    m.Add(ModelKey::b_sp, s.B_sp);
    m.Add(ModelKey::t_sp, NaN);
    m.Add(ModelKey::t_sp_D5418, NaN);
    m.Add(ModelKey::a_tp, s.A_tp);
    m.Add(ModelKey::t_tp, s.T_tp);
    m.Add(ModelKey::d_s, s.D_s);
    m.Add(ModelKey::S, s.S);
    m.Add(ModelKey::normWasher_diameter, NaN);
    m.Add(ModelKey::normWasher_thickness, NaN);
    m.Add(ModelKey::e, NaN);
    m.Add(ModelKey::n_t, s.N_t);
    m.Add(ModelKey::h_t, s.H_t);
    m.Add(ModelKey::b_t, s.B_t);
    m.Add(ModelKey::t_t, s.T_t);
    m.Add(ModelKey::c_t, s.C_t);
    m.Add(ModelKey::l_t, s.El_t);
    m.Add(ModelKey::L_t, s.L_t);
    m.Add(ModelKey::s_t_t_t, s.S_t_t_t);
    m.Add(ModelKey::d_l, s.D_L);
    m.Add(ModelKey::d_J, s.d_J);
    m.Add(ModelKey::serratedWasher_L_t, s.L_t);
    m.Add(ModelKey::l_w, s.L_ws);
}

// Rebuilds the model data in a fixed order: product values, hole correction, anchor length, then
// derived values. With onlyConstValue it skips the input check and stops after the product values,
// leaving FL and the derived keys alone.
void TKio::PreCalculateModelDB(bool onlyConstValue) {
    // Incomplete input leaves before Clear, so the data of the previous run stays as it was.
    if (!onlyConstValue && !IsSetAllUserInput())
        return;
    FModelDB.Clear();
    FModelDB.MarkCreated();
    FModelDB.Add(ModelKey::Model, FModel);
    AddCatalogueValues();
    if (onlyConstValue)
        return;
    // The non-adjustable anchor has no hole in the profile.
    if (!FModalityAdjustable)
        FModelDB.Set(ModelKey::d_J, 0);
    // Standard lengths are written directly: choosing the length does not invalidate the case.
    switch (FModelLengthMethod) {
    // The length is read from the data just loaded, so this must follow AddCatalogueValues. A
    // method other than the three standard ones keeps the present FL.
    case TKIOModelLength::L_MIN: FL = FModelDB[ModelKey::L_min]; break;
    case TKIOModelLength::L_MED: FL = FModelDB[ModelKey::L_med]; break;
    case TKIOModelLength::L_MAX: FL = FModelDB[ModelKey::L_max]; break;
    default: break;
    }
    // Must come after the d_J correction: the plastic resistances subtract the hole, and for a
    // non-adjustable anchor d_J = 0 leaves the full section.
    AddSectionValues();
}

// Derives the section, concrete, screw and washer values in dependency order, each stored under
// its key and reused as a local further down. It needs the catalogue values in FModelDB and the
// design strengths in FValueDB. Worked numbers below are for model 1 in mm.
void TKio::AddSectionValues() {
    using MK = ModelKey;
    TModelDB& m = FModelDB;
    // Stores the value and hands it back, so the stored result and the local used in later
    // formulas cannot differ.
    auto add = [&m](MK key, double value) {
        m.Add(key, value);
        return value;
    };
    // Catalogue values (mm, mm², counts)
    const double h = m[MK::h], b = m[MK::b], b_2 = m[MK::b_2], t = m[MK::t], r_ = m[MK::r_];
    const double c_nom_i = m[MK::c_nom_i], c_nom_e = m[MK::c_nom_e], phi = m[MK::phi], i = m[MK::i],
                 o = m[MK::o];
    const double lambda = m[MK::lambda], d_1 = m[MK::d_1], A_Sp_S = m[MK::A_Sp_S];
    const double length_bolt = m[MK::length_bolt], alpha = m[MK::alpha], b_sp = m[MK::b_sp];
    const double t_tp = m[MK::t_tp], n_t = m[MK::n_t], t_t = m[MK::t_t], c_t = m[MK::c_t], l_t = m[MK::l_t],
                 L_t = m[MK::L_t], s_t_t_t = m[MK::s_t_t_t], d_l = m[MK::d_l], d_J = m[MK::d_J];
    const double serratedWasher_L_t = m[MK::serratedWasher_L_t];
    // Design values (N/mm²)
    const double f_ysd = FValueDB[ValueKey::f_ysd], E_cm = FValueDB[ValueKey::E_cm],
                 f_cd = FValueDB[ValueKey::f_cd];

    // Slot and lever
    const double l_slot = add(MK::l_slot, Fl_l + (FZLineStandard ? l_t : L_t));
    add(MK::l_over, l_slot / 2 + 16);

    // Profile: channel with lips, height h, width b, lip b_2, sheet t, inner bend radius r_
    const double b_1 = add(MK::b_1, b - 2 * b_2 + 2 * t);
    // Straight part of a lip without its corner: 20 - (3 + 2.8) = 14.2. The web and belt lose a
    // corner at both ends: 44 - 11.6 = 32.4 and 40 - 11.6 = 28.4.
    const double a = add(MK::a, b_2 - (t + r_));
    const double h_pt2 = add(MK::h_pt2, h - 2 * (t + r_));
    const double b_pt2 = add(MK::b_pt2, b_1 - 2 * (t + r_));
    // Area of one quarter-ring corner, mean radius times a quarter turn times sheet thickness: 4.3
    // · π/2 · 3 ≈ 20.26.
    const double A_0 = add(MK::A_0, (t / 2 + r_) * (Pi / 2) * t);
    // Two webs, two lips, the belt and four corners: 279.6 + 85.2 + 81.05 ≈ 445.9 mm², without
    // deducting the hole.
    const double A = add(MK::A, 2 * (h_pt2 + a) * t + t * b_pt2 + 4 * A_0);
    const double r_pt2 = add(MK::r_pt2, t / 2 + r_);
    const double BB = add(MK::BB, b_1 - t);
    const double tr = t + r_;
    // Distance of a corner's centroid from its centre of curvature: (5.8³ - 2.8³) / (3 · 20.26) ≈
    // 2.85.
    const double e_pt2 = add(MK::e_pt2, (tr * tr * tr - r_ * r_ * r_) / (3 * A_0));
    // Second moment of a quarter ring about an axis through its centre of curvature, moved to its
    // own centroid by subtracting A_0 · e_pt2². The parallel-axis terms in I_z and I_y rely on
    // that.
    const double I_0 =
        add(MK::I_0, (tr * tr * tr * tr - r_ * r_ * r_ * r_) * Pi / 16 - A_0 * (e_pt2 * e_pt2));
    // Distances from the vertical symmetry axis: zc to the middle of a lip (29.9), z1 to the
    // centroid of a lip corner (19.95), z2 to that of a belt corner (17.05).
    const double zc = (a + b_pt2) / 2 + 2 * r_pt2;
    const double z1 = b_pt2 / 2 + 2 * r_pt2 - e_pt2;
    const double z2 = b_pt2 / 2 + e_pt2;
    // Own second moments plus area times distance squared. The webs lie at BB/2 on each side, so
    // their pair gives h_pt2 · t · BB² / 2.
    const double I_z = add(MK::I_z, 2 * a * t * (a * a / 12 + zc * zc) + t * (b_pt2 * b_pt2 * b_pt2) / 12 +
                                        h_pt2 * (BB * BB) * t / 2 + 4 * I_0 + 2 * A_0 * (z1 * z1 + z2 * z2) +
                                        h_pt2 * (t * t * t) / 6);
    const double H = add(MK::H, h - t);
    // Height of the centroid above the middle line of the lips. The webs and corners act on
    // average at H/2 and the belt at H; model 1 gives 20.5, half of H = 41, because its two lips
    // together are as long as the belt.
    const double z_s = add(MK::z_s, ((h_pt2 + b_pt2) * t + 2 * A_0) / A * H);
    const double y1 = r_pt2 - e_pt2;
    const double y2 = h_pt2 + r_pt2 + e_pt2;
    // Summed about the middle line of the lips, then moved to the centroid by the final - A ·
    // z_s². The corner distances y1 and y2 start from that same line.
    const double I_y = add(MK::I_y, b_pt2 * (H * H) * t + ((h_pt2 * h_pt2) / 6 + (H * H) / 2) * h_pt2 * t +
                                        4 * I_0 + 2 * A_0 * (y1 * y1 + y2 * y2) +
                                        (2 * a + b_pt2) / 12 * (t * t * t) - A * (z_s * z_s));
    const double W_z = add(MK::W_z, I_z / (b / 2));
    const double W_y = add(MK::W_y, I_y / (h / 2));
    add(MK::A_s, Pi * ((phi / 2) * (phi / 2)));

    // Cover and slot positions
    const double f_min = add(MK::f_min, c_nom_i + c_nom_e + i);
    // With f_min = 25 + 35 + 40 = 100 this gives 100 - 35 + 5 = 70, which lies 20 beyond half of
    // f_min.
    const double t_e = add(MK::t_e, f_min - c_nom_e + o);
    const double f_min_2 = add(MK::f_min_2, f_min / 2);
    add(MK::te_fmin_2, t_e - f_min_2);
    // Both slot variants are stored whatever the setting; l_slot above equals one of them, chosen
    // by FZLineStandard. They differ by L_t - l_t, 76 - 39 = 37.
    const double l_slot_drop = add(MK::l_slot_drop, l_t + Fl_l);
    const double l_slot_ninja = add(MK::l_slot_ninja, L_t + Fl_l);
    add(MK::l_slot_drop_overhang_back_axle, d_l / 2 + 15 + l_slot_drop / 2);
    add(MK::l_slot_ninja_overhang_back_axle, d_l / 2 + 15 + l_slot_ninja / 2);

    // Plastic resistances of the profile (kN, kNm)
    add(MK::N_pld, f_ysd * A / N_per_kN);
    // Uses the net area, with one hole of diameter d_J taken out of the sheet: 445.9 - 3 · 17 ≈
    // 394.9 mm².
    add(MK::N_plk, (A - t * d_J) * Ff_ysk / N_per_kN);
    // Each part's area times its distance from the symmetry axis. The hole sits in the middle of
    // the belt, which leaves (b_pt2² - d_J²) / 4 for that part.
    const double M_plzk = add(MK::M_plzk, ((b_pt2 + a + 4 * r_pt2) * a + (b_pt2 - d_J) * (b_pt2 + d_J) / 4 +
                                           (Pi * r_pt2 + h_pt2) * BB) *
                                              t * Ff_ysk / Nmm_per_kNm);
    const double M_plzd = add(MK::M_plzd, M_plzk / GammaM_Steel);
    // Web length from the plastic neutral axis to the lip side; h_2u is the rest, to the belt
    // side. The split makes the areas on both sides equal: h_ = 11.95 and h_2u = 20.45 give 2 ·
    // 11.95 + 28.4 = 2 · 20.45 + 11.4 = 52.3, each times t.
    const double h_ = add(MK::h_, (h - 2 * (t + r_) - (b_2 - (t + r_))) / 2 + (b_1 - 2 * (t + r_) - d_J) / 4);
    const double h_2u = add(MK::h_2u, h - 2 * (t + r_) - h_);
    const double M_plyk = add(MK::M_plyk, (2 * a * (h_ + r_pt2) + (h_2u + r_pt2) * (b_pt2 - d_J) + h_ * h_ +
                                           h_2u * h_2u + Pi * r_pt2 * (2 * e_pt2 + h_pt2)) *
                                              t * Ff_ysk / Nmm_per_kNm);
    const double M_plyd = add(MK::M_plyd, M_plyk / GammaM_Steel);
    // Shear along the height is carried by the two webs, shear along the width by the belt less
    // the hole; dividing by √3 turns the yield stress into the shear yield stress.
    const double V_plzk = add(MK::V_plzk, Ff_ysk / std::sqrt(3.0) * 2 * (h_pt2 + r_pt2) * t / N_per_kN);
    const double V_plyk = add(MK::V_plyk, Ff_ysk / std::sqrt(3.0) * (b_pt2 - d_J + r_pt2) * t / N_per_kN);
    add(MK::V_plzd, V_plzk / GammaM_Steel);
    add(MK::V_plyd, V_plyk / GammaM_Steel);
    // Ratio of plastic to elastic moment; the factor brings the plastic moment from kNm back to
    // Nmm to match f_ysd · W.
    add(MK::alpha_pl_z, M_plzd / (f_ysd * W_z) * Nmm_per_kNm);
    add(MK::alpha_pl_y, M_plyd / (f_ysd * W_y) * Nmm_per_kNm);
    add(MK::f_yd, f_ysd);
    add(MK::z_0, r_ + h_ + t / 2);

    // Concrete compression zone at the bearing (strains 3.5 and 2.0 per mille)
    const double d = add(MK::d, c_nom_i + i - phi / 2);
    // Depth of the compression zone by similar triangles of the strains: d = 25 + 40 - 5 = 60
    // gives 60 · 3.5 / 5.5 ≈ 38.2.
    const double x = add(MK::x, d * 3.5 / (3.5 + 2.0));
    const double A_c = add(MK::A_c, (b_1 + phi) * x);
    const double A_s_lever = add(MK::A_s_lever, 2 * Pi * ((phi / 2) * (phi / 2)));
    // Turns the area of two bars into an equivalent concrete area by the ratio of the elastic
    // moduli, so that it can be added to A_c in z and F_cd.
    const double nA_s_lever = add(MK::nA_s_lever, E_s / E_cm * A_s_lever);
    // Lever arm as the area-weighted mean of the concrete block's arm and the bars' arm.
    add(MK::z, ((d - lambda * x / 2) * A_c + (i - phi) * nA_s_lever) / (A_c + nA_s_lever));
    add(MK::F_cd, std::sqrt(3.0) * (A_c + nA_s_lever) * lambda * f_cd / N_per_kN);

    // Limits for the reinforcement and the weld
    add(MK::D_min, phi > 16 ? 7 * phi : 4 * phi);
    add(MK::le_0_7t, 0.7 * t);
    add(MK::ge_sqrtphi_0_5, std::sqrt(phi) - 0.5);
    add(MK::ge_0_4phi, 0.4 * phi);
    add(MK::A_Sch, Pi * ((d_1 / 2) * (d_1 / 2)));
    add(MK::gap_threaded_plate, h / 2 - t - t_tp);

    // Adjusting screw as a compression member (E = 170000, f_y = 355 N/mm² for the slenderness)
    const double ue = add(MK::ue, length_bolt - h / 2);
    // Buckling length of a member fixed at one end and free at the other, twice its free length.
    const double S_K = add(MK::S_K, 2 * ue);
    const double i_radius = add(MK::i_radius, std::sqrt(A_Sp_S / (3 * Pi)));
    const double lambda_K = add(MK::lambda_K, S_K / i_radius);
    // Reference slenderness at which the Euler stress equals the yield stress, about 68.7.
    const double lambda_a = add(MK::lambda_a, Pi * std::sqrt(170000.0 / 355));
    const double lambdaBar_K = add(MK::lambdaBar_K, lambda_K / lambda_a);
    const double k = add(MK::k, 0.5 * (1 + alpha * (lambdaBar_K - 0.13) + lambdaBar_K * lambdaBar_K));
    // Buckling reduction factor, falling as the slenderness grows: lambdaBar_K = 1 with alpha =
    // 0.89 gives k ≈ 1.387 and K ≈ 0.43.
    const double K = add(MK::K, 1 / (k + std::sqrt(k * k - lambdaBar_K * lambdaBar_K)));
    add(MK::redf_ybd, Fredf_ybk / GammaM_Steel);
    add(MK::N_Rd, A_Sp_S * K * Fredf_ybk / GammaM_Steel / N_per_kN);

    // Bearing plates
    const double b_fp = add(MK::b_fp, b_sp);
    add(MK::t_fp, t);
    const double a_fp = add(MK::a_fp, b_fp);
    add(MK::b_tp, b_1 - 2 * t);
    add(MK::A_c0, a_fp * b_fp);
    // Spread from the plate's edge to the font edge. As a_fp equals b_fp, A_c1 comes out as the
    // square of twice Fl_l_thrustBearingToFontEdge.
    const double r_1 = add(MK::r_1, Fl_l_thrustBearingToFontEdge - a_fp / 2);
    add(MK::A_c1, (2 * r_1 + a_fp) * (2 * r_1 + b_fp));
    const double s_t = add(MK::s_t, t_t + s_t_t_t);
    add(MK::plane_belt_section, b_1 - 2 * (t + r_));
    add(MK::clear_span, b_1 - 2 * t);

    // Serrated washer: hole distances in x and y
    const double e_1x = add(MK::e_1x, l_t / 2);
    const double e_1x_d_l = add(MK::e_1x_d_l, e_1x / d_l);
    const double e_2x = add(MK::e_2x, c_t / 2);
    const double e_2x_d_l = add(MK::e_2x_d_l, e_2x / d_l);
    // Capped at 1: 14 / 13 - 0.5 ≈ 0.58 stays as it is, whereas betay reaches the cap exactly with
    // 19.5 / 13 - 0.5 = 1.
    const double betax = add(MK::betax, e_2x_d_l - 0.5 >= 1 ? 1 : e_2x_d_l - 0.5);
    const double alpha_x =
        add(MK::alpha_x, Smaller(1.32 * e_1x_d_l - 0.12 - 0.16 * (e_1x_d_l * e_1x_d_l), 2.4));
    add(MK::beta_alpha_x, betax * alpha_x);
    // In y the end and edge distances swap roles: half of c_t is now the end distance and half of
    // l_t the edge distance.
    const double e_1y = add(MK::e_1y, c_t / 2);
    const double e_1y_d_l = add(MK::e_1y_d_l, e_1y / d_l);
    const double e_2y = add(MK::e_2y, l_t / 2);
    const double e_2y_d_l = add(MK::e_2y_d_l, e_2y / d_l);
    const double betay = add(MK::betay, e_2y_d_l - 0.5 >= 1 ? 1 : e_2y_d_l - 0.5);
    const double alpha_y =
        add(MK::alpha_y, Smaller(1.32 * e_1y_d_l - 0.12 - 0.16 * (e_1y_d_l * e_1y_d_l), 2.4));
    add(MK::beta_alpha_y, betay * alpha_y);
    const double cm = c_t - d_l;
    const double cp = c_t + d_l;
    // Section modulus of the strip of width c_t with the hole d_l in its middle, thickness
    // s_t_t_t: (15³ / 3 + 41² · 15) · 3 / (8 · 28) ≈ 353 mm³.
    add(MK::W_ZU, (cm * cm * cm / 3 + cp * cp * cm) * (s_t - t_t) / (8 * c_t));
    // Overhang of the washer beyond l_t on each side: (76 - 39) / 2 = 18.5.
    const double e_back_bearing = add(MK::e_back_bearing, (serratedWasher_L_t - l_t) * 0.5);
    // Lever arm from the washer's centre, one and a half n_t in from its end: 38 - 6 = 32. alpha_1
    // measures from the edge of l_t instead: 32 - 19.5 = 12.5.
    const double alpha_2 = add(MK::alpha_2, serratedWasher_L_t / 2 - 3 * n_t / 2);
    add(MK::alpha_1, alpha_2 - l_t / 2);
    // The LGA arms put the force a third of the overhang in from the washer's end: 12.33 from the
    // edge of l_t and 31.83 from the centre, again l_t / 2 = 19.5 apart.
    add(MK::alpha_1_LGA, e_back_bearing * 2 / 3);
    add(MK::alpha_2_LGA, serratedWasher_L_t / 2 - e_back_bearing / 3);
}
