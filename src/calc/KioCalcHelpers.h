#pragma once

// Small rules shared by the calculation steps (internal to the calculation library).

#include <initializer_list>
#include <limits>
#include <stdexcept>

#include "KioTypes.h"

namespace kio::calc {

// The smaller / larger of a and b: a, unless b is strictly smaller / larger (a NaN in b keeps a).
inline double Smaller(double a, double b) { return b < a ? b : a; }
inline double Larger(double a, double b) { return b > a ? b : a; }

using TReads = std::initializer_list<TEnvelopeKey>;

inline void SetReads(TKIOProof& p, TReads reads) {
    if (reads.size() > TKIOProof::MaxReads)
        throw std::logic_error("a proof reads more envelope values than its record holds");
    p.ReadCount = 0;
    for (const TEnvelopeKey& k : reads)
        p.Reads[p.ReadCount++] = k;
}

// A utilisation eta = acting / resistance; eta as the proof's formula forms it. A proof is fulfilled only
// by the positive comparison, so a NaN never passes.
inline TKIOProof Utilisation(double eta, double acting, double resistance, double value4, TReads reads) {
    TKIOProof p;
    p.IsProof = eta <= 1.0;
    p.Value1 = eta;
    p.Value2 = 1.0;
    p.Value3 = false;
    p.Value4 = value4;
    p.Operator = "<=";
    p.Acting = acting;
    p.Resistance = resistance;
    SetReads(p, reads);
    return p;
}

// The proof left the range of its formula: failed, without a utilisation. Acting value and resistance
// stay as the caller recorded them.
inline void MakeNotComputable(TKIOProof& p) {
    p.IsProof = false;
    p.Value1 = 0;
    p.Value2 = 0;
    p.Value3 = true;
    p.Operator = "!";
}

// An area, lever arm, section value or length of the formula that is zero or negative (or no number)
// puts the proof outside its formula's range: not computable, and failed, rather than a utilisation
// whose sign or size means nothing.
inline TKIOProof RequirePositive(TKIOProof p, std::initializer_list<double> dimensions) {
    for (const double d : dimensions)
        if (!(d > 0)) {
            MakeNotComputable(p);
            break;
        }
    return p;
}

inline TKIOProof Comparison(double value1, double value2, const char* op, bool isProof, double value4,
                            TReads reads) {
    TKIOProof p;
    p.IsProof = isProof;
    p.Value1 = value1;
    p.Value2 = value2;
    p.Value3 = true;
    p.Value4 = value4;
    p.Operator = op;
    p.Acting = value1;
    p.Resistance = value2;
    SetReads(p, reads);
    return p;
}

inline constexpr double NoValue = std::numeric_limits<double>::quiet_NaN();

} // namespace kio::calc
