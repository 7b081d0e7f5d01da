#pragma once

// The problems of a design case: inputs in use whose value lies outside the range a calculation
// accepts (the input table's valid ranges, and the anchors within the panel length). A case with
// problems is not calculated; the views name each problem at its field.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "KioInputs.h"

class TKio;

struct TKioProblem {
    TKioInput Input = TKioInput::Count;
    int Element = -1;         // element of a table or of the special anchor; -1 for a scalar
    double Value = 0;         // the value found
    TKioRange Range;          // the range it must lie in, for this case
    double Limit = 0;         // the limit it misses
    const char* TextKey = ""; // "ProblemGreaterThan", "ProblemAtLeast" or "ProblemAtMost"

    const TKioInputRow& Row() const { return KioInput(Input); }
    // Member of the file record, with the element: "Fq_p", "FSpecialAnchor[3]".
    std::string Field() const;
};

// Every problem of the case, in record order; empty when the case may be calculated.
std::vector<TKioProblem> ValidateKio(const TKio& kio);

// Text of a dictionary key with its "%s" arguments filled (the translation service's PrintL).
using TKioTranslate = std::function<std::string(std::string_view key, const std::vector<std::string>& args)>;

// The problem in words, for example "the peak velocity pressure must be greater than 0 kN/m²": the
// dictionary's subject of the input and the rule with the limit, numbers with `decimalSeparator`.
std::string ProblemText(const TKioProblem& problem, const TKioTranslate& translate,
                        std::string_view decimalSeparator);
