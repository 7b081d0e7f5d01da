// Every proof's formula worked out again by hand from the tables of a calculated run: the model's
// section and geometry values, the design values and the envelope are read by their keys, and the
// proof is recomputed here in the design document's own terms (no helper of the calculation). A wrong
// factor, limit, operator or carried value in a proof shows as a difference in Value1, Value2, Value4 or
// the verdict of some run of the table.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "ClassKio.h"
#include "KioTestCases.h"

namespace {

const double Sqrt3 = std::sqrt(3.0);
constexpr double Pi = std::numbers::pi;

// What a proof must hold: Value1, Value2, Value4, the verdict and the comparison ("!": not computable).
struct TExpected {
    double Value1;
    double Value2;
    double Value4;
    bool IsProof;
    const char* Operator;
};

TExpected Util(double eta, double value4) { return {eta, 1.0, value4, eta <= 1.0, "<="}; }

// The tables of the run, read by key.
struct TRun {
    const TKio& k;
    double M(const char* key) const { return k.GetModelDB().Get(std::string_view(key)); }
    double V(const char* key) const { return k.GetValueDB().Get(std::string_view(key)); }
    double E(const std::string& key) const { return k.GetMinMaxLoadingDB().Get(key); }
    double MaxAbs(const char* design) const { return E(std::string("max|Fd|-") + design); }
    double Min(const char* design) const { return E(std::string("minFd-") + design); }
};

struct TCaseSpec {
    int model;
    double length;
    bool adjustable;
    bool standardWasher;
    TKIOAnchorVersion version;
    double frontEdge = 50; // mm from the front bearing to the slab's edge (a setting)
};

std::string Name(const TCaseSpec& c) {
    return "KIO-" + std::to_string(c.model) + " L=" + std::to_string(static_cast<int>(c.length)) +
           (c.adjustable ? " adjustable" : " fixed") + (c.standardWasher ? " washer2" : " washer1") +
           (c.version == TKIOAnchorVersion::ATTIKA ? " Attika" : " Normal") +
           " edge=" + std::to_string(static_cast<int>(c.frontEdge));
}

void ExpectProof(const TProofTable& table, ProofKey key, const TExpected& e, const std::string& run) {
    ASSERT_TRUE(table.Contains(key)) << run << " " << KeyName(key);
    const TKIOProof& p = table.Get(key);
    const auto near = [](double actual, double expected) {
        return std::fabs(actual - expected) <= 1e-11 * std::max(1.0, std::fabs(expected));
    };
    EXPECT_TRUE(near(p.Value1, e.Value1))
        << run << " " << KeyName(key) << " Value1 " << p.Value1 << " expected " << e.Value1;
    EXPECT_TRUE(near(p.Value2, e.Value2))
        << run << " " << KeyName(key) << " Value2 " << p.Value2 << " expected " << e.Value2;
    EXPECT_TRUE(near(p.Value4, e.Value4))
        << run << " " << KeyName(key) << " Value4 " << p.Value4 << " expected " << e.Value4;
    EXPECT_EQ(p.IsProof, e.IsProof) << run << " " << KeyName(key);
    EXPECT_EQ(p.Operator, e.Operator) << run << " " << KeyName(key);
    EXPECT_EQ(p.Value3, std::string(e.Operator) != "<=" || e.Value2 != 1.0) << run << " " << KeyName(key);
}

// Load-bearing safety at one point (kN, kNm, mm, N/mm²). A shear ratio above 1 leaves no reduction
// factor: the point and every later one are not computable (`computable` is cleared for good).
TExpected StructuralSafety(const TRun& r, double V_zd, const char* N, const char* M_y, const char* M_z,
                           const char* V_y, bool& computable) {
    const double N_X = r.MaxAbs(N), M_yX = r.MaxAbs(M_y), M_zX = r.MaxAbs(M_z), V_yX = r.MaxAbs(V_y);
    const auto factor = [&computable](double ratio) {
        if (ratio <= 1.0 / 3.0)
            return 1.0;
        if (1 - ratio * ratio < 0) {
            computable = false;
            return 1.0;
        }
        return std::sqrt(1 - ratio * ratio);
    };
    const double sheet1 = factor(V_zd / r.M("V_plzd"));
    const double sheet2 = factor(V_yX / r.M("V_plyd"));
    if (!computable)
        return {0, 0, 0, false, "!"};
    const double redM = sheet2 * sheet1 * r.M("M_plyd");
    const double e = (r.M("z_s") - r.M("z_0")) / 1000;
    const double M0 = std::fabs(M_yX - N_X * e) * 1000;
    const double Mz = std::fabs(M_zX * 1000);
    const double BB = r.M("BB");
    const double F2 = 2 * (N_X * N_X / 4 + Mz * Mz / (BB * BB));
    const double root =
        std::sqrt(redM * F2 * 1000 / (r.V("f_ysd") * sheet1 * sheet2 * r.M("t") / 1000) + M0 * M0);
    return Util((M0 + root) / (redM * 2 * 1000), 0);
}

// Expected values of every proof the run evaluates, in the order of evaluation.
std::vector<std::pair<ProofKey, TExpected>> HandProofs(const TRun& r, const TCaseSpec& c) {
    using P = ProofKey;
    std::vector<std::pair<ProofKey, TExpected>> out;
    const TKio& k = r.k;
    const double t = r.M("t"), rr = r.M("r_"), b_1 = r.M("b_1"), b_2 = r.M("b_2"), h = r.M("h");
    const double f_ysd = r.V("f_ysd"), f_yd = r.V("f_yd");

    // 3.1 at A, B, C
    bool computable = true;
    const double V_zdA = std::max(std::fabs(r.MaxAbs("V_z_d_li_A")), std::fabs(r.MaxAbs("V_z_de_re_A")));
    out.push_back({P::StructuralSafetyA,
                   StructuralSafety(r, V_zdA, "N_d_A", "M_y_d_A", "M_z_d_A", "V_y_d_A", computable)});
    out.push_back({P::StructuralSafetyB, StructuralSafety(r, r.MaxAbs("V_z_d_B"), "N_d_B", "M_y_d_B",
                                                          "M_z_d_B", "V_y_d_B", computable)});
    out.push_back({P::StructuralSafetyC, StructuralSafety(r, r.MaxAbs("V_z_d_C"), "N_d_C", "M_y_d_C",
                                                          "M_z_d_C", "V_y_d_C", computable)});

    // 3.3 buckling: limits 11, 37, 37 and 12.9 times ε (240 N/mm², 210000 N/mm²)
    const double eps = std::sqrt(240 / k.GetF_ysk() * k.GetE_seky() / 210000);
    const double top = (b_2 - (rr + t)) / t;
    out.push_back({P::Buckling1, {top, 11 * eps, 0, 11 * eps >= top, "<="}});
    const double web = (h - 2 * (rr + t)) / t;
    out.push_back({P::Buckling2, {web, 37 * eps, 0, 37 * eps >= web, "<="}});
    const double bottom = (b_1 - 2 * (rr + t)) / t;
    out.push_back({P::Buckling3, {bottom, 37 * eps, 0, 37 * eps >= bottom, "<="}});
    const double sigma_min = r.Min("N_d_A") * 1000 / r.M("A") + r.Min("M_y_d_A") * 1e6 / r.M("W_y") -
                             std::fabs(r.Min("M_z_d_A") * 1e6 / r.M("W_z"));
    out.push_back({P::Buckling4, {sigma_min, -f_ysd, 0, sigma_min >= -f_ysd, ">="}});
    const double limit5 = 12.9 * std::sqrt(240 / std::fabs(sigma_min) * k.GetE_seky() / 210000);
    out.push_back({P::Buckling5, {top, limit5, 0, limit5 >= top, "<="}});

    // 4 inner moment of the fixed end (Nmm over the lever i − φ)
    const double M_act = std::fabs(r.MaxAbs("M_y_d_C")) * 1e6;
    const double lever = r.M("i") - r.M("phi");
    const double A_s = r.V("A_s");
    out.push_back({P::Reinforcement, Util(M_act / (lever * A_s * f_yd), f_yd)});
    const double x = r.V("d") * 3.5 / (3.5 + 2.0);
    const double F_c = r.V("f_cd") * 0.8 * (A_s * 200000 / r.V("E_cm") + (b_1 + r.M("phi")) * x) * Sqrt3;
    out.push_back({P::Concrete, Util(M_act / (lever * F_c), r.V("f_cd"))});
    out.push_back(
        {P::Weldseam, Util(M_act / (lever * f_yd * r.M("l_w") * 4 * r.M("a_w") * 0.7), 0.7 * f_yd)});

    // 5 front pressure bearing
    const double minA_z = r.Min("A_z_d"), A_z = r.MaxAbs("A_z_d");
    out.push_back({P::Takeoff, {minA_z, 0, 0.7 * f_yd, minA_z > 0, ">"}});
    const double R_dB = (std::sqrt(0.02 * r.M("a_fp") / t) + 0.5) * (1 - 0.1 * std::sqrt(rr / t)) * 0.111 *
                        t * t * std::sqrt(200000 * f_ysd) * 3.4 / 1000;
    const double M_plyd = r.M("M_plyd");
    out.push_back(
        {P::Web, Util(r.MaxAbs("M_y_d_A") / (M_plyd * (1 - 0.2 * A_z * A_z / (R_dB * R_dB))), M_plyd)});
    const double a_tp = r.M("a_tp"), t_tp = r.M("t_tp"), d_1 = r.M("d_1"), f_ytd = r.V("f_ytd");
    if (c.adjustable) {
        out.push_back(
            {P::LLI_1, Util(A_z * 1.5 / 2 * 1000 / (f_ytd * t_tp * (a_tp - d_1) / Sqrt3), f_ytd / Sqrt3)});
        out.push_back(
            {P::LLI_2,
             Util(A_z * (b_1 - 2 * t) / 4 * 1000 / (f_ytd * (a_tp - d_1) * t_tp * t_tp / 6), f_ytd)});
        const double s = (b_1 - 2 * t) * 1.5 / ((a_tp - d_1) * t_tp * t_tp);
        const double tau = 0.75 / (t_tp * (a_tp - d_1));
        out.push_back({P::LLI_3, Util(A_z * std::sqrt(s * s + 3 * tau * tau) * 1000 / (f_ytd * 1.1), f_ytd)});
        out.push_back(
            {P::LLI_4, Util((A_z * 1000 / (a_tp * 2 * r.M("a_w"))) / (r.V("f_ywd") * 0.95), r.V("f_ywd"))});
        out.push_back({P::LLI_5, Util(A_z / r.M("N_Rd"), r.M("N_Rd"))});
        out.push_back({P::LLI_6, Util(A_z * 1000 / (f_ysd * d_1 * Pi * r.M("t_fp") / Sqrt3), f_ysd / Sqrt3)});
    }
    const double f_cd_deck = r.V("f_cd_deck"), A_c0 = r.M("A_c0");
    const double F_Rdu = std::min(f_cd_deck * A_c0 * std::sqrt(r.M("A_c1") / A_c0), 3 * f_cd_deck * A_c0);
    out.push_back({P::LLI_7, Util(A_z * 1000 / F_Rdu, f_cd_deck)});

    // 6 rear tension bearing
    const double B_z = r.MaxAbs("B_z_d"), B_x = r.MaxAbs("B_x_d"), B_y = r.MaxAbs("B_y_d");
    const double d_l = r.M("d_l"), c_t = r.M("c_t"), l_t = r.M("l_t");
    const double a = ((b_1 - t) - d_l) / 2;
    const double L_e = l_t + (a - (c_t - d_l) / 4) * 5;
    const double W_c = L_e * 1.25 * t * t / 6;
    const double arm = a - (c_t - d_l) * 3 / 8;
    out.push_back({P::LLA_1, Util(B_z * 3 * 1000 / (f_ysd * t * 4 * L_e / Sqrt3), f_ysd / Sqrt3)});
    out.push_back({P::LLA_2, Util(arm * (B_z / 2 * 1000) / (f_ysd * W_c), f_ysd)});
    {
        const double s = arm * 0.5 / W_c, tau = 3 / (t * 4 * L_e);
        out.push_back({P::LLA_3, Util(B_z * std::sqrt(s * s + 3 * tau * tau) * 1000 / (f_ysd * 1.1), f_ysd)});
    }
    const double f_ycd = r.V("f_ycd"), g_t = k.GetG_t();
    const double h_t = r.M("h_t"), t_t = r.M("t_t");
    const double A_T = r.M("n_t") * r.M("b_t") * (h_t - g_t) / (2 * h_t) * 0.8;
    out.push_back(
        {P::LLA_4, Util((B_x / 4) / (t_t * A_T) / (std::min(f_ysd, f_ycd) / Sqrt3) * 1000, f_ysd / Sqrt3)});

    // Washer factors (e/d_l ratios) and the shared section values
    const auto beta = [](double e2) { return std::max(std::min(e2 - 0.5, 1.0), 0.3); };
    const auto alpha = [](double e1) { return 1.32 * e1 - 0.12 - 0.16 * e1 * e1; };
    const double x_beta = beta(r.M("e_2x/d_l")), x_alpha = alpha(r.M("e_1x/d_l"));
    const double y_beta = beta(r.M("e_2y/d_l")), y_alpha = alpha(r.M("e_1y/d_l"));
    const double S = r.M("S"), s_t = r.M("s_t"), d_s = r.M("d_s"), st = s_t - t_t, W_ZU = r.M("W_ZU");
    const double q = (l_t * c_t - Pi * S * S / 4) / (l_t * 2 * c_t);
    const double W_s = l_t * 1.25 * st * st / 6;
    const double alpha_red = r.V("alpha_red");
    const double ct = c_t - d_l;
    double last4;
    if (!c.standardWasher) {
        const double f_usd = r.V("f_usd"), v4 = f_ysd / Sqrt3; // carried from the toothing
        out.push_back({P::X_V1, Util(B_x * 1000 / (f_usd * x_alpha * d_s * st / 1.25) / x_beta, v4)});
        out.push_back({P::Y_V1, Util(B_y * 1000 / (f_usd * y_beta * y_alpha * d_s * st / 1.25), v4)});
        out.push_back({P::Z_V1_1, Util(B_z * 3 * 1000 * q / (f_ysd * 2 * l_t * st / Sqrt3), v4)});
        out.push_back({P::Z_V1_2, Util((c_t - S) / 4 * B_z * 1000 * q / (f_ysd * W_s), v4)});
        const double s = (c_t - S) / 4 * q / W_s, tau = 3 * q / (st * 2 * l_t);
        out.push_back({P::Z_V1_3, Util(B_z * std::sqrt(s * s + 3 * tau * tau) * 1000 / (f_ysd * 1.1), v4)});
        out.push_back({P::XY_V1_1, Util(B_y * alpha_red * 1.5 / (f_ysd * 2 * d_l * t_t / Sqrt3) * 1000, v4)});
        const double sigma_1 = B_x * (s_t * 0.5 / 2) / (d_l * 1.25 * t_t * t_t / 6) +
                               B_x * 0.5 / (t_t * d_l) +
                               r.M("alpha_1") * 0.5 * B_y * alpha_red / (t_t * 1.25 * d_l * d_l / 6);
        out.push_back({P::XY_V1_2, Util(sigma_1 / f_ysd * 1000, v4)});
        const double tau_1 = B_y * alpha_red * 1.5 / (t_t * 2 * d_l);
        out.push_back(
            {P::XY_V1_3, Util(std::sqrt(sigma_1 * sigma_1 + 3 * tau_1 * tau_1) * 1000 / (f_ysd * 1.1), v4)});
        out.push_back({P::XY_V1_4, Util(B_y * alpha_red * 1.5 / (f_ysd * 2 * ct * st / Sqrt3) * 1000, v4)});
        const double sigma_2 = B_x * (s_t * 0.5 / 2) / (ct * 1.25 * st * st / 6) + B_x * 0.5 / (st * ct) +
                               r.M("alpha_2") * 0.5 * B_y * alpha_red / (W_ZU * 1.25);
        out.push_back({P::XY_V1_5, Util(sigma_2 / f_ysd * 1000, v4)});
        const double tau_2 = B_y * alpha_red * 1.5 / (st * 2 * ct);
        out.push_back(
            {P::XY_V1_6, Util(std::sqrt(sigma_2 * sigma_2 + 3 * tau_2 * tau_2) * 1000 / (f_ysd * 1.1), v4)});
        last4 = v4;
    } else {
        const double f_ucd = r.V("f_ucd");
        out.push_back(
            {P::X_V2, Util(B_x * 1000 / (f_ucd * x_alpha * d_s * st / 1.25) / x_beta, f_ysd / Sqrt3)});
        out.push_back(
            {P::Y_V2, Util(B_y * 1000 / (f_ucd * y_beta * y_alpha * d_s * st / 1.25), f_ysd / Sqrt3)});
        out.push_back({P::Z_V2_1, Util(B_z * 3 * 1000 * q / (f_ycd * 2 * l_t * st / Sqrt3), f_ycd / Sqrt3)});
        out.push_back({P::Z_V2_2, Util((c_t - S) / 4 * B_z * 1000 * q / (f_ycd * W_s), f_ycd)});
        const double s = (c_t - S) / 4 * q / W_s, tau = 3 * q / (st * 2 * l_t);
        out.push_back(
            {P::Z_V2_3, Util(B_z * std::sqrt(s * s + 3 * tau * tau) * 1000 / (f_ycd * 1.1), f_ycd)});
        out.push_back(
            {P::XY_V2_1, Util(B_y * alpha_red * 1.5 / (f_ycd * 2 * ct * st / Sqrt3) * 1000, f_ycd / Sqrt3)});
        const double W_2 = ct * 1.25 * st * st / 6;
        const double sigma_X = (s_t / 2 - t_t / 2) * (B_x * 0.5) / W_2 + B_x * 0.5 / (st * ct) +
                               (l_t + g_t) * 0.5 / 4 * B_y * alpha_red / (W_ZU * 1.25);
        out.push_back({P::XY_V2_2, Util(sigma_X / f_ycd * 1000, f_ycd)});
        const double tau_X = B_y * alpha_red * 1.5 / (2 * ct * st / Sqrt3);
        out.push_back({P::XY_V2_3,
                       Util(std::sqrt(sigma_X * sigma_X + 3 * tau_X * tau_X) * 1000 / (f_ycd * 1.1), f_ycd)});
        const double R = std::sqrt((B_x / 2) * (B_x / 2) + (B_y / 2) * (B_y / 2));
        out.push_back({P::XY_V2_4, Util(R / (d_l * (l_t - g_t) / 2) * 1000 / (f_ysd / Sqrt3), f_ycd)});
        last4 = f_ycd;
    }

    // Geometry (mm); Value4 carried from the last washer proof
    const double f_min = r.M("f_min");
    out.push_back({P::SillPlateThickness, {k.GetF(), f_min, last4, k.GetF() >= f_min, ">="}});
    const double gAB = (k.GetL() - 16) - r.M("l_slot") - r.M("t_e") - 50 - r.M("b_fp") / 2 - k.GetE_();
    out.push_back({P::GeometryCheckAB, {gAB, 0, last4, gAB >= 0, ">="}});
    if (c.adjustable) {
        const double gAdj = k.GetE_() - a_tp / 2 + 50;
        out.push_back({P::GeometryCheckAdj, {gAdj, 0, last4, gAdj >= 0, ">="}});
    }
    return out;
}

// The run of one case: the basic case at the model and length, with line loads and a temperature
// difference so that every envelope value is in play.
TKIOResult CalculateRun(TKio& k, const TCaseSpec& c) {
    FillSingleRun(k, c.model, c.length);
    k.SetModalityAdjustable(c.adjustable);
    k.SetZLineStandard(c.standardWasher);
    k.SetAnchorVersion(c.version);
    k.SetL_l_thrustBearingToFontEdge(c.frontEdge);
    k.SetH_1k(1.5);
    k.SetV_1k(0.8);
    k.SetA_1y(40);
    // Odd models with a temperature difference whose elongation exceeds the washer's tolerance, so that
    // the reduction factor α_red of the washer's y-direction is above 0.
    k.SetDelta_T(c.model % 2 ? 150 : 40);
    return k.Calculate();
}

std::vector<TCaseSpec> Runs() {
    std::vector<TCaseSpec> runs;
    for (int model = 1; model <= 8; ++model)
        for (const double length : {400.0, 650.0, 950.0})
            for (const bool adjustable : {false, true})
                for (const bool washer2 : {false, true})
                    runs.push_back({model, length, adjustable, washer2,
                                    model % 2 ? TKIOAnchorVersion::NORMAL : TKIOAnchorVersion::ATTIKA});
    // Far from the slab's edge the spread area under the bearing reaches its cap of three times the
    // bearing area.
    for (int model = 1; model <= 8; ++model)
        runs.push_back({model, 650, true, true, TKIOAnchorVersion::NORMAL, 250});
    return runs;
}

// Every proof of 104 runs (all models at three lengths, both modalities, both washers, both versions,
// and far from the slab's edge) against its formula.
TEST(ProofFormulas, EveryProofOfEveryRunByHand) {
    int compared = 0;
    for (const TCaseSpec& c : Runs()) {
        TKio k;
        const TKIOResult result = CalculateRun(k, c);
        ASSERT_TRUE(result.ProofDB) << Name(c);
        const TRun run{k};
        const auto expected = HandProofs(run, c);
        // The run evaluates exactly these proofs, in this order.
        ASSERT_EQ(result.ProofDB->Count(), static_cast<int>(expected.size())) << Name(c);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(result.ProofDB->KeyAt(static_cast<int>(i)), expected[i].first) << Name(c) << " #" << i;
            ExpectProof(*result.ProofDB, expected[i].first, expected[i].second, Name(c));
            ++compared;
        }
    }
    EXPECT_GT(compared, 104 * 29);
}

// The spread area under the front bearing is capped at three times the bearing area in some runs and
// not in others: both branches of the formula are pinned.
TEST(ProofFormulas, RunsReachTheCapOfTheSpreadArea) {
    int capped = 0, spread = 0;
    for (const TCaseSpec& c : Runs()) {
        TKio k;
        FillSingleRun(k, c.model, c.length);
        k.SetL_l_thrustBearingToFontEdge(c.frontEdge);
        k.Calculate();
        const TModelDB& m = k.GetModelDB();
        ++(m[ModelKey::A_c1] / m[ModelKey::A_c0] > 9 ? capped : spread);
    }
    EXPECT_GT(capped, 0);
    EXPECT_GT(spread, 0);
}

// Some runs load the washer in y (α_red above 0), others not: the terms in B_y · α_red are pinned.
TEST(ProofFormulas, RunsLoadTheWasherInY) {
    int loaded = 0, unloaded = 0;
    for (const TCaseSpec& c : Runs()) {
        TKio k;
        CalculateRun(k, c);
        ++(k.GetValueDB()[ValueKey::alpha_red] > 0 ? loaded : unloaded);
    }
    EXPECT_GT(loaded, 0);
    EXPECT_GT(unloaded, 0);
}

// The runs reach both verdicts of most proofs: a table of fulfilled proofs alone would not notice a
// reversed comparison.
TEST(ProofFormulas, RunsReachBothVerdicts) {
    std::map<ProofKey, std::pair<int, int>> seen; // fulfilled, failed
    for (const TCaseSpec& c : Runs()) {
        TKio k;
        const TKIOResult result = CalculateRun(k, c);
        for (int i = 0; i < result.ProofDB->Count(); ++i) {
            auto& [ok, failed] = seen[result.ProofDB->KeyAt(i)];
            ++(result.ProofDB->ProofAt(i).IsProof ? ok : failed);
        }
    }
    int both = 0;
    for (const auto& [key, counts] : seen)
        both += counts.first > 0 && counts.second > 0;
    EXPECT_GE(both, 8);
}

} // namespace

namespace {

// A dimension that leaves no area, lever or section (planted through the special anchor's free
// geometry or the tooth play): the proofs built on it are not computable and failed, and no utilisation
// of the run is negative and fulfilled.
struct TDegenerate {
    const char* name;
    std::function<void(TKio&, TKIOSpecialAnchor&)> plant;
    std::vector<ProofKey> notComputable;
};

void PrintTo(const TDegenerate& c, std::ostream* os) { *os << c.name; }

class DegenerateGeometry : public ::testing::TestWithParam<TDegenerate> {};

TEST_P(DegenerateGeometry, IsNotComputableAndFails) {
    const TDegenerate& c = GetParam();
    TKio k;
    FillSingleRun(k, 9, 600);
    k.SetModalityAdjustable(true);
    k.SetH_1k(1.5);
    k.SetV_1k(0.8);
    k.SetA_1y(40);
    TKIOSpecialAnchor anchor = k.GetSpecialAnchor();
    c.plant(k, anchor);
    k.SetSpecialAnchor(anchor);
    const TKIOResult r = k.Calculate();
    ASSERT_TRUE(r.ProofDB);
    for (const ProofKey key : c.notComputable) {
        ASSERT_TRUE(r.ProofDB->Contains(key)) << KeyName(key);
        const TKIOProof& p = r.ProofDB->Get(key);
        EXPECT_EQ(p.Operator, "!") << KeyName(key) << " " << p.Value1;
        EXPECT_FALSE(p.IsProof) << KeyName(key);
    }
    for (int i = 0; i < r.ProofDB->Count(); ++i) {
        const TKIOProof& p = r.ProofDB->ProofAt(i);
        if (p.Operator == "<=" && p.Value2 == 1.0) {
            EXPECT_FALSE(p.Value1 < 0 && p.IsProof) << KeyName(r.ProofDB->KeyAt(i)) << " " << p.Value1;
        }
    }
    EXPECT_FALSE(r.IsAllProof);
}

INSTANTIATE_TEST_SUITE_P(
    Plants, DegenerateGeometry,
    ::testing::Values(
        // Tooth play above the tooth height: the teeth have no area (h_t − g_t < 0).
        TDegenerate{"ToothPlayAboveToothHeight",
                    [](TKio& k, TKIOSpecialAnchor&) { k.SetG_t(1.6); },
                    {ProofKey::LLA_4}},
        // Tooth play longer than the washer's toothed length: no contact length (l_t − g_t < 0).
        TDegenerate{"ToothPlayBeyondTheToothedLength",
                    [](TKio& k, TKIOSpecialAnchor&) { k.SetG_t(130); },
                    {ProofKey::LLA_4, ProofKey::XY_V2_4}},
        // No tooth thickness.
        TDegenerate{"NoToothThickness", [](TKio&, TKIOSpecialAnchor& a) { a.T_t = 0; }, {ProofKey::LLA_4}},
        // The bolt wider than the washer: no net area beside the hole, no lever (c_t − S < 0).
        TDegenerate{"BoltWiderThanTheWasher",
                    [](TKio&, TKIOSpecialAnchor& a) { a.S = 60; },
                    {ProofKey::Z_V2_1, ProofKey::Z_V2_2, ProofKey::Z_V2_3}},
        // The slot wider than the washer: no section beside it (c_t − d_l < 0).
        TDegenerate{"SlotWiderThanTheWasher",
                    [](TKio&, TKIOSpecialAnchor& a) { a.D_L = 50; },
                    {ProofKey::XY_V2_1, ProofKey::XY_V2_2, ProofKey::XY_V2_3}},
        // The threaded plate narrower than its hole: no section (a_tp − d_1 < 0).
        TDegenerate{"ThreadedPlateNarrowerThanItsHole",
                    [](TKio&, TKIOSpecialAnchor& a) { a.A_tp = 20; },
                    {ProofKey::LLI_1, ProofKey::LLI_2, ProofKey::LLI_3}},
        // No weld throat: the welds carry nothing.
        TDegenerate{"NoWeldThroat", [](TKio&, TKIOSpecialAnchor& a) { a.A = 0; }, {ProofKey::LLI_4}}),
    [](const ::testing::TestParamInfo<TDegenerate>& info) { return std::string(info.param.name); });

} // namespace
