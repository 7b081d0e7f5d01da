#pragma once

// Field-by-field comparison of two member records as the project reader builds them, a double to the
// bit (so -0 and 0 differ, and a NaN equals itself). Shared by the tests and the fuzz target.

#include <bit>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

#include "JSONKioComponent.h"

namespace testutil {

template <typename T> bool SameValue(const T& a, const T& b) {
    if constexpr (std::is_same_v<T, double>) {
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    } else if constexpr (std::is_same_v<T, TKIOL> || std::is_same_v<T, TSpecialAnchorValues>) {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!SameValue(a[i], b[i]))
                return false;
        return true;
    } else {
        return a == b;
    }
}

// The first difference ("FQuantity", "FKio", "FKio.fields.Fq_p"), or "" when every value is the same.
inline std::string MemberRecordDifference(const TJSONKioComponent& a, const TJSONKioComponent& b) {
    if (a.FComponent != b.FComponent)
        return "FComponent";
    if (a.FPosition != b.FPosition)
        return "FPosition";
    if (a.FQuantity != b.FQuantity)
        return "FQuantity";
    if (!a.FKio || !b.FKio)
        return !a.FKio && !b.FKio ? "" : "FKio";
    for (const TJSONKioField& f : JSONKioFields()) {
        const bool same =
            std::visit([&](auto member) { return SameValue(*a.FKio.*member, *b.FKio.*member); }, f.Member);
        if (!same)
            return std::string("FKio.fields.") + f.Name;
    }
    return "";
}

} // namespace testutil
