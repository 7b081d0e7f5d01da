/*
 * Implements indexed access to the special anchor, the proof table and the tests for empty
 * results. The proof table keeps its entries packed in insertion order, while FPos maps each proof
 * key to its slot, or to -1 when absent. Add writes both arrays together, and AddOrSet replaces an
 * existing proof without moving it.
 */
#include "KioTypes.h"

#include "KioTables.h"

double& TKIOSpecialAnchor::Field(int index) {
    // The position here is the index used by the project file and command-line arrays, so moving
    // an entry changes what stored values mean. The index must lie in 0..33.
    double* const fields[FieldCount] = {
        &H,   &B,   &B2,     &T,   &R,    &C_nom_i, &C_nom_e, &Phi,  &I,   &O,   &D_con, &El_con,
        &A,   &D_1, &A_Sp_S, &D_w, &A_sp, &B_sp,    &A_tp,    &T_tp, &D_s, &S,   &N_t,   &H_t,
        &B_t, &T_t, &G_t,    &C_t, &El_t, &L_t,     &S_t_t_t, &D_L,  &d_J, &L_ws};
    return *fields[index];
}

double TKIOSpecialAnchor::Field(int index) const {
    return const_cast<TKIOSpecialAnchor*>(this)->Field(index);
}

bool TKIOSpecialAnchor::operator==(const TKIOSpecialAnchor& other) const {
    // The negated == makes a NaN field unequal even to itself, so a record holding one differs
    // from its own copy.
    for (int i = 0; i < FieldCount; ++i)
        if (!(Field(i) == other.Field(i)))
            return false;
    return true;
}

void TProofTable::Add(ProofKey key, const TKIOProof& proof) {
    if (Contains(key))
        throw EKioTableError("FProofDB", KeyName(key), "duplicate key");
    // Tested before either array is touched, so a throw leaves the table as it was.
    if (FCount == Capacity)
        throw EKioTableError("FProofDB", KeyName(key), "more proofs than one calculation evaluates");
    FPos[Idx(key)] = static_cast<std::int8_t>(FCount);
    FEntries[FCount++] = Entry{key, proof};
}

void TProofTable::AddOrSet(ProofKey key, const TKIOProof& proof) {
    if (Contains(key))
        FEntries[FPos[Idx(key)]].proof = proof;
    else
        Add(key, proof);
}

bool TProofTable::Contains(std::string_view key) const {
    const int i = FindProofKey(key);
    return i >= 0 && FPos[i] >= 0;
}

const TKIOProof& TProofTable::Get(ProofKey key) const {
    if (!Contains(key))
        throw EKioTableError("FProofDB", KeyName(key), "key not found");
    return FEntries[FPos[Idx(key)]].proof;
}

const TKIOProof& TProofTable::Get(std::string_view key) const {
    const int i = FindProofKey(key);
    if (i < 0 || FPos[i] < 0)
        throw EKioTableError("FProofDB", key, "key not found");
    return FEntries[FPos[i]].proof;
}

TKIOResult EmptyKIOResult() { return TKIOResult{}; }

// Model starts at -1 in a fresh result, so filling in other fields alone still leaves it empty.
bool IsKIOResultEmpty(const TKIOResult& result) { return result.Model == -1; }

bool IsKioModelResultDBEmpty(const TKIOModelResultDB& db) {
    for (const TKIOModelResult& m : db) {
        if (!IsKIOResultEmpty(m.Input) || !IsKIOResultEmpty(m.Lmin) || !IsKIOResultEmpty(m.Lmed) ||
            !IsKIOResultEmpty(m.Lmax) || !IsKIOResultEmpty(m.Lall[0]))
            return false;
    }
    return true;
}
