#pragma once

// The problems of a design case: inputs in use whose value lies outside the range a calculation
// accepts (the input table's valid ranges, and the anchors within the panel with their edge distance).
// A case with problems is not calculated; the views name each problem at its field.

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
    const char* TextKey = ""; // "ProblemGreaterThan", "ProblemAtLeast", "ProblemAtMost", "ProblemLessThan"
    // Why the case narrows the input's range ("ProblemAnchorEdgeDistance"); "" for the table's range.
    const char* ReasonKey = "";

    const TKioInputRow& Row() const { return KioInput(Input); }
    // Member of the file record, with the element: "Fq_p", "FSpecialAnchor[3]".
    std::string Field() const;
};

// Each anchor stands at least this far from its end of the façade panel, mm: the edge distance
// (ℓ_br − ℓ_0) / 2.
inline constexpr double MinAnchorEdgeDistance = 100;
// The largest anchor spacing ℓ_0 on a panel of length ℓ_br, mm.
constexpr double MaxAnchorSpacing(double l_br) { return l_br - 2 * MinAnchorEdgeDistance; }

// The range an input must lie in for this case: the table's valid range, narrowed where another input
// bounds it (the anchor spacing by the panel length less both edge distances, once that length is
// valid itself; the tooth play below the smallest tooth height h_t of the models the calculation runs).
TKioRange CaseRange(const TKio& kio, const TKioInputRow& row);
// Why CaseRange narrows the input's upper limit: the dictionary key of the reason, "" for none.
const char* NarrowedReasonKey(const TKioInputRow& row);

// Every problem of the case, in record order; empty when the case may be calculated.
std::vector<TKioProblem> ValidateKio(const TKio& kio);

// Text of a dictionary key with its "%s" arguments filled (the translation service's PrintL).
using TKioTranslate = std::function<std::string(std::string_view key, const std::vector<std::string>& args)>;

// The problem in words, for example "the peak velocity pressure must be greater than 0 kN/m²": the
// dictionary's subject of the input and the rule with the limit, numbers with `decimalSeparator`; a
// range narrowed by the case gives its reason in brackets.
std::string ProblemText(const TKioProblem& problem, const TKioTranslate& translate,
                        std::string_view decimalSeparator);
