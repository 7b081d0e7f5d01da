/*
 * Condenses a proof table into figures and verdicts and, one level up, picks one result from the
 * table of models. Overall and group verdicts both go through CountsAgainstVerdict, so they cannot
 * disagree about a single proof. The selection relies on the MaxWorkload and IsAllProof stored in
 * each result and does not return to the proofs. PreselectKIOResultPosition accepts or skips a
 * model by its BestModelResult and yields a position, which ResultAt resolves against the same
 * table.
 */
#include "KioResult.h"

#include <cmath>

// Scaling by 10000 keeps two decimals of the percentage: 0.87654 becomes 8765.4, then 8765, then
// 87.65.
double WorkloadPercent(double ratio) { return std::nearbyint(ratio * 100 * 100) / 100; }

double GetMaxWorkload(const TProofTable* proofs) {
    double m = -1;
    if (proofs) {
        for (int n = 0; n < proofs->Count(); ++n) {
            const TKIOProof& p = proofs->ProofAt(n);
            // A NaN utilisation fails this comparison and is passed over.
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

bool CountsAgainstVerdict(const TProofTable& proofs, ProofKey key) {
    // Contains comes first so that Get runs only for a key the table holds.
    return proofs.Contains(key) && !proofs.Get(key).IsProof && ProofCounts(proofs, key);
}

bool GetIsAllProof(const TProofTable* proofs) {
    // No table means no failed proof, just as an empty table gives true.
    if (!proofs)
        return true;
    for (int n = 0; n < proofs->Count(); ++n)
        if (CountsAgainstVerdict(*proofs, proofs->KeyAt(n)))
            return false;
    return true;
}

bool IsProofGroupFulfilled(const TProofTable& proofs, TProofGroup group) {
    for (int n = 0; n < proofs.Count(); ++n) {
        const ProofKey key = proofs.KeyAt(n);
        if (ProofInfo(key).Group == group && CountsAgainstVerdict(proofs, key))
            return false;
    }
    return true;
}

TKIOProof GroupSummaryProof(const TProofTable& proofs, TProofGroup group) {
    TKIOProof summary;
    summary.IsProof = IsProofGroupFulfilled(proofs, group);
    summary.Value3 = true; // a verdict without a utilisation
    return summary;
}

bool HasProofGroup(const TProofTable& proofs, TProofGroup group) {
    for (int n = 0; n < proofs.Count(); ++n)
        if (ProofInfo(proofs.KeyAt(n)).Group == group)
            return true;
    return false;
}

bool IsResultSuitable(const TKIOResult& r) {
    return r.IsAllProof && r.IsWorkloadCalculate && !(r.MaxWorkload > 100);
}

// With 120, 110, 95 and 80 % the choice moves to 110, then 95, and stays there.
TKIOResult BestModelResult(const TKIOModelResult& model) {
    TKIOResult best = EmptyKIOResult();
    if (!IsKIOResultEmpty(model.Lall[0])) {
        best = model.Lall[0];
        for (const TKIOResult& r : model.Lall)
            if (best.MaxWorkload > 100 && r.MaxWorkload < best.MaxWorkload)
                best = r;
    }
    // The entered length wins even when it exceeds 100 %.
    if (!IsKIOResultEmpty(model.Input))
        best = model.Input;
    return best;
}

// Model and Index count from 1, so a default position with Model 0 must not be passed. The
// reference lives only as long as db.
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
            // Finds the same length BestModelResult settled on, since a value within 100 % is
            // smaller than any excess before it. The IsAllProof test above therefore covers it.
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
