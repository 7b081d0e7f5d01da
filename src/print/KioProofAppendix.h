#pragma once

// The appendix of the full design print-out: every proof of the picked result, grouped as in the
// proof report, with acting value and resistance in their units, utilisation and verdict, the decisive
// proof marked; then the load combinations that govern the design forces of the decisive proof and
// the anchor forces, each with its partial and combination factors.

#include <QString>

#include <memory>
#include <vector>

#include "KioReport.h"
#include "KioTypes.h"

class TKio;

namespace kio::print {

// One envelope extreme with the combination that set it.
struct TGoverningForce {
    QString Symbol;      // markup, e.g. "max |A<sub>z,d</sub>|"
    double Value = 0;    // as enveloped (kN, kNm or mm)
    QString Unit;        // "kN", "kNm", "mm"
    QString Combination; // "LFT17"; empty when no combination set it
    QString Factors;     // markup, e.g. "1,35 · G<sub>k</sub> + 1,35 · W<sub>pos,k</sub>"
};

// The picked model at its length calculated once more, on a case with every input of `kio`: the
// intermediate tables (actions, coefficients, envelopes) of the picked result.
struct TResultRun {
    std::unique_ptr<TKio> kio;
    TKIOResult result;
};
// The run records the intermediate values of the proofs (TKio::ProofTerms).
TResultRun RunOfResult(const TKio& kio, const TKIOResult& result);
// Whether the run reproduced the picked result proof by proof (otherwise nothing of it is printed).
bool Reproduces(const TResultRun& run, const TKIOResult& result);

// The governing combinations of the envelope values the decisive proof's acting value is built from (its
// Reads) and of the anchor forces,
// found by calculating the picked model at its length once more. Empty when that calculation does not
// reproduce the picked result (then no combination is named rather than a wrong one).
std::vector<TGoverningForce> GoverningForces(const TKio& kio, const TKIOResult& result);
// The same from a run that reproduced the result.
std::vector<TGoverningForce> GoverningForces(const TKio& run, const TKIOResult& result, bool reproduced);

// Decimals of a proof's acting value and resistance in print: one for stresses and lengths, two for
// forces, moments and ratios, more for small values so that three significant digits remain.
int ProofValueDecimals(const char* unit, double acting, double resistance);

// Replaces the pages after the first `fixedPages` of the report by the appendix pages: the proofs, the
// governing combinations and the derivations (of the decisive proofs, or of every proof with
// `allDerivations`).
void SetProofAppendix(report::TReport& report, int fixedPages, const TKio& kio, const TKIOResult& result,
                      bool allDerivations = false);
// The same with the result's run already made (null: the run did not reproduce the result).
void SetProofAppendix(report::TReport& report, int fixedPages, const TKio* run, const TKIOResult& result,
                      bool allDerivations = false);

} // namespace kio::print
