#pragma once

// Evaluations over a proof table and the choice of a result among the calculated ones.

#include "KioTypes.h"

// Largest utilisation of the utilisation proofs (Value2 exactly 1) in percent, rounded to two
// decimals with ties to even; -1 when the table holds none.
double GetMaxWorkload(const TProofTable* proofs);
// Key of the utilisation proof with the largest utilisation (first one among equals, in table order);
// "not found" when there is none.
std::string GetDecisiveProof(const TProofTable* proofs);
// Overall verdict: every proof fulfilled, except that failed geometry checks do not count and a failed
// top-chord buckling check does not count when both checks under the minimum stress pass.
bool GetIsAllProof(const TProofTable* proofs);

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
