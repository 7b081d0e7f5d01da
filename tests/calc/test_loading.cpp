#include <gtest/gtest.h>

#include <cmath>

#include "ClassKio.h"
#include "KioTestCases.h"

namespace {

using F = ForceKey;
using A = ActionKey;
using D = DesignKey;

// A case with every action present.
void FillAllActions(TKio& k) {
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
    EXPECT_DOUBLE_EQ(mx.Get(F::A_z_k, A::G_k), G * (l1 + l2) / (2 * l2));
    EXPECT_DOUBLE_EQ(mx.Get(F::B_z_k, A::G_k), G * l1 / (2 * l2));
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
        EXPECT_EQ(mx.Get(F::V_z_k_re_A, act), -mx.Get(F::V_z_k_B, act)) << KeyName(act);
        EXPECT_EQ(mx.Get(F::M_y_k_B, act), 0);
        EXPECT_EQ(mx.Get(F::M_z_k_B, act), 0);
    }
    // Suction has its normal force, pressure has none.
    EXPECT_GT(mx.Get(F::N_k_A, A::W_posk), 0);
    EXPECT_EQ(mx.Get(F::N_k_A, A::W_negk), 0);
    EXPECT_EQ(mx.Get("f_y_C", "F_Tk"), 0.00001 * 0.5 * 70 * 2800);
    EXPECT_THROW(mx.Get("f_y_C", "X"), EKioTableError);
}

// Design value of one key from the characteristic cells with the given factors.
double Combine(const TVigoursMX& mx, F f, const double (&factors)[8]) {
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
    for (const auto& c : cases)
        for (int d = 0; d < DesignKeyCount; ++d)
            EXPECT_NEAR(lm.Get(c.name, DesignKeyNames[d]), Combine(mx, static_cast<F>(d), c.f), 1e-9)
                << c.name << " " << DesignKeyNames[d];
}

TEST(Combinations, OnlyDeadLoad) {
    TKio k;
    FillSingleRun(k, 3, 600);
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
        EXPECT_EQ(e.Get(EnvelopeKind::MaxAbs, key), std::max(std::fabs(mx), std::fabs(mn)))
            << DesignKeyNames[d];
        EXPECT_EQ(k.GetLoadingExtreme(key, 0), mx);
        EXPECT_EQ(k.GetLoadingExtreme(key, 1), mn);
        EXPECT_EQ(k.GetLoadingExtreme(key, 2), e.Get(EnvelopeKind::MaxAbs, key));
    }
    EXPECT_EQ(k.GetLoadingExtreme(D::A_z_d, 4), 0);
    // Displacements of C under characteristic loads get 10 %.
    EXPECT_DOUBLE_EQ(e.Get("max|Fd|G-f_z_C"), 1.1 * k.GetLoadingExtreme(D::f_z_C, 3));
    EXPECT_EQ(e.Get("max|Fd|G-N_d_A"), k.GetLoadingExtreme(D::N_d_A, 3));
    EXPECT_THROW(e.Get("max|Fd|-X"), EKioTableError);
}

TEST(Envelopes, NegativeInEveryCombination) {
    TKio k;
    FillSingleRun(k, 3, 600);
    k.Calculate();
    // The right shear at A is negative under dead load and every further action here.
    const TMinMaxLoadingDB& e = k.GetMinMaxLoadingDB();
    EXPECT_LT(e.Get("maxFd-V_z_de_re_A"), 0);
    EXPECT_GT(e.Get("max|Fd|-V_z_de_re_A"), 0);
}

TEST(Envelopes, NaNCombinationsNeverEnter) {
    TKio k;
    FillSingleRun(k, 3, 600);
    k.SetW_International(false); // guided wind without a velocity pressure: wind cells are NaN
    k.Calculate();
    const TMinMaxLoadingDB& e = k.GetMinMaxLoadingDB();
    EXPECT_EQ(e.Get("maxFd-N_d_A"), -999999999999.0);
    EXPECT_EQ(e.Get("minFd-N_d_A"), 999999999999.0);
    EXPECT_FALSE(std::isnan(e.Get("max|Fd|-A_z_d")));
}

} // namespace
