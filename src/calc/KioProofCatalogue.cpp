#include "KioProofCatalogue.h"

#include <array>

namespace {

using P = ProofKey;
using G = TProofGroup;
using A = TProofApplies;
using V = TProofVerdictRule;
constexpr TProofKind U = TProofKind::Utilisation;
constexpr TProofKind C = TProofKind::Comparison;

constexpr const char* Stress = "N/mm²";
constexpr const char* Force = "kN";
constexpr const char* Moment = "kNm";
constexpr const char* Length = "mm";

// clang-format off
constexpr std::array<TProofInfo, ProofKeyCount> Catalogue = {{
    {P::StructuralSafetyA, G::StructuralSafety, U, A::Always, V::Counts, Moment, true},
    {P::StructuralSafetyB, G::StructuralSafety, U, A::Always, V::Counts, Moment, true},
    {P::StructuralSafetyC, G::StructuralSafety, U, A::Always, V::Counts, Moment, true},
    {P::Buckling1, G::Buckling, C, A::Always, V::OverruledBy4And5, "", false}, // b/t ratios
    {P::Buckling2, G::Buckling, C, A::Always, V::Counts, "", false},
    {P::Buckling3, G::Buckling, C, A::Always, V::Counts, "", false},
    {P::Buckling4, G::Buckling, C, A::Always, V::Counts, Stress, false},
    {P::Buckling5, G::Buckling, C, A::Always, V::Counts, "", false},
    {P::Reinforcement, G::FixedEnd, U, A::Always, V::Counts, Moment, true},
    {P::Concrete, G::FixedEnd, U, A::Always, V::Counts, Moment, true},
    {P::Weldseam, G::FixedEnd, U, A::Always, V::Counts, Moment, true},
    {P::Takeoff, G::FrontBearing, C, A::Always, V::Counts, Force, true},
    {P::Web, G::FrontBearing, U, A::Always, V::Counts, Moment, true},
    {P::LLI_1, G::FrontBearing, U, A::Adjustable, V::Counts, Force, true},
    {P::LLI_2, G::FrontBearing, U, A::Adjustable, V::Counts, Moment, true},
    {P::LLI_3, G::FrontBearing, U, A::Adjustable, V::Counts, Stress, true},
    {P::LLI_4, G::FrontBearing, U, A::Adjustable, V::Counts, Stress, true},
    {P::LLI_5, G::FrontBearing, U, A::Adjustable, V::Counts, Force, true},
    {P::LLI_6, G::FrontBearing, U, A::Adjustable, V::Counts, Force, true},
    {P::LLI_7, G::FrontBearing, U, A::Always, V::Counts, Force, true},
    {P::LLA_1, G::RearBearing, U, A::Always, V::Counts, Force, true},
    {P::LLA_2, G::RearBearing, U, A::Always, V::Counts, Moment, true},
    {P::LLA_3, G::RearBearing, U, A::Always, V::Counts, Stress, true},
    {P::LLA_4, G::RearBearing, U, A::Always, V::Counts, Stress, true},
    {P::X_V1, G::Washer, U, A::WasherCustom, V::Counts, Force, true},
    {P::Y_V1, G::Washer, U, A::WasherCustom, V::Counts, Force, true},
    {P::Z_V1_1, G::Washer, U, A::WasherCustom, V::Counts, Force, true},
    {P::Z_V1_2, G::Washer, U, A::WasherCustom, V::Counts, Moment, true},
    {P::Z_V1_3, G::Washer, U, A::WasherCustom, V::Counts, Stress, true},
    {P::XY_V1_1, G::Washer, U, A::WasherCustom, V::Counts, Force, true},
    {P::XY_V1_2, G::Washer, U, A::WasherCustom, V::Counts, Stress, true},
    {P::XY_V1_3, G::Washer, U, A::WasherCustom, V::Counts, Stress, true},
    {P::XY_V1_4, G::Washer, U, A::WasherCustom, V::Counts, Force, true},
    {P::XY_V1_5, G::Washer, U, A::WasherCustom, V::Counts, Stress, true},
    {P::XY_V1_6, G::Washer, U, A::WasherCustom, V::Counts, Stress, true},
    {P::X_V2, G::Washer, U, A::WasherStandard, V::Counts, Force, true},
    {P::Y_V2, G::Washer, U, A::WasherStandard, V::Counts, Force, true},
    {P::Z_V2_1, G::Washer, U, A::WasherStandard, V::Counts, Force, true},
    {P::Z_V2_2, G::Washer, U, A::WasherStandard, V::Counts, Moment, true},
    {P::Z_V2_3, G::Washer, U, A::WasherStandard, V::Counts, Stress, true},
    {P::XY_V2_1, G::Washer, U, A::WasherStandard, V::Counts, Force, true},
    {P::XY_V2_2, G::Washer, U, A::WasherStandard, V::Counts, Stress, true},
    {P::XY_V2_3, G::Washer, U, A::WasherStandard, V::Counts, Stress, true},
    {P::XY_V2_4, G::Washer, U, A::WasherStandard, V::Counts, Stress, true},
    {P::SillPlateThickness, G::Geometry, C, A::Always, V::Counts, Length, true},
    {P::GeometryCheckAB, G::Geometry, C, A::Always, V::Ignored, Length, false},
    {P::GeometryCheckAdj, G::Geometry, C, A::Adjustable, V::Ignored, Length, false},
    // The overview's row for the buckling checks.
    {P::Buckling, G::Buckling, TProofKind::Summary, A::Never, V::Ignored, "", true},
}};
// clang-format on

// Position of each key in the catalogue.
constexpr std::array<int, ProofKeyCount> MakeIndex() {
    std::array<int, ProofKeyCount> index{};
    for (int i = 0; i < ProofKeyCount; ++i)
        index[static_cast<int>(Catalogue[i].Key)] = i;
    return index;
}
constexpr std::array<int, ProofKeyCount> Index = MakeIndex();

} // namespace

std::span<const TProofInfo> ProofCatalogue() { return Catalogue; }

const TProofInfo& ProofInfo(ProofKey key) { return Catalogue[Index[static_cast<int>(key)]]; }

bool ProofCounts(const TProofTable& proofs, ProofKey key) {
    auto fulfilled = [&proofs](ProofKey k) { return proofs.Contains(k) && proofs.Get(k).IsProof; };
    switch (ProofInfo(key).Verdict) {
    case V::Counts: return true;
    case V::Ignored: return false;
    case V::OverruledBy4And5: return !(fulfilled(ProofKey::Buckling4) && fulfilled(ProofKey::Buckling5));
    }
    return true;
}

bool ProofApplies(const TProofInfo& info, bool adjustable, bool zLineStandard) {
    switch (info.Applies) {
    case A::Always: return true;
    case A::Adjustable: return adjustable;
    case A::WasherCustom: return !zLineStandard;
    case A::WasherStandard: return zLineStandard;
    case A::Never: return false;
    }
    return false;
}
