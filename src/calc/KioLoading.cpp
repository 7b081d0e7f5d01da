// Load combinations of the characteristic forces and their envelopes.

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "ClassKio.h"
#include "KioConstants.h"

namespace {

// Variable actions of a combination as bits, in the action order after the dead load.
enum : unsigned {
    Wp = 1u << 0,
    Wn = 1u << 1,
    F = 1u << 2,
    H1 = 1u << 3,
    H2 = 1u << 4,
    V1 = 1u << 5,
    V2 = 1u << 6
};

// The set of variable actions of combination n (index n-1); the dead load is in every combination and
// W_posk and W_negk never act together.
constexpr std::array<unsigned, CombinationCount> MakeCombinationSets() {
    std::array<unsigned, CombinationCount> sets{};
    int n = 0;
    sets[n++] = 0;
    sets[n++] = Wp;
    sets[n++] = Wn;
    sets[n++] = F;
    sets[n++] = F | Wp;
    sets[n++] = F | Wn;
    // Each base set alone, with W_posk and with W_negk.
    constexpr unsigned bases[] = {F | H1,
                                  F | H1 | H2,
                                  F | H1 | H2 | V1,
                                  F | H1 | H2 | V1 | V2,
                                  F | H1 | H2 | V2,
                                  F | H1 | V1,
                                  F | H1 | V1 | V2,
                                  F | H1 | V2,
                                  F | H2,
                                  F | H2 | V1,
                                  F | H2 | V1 | V2,
                                  F | H2 | V2,
                                  F | V1,
                                  F | V1 | V2,
                                  F | V2,
                                  H1,
                                  H1 | H2,
                                  H1 | H2 | V1,
                                  H1 | H2 | V1 | V2,
                                  H1 | H2 | V2,
                                  H1 | V1,
                                  H1 | V1 | V2,
                                  H1 | V2,
                                  H2,
                                  H2 | V1,
                                  H2 | V1 | V2,
                                  H2 | V2,
                                  V1,
                                  V1 | V2,
                                  V2};
    for (unsigned base : bases) {
        sets[n++] = base;
        sets[n++] = base | Wp;
        sets[n++] = base | Wn;
    }
    // Single actions once more (repeats of earlier combinations).
    for (unsigned single : {Wp, Wn, F, H1, H2, V1, V2})
        sets[n++] = single;
    return sets;
}

constexpr std::array<unsigned, CombinationCount> CombinationSets = MakeCombinationSets();
static_assert(CombinationSets[16] == (F | H1 | H2 | V1 | V2 | Wp)); // LFT17
static_assert(CombinationSets[102] == V2);

using TFactors = std::array<double, ActionKeyCount>;

// Factors of G, Wp, Wn, F, H1, H2, V1, V2 for combination index c (0..205).
TFactors CombinationFactors(int c) {
    const bool ultimate = c < CombinationCount;
    const unsigned set = CombinationSets[ultimate ? c : c - CombinationCount];
    using namespace kio::calc;
    const double gammaG = ultimate ? GammaG : GammaServiceability;
    const double gammaQ = ultimate ? GammaQ : GammaServiceability;
    // Several variable actions: each with the combination factor (times gamma_Q in the ultimate state)
    const double psiGammaQ = ultimate ? Psi0GammaQ : Psi0;
    int count = 0;
    for (unsigned s = set; s; s &= s - 1)
        ++count;
    const double fQ = count == 1 ? gammaQ : psiGammaQ;
    TFactors f{};
    f[0] = gammaG;
    for (int a = 0; a < ActionKeyCount - 1; ++a)
        f[a + 1] = (set & (1u << a)) ? fQ : 0.0;
    return f;
}

// Factors of every combination and, for each, the actions with a non-zero factor in action order.
struct TCombinationTable {
    std::array<TFactors, TLoadingMX::Count> factors{};
    std::array<std::array<std::uint8_t, ActionKeyCount>, TLoadingMX::Count> active{};
    std::array<std::uint8_t, TLoadingMX::Count> activeCount{};
};

const TCombinationTable& Combinations() {
    static const TCombinationTable table = [] {
        TCombinationTable t;
        for (int c = 0; c < TLoadingMX::Count; ++c) {
            t.factors[c] = CombinationFactors(c);
            for (int a = 0; a < ActionKeyCount; ++a)
                if (t.factors[c][a] != 0)
                    t.active[c][t.activeCount[c]++] = static_cast<std::uint8_t>(a);
        }
        return t;
    }();
    return table;
}

} // namespace

void TKio::CalculateLoadingMX() {
    if (!FIsVigoursMXCalculated)
        return;
    const TCombinationTable& table = Combinations();
    const auto& cells = FVigoursMX.Cells; // [action][force]
    bool finite = true;
    for (const auto& column : cells)
        for (double v : column)
            finite = finite && std::isfinite(v);
    for (int c = 0; c < TLoadingMX::Count; ++c) {
        const TFactors& f = table.factors[c];
        auto& row = FLoadingMX.Rows[c];
        // Design key i combines characteristic force i; the terms are summed in the action order.
        if (finite) {
            // A zero factor times a finite force adds nothing: only the acting terms are summed.
            const std::uint8_t* act = table.active[c].data();
            const int n = table.activeCount[c];
            const double f0 = f[act[0]];
            const auto& c0 = cells[act[0]];
            for (int k = 0; k < DesignKeyCount; ++k)
                row[k] = f0 * c0[k];
            for (int t = 1; t < n; ++t) {
                const double ft = f[act[t]];
                const auto& ct = cells[act[t]];
                for (int k = 0; k < DesignKeyCount; ++k)
                    row[k] += ft * ct[k];
            }
        } else {
            for (int k = 0; k < DesignKeyCount; ++k)
                row[k] = f[0] * cells[0][k] + f[1] * cells[1][k] + f[2] * cells[2][k] + f[3] * cells[3][k] +
                         f[4] * cells[4][k] + f[5] * cells[5][k] + f[6] * cells[6][k] + f[7] * cells[7][k];
        }
    }
    FLoadingMX.Created = true;
    FIsLoadingMXCalculated = true;
}

std::array<double, ActionKeyCount> TLoadingMX::Factors(int combination) {
    if (combination < 0 || combination >= Count)
        return {};
    return Combinations().factors[combination];
}

namespace {

// The running extreme of one design force over a family (mode as GetLoadingExtreme) and the
// combination that set it last: the first in order that reaches the extreme, -1 when none changed the
// start value.
std::pair<double, int> RunningExtreme(const TLoadingMX& loading, DesignKey key, int mode) {
    const int k = static_cast<int>(key);
    const int first = mode == 3 ? CombinationCount : 0;
    // The running extreme changes only on a strictly greater (smaller) value: NaN never enters.
    double extreme = mode == 1 ? 999999999999.0 : -999999999999.0;
    int governing = -1;
    for (int c = first; c < first + CombinationCount; ++c) {
        const double fd = loading.Rows[c][k];
        const double v = mode == 0 || mode == 1 ? fd : std::fabs(fd);
        if (mode == 1 ? v < extreme : v > extreme) {
            extreme = v;
            governing = c;
        }
    }
    return {extreme, governing};
}

constexpr int ExtremeMode(EnvelopeKind kind) {
    switch (kind) {
    case EnvelopeKind::Max: return 0;
    case EnvelopeKind::Min: return 1;
    case EnvelopeKind::MaxAbs: return 2;
    case EnvelopeKind::MaxAbsChar: return 3;
    }
    return 0;
}

} // namespace

double TKio::GetLoadingExtreme(DesignKey key, int mode) const {
    if (mode < 0 || mode > 3)
        return 0;
    return RunningExtreme(FLoadingMX, key, mode).first;
}

int TKio::GetGoverningCombination(EnvelopeKind kind, DesignKey key) const {
    if (!FMinMaxLoadingDB.Created)
        return -1;
    return RunningExtreme(FLoadingMX, key, ExtremeMode(kind)).second;
}

void TKio::CalculateMinMaxLoading() {
    if (!FIsLoadingMXCalculated)
        return;
    // All envelopes in one pass over the rows; the same rule as GetLoadingExtreme: a running extreme
    // changes only on a strictly greater (smaller) value, so NaN never enters.
    std::array<double, DesignKeyCount> maxAbs, max, min, maxAbsChar;
    maxAbs.fill(-999999999999.0);
    max.fill(-999999999999.0);
    min.fill(999999999999.0);
    maxAbsChar.fill(-999999999999.0);
    for (int c = 0; c < CombinationCount; ++c) {
        const auto& row = FLoadingMX.Rows[c];
        for (int k = 0; k < DesignKeyCount; ++k) {
            const double fd = row[k];
            const double a = std::fabs(fd);
            maxAbs[k] = a > maxAbs[k] ? a : maxAbs[k];
            max[k] = fd > max[k] ? fd : max[k];
            min[k] = fd < min[k] ? fd : min[k];
        }
    }
    for (int c = CombinationCount; c < TLoadingMX::Count; ++c) {
        const auto& row = FLoadingMX.Rows[c];
        for (int k = 0; k < DesignKeyCount; ++k) {
            const double a = std::fabs(row[k]);
            maxAbsChar[k] = a > maxAbsChar[k] ? a : maxAbsChar[k];
        }
    }
    // Displacements of C under characteristic loads get 10 % added.
    maxAbsChar[static_cast<int>(DesignKey::f_y_C)] *= kio::calc::DisplacementAllowance;
    maxAbsChar[static_cast<int>(DesignKey::f_z_C)] *= kio::calc::DisplacementAllowance;
    for (int k = 0; k < DesignKeyCount; ++k) {
        const DesignKey key = static_cast<DesignKey>(k);
        FMinMaxLoadingDB.Set(EnvelopeKind::MaxAbs, key, maxAbs[k]);
        FMinMaxLoadingDB.Set(EnvelopeKind::Max, key, max[k]);
        FMinMaxLoadingDB.Set(EnvelopeKind::Min, key, min[k]);
        FMinMaxLoadingDB.Set(EnvelopeKind::MaxAbsChar, key, maxAbsChar[k]);
    }
    FMinMaxLoadingDB.Created = true;
    FIsMaxMinLoading = true;
}

double TKio::Env(EnvelopeKind kind, DesignKey key) const { return FMinMaxLoadingDB.Get(kind, key); }
