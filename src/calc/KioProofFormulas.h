#pragma once

// The proof formulas, one function per proof or family of proofs. Each takes its envelope values,
// section values and design strengths by name and returns what it compared: eta = S / R with the acting
// value S and the whole resistance R in the unit the catalogue gives the proof. The intermediate values a
// derivation prints go to an optional list of terms.
//
// Units: forces kN, moments kNm, lengths mm, areas mm², section moduli mm³, strengths N/mm², unless a
// declaration says otherwise.

#include <array>
#include <cmath>

namespace kio::proofs {

// --- Factors of the design model ------------------------------------------------------------------------

// Shear ratio V / V_pl up to which the plastic moment is not reduced.
inline constexpr double ShearRatioWithoutReduction = 1.0 / 3.0;
// Limits of the width-to-thickness ratio, times ε = sqrt(240 / f_y · E / 210000).
inline constexpr double SlendernessOutstandChord = 11;    // top chord (outstand)
inline constexpr double SlendernessInternalWall = 37;     // web and bottom chord
inline constexpr double SlendernessUnderMinStress = 12.9; // top chord under the smallest edge stress
// Compression zone of the fixed end from the strains at failure, per mille.
inline constexpr double StrainConcrete = 3.5;
inline constexpr double StrainReinforcement = 2.0;
inline constexpr double StressBlockFactor = 0.8; // rectangular stress block of the compression zone
inline constexpr double AlphaW_FixedEnd = 0.7;   // weld seams of the fixed end
inline constexpr double AlphaW_Plate = 0.95;     // fillet welds of the threaded plate
// Web crippling R_dB = (sqrt(0.02 a / t) + 0.5) (1 - 0.1 sqrt(r / t)) α t² sqrt(E f) (2.4 + (φ / 90)²).
inline constexpr double WebCripplingBearingFactor = 0.02;
inline constexpr double WebCripplingBearingBase = 0.5;
inline constexpr double WebCripplingRadiusFactor = 0.1;
inline constexpr double WebCripplingAlpha = 0.111;
inline constexpr double WebCripplingInclination = 3.4; // 2.4 + (φ / 90)² for the web at φ = 90°
inline constexpr double WebMomentReduction = 0.2;      // M_Rd = M_pl (1 - 0.2 A_z² / R_dB²)
// Peak shear stress of a rectangular section over its mean (threaded plate, washer sections).
inline constexpr double ShearPeakFactor = 1.5;
// Factor of the rear bearing's tension in the shear of the chord and of the washer in z.
inline constexpr double RearShearFactor = 3;
// Load spread along the chord of the rear bearing, times the free width beside the washer.
inline constexpr double ChordLoadSpread = 5;
// Factor on the elastic modulus b h² / 6 of the rectangular chord and washer sections.
inline constexpr double SectionModulusFactor = 1.25;
// Divisor of the bearing area d_s (s_t - t_t) of the washer's hole.
inline constexpr double BearingAreaDivisor = 1.25;
// Share of the tooth's area that carries.
inline constexpr double ToothAreaFactor = 0.8;
// Bearing factors of the washer from the relative edge distances e_1 and e_2:
// α = 1.32 e_1 - 0.12 - 0.16 e_1², β = e_2 - 0.5 within 0.3 ... 1.0.
inline constexpr double WasherAlphaLinear = 1.32;
inline constexpr double WasherAlphaConstant = 0.12;
inline constexpr double WasherAlphaQuadratic = 0.16;
inline constexpr double WasherBetaOffset = 0.5;
inline constexpr double WasherBetaMin = 0.3;
inline constexpr double WasherBetaMax = 1.0;
// The force of the washer's hole acts at half the tooth, on half the washer.
inline constexpr double WasherHalf = 0.5;
// Geometry of the anchor in the panel, mm.
inline constexpr double AnchorEndAllowance = 16; // from the anchor's length to its end in the panel
inline constexpr double BearingClearance = 50;   // between the front plate and the slot of point B

// --- Records --------------------------------------------------------------------------------------------

// One intermediate value of a derivation.
struct TTerm {
    const char* Symbol = ""; // with <sub>/<sup> tags
    double Value = 0;
    const char* Unit = "";
};

// The intermediate values of one proof, in the order a derivation prints them.
struct TTerms {
    static constexpr int Capacity = 24;
    std::array<TTerm, Capacity> Items{};
    int Count = 0;
    void Add(const char* symbol, double value, const char* unit) {
        if (Count < Capacity)
            Items[Count++] = {symbol, value, unit};
    }
};

// The units the records name.
namespace unit {
inline constexpr const char* kN = "kN";
inline constexpr const char* kNm = "kNm";
inline constexpr const char* MPa = "N/mm²";
inline constexpr const char* mm = "mm";
inline constexpr const char* mm2 = "mm²";
inline constexpr const char* mm3 = "mm³";
inline constexpr const char* One = "";
} // namespace unit

// eta = Acting / Resistance as the formula forms it (the quotient may be formed in other units).
struct TRatio {
    double Eta = 0;
    double Acting = 0;
    double Resistance = 0;
};

// Records a term when a list is given; returns the value.
inline double Note(TTerms* terms, const char* symbol, double value, const char* unit) {
    if (terms)
        terms->Add(symbol, value, unit);
    return value;
}

// --- Load-bearing safety at a point of the profile (3.1) -----------------------------------------------

// Reduction of the plastic moment for a shear ratio V / V_pl: 1 up to 1/3, sqrt(1 - ratio²) up to 1.
// Above 1 the section cannot carry the shear: `carried` becomes false and the factor 1.
double ShearReduction(double ratio, bool& carried);

struct TSafetyInput {
    double N, M_y, M_z, V_z, V_y;  // max |.| of the point (kN, kNm)
    double V_plzd, V_plyd, M_plyd; // plastic resistances (kN, kNm)
    double z_s, z_0, BB, t;        // centroid, reference axis, chord distance, wall thickness (mm)
    double f_ysd;
};
struct TSafetyResult {
    TRatio Ratio; // equivalent moment (half the numerator) against M_pl,y,d,red (kNm)
    double V_zRatio, V_yRatio, M_yd_0, Sheet1, Sheet2, M_plyd_red;
    bool Carried = true; // both shear ratios at most 1
};
TSafetyResult StructuralSafety(const TSafetyInput& in, TTerms* terms);

// --- Plate buckling (3.3) -----------------------------------------------------------------------------

// ε = sqrt(240 / f_ysk · E_seky / 210000)
double SlendernessEpsilon(double f_ysk, double E_seky, TTerms* terms = nullptr);
// Smallest edge stress at A (N/mm²) from min N_d (kN), min M_y,d and min M_z,d (kNm).
double SmallestEdgeStress(double minN, double minM_y, double minM_z, double A, double W_y, double W_z,
                          TTerms* terms = nullptr);
// Limit of the top chord under the smallest edge stress: 12.9 ε_σ with
// ε_σ = sqrt(240 / |σ_min| · E_seky / 210000).
double SlendernessLimitUnderStress(double sigma_min, double E_seky, TTerms* terms = nullptr);

// --- Inner design moment of the fixed end (4) --------------------------------------------------------

struct TFixedEndInput {
    double M_yC;               // max |M_y,d,C| (kNm)
    double i, phi;             // inner lever and bar diameter (mm)
    double A_s, f_yd;          // reinforcement area (mm²) and its strength
    double d, b_1, E_cm, f_cd; // effective depth, chord width (mm), concrete modulus and strength
    double l_w, a_w;           // weld length and throat (mm)
};
TRatio Reinforcement(const TFixedEndInput& in, TTerms* terms);    // 4.1 (kNm)
TRatio FixedEndConcrete(const TFixedEndInput& in, TTerms* terms); // 4.2 (kNm)
TRatio FixedEndWelds(const TFixedEndInput& in, TTerms* terms);    // 4.3 (kNm)

// --- Front pressure bearing (5) ------------------------------------------------------------------------

// 5.1: the bearing stays in contact, min A_z,d > 0 (kN).
bool NoLiftOff(double minA_z);

struct TWebResult {
    TRatio Ratio; // M_y,d,A against M_pl,y,d (1 - 0.2 A_z² / R_dB²) (kNm)
    double R_dB;  // web crippling resistance (kN)
};
// 5.2 (bearing length a_fp, wall t, radius r in mm)
TWebResult Web(double M_yA, double A_z, double M_plyd, double a_fp, double t, double r, double f_ysd,
               TTerms* terms);

struct TThreadedPlateInput {
    double A_z;             // max |A_z,d| (kN)
    double b_1, t;          // chord width and wall thickness of the profile (mm)
    double a_tp, t_tp, d_1; // plate width, thickness, hole diameter (mm)
    double a_w;             // weld throat (mm)
    double f_ytd, f_ywd;
};
TRatio ThreadedPlateShear(const TThreadedPlateInput& in, TTerms* terms);           // 5.3.1 (kN)
TRatio ThreadedPlateBending(const TThreadedPlateInput& in, TTerms* terms);         // 5.3.2 (kNm)
TRatio ThreadedPlateEquivalent(const TThreadedPlateInput& in, TTerms* terms);      // 5.3.3 (N/mm²)
TRatio ThreadedPlateWelds(const TThreadedPlateInput& in, TTerms* terms);           // 5.4 (N/mm²)
TRatio AdjustingScrew(double A_z, double N_Rd, TTerms* terms);                     // 5.5 (kN)
TRatio Punching(double A_z, double d_1, double t_fp, double f_ysd, TTerms* terms); // 5.6 (kN)
// 5.7: partial-area loading of the slab, F_Rdu = min(f_cd A_c0 sqrt(A_c1 / A_c0), 3 f_cd A_c0) (kN)
TRatio SlabConcrete(double A_z, double A_c0, double A_c1, double f_cd_deck, TTerms* terms);

// --- Rear tension bearing: chord (6.1) and toothing (6.2) ---------------------------------------------

struct TChordInput {
    double B_z;           // max |B_z,d| (kN)
    double b_1, t;        // chord width and wall thickness (mm)
    double d_l, c_t, l_t; // hole diameter, washer width and length (mm)
    double f_ysd;
};
struct TChordGeometry {
    double a, L_e, W_c, lever; // free width, effective length, section modulus, lever arm
};
TChordGeometry ChordGeometry(const TChordInput& in, TTerms* terms);
TRatio ChordShear(const TChordInput& in, const TChordGeometry& g, TTerms* terms);      // 6.1.1 (kN)
TRatio ChordBending(const TChordInput& in, const TChordGeometry& g, TTerms* terms);    // 6.1.2 (kNm)
TRatio ChordEquivalent(const TChordInput& in, const TChordGeometry& g, TTerms* terms); // 6.1.3 (N/mm²)

struct TToothingInput {
    double B_x;                // max |B_x,d| (kN)
    double n_t, b_t, h_t, g_t; // number, width, height and play of the teeth (mm)
    double t_t;                // tooth thickness (mm)
    double f_ysd, f_ycd;
};
TRatio Toothing(const TToothingInput& in, TTerms* terms); // 6.2 (N/mm²)

// --- Serrated washer (6.3 to 6.5) -------------------------------------------------------------------

struct TWasherFactors {
    double Alpha, Beta;
};
// α and β of the washer's bearing from the relative edge distances e_1 and e_2.
TWasherFactors WasherBearingFactors(double e_1, double e_2);

// 6.3: bearing of the bolt, B against f_u α β A_b with A_b = d_s (s_t - t_t) / 1.25 (kN); x and y form
// the quotient in different orders.
TRatio WasherBearingX(double B, double f_u, TWasherFactors f, double d_s, double st_tt, TTerms* terms);
TRatio WasherBearingY(double B, double f_u, TWasherFactors f, double d_s, double st_tt, TTerms* terms);

struct TWasherZInput {
    double B_z;                // max |B_z,d| (kN)
    double l_t, c_t, S, st_tt; // washer length, width, bolt diameter, net thickness s_t - t_t (mm)
    double f_d;                // strength of the washer's steel
};
struct TWasherZGeometry {
    double A_n, q, W_s; // net area, share of the force, section modulus
};
TWasherZGeometry WasherZGeometry(const TWasherZInput& in, TTerms* terms);
TRatio WasherZShear(const TWasherZInput& in, const TWasherZGeometry& g, TTerms* terms);      // kN
TRatio WasherZBending(const TWasherZInput& in, const TWasherZGeometry& g, TTerms* terms);    // kNm
TRatio WasherZEquivalent(const TWasherZInput& in, const TWasherZGeometry& g, TTerms* terms); // N/mm²

// Shear of a washer section of width w and thickness th under 1.5 α_red B_y (kN).
TRatio WasherSectionShear(double B_y, double alpha_red, double w, double th, double f_d, TTerms* terms);
// Normal stresses (kN/mm², as the formulas form them) of the custom washer's sections 1 and 2 and of the
// standard washer, and the shear stresses beside them.
double WasherSigma1(double B_x, double B_y, double alpha_red, double alpha_1, double s_t, double d_l,
                    double t_t);
double WasherSigma2(double B_x, double B_y, double alpha_red, double alpha_2, double s_t, double ct_dl,
                    double st_tt, double W_ZU);
double WasherSigmaX(double B_x, double B_y, double alpha_red, double s_t, double t_t, double ct_dl,
                    double st_tt, double l_t, double g_t, double W_ZU);
double WasherSectionTau(double B_y, double alpha_red, double w, double th);  // 1.5 α_red B_y / (2 w th)
double WasherTauX(double B_y, double alpha_red, double ct_dl, double st_tt); // the √3 in the area
// Normal stress sigma (kN/mm²) against f_d (N/mm²).
TRatio WasherSectionNormal(double sigma, double f_d, TTerms* terms);
// Equivalent stress of sigma and tau (kN/mm²) against 1.1 f_d (N/mm²).
TRatio WasherSectionEquivalent(double sigma, double tau, double f_d, TTerms* terms);

// 6.5.4 of the standard washer: the bolt's resultant on its contact area against f_ysd / √3 (N/mm²).
TRatio WasherBoltShear(double B_x, double B_y, double d_l, double l_t, double g_t, double f_ysd,
                       TTerms* terms);

// --- Geometry (mm) ----------------------------------------------------------------------------------

// Room for point B in the panel: (L - 16) - ℓ_slot - t_e - 50 - b_fp / 2 - e.
double GeometryRoomAB(double L, double l_slot, double t_e, double b_fp, double e);
// Position of the adjusting screw: e - a_tp / 2 + 50.
double GeometryRoomAdjustable(double e, double a_tp);

} // namespace kio::proofs
