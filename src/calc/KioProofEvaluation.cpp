// The evaluator of each proof: reads its envelope values, section values and strengths from the run,
// calls its formula (KioProofFormulas.h) and records what it compared.
//
// Each utilisation eta = S / R records S and the whole of R in one unit (kN, kNm or N/mm²): factors
// written in the numerator (1.5 / 2, 3, q, alpha_red) stay in S, the design strength with its area,
// section modulus, reduction and interaction factors forms R. Value4 is the design strength or
// resistance the print-outs show with the proof.

#include "KioProofEvaluation.h"

#include <cmath>

#include "KioCalcHelpers.h"
#include "KioConstants.h"

namespace kio::proofs::evaluate {

using namespace kio::calc;
using MK = ModelKey;
using VK = ValueKey;
using PV = ProofValueKey;
using DK = DesignKey;
using EK = EnvelopeKind;

namespace {

// Turns a yield strength into a shear strength by division. It may be set at program start and not
// at compile time, like the read lists and points below, so no evaluator should be called while
// globals of other files are still being initialised.
const double Sqrt3 = std::sqrt(3.0);

// These name the envelope values a proof reports as its source. The numbers themselves are fetched
// separately through c.Env, so an evaluator that starts to use another action needs both places
// changed.
const TEnvelopeKey kA_z{EK::MaxAbs, DK::A_z_d}, kB_z{EK::MaxAbs, DK::B_z_d}, kB_x{EK::MaxAbs, DK::B_x_d},
    kB_y{EK::MaxAbs, DK::B_y_d};

// Stores the utilisation under its key and builds the record from the stored number, so the table
// of values and the proof show the same figure. value4 goes along for display and does not enter
// the ratio.
TKIOProof Ratio(TProofContext& c, PV value, const TRatio& x, double value4, TReads reads) {
    return Utilisation(c.Store(value, x.Eta), x.Acting, x.Resistance, value4, reads);
}

// --- Load-bearing safety at A, B and C ------------------------------------------------------------------

struct TPoint {
    // Keys of the envelope values acting at the point. V_z is used by the evaluators of B and C; A
    // has two shears and passes its own choice.
    DK N, M_y, M_z, V_y, V_z;
    // Keys under which Safety stores its results. The points below are filled by position and
    // these fields share one type, so two swapped entries would compile and store under the wrong
    // name.
    PV vzRatio, vyRatio, myd0, sheet1, sheet2, redM, value;
};
// V_z names only the shear on the left of A here; SafetyA reads both sides itself.
const TPoint PointA{DK::N_d_A,       DK::M_y_d_A,       DK::M_z_d_A,        DK::V_y_d_A,
                    DK::V_z_d_li_A,  PV::V_zd_A_V_plzd, PV::V_y_d_A_V_plyd, PV::M_yd_0A,
                    PV::Sheet1_posA, PV::Sheet2_posA,   PV::redM_plyd_A,    PV::Value_structural_safety_posA};
const TPoint PointB{DK::N_d_B,       DK::M_y_d_B,       DK::M_z_d_B,        DK::V_y_d_B,
                    DK::V_z_d_B,     PV::V_zd_B_V_plzd, PV::V_y_d_B_V_plyd, PV::M_yd_0B,
                    PV::Sheet1_posB, PV::Sheet2_posB,   PV::redM_plyd_B,    PV::Value_structural_safety_posB};
const TPoint PointC{DK::N_d_C,       DK::M_y_d_C,       DK::M_z_d_C,        DK::V_y_d_C,
                    DK::V_z_d_C,     PV::V_zd_C_V_plzd, PV::V_y_d_C_V_plyd, PV::M_yd_0C,
                    PV::Sheet1_posC, PV::Sheet2_posC,   PV::redM_plyd_C,    PV::Value_structural_safety_posC};

// A shear ratio above 1 at one point marks that point and every later one not computable.
TKIOProof Safety(TProofContext& c, const TPoint& P, double V_zd, TTerms* terms) {
    const TModelDB& m = c.Model;
    // Actions come from the envelope, section values from the model and the strength from the
    // run's values. The named initialisers have to keep the order in which the input structure
    // declares its members.
    const TSafetyResult r = StructuralSafety({.N = c.Env(EK::MaxAbs, P.N),
                                              .M_y = c.Env(EK::MaxAbs, P.M_y),
                                              .M_z = c.Env(EK::MaxAbs, P.M_z),
                                              .V_z = V_zd,
                                              .V_y = c.Env(EK::MaxAbs, P.V_y),
                                              .V_plzd = m[MK::V_plzd],
                                              .V_plyd = m[MK::V_plyd],
                                              .M_plyd = m[MK::M_plyd],
                                              .z_s = m[MK::z_s],
                                              .z_0 = m[MK::z_0],
                                              .BB = m[MK::BB],
                                              .t = m[MK::t],
                                              .f_ysd = c.Values[VK::f_ysd]},
                                             terms);
    // The intermediate values are stored in every case, also when the point turns out not
    // computable, so they can still be looked up afterwards.
    c.Store(P.vzRatio, r.V_zRatio);
    c.Store(P.vyRatio, r.V_yRatio);
    c.Store(P.myd0, r.M_yd_0);
    c.Store(P.sheet1, r.Sheet1);
    c.Store(P.sheet2, r.Sheet2);
    c.Store(P.redM, r.M_plyd_red);
    c.Store(P.value, r.Ratio.Eta);
    // Once false, the flag stays false until SafetyA sets it again. If A is carried and B is not,
    // C is marked too, even where its own result is carried.
    c.Carried = c.Carried && r.Carried;
    TKIOProof proof = Utilisation(r.Ratio.Eta, r.Ratio.Acting, r.Ratio.Resistance, 0,
                                  {{EK::MaxAbs, P.M_y}, {EK::MaxAbs, P.N}, {EK::MaxAbs, P.M_z}});
    // Tests the flag of the run, not the result of this point alone, which is how a failure at an
    // earlier point reaches this one. The acting value and resistance are cleared as well, so no
    // pair is shown beside a utilisation that has none.
    if (!c.Carried) {
        MakeNotComputable(proof);
        proof.Acting = proof.Resistance = NoValue;
    }
    return proof;
}

// --- Plate buckling: width-to-thickness ratios against their limits -------------------------------------

double Epsilon(const TProofContext& c, TTerms* terms = nullptr) {
    // Takes the characteristic strength f_ysk, whereas the stress check in Buckling4 compares with
    // the design strength f_ysd.
    return SlendernessEpsilon(c.f_ysk, c.E_seky, terms);
}

// Records the dimensions of a wall's width-to-thickness ratio: the width `symbol`, r and t.
void NoteWall(const TProofContext& c, TTerms* terms, const char* symbol, double width) {
    Note(terms, symbol, width, unit::mm);
    Note(terms, "r", c.Model[ModelKey::r_], unit::mm);
    Note(terms, "t", c.Model[ModelKey::t], unit::mm);
}

// ahead is the finished ratio of the wall, limit only the factor in front of epsilon. With a
// factor of 11 and an epsilon of 0.9 the edge is 9.9: a wall at 9 passes, one at 10 fails.
TKIOProof Slenderness(TProofContext& c, PV aheadKey, double ahead, PV edgeKey, double limit, TTerms* terms) {
    // Note and Store both hand their number back, which allows recording and storing in one
    // expression.
    c.Store(aheadKey, Note(terms, "b/t", ahead, unit::One));
    // Epsilon is worked out before the outer Note is entered, so a derivation lists it ahead of
    // the limit that depends on it.
    const double edge =
        c.Store(edgeKey, Note(terms, "(b/t)<sub>lim</sub>", limit * Epsilon(c, terms), unit::One));
    // A wall exactly at its limit passes. The operator text and the verdict are separate arguments
    // and have to be changed together. The read list is empty because no action enters.
    return Comparison(ahead, edge, "<=", edge >= ahead, 0, {});
}

// --- Fixed end ----------------------------------------------------------------------------------------

TFixedEndInput FixedEnd(const TProofContext& c) {
    // One input for the three proofs of the fixed end. M_yC is its only value from the envelope,
    // so all three can share one read list.
    const TModelDB& m = c.Model;
    const TValueDB& v = c.Values;
    return {.M_yC = c.Env(EK::MaxAbs, DK::M_y_d_C),
            .i = m[MK::i],
            .phi = m[MK::phi],
            .A_s = v[VK::A_s],
            .f_yd = v[VK::f_yd],
            .d = v[VK::d],
            .b_1 = m[MK::b_1],
            .E_cm = v[VK::E_cm],
            .f_cd = v[VK::f_cd],
            .l_w = m[MK::l_w],
            .a_w = m[MK::a_w]};
}
// Belongs to the input above: a second action added there has to be named here too.
const TReads ReadsM_yC = {{EK::MaxAbs, DK::M_y_d_C}};

// --- Front bearing ------------------------------------------------------------------------------------

double MaxA_z(const TProofContext& c) { return c.Env(EK::MaxAbs, DK::A_z_d); }

// Input shared by LLI_1 to LLI_4. The evaluators keep a copy when they also have to check single
// dimensions of it.
TThreadedPlateInput Plate(const TProofContext& c) {
    const TModelDB& m = c.Model;
    return {.A_z = MaxA_z(c),
            .b_1 = m[MK::b_1],
            .t = m[MK::t],
            .a_tp = m[MK::a_tp],
            .t_tp = m[MK::t_tp],
            .d_1 = m[MK::d_1],
            .a_w = m[MK::a_w],
            .f_ytd = c.Values[VK::f_ytd],
            .f_ywd = c.Values[VK::f_ywd]};
}

// --- Rear bearing -------------------------------------------------------------------------------------

TChordInput Chord(const TProofContext& c) {
    // Input shared by LLA_1 to LLA_3. ChordGeometry derives the common section values from it, and
    // each proof then applies its own formula to both.
    const TModelDB& m = c.Model;
    return {.B_z = c.Env(EK::MaxAbs, DK::B_z_d),
            .b_1 = m[MK::b_1],
            .t = m[MK::t],
            .d_l = m[MK::d_l],
            .c_t = m[MK::c_t],
            .l_t = m[MK::l_t],
            .f_ysd = c.Values[VK::f_ysd]};
}

// Shear strength of the steel with f_ysd: 240 N/mm² gives 138.6 N/mm². It is a figure for display;
// the toothing's resistance is formed from f_ysd and f_ycd in the formula itself.
double Value4Toothing(const TProofContext& c) { return c.Values[VK::f_ysd] / Sqrt3; }

// --- Serrated washer ----------------------------------------------------------------------------------

double StTt(const TProofContext& c) { return c.Model[MK::s_t] - c.Model[MK::t_t]; }
// Zero or negative as soon as d_l reaches c_t. Proofs that form a stress with this width therefore
// pass it to RequirePositive.
double CtDl(const TProofContext& c) { return c.Model[MK::c_t] - c.Model[MK::d_l]; }
double B_x(const TProofContext& c) { return c.Env(EK::MaxAbs, DK::B_x_d); }
double B_y(const TProofContext& c) { return c.Env(EK::MaxAbs, DK::B_y_d); }
double AlphaRed(const TProofContext& c) { return c.Values[VK::alpha_red]; }

// The bearing factors of both directions, stored before the washer's first proof.
void WasherFactors(TProofContext& c) {
    // Sets c.X and c.Y together, although the first washer proof needs only c.X. The proof in y
    // reads c.Y afterwards, so the proof in x has to run before it in the same run.
    const TModelDB& m = c.Model;
    c.X = WasherBearingFactors(m[MK::e_1x_d_l], m[MK::e_2x_d_l]);
    c.Store(PV::x_beta_washer, c.X.Beta);
    c.Store(PV::x_alpha_washer, c.X.Alpha);
    c.Y = WasherBearingFactors(m[MK::e_1y_d_l], m[MK::e_2y_d_l]);
    c.Store(PV::y_beta_washer, c.Y.Beta);
    c.Store(PV::y_alpha_washer, c.Y.Alpha);
}

// The washer in z in the strength f_d of its steel: shear (kN), bending (kNm), equivalent stress (N/mm²).
TWasherZInput WasherZ(const TProofContext& c, double f_d) {
    // The caller chooses the steel through f_d: f_ysd for the custom washer, f_ycd for the
    // standard one. The geometry is the same for both.
    const TModelDB& m = c.Model;
    return {.B_z = c.Env(EK::MaxAbs, DK::B_z_d),
            .l_t = m[MK::l_t],
            .c_t = m[MK::c_t],
            .S = m[MK::S],
            .st_tt = StTt(c),
            .f_d = f_d};
}
TKIOProof ZShear(TProofContext& c, PV key, double f_d, double value4, TTerms* terms) {
    // The geometry is worked out anew in each of the three z proofs, so every one of them can be
    // evaluated and derived on its own.
    const TWasherZInput z = WasherZ(c, f_d);
    const TWasherZGeometry g = WasherZGeometry(z, terms);
    // The ratio is formed first and its dimensions are checked afterwards. That order works
    // because a floating-point division by zero gives infinity or no number and does not stop the
    // program.
    return RequirePositive(Ratio(c, key, WasherZShear(z, g, terms), value4, {kB_z}), {g.A_n});
}
TKIOProof ZBending(TProofContext& c, PV key, double f_d, double value4, TTerms* terms) {
    const TWasherZInput z = WasherZ(c, f_d);
    const TWasherZGeometry g = WasherZGeometry(z, terms);
    // Bending needs c_t − S to be positive as well as the net area.
    return RequirePositive(Ratio(c, key, WasherZBending(z, g, terms), value4, {kB_z}), {g.A_n, z.c_t - z.S});
}
TKIOProof ZEquivalent(TProofContext& c, PV key, double f_d, double value4, TTerms* terms) {
    const TWasherZInput z = WasherZ(c, f_d);
    const TWasherZGeometry g = WasherZGeometry(z, terms);
    // Combines shear and bending, so the conditions of both apply, together with the section
    // modulus W_s and the dimensions s_t − t_t and l_t.
    return RequirePositive(Ratio(c, key, WasherZEquivalent(z, g, terms), value4, {kB_z}),
                           {g.A_n, z.c_t - z.S, g.W_s, z.st_tt, z.l_t});
}

// The values the stresses of the custom washer's sections 1 and 2 and of the standard washer are formed
// from, recorded for a derivation.
void NoteForces(const TProofContext& c, TTerms* terms) {
    // Recording only: the formulas fetch these forces again through the same helpers, so the
    // derivation and the result use equal numbers.
    Note(terms, "B<sub>x,d</sub>", B_x(c), unit::kN);
    Note(terms, "B<sub>y,d</sub>", B_y(c), unit::kN);
    Note(terms, "α<sub>red</sub>", AlphaRed(c), unit::One);
}
// Sigma1 and the shear stress take no terms, so their inputs would be absent from a derivation.
// The evaluators call this first, which puts the inputs ahead of the stresses formed from them.
void NoteSection1(const TProofContext& c, TTerms* terms) {
    const TModelDB& m = c.Model;
    NoteForces(c, terms);
    Note(terms, "α<sub>1</sub>", m[MK::alpha_1], unit::One);
    Note(terms, "s<sub>t</sub>", m[MK::s_t], unit::mm);
    Note(terms, "d<sub>l</sub>", m[MK::d_l], unit::mm);
    Note(terms, "t<sub>t</sub>", m[MK::t_t], unit::mm);
    Note(terms, "f<sub>ysd</sub>", c.Values[VK::f_ysd], unit::MPa);
}
// The counterpart for section 2. It records the differences c_t − d_l and s_t − t_t as finished
// numbers because the formulas receive them in that form.
void NoteSection2(const TProofContext& c, TTerms* terms) {
    const TModelDB& m = c.Model;
    NoteForces(c, terms);
    Note(terms, "α<sub>2</sub>", m[MK::alpha_2], unit::One);
    Note(terms, "s<sub>t</sub>", m[MK::s_t], unit::mm);
    Note(terms, "c<sub>t</sub> − d<sub>l</sub>", CtDl(c), unit::mm);
    Note(terms, "s<sub>t</sub> − t<sub>t</sub>", StTt(c), unit::mm);
    Note(terms, "W<sub>ZU</sub>", m[MK::W_ZU], unit::mm3);
    Note(terms, "f<sub>ysd</sub>", c.Values[VK::f_ysd], unit::MPa);
}
// Lists the inputs of SigmaX, which needs l_t and g_t beyond those of section 2, and the strength
// f_ycd in place of f_ysd.
void NoteStandardWasher(const TProofContext& c, TTerms* terms) {
    const TModelDB& m = c.Model;
    NoteForces(c, terms);
    Note(terms, "s<sub>t</sub>", m[MK::s_t], unit::mm);
    Note(terms, "t<sub>t</sub>", m[MK::t_t], unit::mm);
    Note(terms, "c<sub>t</sub> − d<sub>l</sub>", CtDl(c), unit::mm);
    Note(terms, "s<sub>t</sub> − t<sub>t</sub>", StTt(c), unit::mm);
    Note(terms, "l<sub>t</sub>", m[MK::l_t], unit::mm);
    Note(terms, "g<sub>t</sub>", c.g_t, unit::mm);
    Note(terms, "W<sub>ZU</sub>", m[MK::W_ZU], unit::mm3);
    Note(terms, "f<sub>ycd</sub>", c.Values[VK::f_ycd], unit::MPa);
}

// Normal stress of the custom washer's sections 1 and 2 and of the standard washer (kN/mm²).
double Sigma1(const TProofContext& c) {
    // The result is in kN/mm² while the strengths are in N/mm². The evaluators pass both on
    // unchanged, so the section formulas have to be given exactly this unit.
    const TModelDB& m = c.Model;
    return WasherSigma1(B_x(c), B_y(c), AlphaRed(c), m[MK::alpha_1], m[MK::s_t], m[MK::d_l], m[MK::t_t]);
}
double Sigma2(const TProofContext& c) {
    // Uses alpha_2 and the section modulus W_ZU where Sigma1 uses alpha_1 and the dimensions d_l
    // and t_t.
    const TModelDB& m = c.Model;
    return WasherSigma2(B_x(c), B_y(c), AlphaRed(c), m[MK::alpha_2], m[MK::s_t], CtDl(c), StTt(c),
                        m[MK::W_ZU]);
}
double SigmaX(const TProofContext& c) {
    // Takes t_t by itself and also within s_t − t_t, so t_t cannot be dropped as a duplicate of
    // the difference.
    const TModelDB& m = c.Model;
    return WasherSigmaX(B_x(c), B_y(c), AlphaRed(c), m[MK::s_t], m[MK::t_t], CtDl(c), StTt(c), m[MK::l_t],
                        c.g_t, m[MK::W_ZU]);
}
// Width times thickness squared over 6, scaled by the factor. A width of 60 and a thickness of 10
// give 60 · 100 / 6 = 1000 mm³ before scaling. It serves only the dimension checks of XY_V2_2 and
// XY_V2_3. The square hides a negative thickness: −2 gives the same as 2, so the thickness has to
// be checked separately.
double W_2(const TProofContext& c) { return CtDl(c) * SectionModulusFactor * (StTt(c) * StTt(c)) / 6; }

// The geometry proofs have no strength of their own and carry on the one shown before them.
// Changing Value4 in XY_V2_4 or XY_V1_6 therefore means changing it here.
double Value4Last(const TProofContext& c) {
    return c.ZLineStandard ? c.Values[VK::f_ycd] : Value4Toothing(c); // that of the washer's last proof
}

} // namespace

// --- 3.1 ----------------------------------------------------------------------------------------------

TKIOProof SafetyA(TProofContext& c, TTerms* terms) {
    // Starts the chain of the three points afresh. A has to run before B and C, or they would
    // judge by a flag left from before.
    c.Carried = true;
    // Larger magnitude of the shear left and right of the support
    const double V_zd = c.Store(PV::V_zd_A, Larger(std::fabs(c.Env(EK::MaxAbs, DK::V_z_d_li_A)),
                                                   std::fabs(c.Env(EK::MaxAbs, DK::V_z_de_re_A))));
    // With −42 kN on the left and 38 kN on the right, 42 is passed on. PointA.V_z alone would miss
    // a larger value on the right.
    return Safety(c, PointA, V_zd, terms);
}
TKIOProof SafetyB(TProofContext& c, TTerms* terms) {
    // One shear value is enough here. The result also depends on the flag left by A.
    return Safety(c, PointB, c.Env(EK::MaxAbs, PointB.V_z), terms);
}
TKIOProof SafetyC(TProofContext& c, TTerms* terms) {
    // Last of the three points, so it is marked not computable if A, B or C itself is not carried.
    return Safety(c, PointC, c.Env(EK::MaxAbs, PointC.V_z), terms);
}

// --- 3.3 ----------------------------------------------------------------------------------------------

TKIOProof Buckling1(TProofContext& c, TTerms* terms) {
    // This wall ends free, so only one corner, r + t, is taken off. With b_2 = 40, r = 4 and t = 3
    // the ratio is (40 − 7) / 3 = 11, which just passes the limit 11 · ε at ε = 1.
    const TModelDB& m = c.Model;
    NoteWall(c, terms, "b<sub>2</sub>", m[MK::b_2]);
    // The stored ratio is used again by Buckling5, which compares it with another limit.
    return Slenderness(c, PV::ahead_buckling_top_chord, (m[MK::b_2] - (m[MK::r_] + m[MK::t])) / m[MK::t],
                       PV::edge_buckling_top_chord, SlendernessOutstandChord, terms);
}
// The web lies between two corners, so r + t is taken off twice: h = 120, r = 4 and t = 3 give
// (120 − 14) / 3 = 35.3, below 37 at ε = 1.
TKIOProof Buckling2(TProofContext& c, TTerms* terms) {
    const TModelDB& m = c.Model;
    NoteWall(c, terms, "h", m[MK::h]);
    return Slenderness(c, PV::ahead_buckling_web, (m[MK::h] - 2 * (m[MK::r_] + m[MK::t])) / m[MK::t],
                       PV::edge_buckling_web, SlendernessInternalWall, terms);
}
// As for the web, with the width b_1 between two corners and the same limit factor.
TKIOProof Buckling3(TProofContext& c, TTerms* terms) {
    const TModelDB& m = c.Model;
    NoteWall(c, terms, "b<sub>1</sub>", m[MK::b_1]);
    return Slenderness(c, PV::ahead_buckling_bottom_chord,
                       (m[MK::b_1] - 2 * (m[MK::r_] + m[MK::t])) / m[MK::t], PV::edge_buckling_bottom_chord,
                       SlendernessInternalWall, terms);
}
TKIOProof Buckling4(TProofContext& c, TTerms* terms) {
    // Reads the minimum envelope and not the largest magnitudes, because the compressed edge
    // governs and compression is negative here.
    const TModelDB& m = c.Model;
    const double f_ysd = c.Values[VK::f_ysd];
    // Smallest edge stress at A (N/mm²)
    c.SigmaMin =
        c.Store(PV::buckling_minFd,
                SmallestEdgeStress(c.Env(EK::Min, DK::N_d_A), c.Env(EK::Min, DK::M_y_d_A),
                                   c.Env(EK::Min, DK::M_z_d_A), m[MK::A], m[MK::W_y], m[MK::W_z], terms));
    // Both sides keep their sign. At f_ysd = 240 a stress of −200 passes and −250 fails; −240
    // itself still passes.
    return Comparison(c.SigmaMin, -f_ysd, ">=", c.SigmaMin >= -f_ysd, 0,
                      {{EK::Min, DK::N_d_A}, {EK::Min, DK::M_y_d_A}, {EK::Min, DK::M_z_d_A}});
}
TKIOProof Buckling5(TProofContext& c, TTerms* terms) {
    // Checks the top chord a second time, with a limit drawn from the stress that really acts
    // there. It depends on c.SigmaMin from Buckling4.
    NoteWall(c, terms, "b<sub>2</sub>", c.Model[MK::b_2]);
    // Taken from the stored values and not computed again, so Buckling1 must have run before.
    const double ahead = Note(terms, "b/t", c.Stored[PV::ahead_buckling_top_chord], unit::One);
    const double edge = c.Store(PV::edge_buckling_top_chord_minFd,
                                Note(terms, "(b/t)<sub>lim</sub>",
                                     SlendernessLimitUnderStress(c.SigmaMin, c.E_seky, terms), unit::One));
    // When this check and Buckling4 are both fulfilled, a failure of Buckling1 no longer counts
    // for the overall verdict.
    return Comparison(ahead, edge, "<=", edge >= ahead, 0, {});
}

// --- 4 ------------------------------------------------------------------------------------------------

TKIOProof Reinforcement(TProofContext& c, TTerms* terms) {
    // The qualifier picks the formula, since the evaluator bears the same name.
    return Ratio(c, PV::value_reinforcement, proofs::Reinforcement(FixedEnd(c), terms), c.Values[VK::f_yd],
                 ReadsM_yC);
}
TKIOProof Concrete(TProofContext& c, TTerms* terms) {
    // Same moment and same input as the reinforcement; the concrete strength f_cd is shown with
    // it.
    return Ratio(c, PV::value_concrete, FixedEndConcrete(FixedEnd(c), terms), c.Values[VK::f_cd], ReadsM_yC);
}
TKIOProof Weldseam(TProofContext& c, TTerms* terms) {
    // Shows the yield strength reduced by the weld factor, the same figure Takeoff repeats below.
    return Ratio(c, PV::value_weldseam, FixedEndWelds(FixedEnd(c), terms),
                 AlphaW_FixedEnd * c.Values[VK::f_yd], ReadsM_yC);
}

// --- 5 ------------------------------------------------------------------------------------------------

TKIOProof Takeoff(TProofContext& c, TTerms*) {
    // The smallest bearing force decides, as the largest magnitude would say nothing about its
    // sign. The verdict comes from NoLiftOff; the operator given to the record is only its printed
    // form and has to agree with it. There is nothing to derive, so the terms stay unused.
    const double minA_z = c.Env(EK::Min, DK::A_z_d);
    // Shown with the weld seams' strength of 4.3
    return Comparison(minA_z, 0, ">", NoLiftOff(minA_z), AlphaW_FixedEnd * c.Values[VK::f_yd],
                      {{EK::Min, DK::A_z_d}});
}

TKIOProof Web(TProofContext& c, TTerms* terms) {
    const TModelDB& m = c.Model;
    // Needed twice: as the moment that the bearing force reduces, and as the figure shown with the
    // proof.
    const double M_plyd = m[MK::M_plyd];
    // The bearing force lowers the moment by 0.2 · A_z² / R_dB². At A_z = R_dB 80 % of M_plyd is
    // left, at twice R_dB 20 %, and at sqrt(5) times R_dB nothing.
    const TWebResult w = proofs::Web(c.Env(EK::MaxAbs, DK::M_y_d_A), MaxA_z(c), M_plyd, m[MK::a_fp], m[MK::t],
                                     m[MK::r_], c.Values[VK::f_ysd], terms);
    c.Store(PV::R_dB, w.R_dB);
    // The ratio is formed before its resistance is tested. A negative resistance could give a
    // negative utilisation that looks fulfilled, so the test that follows must stay.
    TKIOProof web = Ratio(c, PV::value_web, w.Ratio, M_plyd, {{EK::MaxAbs, DK::M_y_d_A}});
    // A_z beyond sqrt(5) R_dB leaves no plastic moment: the reduction has left its range and the web
    // cannot carry the bearing force, whatever the sign of M_yA.
    if (w.Ratio.Resistance <= 0)
        MakeNotComputable(web);
    return web;
}

TKIOProof LLI_1(TProofContext& c, TTerms* terms) {
    // Shear is shown with f_ytd / sqrt(3); the bending and equivalent stress of the plate are
    // shown with f_ytd itself.
    return Ratio(c, PV::value_lli_1, ThreadedPlateShear(Plate(c), terms), c.Values[VK::f_ytd] / Sqrt3,
                 {kA_z});
}
TKIOProof LLI_2(TProofContext& c, TTerms* terms) {
    // The plate spans the inner width b_1 − 2 t, 34 mm for b_1 = 40 and t = 3. Without a positive
    // width there is no bending to prove.
    const TThreadedPlateInput p = Plate(c);
    return RequirePositive(Ratio(c, PV::value_lli_2, ThreadedPlateBending(p, terms), p.f_ytd, {kA_z}),
                           {p.b_1 - 2 * p.t});
}
TKIOProof LLI_3(TProofContext& c, TTerms* terms) {
    // Besides the span, the width left beside d_1 and the thickness t_tp have to be positive.
    const TThreadedPlateInput p = Plate(c);
    return RequirePositive(Ratio(c, PV::value_lli_3, ThreadedPlateEquivalent(p, terms), p.f_ytd, {kA_z}),
                           {p.b_1 - 2 * p.t, p.a_tp - p.d_1, p.t_tp});
}
TKIOProof LLI_4(TProofContext& c, TTerms* terms) {
    // Shows f_ywd without the factor 0.95 that belongs to the resistance. The seam needs a length
    // a_tp and a thickness a_w above zero.
    const TThreadedPlateInput p = Plate(c);
    return RequirePositive(Ratio(c, PV::value_lli_4, ThreadedPlateWelds(p, terms), p.f_ywd, {kA_z}),
                           {p.a_tp, p.a_w});
}
TKIOProof LLI_5(TProofContext& c, TTerms* terms) {
    // The resistance comes ready from the model, so it is both the divisor and the figure shown.
    const double N_Rd = c.Model[MK::N_Rd];
    return Ratio(c, PV::value_lli_5, AdjustingScrew(MaxA_z(c), N_Rd, terms), N_Rd, {kA_z});
}
TKIOProof LLI_6(TProofContext& c, TTerms* terms) {
    // Uses the steel with f_ysd, unlike the plate proofs before it, which use f_ytd.
    const double f_ysd = c.Values[VK::f_ysd];
    return Ratio(c, PV::value_lli_6, Punching(MaxA_z(c), c.Model[MK::d_1], c.Model[MK::t_fp], f_ysd, terms),
                 f_ysd / Sqrt3, {kA_z});
}
TKIOProof LLI_7(TProofContext& c, TTerms* terms) {
    // Strength of the slab under the bearing, a different value from the f_cd of the fixed end.
    // This proof also runs without the adjustable parts.
    const double f_cd_deck = c.Values[VK::f_cd_deck];
    return Ratio(c, PV::value_lli_7,
                 SlabConcrete(MaxA_z(c), c.Model[MK::A_c0], c.Model[MK::A_c1], f_cd_deck, terms), f_cd_deck,
                 {kA_z});
}

// --- 6.1, 6.2 -----------------------------------------------------------------------------------------

TKIOProof LLA_1(TProofContext& c, TTerms* terms) {
    // Shear needs no check of the lever; the two proofs that follow do.
    const TChordInput in = Chord(c);
    const TChordGeometry g = ChordGeometry(in, terms);
    return Ratio(c, PV::value_lla_1, ChordShear(in, g, terms), in.f_ysd / Sqrt3, {kB_z});
}
TKIOProof LLA_2(TProofContext& c, TTerms* terms) {
    const TChordInput in = Chord(c);
    const TChordGeometry g = ChordGeometry(in, terms);
    // Bending depends on the lever, which has to be positive for the moment to mean anything.
    return RequirePositive(Ratio(c, PV::value_lla_2, ChordBending(in, g, terms), in.f_ysd, {kB_z}),
                           {g.lever});
}
TKIOProof LLA_3(TProofContext& c, TTerms* terms) {
    const TChordInput in = Chord(c);
    const TChordGeometry g = ChordGeometry(in, terms);
    // Adds the section modulus, the length and the wall thickness to the lever, because bending
    // and shear stress enter together.
    return RequirePositive(Ratio(c, PV::value_lla_3, ChordEquivalent(in, g, terms), in.f_ysd, {kB_z}),
                           {g.lever, g.W_c, g.L_e, in.t});
}
TKIOProof LLA_4(TProofContext& c, TTerms* terms) {
    // Against the weaker of chord and washer steel
    const TModelDB& m = c.Model;
    const TToothingInput in{.B_x = B_x(c),
                            .n_t = m[MK::n_t],
                            .b_t = m[MK::b_t],
                            .h_t = m[MK::h_t],
                            .g_t = c.g_t,
                            .t_t = m[MK::t_t],
                            .f_ysd = c.Values[VK::f_ysd],
                            .f_ycd = c.Values[VK::f_ycd]};
    // Formed here only for the check. With n_t = 10, b_t = 50, h_t = 4 and g_t = 1 it is 10 · 50 ·
    // 3 / 8 = 187.5 mm² before the factor. Once g_t reaches h_t the teeth no longer engage and the
    // area is zero or negative.
    const double A_T = in.n_t * in.b_t * (in.h_t - in.g_t) / (2 * in.h_t) * ToothAreaFactor;
    return RequirePositive(Ratio(c, PV::value_lla_4, Toothing(in, terms), Value4Toothing(c), {kB_x}),
                           {A_T, in.t_t});
}

// --- Custom washer: every proof shows the toothing's f_ysd / sqrt(3) -----------------------------------

TKIOProof X_V1(TProofContext& c, TTerms* terms) {
    // First proof of the custom washer, hence the place where the factors for both directions are
    // set.
    WasherFactors(c);
    return Ratio(c, PV::value_x_v1,
                 WasherBearingX(B_x(c), c.Values[VK::f_usd], c.X, c.Model[MK::d_s], StTt(c), terms),
                 Value4Toothing(c), {kB_x});
}
TKIOProof Y_V1(TProofContext& c, TTerms* terms) {
    // Relies on c.Y from X_V1; evaluated alone it would use whatever the run held before.
    return Ratio(c, PV::value_y_v1,
                 WasherBearingY(B_y(c), c.Values[VK::f_usd], c.Y, c.Model[MK::d_s], StTt(c), terms),
                 Value4Toothing(c), {kB_y});
}
TKIOProof Z_V1_1(TProofContext& c, TTerms* terms) {
    // The three z proofs of the custom washer differ from those of the standard one only in the
    // strength and the figure shown, so both sets share the helpers.
    return ZShear(c, PV::value_z_v1_1, c.Values[VK::f_ysd], Value4Toothing(c), terms);
}
TKIOProof Z_V1_2(TProofContext& c, TTerms* terms) {
    return ZBending(c, PV::value_z_v1_2, c.Values[VK::f_ysd], Value4Toothing(c), terms);
}
TKIOProof Z_V1_3(TProofContext& c, TTerms* terms) {
    return ZEquivalent(c, PV::value_z_v1_3, c.Values[VK::f_ysd], Value4Toothing(c), terms);
}
// Section 1: shear (kN), normal stress and equivalent stress (N/mm²)
TKIOProof XY_V1_1(TProofContext& c, TTerms* terms) {
    NoteSection1(c, terms);
    // Only the force in y shears this section, so B_x is neither read nor named as a source.
    return Ratio(c, PV::value_xy_v1_1,
                 WasherSectionShear(B_y(c), AlphaRed(c), c.Model[MK::d_l], c.Model[MK::t_t],
                                    c.Values[VK::f_ysd], terms),
                 Value4Toothing(c), {kB_y});
}
TKIOProof XY_V1_2(TProofContext& c, TTerms* terms) {
    NoteSection1(c, terms);
    const TModelDB& m = c.Model;
    // Both forces bend or pull on the section, so both are named. Each dimension the stress is
    // formed with has to be positive.
    return RequirePositive(Ratio(c, PV::value_xy_v1_2,
                                 WasherSectionNormal(Sigma1(c), c.Values[VK::f_ysd], terms),
                                 Value4Toothing(c), {kB_x, kB_y}),
                           {m[MK::d_l], m[MK::t_t], m[MK::s_t]});
}
TKIOProof XY_V1_3(TProofContext& c, TTerms* terms) {
    NoteSection1(c, terms);
    const TModelDB& m = c.Model;
    // Built from the same force, factor and dimensions as the shear proof above; a change to one
    // has to be made in the other.
    const double tau_1 = WasherSectionTau(B_y(c), AlphaRed(c), m[MK::d_l], m[MK::t_t]);
    return RequirePositive(Ratio(c, PV::value_xy_v1_3,
                                 WasherSectionEquivalent(Sigma1(c), tau_1, c.Values[VK::f_ysd], terms),
                                 Value4Toothing(c), {kB_x, kB_y}),
                           {m[MK::d_l], m[MK::t_t], m[MK::s_t]});
}
// Section 2
TKIOProof XY_V1_4(TProofContext& c, TTerms* terms) {
    NoteSection2(c, terms);
    // The formula of section 1 with c_t − d_l and s_t − t_t in place of d_l and t_t.
    return Ratio(c, PV::value_xy_v1_4,
                 WasherSectionShear(B_y(c), AlphaRed(c), CtDl(c), StTt(c), c.Values[VK::f_ysd], terms),
                 Value4Toothing(c), {kB_y});
}
TKIOProof XY_V1_5(TProofContext& c, TTerms* terms) {
    NoteSection2(c, terms);
    // Two of the dimensions are differences and can vanish with ordinary inputs: s_t = t_t = 12
    // leaves a thickness of 0.
    return RequirePositive(Ratio(c, PV::value_xy_v1_5,
                                 WasherSectionNormal(Sigma2(c), c.Values[VK::f_ysd], terms),
                                 Value4Toothing(c), {kB_x, kB_y}),
                           {CtDl(c), StTt(c), c.Model[MK::s_t], c.Model[MK::W_ZU]});
}
TKIOProof XY_V1_6(TProofContext& c, TTerms* terms) {
    NoteSection2(c, terms);
    // Takes the dimensions of section 2 to match Sigma2; mixing the two sections would combine
    // stresses from different places.
    const double tau_2 = WasherSectionTau(B_y(c), AlphaRed(c), CtDl(c), StTt(c));
    return RequirePositive(Ratio(c, PV::value_xy_v1_6,
                                 WasherSectionEquivalent(Sigma2(c), tau_2, c.Values[VK::f_ysd], terms),
                                 Value4Toothing(c), {kB_x, kB_y}),
                           {CtDl(c), StTt(c), c.Model[MK::s_t], c.Model[MK::W_ZU]});
}

// --- Standard washer of cast steel: the bearing shows the toothing's f_ysd / sqrt(3), the rest f_ycd ---

TKIOProof X_V2(TProofContext& c, TTerms* terms) {
    // Needed here as well, because X_V1 does not run when the standard washer is chosen.
    WasherFactors(c);
    return Ratio(c, PV::value_x_v2,
                 WasherBearingX(B_x(c), c.Values[VK::f_ucd], c.X, c.Model[MK::d_s], StTt(c), terms),
                 Value4Toothing(c), {kB_x});
}
TKIOProof Y_V2(TProofContext& c, TTerms* terms) {
    // The cast steel enters through f_ucd, where the custom washer has f_usd. c.Y must come from
    // X_V2.
    return Ratio(c, PV::value_y_v2,
                 WasherBearingY(B_y(c), c.Values[VK::f_ucd], c.Y, c.Model[MK::d_s], StTt(c), terms),
                 Value4Toothing(c), {kB_y});
}
TKIOProof Z_V2_1(TProofContext& c, TTerms* terms) {
    // Shear shows the strength divided by sqrt(3); the two z proofs that follow show f_ycd
    // unreduced.
    const double f_ycd = c.Values[VK::f_ycd];
    return ZShear(c, PV::value_z_v2_1, f_ycd, f_ycd / Sqrt3, terms);
}
TKIOProof Z_V2_2(TProofContext& c, TTerms* terms) {
    const double f_ycd = c.Values[VK::f_ycd];
    return ZBending(c, PV::value_z_v2_2, f_ycd, f_ycd, terms);
}
TKIOProof Z_V2_3(TProofContext& c, TTerms* terms) {
    const double f_ycd = c.Values[VK::f_ycd];
    return ZEquivalent(c, PV::value_z_v2_3, f_ycd, f_ycd, terms);
}
TKIOProof XY_V2_1(TProofContext& c, TTerms* terms) {
    NoteStandardWasher(c, terms);
    const double f_ycd = c.Values[VK::f_ycd];
    // The standard washer is checked in one section only, with the dimensions that section 2 of
    // the custom washer uses.
    return Ratio(c, PV::value_xy_v2_1,
                 WasherSectionShear(B_y(c), AlphaRed(c), CtDl(c), StTt(c), f_ycd, terms), f_ycd / Sqrt3,
                 {kB_y});
}
TKIOProof XY_V2_2(TProofContext& c, TTerms* terms) {
    NoteStandardWasher(c, terms);
    const TModelDB& m = c.Model;
    const double f_ycd = c.Values[VK::f_ycd];
    // W_2 is squared in the thickness and stays positive for a negative one, so the thickness
    // stands in the list by itself.
    return RequirePositive(
        Ratio(c, PV::value_xy_v2_2, WasherSectionNormal(SigmaX(c), f_ycd, terms), f_ycd, {kB_x, kB_y}),
        {W_2(c), StTt(c), CtDl(c), m[MK::s_t] - m[MK::t_t], m[MK::l_t] + c.g_t, m[MK::W_ZU]});
}
TKIOProof XY_V2_3(TProofContext& c, TTerms* terms) {
    NoteStandardWasher(c, terms);
    const TModelDB& m = c.Model;
    const double f_ycd = c.Values[VK::f_ycd];
    // The sqrt(3) stands in the denominator of the area.
    const double tau_X = WasherTauX(B_y(c), AlphaRed(c), CtDl(c), StTt(c));
    // Fed with tau_X from a formula of its own, not from WasherSectionTau as for the custom
    // washer; the two are not interchangeable.
    return RequirePositive(Ratio(c, PV::value_xy_v2_3,
                                 WasherSectionEquivalent(SigmaX(c), tau_X, f_ycd, terms), f_ycd,
                                 {kB_x, kB_y}),
                           {W_2(c), StTt(c), CtDl(c), m[MK::l_t] + c.g_t, m[MK::W_ZU]});
}
// Shear of the bolt's resultant on its contact area (N/mm²)
TKIOProof XY_V2_4(TProofContext& c, TTerms* terms) {
    const TModelDB& m = c.Model;
    // The resistance comes from f_ysd while f_ycd is shown. The contact length is l_t − g_t, for
    // example 30 − 2 = 28 mm, whereas SigmaX is checked with l_t + g_t.
    return RequirePositive(
        Ratio(c, PV::value_xy_v2_4,
              WasherBoltShear(B_x(c), B_y(c), m[MK::d_l], m[MK::l_t], c.g_t, c.Values[VK::f_ysd], terms),
              c.Values[VK::f_ycd], {kB_x, kB_y}),
        {m[MK::d_l], m[MK::l_t] - c.g_t});
}

// --- Geometry (mm) ------------------------------------------------------------------------------------

TKIOProof SillPlate(TProofContext& c, TTerms*) {
    // A plate exactly as thick as required passes. Unlike the two checks that follow, a failure
    // here counts for the overall verdict.
    const double f_min = c.Model[MK::f_min];
    return Comparison(c.f, f_min, ">=", c.f >= f_min, Value4Last(c), {});
}
TKIOProof GeometryAB(TProofContext& c, TTerms*) {
    const TModelDB& m = c.Model;
    // Room left along the panel. With L = 300, a slot of 60, t_e = 10, b_fp = 40 and e = 50 it is
    // 300 − 16 − 60 − 10 − 50 − 20 − 50 = 94 mm. With e = 150 it is −6 mm and the check fails.
    const double g = GeometryRoomAB(c.L, m[MK::l_slot], m[MK::t_e], m[MK::b_fp], c.e);
    return Comparison(g, 0, ">=", g >= 0, Value4Last(c), {});
}
TKIOProof GeometryAdj(TProofContext& c, TTerms*) {
    // Half of a_tp may reach up to 50 mm beyond e. With e = 20, a_tp = 120 leaves 10 mm and
    // passes, while a_tp = 150 gives −5 mm and fails.
    const double g = GeometryRoomAdjustable(c.e, c.Model[MK::a_tp]);
    return Comparison(g, 0, ">=", g >= 0, Value4Last(c), {});
}

} // namespace kio::proofs::evaluate
