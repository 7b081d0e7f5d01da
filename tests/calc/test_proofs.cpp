/*
 * Checks how a calculation run fills its table of proofs and how that table becomes the overall
 * result. Tests of whole runs fill a TKio with FillSingleRun, change a few inputs, call Calculate
 * and compare the returned TKIOResult with the databases the run leaves in the same object, so
 * those are read after Calculate. The tests for verdict, maximum and decisive proof skip the
 * calculation and pass small handmade tables to the free functions. The last tests use degenerate
 * inputs and excessive loads, where a proof has to fail instead of throwing or passing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ClassKio.h"
#include "KioResult.h"
#include "KioTestCases.h"

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
using PK = ProofKey;

// The adjustable modality brings a net seven more proofs and the standard washer two fewer: 31 + 7
// = 38, 31 - 2 = 29, and both together give 36.
TEST(Proofs, CatalogueSizePerModalityAndWasherVariant) {
    const struct {
        bool adjustable, standardWasher;
        int count;
    } cases[] = {{false, false, 31}, {false, true, 29}, {true, false, 38}, {true, true, 36}};
    for (const auto& c : cases) {
        TKio k;
        FillSingleRun(k, 4, 700);
        k.SetModalityAdjustable(c.adjustable);
        k.SetZLineStandard(c.standardWasher);
        const TKIOResult r = k.Calculate();
        // ASSERT leaves the test at once, because the checks below dereference the table.
        ASSERT_TRUE(r.ProofDB);
        EXPECT_EQ(r.ProofDB->Count(), c.count) << c.adjustable << c.standardWasher;
        EXPECT_EQ(r.ProofDB->Contains(PK::LLI_1), c.adjustable);
        EXPECT_EQ(r.ProofDB->Contains(PK::GeometryCheckAdj), c.adjustable);
        // X_V1 and X_V2 exclude each other; the washer alone decides which of them is in the
        // table.
        EXPECT_EQ(r.ProofDB->Contains(PK::X_V2), c.standardWasher);
        EXPECT_EQ(r.ProofDB->Contains(PK::X_V1), !c.standardWasher);
        // Catalogue order: the body proofs first, the geometry checks last.
        EXPECT_EQ(r.ProofDB->KeyAt(0), PK::StructuralSafetyA);
        EXPECT_EQ(r.ProofDB->KeyAt(3), PK::Buckling1);
        // Positions count from 0: the 31 proofs of the first row end at position 30 with
        // GeometryCheckAB, the 38 of the third row at position 37 with GeometryCheckAdj.
        EXPECT_EQ(r.ProofDB->KeyAt(c.count - 1), c.adjustable ? PK::GeometryCheckAdj : PK::GeometryCheckAB);
    }
}

// A utilisation has 1 in Value2 and false in Value3; a direct comparison has its limit in Value2
// and true in Value3. Some proofs show a Value4 left by an earlier proof, so changing the order of
// calculation can change Value4 without touching a verdict.
TEST(Proofs, KindsOfProofAndTheCarriedValue4) {
    TKio k;
    FillSingleRun(k, 4, 700);
    // GeometryCheckAdj exists only for the adjustable modality, and the last row below asks for
    // it.
    k.SetModalityAdjustable(true);
    const TKIOResult r = k.Calculate();
    const TProofTable& t = *r.ProofDB;
    const TValueDB& v = k.GetValueDB();
    const struct {
        PK key;
        bool utilisation;
        const char* op;
        double value4;
    } cases[] = {
        {PK::StructuralSafetyA, true, "<=", 0},
        {PK::Buckling1, false, "<=", 0},
        {PK::Buckling4, false, ">=", 0},
        {PK::Reinforcement, true, "<=", v[ValueKey::f_yd]},
        {PK::Weldseam, true, "<=", 0.7 * v[ValueKey::f_yd]},
        {PK::Takeoff, false, ">", 0.7 * v[ValueKey::f_yd]}, // carried from the weld seam
        {PK::Web, true, "<=", k.GetModelDB()[ModelKey::M_plyd]},
        {PK::LLI_5, true, "<=", k.GetModelDB()[ModelKey::N_Rd]},
        {PK::LLA_4, true, "<=", v[ValueKey::f_ysd] / std::sqrt(3.0)},
        {PK::X_V2, true, "<=", v[ValueKey::f_ysd] / std::sqrt(3.0)}, // carried from the toothing
        {PK::Z_V2_1, true, "<=", v[ValueKey::f_ycd] / std::sqrt(3.0)},
        {PK::XY_V2_4, true, "<=", v[ValueKey::f_ycd]}, // carried
        {PK::SillPlateThickness, false, ">=", v[ValueKey::f_ycd]},
        {PK::GeometryCheckAdj, false, ">=", v[ValueKey::f_ycd]},
    };
    for (const auto& c : cases) {
        const TKIOProof& p = t.Get(c.key);
        EXPECT_EQ(p.Value2 == 1.0, c.utilisation) << KeyName(c.key);
        EXPECT_EQ(p.Value3, !c.utilisation) << KeyName(c.key);
        EXPECT_EQ(p.Operator, c.op) << KeyName(c.key);
        EXPECT_DOUBLE_EQ(p.Value4, c.value4) << KeyName(c.key);
        if (c.utilisation) {
            // This has to hold for failed proofs as well. Comparisons are left out because their
            // limit is Value2 and their operator may be >= or >.
            EXPECT_EQ(p.IsProof, p.Value1 <= 1.0) << KeyName(c.key);
        }
    }
    // Together with the operator >= this is a lower bound, so Value1 may be negative down to
    // -f_ysd.
    EXPECT_EQ(t.Get(PK::Buckling4).Value2, -v[ValueKey::f_ysd]);
    EXPECT_EQ(t.Get(PK::SillPlateThickness).Value1, 140);
    EXPECT_EQ(t.Get(PK::SillPlateThickness).Value2, k.GetModelDB()[ModelKey::f_min]);
}

TEST(Proofs, ShearAboveThePlasticResistanceIsNotComputable) {
    // A huge vertical line load at the panel: the shear at A exceeds V_plzd.
    TKio k;
    FillSingleRun(k, 1, 600);
    k.SetV_1k(200);
    const TKIOResult r = k.Calculate();
    // Precondition of the case: at a ratio of 1 or less the checks below would not reach the path
    // for proofs that cannot be computed.
    ASSERT_GT(k.GetProofValueDB().Get("V_zd_A/V_plzd"), 1);
    for (PK key : {PK::StructuralSafetyA, PK::StructuralSafetyB, PK::StructuralSafetyC}) {
        const TKIOProof& p = r.ProofDB->Get(key);
        EXPECT_FALSE(p.IsProof) << KeyName(key);
        // The operator ! marks a proof without a usable ratio. Its Value1 of 0 alone would look
        // like an unloaded section, so IsProof and the operator have to be read with it.
        EXPECT_EQ(p.Operator, "!");
        EXPECT_EQ(p.Value1, 0);
        EXPECT_EQ(p.Value2, 0);
        EXPECT_TRUE(p.Value3);
    }
    EXPECT_FALSE(r.IsWorkloadCalculate);
    EXPECT_FALSE(r.IsAllProof);
    // The 0 follows from the zeroed Value1 of the three proofs and does not mean a small load.
    EXPECT_EQ(r.MinStructuralSafety, 0);
    // The values are stored all the same.
    EXPECT_TRUE(k.GetProofValueDB().Contains(ProofValueKey::Value_structural_safety_posC));
}

TEST(Proofs, SmallShearKeepsTheFullPlasticMoment) {
    TKio k;
    FillSingleRun(k, 8, 800);
    // Small W_p and W_n keep the shear at all three positions so low that no reduction sets in.
    k.SetW_p(0.1);
    k.SetW_n(0.1);
    const TKIOResult r = k.Calculate();
    const TProofValueDB& pv = k.GetProofValueDB();
    const double M_plyd = k.GetModelDB()[ModelKey::M_plyd];
    for (const char* p : {"A", "B", "C"}) {
        // Exact equality is required: the factor has to be 1.0 itself, and a value computed just
        // below 1 would fail.
        EXPECT_EQ(pv.Get(std::string("Sheet1_pos") + p), 1.0);
        EXPECT_EQ(pv.Get(std::string("Sheet2_pos") + p), 1.0);
        EXPECT_EQ(pv.Get(std::string("redM_plyd_") + p), M_plyd);
    }
    EXPECT_TRUE(r.IsWorkloadCalculate);
}

// A proof table made by hand.
TProofTable Table(std::initializer_list<std::pair<PK, TKIOProof>> entries) {
    // Entries are added in the order listed. Where two utilisations tie, the one listed first is
    // expected to be decisive.
    TProofTable t;
    for (const auto& [key, proof] : entries)
        t.Add(key, proof);
    return t;
}

// The fields are IsProof, Value1, Value2, Value3, Value4 and Operator. The flag follows from eta:
// 1.0 passes, 1.01 fails, and NaN fails because NaN <= 1.0 is false.
TKIOProof Util(double eta) { return {eta <= 1.0, eta, 1.0, false, 0, "<="}; }
// The numbers stay 5 and 10 whatever ok is, so Cmp(false) holds values that would satisfy its own
// operator. The verdict therefore has to come from the stored flag and not from a new comparison.
TKIOProof Cmp(bool ok) { return {ok, 5, 10, true, 0, "<="}; }

// A failed geometry check does not spoil the verdict. A failed Buckling1 is excused only when
// Buckling4 and Buckling5 are both fulfilled; if Buckling5 fails, or neither is in the table, the
// verdict is false.
TEST(ResultAssembly, OverallVerdictAndItsExceptions) {
    const struct {
        const char* what;
        TProofTable table;
        bool all;
    } cases[] = {
        {"all pass", Table({{PK::Reinforcement, Util(0.5)}, {PK::Buckling1, Cmp(true)}}), true},
        {"failed utilisation", Table({{PK::Reinforcement, Util(1.01)}}), false},
        {"utilisation of exactly 1", Table({{PK::Reinforcement, Util(1.0)}}), true},
        {"failed geometry A-B only", Table({{PK::GeometryCheckAB, Cmp(false)}}), true},
        {"failed geometry adj only", Table({{PK::GeometryCheckAdj, Cmp(false)}}), true},
        {"failed sill plate", Table({{PK::SillPlateThickness, Cmp(false)}}), false},
        {"failed lift-off", Table({{PK::Takeoff, Cmp(false)}}), false},
        {"top chord, min-stress checks pass",
         Table({{PK::Buckling1, Cmp(false)}, {PK::Buckling4, Cmp(true)}, {PK::Buckling5, Cmp(true)}}), true},
        {"top chord, 3.3.5 fails",
         Table({{PK::Buckling1, Cmp(false)}, {PK::Buckling4, Cmp(true)}, {PK::Buckling5, Cmp(false)}}),
         false},
        {"top chord alone", Table({{PK::Buckling1, Cmp(false)}}), false},
        {"NaN utilisation", Table({{PK::Web, Util(NaN)}}), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetIsAllProof(&c.table), c.all) << c.what;
}

TEST(ResultAssembly, MaximumUtilisationAndDecisiveProof) {
    // Buckling1 has the largest Value1, 50, but is a comparison and must not count. The NaN entry
    // must not displace the maximum either.
    const TProofTable t = Table({{PK::Buckling1, {true, 50, 1.5, true, 0, "<="}}, // no utilisation proof
                                 {PK::Reinforcement, Util(0.123456)},
                                 {PK::Concrete, Util(0.1)},
                                 {PK::Weldseam, Util(0.123456)},
                                 {PK::Web, Util(NaN)}});
    // 0.123456 is 12.3456 percent, rounded to 12.35.
    EXPECT_DOUBLE_EQ(GetMaxWorkload(&t), 12.35);
    EXPECT_EQ(GetDecisiveProof(&t), "4.1_reinforcement") << "first of equal utilisations";
    const TProofTable none = Table({{PK::Takeoff, Cmp(true)}});
    // A table without any utilisation gives -1 and "not found", so -1 is a marker here and not a
    // percentage.
    EXPECT_EQ(GetMaxWorkload(&none), -1);
    EXPECT_EQ(GetDecisiveProof(&none), "not found");
    // A search for the maximum that started at 0 would miss this single entry of -0.2.
    const TProofTable negative = Table({{PK::Web, Util(-0.2)}});
    EXPECT_DOUBLE_EQ(GetMaxWorkload(&negative), -20);
    EXPECT_EQ(GetDecisiveProof(&negative), "5.2_web");
}

TEST(ResultAssembly, WorkloadRounding) {
    const struct {
        // The percentage has two decimals: 0.99999 gives 99.999 and thus 100. A shown 100 can
        // belong to a ratio slightly below or above 1, so the verdict has to come from IsProof.
        double ratio, percent;
    } cases[] = {{0.5, 50},         {0.123456, 12.35}, {1.0, 100},      {0.99999, 100},
                 {0.0012345, 0.12}, {0.000125, 0.01},  {0.000375, 0.04}}; // ties to even
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(WorkloadPercent(c.ratio), c.percent) << c.ratio;
}

TEST(ResultAssembly, FieldsOfAResult) {
    TKio k;
    FillSingleRun(k, 4, 700);
    k.SetAnchorVersion(TKIOAnchorVersion::ATTIKA);
    k.SetF_ck_CeilingTile(25);
    const TKIOResult r = k.Calculate();
    EXPECT_EQ(r.Model, 4);
    EXPECT_EQ(r.ModelAlias, "4");
    EXPECT_EQ(r.Length, 700);
    EXPECT_EQ(r.KioModelLengthMethod, TKIOModelLength::INPUT);
    EXPECT_EQ(r.AnchorVersion, TKIOAnchorVersion::ATTIKA);
    EXPECT_EQ(r.CeilingTile_F_ck, 25);
    EXPECT_EQ(r.E_, 30);
    EXPECT_EQ(r.H_1, 160);
    EXPECT_EQ(r.Gk, k.GetValueDB()[ValueKey::G_k]);
    EXPECT_EQ(r.M_plyd, k.GetModelDB()[ModelKey::M_plyd]);
    const TMinMaxLoadingDB& e = k.GetMinMaxLoadingDB();
    EXPECT_EQ(r.MaxFd_B_z_d, e.Get("maxFd-B_z_d"));
    EXPECT_EQ(r.F_z_k_C, e.Get("max|Fd|G-f_z_C"));
    // The result keeps one shear for A, the larger of the two envelope entries; 12 and 15 would
    // give 15.
    EXPECT_EQ(r.V_zdA, std::max(e.Get("max|Fd|-V_z_de_re_A"), e.Get("max|Fd|-V_z_d_li_A")));
    EXPECT_EQ(r.ProofDB, k.GetProofDB()) << "the result keeps the table of its run";
    const double a = r.ProofDB->Get(PK::StructuralSafetyA).Value1,
                 b = r.ProofDB->Get(PK::StructuralSafetyB).Value1,
                 c = r.ProofDB->Get(PK::StructuralSafetyC).Value1;
    // The smallest of the three ratios as a percentage: 0.4, 0.3 and 0.5 would give 30. Unlike the
    // maximum utilisation it is not rounded to two decimals.
    EXPECT_DOUBLE_EQ(r.MinStructuralSafety, 100 * std::min({a, b, c}));
    // A second run makes a new table; the first result keeps its own.
    const TKIOResult r2 = k.Calculate();
    // Addresses are compared, not contents; equal inputs would not let the contents tell the two
    // tables apart.
    EXPECT_NE(r.ProofDB, r2.ProofDB);
}

// Each row alters a fresh, ordinary setup through a lambda without captures, which converts to the
// plain function pointer in the struct.
TEST(Robustness, DegenerateInputsNeverCrash) {
    const struct {
        const char* what;
        void (*change)(TKio&);
    } cases[] = {
        {"zero l_0", [](TKio& k) { k.SetL_0(0); }},
        {"zero panel",
         [](TKio& k) {
             k.SetH_br(0);
             k.SetL_br(0);
         }},
        {"zero shadowing wall",
         [](TKio& k) {
             k.SetW_International(false);
             k.SetQ_p(1);
             k.SetConservativeAssumptionDetached(false);
             k.SetX_w(0);
             k.SetH_w(0);
             k.SetH_g(0);
         }},
        {"zero building depth",
         [](TKio& k) {
             k.SetW_International(false);
             k.SetQ_p(1);
             k.SetDetached(false);
             k.SetConservativeAssumptionNotDetached(false);
             k.SetBuildingArea(u'A');
             // With height and depth both 0, the ratio h/d is 0/0, which is NaN in floating point
             // and not infinity.
             k.SetBuilding_h(0);
             k.SetBuilding_d(0);
         }},
        {"zero lever l_2",
         [](TKio& k) {
             // The first run is needed to obtain l_2. L is then shortened by exactly that amount:
             // with L = 600 and l_2 = 250 the next run gets 350. The special length is set to the
             // same value so that both lengths agree.
             k.Calculate();
             k.SetL(k.GetL() - k.GetValueDB()[ValueKey::l_2]);
             k.SetModelSpecialLength(k.GetL());
         }},
        {"special anchor of zeros",
         [](TKio& k) {
             k.SetModel(9);
             k.SetSpecialAnchor(TKIOSpecialAnchor{});
         }},
        {"NaN panel thickness via huge values", [](TKio& k) { k.SetF(1e308); }},
    };
    for (const auto& c : cases) {
        TKio k;
        FillSingleRun(k, 2, 600);
        c.change(k);
        // Declared outside the macro because EXPECT_NO_THROW runs its statement in a block of its
        // own, and r is still needed below.
        TKIOResult r;
        EXPECT_NO_THROW(r = k.Calculate()) << c.what;
        EXPECT_NO_THROW(k.CalculateDB()) << c.what;
        // A run on such input may end without a table; only an existing one is searched for NaN.
        if (!r.ProofDB)
            continue;
        for (int n = 0; n < r.ProofDB->Count(); ++n) {
            // A test written as "not greater than 1" would let NaN pass, since every ordering
            // comparison with NaN is false.
            if (std::isnan(r.ProofDB->ProofAt(n).Value1)) {
                EXPECT_FALSE(r.ProofDB->ProofAt(n).IsProof) << c.what << " " << KeyName(r.ProofDB->KeyAt(n));
            }
        }
    }
}

// The web's plastic moment is reduced by the bearing force at A: beyond A_z = sqrt(5) R_dB nothing is
// left and the proof fails as not computable, whatever the sign of the moment; below it a negative
// moment stays a fulfilled proof with a negative utilisation.
TEST(Proofs, WebFailsWhenTheReducedPlasticMomentIsUsedUp) {
    const struct {
        const char* name;
        double H_1k;    // kN
        double G_scale; // panel height scale (dead load)
        bool usedUp;
    } cases[] = {
        {"ordinary loads", 0, 1, false},
        {"heavy line load", 15, 1, false},
        {"line load beyond the web", 60, 1, true},
        {"line load beyond the web, tall panel", 60, 3, true},
    };
    for (const auto& c : cases) {
        TKio k;
        FillSingleRun(k, 3, 600);
        k.SetH_br(1000 * c.G_scale);
        k.SetH_1k(c.H_1k);
        k.SetA_1z(100);
        const TKIOResult r = k.Calculate();
        ASSERT_TRUE(r.ProofDB) << c.name;
        const double R_dB = k.GetProofValueDB()[ProofValueKey::R_dB];
        const double A_z = k.GetMinMaxLoadingDB().Get(EnvelopeKind::MaxAbs, DesignKey::A_z_d);
        // At A_z = R_dB the factor is 0.8, at twice R_dB it is 0.2, and at three times R_dB it is
        // -0.8, so nothing is left.
        const double M_Rd = k.GetModelDB()[ModelKey::M_plyd] * (1 - 0.2 * A_z * A_z / (R_dB * R_dB));
        // Makes sure that the loads of the row really lead to the intended branch before its
        // checks are applied.
        ASSERT_EQ(M_Rd <= 0, c.usedUp) << c.name << ": A_z " << A_z << " kN, R_dB " << R_dB << " kN";
        const TKIOProof& web = r.ProofDB->Get(PK::Web);
        if (c.usedUp) {
            EXPECT_FALSE(web.IsProof) << c.name;
            // A plain ratio would mislead here: a moment of 2 over an M_Rd of -4 is -0.5, which
            // satisfies <= 1.
            EXPECT_EQ(web.Operator, "!") << c.name;
            EXPECT_FALSE(r.IsAllProof) << c.name;
            // The web has failed but has no ratio to rank, so DecisiveProof names another proof
            // and the failure shows in IsAllProof.
            EXPECT_NE(r.DecisiveProof, "5.2_web") << c.name;
            // The acting moment and the used-up resistance stay recorded for the print-out.
            EXPECT_DOUBLE_EQ(web.Resistance, M_Rd) << c.name;
        } else {
            EXPECT_EQ(web.Operator, "<=") << c.name;
            EXPECT_EQ(web.IsProof, web.Value1 <= 1.0) << c.name;
            // M_Rd is positive in this branch, so the ratio keeps the sign of the acting moment.
            EXPECT_DOUBLE_EQ(web.Value1, web.Acting / M_Rd) << c.name;
        }
    }
}

} // namespace
