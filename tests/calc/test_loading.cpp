/*
 * Runs TKio on small load cases and checks three tables in the order they build on one another:
 * characteristic forces per action, design values per load combination, and the envelope of
 * extremes. Each test fills the inputs, calls Calculate and only then reads the tables. Expected
 * values come from closed formulas or from the preceding table, so a combination is checked
 * against the characteristic cells and an extreme against the combination rows. Table rows and
 * columns are often addressed by casting loop counters to keys, so the tests depend on the order
 * of those enums.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ClassKio.h"
#include "KioTestCases.h"

namespace {

using F = ForceKey;
using A = ActionKey;
using D = DesignKey;

// A case with every action present.
void FillAllActions(TKio& k) {
    // The setters below come on top of this base case, which already brings the wind and
    // temperature loads. H_2k and A_2y are negative and the other loads positive, so the checks
    // see both signs.
    FillSingleRun(k, 4, 700);
    k.SetH_1k(1.5);
    k.SetA_1z(100);
    k.SetH_2k(-0.5);
    k.SetA_2z(300);
    k.SetV_1k(0.8);
    k.SetA_1y(50);
    k.SetV_2k(0.3);
    k.SetA_2y(-20);
    k.SetL_0(2800);
}

TEST(InternalForces, DeadLoadWithEqualLevers) {
    TKio k;
    FillSingleRun(k, 3, 600);
    k.Calculate();
    const double l1 = k.GetValueDB()[ValueKey::l_1], l2 = k.GetValueDB()[ValueKey::l_2];
    const double G = k.GetValueDB()[ValueKey::G_k];
    const TVigoursMX& mx = k.GetVigoursMX();
    // A_z is B_z plus half of G: G * l1 / (2 * l2) + G / 2. With l1 = l2 this gives A_z = G and
    // B_z = G / 2.
    EXPECT_DOUBLE_EQ(mx.Get(F::A_z_k, A::G_k), G * (l1 + l2) / (2 * l2));
    EXPECT_DOUBLE_EQ(mx.Get(F::B_z_k, A::G_k), G * l1 / (2 * l2));
    // The divisor 2000 joins the halving of G with the step from mm to m.
    EXPECT_DOUBLE_EQ(mx.Get(F::M_y_k_A, A::G_k), G * l1 / 2000);
    EXPECT_EQ(mx.Get(F::M_y_k_C, A::G_k), 0) << "no dead-load moment at C";
}

TEST(InternalForces, SupportEquilibriumForEveryAction) {
    TKio k;
    FillAllActions(k);
    k.Calculate();
    const TVigoursMX& mx = k.GetVigoursMX();
    for (int a = 0; a < ActionKeyCount; ++a) {
        const A act = static_cast<A>(a);
        EXPECT_NEAR(mx.Get(F::A_z_k, act), mx.Get(F::B_z_k, act) + mx.Get(F::V_z_k_li_A, act), 1e-12)
            << KeyName(act);
        // Compared exactly, unlike the sum above: a pure change of sign brings no rounding.
        EXPECT_EQ(mx.Get(F::V_z_k_re_A, act), -mx.Get(F::V_z_k_B, act)) << KeyName(act);
        EXPECT_EQ(mx.Get(F::M_y_k_B, act), 0);
        EXPECT_EQ(mx.Get(F::M_z_k_B, act), 0);
    }
    // Suction has its normal force, pressure has none.
    EXPECT_GT(mx.Get(F::N_k_A, A::W_posk), 0);
    EXPECT_EQ(mx.Get(F::N_k_A, A::W_negk), 0);
    // The product is 0.98, with 2800 being the L_0 set in FillAllActions. The comparison is exact,
    // so regrouping the factors could change the last bit and fail the test.
    EXPECT_EQ(mx.Get("f_y_C", "F_Tk"), 0.00001 * 0.5 * 70 * 2800);
    EXPECT_THROW(mx.Get("f_y_C", "X"), EKioTableError);
}

// Design value of one key from the characteristic cells with the given factors.
double Combine(const TVigoursMX& mx, F f, const double (&factors)[8]) {
    // The array type fixes eight factors at compile time, in the order of ActionKey. The cells
    // must be finite: a NaN cell makes the sum NaN even when its factor is 0.
    double s = 0;
    for (int a = 0; a < 8; ++a)
        s += factors[a] * mx.Get(f, static_cast<A>(a));
    return s;
}

TEST(Combinations, FactorSets) {
    TKio k;
    FillAllActions(k);
    k.Calculate();
    const TVigoursMX& mx = k.GetVigoursMX();
    const TLoadingMX& lm = k.GetLoadingMX();
    const struct {
        const char* name;
        // In these rows a variable action acting alone takes 1.5 (LFT) or 1 (LFG), while several
        // together take 0.9 of that: 1.5 * 0.9 = 1.35, which happens to equal the factor of G.
        double f[8]; // G, Wp, Wn, F, H1, H2, V1, V2
    } cases[] = {
        {"LFT1", {1.35, 0, 0, 0, 0, 0, 0, 0}},
        {"LFT2", {1.35, 1.5, 0, 0, 0, 0, 0, 0}},
        {"LFT3", {1.35, 0, 1.5, 0, 0, 0, 0, 0}},
        {"LFT6", {1.35, 0, 1.35, 1.35, 0, 0, 0, 0}},
        {"LFT17", {1.35, 1.35, 0, 1.35, 1.35, 1.35, 1.35, 1.35}},
        {"LFT42", {1.35, 0, 1.35, 1.35, 0, 1.35, 0, 1.35}},
        {"LFT52", {1.35, 0, 0, 0, 1.5, 0, 0, 0}},
        {"LFT96", {1.35, 0, 1.35, 0, 0, 0, 0, 1.35}},
        {"LFT103", {1.35, 0, 0, 0, 0, 0, 0, 1.5}},
        {"LFG1", {1, 0, 0, 0, 0, 0, 0, 0}},
        {"LFG5", {1, 0.9, 0, 0.9, 0, 0, 0, 0}},
        {"LFG63", {1, 0, 0.9, 0, 0.9, 0.9, 0.9, 0.9}},
        {"LFG100", {1, 0, 0, 0, 1, 0, 0, 0}},
    };
    // The same d picks the design column by name and the force row by cast, so DesignKey and
    // ForceKey must number their common entries alike.
    for (const auto& c : cases)
        for (int d = 0; d < DesignKeyCount; ++d)
            EXPECT_NEAR(lm.Get(c.name, DesignKeyNames[d]), Combine(mx, static_cast<F>(d), c.f), 1e-9)
                << c.name << " " << DesignKeyNames[d];
}

TEST(Combinations, OnlyDeadLoad) {
    TKio k;
    FillSingleRun(k, 3, 600);
    // Zeroed after the base case is filled, so that LFT17, which combines many actions, must
    // shrink to its dead-load share.
    k.SetW_p(0);
    k.SetW_n(0);
    k.SetDelta_T(0);
    k.Calculate();
    const TVigoursMX& mx = k.GetVigoursMX();
    const TLoadingMX& lm = k.GetLoadingMX();
    for (int d = 0; d < DesignKeyCount; ++d) {
        EXPECT_DOUBLE_EQ(lm.Get("LFT17", DesignKeyNames[d]), 1.35 * mx.Get(static_cast<F>(d), A::G_k));
        EXPECT_DOUBLE_EQ(lm.Get("LFG17", DesignKeyNames[d]), mx.Get(static_cast<F>(d), A::G_k));
    }
}

TEST(Envelopes, ConsistentExtremes) {
    TKio k;
    FillAllActions(k);
    k.Calculate();
    const TMinMaxLoadingDB& e = k.GetMinMaxLoadingDB();
    for (int d = 0; d < DesignKeyCount; ++d) {
        const D key = static_cast<D>(d);
        const double mx = e.Get(EnvelopeKind::Max, key), mn = e.Get(EnvelopeKind::Min, key);
        EXPECT_LE(mn, mx) << DesignKeyNames[d];
        // With a maximum of 3 and a minimum of -5, for example, the absolute extreme is 5.
        EXPECT_EQ(e.Get(EnvelopeKind::MaxAbs, key), std::max(std::fabs(mx), std::fabs(mn)))
            << DesignKeyNames[d];
        EXPECT_EQ(k.GetLoadingExtreme(key, 0), mx);
        EXPECT_EQ(k.GetLoadingExtreme(key, 1), mn);
        EXPECT_EQ(k.GetLoadingExtreme(key, 2), e.Get(EnvelopeKind::MaxAbs, key));
    }
    // The indices 0 to 3 select the kinds of extreme; 4 lies beyond them and gives 0 instead of an
    // exception.
    EXPECT_EQ(k.GetLoadingExtreme(D::A_z_d, 4), 0);
    // Displacements of C under characteristic loads get 10 %.
    EXPECT_DOUBLE_EQ(e.Get("max|Fd|G-f_z_C"), 1.1 * k.GetLoadingExtreme(D::f_z_C, 3));
    // GetLoadingExtreme gives the plain value and the envelope adds the 10 %, so a force such as
    // N_d_A is the same in both.
    EXPECT_EQ(e.Get("max|Fd|G-N_d_A"), k.GetLoadingExtreme(D::N_d_A, 3));
    EXPECT_THROW(e.Get("max|Fd|-X"), EKioTableError);
}

TEST(Envelopes, NegativeInEveryCombination) {
    TKio k;
    FillSingleRun(k, 3, 600);
    k.Calculate();
    // The right shear at A is negative under dead load and every further action here.
    const TMinMaxLoadingDB& e = k.GetMinMaxLoadingDB();
    // A running maximum that started at 0 would stay there; a negative result shows that the start
    // value lies below all real forces.
    EXPECT_LT(e.Get("maxFd-V_z_de_re_A"), 0);
    EXPECT_GT(e.Get("max|Fd|-V_z_de_re_A"), 0);
}

TEST(Envelopes, NaNCombinationsNeverEnter) {
    TKio k;
    FillSingleRun(k, 3, 600);
    k.SetW_International(false); // guided wind without a velocity pressure: wind cells are NaN
    k.Calculate();
    const TMinMaxLoadingDB& e = k.GetMinMaxLoadingDB();
    // Comparisons with NaN are false, so the start values remain. Dead load alone does not replace
    // them either, as 0 * NaN is still NaN.
    EXPECT_EQ(e.Get("maxFd-N_d_A"), -999999999999.0);
    EXPECT_EQ(e.Get("minFd-N_d_A"), 999999999999.0);
    EXPECT_FALSE(std::isnan(e.Get("max|Fd|-A_z_d")));
}

// Each extreme of the envelope names the combination that set it: that combination's value is the
// extreme (with the 10 % on the displacements of C), no combination before it in order reaches it, and
// an extreme that no combination changed names none.
TEST(Envelopes, GoverningCombinationSetsTheExtreme) {
    const struct {
        const char* name;
        void (*fill)(TKio&);
    } cases[] = {
        {"every action", [](TKio& k) { FillAllActions(k); }},
        {"dead load only",
         [](TKio& k) {
             FillSingleRun(k, 3, 600);
             k.SetW_p(0);
             k.SetW_n(0);
             k.SetDelta_T(0);
         }},
        {"wind without velocity pressure (NaN)",
         [](TKio& k) {
             FillSingleRun(k, 3, 600);
             k.SetW_International(false);
         }},
    };
    for (const auto& c : cases) {
        TKio k;
        c.fill(k);
        k.Calculate();
        const TMinMaxLoadingDB& e = k.GetMinMaxLoadingDB();
        const TLoadingMX& lm = k.GetLoadingMX();
        int named = 0;
        // n runs through the kinds in blocks of DesignKeyCount: the quotient gives the kind, the
        // remainder the key.
        for (int n = 0; n < TMinMaxLoadingDB::Count; ++n) {
            const auto kind = static_cast<EnvelopeKind>(n / DesignKeyCount);
            const auto key = static_cast<D>(n % DesignKeyCount);
            const std::string where = std::string(c.name) + " " + TMinMaxLoadingDB::KeyName(n);
            const bool absolute = kind == EnvelopeKind::MaxAbs || kind == EnvelopeKind::MaxAbsChar;
            const bool smallest = kind == EnvelopeKind::Min;
            // The characteristic combinations follow the design ones in Rows, so their search
            // starts at CombinationCount.
            const int first = kind == EnvelopeKind::MaxAbsChar ? CombinationCount : 0;
            const double allowance =
                kind == EnvelopeKind::MaxAbsChar && (key == D::f_y_C || key == D::f_z_C) ? 1.1 : 1.0;
            auto value = [&](int comb) {
                const double fd = lm.Rows[comb][n % DesignKeyCount];
                return absolute ? std::fabs(fd) : fd;
            };
            const double extreme = e.Get(kind, key);
            const int g = k.GetGoverningCombination(kind, key);
            if (g < 0) {
                // The allowance is applied to an untouched start value as well, so it belongs in
                // the expected value here too.
                EXPECT_EQ(extreme, (smallest ? 999999999999.0 : -999999999999.0) * allowance) << where;
                continue;
            }
            ++named;
            // These bounds are assertions because g indexes Rows just below; a value out of range
            // has to end the test first.
            ASSERT_GE(g, first) << where;
            ASSERT_LT(g, first + CombinationCount) << where;
            EXPECT_DOUBLE_EQ(value(g) * allowance, extreme) << where;
            // Ties go to the earlier combination: for 4, 7, 7 the maximum names the second. The
            // negated form also lets NaN rows pass, since neither comparison holds for them.
            for (int before = first; before < g; ++before)
                EXPECT_FALSE(smallest ? value(before) <= value(g) : value(before) >= value(g))
                    << where << " reached first by " << TLoadingMX::CombinationName(before);
        }
        // Guards against a case in which each extreme took the branch without a combination and
        // nothing was compared.
        EXPECT_GT(named, 0) << c.name;
    }
    // Without a calculation there is no envelope and no governing combination.
    TKio fresh;
    EXPECT_EQ(fresh.GetGoverningCombination(EnvelopeKind::Max, D::A_z_d), -1);
}

TEST(Envelopes, FactorsOfANamedCombination) {
    // LFT17: dead load and every variable action with W_pos, each with psi_0 gamma_Q; its
    // characteristic twin LFG17 carries gamma 1 and psi_0.
    const auto u = TLoadingMX::Factors(TLoadingMX::FindCombination("LFT17"));
    const auto s = TLoadingMX::Factors(TLoadingMX::FindCombination("LFG17"));
    EXPECT_DOUBLE_EQ(u[0], 1.35);
    EXPECT_EQ(u[2], 0) << "W_pos and W_neg never act together";
    // Index 2 is left out because W_neg is absent from this combination. For the others the twin
    // is smaller, such as 0.9 against 1.35.
    for (int a : {1, 3, 4, 5, 6, 7}) {
        EXPECT_GT(u[a], 0) << a;
        EXPECT_LT(s[a], u[a]) << a;
    }
    EXPECT_DOUBLE_EQ(s[0], 1.0);
    // A single variable action carries gamma_Q in full.
    const auto single = TLoadingMX::Factors(TLoadingMX::FindCombination("LFT2"));
    EXPECT_DOUBLE_EQ(single[1], 1.5);
    // The index -1, which also stands for no governing combination, gives all-zero factors rather
    // than a read outside the table.
    EXPECT_EQ(TLoadingMX::Factors(-1), (std::array<double, ActionKeyCount>{}));
}

} // namespace
