/*
 * Holds one fixed row of data for each proof and answers questions about a proof from that row. A
 * second table, built from the rows at compile time, maps a key to its row, so finding a proof
 * takes two array reads and no search. Whether a proof is evaluated follows from its row and two
 * settings alone; whether its failure counts can also depend on the results of other proofs, so
 * that question needs the filled proof table. Nothing here changes at run time, so cases
 * calculated on several threads read the rows without a lock.
 */
#include "KioProofCatalogue.h"

#include <array>

#include "KioProofEvaluation.h"

namespace {

using P = ProofKey;
using G = TProofGroup;
using A = TProofApplies;
using V = TProofVerdictRule;
namespace E = kio::proofs::evaluate;
// Short names for the kind column. The one summary row spells its kind out.
constexpr TProofKind U = TProofKind::Utilisation;
constexpr TProofKind C = TProofKind::Comparison;

// Units for the unit column. The three wall ratios and the limit under the minimum stress are pure
// numbers and carry an empty string instead.
constexpr const char* Stress = "N/mm²";
constexpr const char* Force = "kN";
constexpr const char* Moment = "kNm";
constexpr const char* Length = "mm";

// clang-format off
constexpr const char* Shear = "V<sub>d</sub> / V<sub>pl,Rd</sub>";
// Shared by the plate, chord and washer rows, so a change of the text shows in each of these
// sections.
constexpr const char* Bending = "M<sub>d</sub> / M<sub>el,Rd</sub>";
// Cited by the rows whose formula divides by 1.1 times a yield strength; a new row of that form
// belongs to the same clause.
constexpr const char* Mises = "DIN 18800-1, El. 749"; // the equivalent stress may reach 1.1 f_d locally
// NoHeading and NoClause are both the empty string. The names tell the two columns apart for the
// reader; the compiler cannot, because both columns are plain text pointers, and swapped entries
// would compile.
constexpr const char* NoHeading = "";
constexpr const char* NoClause = "";

// Each key needs exactly one row. Too many rows do not compile, but too few leave zeroed rows at
// the end, and their key 0 would redirect the lookup of the first key to an empty row. The order
// matters as well, since evaluators hand values on through the run: StructuralSafetyA resets the
// carried flag that B and C read, Buckling1 and Buckling4 leave the ratio and the stress that
// Buckling5 takes up, and X_V1 or X_V2 sets the bearing factors for the y direction.
constexpr std::array<TProofInfo, ProofKeyCount> Catalogue = {{
    {P::StructuralSafetyA, G::StructuralSafety, U, A::Always, V::Counts, Moment, true,
     "M<sub>eq,d</sub><sup>A</sup> / M<sub>pl,y,d,red</sub><sup>A</sup>", "RThirdlyOneStructuralSafety", NoClause,
     " - 3.1 Tragsicherheit: Stelle A ---- ", false, E::SafetyA},
    {P::StructuralSafetyB, G::StructuralSafety, U, A::Always, V::Counts, Moment, true,
     "M<sub>eq,d</sub><sup>B</sup> / M<sub>pl,y,d,red</sub><sup>B</sup>", "RThirdlyOneStructuralSafety", NoClause,
     " - 3.1 Tragsicherheit: Stelle B ---- ", false, E::SafetyB},
    {P::StructuralSafetyC, G::StructuralSafety, U, A::Always, V::Counts, Moment, true,
     "M<sub>eq,d</sub><sup>C</sup> / M<sub>pl,y,d,red</sub><sup>C</sup>", "RThirdlyOneStructuralSafety", NoClause,
     " - 3.1 Tragsicherheit: Stelle C ---- ", false, E::SafetyC},
    // Width-to-thickness ratios of the walls against their limits
    {P::Buckling1, G::Buckling, C, A::Always, V::OverruledBy4And5, "", false,
     "(b<sub>2</sub> − r − t) / t ≤ 11 · ε", "RThirdlyThreeBuckling", NoClause,
     " - 3.2 Beulsicherheit: vorh (b/t)Obergurt ---- ", false, E::Buckling1},
    {P::Buckling2, G::Buckling, C, A::Always, V::Counts, "", false,
     "(h − 2 · (r + t)) / t ≤ 37 · ε", "RThirdlyThreeBuckling", NoClause,
     " - 3.2 Beulsicherheit: vorh (b/t)Steg ---- ", false, E::Buckling2},
    {P::Buckling3, G::Buckling, C, A::Always, V::Counts, "", false,
     "(b<sub>1</sub> − 2 · (r + t)) / t ≤ 37 · ε", "RThirdlyThreeBuckling", NoClause,
     " - 3.2 Beulsicherheit: vorh (b/t)Untergurt ---- ", false, E::Buckling3},
    {P::Buckling4, G::Buckling, C, A::Always, V::Counts, Stress, false,
     "min σ<sub>d</sub><sup>A</sup> ≥ −f<sub>ysd</sub>", "RThirdlyThreeBuckling", NoClause,
     " - 3.2 Beulsicherheit: minFd - NdA/A + My,dA/Wy - |Mz,dA/Wz| ---- ", false, E::Buckling4},
    {P::Buckling5, G::Buckling, C, A::Always, V::Counts, "", false,
     "(b<sub>2</sub> − r − t) / t ≤ 12.9 · ε<sub>σ</sub>", "RThirdlyThreeBuckling", NoClause,
     " - 3.2 Beulsicherheit: minFd - vorh (b/t)Obergurt ---- ", false, E::Buckling5},
    {P::Reinforcement, G::FixedEnd, U, A::Always, V::Counts, Moment, true,
     "M<sub>y,d</sub><sup>C</sup> / M<sub>Rd,s</sub>", "RFourthlyOneReinforcement", NoClause,
     " - 4.1 Bewehrung ---- ", false, E::Reinforcement},
    {P::Concrete, G::FixedEnd, U, A::Always, V::Counts, Moment, true,
     "M<sub>y,d</sub><sup>C</sup> / M<sub>Rd,c</sub>", "RFourthlyTwoConcrete", NoClause,
     " - 4.2 Beton ---- ", false, E::Concrete},
    {P::Weldseam, G::FixedEnd, U, A::Always, V::Counts, Moment, true,
     "M<sub>y,d</sub><sup>C</sup> / M<sub>Rd,w</sub>", "RFourthlyThreeWeldseam", NoClause,
     " - 4.3 Schweißnähte ---- ", false, E::Weldseam},
    {P::Takeoff, G::FrontBearing, C, A::Always, V::Counts, Force, true,
     "min A<sub>z,d</sub> > 0", "RFifthlyOneRaise", NoClause,
     " - 5.1 Abheben ---- ", false, E::Takeoff},
    {P::Web, G::FrontBearing, U, A::Always, V::Counts, Moment, true,
     "M<sub>y,d</sub><sup>A</sup> / (M<sub>pl,y,d</sub> · (1 − 0.2 · A<sub>z,d</sub><sup>2</sup> / "
     "R<sub>dB</sub><sup>2</sup>))", "RFifthlyTwoWeb", NoClause,
     " - 5.2 Steg ---- ", false, E::Web},
    {P::LLI_1, G::FrontBearing, U, A::Adjustable, V::Counts, Force, true,
     Shear, "RFifthlyThreeThreadedPlate", NoClause, " - 5.3a Gewindeplatte, Schub ---- ", false, E::LLI_1},
    {P::LLI_2, G::FrontBearing, U, A::Adjustable, V::Counts, Moment, true,
     Bending, "RFifthlyThreeThreadedPlate", NoClause, " - 5.3b Gewindeplatte, Normal ---- ", false, E::LLI_2},
    {P::LLI_3, G::FrontBearing, U, A::Adjustable, V::Counts, Stress, true,
     "σ<sub>v,d</sub> / (1.1 · f<sub>ytd</sub>)", "RFifthlyThreeThreadedPlate", Mises,
     " - 5.3c Gewindeplatte, Vergleich ---- ", false, E::LLI_3},
    {P::LLI_4, G::FrontBearing, U, A::Adjustable, V::Counts, Stress, true,
     "σ<sub>w,d</sub> / (0.95 · f<sub>ywd</sub>)", "RFifthlyFourthWeldseam", NoClause,
     " - 5.4 Schweißnähte ---- ", false, E::LLI_4},
    {P::LLI_5, G::FrontBearing, U, A::Adjustable, V::Counts, Force, true,
     "A<sub>z,d</sub> / N<sub>Rd</sub>", "RFifthlyFiveAdjustingScrew", NoClause,
     " - 5.5 Verstellschraube, Knicken ---- ", false, E::LLI_5},
    {P::LLI_6, G::FrontBearing, U, A::Adjustable, V::Counts, Force, true,
     "A<sub>z,d</sub> / V<sub>Rd,p</sub>", "RFifthlySixPunching", NoClause,
     " - 5.6 Durchstanzen ---- ", false, E::LLI_6},
    {P::LLI_7, G::FrontBearing, U, A::Always, V::Counts, Force, true,
     "A<sub>z,d</sub> / F<sub>Rdu</sub>", "RFifthlySevenConcrete", "DIN EN 1992-1-1, 6.7",
     " - 5.7 Beton ---- ", false, E::LLI_7},
    // The label of 6.1a holds a backslash and the letter t, not a tab.
    {P::LLA_1, G::RearBearing, U, A::Always, V::Counts, Force, true,
     Shear, "RSixthsOneBelt", NoClause, " - 6.1a Gurt, Schub\\t---- ", false, E::LLA_1},
    {P::LLA_2, G::RearBearing, U, A::Always, V::Counts, Moment, true,
     Bending, "RSixthsOneBelt", NoClause, " - 6.1b Gurt, Normal ---- ", false, E::LLA_2},
    {P::LLA_3, G::RearBearing, U, A::Always, V::Counts, Stress, true,
     "σ<sub>v,d</sub> / (1.1 · f<sub>ysd</sub>)", "RSixthsOneBelt", Mises, " - 6.1c Gurt, Vergleich ---- ", false, E::LLA_3},
    {P::LLA_4, G::RearBearing, U, A::Always, V::Counts, Stress, true,
     "τ<sub>d</sub> / (min(f<sub>ysd</sub>, f<sub>ycd</sub>) / √3)", "RSixthsTwoToothing", NoClause,
     " - 6.2 Zahnung ---- ", false, E::LLA_4},
    // Custom washer: not printed as rows of their own, the appendix lists them
    {P::X_V1, G::Washer, U, A::WasherCustom, V::Counts, Force, true,
     "B<sub>x,d</sub> / F<sub>b,Rd</sub>", NoHeading, NoClause, " - 6.3a x-Richtung Variante 1 ---- ", true, E::X_V1},
    {P::Y_V1, G::Washer, U, A::WasherCustom, V::Counts, Force, true,
     "B<sub>y,d</sub> / F<sub>b,Rd</sub>", NoHeading, NoClause, " - 6.3b y-Richtung Variante 1 ---- ", false, E::Y_V1},
    {P::Z_V1_1, G::Washer, U, A::WasherCustom, V::Counts, Force, true,
     Shear, NoHeading, NoClause, " - 6.4a Beanspruchung in z-Richtung Variante 1 - 1/3 ---- ", true, E::Z_V1_1},
    {P::Z_V1_2, G::Washer, U, A::WasherCustom, V::Counts, Moment, true,
     Bending, NoHeading, NoClause, " - 6.4b Beanspruchung in z-Richtung Variante 1 - 2/3 ---- ", false, E::Z_V1_2},
    {P::Z_V1_3, G::Washer, U, A::WasherCustom, V::Counts, Stress, true,
     "σ<sub>v,d</sub> / (1.1 · f<sub>ysd</sub>)", NoHeading, Mises,
     " - 6.4c Beanspruchung in z-Richtung Variante 1 - 3/3 ---- ", false, E::Z_V1_3},
    {P::XY_V1_1, G::Washer, U, A::WasherCustom, V::Counts, Force, true,
     Shear, NoHeading, NoClause,
     " - 6.5a Beanspruchung in x- und y-Richtung  Variante 1 - Schnitt 1 - 1/3 ---- ", true, E::XY_V1_1},
    {P::XY_V1_2, G::Washer, U, A::WasherCustom, V::Counts, Stress, true,
     "σ<sub>d</sub> / f<sub>ysd</sub>", NoHeading, NoClause,
     " - 6.5b Beanspruchung in x- und y-Richtung  Variante 1 - Schnitt 1 - 2/3 ---- ", false, E::XY_V1_2},
    {P::XY_V1_3, G::Washer, U, A::WasherCustom, V::Counts, Stress, true,
     "σ<sub>v,d</sub> / (1.1 · f<sub>ysd</sub>)", NoHeading, Mises,
     " - 6.5c Beanspruchung in x- und y-Richtung  Variante 1 - Schnitt 1 - 3/3 ---- ", false, E::XY_V1_3},
    {P::XY_V1_4, G::Washer, U, A::WasherCustom, V::Counts, Force, true,
     Shear, NoHeading, NoClause,
     " - 6.5d Beanspruchung in x- und y-Richtung  Variante 1 - Schnitt 2 - 1/3 ---- ", true, E::XY_V1_4},
    {P::XY_V1_5, G::Washer, U, A::WasherCustom, V::Counts, Stress, true,
     "σ<sub>d</sub> / f<sub>ysd</sub>", NoHeading, NoClause,
     " - 6.5e Beanspruchung in x- und y-Richtung  Variante 1 - Schnitt 2 - 2/3 ---- ", false, E::XY_V1_5},
    {P::XY_V1_6, G::Washer, U, A::WasherCustom, V::Counts, Stress, true,
     "σ<sub>v,d</sub> / (1.1 · f<sub>ysd</sub>)", NoHeading, Mises,
     " - 6.5f Beanspruchung in x- und y-Richtung  Variante 1 - Schnitt 2 - 3/3 ---- ", false, E::XY_V1_6},
    // Standard washer of cast steel
    {P::X_V2, G::Washer, U, A::WasherStandard, V::Counts, Force, true,
     "B<sub>x,d</sub> / F<sub>b,Rd</sub>", NoHeading, NoClause, " - 6.3a Lochleibung x-Richtung ---- ", true, E::X_V2},
    {P::Y_V2, G::Washer, U, A::WasherStandard, V::Counts, Force, true,
     "B<sub>y,d</sub> / F<sub>b,Rd</sub>", NoHeading, NoClause, " - 6.3b Lochleibung y-Richtung ---- ", false, E::Y_V2},
    {P::Z_V2_1, G::Washer, U, A::WasherStandard, V::Counts, Force, true,
     Shear, "RSixthsThreeZDirection", NoClause, " - 6.4a X-Scheibe, Schub ---- ", true, E::Z_V2_1},
    {P::Z_V2_2, G::Washer, U, A::WasherStandard, V::Counts, Moment, true,
     Bending, "RSixthsThreeZDirection", NoClause, " - 6.4b X-Scheibe, Normal ---- ", false, E::Z_V2_2},
    {P::Z_V2_3, G::Washer, U, A::WasherStandard, V::Counts, Stress, true,
     "σ<sub>v,d</sub> / (1.1 · f<sub>ycd</sub>)", "RSixthsThreeZDirection", Mises,
     " - 6.4c X-Scheibe, Vergleich ---- ", false, E::Z_V2_3},
    {P::XY_V2_1, G::Washer, U, A::WasherStandard, V::Counts, Force, true,
     Shear, "RSixthsFourthXYDirection", NoClause, " - 6.5a X-Scheibe, Schub ---- ", true, E::XY_V2_1},
    {P::XY_V2_2, G::Washer, U, A::WasherStandard, V::Counts, Stress, true,
     "σ<sub>d</sub> / f<sub>ycd</sub>", "RSixthsFourthXYDirection", NoClause,
     " - 6.5b X-Scheibe, Normal ---- ", false, E::XY_V2_2},
    {P::XY_V2_3, G::Washer, U, A::WasherStandard, V::Counts, Stress, true,
     "σ<sub>v,d</sub> / (1.1 · f<sub>ycd</sub>)", "RSixthsFourthXYDirection", Mises,
     " - 6.5c X-Scheibe, Vergleich ---- ", false, E::XY_V2_3},
    {P::XY_V2_4, G::Washer, U, A::WasherStandard, V::Counts, Stress, true,
     "τ<sub>d</sub> / (f<sub>ysd</sub> / √3)", NoHeading, NoClause, "", false, E::XY_V2_4},
    {P::SillPlateThickness, G::Geometry, C, A::Always, V::Counts, Length, true,
     "f ≥ f<sub>min</sub>", NoHeading, NoClause, " - 2.0 Brüstungsplattendicke ---- ", false, E::SillPlate},
    {P::GeometryCheckAB, G::Geometry, C, A::Always, V::Ignored, Length, false,
     "L − 16 − ℓ<sub>slot</sub> − t<sub>e</sub> − 50 − b<sub>fp</sub> / 2 − e ≥ 0", NoHeading, NoClause,
     " - 2.1 geometrie anker ---- ", false, E::GeometryAB},
    {P::GeometryCheckAdj, G::Geometry, C, A::Adjustable, V::Ignored, Length, false,
     "e − a<sub>tp</sub> / 2 + 50 ≥ 0", NoHeading, NoClause, "", false, E::GeometryAdj},
    // The overview's row for the buckling checks.
    {P::Buckling, G::Buckling, TProofKind::Summary, A::Never, V::Ignored, "", true,
     "", "RThirdlyThreeBuckling", NoClause, "", false, nullptr},
}};
// clang-format on

// Position of each key in the catalogue.
constexpr std::array<int, ProofKeyCount> MakeIndex() {
    // Starts at zero, so a key without a row would point at row 0, StructuralSafetyA, and not
    // raise an error.
    std::array<int, ProofKeyCount> index{};
    // Inverts the table: the row number is written at the position of the row's key. Takeoff
    // stands in row 11, counted from 0, so its entry becomes 11 whatever number the key itself
    // has. If a key appeared twice, the later row would win.
    for (int i = 0; i < ProofKeyCount; ++i)
        index[static_cast<int>(Catalogue[i].Key)] = i;
    return index;
}
// Computed by the compiler. A row whose key lies outside the array would therefore stop the build,
// because such an access is not allowed in a constant expression.
constexpr std::array<int, ProofKeyCount> Index = MakeIndex();

} // namespace

// The view covers static data and stays valid for the whole program. The last row is the summary,
// whose evaluator is null, so a loop that calls evaluators has to leave it out, for example by
// asking ProofApplies first.
std::span<const TProofInfo> ProofCatalogue() { return Catalogue; }

// The key is not checked against the range; it must be one of the ProofKeyCount keys. The
// reference points into the static table and can be kept.
const TProofInfo& ProofInfo(ProofKey key) { return Catalogue[Index[static_cast<int>(key)]]; }

// Reads the rule from the proof's row and looks into the table for the top chord only. It tells
// whether a failure would count, not whether the proof has failed, and it does not need the proof
// itself to be in the table.
bool ProofCounts(const TProofTable& proofs, ProofKey key) {
    // A proof missing from the table is taken as not fulfilled. In a table without Buckling4 or
    // Buckling5, a failure of the top chord therefore counts.
    auto fulfilled = [&proofs](ProofKey k) { return proofs.Contains(k) && proofs.Get(k).IsProof; };
    switch (ProofInfo(key).Verdict) {
    case V::Counts: return true;
    case V::Ignored: return false;
    // Both checks have to be fulfilled to overrule the top chord. With Buckling4 fulfilled and
    // Buckling5 failed the expression is !(true && false), which is true, and the failure counts.
    case V::OverruledBy4And5: return !(fulfilled(ProofKey::Buckling4) && fulfilled(ProofKey::Buckling5));
    }
    // Reached only by a value outside the enumeration, which then counts, the stricter choice.
    // Leaving out a default case lets the compiler warn when a new rule is not handled above.
    return true;
}

// Depends on the row alone. Buckling1 thus has a reason key even in a run where its failure does
// count, so a caller has to ask ProofCounts before showing the text.
const char* TProofInfo::NotCountedReasonKey() const {
    // The summary row carries the rule Ignored too; without this exit it would be given the reason
    // meant for the geometry checks.
    if (Kind == TProofKind::Summary)
        return "";
    switch (Verdict) {
    case V::Counts: return "";
    // Fits because the evaluated rows with this rule are the two checks of the anchor's position.
    // Another ignored proof would receive the same text and need a case of its own.
    case V::Ignored: return "ProofNotCountedGeometry";
    case V::OverruledBy4And5: return "ProofNotCountedBuckling1";
    }
    return "";
}

// The two washer rules exclude each other, so a run evaluates one washer set and not the other.
// With adjustable false and zLineStandard true, LLI_1 to LLI_6, GeometryCheckAdj and the custom
// washer drop out, while LLI_7 stays because its row says Always.
bool ProofApplies(const TProofInfo& info, bool adjustable, bool zLineStandard) {
    switch (info.Applies) {
    case A::Always: return true;
    case A::Adjustable: return adjustable;
    case A::WasherCustom: return !zLineStandard;
    case A::WasherStandard: return zLineStandard;
    // Keeps the summary row, which has no evaluator to call, out of every run.
    case A::Never: return false;
    }
    return false;
}
