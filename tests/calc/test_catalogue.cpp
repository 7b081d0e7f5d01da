/*
 * Checks the model table: the catalogue values fixed for each model and the section values derived
 * from them. PreCalculateModelDB(true) writes the constant part alone, while Calculate adds the
 * derived values and may overwrite catalogue entries. The tests use both to tell which step sets a
 * value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ClassKio.h"
#include "KioTestCases.h"

namespace {

using MK = ModelKey;

// Catalogue and section values of a model at a length, as a full run leaves them.
const TModelDB& FullRun(TKio& k, int model, double length = 600) {
    FillSingleRun(k, model, length);
    k.Calculate();
    // The reference belongs to k, so k must outlive it.
    return k.GetModelDB();
}

TEST(Catalogue, ModelsFourAndFiveShareLengthsButNotTheProfile) {
    TKio k4, k5;
    const TModelDB& m4 = FullRun(k4, 4);
    const TModelDB& m5 = FullRun(k5, 5);
    for (MK key : {MK::L_min, MK::L_med, MK::L_max, MK::L_max_admin})
        EXPECT_EQ(m4[key], m5[key]) << KeyName(key);
    EXPECT_EQ(m4[MK::L_min], 550);
    EXPECT_EQ(m4[MK::L_max], 650);
    for (MK key : {MK::h, MK::b_2, MK::t, MK::r_, MK::i, MK::A_k, MK::d_1, MK::a_w})
        EXPECT_NE(m4[key], m5[key]) << KeyName(key);
}

// The catalogue holds the hole size d_J for the model, but a full run sets it to 0 unless the
// anchor is adjustable. Without the deduction N_plk uses the whole area A.
TEST(Catalogue, HoleDeductionOnlyForTheAdjustableAnchor) {
    TKio k;
    FillSingleRun(k, 3, 600);
    k.PreCalculateModelDB(true);
    EXPECT_EQ(k.GetModelDB()[MK::d_J], 21) << "constant part keeps the catalogue value";
    EXPECT_FALSE(k.GetModelDB().Contains(MK::A)) << "no derived values in the constant part";
    k.Calculate();
    EXPECT_EQ(k.GetModelDB()[MK::d_J], 0);
    EXPECT_EQ(k.GetModelDB()[MK::N_plk], k.GetModelDB()[MK::A] * 450 / 1000);
    k.SetModalityAdjustable(true);
    k.Calculate();
    EXPECT_EQ(k.GetModelDB()[MK::d_J], 21);
}

TEST(Catalogue, StandardLengthIsChosenWithoutInvalidating) {
    TKio k;
    FillSingleRun(k, 3, 600);
    k.CalculateDB();
    ASSERT_TRUE(k.IsCalculateDB());
    k.SetModelLengthMethod(TKIOModelLength::L_MED);
    // Puts the standard length of model 3 in place of the entered 600. This change of length comes
    // from the table and not from the user, so the valid results must survive it.
    k.PreCalculateModelDB(false);
    EXPECT_EQ(k.GetL(), 550);
    EXPECT_TRUE(k.IsCalculateDB());
}

// The table is indexed by model - 1: changing entry 1 reaches model 2 alone.
TEST(Catalogue, ScrewLengthTableFeedsItsModelOnly) {
    TKio k;
    TKIOL l = k.GetLKio();
    l[1] = 65;
    k.SetLKio(l);
    const double expected[] = {45, 65, 55, 60, 70, 70, 80, 80};
    for (int m = 1; m <= 8; ++m) {
        k.SetModel(m);
        k.PreCalculateModelDB(true);
        EXPECT_EQ(k.GetModelDB()[MK::length_bolt], expected[m - 1]) << m;
    }
}

TEST(Catalogue, SpecialAnchorWithTheDefaultRecord) {
    TKio k(9);
    k.PreCalculateModelDB(true);
    const TModelDB& m = k.GetModelDB();
    EXPECT_EQ(m[MK::Model], 9);
    EXPECT_EQ(m[MK::h], 85);
    EXPECT_EQ(m[MK::length_bolt], 110);
    EXPECT_EQ(m[MK::l_w], 45);
    EXPECT_EQ(m[MK::serratedWasher_L_t], 124);
    // Two kinds of absence: the length cap has no entry at all, while the values below have
    // entries holding NaN. Contains alone does not tell whether a value is usable.
    EXPECT_FALSE(m.Contains(MK::L_max_admin));
    for (MK key : {MK::L_min, MK::L_med, MK::L_max, MK::A_k, MK::d_LV, MK::t_sp, MK::t_sp_D5418,
                   MK::normWasher_diameter, MK::normWasher_thickness, MK::e})
        EXPECT_TRUE(std::isnan(m[key])) << KeyName(key);
}

TEST(SectionValues, Model1ByHand) {
    TKio k;
    const TModelDB& m = FullRun(k, 1);
    // h 44, b 74, b_2 20, t 3, r_ 2.8
    EXPECT_DOUBLE_EQ(m[MK::b_1], 40);
    // The corner takes r_ + t = 5.8 from each straight part: a = 20 - 5.8 = 14.2 and h_pt2 = 44 -
    // 2 * 5.8 = 32.4.
    EXPECT_DOUBLE_EQ(m[MK::a], 14.2);
    EXPECT_DOUBLE_EQ(m[MK::h_pt2], 32.4);
    EXPECT_DOUBLE_EQ(m[MK::b_pt2], 28.4);
    EXPECT_DOUBLE_EQ(m[MK::r_pt2], 4.3);
    EXPECT_DOUBLE_EQ(m[MK::BB], 37);
    EXPECT_DOUBLE_EQ(m[MK::H], 41);
    const double A_0 = 4.3 * std::numbers::pi / 2 * 3;
    EXPECT_DOUBLE_EQ(m[MK::A_0], A_0);
    EXPECT_DOUBLE_EQ(m[MK::A], 2 * (32.4 + 14.2) * 3 + 3 * 28.4 + 4 * A_0);
    // Centroid distance of a quarter ring with radii 2.8 and 5.8, the inner radius and the inner
    // radius plus t.
    EXPECT_DOUBLE_EQ(m[MK::e_pt2], (5.8 * 5.8 * 5.8 - 2.8 * 2.8 * 2.8) / (3 * A_0));
    EXPECT_DOUBLE_EQ(m[MK::W_z], m[MK::I_z] / 37);
    EXPECT_DOUBLE_EQ(m[MK::W_y], m[MK::I_y] / 22);
    EXPECT_DOUBLE_EQ(m[MK::f_min], 25 + 35 + 40);
    EXPECT_DOUBLE_EQ(m[MK::t_e], 100 - 35 + 5);
    // Plastic shear resistances with f_ysk 450 and gamma 1.1
    EXPECT_DOUBLE_EQ(m[MK::V_plzd], 450 / std::sqrt(3.0) * 2 * (32.4 + 4.3) * 3 / 1000 / 1.1);
    EXPECT_DOUBLE_EQ(m[MK::V_plyd], 450 / std::sqrt(3.0) * (28.4 - 0 + 4.3) * 3 / 1000 / 1.1);
    EXPECT_NEAR(m[MK::lambda_a], 68.75, 0.01);
    // Constant entries plus derived ones; adding or dropping a key changes this count.
    EXPECT_EQ(m.Count(), 48 + 96);
}

// The mandrel is 7 phi above 16 mm and 4 phi up to it: 7 * 20 = 140, 4 * 16 = 64.
TEST(SectionValues, MandrelDiameterAndSlotLength) {
    TKio k8, k6;
    EXPECT_EQ(FullRun(k8, 8)[MK::D_min], 140); // phi 20 > 16
    EXPECT_EQ(FullRun(k6, 6)[MK::D_min], 64);  // phi 16 is not above 16
    TKio k5;
    FillSingleRun(k5, 5, 600);
    k5.Calculate();
    EXPECT_EQ(k5.GetModelDB()[MK::l_slot], 143); // l_t 63 + 80
    k5.SetZLineStandard(false);
    k5.Calculate();
    EXPECT_EQ(k5.GetModelDB()[MK::l_slot], 204); // L_t 124 + 80
}

TEST(SectionValues, WasherFactorsAtTheirLimits) {
    TKio k;
    const TModelDB& m = FullRun(k, 1);
    // e_2x/d_l = 14 / 13: below the limit of 1
    EXPECT_DOUBLE_EQ(m[MK::betax], 14.0 / 13 - 0.5);
    TKIOSpecialAnchor s = k.GetSpecialAnchor();
    // Half of C_t is e_2x, so 80 gives 40 and the raw factor 1.405, which is cut to 1.
    s.C_t = 80; // e_2x/d_l = 40 / 21 - 0.5 > 1
    TKio k9;
    FillSingleRun(k9, 9, 600);
    k9.SetSpecialAnchor(s);
    k9.Calculate();
    EXPECT_EQ(k9.GetModelDB()[MK::betax], 1);
}

} // namespace
