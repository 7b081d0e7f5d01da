/*
 * Computes, from forces, dimensions and strengths, the utilisation ratio (acting over resistance)
 * of one proof per routine, and passes the inputs and intermediate values to Note for the
 * print-out. The routines keep no state between calls, so results needed later travel through
 * return values or, for the shear flag, a reference. ChordGeometry and WasherZGeometry must run
 * before the proofs that take their result. The washer sigma and tau functions return kN/mm²,
 * which WasherSectionNormal and WasherSectionEquivalent turn into MPa. Many quotients write the
 * resistance out again beside the displayed one, so a changed formula has to be changed in both
 * places.
 */
#include "KioProofFormulas.h"

#include <numbers>

#include "KioCalcHelpers.h"
#include "KioConstants.h"

// The quotients keep the order of operations in which the proofs were validated: results are compared
// bit for bit.

namespace kio::proofs {

using namespace kio::calc;

namespace {

// Yield strength over √3 is the von Mises shear strength used throughout. std::sqrt is not
// portably constexpr, so the value may be set only at start-up, and a formula called from another
// file's static initialiser could read 0.
const double Sqrt3 = std::sqrt(3.0);
constexpr double Pi = std::numbers::pi;

} // namespace

using namespace unit;

// --- Load-bearing safety ---------------------------------------------------------------------------------

double ShearReduction(double ratio, bool& carried) {
    // Up to the threshold the shear force costs no moment resistance. Above it the factor is √(1 −
    // ratio²): a ratio of 0.8 beyond the threshold gives √0.36 = 0.6.
    if (ratio <= ShearRatioWithoutReduction)
        return 1.0;
    const double m = 1 - ratio * ratio;
    if (m >= 0)
        return std::sqrt(m);
    // For a ratio above 1 the root has no real value. At 1.2, m is −0.44, the flag is cleared and
    // the neutral factor 1.0 lets the calculation go on, so the overload shows in the flag and not
    // in the factor. The flag is never set back to true here.
    if (m < 0) {
        carried = false;
        return 1.0;
    }
    // Only NaN gets this far, because each comparison with it is false.
    return 0.0; // a ratio that is no number
}

// The utilisation is the positive root of M_red·η² − M0·η − F2 / (4·f·t_eff) = 0, where M0 is the
// moment about the shifted axis and F2 comes from the chord forces. Without normal force and M_z,
// F2 is 0, the root equals M0 and η falls back to M0 / M_red.
TSafetyResult StructuralSafety(const TSafetyInput& in, TTerms* terms) {
    TSafetyResult r;
    Note(terms, "N<sub>d</sub>", in.N, kN);
    Note(terms, "M<sub>y,d</sub>", in.M_y, kNm);
    Note(terms, "M<sub>z,d</sub>", in.M_z, kNm);
    Note(terms, "V<sub>z,d</sub>", in.V_z, kN);
    Note(terms, "V<sub>y,d</sub>", in.V_y, kN);
    Note(terms, "V<sub>pl,z,d</sub>", in.V_plzd, kN);
    Note(terms, "V<sub>pl,y,d</sub>", in.V_plyd, kN);
    Note(terms, "M<sub>pl,y,d</sub>", in.M_plyd, kNm);
    Note(terms, "z<sub>s</sub>", in.z_s, mm);
    Note(terms, "z<sub>0</sub>", in.z_0, mm);
    Note(terms, "b<sub>B</sub>", in.BB, mm);
    Note(terms, "t", in.t, mm);
    Note(terms, "f<sub>ysd</sub>", in.f_ysd, MPa);
    r.V_zRatio = Note(terms, "V<sub>z,d</sub> / V<sub>pl,z,d</sub>", in.V_z / in.V_plzd, One);
    r.V_yRatio = Note(terms, "V<sub>y,d</sub> / V<sub>pl,y,d</sub>", in.V_y / in.V_plyd, One);
    // N in kN times a lever in metres gives kNm, matching M_y. With z_s = 60, z_0 = 50 and N = 20
    // the moment shifts by 20 · 0.01 = 0.2 kNm.
    const double e = (in.z_s - in.z_0) / mm_per_m; // m
    r.M_yd_0 = Note(terms, "M<sub>y,d,0</sub>", std::fabs(in.M_y - in.N * e), kNm);
    // Both calls share one flag, so it stays false as soon as either direction exceeds a ratio of
    // 1.
    r.Sheet1 = Note(terms, "ρ<sub>z</sub>", ShearReduction(r.V_zRatio, r.Carried), One);
    r.Sheet2 = Note(terms, "ρ<sub>y</sub>", ShearReduction(r.V_yRatio, r.Carried), One);
    r.M_plyd_red = Note(terms, "M<sub>pl,y,d,red</sub>", r.Sheet2 * (r.Sheet1 * in.M_plyd), kNm);
    const double M0 = r.M_yd_0 * mm_per_m;          // kNmm
    const double Mz = std::fabs(in.M_z * mm_per_m); // kNmm
    // Equals the sum of the squares of the two chord forces N/2 + Mz/BB and N/2 − Mz/BB. For N =
    // 40 and Mz/BB = 10 these are 30 and 10, and 900 + 100 equals 2 · (400 + 100).
    const double F2 =
        Note(terms, "F<sub>d</sub><sup>2</sup>", 2 * (in.N * in.N / 4 + Mz * Mz / (in.BB * in.BB)),
             "kN²"); // chord force squared
    const double T = r.M_plyd_red * F2 * mm_per_m;
    // Holds a thickness in mm, not an area: the sheet thickness reduced by both shear factors.
    const double Aeff = Note(terms, "t<sub>eff</sub>", r.Sheet1 * r.Sheet2 * in.t, mm);
    // Dividing by N_per_kN brings the strength to kN/mm², so the first term comes out in (kNmm)²
    // like M0².
    const double root = std::sqrt(T / (in.f_ysd * Aeff / N_per_kN) + M0 * M0);
    r.Ratio.Eta = (M0 + root) / (r.M_plyd_red * 2 * mm_per_m);
    // The equivalent moment is chosen so that Acting over Resistance gives η again, apart from
    // rounding.
    r.Ratio.Acting = Note(terms, "M<sub>eq,d</sub>", (M0 + root) / 2 / mm_per_m, kNm);
    r.Ratio.Resistance = r.M_plyd_red;
    return r;
}

// --- Plate buckling ----------------------------------------------------------------------------------------

double SlendernessEpsilon(double f_ysk, double E_seky, TTerms* terms) {
    Note(terms, "f<sub>ysk</sub>", f_ysk, MPa);
    Note(terms, "E<sub>seky</sub>", E_seky, MPa);
    // Becomes 1 for steel with the reference strength and stiffness. Four times the yield strength
    // halves it, and four times the modulus doubles it.
    return Note(terms, "ε", std::sqrt(f_yRef / f_ysk * E_seky / E_ref), One);
}

double SmallestEdgeStress(double minN, double minM_y, double minM_z, double A, double W_y, double W_z,
                          TTerms* terms) {
    Note(terms, "min N<sub>d</sub><sup>A</sup>", minN, kN);
    Note(terms, "min M<sub>y,d</sub><sup>A</sup>", minM_y, kNm);
    Note(terms, "min M<sub>z,d</sub><sup>A</sup>", minM_z, kNm);
    Note(terms, "A", A, mm2);
    Note(terms, "W<sub>y</sub>", W_y, mm3);
    Note(terms, "W<sub>z</sub>", W_z, mm3);
    // N and M_y keep their signs, while M_z always lowers the result because it relieves one edge
    // and loads the other. With N = −10 kN on 500 mm² (−20), M_y = −0.5 kNm on 10000 mm³ (−50) and
    // M_z = ±0.1 kNm on 10000 mm³ (10), the result is −80 MPa.
    return Note(terms, "min σ<sub>d</sub><sup>A</sup>",
                minN * N_per_kN / A + minM_y * Nmm_per_kNm / W_y - std::fabs(minM_z * Nmm_per_kNm / W_z),
                MPa);
}

double SlendernessLimitUnderStress(double sigma_min, double E_seky, TTerms* terms) {
    Note(terms, "min σ<sub>d</sub><sup>A</sup>", sigma_min, MPa);
    Note(terms, "E<sub>seky</sub>", E_seky, MPa);
    // Uses the stress from SmallestEdgeStress in place of the yield strength, so a lightly
    // stressed section is allowed a greater slenderness. The magnitude is needed since compression
    // arrives negative and would make the root NaN.
    const double epsilon =
        Note(terms, "ε<sub>σ</sub>", std::sqrt(f_yRef / std::fabs(sigma_min) * E_seky / E_ref), One);
    return SlendernessUnderMinStress * epsilon;
}

namespace {
// Records the moment as a magnitude, as the fixed-end proofs use it, so the printed value agrees
// with their ratio.
void NoteFixedEnd(TTerms* terms, const TFixedEndInput& in) {
    Note(terms, "M<sub>y,d</sub><sup>C</sup>", std::fabs(in.M_yC), kNm);
    Note(terms, "i", in.i, mm);
    Note(terms, "φ", in.phi, mm);
}
} // namespace

// --- Fixed end: acting moment (Nmm) over the inner lever (i - phi)
// ------------------------------------------

TRatio Reinforcement(const TFixedEndInput& in, TTerms* terms) {
    const double M_act = std::fabs(in.M_yC) * Nmm_per_kNm;
    // Steel force times inner lever. With i − phi = 50 mm, A_s = 100 mm² and f_yd = 400 MPa this
    // is 2,000,000 Nmm, so a moment of 2 kNm gives a ratio of 1. The lever has to be positive for
    // the quotient to have a meaning.
    const double M_Rd = (in.i - in.phi) * in.A_s * in.f_yd; // Nmm
    NoteFixedEnd(terms, in);
    Note(terms, "A<sub>s</sub>", in.A_s, mm2);
    Note(terms, "f<sub>yd</sub>", in.f_yd, MPa);
    Note(terms, "i − φ", in.i - in.phi, mm);
    return {M_act / ((in.i - in.phi) * in.A_s * in.f_yd), std::fabs(in.M_yC),
            Note(terms, "M<sub>Rd,s</sub>", M_Rd / Nmm_per_kNm, kNm)};
}

TRatio FixedEndConcrete(const TFixedEndInput& in, TTerms* terms) {
    const double M_act = std::fabs(in.M_yC) * Nmm_per_kNm;
    NoteFixedEnd(terms, in);
    Note(terms, "d", in.d, mm);
    Note(terms, "b<sub>1</sub>", in.b_1, mm);
    Note(terms, "A<sub>s</sub>", in.A_s, mm2);
    Note(terms, "E<sub>cm</sub>", in.E_cm, MPa);
    Note(terms, "f<sub>cd</sub>", in.f_cd, MPa);
    // Depth of the compression zone from a linear strain distribution over d, by similar
    // triangles. Were the two strain constants equal, x would be d / 2.
    const double x = Note(terms, "x", in.d * StrainConcrete / (StrainConcrete + StrainReinforcement), mm);
    const double A_c = Note(terms, "A<sub>c</sub>", (in.b_1 + in.phi) * x, mm2);
    // Modular ratio: multiplied by n, the steel area counts as an equivalent concrete area and can
    // be added to A_c.
    const double n = Note(terms, "n", E_s / in.E_cm, One);
    const double F_c = Note(terms, "F<sub>c,d</sub>",
                            in.f_cd * StressBlockFactor * (in.A_s * n + A_c) * std::sqrt(3.0), "N");
    return {M_act / ((in.i - in.phi) * F_c), std::fabs(in.M_yC),
            Note(terms, "M<sub>Rd,c</sub>", (in.i - in.phi) * F_c / Nmm_per_kNm, kNm)};
}

TRatio FixedEndWelds(const TFixedEndInput& in, TTerms* terms) {
    const double M_act = std::fabs(in.M_yC) * Nmm_per_kNm;
    // The weld area is four seams of length l_w and throat a_w, acting on the same lever as the
    // reinforcement.
    const double M_Rd = (in.i - in.phi) * in.f_yd * in.l_w * 4 * in.a_w * AlphaW_FixedEnd; // Nmm
    NoteFixedEnd(terms, in);
    Note(terms, "f<sub>yd</sub>", in.f_yd, MPa);
    Note(terms, "l<sub>w</sub>", in.l_w, mm);
    Note(terms, "a<sub>w</sub>", in.a_w, mm);
    return {M_act / ((in.i - in.phi) * in.f_yd * in.l_w * 4 * in.a_w * AlphaW_FixedEnd), std::fabs(in.M_yC),
            Note(terms, "M<sub>Rd,w</sub>", M_Rd / Nmm_per_kNm, kNm)};
}

// --- Front pressure bearing ------------------------------------------------------------------------------

bool NoLiftOff(double minA_z) { return minA_z > 0; }

// Finds the web crippling resistance first, then lowers the plastic moment by the square of the
// bearing force over that resistance. R_dB is returned beside the ratio for the caller. M_yA
// enters with its sign; no magnitude is taken here.
TWebResult Web(double M_yA, double A_z, double M_plyd, double a_fp, double t, double r, double f_ysd,
               TTerms* terms) {
    TWebResult w;
    w.R_dB = Note(terms, "R<sub>dB</sub>",
                  (std::sqrt(WebCripplingBearingFactor * a_fp / t) + WebCripplingBearingBase) *
                      (1 - WebCripplingRadiusFactor * std::sqrt(r / t)) * WebCripplingAlpha * (t * t) *
                      std::sqrt(E_s * f_ysd) * WebCripplingInclination / N_per_kN,
                  kN);
    // Both forces are in kN, so their quotient has no unit. Doubling A_z makes the deduction from
    // the moment four times as large.
    const double M_Rd = M_plyd * (1 - WebMomentReduction * (A_z * A_z) / (w.R_dB * w.R_dB));
    w.Ratio = {M_yA / M_Rd, M_yA, Note(terms, "M<sub>Rd</sub>", M_Rd, kNm)};
    // The values the two were formed from, after them.
    Note(terms, "M<sub>y,d</sub><sup>A</sup>", M_yA, kNm);
    Note(terms, "A<sub>z,d</sub>", A_z, kN);
    Note(terms, "M<sub>pl,y,d</sub>", M_plyd, kNm);
    Note(terms, "a<sub>fp</sub>", a_fp, mm);
    Note(terms, "t", t, mm);
    Note(terms, "r", r, mm);
    Note(terms, "f<sub>ysd</sub>", f_ysd, MPa);
    return w;
}

namespace {
void NotePlate(TTerms* terms, const TThreadedPlateInput& in) {
    Note(terms, "A<sub>z,d</sub>", in.A_z, kN);
    Note(terms, "a<sub>tp</sub>", in.a_tp, mm);
    Note(terms, "d<sub>1</sub>", in.d_1, mm);
    Note(terms, "t<sub>tp</sub>", in.t_tp, mm);
}
} // namespace

TRatio ThreadedPlateShear(const TThreadedPlateInput& in, TTerms* terms) {
    NotePlate(terms, in);
    Note(terms, "f<sub>ytd</sub>", in.f_ytd, MPa);
    // Net section beside the hole: the plate width a_tp less d_1, times the thickness. The bearing
    // force is shared by two such sections, which is why the acting side is halved.
    const double V_Rd = in.f_ytd * in.t_tp * (in.a_tp - in.d_1) / Sqrt3; // N
    // A braced list is evaluated from left to right, so the acting value is recorded before the
    // resistance. Moving these Note calls into ordinary function arguments would lose that order.
    return {in.A_z * ShearPeakFactor / 2 * N_per_kN / (in.f_ytd * in.t_tp * (in.a_tp - in.d_1) / Sqrt3),
            Note(terms, "V<sub>d</sub>", in.A_z * ShearPeakFactor / 2, kN),
            Note(terms, "V<sub>pl,Rd</sub>", V_Rd / N_per_kN, kN)};
}

// Treats the plate as a simply supported beam of span b_1 − 2t with a central load, M = F·l/4. For
// A_z = 20 kN and a 40 mm span M is 200 kNmm; a net width of 40 mm, 10 mm thickness and 300 MPa
// resist the same 0.2 kNm, so the ratio is 1.
TRatio ThreadedPlateBending(const TThreadedPlateInput& in, TTerms* terms) {
    const double M_Rd = in.f_ytd * (in.a_tp - in.d_1) * (in.t_tp * in.t_tp) / 6; // Nmm
    NotePlate(terms, in);
    Note(terms, "b<sub>1</sub>", in.b_1, mm);
    Note(terms, "t", in.t, mm);
    Note(terms, "f<sub>ytd</sub>", in.f_ytd, MPa);
    return {in.A_z * (in.b_1 - 2 * in.t) / 4 * N_per_kN /
                (in.f_ytd * (in.a_tp - in.d_1) * (in.t_tp * in.t_tp) / 6),
            Note(terms, "M<sub>d</sub>", in.A_z * (in.b_1 - 2 * in.t) / 4 / mm_per_m, kNm),
            Note(terms, "M<sub>el,Rd</sub>", M_Rd / Nmm_per_kNm, kNm)};
}

TRatio ThreadedPlateEquivalent(const TThreadedPlateInput& in, TTerms* terms) {
    NotePlate(terms, in);
    Note(terms, "b<sub>1</sub>", in.b_1, mm);
    Note(terms, "t", in.t, mm);
    Note(terms, "f<sub>ytd</sub>", in.f_ytd, MPa);
    // Stresses per unit of A_z (1/mm²)
    const double sigma = (in.b_1 - 2 * in.t) * ShearPeakFactor / ((in.a_tp - in.d_1) * (in.t_tp * in.t_tp));
    // A literal, not derived from ShearPeakFactor, so a change to that constant does not reach
    // this stress. It does reach sigma above, where the constant stands for the 6/4 left over from
    // M = F·l/4 and W = b·t²/6.
    const double tau = 0.75 / (in.t_tp * (in.a_tp - in.d_1)); // 1.5 / 2 of A_z on the section
    Note(terms, "σ<sub>d</sub>", in.A_z * sigma * N_per_kN, MPa);
    Note(terms, "τ<sub>d</sub>", in.A_z * tau * N_per_kN, MPa);
    // Von Mises stress per unit of force. Both parts are proportional to A_z, so the force can be
    // multiplied in after the root.
    const double root = std::sqrt(sigma * sigma + 3 * (tau * tau));
    return {in.A_z * root * N_per_kN / (in.f_ytd * EquivalentStressAllowance),
            Note(terms, "σ<sub>v,d</sub>", in.A_z * root * N_per_kN, MPa),
            EquivalentStressAllowance * in.f_ytd};
}

TRatio ThreadedPlateWelds(const TThreadedPlateInput& in, TTerms* terms) {
    Note(terms, "A<sub>z,d</sub>", in.A_z, kN);
    Note(terms, "a<sub>tp</sub>", in.a_tp, mm);
    Note(terms, "a<sub>w</sub>", in.a_w, mm);
    Note(terms, "f<sub>ywd</sub>", in.f_ywd, MPa);
    // Two seams, each as long as the plate is wide, carry the whole bearing force.
    const double sigma_w = Note(terms, "σ<sub>w,d</sub>", in.A_z * N_per_kN / (in.a_tp * 2 * in.a_w), MPa);
    return {(in.A_z * N_per_kN / (in.a_tp * 2 * in.a_w)) / (in.f_ywd * AlphaW_Plate), sigma_w,
            AlphaW_Plate * in.f_ywd};
}

TRatio AdjustingScrew(double A_z, double N_Rd, TTerms* terms) {
    Note(terms, "A<sub>z,d</sub>", A_z, kN);
    Note(terms, "N<sub>Rd</sub>", N_Rd, kN);
    return {A_z / N_Rd, A_z, N_Rd};
}

TRatio Punching(double A_z, double d_1, double t_fp, double f_ysd, TTerms* terms) {
    // The sheared surface is a cylinder of diameter d_1 through the thickness t_fp.
    const double V_Rd = f_ysd * d_1 * Pi * t_fp / Sqrt3; // N
    Note(terms, "A<sub>z,d</sub>", A_z, kN);
    Note(terms, "d<sub>1</sub>", d_1, mm);
    Note(terms, "t<sub>fp</sub>", t_fp, mm);
    Note(terms, "f<sub>ysd</sub>", f_ysd, MPa);
    return {A_z * N_per_kN / (f_ysd * d_1 * Pi * t_fp / Sqrt3), A_z,
            Note(terms, "V<sub>Rd,p</sub>", V_Rd / N_per_kN, kN)};
}

TRatio SlabConcrete(double A_z, double A_c0, double A_c1, double f_cd_deck, TTerms* terms) {
    Note(terms, "A<sub>z,d</sub>", A_z, kN);
    Note(terms, "A<sub>c0</sub>", A_c0, mm2);
    Note(terms, "A<sub>c1</sub>", A_c1, mm2);
    Note(terms, "f<sub>cd</sub>", f_cd_deck, MPa);
    // Partial-area loading: the spread to A_c1 raises the strength by √(A_c1 / A_c0), capped at 3.
    // An area ratio of 4 doubles it, while 16 would give 4 and is held at 3; the cap governs once
    // A_c1 exceeds 9 · A_c0. A_c0 must not be zero.
    const double F_Rdu = Smaller(f_cd_deck * A_c0 * std::sqrt(A_c1 / A_c0), 3 * f_cd_deck * A_c0); // N
    return {A_z * N_per_kN / F_Rdu, A_z, Note(terms, "F<sub>Rdu</sub>", F_Rdu / N_per_kN, kN)};
}

// --- Rear tension bearing ------------------------------------------------------------------------------

TChordGeometry ChordGeometry(const TChordInput& in, TTerms* terms) {
    TChordGeometry g;
    Note(terms, "B<sub>z,d</sub>", in.B_z, kN);
    Note(terms, "b<sub>1</sub>", in.b_1, mm);
    Note(terms, "t", in.t, mm);
    Note(terms, "d<sub>l</sub>", in.d_l, mm);
    Note(terms, "c<sub>t</sub>", in.c_t, mm);
    Note(terms, "l<sub>t</sub>", in.l_t, mm);
    Note(terms, "f<sub>ysd</sub>", in.f_ysd, MPa);
    // Distance left on each side once t and d_l are taken from b_1. With b_1 = 41, t = 3 and d_l =
    // 14 it is 12 mm.
    g.a = Note(terms, "a", ((in.b_1 - in.t) - in.d_l) / 2, mm);
    const double k = (g.a - (in.c_t - in.d_l) / 4) * ChordLoadSpread;
    g.L_e = Note(terms, "L<sub>e</sub>", in.l_t + k, mm);
    g.W_c = Note(terms, "W<sub>c</sub>", g.L_e * SectionModulusFactor * (in.t * in.t) / 6, mm3);
    // Lever for ChordBending, shorter than a because the load is spread over c_t. With a = 12, c_t
    // = 22 and d_l = 14 it is 12 − 8 · 3/8 = 9 mm.
    g.lever = Note(terms, "e<sub>c</sub>", g.a - (in.c_t - in.d_l) * 3 / 8, mm);
    return g;
}

namespace {
// The chord's geometry once more for each of its proofs: every proof's record starts empty.
void NoteChord(TTerms* terms, const TChordInput& in, const TChordGeometry& g) {
    // A record that already holds entries, as when ChordGeometry has just written to it, must not
    // receive the same values twice. The null test has to come first because Count is read through
    // the pointer.
    if (!terms || terms->Count > 0)
        return;
    Note(terms, "B<sub>z,d</sub>", in.B_z, kN);
    Note(terms, "b<sub>1</sub>", in.b_1, mm);
    Note(terms, "t", in.t, mm);
    Note(terms, "d<sub>l</sub>", in.d_l, mm);
    Note(terms, "c<sub>t</sub>", in.c_t, mm);
    Note(terms, "l<sub>t</sub>", in.l_t, mm);
    Note(terms, "f<sub>ysd</sub>", in.f_ysd, MPa);
    Note(terms, "a", g.a, mm);
    Note(terms, "L<sub>e</sub>", g.L_e, mm);
    Note(terms, "W<sub>c</sub>", g.W_c, mm3);
    Note(terms, "e<sub>c</sub>", g.lever, mm);
}
} // namespace

TRatio ChordShear(const TChordInput& in, const TChordGeometry& g, TTerms* terms) {
    const double V_Rd = in.f_ysd * in.t * 4 * g.L_e / Sqrt3; // N
    // Has to precede the routine's own notes: once one of them is in the record, NoteChord would
    // find it filled and leave the geometry out.
    NoteChord(terms, in, g);
    return {in.B_z * RearShearFactor * N_per_kN / (in.f_ysd * in.t * 4 * g.L_e / Sqrt3),
            in.B_z * RearShearFactor, Note(terms, "V<sub>pl,Rd</sub>", V_Rd / N_per_kN, kN)};
}

TRatio ChordBending(const TChordInput& in, const TChordGeometry& g, TTerms* terms) {
    NoteChord(terms, in, g);
    // Half of B_z acts on each side of the chord, at the lever from ChordGeometry.
    return {g.lever * (in.B_z / 2 * N_per_kN) / (in.f_ysd * g.W_c),
            Note(terms, "M<sub>d</sub>", g.lever * (in.B_z / 2) / mm_per_m, kNm),
            Note(terms, "M<sub>el,Rd</sub>", in.f_ysd * g.W_c / Nmm_per_kNm, kNm)};
}

TRatio ChordEquivalent(const TChordInput& in, const TChordGeometry& g, TTerms* terms) {
    NoteChord(terms, in, g);
    // Stresses per unit of B_z (1/mm²)
    const double sigma = g.lever * 0.5 / g.W_c;
    // The same area of 4 · t · L_e as in ChordShear; the two have to change together.
    const double tau = RearShearFactor / (in.t * 4 * g.L_e);
    const double root = std::sqrt(sigma * sigma + 3 * (tau * tau));
    return {in.B_z * root * N_per_kN / (in.f_ysd * EquivalentStressAllowance),
            Note(terms, "σ<sub>v,d</sub>", in.B_z * root * N_per_kN, MPa),
            EquivalentStressAllowance * in.f_ysd};
}

TRatio Toothing(const TToothingInput& in, TTerms* terms) {
    Note(terms, "B<sub>x,d</sub>", in.B_x, kN);
    Note(terms, "n<sub>t</sub>", in.n_t, One);
    Note(terms, "b<sub>t</sub>", in.b_t, mm);
    Note(terms, "h<sub>t</sub>", in.h_t, mm);
    Note(terms, "g<sub>t</sub>", in.g_t, mm);
    Note(terms, "t<sub>t</sub>", in.t_t, mm);
    Note(terms, "f<sub>ysd</sub>", in.f_ysd, MPa);
    Note(terms, "f<sub>ycd</sub>", in.f_ycd, MPa);
    // The weaker of the two materials in the toothing governs.
    const double f_v = Note(terms, "f<sub>v,d</sub>", Smaller(in.f_ysd, in.f_ycd) / Sqrt3, MPa);
    // The quotient (h_t − g_t) / (2 · h_t) is the share of the tooth that counts: h_t = 2 and g_t
    // = 0.5 give 0.375. It reaches zero at g_t = h_t, so g_t has to stay below h_t.
    const double A_T = Note(terms, "A<sub>T</sub>",
                            in.n_t * in.b_t * (in.h_t - in.g_t) / (2 * in.h_t) * ToothAreaFactor, mm2);
    return {(in.B_x / 4) / (in.t_t * A_T) / f_v * N_per_kN,
            Note(terms, "τ<sub>d</sub>", (in.B_x / 4) * N_per_kN / (in.t_t * A_T), MPa), f_v};
}

// --- Serrated washer ---------------------------------------------------------------------------------------

TWasherFactors WasherBearingFactors(double e_1, double e_2) {
    // Alpha follows a parabola in e_1 and is not limited here. Beta grows linearly with e_2 and is
    // held between WasherBetaMin and WasherBetaMax.
    return {WasherAlphaLinear * e_1 - WasherAlphaConstant - WasherAlphaQuadratic * (e_1 * e_1),
            Larger(Smaller(e_2 - WasherBetaOffset, WasherBetaMax), WasherBetaMin)};
}

TRatio WasherBearingX(double B, double f_u, TWasherFactors f, double d_s, double st_tt, TTerms* terms) {
    Note(terms, "B<sub>d</sub>", B, kN);
    Note(terms, "f<sub>u,d</sub>", f_u, MPa);
    Note(terms, "α<sub>b</sub>", f.Alpha, One);
    Note(terms, "β<sub>b</sub>", f.Beta, One);
    Note(terms, "d<sub>s</sub>", d_s, mm);
    Note(terms, "s<sub>t</sub> − t<sub>t</sub>", st_tt, mm);
    const double A_b = Note(terms, "A<sub>b</sub>", d_s * st_tt / BearingAreaDivisor, mm2);
    // Beta divides last here but sits inside the denominator in WasherBearingY. The two agree
    // mathematically yet may differ in the last bit, so merging them could break the bitwise
    // comparison of results.
    return {B * N_per_kN / (f_u * f.Alpha * d_s * st_tt / BearingAreaDivisor) / f.Beta, B,
            Note(terms, "F<sub>b,Rd</sub>", f_u * f.Alpha * A_b * f.Beta / N_per_kN, kN)};
}

TRatio WasherBearingY(double B, double f_u, TWasherFactors f, double d_s, double st_tt, TTerms* terms) {
    Note(terms, "B<sub>d</sub>", B, kN);
    Note(terms, "f<sub>u,d</sub>", f_u, MPa);
    Note(terms, "α<sub>b</sub>", f.Alpha, One);
    Note(terms, "β<sub>b</sub>", f.Beta, One);
    Note(terms, "d<sub>s</sub>", d_s, mm);
    Note(terms, "s<sub>t</sub> − t<sub>t</sub>", st_tt, mm);
    const double A_b = Note(terms, "A<sub>b</sub>", d_s * st_tt / BearingAreaDivisor, mm2);
    return {B * N_per_kN / (f_u * f.Beta * f.Alpha * d_s * st_tt / BearingAreaDivisor), B,
            Note(terms, "F<sub>b,Rd</sub>", f_u * f.Beta * f.Alpha * A_b / N_per_kN, kN)};
}

TWasherZGeometry WasherZGeometry(const TWasherZInput& in, TTerms* terms) {
    TWasherZGeometry g;
    Note(terms, "B<sub>z,d</sub>", in.B_z, kN);
    Note(terms, "l<sub>t</sub>", in.l_t, mm);
    Note(terms, "c<sub>t</sub>", in.c_t, mm);
    Note(terms, "S", in.S, mm);
    Note(terms, "s<sub>t</sub> − t<sub>t</sub>", in.st_tt, mm);
    Note(terms, "f<sub>d</sub>", in.f_d, MPa);
    const double A_S = Pi * (in.S * in.S) / 4;
    g.A_n = Note(terms, "A<sub>n</sub>", in.l_t * in.c_t - A_S, mm2);
    // The net area over twice the gross area, so q would be 0.5 without the circle and is lower
    // with it. For l_t = 50, c_t = 30 and S = 20, (1500 − 314) / 3000 gives about 0.395.
    g.q = Note(terms, "q", g.A_n / (in.l_t * 2 * in.c_t), One);
    g.W_s = Note(terms, "W<sub>s</sub>", in.l_t * SectionModulusFactor * (in.st_tt * in.st_tt) / 6, mm3);
    return g;
}

// Records only its results; the inputs are noted by WasherZGeometry alone, unlike the chord
// proofs, which can repeat theirs.
TRatio WasherZShear(const TWasherZInput& in, const TWasherZGeometry& g, TTerms* terms) {
    const double V_Rd = in.f_d * 2 * in.l_t * in.st_tt / Sqrt3; // N
    return {(in.B_z * RearShearFactor * N_per_kN * g.q) / (in.f_d * 2 * in.l_t * in.st_tt / Sqrt3),
            Note(terms, "V<sub>d</sub>", in.B_z * RearShearFactor * g.q, kN),
            Note(terms, "V<sub>pl,Rd</sub>", V_Rd / N_per_kN, kN)};
}

TRatio WasherZBending(const TWasherZInput& in, const TWasherZGeometry& g, TTerms* terms) {
    // The lever is (c_t − S) / 4. With c_t = 30, S = 18, B_z = 20 kN and q = 0.4 the moment is 3 ·
    // 20 · 0.4 = 24 kNmm, or 0.024 kNm.
    return {((in.c_t - in.S) / 4 * in.B_z * N_per_kN * g.q) / (in.f_d * g.W_s),
            Note(terms, "M<sub>d</sub>", (in.c_t - in.S) / 4 * in.B_z * g.q / mm_per_m, kNm),
            Note(terms, "M<sub>el,Rd</sub>", in.f_d * g.W_s / Nmm_per_kNm, kNm)};
}

TRatio WasherZEquivalent(const TWasherZInput& in, const TWasherZGeometry& g, TTerms* terms) {
    // Stresses per unit of B_z (1/mm²)
    const double sigma = (in.c_t - in.S) / 4 * g.q / g.W_s;
    const double tau = RearShearFactor * g.q / (in.st_tt * 2 * in.l_t);
    const double root = std::sqrt(sigma * sigma + 3 * (tau * tau));
    Note(terms, "σ<sub>d</sub>", in.B_z * sigma * N_per_kN, MPa);
    Note(terms, "τ<sub>d</sub>", in.B_z * tau * N_per_kN, MPa);
    return {in.B_z * root * N_per_kN / (in.f_d * EquivalentStressAllowance),
            Note(terms, "σ<sub>v,d</sub>", in.B_z * root * N_per_kN, MPa),
            EquivalentStressAllowance * in.f_d};
}

TRatio WasherSectionShear(double B_y, double alpha_red, double w, double th, double f_d, TTerms* terms) {
    // Two equal sections of w by th carry the force together.
    const double V_Rd = f_d * 2 * w * th / Sqrt3; // N
    return {B_y * alpha_red * ShearPeakFactor / (f_d * 2 * w * th / Sqrt3) * N_per_kN,
            Note(terms, "V<sub>d</sub>", B_y * alpha_red * ShearPeakFactor, kN),
            Note(terms, "V<sub>pl,Rd</sub>", V_Rd / N_per_kN, kN)};
}

double WasherSigma1(double B_x, double B_y, double alpha_red, double alpha_1, double s_t, double d_l,
                    double t_t) {
    // Adds three stresses: bending from B_x across the thickness t_t, direct tension from B_x, and
    // bending from B_y with d_l as the section height. Forces stay in kN, so the sum is in kN/mm²;
    // alpha_1 acts as a lever in mm.
    return B_x * (s_t * WasherHalf / 2) / (d_l * SectionModulusFactor * (t_t * t_t) / 6) +
           B_x * WasherHalf / (t_t * d_l) +
           alpha_1 * WasherHalf * B_y * alpha_red / (t_t * SectionModulusFactor * (d_l * d_l) / 6);
}

double WasherSigma2(double B_x, double B_y, double alpha_red, double alpha_2, double s_t, double ct_dl,
                    double st_tt, double W_ZU) {
    // Built like WasherSigma1 for the section st_tt by ct_dl, except that the B_y part uses the
    // section modulus W_ZU handed in by the caller.
    return B_x * (s_t * WasherHalf / 2) / (ct_dl * SectionModulusFactor * (st_tt * st_tt) / 6) +
           B_x * WasherHalf / (st_tt * ct_dl) +
           alpha_2 * WasherHalf * B_y * alpha_red / (W_ZU * SectionModulusFactor);
}

double WasherSigmaX(double B_x, double B_y, double alpha_red, double s_t, double t_t, double ct_dl,
                    double st_tt, double l_t, double g_t, double W_ZU) {
    const double W_2 = ct_dl * SectionModulusFactor * (st_tt * st_tt) / 6;
    // Here the B_x lever is half the difference of s_t and t_t, for example 6 mm for 20 and 8. The
    // B_y lever depends on l_t + g_t instead of an alpha factor.
    return (s_t / 2 - t_t / 2) * (B_x * WasherHalf) / W_2 + B_x * WasherHalf / (st_tt * ct_dl) +
           (l_t + g_t) * WasherHalf / 4 * B_y * alpha_red / (W_ZU * SectionModulusFactor);
}

double WasherSectionTau(double B_y, double alpha_red, double w, double th) {
    return B_y * alpha_red * ShearPeakFactor / (th * 2 * w);
}

double WasherTauX(double B_y, double alpha_red, double ct_dl, double st_tt) {
    return B_y * alpha_red * ShearPeakFactor / (2 * ct_dl * st_tt / Sqrt3);
}

TRatio WasherSectionNormal(double sigma, double f_d, TTerms* terms) {
    // Expects sigma in kN/mm²: 0.12 becomes 120 MPa, and against f_d = 240 MPa the ratio is 0.5. A
    // stress already in MPa would come out a thousand times too large.
    return {sigma / f_d * N_per_kN, Note(terms, "σ<sub>d</sub>", sigma * N_per_kN, MPa), f_d};
}

TRatio WasherSectionEquivalent(double sigma, double tau, double f_d, TTerms* terms) {
    Note(terms, "σ<sub>d</sub>", sigma * N_per_kN, MPa);
    Note(terms, "τ<sub>d</sub>", tau * N_per_kN, MPa);
    const double root = std::sqrt(sigma * sigma + 3 * (tau * tau));
    return {root * N_per_kN / (f_d * EquivalentStressAllowance),
            Note(terms, "σ<sub>v,d</sub>", root * N_per_kN, MPa), EquivalentStressAllowance * f_d};
}

TRatio WasherBoltShear(double B_x, double B_y, double d_l, double l_t, double g_t, double f_ysd,
                       TTerms* terms) {
    Note(terms, "B<sub>x,d</sub>", B_x, kN);
    Note(terms, "B<sub>y,d</sub>", B_y, kN);
    Note(terms, "d<sub>l</sub>", d_l, mm);
    Note(terms, "l<sub>t</sub>", l_t, mm);
    Note(terms, "g<sub>t</sub>", g_t, mm);
    Note(terms, "f<sub>ysd</sub>", f_ysd, MPa);
    // Half of each force component, combined at right angles: B_x = 30 and B_y = 40 give √(15² +
    // 20²) = 25 kN.
    const double R =
        Note(terms, "R<sub>d</sub>", std::sqrt((B_x / 2) * (B_x / 2) + (B_y / 2) * (B_y / 2)), kN);
    // The area is d_l · (l_t − g_t) / 2, so l_t must exceed g_t. With 10 mm and 52 − 2 = 50 mm it
    // is 250 mm², and 25 kN produce 100 MPa.
    return {R / (d_l * (l_t - g_t) / 2) * N_per_kN / (f_ysd / Sqrt3),
            Note(terms, "τ<sub>d</sub>", R / (d_l * (l_t - g_t) / 2) * N_per_kN, MPa), f_ysd / Sqrt3};
}

// --- Geometry ---------------------------------------------------------------------------------------------

double GeometryRoomAB(double L, double l_slot, double t_e, double b_fp, double e) {
    // Length left over after everything that takes up L; a negative result means the parts need
    // more than there is. Only half of b_fp counts, so widening it by 10 mm costs 5 mm.
    return (L - AnchorEndAllowance) - l_slot - t_e - BearingClearance - b_fp / 2 - e;
}

// The clearance is added here, whereas GeometryRoomAB subtracts it. With e = 50 and a_tp = 60 the
// result is 20 mm plus the clearance.
double GeometryRoomAdjustable(double e, double a_tp) { return e - a_tp / 2 + BearingClearance; }

} // namespace kio::proofs
