#include "KioResult.h"

#include <cmath>

double WorkloadPercent(double ratio) { return std::nearbyint(ratio * 100 * 100) / 100; }

double GetMaxWorkload(const TProofTable* proofs) {
    double m = -1;
    if (proofs) {
        for (int n = 0; n < proofs->Count(); ++n) {
            const TKIOProof& p = proofs->ProofAt(n);
            if (p.Value2 == 1.0 && m <= p.Value1)
                m = p.Value1;
        }
    }
    return m > -1 ? WorkloadPercent(m) : -1;
}

std::string GetDecisiveProof(const TProofTable* proofs) {
    double best = -1;
    std::string_view key = "not found";
    if (proofs) {
        for (int n = 0; n < proofs->Count(); ++n) {
            const TKIOProof& p = proofs->ProofAt(n);
            if (p.Value2 == 1.0 && p.Value1 > best) {
                best = p.Value1;
                key = KeyName(proofs->KeyAt(n));
            }
        }
    }
    return std::string(key);
}

bool GetIsAllProof(const TProofTable* proofs) {
    if (!proofs)
        return true;
    auto fulfilled = [proofs](ProofKey key) { return proofs->Contains(key) && proofs->Get(key).IsProof; };
    for (int n = 0; n < proofs->Count(); ++n) {
        if (proofs->ProofAt(n).IsProof)
            continue;
        const ProofKey key = proofs->KeyAt(n);
        if (key == ProofKey::GeometryCheckAB || key == ProofKey::GeometryCheckAdj)
            continue;
        if (key == ProofKey::Buckling1 && fulfilled(ProofKey::Buckling4) && fulfilled(ProofKey::Buckling5))
            continue;
        return false;
    }
    return true;
}

TKIOResult BestModelResult(const TKIOModelResult& model) {
    TKIOResult best = EmptyKIOResult();
    if (!IsKIOResultEmpty(model.Lall[0])) {
        best = model.Lall[0];
        for (const TKIOResult& r : model.Lall)
            if (best.MaxWorkload > 100 && r.MaxWorkload < best.MaxWorkload)
                best = r;
    }
    if (!IsKIOResultEmpty(model.Input))
        best = model.Input;
    return best;
}

const TKIOResult& ResultAt(const TKIOModelResultDB& db, const TKIOResultPosition& pos) {
    const TKIOModelResult& m = db[pos.Model - 1];
    switch (pos.Slot) {
    case TKIOResultSlot::Input: return m.Input;
    case TKIOResultSlot::Lmin: return m.Lmin;
    case TKIOResultSlot::Lmed: return m.Lmed;
    case TKIOResultSlot::Lmax: return m.Lmax;
    default: return m.Lall[pos.Index - 1];
    }
}

bool PreselectKIOResultPosition(const TKIOModelResultDB& db, TKIOResultPosition& position) {
    for (int n = 0; n < static_cast<int>(db.size()); ++n) {
        const TKIOModelResult& model = db[n];
        const bool hasAll = !IsKIOResultEmpty(model.Lall[0]);
        const bool hasInput = !IsKIOResultEmpty(model.Input);
        if (!hasAll && !hasInput)
            continue;
        const TKIOResult best = BestModelResult(model);
        if (best.MaxWorkload > 100 || !best.IsAllProof)
            continue;
        // Rows of the model: the entered length first, then the twelve automatic lengths.
        if (hasInput && !(model.Input.MaxWorkload > 100)) {
            position = {n + 1, TKIOResultSlot::Input, 0};
            return true;
        }
        if (hasAll) {
            for (int j = 0; j < 12; ++j) {
                if (!(model.Lall[j].MaxWorkload > 100)) {
                    position = {n + 1, TKIOResultSlot::Lall, j + 1};
                    return true;
                }
            }
        }
        return false;
    }
    return false;
}

TKIOResult PreselectKIOResult(const TKIOModelResultDB& db) {
    TKIOResultPosition position;
    return PreselectKIOResultPosition(db, position) ? ResultAt(db, position) : EmptyKIOResult();
}
