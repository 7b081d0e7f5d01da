#pragma once

// Derivations of the proofs for the full print-out: each formula in symbols, the same with the values
// the calculation recorded substituted (with their units), the result and the comparison. Nothing is
// calculated here: every number printed is a term, the acting value, the resistance or the utilisation
// of the proof's record.
//
// And the reasons printed beside a verdict: why a failed check does not count for the overall result,
// and why a proof could not be computed.

#include <QString>

#include <vector>

#include "KioKeys.h"
#include "KioProofFormulas.h"
#include "KioTypes.h"

class TKio;

namespace kio::print {

class TFlowWriter;

// One line of a derivation; the text carries <sub>/<sup> markup.
struct TDerivationLine {
    enum class Kind { Inputs, Step, Result, Reason };
    Kind kind = Kind::Step;
    QString symbol;      // left of "=", e.g. "R<sub>dB</sub>" ("" for the inputs and the reasons)
    QString formula;     // in symbols; "" when the substitution alone says it
    QString substituted; // the values with their units, then "= result unit"; inputs: "a = 1 mm; …"
};

// The derivation of one proof from its record and the terms its calculation recorded (`terms` may be
// null: then only the comparison of the record).
std::vector<TDerivationLine> DerivationOf(ProofKey key, const TKIOProof& proof,
                                          const kio::proofs::TTerms* terms);

// The proofs derived in the print-out: of each group the utilisation proof of the largest utilisation,
// and every proof that failed or could not be computed; with `all` every proof of the table.
std::vector<ProofKey> ProofsToDerive(const TProofTable& table, bool all);

// The terms of a proof recorded by a run of the calculation (null without a run or record).
const kio::proofs::TTerms* RunTerms(const TKio* run, ProofKey key);

// Why a proof could not be computed, with the values that decide it ("V<sub>z,d</sub> = 66,75 kN >
// V<sub>pl,z,d</sub> = 52,00 kN"); "" for a computed proof. `run` holds the recorded terms (may be null).
QString NotComputableReason(const TProofTable& table, ProofKey key, const TKio* run);

// The text beside a verdict: for a failed check that does not count, the catalogue's reason; for a
// proof not computed, its reason; otherwise "".
QString VerdictReason(const TProofTable& table, ProofKey key, const TKio* run);

// Writes the derivations section (heading, then one block per proof). `run` is the picked result
// calculated once more with recorded terms, or null when that run did not reproduce the result.
void WriteDerivations(TFlowWriter& w, const TKIOResult& result, const TKio* run, bool all);

} // namespace kio::print
