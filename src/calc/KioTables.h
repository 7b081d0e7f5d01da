#pragma once

// String-keyed tables of reals with a fixed key set per table. The calculation addresses a value
// by its enumerated key (an array index); dialogs, print-outs and the command line read by the
// key string. Entries are enumerated in the order of insertion.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "KioKeys.h"

// A table read or written with a key it does not hold (or already holds, on Add).
class EKioTableError : public std::runtime_error {
public:
    EKioTableError(std::string_view table, std::string_view key, std::string_view what);
    const std::string& Table() const { return FTable; }
    const std::string& Key() const { return FKey; }

private:
    std::string FTable;
    std::string FKey;
};

template <typename K, int N, const std::string_view* Names, int (*Find)(std::string_view)> class TRealTable {
public:
    explicit TRealTable(const char* tableName) : FName(tableName) { FPos.fill(-1); }

    // Adds a new key; a key already present is a programming error.
    void Add(K key, double value) {
        const int i = static_cast<int>(key);
        if (FPos[i] >= 0)
            throw EKioTableError(FName, Names[i], "duplicate key");
        FPos[i] = static_cast<std::int16_t>(FCount);
        FOrder[FCount++] = static_cast<std::uint8_t>(i);
        FValues[i] = value;
    }
    // Adds the key or overwrites its value in place (the enumeration position stays).
    void Set(K key, double value) {
        const int i = static_cast<int>(key);
        if (FPos[i] < 0)
            Add(key, value);
        else
            FValues[i] = value;
    }
    double Get(K key) const {
        const int i = static_cast<int>(key);
        if (FPos[i] < 0)
            throw EKioTableError(FName, Names[i], "key not found");
        return FValues[i];
    }
    double operator[](K key) const { return Get(key); }
    double Get(std::string_view key) const {
        const int i = Find(key);
        if (i < 0 || FPos[i] < 0)
            throw EKioTableError(FName, key, "key not found");
        return FValues[i];
    }
    bool Contains(K key) const { return FPos[static_cast<int>(key)] >= 0; }
    bool Contains(std::string_view key) const {
        const int i = Find(key);
        return i >= 0 && FPos[i] >= 0;
    }
    void Clear() {
        for (int n = 0; n < FCount; ++n)
            FPos[FOrder[n]] = -1;
        FCount = 0;
    }
    int Count() const { return FCount; }
    // n-th entry in insertion order.
    K KeyAt(int n) const { return static_cast<K>(FOrder[n]); }
    std::string_view NameAt(int n) const { return Names[FOrder[n]]; }
    double ValueAt(int n) const { return FValues[FOrder[n]]; }
    const char* Name() const { return FName; }

    // Whether the table has been created by its calculation step (tables start absent).
    bool IsCreated() const { return FCreated; }
    void MarkCreated() { FCreated = true; }

private:
    const char* FName;
    std::array<double, N> FValues{};
    std::array<std::int16_t, N> FPos{};
    std::array<std::uint8_t, N> FOrder{};
    int FCount = 0;
    bool FCreated = false;
};

using TModelDB = TRealTable<ModelKey, ModelKeyCount, ModelKeyNames, FindModelKey>;
using TValueDB = TRealTable<ValueKey, ValueKeyCount, ValueKeyNames, FindValueKey>;
using TProofValueDB = TRealTable<ProofValueKey, ProofValueKeyCount, ProofValueKeyNames, FindProofValueKey>;

// Characteristic internal forces: force key x action key.
struct TVigoursMX {
    bool Created = false;
    // Stored by action so that the combinations run over contiguous rows of forces.
    std::array<std::array<double, ForceKeyCount>, ActionKeyCount> Cells{};

    double Get(ForceKey f, ActionKey a) const { return Cells[static_cast<int>(a)][static_cast<int>(f)]; }
    void Set(ForceKey f, ActionKey a, double v) { Cells[static_cast<int>(a)][static_cast<int>(f)] = v; }
    double Get(std::string_view force, std::string_view action) const; // throws on an unknown key
};

// Design forces of the 206 combinations: LFT1..LFT103 (index 0..102), LFG1..LFG103 (103..205).
struct TLoadingMX {
    static constexpr int Count = 2 * CombinationCount;
    bool Created = false;
    std::array<std::array<double, DesignKeyCount>, Count> Rows{};

    double Get(int combination, DesignKey k) const { return Rows[combination][static_cast<int>(k)]; }
    double Get(std::string_view combination, std::string_view key) const; // throws on an unknown key
    static std::string CombinationName(int combination);                  // "LFT1" .. "LFG103"
    static int FindCombination(std::string_view name);                    // -1 when unknown
    // Factors of G, W_pos, W_neg, F, H_1, H_2, V_1, V_2 in the combination (all 0 when unknown).
    static std::array<double, ActionKeyCount> Factors(int combination);
};

// Envelopes of the design forces: 4 groups x 22 design keys.
struct TMinMaxLoadingDB {
    static constexpr int Count = 4 * DesignKeyCount;
    bool Created = false;
    std::array<double, Count> Values{};

    double Get(EnvelopeKind kind, DesignKey k) const {
        return Values[static_cast<int>(kind) * DesignKeyCount + static_cast<int>(k)];
    }
    void Set(EnvelopeKind kind, DesignKey k, double v) {
        Values[static_cast<int>(kind) * DesignKeyCount + static_cast<int>(k)] = v;
    }
    double Get(std::string_view key) const; // "max|Fd|-N_d_A" etc.; throws on an unknown key
    static std::string KeyName(int n);      // n-th key in the order of filling
};
