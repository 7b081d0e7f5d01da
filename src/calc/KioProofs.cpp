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
#include "KioProofFormulas.h"

using namespace kio::calc;
namespace proofs = kio::proofs;

// Hands a formula the list for its intermediate values, or null while recording is off; `Note`
// accepts null and then only returns its value. The pointer leads into the array owned by
// `FProofTerms`, so it must not be kept beyond `RecordProofTerms(false)`.
proofs::TTerms* TKio::Terms(ProofKey key) {
    if (!FProofTerms)
        return nullptr;
    proofs::TTerms& terms = (*FProofTerms)[static_cast<int>(key)];
    // Restarting the count lets a repeated evaluation overwrite the old terms. Without it the list
    // would grow with each run until `Add` drops entries at its capacity of 24.
    terms.Count = 0;
    return &terms;
}

// Switching on while already on keeps the recorded terms; switching off frees them all, which
// invalidates pointers obtained from `Terms` or `ProofTerms`.
void TKio::RecordProofTerms(bool on) {
    if (!on)
        FProofTerms.reset();
    else if (!FProofTerms)
        FProofTerms = std::make_unique<std::array<proofs::TTerms, ProofKeyCount>>();
}

// While recording is on, the result is non-null for a proof that has not been evaluated too; its
// list then has `Count` 0.
const proofs::TTerms* TKio::ProofTerms(ProofKey key) const {
    return FProofTerms ? &(*FProofTerms)[static_cast<int>(key)] : nullptr;
}

// Files a proof under its key after screening utilisations, which are recognised by the operator
// "<=" together with the limit 1. Proofs with another operator or limit are filed unchanged. An
// infinite resistance is rejected as well, since it would give eta = 0 and look like a perfect
// pass.
void TKio::AddProof(ProofKey key, const TKIOProof& proof) {
    // A utilisation against a resistance that is zero, negative or no number is not computable.
    if (proof.Operator == "<=" && proof.Value2 == 1.0 &&
        !(proof.Resistance > 0 && std::isfinite(proof.Resistance) && !std::isnan(proof.Value1))) {
        // The caller's record is const, so the marking is done on a copy.
        TKIOProof p = proof;
        MakeNotComputable(p);
        FProofDB->Add(key, p);
        return;
    }
    FProofDB->Add(key, proof);
}

// Evaluates the body proofs in a fixed order, taking forces from the envelopes and section values
// and strengths from the databases, so these must be filled beforehand. Every proof goes out
// through `AddProof`. Later blocks reuse results of earlier ones: the fifth buckling proof needs
// the ratio of the first and the stress of the fourth.
void TKio::EvaluateBodyProofs() {
    using MK = ModelKey;
    using VK = ValueKey;
    using PV = ProofValueKey;
    using DK = DesignKey;
    using EK = EnvelopeKind;
    const TModelDB& m = FModelDB;
    TProofValueDB& pv = FProofValueDB;
    // Returns the value it stores, so that the printed number and the one used in the proof are
    // the same.
    auto store = [&pv](PV key, double value) {
        pv.Add(key, value);
        return value;
    };

    // Section values (kN, kNm, mm, mm², mm³) and strengths (N/mm²)
    const double V_plzd = m[MK::V_plzd], V_plyd = m[MK::V_plyd], M_plyd = m[MK::M_plyd];
    // `r` is the corner radius here; inside the loop over the points the name is shadowed by the
    // result record.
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
    // The rows are filled by position, so their entries must follow the field order of `Point`,
    // with V_y before V_z among the forces but the V_z ratio before the V_y ratio among the
    // results. Swapping two keys of the same type would still compile. A must stay first, because
    // the loop treats index 0 separately.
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
    // A shear ratio above 1 at one point marks that point and every later one not computable.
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
        const proofs::TSafetyResult r = proofs::StructuralSafety({.N = Env(EK::MaxAbs, P.N),
                                                                  .M_y = Env(EK::MaxAbs, P.M_y),
                                                                  .M_z = Env(EK::MaxAbs, P.M_z),
                                                                  .V_z = V_zd,
                                                                  .V_y = Env(EK::MaxAbs, P.V_y),
                                                                  .V_plzd = V_plzd,
                                                                  .V_plyd = V_plyd,
                                                                  .M_plyd = M_plyd,
                                                                  .z_s = z_s,
                                                                  .z_0 = z_0,
                                                                  .BB = BB,
                                                                  .t = t,
                                                                  .f_ysd = f_ysd},
                                                                 Terms(P.proof));
        // The intermediate values are stored before the shear check, so they remain available for
        // a point that turns out not computable.
        store(P.vzRatio, r.V_zRatio);
        store(P.vyRatio, r.V_yRatio);
        store(P.myd0, r.M_yd_0);
        store(P.sheet1, r.Sheet1);
        store(P.sheet2, r.Sheet2);
        store(P.redM, r.M_plyd_red);
        store(P.value, r.Ratio.Eta);
        // If B fails, A keeps its result while C is marked too, even with both of its own ratios
        // below 1. The flag is a member and keeps the outcome after the loop.
        FIsWorkloadCalculate = FIsWorkloadCalculate && r.Carried;
        TKIOProof proof = Utilisation(r.Ratio.Eta, r.Ratio.Acting, r.Ratio.Resistance, 0,
                                      {{EK::MaxAbs, P.M_y}, {EK::MaxAbs, P.N}, {EK::MaxAbs, P.M_z}});
        // `AddProof` would not catch this case: above a shear ratio of 1 the reduction factor is
        // set to 1, so the resistance can still be positive and finite and eta look plausible.
        if (!FIsWorkloadCalculate) {
            MakeNotComputable(proof);
            proof.Acting = proof.Resistance = NoValue;
        }
        AddProof(P.proof, proof);
    }

    // --- Plate buckling of the profile walls: width-to-thickness ratios against their limits --------
    const double eps = proofs::SlendernessEpsilon(Ff_ysk, FE_seky);
    {
        // An outstand has one corner, so r + t is deducted once; with b_2 = 40, r = 4 and t = 4
        // the ratio is 32 / 4 = 8.
        const double ahead = store(PV::ahead_buckling_top_chord, (b_2 - (r + t)) / t);
        // For f_ysk = 355 and E = 210000, ε is about 0.822 and the limit about 9.04 instead of 11.
        const double edge = store(PV::edge_buckling_top_chord, proofs::SlendernessOutstandChord * eps);
        AddProof(ProofKey::Buckling1, Comparison(ahead, edge, "<=", edge >= ahead, 0, {}));
    }
    {
        // The web lies between two corners, hence the double deduction: h = 100 with r = t = 4
        // gives 84 / 4 = 21.
        const double ahead = store(PV::ahead_buckling_web, (h - 2 * (r + t)) / t);
        const double edge = store(PV::edge_buckling_web, proofs::SlendernessInternalWall * eps);
        AddProof(ProofKey::Buckling2, Comparison(ahead, edge, "<=", edge >= ahead, 0, {}));
    }
    {
        const double ahead = store(PV::ahead_buckling_bottom_chord, (b_1 - 2 * (r + t)) / t);
        const double edge = store(PV::edge_buckling_bottom_chord, proofs::SlendernessInternalWall * eps);
        AddProof(ProofKey::Buckling3, Comparison(ahead, edge, "<=", edge >= ahead, 0, {}));
    }
    // Declared outside the block because the limit of the fifth buckling proof is derived from it
    // as well.
    double sigma_min;
    {
        // Smallest edge stress at A (N/mm²)
        sigma_min = store(PV::buckling_minFd,
                          proofs::SmallestEdgeStress(Env(EK::Min, DK::N_d_A), Env(EK::Min, DK::M_y_d_A),
                                                     Env(EK::Min, DK::M_z_d_A), A, W_y, W_z));
        // The comparison is signed, with the limit on the negative side: for f_ysd = 218, a stress
        // of -150 passes and -230 does not.
        AddProof(ProofKey::Buckling4,
                 Comparison(sigma_min, -f_ysd, ">=", sigma_min >= -f_ysd, 0,
                            {{EK::Min, DK::N_d_A}, {EK::Min, DK::M_y_d_A}, {EK::Min, DK::M_z_d_A}}));
    }
    {
        // Read back from the store, so the first buckling proof must have run before.
        const double ahead = pv[PV::ahead_buckling_top_chord];
        // The limit grows as the stress shrinks: with E = 210000, a stress of -60 gives ε_σ =
        // sqrt(240 / 60) = 2 and a limit of 25.8.
        const double edge =
            store(PV::edge_buckling_top_chord_minFd, proofs::SlendernessLimitUnderStress(sigma_min, FE_seky));
        AddProof(ProofKey::Buckling5, Comparison(ahead, edge, "<=", edge >= ahead, 0, {}));
    }

    // --- Inner design moment of the fixed end: moments (kNm) over the inner lever (i - phi) ----------
    const proofs::TFixedEndInput fixedEnd{.M_yC = Env(EK::MaxAbs, DK::M_y_d_C),
                                          .i = i,
                                          .phi = phi,
                                          .A_s = A_s,
                                          .f_yd = f_yd,
                                          .d = d,
                                          .b_1 = b_1,
                                          .E_cm = E_cm,
                                          .f_cd = f_cd,
                                          .l_w = l_w,
                                          .a_w = a_w};
    // All three fixed-end proofs are governed by the same envelope value, the largest |M_y,d| at
    // C.
    const TReads readsM_yC = {{EK::MaxAbs, DK::M_y_d_C}};
    {
        const proofs::TRatio x = proofs::Reinforcement(fixedEnd, Terms(ProofKey::Reinforcement));
        AddProof(ProofKey::Reinforcement,
                 Utilisation(store(PV::value_reinforcement, x.Eta), x.Acting, x.Resistance, f_yd, readsM_yC));
    }
    {
        const proofs::TRatio x = proofs::FixedEndConcrete(fixedEnd, Terms(ProofKey::Concrete));
        AddProof(ProofKey::Concrete,
                 Utilisation(store(PV::value_concrete, x.Eta), x.Acting, x.Resistance, f_cd, readsM_yC));
    }
    {
        const proofs::TRatio x = proofs::FixedEndWelds(fixedEnd, Terms(ProofKey::Weldseam));
        // The strength handed over for the print-out is the reduced one, for example 0.7 · 435 =
        // 304.5.
        AddProof(ProofKey::Weldseam, Utilisation(store(PV::value_weldseam, x.Eta), x.Acting, x.Resistance,
                                                 proofs::AlphaW_FixedEnd * f_yd, readsM_yC));
    }
}
