// The proof formulas at the edges of their ranges, with values worked out here by hand: where a verdict
// flips (lift-off at exactly zero), where a factor reaches its bound (shear reduction, washer β), and the
// constants of the anchor's own design model. Full runs of the formulas are in test_formulas.cpp.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ClassKio.h"
#include "KioProofFormulas.h"
#include "KioTestCases.h"

using namespace kio::proofs;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

TEST(ProofBoundaries, LiftOffNeedsAPositiveBearingForce) {
    const struct {
        double minA_z;
        bool inContact;
    } cases[] = {{-0.5, false}, {0.0, false}, {-0.0, false}, {1e-9, true}, {3.2, true}, {NaN, false}};
    for (const auto& c : cases)
        EXPECT_EQ(NoLiftOff(c.minA_z), c.inContact) << "min A_z,d = " << c.minA_z;
}

TEST(ProofBoundaries, ShearReductionOfThePlasticMoment) {
    const struct {
        double ratio, factor;
        bool carried;
    } cases[] = {
        {0.0, 1.0, true},
        {1.0 / 3.0, 1.0, true},       // the band ends at one third, inclusive
        {0.5, std::sqrt(0.75), true}, // sqrt(1 - 0.25)
        {0.8, 0.6, true},             // sqrt(1 - 0.64)
        {1.0, 0.0, true},             // fully used by shear, still carried
        {1.2, 1.0, false},            // beyond the plastic shear: not computable
        {NaN, 0.0, true},
    };
    for (const auto& c : cases) {
        bool carried = true;
        EXPECT_NEAR(ShearReduction(c.ratio, carried), c.factor, 1e-12) << "V/V_pl = " << c.ratio;
        EXPECT_EQ(carried, c.carried) << "V/V_pl = " << c.ratio;
    }
}

TEST(ProofBoundaries, WasherBearingFactors) {
    const struct {
        double e_1, e_2, alpha, beta;
    } cases[] = {
        // α = 1.32 e_1 - 0.12 - 0.16 e_1²; β = e_2 - 0.5 within 0.3 ... 1.0
        {1.2, 0.6, 1.584 - 0.12 - 0.2304, 0.3}, // floor
        {1.2, 0.8, 1.2336, 0.3},                // exactly at the floor
        {1.0, 0.9, 1.04, 0.4},
        {2.0, 1.5, 2.64 - 0.12 - 0.64, 1.0}, // exactly at the cap
        {2.0, 2.5, 1.88, 1.0},               // cap
    };
    for (const auto& c : cases) {
        const TWasherFactors f = WasherBearingFactors(c.e_1, c.e_2);
        EXPECT_NEAR(f.Alpha, c.alpha, 1e-12) << "e_1 = " << c.e_1;
        EXPECT_NEAR(f.Beta, c.beta, 1e-12) << "e_2 = " << c.e_2;
    }
}

TEST(ProofBoundaries, SlendernessLimits) {
    // ε = 1 for f_y = 240 N/mm² and E = 210000 N/mm²; ε = 0.5 for four times the strength.
    EXPECT_DOUBLE_EQ(SlendernessEpsilon(240, 210000), 1.0);
    EXPECT_DOUBLE_EQ(SlendernessEpsilon(960, 210000), 0.5);
    EXPECT_DOUBLE_EQ(SlendernessOutstandChord * SlendernessEpsilon(240, 210000), 11.0);
    EXPECT_DOUBLE_EQ(SlendernessInternalWall * SlendernessEpsilon(240, 210000), 37.0);
    EXPECT_DOUBLE_EQ(SlendernessLimitUnderStress(-240, 210000), 12.9);
    EXPECT_DOUBLE_EQ(SlendernessLimitUnderStress(-960, 210000), 6.45);
    // N / A + M_y / W_y - |M_z / W_z| in N/mm²: 10 kN on 1000 mm², 2 kNm on 20000 mm³, -1 kNm on 10000 mm³
    EXPECT_DOUBLE_EQ(SmallestEdgeStress(10, 2, -1, 1000, 20000, 10000), 10 + 100 - 100);
}

TEST(ProofBoundaries, GeometryOfTheAnchorInThePanel) {
    // L 600, slot 100, t_e 20, front plate 60 wide, e 30: 600 - 16 - 100 - 20 - 50 - 30 - 30
    EXPECT_DOUBLE_EQ(GeometryRoomAB(600, 100, 20, 60, 30), 354.0);
    EXPECT_DOUBLE_EQ(GeometryRoomAB(250, 100, 20, 60, 30), 4.0);
    // e 30, plate 80 wide: 30 - 40 + 50
    EXPECT_DOUBLE_EQ(GeometryRoomAdjustable(30, 80), 40.0);
    EXPECT_DOUBLE_EQ(GeometryRoomAdjustable(0, 100), 0.0);
}

TEST(ProofBoundaries, FixedEndMoments) {
    // M_y,d,C = 2 kNm; lever i - φ = 60 - 10 mm; A_s 100 mm² at 400 N/mm²; weld 30 mm long, 3 mm throat.
    const TFixedEndInput in{.M_yC = -2,
                            .i = 60,
                            .phi = 10,
                            .A_s = 100,
                            .f_yd = 400,
                            .d = 110,
                            .b_1 = 40,
                            .E_cm = 20000,
                            .f_cd = 10,
                            .l_w = 30,
                            .a_w = 3};
    const TRatio s = Reinforcement(in, nullptr);
    EXPECT_DOUBLE_EQ(s.Resistance, 50.0 * 100 * 400 / 1e6); // 2 kNm
    EXPECT_DOUBLE_EQ(s.Acting, 2.0);
    EXPECT_DOUBLE_EQ(s.Eta, 1.0);
    const TRatio w = FixedEndWelds(in, nullptr);
    EXPECT_DOUBLE_EQ(w.Resistance, 50.0 * 400 * 30 * 4 * 3 * 0.7 / 1e6);
    // Compression zone x = 110 · 3.5 / 5.5 = 70 mm; A_c = (40 + 10) · 70; n = 200000 / 20000 = 10
    const TRatio c = FixedEndConcrete(in, nullptr);
    EXPECT_NEAR(c.Resistance, 50.0 * 10 * 0.8 * (100 * 10 + 50 * 70) * std::sqrt(3.0) / 1e6, 1e-12);
}

TEST(ProofBoundaries, WebCripplingAndReducedMoment) {
    // a_fp 50, t 4, r 4 (r / t = 1), f_ysd 409.1 N/mm²
    const double R_dB =
        (std::sqrt(0.02 * 50 / 4) + 0.5) * (1 - 0.1) * 0.111 * 16 * std::sqrt(200000 * 409.1) * 3.4 / 1000;
    const TWebResult w = Web(1.0, 0.5 * R_dB, 3.0, 50, 4, 4, 409.1, nullptr);
    EXPECT_NEAR(w.R_dB, R_dB, 1e-9);
    EXPECT_NEAR(w.Ratio.Resistance, 3.0 * (1 - 0.2 * 0.25), 1e-12);
    EXPECT_NEAR(w.Ratio.Eta, 1.0 / 2.85, 1e-12);
    // A_z = sqrt(5) R_dB leaves no moment
    EXPECT_NEAR(Web(1.0, std::sqrt(5.0) * R_dB, 3.0, 50, 4, 4, 409.1, nullptr).Ratio.Resistance, 0.0, 1e-12);
}

TEST(ProofBoundaries, SlabConcreteIsCappedAtThreeTimesTheBearingArea) {
    // f_cd 20 N/mm², A_c0 = 1000 mm²: sqrt(A_c1 / A_c0) up to 3, then the cap 3 f_cd A_c0 = 60 kN
    const struct { double A_c1, F_Rdu; } cases[] = {{1000, 20}, {4000, 40}, {9000, 60}, {16000, 60}};
    for (const auto& c : cases) {
        const TRatio r = SlabConcrete(30, 1000, c.A_c1, 20, nullptr);
        EXPECT_NEAR(r.Resistance, c.F_Rdu, 1e-12) << "A_c1 = " << c.A_c1;
        EXPECT_NEAR(r.Eta, 30 / c.F_Rdu, 1e-12) << "A_c1 = " << c.A_c1;
    }
}

TEST(ProofBoundaries, ThreadedPlateAndToothing) {
    // A_z 10 kN on a plate 60 wide (hole 20), 10 thick, f_ytd 200: shear 1.5 · 10 / 2 = 7.5 kN
    const TThreadedPlateInput p{.A_z = 10,
                                .b_1 = 48,
                                .t = 4,
                                .a_tp = 60,
                                .t_tp = 10,
                                .d_1 = 20,
                                .a_w = 4,
                                .f_ytd = 200,
                                .f_ywd = 300};
    const TRatio v = ThreadedPlateShear(p, nullptr);
    EXPECT_DOUBLE_EQ(v.Acting, 7.5);
    EXPECT_NEAR(v.Resistance, 200 * 10 * 40 / std::sqrt(3.0) / 1000, 1e-12);
    // Welds: 10000 N on 60 · 2 · 4 mm² against 0.95 f_ywd
    const TRatio w = ThreadedPlateWelds(p, nullptr);
    EXPECT_NEAR(w.Acting, 10000.0 / 480, 1e-12);
    EXPECT_DOUBLE_EQ(w.Resistance, 0.95 * 300);
    // Bending: 10 kN · (48 - 8) / 4 = 100 kNmm; resistance 200 · 40 · 100 / 6 Nmm
    const TRatio m = ThreadedPlateBending(p, nullptr);
    EXPECT_NEAR(m.Acting, 0.1, 1e-15);
    EXPECT_NEAR(m.Resistance, 200.0 * 40 * 100 / 6 / 1e6, 1e-15);

    // Toothing: B_x 8 kN, 10 teeth 5 wide and 4 high with play 1, 3 thick; f_v of the weaker steel
    const TToothingInput t{
        .B_x = 8, .n_t = 10, .b_t = 5, .h_t = 4, .g_t = 1, .t_t = 3, .f_ysd = 400, .f_ycd = 300};
    const double A_T = 10 * 5 * 3.0 / 8 * 0.8; // 15 mm²
    const TRatio z = Toothing(t, nullptr);
    EXPECT_NEAR(z.Resistance, 300 / std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(z.Acting, 2000 / (3 * A_T), 1e-12);
}

TEST(ProofBoundaries, WasherBearingOfTheBolt) {
    // B 12 kN, f_u 500, α 1.2, β 0.5; A_b = 10 · 6 / 1.25 = 48 mm²: F_b,Rd = 500 · 1.2 · 48 · 0.5 N
    const TWasherFactors f{1.2, 0.5};
    for (const TRatio& r :
         {WasherBearingX(12, 500, f, 10, 6, nullptr), WasherBearingY(12, 500, f, 10, 6, nullptr)}) {
        EXPECT_NEAR(r.Resistance, 14.4, 1e-12);
        EXPECT_NEAR(r.Eta, 12 / 14.4, 1e-12);
        EXPECT_DOUBLE_EQ(r.Acting, 12);
    }
}

// Terms are kept on request only, and hold the values the proof used.
TEST(ProofBoundaries, TermsOfACalculationAreKeptOnRequest) {
    TKio kio;
    FillSingleRun(kio, 3, 600);
    EXPECT_EQ(kio.ProofTerms(ProofKey::Web), nullptr);
    kio.RecordProofTerms(true);
    const TKIOResult r = kio.Calculate();
    ASSERT_TRUE(r.ProofDB);
    const TTerms* web = kio.ProofTerms(ProofKey::Web);
    ASSERT_NE(web, nullptr);
    ASSERT_GE(web->Count, 2);
    EXPECT_STREQ(web->Items[0].Symbol, "R<sub>dB</sub>");
    EXPECT_DOUBLE_EQ(web->Items[0].Value, kio.GetProofValueDB()[ProofValueKey::R_dB]);
    EXPECT_DOUBLE_EQ(web->Items[1].Value, r.ProofDB->Get(ProofKey::Web).Resistance);
    kio.RecordProofTerms(false);
    EXPECT_EQ(kio.ProofTerms(ProofKey::Web), nullptr);
}

} // namespace

namespace {

// A shear at A beyond the plastic shear resistance leaves the load-bearing safety at A and at every
// later point not computable, also where the shear at B alone would be carried; the result says that
// its utilisations could not all be computed.
TEST(ProofBoundaries, ShearBeyondThePlasticResistanceAtAStopsTheLaterPoints) {
    bool found = false;
    for (double V_1k = 2; V_1k <= 60 && !found; V_1k += 2) {
        TKio k;
        FillSingleRun(k, 1, 600);
        k.SetV_1k(V_1k);
        const TKIOResult r = k.Calculate();
        ASSERT_TRUE(r.ProofDB);
        const TProofValueDB& pv = k.GetProofValueDB();
        if (!(pv[ProofValueKey::V_zd_A_V_plzd] > 1 && pv[ProofValueKey::V_zd_B_V_plzd] < 1 &&
              pv[ProofValueKey::V_y_d_B_V_plyd] < 1))
            continue;
        found = true;
        for (ProofKey key :
             {ProofKey::StructuralSafetyA, ProofKey::StructuralSafetyB, ProofKey::StructuralSafetyC}) {
            const TKIOProof& p = r.ProofDB->Get(key);
            EXPECT_EQ(p.Operator, "!") << KeyName(key) << " at V_1k = " << V_1k;
            EXPECT_FALSE(p.IsProof) << KeyName(key);
        }
        EXPECT_FALSE(r.IsWorkloadCalculate);
        EXPECT_FALSE(r.IsAllProof);
    }
    EXPECT_TRUE(found) << "no line load gives a shear beyond V_pl,z,d at A only";
}

} // namespace
