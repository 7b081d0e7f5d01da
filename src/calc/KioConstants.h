#pragma once

// Design constants and unit conversions of the calculation. Each formula names the constant it uses, so
// a reviewer finds every partial factor with one grep; the values are those of the design basis and the
// formulas keep their order of evaluation.

namespace kio::calc {

// --- Partial factors (ultimate limit state) ---------------------------------------------------------------
inline constexpr double GammaG = 1.35;             // permanent actions
inline constexpr double GammaQ = 1.5;              // a single variable action
inline constexpr double GammaM_Steel = 1.1;        // stainless steel, cast steel, welds, screws
inline constexpr double GammaS = 1.15;             // reinforcing steel
inline constexpr double GammaC = 1.5;              // concrete
inline constexpr double AlphaCC = 0.85;            // long-term effects on the compressive strength
inline constexpr double AlphaCT = 0.85;            // long-term effects on the tensile strength
inline constexpr double GammaServiceability = 1.0; // all factors of the characteristic combinations

// --- Combination factors
// ------------------------------------------------------------------------------------
inline constexpr double Psi0 = 0.9;        // accompanying variable actions, characteristic combinations
inline constexpr double Psi0GammaQ = 1.35; // ψ0 · γQ = 0.9 · 1.5, accompanying variable actions (ULS)

// --- Materials
// ----------------------------------------------------------------------------------------------
inline constexpr double E_s = 200000;       // N/mm², elastic modulus of steel
inline constexpr double E_ref = 210000;     // N/mm², reference modulus of the slenderness limits
inline constexpr double f_yRef = 240;       // N/mm², reference yield strength of the slenderness limits
inline constexpr double AlphaT = 0.00001;   // 1/K, thermal expansion coefficient
inline constexpr double GammaConcrete = 25; // kN/m³, unit weight of reinforced concrete
inline constexpr double Epsilon02 = 0.002;  // plastic strain at the 0.2 % proof stress
inline constexpr double EquivalentStressAllowance = 1.1; // von Mises check may reach 1.1 · f_d
inline constexpr double DisplacementAllowance = 1.1;     // characteristic displacements get 10 % added

// --- Unit conversions
// ---------------------------------------------------------------------------------------
inline constexpr double N_per_kN = 1000;
inline constexpr double MPa_per_GPa = 1000;
inline constexpr double mm_per_m = 1000;
inline constexpr double Nmm_per_kNm = 1e6;
inline constexpr double mm2_per_m2 = 1e6;
inline constexpr double mm3_per_m3 = 1e9;

} // namespace kio::calc
