/*
 * Checks the strengths and actions that one Calculate run leaves in the value table against
 * numbers worked out by hand. The cases start from FillSingleRun, which pins the model and length,
 * then change the inputs under test, run Calculate and only then read the table. The basic case
 * gives the wind pressure directly, so tests of the coefficient path have to switch that off
 * first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ClassKio.h"
#include "KioTestCases.h"

namespace {

using VK = ValueKey;

// Up to C50 the strength is 0.21 f_ck^(2/3), above it 1.484 ln(1 + (f_ck + 8) / 10). For 55 the
// argument is 1 + 63 / 10 = 7.3; 50 itself still belongs to the first branch.
TEST(DesignStrengths, ConcreteTensileStrengthOnBothSidesOfC50) {
    const struct {
        int f_ck;
        double f_ctk;
    } cases[] = {{30, 0.21 * std::pow(30.0, 2.0 / 3.0)},
                 {50, 0.21 * std::pow(50.0, 2.0 / 3.0)},
                 {55, 1.484 * std::log(7.3)}};
    for (const auto& c : cases) {
        TKio k;
        FillSingleRun(k, 2, 600);
        k.SetF_ck(static_cast<std::int8_t>(c.f_ck));
        k.Calculate();
        EXPECT_DOUBLE_EQ(k.GetValueDB()[VK::f_ctk], c.f_ctk) << c.f_ck;
    }
    // Pins the expected formulas to plain decimals, so the table above is not checked only against
    // a calculation using the same expressions.
    EXPECT_NEAR(0.21 * std::pow(30.0, 2.0 / 3.0), 2.028, 0.001);
    EXPECT_NEAR(1.484 * std::log(7.3), 2.950, 0.001);
}

TEST(DesignStrengths, StrengthsAndLineLoads) {
    TKio k;
    FillSingleRun(k, 2, 600);
    k.SetH_1k(2.0); // kN/m over l_br = 3 m
    k.Calculate();
    const TValueDB& v = k.GetValueDB();
    EXPECT_DOUBLE_EQ(v[VK::f_ysd], 450 / 1.1);
    EXPECT_DOUBLE_EQ(v[VK::f_yd], 500 / 1.15);
    EXPECT_DOUBLE_EQ(v[VK::f_cd_deck], 0.85 * 20 / 1.5);
    EXPECT_DOUBLE_EQ(v[VK::H_1k], 6.0);
    // Volume in mm³ times 25 kN/m³: 0.42 m³ gives 10.5 kN.
    EXPECT_DOUBLE_EQ(v[VK::G_k], 3000.0 * 1000 * 140 * 25 / 1e9);
    EXPECT_DOUBLE_EQ(k.GetE_seky(), 200000 / (200000 * 0.002 / 450 + 1));
}

// A freestanding panel with guided wind.
void FillFreestanding(TKio& k, double h_br, double l_br) {
    FillSingleRun(k, 3, 600);
    k.SetW_International(false);
    k.SetH_br(h_br);
    k.SetL_br(l_br);
    k.SetL_0(l_br / 2);
    k.SetQ_p(1.0);
}

TEST(Wind, ZoneLengthsOfAFreestandingPanel) {
    const struct {
        double h_br, l_br, lA, lB, lC, lD;
    } cases[] = {
        {1000, 2000, 300, 700, 0, 0},       // 4 h_br > l_br / 2
        {500, 10000, 150, 850, 1000, 3000}, // zone D exists
        {1000, 16000, 300, 1700, 2000, 4000},
    };
    // The zones fill one half of the panel: A ends at 0.3 h_br, B at 2 h_br, C at 4 h_br and D
    // takes the rest, each cut off at l_br / 2. For 500 by 10000 mm the ends are 150, 1000, 2000
    // and 5000.
    for (const auto& c : cases) {
        TKio k;
        FillFreestanding(k, c.h_br, c.l_br);
        k.Calculate();
        const TValueDB& v = k.GetValueDB();
        EXPECT_DOUBLE_EQ(v[VK::l_A], c.lA) << c.l_br;
        EXPECT_DOUBLE_EQ(v[VK::l_B], c.lB) << c.l_br;
        EXPECT_DOUBLE_EQ(v[VK::l_C], c.lC) << c.l_br;
        EXPECT_DOUBLE_EQ(v[VK::l_D], c.lD) << c.l_br;
        // Conservative coefficients
        EXPECT_EQ(v[VK::Fcp_net_pos_A_Psi_s], 3.4);
        const double sum = 3.4 * c.lA + 2.1 * c.lB + 1.7 * c.lC + 1.2 * c.lD;
        // The factor 2 adds the other half of the panel. First case: 3.4 * 300 + 2.1 * 700 = 2490,
        // times 2 * 1000 / 1e6 gives 4.98 kN.
        EXPECT_DOUBLE_EQ(v[VK::W_posk], sum * 1.0 * 2 * c.h_br / 1e6);
        EXPECT_DOUBLE_EQ(v[VK::W_negk], -v[VK::W_posk]);
        EXPECT_FALSE(v.Contains(VK::Psi_s));
    }
}

TEST(Wind, FreestandingCoefficientsAtTheColumnBoundaries) {
    // v = l_br / (h_g * 1000); x_w / h_w = 25 gives Psi_s = 1.
    const struct {
        double v, A, B, C;
    } cases[] = {
        {3, 2.3, 1.4, 1.2},      {4, 2.6, 1.6, 1.3},  {5, 2.9, 1.8, 1.4},
        {7.5, 3.15, 1.95, 1.55}, {10, 3.4, 2.1, 1.7}, {12, 3.4, 2.1, 1.7},
    };
    for (const auto& c : cases) {
        TKio k;
        FillFreestanding(k, 1000, 6000);
        k.SetConservativeAssumptionDetached(false);
        k.SetX_w(50);
        k.SetH_w(2);
        // Solved backwards from the wanted ratio v. The coefficients are linear between 3, 5 and
        // 10 and constant from 10 on: at 7.5, A is (2.9 + 3.4) / 2 = 3.15.
        k.SetH_g(6000 / (c.v * 1000));
        k.Calculate();
        const TValueDB& v = k.GetValueDB();
        ASSERT_TRUE(v.Contains(VK::Psi_s));
        EXPECT_EQ(v[VK::Psi_s], 1);
        EXPECT_DOUBLE_EQ(v[VK::l_br_h_g], c.v);
        EXPECT_NEAR(v[VK::Fcp_net_pos_A_Psi_s], c.A, 1e-12) << c.v;
        EXPECT_NEAR(v[VK::Fcp_net_pos_B_Psi_s], c.B, 1e-12) << c.v;
        EXPECT_NEAR(v[VK::Fcp_net_pos_C_Psi_s], c.C, 1e-12) << c.v;
        EXPECT_EQ(v[VK::Fcp_net_pos_D_Psi_s], 1.2);
    }
}

// The factor stays at 0.3 up to a ratio of 5, reaches 1.0 at 20 and is linear between: 12.5 gives
// 0.3 + 0.7 * 7.5 / 15 = 0.65.
TEST(Wind, ShieldingFactor) {
    const struct { double xw_hw, psi; } cases[] = {{2, 0.3}, {5, 0.3}, {12.5, 0.65}, {20, 1.0}, {30, 1.0}};
    for (const auto& c : cases) {
        TKio k;
        FillFreestanding(k, 1000, 6000);
        k.SetConservativeAssumptionDetached(false);
        k.SetX_w(c.xw_hw * 2);
        k.SetH_w(2);
        k.SetH_g(1);
        k.Calculate();
        EXPECT_NEAR(k.GetValueDB()[VK::Psi_s], c.psi, 1e-12) << c.xw_hw;
    }
}

TEST(Wind, ExternalPressureCoefficientsOfABuilding) {
    const struct {
        char16_t area;
        double h, d, pos, neg;
    } cases[] = {
        {u'A', 10, 10, 1 * 0, -1.4}, {u'A', 30, 10, 0, -1.4 - 0.3 * 2 / 4},
        {u'A', 50, 10, 0, -1.7},     {u'B', 50, 10, 0, -1.1},
        {u'C', 10, 20, 0, -0.5},     {u'E', 30, 10, 0, -0.6},
        {u'C', 60, 10, 0, -0.7},     {u'D', 30, 10, 1, 0},
    };
    // The suction depends on h / d, with linear steps between 1 and 5 and constant values outside.
    // Area A at 30 / 10 = 3 lies halfway between -1.4 and -1.7, so -1.55.
    for (const auto& c : cases) {
        TKio k;
        FillSingleRun(k, 3, 600);
        k.SetW_International(false);
        k.SetQ_p(0.9);
        k.SetDetached(false);
        k.SetConservativeAssumptionNotDetached(false);
        k.SetBuildingArea(c.area);
        k.SetBuilding_h(c.h);
        k.SetBuilding_d(c.d);
        k.Calculate();
        const TValueDB& v = k.GetValueDB();
        EXPECT_EQ(v[VK::Fcpe_pos_1], c.pos) << char(c.area) << c.h;
        EXPECT_NEAR(v[VK::Fcpe_neg_1], c.neg, 1e-12) << char(c.area) << c.h;
        EXPECT_DOUBLE_EQ(v[VK::W_posk], c.pos * 0.9 * 1000 * 3000 / 1e6);
        EXPECT_DOUBLE_EQ(v[VK::A_railing], 3.0);
    }
}

TEST(Wind, DirectInputReplacesTheCoefficientPath) {
    TKio k;
    FillSingleRun(k, 3, 600); // W_p 0.8, W_n 0.6 on 1.0 m x 3.0 m
    k.Calculate();
    const TValueDB& v = k.GetValueDB();
    EXPECT_DOUBLE_EQ(v[VK::W_posk], 0.8 * 3.0);
    // W_n is entered as a positive amount; the result carries the minus sign.
    EXPECT_DOUBLE_EQ(v[VK::W_negk], -0.6 * 3.0);
    EXPECT_TRUE(v.Contains(VK::Fcp_net_pos_D_Psi_s)) << "coefficients are written all the same";
}

TEST(Temperature, NoTemperatureDifference) {
    TKio k;
    FillSingleRun(k, 3, 600);
    k.SetDelta_T(0);
    k.Calculate();
    const TValueDB& v = k.GetValueDB();
    EXPECT_EQ(v[VK::F_Tk], 0);
    EXPECT_EQ(v[VK::f_T], 0);
    // alpha_red divides by f_T, so zero elongation must give 0 and not NaN.
    EXPECT_EQ(v[VK::alpha_red], 0);
}

TEST(Temperature, ReducedElongation) {
    TKio k;
    FillSingleRun(k, 3, 600); // l_0 2000 mm, dT 70 K: f_T = 0.7 mm, less than f_t_ 1.0
    k.Calculate();
    EXPECT_DOUBLE_EQ(k.GetValueDB()[VK::f_T], 0.7);
    EXPECT_EQ(k.GetValueDB()[VK::alpha_red], 0);
    // The same object runs again, so the second run must replace the 0 with (1.75 - 1.0) / 1.75.
    k.SetL_0(5000); // f_T = 1.75
    k.Calculate();
    EXPECT_DOUBLE_EQ(k.GetValueDB()[VK::alpha_red], 0.75 / 1.75);
}

TEST(Geometry, LeverArms) {
    TKio k;
    FillSingleRun(k, 3, 600);
    k.Calculate();
    const TValueDB& v = k.GetValueDB();
    const TModelDB& m = k.GetModelDB();
    EXPECT_DOUBLE_EQ(v[VK::l_1], 50 + 30 + 70);
    EXPECT_DOUBLE_EQ(v[VK::l_2], 600 - m[ModelKey::l_over] - 150 - (m[ModelKey::t_e] - 70));
    // l_k and c_1 are checked against the run's own l_2 and l_k, so an error in l_2 shows only in
    // the line before.
    EXPECT_DOUBLE_EQ(v[VK::l_k], v[VK::l_2] + 150 - 70);
    EXPECT_DOUBLE_EQ(v[VK::c_1], v[VK::l_k] - 30);
    EXPECT_DOUBLE_EQ(v[VK::l_3], 500);
}

} // namespace
