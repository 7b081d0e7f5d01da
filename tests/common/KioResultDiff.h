/*
 * Compares calculated results and names what differs, so that a failed test shows the fields and
 * not just that something changed. ExpectSameTable walks through two model tables slot by slot and
 * hands each pair of results to Difference, which collects the differing fields and proofs in one
 * text. An empty text means that the two are equal. Real numbers go through SameReal, with no
 * tolerance anywhere.
 */
#pragma once

// Results compared bit for bit, field by field, with their proof tables: a table calculated twice, on
// another thread or on demand must be the same.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <sstream>
#include <string>

#include "KioTypes.h"

namespace kiotest {

// Compares the bits, unlike ==: 0.0 and -0.0 count as different, and a NaN equals a NaN with the
// same bits.
inline bool SameReal(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The fields in which two results differ (bit for bit); "" when none.
inline std::string Difference(const TKIOResult& a, const TKIOResult& b) {
    std::ostringstream d;
// Prints both values with the stream's usual six digits, so a difference in the last bits can show
// as "0.1 / 0.1".
#define KIO_REAL(f)                                                                                          \
    if (!SameReal(a.f, b.f))                                                                                 \
        d << #f << " " << a.f << " / " << b.f << "; ";
// Names the field without its values, so a type needs == but no output operator.
#define KIO_EXACT(f)                                                                                         \
    if (!(a.f == b.f))                                                                                       \
        d << #f << "; ";
    // Only fields listed here are compared; a field added to TKIOResult has to be added to this
    // list too.
    KIO_EXACT(Model)
    KIO_EXACT(ModelAlias)
    KIO_REAL(Length)
    KIO_EXACT(KioModelLengthMethod)
    KIO_REAL(MaxWorkload)
    KIO_EXACT(DecisiveProof)
    KIO_EXACT(IsAllProof)
    KIO_EXACT(IsWorkloadCalculate)
    KIO_EXACT(AnchorVersion)
    KIO_EXACT(IsModalityAdjustable)
    KIO_EXACT(IsSpecialScrew)
    KIO_EXACT(IsStainlessSteel)
    KIO_EXACT(CeilingTile_CrackedConcrete)
    KIO_REAL(CeilingTile_F_ck)
    KIO_REAL(MinStructuralSafety)
    KIO_REAL(E_)
    KIO_REAL(H_1)
    KIO_REAL(C_1)
    KIO_REAL(D_1)
    KIO_REAL(D_s)
    KIO_REAL(Gk)
    KIO_REAL(Wpos_k)
    KIO_REAL(Wneg_k)
    KIO_REAL(FT_k)
    KIO_REAL(Gk_Anchor)
    KIO_REAL(Wpos_k_Anchor)
    KIO_REAL(Wneg_k_Anchor)
    KIO_REAL(H_1k_Anchor)
    KIO_REAL(H_2k_Anchor)
    KIO_REAL(V_1k_Anchor)
    KIO_REAL(V_2k_Anchor)
    KIO_REAL(F_y_k_C)
    KIO_REAL(F_z_k_C)
    KIO_EXACT(BuildingHeight)
    KIO_EXACT(WindZone)
    KIO_EXACT(Region)
    KIO_REAL(MaxFd_B_z_d)
    KIO_REAL(MaxFd_B_x_d)
    KIO_REAL(M_plyd)
    KIO_REAL(M_plzd)
    KIO_REAL(V_plyd)
    KIO_REAL(V_plzd)
    KIO_REAL(N_pld)
    KIO_REAL(N_dA)
    KIO_REAL(N_dB)
    KIO_REAL(N_dC)
    KIO_REAL(V_zdA)
    KIO_REAL(V_ydA)
    KIO_REAL(V_zdB)
    KIO_REAL(V_ydB)
    KIO_REAL(V_zdC)
    KIO_REAL(V_ydC)
    KIO_REAL(M_zdA)
    KIO_REAL(M_ydA)
    KIO_REAL(M_zdB)
    KIO_REAL(M_ydB)
    KIO_REAL(M_zdC)
    KIO_REAL(M_ydC)
    KIO_EXACT(InputStamp)
#undef KIO_REAL
#undef KIO_EXACT
    if (!a.ProofDB != !b.ProofDB)
        d << "ProofDB present in one only; ";
    // Two results without a proof table count as equal in this respect.
    if (a.ProofDB && b.ProofDB) {
        const TProofTable& p = *a.ProofDB;
        const TProofTable& q = *b.ProofDB;
        if (p.Count() != q.Count())
            d << "ProofDB count; ";
        // Compares the proofs both tables have, place by place, so the same proofs in another
        // order count as a difference.
        for (int n = 0; n < p.Count() && n < q.Count(); ++n) {
            const TKIOProof& x = p.ProofAt(n);
            const TKIOProof& y = q.ProofAt(n);
            if (p.KeyAt(n) != q.KeyAt(n) || x.IsProof != y.IsProof || !SameReal(x.Value1, y.Value1) ||
                !SameReal(x.Value2, y.Value2) || x.Value3 != y.Value3 || !SameReal(x.Value4, y.Value4) ||
                x.Operator != y.Operator || !SameReal(x.Acting, y.Acting) ||
                !SameReal(x.Resistance, y.Resistance))
                d << "proof " << KeyName(p.KeyAt(n)) << "; ";
        }
    }
    return d.str();
}

// Uses EXPECT, so one run reports all differing slots. Each of the 9 models has 4 single results
// and 12 in Lall, which makes 144 comparisons; messages count models and Lall entries from 1.
inline void ExpectSameTable(const TKIOModelResultDB& a, const TKIOModelResultDB& b) {
    for (int m = 0; m < 9; ++m) {
        const TKIOResult* x[] = {&a[m].Input, &a[m].Lmin, &a[m].Lmed, &a[m].Lmax};
        const TKIOResult* y[] = {&b[m].Input, &b[m].Lmin, &b[m].Lmed, &b[m].Lmax};
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(Difference(*x[s], *y[s]), "") << "model " << m + 1 << " slot " << s;
        for (int j = 0; j < 12; ++j)
            EXPECT_EQ(Difference(a[m].Lall[j], b[m].Lall[j]), "") << "model " << m + 1 << " Lall " << j + 1;
    }
}

} // namespace kiotest
