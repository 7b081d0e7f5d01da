#pragma once

// Small rules shared by the calculation steps (internal to the calculation library).

#include "KioTypes.h"

namespace kio::calc {

// The smaller / larger of a and b: a, unless b is strictly smaller / larger (a NaN in b keeps a).
inline double Smaller(double a, double b) { return b < a ? b : a; }
inline double Larger(double a, double b) { return b > a ? b : a; }

// A proof is fulfilled only by the positive comparison, so a NaN never passes.
inline void Utilisation(TKIOProof& p, double eta) {
    p.Value1 = eta;
    p.Value2 = 1.0;
    p.Value3 = false;
    p.Operator = "<=";
    p.IsProof = eta <= 1.0;
}

inline void NotComputable(TKIOProof& p) {
    p.IsProof = false;
    p.Value1 = 0;
    p.Value2 = 0;
    p.Value3 = true;
    p.Operator = "!";
}

inline void Comparison(TKIOProof& p, double value1, double value2, const char* op, bool isProof) {
    p.Value1 = value1;
    p.Value2 = value2;
    p.Value3 = true;
    p.Operator = op;
    p.IsProof = isProof;
}

} // namespace kio::calc
