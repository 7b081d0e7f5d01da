// The proof catalogue against the calculation, and the verdicts that the overview, the print-outs and
// kio-cli show: each decided by one function of the calculation.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "ClassKio.h"
#include "KioConstants.h"
#include "KioProofCatalogue.h"
#include "KioResult.h"
#include "KioTestCases.h"

namespace {

using PK = ProofKey;

TKIOProof Cmp(bool ok) { return {ok, 5, 10, true, 0, "<=", 0, 0}; }

TEST(ProofCatalogue, HoldsEveryKeyOnce) {
    std::set<PK> keys;
    for (const TProofInfo& info : ProofCatalogue()) {
        EXPECT_TRUE(keys.insert(info.Key).second) << info.LabelKey();
        EXPECT_EQ(&ProofInfo(info.Key), &info);
    }
    EXPECT_EQ(static_cast<int>(keys.size()), ProofKeyCount);
}

// What the catalogue says a calculation evaluates is exactly what it evaluates, in that order.
TEST(ProofCatalogue, AppliesAsTheCalculationEvaluates) {
    for (const bool adjustable : {false, true})
        for (const bool standardWasher : {false, true}) {
            TKio k;
            FillSingleRun(k, 3, 600);
            k.SetModalityAdjustable(adjustable);
            k.SetZLineStandard(standardWasher);
            const TKIOResult r = k.Calculate();
            ASSERT_TRUE(r.ProofDB);
            std::vector<PK> expected;
            for (const TProofInfo& info : ProofCatalogue())
                if (ProofApplies(info, adjustable, standardWasher))
                    expected.push_back(info.Key);
            std::vector<PK> evaluated;
            for (int n = 0; n < r.ProofDB->Count(); ++n)
                evaluated.push_back(r.ProofDB->KeyAt(n));
            EXPECT_EQ(evaluated, expected) << adjustable << standardWasher;
            EXPECT_LE(static_cast<int>(expected.size()), TProofTable::Capacity);
        }
}

// The result records what the print-outs state: acting value and resistance of each proof, the loads of
// one anchor.
TEST(ProofCatalogue, ActingValueAndResistanceAreRecorded) {
    TKio k;
    FillSingleRun(k, 5, 650);
    k.SetModalityAdjustable(true);
    k.SetH_1k(1.2);
    k.SetV_2k(0.7);
    const TKIOResult r = k.Calculate();
    for (int n = 0; n < r.ProofDB->Count(); ++n) {
        const PK key = r.ProofDB->KeyAt(n);
        const TKIOProof& p = r.ProofDB->ProofAt(n);
        const TProofInfo& info = ProofInfo(key);
        if (key == PK::Web) {
            // The moment at A against the plastic moment reduced by the bearing force.
            EXPECT_EQ(p.Acting, r.M_ydA);
            EXPECT_LT(p.Resistance, r.M_plyd);
            EXPECT_EQ(p.Value1, p.Acting / p.Resistance);
        } else if (info.Kind == TProofKind::Utilisation) {
            // The whole resistance of the utilisation, whatever strength the print-outs show with it.
            EXPECT_NEAR(p.Acting, p.Value1 * p.Resistance, 1e-12 * std::fabs(p.Acting)) << info.LabelKey();
        } else {
            EXPECT_EQ(p.Acting, p.Value1) << info.LabelKey();
            EXPECT_EQ(p.Resistance, p.Value2) << info.LabelKey();
        }
    }
    EXPECT_EQ(r.Gk_Anchor, r.Gk / 2);
    EXPECT_EQ(r.Wpos_k_Anchor, r.Wpos_k / 2);
    EXPECT_EQ(r.Wneg_k_Anchor, r.Wneg_k / 2);
    EXPECT_DOUBLE_EQ(r.H_1k_Anchor, 3000 * 1.2 / 2 / 1000); // kN/m over the 3 m panel, half per anchor
    EXPECT_DOUBLE_EQ(r.V_2k_Anchor, 3000 * 0.7 / 2 / 1000);
    EXPECT_EQ(r.H_2k_Anchor, 0);
}

// Every combination of the five buckling checks: the group is fulfilled exactly when checks 2 to 5 are
// (a failed top chord 3.3.1 is overruled by 3.3.4 and 3.3.5), and the group agrees with the overall
// verdict. The print-out used to call buckling fulfilled with 3.3.1 fulfilled and the web (3.3.2) or
// the bottom chord (3.3.3) failed.
TEST(Verdicts, BucklingGroupAgreesWithTheOverallVerdict) {
    const PK checks[] = {PK::Buckling1, PK::Buckling2, PK::Buckling3, PK::Buckling4, PK::Buckling5};
    for (int bits = 0; bits < 32; ++bits) {
        TProofTable t;
        bool pass[5];
        for (int i = 0; i < 5; ++i) {
            pass[i] = (bits >> i) & 1;
            t.Add(checks[i], Cmp(pass[i]));
        }
        const bool expected = pass[1] && pass[2] && pass[3] && pass[4];
        EXPECT_EQ(IsProofGroupFulfilled(t, TProofGroup::Buckling), expected) << bits;
        EXPECT_EQ(GetIsAllProof(&t), expected) << bits;
        EXPECT_EQ(GroupSummaryProof(t, TProofGroup::Buckling).IsProof, expected) << bits;
    }
    TProofTable other;
    other.Add(PK::Reinforcement, {false, 1.2, 1, false, 0, "<=", 0, 0});
    other.Add(PK::Buckling2, Cmp(true));
    EXPECT_TRUE(IsProofGroupFulfilled(other, TProofGroup::Buckling)) << "another group's failure";
    EXPECT_FALSE(IsProofGroupFulfilled(other, TProofGroup::FixedEnd));
    EXPECT_TRUE(HasProofGroup(other, TProofGroup::Buckling));
    EXPECT_FALSE(HasProofGroup(other, TProofGroup::Washer));
}

TEST(Verdicts, SuitableResultIsGreen) {
    const struct {
        const char* what;
        bool all, computable;
        double workload;
        bool suitable;
    } cases[] = {
        {"all proofs, 100 %", true, true, 100, true},   {"above 100 %", true, true, 100.01, false},
        {"a proof failed", false, true, 50, false},     {"not computable", true, false, 50, false},
        {"no utilisation proof", true, true, -1, true},
    };
    for (const auto& c : cases) {
        TKIOResult r;
        r.Model = 3;
        r.IsAllProof = c.all;
        r.IsWorkloadCalculate = c.computable;
        r.MaxWorkload = c.workload;
        EXPECT_EQ(IsResultSuitable(r), c.suitable) << c.what;
    }
    EXPECT_FALSE(IsResultSuitable(EmptyKIOResult()));
}

} // namespace
