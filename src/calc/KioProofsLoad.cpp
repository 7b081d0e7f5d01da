// Proofs of the load introduction at the front pressure bearing (A) and the rear tension bearing (B),
// the serrated washer in its two variants, and the geometry checks.
//
// Each utilisation eta = S / R records S and the whole of R in one unit (kN, kNm or N/mm²): factors
// written in the numerator (1.5 / 2, 3, q, alpha_red) stay in S, the design strength with its area,
// section modulus, reduction and interaction factors forms R.

#include <cmath>

#include "ClassKio.h"
#include "KioCalcHelpers.h"
#include "KioConstants.h"

using namespace kio::calc;
namespace proofs = kio::proofs;

namespace {

// Relates a yield strength to the shear strength of the von Mises criterion, f / sqrt(3): 235
// N/mm² gives about 135.7 N/mm².
const double Sqrt3 = std::sqrt(3.0);

} // namespace

// Reads the model values, design strengths and force envelopes, so these must be complete before
// the call. Results go to two places: the plain utilisations to FProofValueDB, the full proof
// records to AddProof. FModalityAdjustable decides whether the threaded plate proofs are added,
// FZLineStandard which of the two washer families is. The ratios S / R are formed by the functions
// in kio::proofs; the code here gathers their input, guards the geometry and registers the
// outcome.
void TKio::EvaluateLoadIntroductionProofs() {
    using MK = ModelKey;
    using VK = ValueKey;
    using PV = ProofValueKey;
    using DK = DesignKey;
    using EK = EnvelopeKind;
    const TModelDB& m = FModelDB;
    const TValueDB& v = FValueDB;
    TProofValueDB& pv = FProofValueDB;
    // Returns the value it has just stored, so that a call can stand as an argument and the proof
    // record gets the same number as the value table.
    auto store = [&pv](PV key, double value) {
        pv.Add(key, value);
        return value;
    };

    // Envelope forces (kN) and moment (kNm)
    const double minA_z = Env(EK::Min, DK::A_z_d);
    const double A_z = Env(EK::MaxAbs, DK::A_z_d);
    const double M_yA = Env(EK::MaxAbs, DK::M_y_d_A);
    const double B_z = Env(EK::MaxAbs, DK::B_z_d);
    const double B_x = Env(EK::MaxAbs, DK::B_x_d);
    const double B_y = Env(EK::MaxAbs, DK::B_y_d);
    // Model values (mm, mm², kN, kNm)
    const double t = m[MK::t], r = m[MK::r_], b_1 = m[MK::b_1], M_plyd = m[MK::M_plyd], a_fp = m[MK::a_fp];
    const double a_tp = m[MK::a_tp], t_tp = m[MK::t_tp], d_1 = m[MK::d_1], a_w = m[MK::a_w],
                 N_Rd = m[MK::N_Rd];
    const double t_fp = m[MK::t_fp], A_c0 = m[MK::A_c0], A_c1 = m[MK::A_c1], d_l = m[MK::d_l],
                 c_t = m[MK::c_t];
    const double l_t = m[MK::l_t], h_t = m[MK::h_t], b_t = m[MK::b_t], n_t = m[MK::n_t], t_t = m[MK::t_t];
    const double s_t = m[MK::s_t], d_s = m[MK::d_s], S = m[MK::S], alpha_1 = m[MK::alpha_1],
                 alpha_2 = m[MK::alpha_2], W_ZU = m[MK::W_ZU];
    const double e_1x = m[MK::e_1x_d_l], e_2x = m[MK::e_2x_d_l], e_1y = m[MK::e_1y_d_l],
                 e_2y = m[MK::e_2y_d_l];
    const double f_min = m[MK::f_min], l_slot = m[MK::l_slot], t_e = m[MK::t_e], b_fp = m[MK::b_fp];
    // Design strengths (N/mm²)
    const double f_ysd = v[VK::f_ysd], f_ytd = v[VK::f_ytd], f_ywd = v[VK::f_ywd], f_ycd = v[VK::f_ycd];
    const double f_usd = v[VK::f_usd], f_ucd = v[VK::f_ucd], f_cd_deck = v[VK::f_cd_deck],
                 alpha_red = v[VK::alpha_red];
    const double g_t = Fg_t;

    // Envelope values the acting values are built from
    const TEnvelopeKey kA_z{EK::MaxAbs, DK::A_z_d}, kB_z{EK::MaxAbs, DK::B_z_d}, kB_x{EK::MaxAbs, DK::B_x_d},
        kB_y{EK::MaxAbs, DK::B_y_d};

    // --- Front pressure bearing ---------------------------------------------------------------------
    const double Value4_weldseam =
        proofs::AlphaW_FixedEnd * v[VK::f_yd]; // shown with the lift-off as with 4.3
    // NoLiftOff decides the verdict; Comparison receives the figures and the relation to go with
    // it. The Min envelope is named as the source because it is the one force this proof reads.
    AddProof(ProofKey::Takeoff,
             Comparison(minA_z, 0, ">", proofs::NoLiftOff(minA_z), Value4_weldseam, {{EK::Min, DK::A_z_d}}));

    {
        // The bearing force A_z lowers the plastic moment M_plyd available against M_yA. With R_dB
        // = 100 kN nothing is left of it at A_z of about 223.6 kN, so the resistance in w can fall
        // to zero or below and has to be tested before the proof is added.
        const proofs::TWebResult w = proofs::Web(M_yA, A_z, M_plyd, a_fp, t, r, f_ysd, Terms(ProofKey::Web));
        store(PV::R_dB, w.R_dB);
        TKIOProof web = Utilisation(store(PV::value_web, w.Ratio.Eta), w.Ratio.Acting, w.Ratio.Resistance,
                                    M_plyd, {{EK::MaxAbs, DK::M_y_d_A}});
        // A_z beyond sqrt(5) R_dB leaves no plastic moment: the reduction has left its range and the
        // web cannot carry the bearing force, whatever the sign of M_yA.
        if (w.Ratio.Resistance <= 0)
            MakeNotComputable(web);
        // Added only after the range test, so that the record goes in with its mark.
        AddProof(ProofKey::Web, web);
    }

    // One input record for LLI_1 to LLI_4, so that the four plate proofs cannot work with
    // different dimensions or strengths.
    const proofs::TThreadedPlateInput plate{.A_z = A_z,
                                            .b_1 = b_1,
                                            .t = t,
                                            .a_tp = a_tp,
                                            .t_tp = t_tp,
                                            .d_1 = d_1,
                                            .a_w = a_w,
                                            .f_ytd = f_ytd,
                                            .f_ywd = f_ywd};
    // A utilisation of the catalogue's proof `key`, its value stored under `value`.
    auto utilisation = [&](PV value, const proofs::TRatio& x, double value4, TReads reads) {
        // The eta from x is written to the value table and to the record in one step. value4 has
        // no part in the ratio: x is already computed when it is passed, so changing value4 leaves
        // the utilisation as it is.
        return Utilisation(store(value, x.Eta), x.Acting, x.Resistance, value4, reads);
    };
    // Without the adjustable modality LLI_1 to LLI_6 are not added here at all, which differs from
    // adding them as fulfilled: CountsAgainstVerdict returns false for a key the table does not
    // hold.
    if (FModalityAdjustable) {
        AddProof(ProofKey::LLI_1,
                 utilisation(PV::value_lli_1, proofs::ThreadedPlateShear(plate, Terms(ProofKey::LLI_1)),
                             f_ytd / Sqrt3, {kA_z}));
        // b_1 - 2 t is what remains of b_1 between two thicknesses t: b_1 = 60 and t = 5 leave 50
        // mm, t = 30 leaves none. RequirePositive gets this term because a zero or negative span
        // could otherwise yield a utilisation that looks harmless.
        AddProof(ProofKey::LLI_2,
                 RequirePositive(utilisation(PV::value_lli_2,
                                             proofs::ThreadedPlateBending(plate, Terms(ProofKey::LLI_2)),
                                             f_ytd, {kA_z}),
                                 {b_1 - 2 * t}));
        // The equivalent stress needs the cross-section as well as the span, so the width left
        // beside d_1 and the plate thickness join the guard. For a_tp = 50 and d_1 = 20 the net
        // width is 30 mm.
        AddProof(ProofKey::LLI_3,
                 RequirePositive(utilisation(PV::value_lli_3,
                                             proofs::ThreadedPlateEquivalent(plate, Terms(ProofKey::LLI_3)),
                                             f_ytd, {kA_z}),
                                 {b_1 - 2 * t, a_tp - d_1, t_tp}));
        // A weld with a_tp or a_w at zero has no area to carry A_z, hence these two terms. The
        // strength is that of the weld, f_ywd, not that of the plate.
        AddProof(ProofKey::LLI_4,
                 RequirePositive(utilisation(PV::value_lli_4,
                                             proofs::ThreadedPlateWelds(plate, Terms(ProofKey::LLI_4)), f_ywd,
                                             {kA_z}),
                                 {a_tp, a_w}));
        // N_Rd comes ready from the model as a force in kN, so no area or strength enters here and
        // the same number serves as value4.
        AddProof(ProofKey::LLI_5,
                 utilisation(PV::value_lli_5, proofs::AdjustingScrew(A_z, N_Rd, Terms(ProofKey::LLI_5)), N_Rd,
                             {kA_z}));
        // Punching concerns the part with thickness t_fp around the diameter d_1, so the strength
        // is f_ysd and not the threaded plate's f_ytd.
        AddProof(ProofKey::LLI_6,
                 utilisation(PV::value_lli_6, proofs::Punching(A_z, d_1, t_fp, f_ysd, Terms(ProofKey::LLI_6)),
                             f_ysd / Sqrt3, {kA_z}));
    }
    // Stands outside the modality branch, because A_z reaches the slab with either kind of anchor.
    AddProof(ProofKey::LLI_7,
             utilisation(PV::value_lli_7,
                         proofs::SlabConcrete(A_z, A_c0, A_c1, f_cd_deck, Terms(ProofKey::LLI_7)), f_cd_deck,
                         {kA_z}));

    // --- Rear tension bearing: chord and toothing ---------------------------------------------------
    const proofs::TChordInput chord{
        .B_z = B_z, .b_1 = b_1, .t = t, .d_l = d_l, .c_t = c_t, .l_t = l_t, .f_ysd = f_ysd};
    // Computed once and handed to all three chord proofs, so that they share the same lever and
    // section. This call records the terms of the geometry under LLA_1; a change there moves LLA_2
    // and LLA_3 too.
    const proofs::TChordGeometry cg = proofs::ChordGeometry(chord, Terms(ProofKey::LLA_1));
    AddProof(ProofKey::LLA_1,
             utilisation(PV::value_lla_1, proofs::ChordShear(chord, cg, Terms(ProofKey::LLA_1)),
                         f_ysd / Sqrt3, {kB_z}));
    // The bending moment rests on the lever, so a lever of zero or less has no meaning as a
    // bending case.
    AddProof(
        ProofKey::LLA_2,
        RequirePositive(utilisation(PV::value_lla_2, proofs::ChordBending(chord, cg, Terms(ProofKey::LLA_2)),
                                    f_ysd, {kB_z}),
                        {cg.lever}));
    // Bending and shear stress meet here, so the guard covers the lever and also the section
    // values W_c, L_e and t, any of which at zero would leave a stress undefined.
    AddProof(ProofKey::LLA_3,
             RequirePositive(utilisation(PV::value_lla_3,
                                         proofs::ChordEquivalent(chord, cg, Terms(ProofKey::LLA_3)), f_ysd,
                                         {kB_z}),
                             {cg.lever, cg.W_c, cg.L_e, t}));

    // Kept outside the block below because the washer proofs and the geometry checks pass it on as
    // their value4 as well.
    const double Value4_toothing = f_ysd / Sqrt3;
    {
        // Against the weaker of chord and washer steel
        const proofs::TToothingInput toothing{.B_x = B_x,
                                              .n_t = n_t,
                                              .b_t = b_t,
                                              .h_t = h_t,
                                              .g_t = g_t,
                                              .t_t = t_t,
                                              .f_ysd = f_ysd,
                                              .f_ycd = f_ycd};
        proofs::TTerms* terms = Terms(ProofKey::LLA_4);
        const proofs::TRatio x = proofs::Toothing(toothing, terms);
        // Serves only the guard; the ratio itself comes from Toothing. The area shrinks as g_t
        // approaches h_t: with h_t = 4 and g_t = 1 the quotient is 3 / 8, with g_t = 4 it is 0 and
        // no tooth contact is left to carry B_x.
        const double A_T = n_t * b_t * (h_t - g_t) / (2 * h_t) * proofs::ToothAreaFactor;
        AddProof(ProofKey::LLA_4,
                 RequirePositive(utilisation(PV::value_lla_4, x, Value4_toothing, {kB_x}), {A_T, t_t}));
    }

    // --- Serrated washer -------------------------------------------------------------------------------
    const proofs::TWasherFactors xf = proofs::WasherBearingFactors(e_1x, e_2x);
    // The factors depend on the edge distances of their own direction and not on the washer steel.
    // They are therefore computed and stored ahead of the branch and serve both variants.
    store(PV::x_beta_washer, xf.Beta);
    store(PV::x_alpha_washer, xf.Alpha);
    const proofs::TWasherFactors yf = proofs::WasherBearingFactors(e_1y, e_2y);
    store(PV::y_beta_washer, yf.Beta);
    store(PV::y_alpha_washer, yf.Alpha);

    // Net dimensions of the washer: s_t less t_t, and c_t less d_l. With c_t = 60 and d_l = 18 the
    // width left is 42 mm. Unsuitable input can make either one zero or negative, which is why
    // they return in the guards below.
    const double st_tt = s_t - t_t;
    const double ct_dl = c_t - d_l;
    // Shear (kN), bending (kNm) and equivalent stress (N/mm²) of the washer in z, in the washer's
    // strength f_d.
    auto addZ = [&](ProofKey shear, ProofKey bending, ProofKey equivalent, PV vShear, PV vBending,
                    PV vEquivalent, double f_d, double value4Shear, double value4Bending,
                    double value4Equivalent) {
        // f_d is the one strength that differs between the variants: f_ysd for the custom washer,
        // f_ycd for the standard one. The rest of the input is captured from the surrounding
        // method.
        const proofs::TWasherZInput z{.B_z = B_z, .l_t = l_t, .c_t = c_t, .S = S, .st_tt = st_tt, .f_d = f_d};
        // As with the chord, one geometry feeds three proofs and this call records its terms under
        // the shear proof.
        const proofs::TWasherZGeometry g = proofs::WasherZGeometry(z, Terms(shear));
        AddProof(shear, RequirePositive(utilisation(vShear, proofs::WasherZShear(z, g, Terms(shear)),
                                                    value4Shear, {kB_z}),
                                        {g.A_n}));
        // c_t - S joins the guard because bending needs a distance between these two as well as
        // the net area A_n.
        AddProof(bending, RequirePositive(utilisation(vBending, proofs::WasherZBending(z, g, Terms(bending)),
                                                      value4Bending, {kB_z}),
                                          {g.A_n, c_t - S}));
        // Takes over both earlier conditions and adds those of the section: W_s, the net thickness
        // and l_t.
        AddProof(equivalent,
                 RequirePositive(utilisation(vEquivalent, proofs::WasherZEquivalent(z, g, Terms(equivalent)),
                                             value4Equivalent, {kB_z}),
                                 {g.A_n, c_t - S, g.W_s, st_tt, l_t}));
    };

    // Exactly one family is added, the V1 keys here or the V2 keys in the other branch. A new
    // washer proof therefore needs its counterpart considered in both.
    if (!FZLineStandard) {
        // Custom washer; every proof shows the toothing's f_ysd / sqrt(3)
        const double value4 = Value4_toothing;
        // Bearing is measured against the ultimate strength f_usd, whereas the section proofs
        // further down use the yield strength f_ysd.
        AddProof(ProofKey::X_V1,
                 utilisation(PV::value_x_v1,
                             proofs::WasherBearingX(B_x, f_usd, xf, d_s, st_tt, Terms(ProofKey::X_V1)),
                             value4, {kB_x}));
        AddProof(ProofKey::Y_V1,
                 utilisation(PV::value_y_v1,
                             proofs::WasherBearingY(B_y, f_usd, yf, d_s, st_tt, Terms(ProofKey::Y_V1)),
                             value4, {kB_y}));
        addZ(ProofKey::Z_V1_1, ProofKey::Z_V1_2, ProofKey::Z_V1_3, PV::value_z_v1_1, PV::value_z_v1_2,
             PV::value_z_v1_3, f_ysd, value4, value4, value4);
        // Section 1: shear (kN), normal stress and equivalent stress (N/mm²)
        AddProof(ProofKey::XY_V1_1, utilisation(PV::value_xy_v1_1,
                                                proofs::WasherSectionShear(B_y, alpha_red, d_l, t_t, f_ysd,
                                                                           Terms(ProofKey::XY_V1_1)),
                                                value4, {kB_y}));
        // Held in a variable because two proofs need it: XY_V1_2 takes it alone, XY_V1_3 together
        // with tau_1. Both thus judge the same stress.
        const double sigma_1 = proofs::WasherSigma1(B_x, B_y, alpha_red, alpha_1, s_t, d_l, t_t);
        AddProof(
            ProofKey::XY_V1_2,
            RequirePositive(utilisation(PV::value_xy_v1_2,
                                        proofs::WasherSectionNormal(sigma_1, f_ysd, Terms(ProofKey::XY_V1_2)),
                                        value4, {kB_x, kB_y}),
                            {d_l, t_t, s_t}));
        // Uses the same width d_l and thickness t_t as the shear proof XY_V1_1, so the equivalent
        // stress belongs to that section.
        const double tau_1 = proofs::WasherSectionTau(B_y, alpha_red, d_l, t_t);
        AddProof(ProofKey::XY_V1_3,
                 RequirePositive(utilisation(PV::value_xy_v1_3,
                                             proofs::WasherSectionEquivalent(sigma_1, tau_1, f_ysd,
                                                                             Terms(ProofKey::XY_V1_3)),
                                             value4, {kB_x, kB_y}),
                                 {d_l, t_t, s_t}));
        // Section 2: shear (kN), normal stress and equivalent stress (N/mm²)
        AddProof(ProofKey::XY_V1_4, utilisation(PV::value_xy_v1_4,
                                                proofs::WasherSectionShear(B_y, alpha_red, ct_dl, st_tt,
                                                                           f_ysd, Terms(ProofKey::XY_V1_4)),
                                                value4, {kB_y}));
        // Section 2 lies in the remaining width ct_dl and thickness st_tt instead of d_l and t_t.
        // It also depends on W_ZU, which is why W_ZU appears in the guards of this section and not
        // in those of section 1.
        const double sigma_2 = proofs::WasherSigma2(B_x, B_y, alpha_red, alpha_2, s_t, ct_dl, st_tt, W_ZU);
        AddProof(
            ProofKey::XY_V1_5,
            RequirePositive(utilisation(PV::value_xy_v1_5,
                                        proofs::WasherSectionNormal(sigma_2, f_ysd, Terms(ProofKey::XY_V1_5)),
                                        value4, {kB_x, kB_y}),
                            {ct_dl, st_tt, s_t, W_ZU}));
        const double tau_2 = proofs::WasherSectionTau(B_y, alpha_red, ct_dl, st_tt);
        // Repeats the guard of XY_V1_5, because sigma_2 enters here too and carries the same
        // conditions.
        AddProof(ProofKey::XY_V1_6,
                 RequirePositive(utilisation(PV::value_xy_v1_6,
                                             proofs::WasherSectionEquivalent(sigma_2, tau_2, f_ysd,
                                                                             Terms(ProofKey::XY_V1_6)),
                                             value4, {kB_x, kB_y}),
                                 {ct_dl, st_tt, s_t, W_ZU}));
    } else {
        // Standard washer of cast steel; the bearing proofs show the toothing's f_ysd / sqrt(3), the
        // pressure on the Z-line the washer's f_ycd
        AddProof(ProofKey::X_V2,
                 utilisation(PV::value_x_v2,
                             proofs::WasherBearingX(B_x, f_ucd, xf, d_s, st_tt, Terms(ProofKey::X_V2)),
                             Value4_toothing, {kB_x}));
        AddProof(ProofKey::Y_V2,
                 utilisation(PV::value_y_v2,
                             proofs::WasherBearingY(B_y, f_ucd, yf, d_s, st_tt, Terms(ProofKey::Y_V2)),
                             Value4_toothing, {kB_y}));
        // Here value4 follows the kind of stress: f_ycd / sqrt(3) for shear, f_ycd for bending and
        // equivalent stress.
        addZ(ProofKey::Z_V2_1, ProofKey::Z_V2_2, ProofKey::Z_V2_3, PV::value_z_v2_1, PV::value_z_v2_2,
             PV::value_z_v2_3, f_ycd, f_ycd / Sqrt3, f_ycd, f_ycd);
        AddProof(ProofKey::XY_V2_1, utilisation(PV::value_xy_v2_1,
                                                proofs::WasherSectionShear(B_y, alpha_red, ct_dl, st_tt,
                                                                           f_ycd, Terms(ProofKey::XY_V2_1)),
                                                f_ycd / Sqrt3, {kB_y}));
        // Rectangular section modulus b h² / 6 with a factor on the width, needed only for the
        // guards: 42 mm by 10 mm gives 700 mm³ before the factor. The square hides a negative
        // st_tt, so st_tt has to be guarded on its own as well.
        const double W_2 = ct_dl * proofs::SectionModulusFactor * (st_tt * st_tt) / 6;
        const double sigma_X =
            proofs::WasherSigmaX(B_x, B_y, alpha_red, s_t, t_t, ct_dl, st_tt, l_t, g_t, W_ZU);
        AddProof(
            ProofKey::XY_V2_2,
            RequirePositive(utilisation(PV::value_xy_v2_2,
                                        proofs::WasherSectionNormal(sigma_X, f_ycd, Terms(ProofKey::XY_V2_2)),
                                        f_ycd, {kB_x, kB_y}),
                            {W_2, st_tt, ct_dl, s_t - t_t, l_t + g_t, W_ZU}));
        // The standard washer has its own shear stress function. Do not swap it for
        // WasherSectionTau of the custom washer without comparing the two.
        const double tau_X = proofs::WasherTauX(B_y, alpha_red, ct_dl, st_tt);
        AddProof(ProofKey::XY_V2_3,
                 RequirePositive(utilisation(PV::value_xy_v2_3,
                                             proofs::WasherSectionEquivalent(sigma_X, tau_X, f_ycd,
                                                                             Terms(ProofKey::XY_V2_3)),
                                             f_ycd, {kB_x, kB_y}),
                                 {W_2, st_tt, ct_dl, l_t + g_t, W_ZU}));
        // The ratio is formed with f_ysd, while value4 stays f_ycd as in the two proofs before.
        // l_t - g_t must be positive, otherwise no length is left to work with.
        AddProof(ProofKey::XY_V2_4,
                 RequirePositive(utilisation(PV::value_xy_v2_4,
                                             proofs::WasherBoltShear(B_x, B_y, d_l, l_t, g_t, f_ysd,
                                                                     Terms(ProofKey::XY_V2_4)),
                                             f_ycd, {kB_x, kB_y}),
                                 {d_l, l_t - g_t}));
    }

    // --- Geometry checks (mm) ---------------------------------------------------------------------------
    const double Value4_last = FZLineStandard ? f_ycd : Value4_toothing; // that of the washer's last proof
    // The geometry checks compare lengths and read no envelope, hence the empty list of sources. A
    // thickness equal to f_min passes.
    AddProof(ProofKey::SillPlateThickness, Comparison(Ff, f_min, ">=", Ff >= f_min, Value4_last, {}));
    {
        // g is the room left over, so 0 mm still passes and a negative value is the amount
        // missing.
        const double g = proofs::GeometryRoomAB(FL, l_slot, t_e, b_fp, Fe_);
        AddProof(ProofKey::GeometryCheckAB, Comparison(g, 0, ">=", g >= 0, Value4_last, {}));
    }
    // Depends on a_tp, the threaded plate's dimension, and so applies to the adjustable modality
    // alone.
    if (FModalityAdjustable) {
        const double g = proofs::GeometryRoomAdjustable(Fe_, a_tp);
        AddProof(ProofKey::GeometryCheckAdj, Comparison(g, 0, ">=", g >= 0, Value4_last, {}));
    }
}
