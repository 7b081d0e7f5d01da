#pragma once

// The proof catalogue: every proof of a calculation with its group, kind, when it is evaluated, how a
// failure counts for the overall verdict and the unit of its acting value and resistance. The result
// overview, the proof report, the print-outs and kio-cli read the proofs through it; the verdicts of
// KioResult.h follow its rules.

#include <cstdint>
#include <span>
#include <string_view>

#include "KioKeys.h"
#include "KioTypes.h"

struct TProofContext;
namespace kio::proofs {
struct TTerms;
}
// Evaluates one proof of a run and records its intermediate values in the terms (when given).
using TProofEvaluator = TKIOProof (*)(TProofContext&, kio::proofs::TTerms*);

enum class TProofGroup : std::uint8_t {
    StructuralSafety, // 3.1 load-bearing safety at A, B and C
    Buckling,         // 3.3 plate buckling of the profile walls
    FixedEnd,         // 4 inner design moment of the fixed end
    FrontBearing,     // 5 load introduction at the front pressure bearing
    RearBearing,      // 6.1, 6.2 chord and toothing of the rear tension bearing
    Washer,           // 6.3 to 6.5 serrated washer
    Geometry,         // panel thickness and position of the anchor in the panel
};

enum class TProofKind : std::uint8_t {
    Utilisation, // Value1 the utilisation, Value2 exactly 1
    Comparison,  // Value1 compared with Value2 by the operator
    Summary,     // not evaluated: the overview's row for a whole group
};

// When a calculation evaluates the proof.
enum class TProofApplies : std::uint8_t {
    Always,
    Adjustable,     // adjustable modality only
    WasherCustom,   // custom serrated washer (Z-line setting "Ninja")
    WasherStandard, // standard serrated washer (Z-line setting "Drop")
    Never,          // the summary entries
};

// How a failure counts for the overall verdict.
enum class TProofVerdictRule : std::uint8_t {
    Counts,
    Ignored,          // the geometry checks of the anchor's position
    OverruledBy4And5, // the top chord: fulfilled checks under the minimum stress overrule it
};

struct TProofInfo {
    ProofKey Key;
    TProofGroup Group;
    TProofKind Kind;
    TProofApplies Applies;
    TProofVerdictRule Verdict;
    const char* Unit; // of the acting value and the resistance: "N/mm²", "kN", "kNm", "mm", "" (ratios)
    bool InOverview;  // the result overview shows it as a row of its own
    // What the proof compares, in symbols with <sub>/<sup> tags and numbers with a decimal point:
    // "acting / resistance" of a utilisation (the pair the record holds, in its unit), or the two sides
    // of a comparison.
    const char* Formula;
    // Dictionary key of the print-out's heading of the proof's section; "" where the print-out has none.
    const char* HeadingKey;
    // Clause of the design rules the formula follows; "" where it is the anchor's own design model.
    const char* Clause;
    // The proof detail report's label of the proof ("" not reported) and whether a blank line precedes it.
    const char* ReportLabel;
    bool ReportBlankLineBefore;
    TProofEvaluator Evaluate; // null for the summary entries
    // Dictionary key of the display name: the proof key itself.
    std::string_view LabelKey() const { return KeyName(Key); }
    // Dictionary key of the reason why a failure does not count for the overall verdict; "" when it
    // always counts.
    const char* NotCountedReasonKey() const;
};

// Every proof in the order of evaluation, then the summary entries.
std::span<const TProofInfo> ProofCatalogue();
const TProofInfo& ProofInfo(ProofKey key);
// Whether a failure of the proof would make the overall verdict false, given the other proofs of its
// table: not for the geometry checks of the anchor's position, nor for the top chord (3.3.1) while the
// checks under the minimum stress (3.3.4, 3.3.5) are fulfilled.
bool ProofCounts(const TProofTable& proofs, ProofKey key);
// Whether a calculation with these settings evaluates the proof.
bool ProofApplies(const TProofInfo& info, bool adjustable, bool zLineStandard);
