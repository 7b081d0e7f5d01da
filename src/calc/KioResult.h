#pragma once

// Evaluations over a proof table and the choice of a result among the calculated ones.

#include "KioProofCatalogue.h"
#include "KioTypes.h"

// Largest utilisation of the utilisation proofs (Value2 exactly 1) in percent, rounded to two
// decimals with ties to even; -1 when the table holds none.
double GetMaxWorkload(const TProofTable* proofs);
// Key of the utilisation proof with the largest utilisation (first one among equals, in table order);
// "not found" when there is none.
std::string GetDecisiveProof(const TProofTable* proofs);
// --- Verdicts: each decided here once; the overview, the print-outs and kio-cli show them. -------------
// A failed proof of the table that makes the overall verdict false: every one, except the geometry
// checks of the anchor's position and a top-chord buckling check overruled by the checks under the
// minimum stress (the catalogue's rules). False for a fulfilled proof or one the table does not hold.
bool CountsAgainstVerdict(const TProofTable& proofs, ProofKey key);
// Overall verdict (the result's IsAllProof): no proof of the table counts against it.
bool GetIsAllProof(const TProofTable* proofs);
// Verdict of a group of the catalogue, as the overview's summary row and the print-out's group line
// state it: no proof of the group counts against the overall verdict. So the buckling group fails as
// soon as one of its checks decides the overall verdict.
bool IsProofGroupFulfilled(const TProofTable& proofs, TProofGroup group);
// The summary entry of a group as a proof record (comparison kind, IsProof = the group's verdict).
TKIOProof GroupSummaryProof(const TProofTable& proofs, TProofGroup group);
// Whether the table holds any proof of the group.
bool HasProofGroup(const TProofTable& proofs, TProofGroup group);
// Pass or fail of a result (green or red, "OK" or "not OK"): every proof counted fulfilled, all
// utilisations computable and the largest at most 100 %.
bool IsResultSuitable(const TKIOResult& result);

// Percentage of a utilisation ratio rounded to two decimals, ties to even.
double WorkloadPercent(double ratio);

// The result that stands for a model in the result overview: the first automatic length, replaced by
// the first later one with a smaller utilisation while it exceeds 100 %; the entered length when there
// is one. Empty when the model has no results.
TKIOResult BestModelResult(const TKIOModelResult& model);

// Where a result stands in the result table.
enum class TKIOResultSlot { Input, Lmin, Lmed, Lmax, Lall };
struct TKIOResultPosition {
    int Model = 0; // 1..9
    TKIOResultSlot Slot = TKIOResultSlot::Input;
    int Index = 0; // 1..12 for Lall, 0 otherwise
};
const TKIOResult& ResultAt(const TKIOModelResultDB& db, const TKIOResultPosition& position);

// Position of the result pre-selected for the engineer; false when there is none.
bool PreselectKIOResultPosition(const TKIOModelResultDB& db, TKIOResultPosition& position);

// The result pre-selected for the engineer: the first model (in number order) whose best result is
// within 100 % and passes every proof, and within it the first length (entered length first) within
// 100 %. Empty when there is none.
TKIOResult PreselectKIOResult(const TKIOModelResultDB& db);
