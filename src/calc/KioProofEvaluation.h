#pragma once

// What the proofs of one run read, gathered once, and the evaluator of each catalogue row. The catalogue
// (KioProofCatalogue.cpp) names the evaluator of each proof; TKio evaluates the rows that apply, in
// the catalogue's order.

#include "KioProofCatalogue.h"
#include "KioProofFormulas.h"
#include "KioTables.h"
#include "KioTypes.h"

struct TProofContext {
    const TModelDB& Model;
    const TValueDB& Values;
    const TMinMaxLoadingDB& Envelope;
    TProofValueDB& Stored; // intermediate values the print-outs read, in the order they arise
    // Inputs of the design case
    double f_ysk, E_seky, g_t, L, e, f;
    bool Adjustable, ZLineStandard;
    // State carried between proofs of the run
    bool Carried = true;                  // shear ratios at most 1 at A and, so far, at B and C
    double SigmaMin = 0;                  // smallest edge stress at A (3.3.4 for 3.3.5)
    kio::proofs::TWasherFactors X{}, Y{}; // bearing factors of the washer (6.3 for 6.3.2)

    double Env(EnvelopeKind kind, DesignKey key) const { return Envelope.Get(kind, key); }
    double Store(ProofValueKey key, double value) {
        Stored.Add(key, value);
        return value;
    }
};

namespace kio::proofs::evaluate {

#define KIO_DECLARE_EVALUATOR(name) TKIOProof name(TProofContext&, TTerms*);
// clang-format off
#define KIO_PROOF_EVALUATORS(X) \
    X(SafetyA) X(SafetyB) X(SafetyC) X(Buckling1) X(Buckling2) X(Buckling3) X(Buckling4) X(Buckling5) \
    X(Reinforcement) X(Concrete) X(Weldseam) X(Takeoff) X(Web) X(LLI_1) X(LLI_2) X(LLI_3) X(LLI_4) X(LLI_5) \
    X(LLI_6) X(LLI_7) X(LLA_1) X(LLA_2) X(LLA_3) X(LLA_4) X(X_V1) X(Y_V1) X(Z_V1_1) X(Z_V1_2) X(Z_V1_3) \
    X(XY_V1_1) X(XY_V1_2) X(XY_V1_3) X(XY_V1_4) X(XY_V1_5) X(XY_V1_6) X(X_V2) X(Y_V2) X(Z_V2_1) X(Z_V2_2) \
    X(Z_V2_3) X(XY_V2_1) X(XY_V2_2) X(XY_V2_3) X(XY_V2_4) X(SillPlate) X(GeometryAB) X(GeometryAdj)
// clang-format on
KIO_PROOF_EVALUATORS(KIO_DECLARE_EVALUATOR)
#undef KIO_DECLARE_EVALUATOR

} // namespace kio::proofs::evaluate
