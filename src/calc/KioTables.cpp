/*
 * Resolves key strings to array indices and reads the calculation's tables through them. The key
 * lookups share one hash search that reports an unknown name as -1, which the string-keyed Get
 * methods turn into an EKioTableError. Those methods also throw while a table's Created flag is
 * false, so an absent table and a misspelt key look the same to the caller.
 */
#include "KioTables.h"

#include <charconv>
#include <string>
#include <unordered_map>

namespace {

// One map per name table, built on first use.
template <const auto& Names> int FindIn(std::string_view name) {
    // Each name table has its own instantiation and so its own map, filled once. The keys are
    // views into Names, which therefore has to outlive the map.
    static const std::unordered_map<std::string_view, int> map = [] {
        std::unordered_map<std::string_view, int> m;
        for (std::size_t i = 0; i < std::size(Names); ++i)
            m.emplace(Names[i], static_cast<int>(i));
        return m;
    }();
    const auto it = map.find(name);
    return it == map.end() ? -1 : it->second;
}

} // namespace

int FindModelKey(std::string_view name) { return FindIn<ModelKeyNames>(name); }
int FindValueKey(std::string_view name) { return FindIn<ValueKeyNames>(name); }
int FindProofValueKey(std::string_view name) { return FindIn<ProofValueKeyNames>(name); }
int FindProofKey(std::string_view name) { return FindIn<ProofKeyNames>(name); }
int FindForceKey(std::string_view name) { return FindIn<ForceKeyNames>(name); }
int FindActionKey(std::string_view name) { return FindIn<ActionKeyNames>(name); }
int FindDesignKey(std::string_view name) { return FindIn<DesignKeyNames>(name); }

EKioTableError::EKioTableError(std::string_view table, std::string_view key, std::string_view what)
    : std::runtime_error(std::string(table) + ": " + std::string(what) + " \"" + std::string(key) + "\""),
      FTable(table), FKey(key) {}

double TVigoursMX::Get(std::string_view force, std::string_view action) const {
    const int f = FindForceKey(force);
    const int a = FindActionKey(action);
    if (!Created || f < 0 || a < 0)
        throw EKioTableError("FVigoursMX", std::string(force) + "/" + std::string(action), "key not found");
    return Cells[a][f];
}

std::string TLoadingMX::CombinationName(int combination) {
    const bool ultimate = combination < CombinationCount;
    // With 103 combinations per group, index 102 gives LFT103, and index 103 gives 103 - 103 + 1 =
    // 1, so LFG1.
    const int n = (ultimate ? combination : combination - CombinationCount) + 1;
    return (ultimate ? "LFT" : "LFG") + std::to_string(n);
}

int TLoadingMX::FindCombination(std::string_view name) {
    if (name.size() < 4 || name.substr(0, 2) != "LF" || (name[2] != 'T' && name[2] != 'G'))
        return -1;
    const std::string_view digits = name.substr(3);
    // A leading zero is refused so that each combination has one spelling: LFT7 is found, LFT07 is
    // not. The size test above ensures that there is a first character to look at.
    if (digits.front() == '0')
        return -1;
    int n = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // Trailing characters, overflow and negative numbers all end here; LFG2 passes and becomes 103
    // + 2 - 1 = 104.
    if (ec != std::errc() || end != digits.data() + digits.size() || n < 1 || n > CombinationCount)
        return -1;
    return (name[2] == 'T' ? 0 : CombinationCount) + n - 1;
}

double TLoadingMX::Get(std::string_view combination, std::string_view key) const {
    const int c = FindCombination(combination);
    const int k = FindDesignKey(key);
    if (!Created || c < 0 || k < 0)
        throw EKioTableError("FLoadingMX", std::string(combination) + "/" + std::string(key),
                             "key not found");
    return Rows[c][k];
}

std::string TMinMaxLoadingDB::KeyName(int n) {
    // Reverses the index formula of Get: with 22 design keys, n = 25 is group 1, key 3.
    return std::string(EnvelopePrefixes[n / DesignKeyCount]) +
           std::string(DesignKeyNames[n % DesignKeyCount]);
}

double TMinMaxLoadingDB::Get(std::string_view key) const {
    if (Created) {
        for (int kind = 0; kind < 4; ++kind) {
            const std::string_view prefix = EnvelopePrefixes[kind];
            if (key.substr(0, prefix.size()) != prefix)
                continue;
            // A matching prefix is not enough: if the rest is no design key, the search goes on
            // with the next group.
            const int k = FindDesignKey(key.substr(prefix.size()));
            if (k >= 0)
                return Values[kind * DesignKeyCount + k];
        }
    }
    throw EKioTableError("FMinMaxLoadingDB", key, "key not found");
}
