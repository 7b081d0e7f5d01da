#pragma once

// Design cases and hand-made results for the result-dialog tests.

#include <memory>
#include <utility>
#include <vector>

#include "ClassKio.h"
#include "KioTypes.h"

// A complete façade-panel case (wind given as area pressure); calculated with CalculateDB.
// `enteredLength` > 0 calculates every model at that length, otherwise the twelve automatic lengths.
std::unique_ptr<TKio> CalculatedCase(double enteredLength = 0, bool adjustable = false,
                                     bool zLineStandard = true);
TKIOModelResultDB ResultTable(const TKio& kio);

// A proof of each kind.
TKIOProof Utilisation(double ratio);                        // Value1 <= 1
TKIOProof Comparison(bool fulfilled, double v1, double v2); // Value3 true
TKIOProof NotComputable();                                  // "!" with zeros, failed

// A result of model `model` at `length` with the given proofs; verdict and utilisation from them.
TKIOResult HandMadeResult(int model, double length, const std::vector<std::pair<ProofKey, TKIOProof>>& proofs,
                          TKIOModelLength method = TKIOModelLength::AUTOMATIC_MODEL_LENGTH);
// A result whose only proof is a utilisation of `percent` %.
TKIOResult ResultWithWorkload(int model, double length, double percent);
