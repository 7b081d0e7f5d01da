#pragma once

// String-keyed tables of reals with a fixed key set per table. The calculation addresses a value
// by its enumerated key (an array index); dialogs, print-outs and the command line read by the
// key string. Entries are enumerated in the order of insertion.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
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

// Storage that a table takes from the heap when it is first written: a design case that is never
// calculated holds one empty pointer per table instead of the table (the combinations alone are 36 kB).
// Reading storage that was never written gives the initial value of T and allocates nothing.
template <typename T> class TLazy {
public:
    TLazy() = default;
    TLazy(const TLazy& other) : FData(other.FData ? std::make_unique<T>(*other.FData) : nullptr) {}
    TLazy& operator=(const TLazy& other) {
        if (this != &other)
            FData = other.FData ? std::make_unique<T>(*other.FData) : nullptr;
        return *this;
    }
    TLazy(TLazy&&) noexcept = default;
    TLazy& operator=(TLazy&&) noexcept = default;

    const T& Read() const { return FData ? *FData : Initial; }
    T& Write() {
        if (!FData)
            FData = std::make_unique<T>();
        return *FData;
    }
    bool IsAllocated() const { return FData != nullptr; }

    // Elements of an array: reading never allocates, writing allocates on first use.
    decltype(auto) operator[](std::size_t i) const { return Read()[i]; }
    decltype(auto) operator[](std::size_t i) { return Write()[i]; }
    auto begin() const { return Read().begin(); }
    auto end() const { return Read().end(); }

private:
    inline static const T Initial{};
    std::unique_ptr<T> FData;
};

template <typename K, int N, const std::string_view* Names, int (*Find)(std::string_view)> class TRealTable {
public:
    explicit TRealTable(const char* tableName) : FName(tableName) {}

    // Adds a new key; a key already present is a programming error.
    void Add(K key, double value) {
        const int i = static_cast<int>(key);
        TStorage& s = FStorage.Write();
        if (s.Pos[i] >= 0)
            throw EKioTableError(FName, Names[i], "duplicate key");
        s.Pos[i] = static_cast<std::int16_t>(FCount);
        s.Order[FCount++] = static_cast<std::uint8_t>(i);
        s.Values[i] = value;
    }
    // Adds the key or overwrites its value in place (the enumeration position stays).
    void Set(K key, double value) {
        const int i = static_cast<int>(key);
        TStorage& s = FStorage.Write();
        if (s.Pos[i] < 0)
            Add(key, value);
        else
            s.Values[i] = value;
    }
    double Get(K key) const {
        const int i = static_cast<int>(key);
        const TStorage& s = FStorage.Read();
        if (s.Pos[i] < 0)
            throw EKioTableError(FName, Names[i], "key not found");
        return s.Values[i];
    }
    double operator[](K key) const { return Get(key); }
    double Get(std::string_view key) const {
        const int i = Find(key);
        const TStorage& s = FStorage.Read();
        if (i < 0 || s.Pos[i] < 0)
            throw EKioTableError(FName, key, "key not found");
        return s.Values[i];
    }
    bool Contains(K key) const { return FStorage.Read().Pos[static_cast<int>(key)] >= 0; }
    bool Contains(std::string_view key) const {
        const int i = Find(key);
        return i >= 0 && FStorage.Read().Pos[i] >= 0;
    }
    void Clear() {
        if (FStorage.IsAllocated()) {
            TStorage& s = FStorage.Write();
            for (int n = 0; n < FCount; ++n)
                s.Pos[s.Order[n]] = -1;
        }
        FCount = 0;
    }
    int Count() const { return FCount; }
    // n-th entry in insertion order.
    K KeyAt(int n) const { return static_cast<K>(FStorage.Read().Order[n]); }
    std::string_view NameAt(int n) const { return Names[FStorage.Read().Order[n]]; }
    double ValueAt(int n) const {
        const TStorage& s = FStorage.Read();
        return s.Values[s.Order[n]];
    }
    const char* Name() const { return FName; }

    // Whether the table has been created by its calculation step (tables start absent).
    bool IsCreated() const { return FCreated; }
    void MarkCreated() { FCreated = true; }

private:
    struct TStorage {
        TStorage() { Pos.fill(-1); }
        std::array<double, N> Values{};
        std::array<std::int16_t, N> Pos;
        std::array<std::uint8_t, N> Order{};
    };
    const char* FName;
    TLazy<TStorage> FStorage;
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
    TLazy<std::array<std::array<double, ForceKeyCount>, ActionKeyCount>> Cells;

    double Get(ForceKey f, ActionKey a) const { return Cells[static_cast<int>(a)][static_cast<int>(f)]; }
    void Set(ForceKey f, ActionKey a, double v) { Cells[static_cast<int>(a)][static_cast<int>(f)] = v; }
    double Get(std::string_view force, std::string_view action) const; // throws on an unknown key
};

// Design forces of the 206 combinations: LFT1..LFT103 (index 0..102), LFG1..LFG103 (103..205).
struct TLoadingMX {
    static constexpr int Count = 2 * CombinationCount;
    bool Created = false;
    TLazy<std::array<std::array<double, DesignKeyCount>, Count>> Rows;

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
    TLazy<std::array<double, Count>> Values;

    double Get(EnvelopeKind kind, DesignKey k) const {
        return Values[static_cast<int>(kind) * DesignKeyCount + static_cast<int>(k)];
    }
    void Set(EnvelopeKind kind, DesignKey k, double v) {
        Values[static_cast<int>(kind) * DesignKeyCount + static_cast<int>(k)] = v;
    }
    double Get(std::string_view key) const; // "max|Fd|-N_d_A" etc.; throws on an unknown key
    static std::string KeyName(int n);      // n-th key in the order of filling
};
