/*
 * Supplies the result tests with data of two kinds. CalculatedCase runs the real calculation on
 * fixed inputs, and ResultTable reads its results. HandMadeResult instead builds a result from
 * chosen proofs and derives the verdict and workload with the program's own functions.
 */
#include "ResultFixtures.h"

#include "KioResult.h"

std::unique_ptr<TKio> CalculatedCase(double enteredLength, bool adjustable, bool zLineStandard) {
    auto kio = std::make_unique<TKio>();
    kio->SetH_br(1000);
    kio->SetL_br(2000);
    kio->SetF(160);
    kio->SetL_0(1200);
    kio->SetX(500);
    kio->SetE_(80);
    kio->SetQ_p(0.65);
    kio->SetDelta_T(40);
    kio->SetH_1k(0.5);
    kio->SetA_1z(100);
    kio->SetV_1k(0.4);
    kio->SetA_1y(50);
    kio->SetAnchorVersion(TKIOAnchorVersion::NORMAL);
    kio->SetModalityAdjustable(adjustable);
    kio->SetZLineStandard(zLineStandard);
    // Method and length belong together and must both be set before CalculateDB, which works on
    // the inputs present at that moment.
    if (enteredLength > 0) {
        kio->SetModelLengthMethod(TKIOModelLength::INPUT);
        kio->SetModelSpecialLength(enteredLength);
        kio->SetL(enteredLength);
    }
    kio->CalculateDB();
    return kio;
}

TKIOModelResultDB ResultTable(const TKio& kio) {
    TKIOModelResultDB db;
    kio.GetKIOModelResultDB(db);
    return db;
}

TKIOProof Utilisation(double ratio) {
    TKIOProof p;
    // The limit itself passes: a ratio of exactly 1 is fulfilled.
    p.IsProof = ratio <= 1;
    p.Value1 = ratio;
    p.Value2 = 1.0;
    p.Operator = "<=";
    return p;
}

TKIOProof Comparison(bool fulfilled, double v1, double v2) {
    TKIOProof p;
    // The verdict is taken as given and not worked out from the values, so Comparison(true, 12,
    // 20) passes although 12 >= 20 is false.
    p.IsProof = fulfilled;
    p.Value1 = v1;
    p.Value2 = v2;
    p.Value3 = true;
    p.Operator = ">=";
    return p;
}

TKIOProof NotComputable() {
    TKIOProof p;
    p.IsProof = false;
    p.Value3 = true;
    p.Operator = "!";
    return p;
}

TKIOResult HandMadeResult(int model, double length, const std::vector<std::pair<ProofKey, TKIOProof>>& proofs,
                          TKIOModelLength method) {
    TKIOResult r = EmptyKIOResult();
    r.Model = model;
    r.ModelAlias = model == 9 ? "S" : std::to_string(model);
    r.Length = length;
    r.E_ = 80;
    r.KioModelLengthMethod = method;
    r.AnchorVersion = TKIOAnchorVersion::NORMAL;
    auto table = std::make_shared<TProofTable>();
    for (const auto& [key, proof] : proofs)
        table->Add(key, proof);
    r.ProofDB = table;
    // The three summaries read the table, so it must be complete before they are computed.
    r.MaxWorkload = GetMaxWorkload(r.ProofDB.get());
    r.DecisiveProof = GetDecisiveProof(r.ProofDB.get());
    r.IsAllProof = GetIsAllProof(r.ProofDB.get());
    r.IsWorkloadCalculate = true;
    return r;
}

TKIOResult ResultWithWorkload(int model, double length, double percent) {
    // Percent becomes a ratio: 85 gives 0.85 and passes, 120 gives 1.2 and fails.
    return HandMadeResult(model, length, {{ProofKey::Reinforcement, Utilisation(percent / 100)}});
}
