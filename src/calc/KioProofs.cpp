// The proofs of a run: every catalogue row that applies, in the catalogue's order, through its
// evaluator (KioProofEvaluation.cpp).

#include <cmath>

#include "ClassKio.h"
#include "KioCalcHelpers.h"
#include "KioConstants.h"
#include "KioProofCatalogue.h"
#include "KioProofEvaluation.h"

using namespace kio::calc;
namespace proofs = kio::proofs;

proofs::TTerms* TKio::Terms(ProofKey key) {
    if (!FProofTerms)
        return nullptr;
    proofs::TTerms& terms = (*FProofTerms)[static_cast<int>(key)];
    terms.Count = 0;
    return &terms;
}

void TKio::RecordProofTerms(bool on) {
    if (!on)
        FProofTerms.reset();
    else if (!FProofTerms)
        FProofTerms = std::make_unique<std::array<proofs::TTerms, ProofKeyCount>>();
}

const proofs::TTerms* TKio::ProofTerms(ProofKey key) const {
    return FProofTerms ? &(*FProofTerms)[static_cast<int>(key)] : nullptr;
}

void TKio::AddProof(ProofKey key, const TKIOProof& proof) {
    // A utilisation against a resistance that is zero, negative or no number is not computable.
    if (proof.Operator == "<=" && proof.Value2 == 1.0 &&
        !(proof.Resistance > 0 && std::isfinite(proof.Resistance) && !std::isnan(proof.Value1))) {
        TKIOProof p = proof;
        MakeNotComputable(p);
        FProofDB->Add(key, p);
        return;
    }
    FProofDB->Add(key, proof);
}

void TKio::EvaluateProofs(TKIOResult& /*result*/) {
    TProofContext context{.Model = FModelDB,
                          .Values = FValueDB,
                          .Envelope = FMinMaxLoadingDB,
                          .Stored = FProofValueDB,
                          .f_ysk = Ff_ysk,
                          .E_seky = FE_seky,
                          .g_t = Fg_t,
                          .L = FL,
                          .e = Fe_,
                          .f = Ff,
                          .Adjustable = FModalityAdjustable,
                          .ZLineStandard = FZLineStandard};
    for (const TProofInfo& info : ProofCatalogue())
        if (info.Evaluate && ProofApplies(info, FModalityAdjustable, FZLineStandard))
            AddProof(info.Key, info.Evaluate(context, Terms(info.Key)));
    FIsWorkloadCalculate = context.Carried;
}
