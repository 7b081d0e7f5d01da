// Proofs of the anchor body: load-bearing safety at A, B and C, plate buckling of the profile walls,
// and the inner design moment of the fixed end (reinforcement, concrete, weld seams).
//
// Each proof states at its site what it compared: the acting value S and the whole resistance R of
// eta = S / R in one unit, the envelope values S is built from, and the Value4 the print-outs show.

#include <cmath>

#include "ClassKio.h"
#include "KioCalcHelpers.h"
#include "KioConstants.h"
#include "KioProofCatalogue.h"

using namespace kio::calc;

namespace {

const double Sqrt3 = std::sqrt(3.0);

} // namespace

void TKio::AddProof(ProofKey key, const TKIOProof& proof) {
    // A utilisation against a resistance that is zero, negative or no number is not computable.
    if (proof.Operator == "<=" && proof.Value2 == 1.0 &&
        !(proof.Resistance > 0 && std::isfinite(proof.Resistance) && !std::isnan(proof.Value1))) {
        TKIOProof p = proof;
        MakeNotComputable(p);
        FProofDB->Add(key, p);
        return;
    }
    FProofDB->Add(key, proof);
}

void TKio::EvaluateBodyProofs() {
    using MK = ModelKey;
    using VK = ValueKey;
    using PV = ProofValueKey;
    using DK = DesignKey;
    using EK = EnvelopeKind;
    const TModelDB& m = FModelDB;
    TProofValueDB& pv = FProofValueDB;
    auto store = [&pv](PV key, double value) {
        pv.Add(key, value);
        return value;
    };

    // Section values (kN, kNm, mm, mm², mm³) and strengths (N/mm²)
    const double V_plzd = m[MK::V_plzd], V_plyd = m[MK::V_plyd], M_plyd = m[MK::M_plyd];
    const double z_s = m[MK::z_s], z_0 = m[MK::z_0], BB = m[MK::BB], t = m[MK::t], r = m[MK::r_];
    const double b_1 = m[MK::b_1], b_2 = m[MK::b_2], h = m[MK::h], A = m[MK::A], W_y = m[MK::W_y],
                 W_z = m[MK::W_z];
    const double i = m[MK::i], phi = m[MK::phi], a_w = m[MK::a_w], l_w = m[MK::l_w];
    const double f_ysd = FValueDB[VK::f_ysd], f_yd = FValueDB[VK::f_yd], A_s = FValueDB[VK::A_s],
                 d = FValueDB[VK::d], E_cm = FValueDB[VK::E_cm], f_cd = FValueDB[VK::f_cd];

    // --- Load-bearing safety at A, B and C ---------------------------------------------------------
    struct Point {
        ProofKey proof;
        DK N, M_y, M_z, V_y, V_z;
        PV vzRatio, vyRatio, myd0, sheet1, sheet2, redM, value;
    };
    const Point points[3] = {
        {ProofKey::StructuralSafetyA, DK::N_d_A, DK::M_y_d_A, DK::M_z_d_A, DK::V_y_d_A, DK::V_z_d_li_A,
         PV::V_zd_A_V_plzd, PV::V_y_d_A_V_plyd, PV::M_yd_0A, PV::Sheet1_posA, PV::Sheet2_posA,
         PV::redM_plyd_A, PV::Value_structural_safety_posA},
        {ProofKey::StructuralSafetyB, DK::N_d_B, DK::M_y_d_B, DK::M_z_d_B, DK::V_y_d_B, DK::V_z_d_B,
         PV::V_zd_B_V_plzd, PV::V_y_d_B_V_plyd, PV::M_yd_0B, PV::Sheet1_posB, PV::Sheet2_posB,
         PV::redM_plyd_B, PV::Value_structural_safety_posB},
        {ProofKey::StructuralSafetyC, DK::N_d_C, DK::M_y_d_C, DK::M_z_d_C, DK::V_y_d_C, DK::V_z_d_C,
         PV::V_zd_C_V_plzd, PV::V_y_d_C_V_plyd, PV::M_yd_0C, PV::Sheet1_posC, PV::Sheet2_posC,
         PV::redM_plyd_C, PV::Value_structural_safety_posC},
    };
    // Reduction factor of the plastic moment for a shear ratio; a ratio above 1 cannot be carried
    // and clears the flag, a ratio that fits no band (NaN) gives 0.
    auto shearFactor = [this](double ratio) {
        if (ratio <= 1.0 / 3.0)
            return 1.0;
        const double m = 1 - ratio * ratio;
        if (m >= 0)
            return std::sqrt(m);
        if (m < 0) {
            FIsWorkloadCalculate = false;
            return 1.0;
        }
        return 0.0;
    };

    FIsWorkloadCalculate = true;
    for (int n = 0; n < 3; ++n) {
        const Point& P = points[n];
        double V_zd;
        if (n == 0) {
            // Larger magnitude of the shear left and right of the support
            V_zd = store(PV::V_zd_A, Larger(std::fabs(Env(EK::MaxAbs, DK::V_z_d_li_A)),
                                            std::fabs(Env(EK::MaxAbs, DK::V_z_de_re_A))));
        } else {
            V_zd = Env(EK::MaxAbs, P.V_z);
        }
        const double N = Env(EK::MaxAbs, P.N);     // kN
        const double M_y = Env(EK::MaxAbs, P.M_y); // kNm
        const double M_z = Env(EK::MaxAbs, P.M_z); // kNm
        const double V_y = Env(EK::MaxAbs, P.V_y); // kN
        const double rz = store(P.vzRatio, V_zd / V_plzd);
        const double ry = store(P.vyRatio, V_y / V_plyd);
        const double e = (z_s - z_0) / mm_per_m; // m
        const double M_yd_0 = store(P.myd0, std::fabs(M_y - N * e));
        const double sheet1 = store(P.sheet1, shearFactor(rz));
        const double sheet2 = store(P.sheet2, shearFactor(ry));
        const double redM_plyd = store(P.redM, sheet2 * (sheet1 * M_plyd));
        const double M0 = M_yd_0 * mm_per_m;                     // kNmm
        const double Mz = std::fabs(M_z * mm_per_m);             // kNmm
        const double F2 = 2 * (N * N / 4 + Mz * Mz / (BB * BB)); // chord force squared, kN²
        const double T = redM_plyd * F2 * mm_per_m;
        const double Aeff = sheet1 * sheet2 * t;
        const double root = std::sqrt(T / (f_ysd * Aeff / N_per_kN) + M0 * M0);
        const double eta = store(P.value, (M0 + root) / (redM_plyd * 2 * mm_per_m));
        // Half the numerator (kNm) against the reduced plastic moment of the point
        TKIOProof proof = Utilisation(eta, (M0 + root) / 2 / mm_per_m, redM_plyd, 0,
                                      {{EK::MaxAbs, P.M_y}, {EK::MaxAbs, P.N}, {EK::MaxAbs, P.M_z}});
        if (!FIsWorkloadCalculate) {
            MakeNotComputable(proof);
            proof.Acting = proof.Resistance = NoValue;
        }
        AddProof(P.proof, proof);
    }

    // --- Plate buckling of the profile walls -------------------------------------------------------
    const double eps = std::sqrt(f_yRef / Ff_ysk * FE_seky / E_ref);
    {
        const double ahead = store(PV::ahead_buckling_top_chord, (b_2 - (r + t)) / t);
        const double edge = store(PV::edge_buckling_top_chord, 11 * eps);
        AddProof(ProofKey::Buckling1, Comparison(ahead, edge, "<=", edge >= ahead, 0, {}));
    }
    {
        const double ahead = store(PV::ahead_buckling_web, (h - 2 * (r + t)) / t);
        const double edge = store(PV::edge_buckling_web, 37 * eps);
        AddProof(ProofKey::Buckling2, Comparison(ahead, edge, "<=", edge >= ahead, 0, {}));
    }
    {
        const double ahead = store(PV::ahead_buckling_bottom_chord, (b_1 - 2 * (r + t)) / t);
        const double edge = store(PV::edge_buckling_bottom_chord, 37 * eps);
        AddProof(ProofKey::Buckling3, Comparison(ahead, edge, "<=", edge >= ahead, 0, {}));
    }
    double sigma_min;
    {
        // Smallest edge stress at A (N/mm²)
        const double minN_A = Env(EK::Min, DK::N_d_A), minM_yA = Env(EK::Min, DK::M_y_d_A),
                     minM_zA = Env(EK::Min, DK::M_z_d_A);
        sigma_min = store(PV::buckling_minFd, minN_A * N_per_kN / A + minM_yA * Nmm_per_kNm / W_y -
                                                  std::fabs(minM_zA * Nmm_per_kNm / W_z));
        AddProof(ProofKey::Buckling4,
                 Comparison(sigma_min, -f_ysd, ">=", sigma_min >= -f_ysd, 0,
                            {{EK::Min, DK::N_d_A}, {EK::Min, DK::M_y_d_A}, {EK::Min, DK::M_z_d_A}}));
    }
    {
        const double ahead = pv[PV::ahead_buckling_top_chord];
        const double edge = store(PV::edge_buckling_top_chord_minFd,
                                  12.9 * std::sqrt(f_yRef / std::fabs(sigma_min) * FE_seky / E_ref));
        AddProof(ProofKey::Buckling5, Comparison(ahead, edge, "<=", edge >= ahead, 0, {}));
    }

    // --- Inner design moment of the fixed end: acting moment (Nmm) over the lever (i - phi) ---------
    // Acting value and resistance are moments (kNm): the inner lever times the resisting force.
    const double M_yC = Env(EK::MaxAbs, DK::M_y_d_C);
    const double M_act = std::fabs(M_yC) * Nmm_per_kNm;
    const TReads readsM_yC = {{EK::MaxAbs, DK::M_y_d_C}};
    {
        const double M_Rd = (i - phi) * A_s * f_yd; // Nmm
        AddProof(ProofKey::Reinforcement,
                 Utilisation(store(PV::value_reinforcement, M_act / ((i - phi) * A_s * f_yd)),
                             std::fabs(M_yC), M_Rd / Nmm_per_kNm, f_yd, readsM_yC));
    }
    {
        const double x = d * 3.5 / (3.5 + 2.0); // compression zone, strains 3.5 : 2.0 per mille
        const double A_c = (b_1 + phi) * x;     // mm²
        const double n = E_s / E_cm;            // modular ratio
        const double F_c = f_cd * 0.8 * (A_s * n + A_c) * Sqrt3; // N
        AddProof(ProofKey::Concrete,
                 Utilisation(store(PV::value_concrete, M_act / ((i - phi) * F_c)), std::fabs(M_yC),
                             (i - phi) * F_c / Nmm_per_kNm, f_cd, readsM_yC));
    }
    {
        const double M_Rd = (i - phi) * f_yd * l_w * 4 * a_w * 0.7; // Nmm
        AddProof(ProofKey::Weldseam,
                 Utilisation(store(PV::value_weldseam, M_act / ((i - phi) * f_yd * l_w * 4 * a_w * 0.7)),
                             std::fabs(M_yC), M_Rd / Nmm_per_kNm, 0.7 * f_yd, readsM_yC));
    }
}
