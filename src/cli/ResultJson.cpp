/*
 * Writes calculated results and the tables behind them as JSON into a writer supplied by the
 * caller. WriteResults walks the models and passes each non-empty result to WriteEntry, which
 * records where it was found and has WriteResult add its figures and proofs. WriteTables works
 * separately, from the state of a TKio object. Each of these functions emits one complete value,
 * so inside an object the caller must have written the key first.
 */
#include "ResultJson.h"

#include "ClassKio.h"
#include "KioProofCatalogue.h"

namespace {

const char* SlotName(TKIOResultSlot slot) {
    switch (slot) {
    case TKIOResultSlot::Input: return "Input";
    case TKIOResultSlot::Lmin: return "Lmin";
    case TKIOResultSlot::Lmed: return "Lmed";
    case TKIOResultSlot::Lmax: return "Lmax";
    default: return "Lall";
    }
}

// Enums go out as their numbers, so renumbering an enumerator changes the output. The explicit
// conversion also selects the writer's int overload.
template <typename E> int Ord(E e) { return static_cast<int>(e); }

// Accepts any table type offering IsCreated, Count, NameAt and ValueAt. A table that was not
// created still yields an empty object, so the key written before it has a value.
template <typename Table> void WriteRealTable(TJsonWriter& w, const Table& table) {
    w.BeginObject();
    if (table.IsCreated())
        for (int n = 0; n < table.Count(); ++n) {
            w.Key(table.NameAt(n));
            w.Value(table.ValueAt(n));
        }
    w.EndObject();
}

// Acting value and resistance (none for a proof that could not be computed) in the proof's unit, whether
// a failure counts for the verdict, and the envelope values the acting value is built from.
void WhatWasCompared(TJsonWriter& w, const TProofTable& t, ProofKey key) {
    // Adds its keys to the object the caller has open and neither opens nor closes one itself.
    const TKIOProof& p = t.Get(key);
    const bool computed = p.Operator != "!";
    // Both keys are written in either case; a proof whose operator is "!" gets null for them
    // instead of a number that was never computed.
    for (const auto& [name, value] : {std::pair{"Acting", p.Acting}, std::pair{"Resistance", p.Resistance}}) {
        w.Key(name);
        if (computed)
            w.Value(value);
        else
            w.Null();
    }
    w.Key("Unit"), w.Value(ProofInfo(key).Unit);
    // Takes the whole table, not just this proof, so the table passed in must be the one the proof
    // belongs to.
    w.Key("Counts"), w.Value(ProofCounts(t, key));
    w.Key("Reads");
    w.BeginArray();
    for (const TEnvelopeKey& read : p.ReadKeys())
        w.Value(EnvelopeKeyName(read));
    w.EndArray();
}

} // namespace

// The comma operator guarantees that Key runs before Value, the order the writer depends on. The
// type of each field picks the overload, so changing a field from bool to int would turn true into
// 1 in the output.
void WriteResult(TJsonWriter& w, const TKIOResult& r) {
    w.BeginObject();
    w.Key("Model"), w.Value(r.Model);
    w.Key("ModelAlias"), w.Value(r.ModelAlias);
    w.Key("Length"), w.Value(r.Length);
    w.Key("KioModelLengthMethod"), w.Value(Ord(r.KioModelLengthMethod));
    w.Key("MaxWorkload"), w.Value(r.MaxWorkload);
    w.Key("DecisiveProof"), w.Value(r.DecisiveProof);
    w.Key("IsAllProof"), w.Value(r.IsAllProof);
    w.Key("IsWorkloadCalculate"), w.Value(r.IsWorkloadCalculate);
    w.Key("AnchorVersion"), w.Value(Ord(r.AnchorVersion));
    w.Key("IsModalityAdjustable"), w.Value(r.IsModalityAdjustable);
    w.Key("IsSpecialScrew"), w.Value(r.IsSpecialScrew);
    w.Key("IsStainlessSteel"), w.Value(r.IsStainlessSteel);
    w.Key("CeilingTile_CrackedConcrete"), w.Value(r.CeilingTile_CrackedConcrete);
    w.Key("CeilingTile_F_ck"), w.Value(r.CeilingTile_F_ck);
    w.Key("MinStructuralSafety"), w.Value(r.MinStructuralSafety);
    w.Key("E_"), w.Value(r.E_);
    w.Key("H_1"), w.Value(r.H_1);
    w.Key("C_1"), w.Value(r.C_1);
    w.Key("D_1"), w.Value(r.D_1);
    w.Key("D_s"), w.Value(r.D_s);
    w.Key("Gk"), w.Value(r.Gk);
    w.Key("Wpos_k"), w.Value(r.Wpos_k);
    w.Key("Wneg_k"), w.Value(r.Wneg_k);
    w.Key("FT_k"), w.Value(r.FT_k);
    w.Key("F_y_k_C"), w.Value(r.F_y_k_C);
    w.Key("F_z_k_C"), w.Value(r.F_z_k_C);
    w.Key("BuildingHeight"), w.Value(Ord(r.BuildingHeight));
    w.Key("WindZone"), w.Value(Ord(r.WindZone));
    w.Key("Region"), w.Value(Ord(r.Region));
    w.Key("MaxFd_B_z_d"), w.Value(r.MaxFd_B_z_d);
    w.Key("MaxFd_B_x_d"), w.Value(r.MaxFd_B_x_d);
    w.Key("M_plyd"), w.Value(r.M_plyd);
    w.Key("M_plzd"), w.Value(r.M_plzd);
    w.Key("V_plyd"), w.Value(r.V_plyd);
    w.Key("V_plzd"), w.Value(r.V_plzd);
    w.Key("N_pld"), w.Value(r.N_pld);
    w.Key("N_dA"), w.Value(r.N_dA);
    w.Key("N_dB"), w.Value(r.N_dB);
    w.Key("N_dC"), w.Value(r.N_dC);
    w.Key("V_zdA"), w.Value(r.V_zdA);
    w.Key("V_ydA"), w.Value(r.V_ydA);
    w.Key("V_zdB"), w.Value(r.V_zdB);
    w.Key("V_ydB"), w.Value(r.V_ydB);
    w.Key("V_zdC"), w.Value(r.V_zdC);
    w.Key("V_ydC"), w.Value(r.V_ydC);
    w.Key("M_zdA"), w.Value(r.M_zdA);
    w.Key("M_ydA"), w.Value(r.M_ydA);
    w.Key("M_zdB"), w.Value(r.M_zdB);
    w.Key("M_ydB"), w.Value(r.M_ydB);
    w.Key("M_zdC"), w.Value(r.M_zdC);
    w.Key("M_ydC"), w.Value(r.M_ydC);
    w.Key("ProofDB");
    w.BeginObject();
    // A result without a proof table keeps the ProofDB key with an empty object.
    if (r.ProofDB) {
        const TProofTable& t = *r.ProofDB;
        for (int n = 0; n < t.Count(); ++n) {
            const TKIOProof& p = t.ProofAt(n);
            w.Key(KeyName(t.KeyAt(n)));
            w.BeginObject();
            w.Key("IsProof"), w.Value(p.IsProof);
            w.Key("Value1"), w.Value(p.Value1);
            w.Key("Value2"), w.Value(p.Value2);
            w.Key("Value3"), w.Value(p.Value3);
            w.Key("Value4"), w.Value(p.Value4);
            w.Key("Operator"), w.Value(p.Operator);
            // Must stay before EndObject, since it continues the object of this proof.
            WhatWasCompared(w, t, t.KeyAt(n));
            w.EndObject();
        }
    }
    w.EndObject();
    w.EndObject();
}

// Pairs a result with its place, for example model 3, slot "Lall", index 2. WriteResults passes
// index 0 for the four single slots and 1 to 12 for Lall.
void WriteEntry(TJsonWriter& w, const TKIOResultPosition& pos, const TKIOResult& r) {
    w.BeginObject();
    w.Key("model"), w.Value(pos.Model);
    w.Key("slot"), w.Value(SlotName(pos.Slot));
    w.Key("index"), w.Value(pos.Index);
    w.Key("result");
    WriteResult(w, r);
    w.EndObject();
}

void WriteResults(TJsonWriter& w, const TKIOModelResultDB& db) {
    w.BeginArray();
    for (int m = 1; m <= 9; ++m) {
        // Model numbers start at 1 and the storage at 0, so model 9 is db[8].
        const TKIOModelResult& mr = db[m - 1];
        // Holds references, so the results are not copied just to loop over them. The order of
        // this list is the order of the entries within a model.
        const struct {
            TKIOResultSlot slot;
            const TKIOResult& r;
        } fixed[] = {{TKIOResultSlot::Input, mr.Input},
                     {TKIOResultSlot::Lmin, mr.Lmin},
                     {TKIOResultSlot::Lmed, mr.Lmed},
                     {TKIOResultSlot::Lmax, mr.Lmax}};
        for (const auto& f : fixed)
            if (!IsKIOResultEmpty(f.r))
                WriteEntry(w, {m, f.slot, 0}, f.r);
        // The written index counts from 1: the result in Lall[4] appears with index 5. Empty
        // places are left out without renumbering the rest.
        for (int j = 1; j <= 12; ++j)
            if (!IsKIOResultEmpty(mr.Lall[j - 1]))
                WriteEntry(w, {m, TKIOResultSlot::Lall, j}, mr.Lall[j - 1]);
    }
    w.EndArray();
}

// All seven sections are written whatever has been calculated; one whose data was not created is
// an empty object.
void WriteTables(TJsonWriter& w, const TKio& kio) {
    w.BeginObject();
    w.Key("FModelDB");
    WriteRealTable(w, kio.GetModelDB());
    w.Key("FValueDB");
    WriteRealTable(w, kio.GetValueDB());

    w.Key("FVigoursMX");
    w.BeginObject();
    const TVigoursMX& vig = kio.GetVigoursMX();
    // The cells are stored by action and then force, while the output nests actions inside forces,
    // hence the swapped subscripts.
    if (vig.Created)
        for (int f = 0; f < ForceKeyCount; ++f) {
            w.Key(ForceKeyNames[f]);
            w.BeginObject();
            for (int a = 0; a < ActionKeyCount; ++a) {
                w.Key(ActionKeyNames[a]);
                w.Value(vig.Cells[a][f]);
            }
            w.EndObject();
        }
    w.EndObject();

    w.Key("FLoadingMX");
    w.BeginObject();
    const TLoadingMX& load = kio.GetLoadingMX();
    // Here storage and output agree: one object per load combination, holding its design values.
    if (load.Created)
        for (int c = 0; c < TLoadingMX::Count; ++c) {
            w.Key(TLoadingMX::CombinationName(c));
            w.BeginObject();
            for (int k = 0; k < DesignKeyCount; ++k) {
                w.Key(DesignKeyNames[k]);
                w.Value(load.Rows[c][k]);
            }
            w.EndObject();
        }
    w.EndObject();

    w.Key("FMinMaxLoadingDB");
    w.BeginObject();
    const TMinMaxLoadingDB& env = kio.GetMinMaxLoadingDB();
    if (env.Created)
        for (int n = 0; n < TMinMaxLoadingDB::Count; ++n) {
            w.Key(TMinMaxLoadingDB::KeyName(n));
            w.Value(env.Values[n]);
        }
    w.EndObject();

    w.Key("FGoverningLoadingDB");
    w.BeginObject();
    // Depends on the envelope's flag, because its entries carry the same names as the section
    // above and say which combination governs each value.
    if (env.Created)
        for (int n = 0; n < TMinMaxLoadingDB::Count; ++n) {
            w.Key(TMinMaxLoadingDB::KeyName(n));
            // The flat index runs through all design keys of one envelope kind before the next
            // kind starts. The quotient is therefore the kind and the remainder the key: n =
            // DesignKeyCount + 2 means kind 1, key 2.
            const int c = kio.GetGoverningCombination(static_cast<EnvelopeKind>(n / DesignKeyCount),
                                                      static_cast<DesignKey>(n % DesignKeyCount));
            // A negative number means that no combination is recorded for this entry; it must not
            // reach CombinationName as an index.
            if (c < 0)
                w.Null();
            else
                w.Value(TLoadingMX::CombinationName(c));
        }
    w.EndObject();

    w.Key("FProofValueDB");
    WriteRealTable(w, kio.GetProofValueDB());
    w.EndObject();
}
