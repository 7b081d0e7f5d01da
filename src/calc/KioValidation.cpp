#include "KioValidation.h"

#include <cmath>

#include "ClassKio.h"
#include "ClassStandardFnc.h"

namespace {

// The element of the special anchor that no calculation reads (the tooth play comes from the settings).
constexpr int UnusedSpecialAnchorElement = 26; // G_t

void Check(std::vector<TKioProblem>& problems, const TKioInputRow& row, int element, double value,
           const TKioRange& range, const char* maxReasonKey) {
    if (std::isnan(value) || IsInRange(range, value))
        return; // a value not given is the completeness test's business
    TKioProblem p;
    p.Input = row.Id;
    p.Element = element;
    p.Value = value;
    p.Range = range;
    const bool belowMin =
        !std::isnan(range.Min) && (range.MinExclusive ? !(value > range.Min) : !(value >= range.Min));
    if (belowMin) {
        p.Limit = range.Min;
        p.TextKey = range.MinExclusive ? "ProblemGreaterThan" : "ProblemAtLeast";
    } else {
        p.Limit = range.Max;
        p.TextKey = "ProblemAtMost";
        p.ReasonKey = maxReasonKey;
    }
    problems.push_back(p);
}

} // namespace

TKioRange CaseRange(const TKio& kio, const TKioInputRow& row) {
    TKioRange range = row.Valid;
    if (row.Id == TKioInput::L_0) {
        const double l_br = kio.GetL_br();
        if (IsInRange(KioInput(TKioInput::L_br).Valid, l_br) && MaxAnchorSpacing(l_br) < range.Max)
            range.Max = MaxAnchorSpacing(l_br);
    }
    return range;
}

std::string TKioProblem::Field() const {
    std::string name = Row().RecordName;
    if (Element >= 0)
        name += "[" + std::to_string(Element) + "]";
    return name;
}

std::vector<TKioProblem> ValidateKio(const TKio& kio) {
    std::vector<TKioProblem> problems;
    for (const TKioInputRow& row : KioInputs()) {
        if (std::isnan(row.Valid.Min) && std::isnan(row.Valid.Max))
            continue;
        if (!IsInputInUse(kio, row))
            continue;
        const TKioRange range = CaseRange(kio, row);
        // The only upper limit a case narrows: the anchor spacing by the edge distances.
        const char* maxReason = range.Max < row.Valid.Max ? "ProblemAnchorEdgeDistance" : "";
        if (!row.GetElement) {
            Check(problems, row, -1, row.Get(kio), range, maxReason);
            continue;
        }
        for (int i = 0; i < row.Count; ++i) {
            if (row.Kind == TKioInputKind::SpecialAnchor && i == UnusedSpecialAnchorElement)
                continue;
            Check(problems, row, i, row.GetElement(kio, i), range, maxReason);
        }
    }
    return problems;
}

std::string ProblemText(const TKioProblem& problem, const TKioTranslate& translate,
                        std::string_view decimalSeparator) {
    const TKioInputRow& row = problem.Row();
    std::vector<std::string> subjectArgs;
    if (problem.Element >= 0)
        subjectArgs.emplace_back(ElementName(row, problem.Element));
    std::string limit = TStandardFnc::FloatToString(problem.Limit, -1, decimalSeparator);
    const std::string_view unit = InputUnit(row, problem.Element);
    if (!unit.empty())
        limit += " " + std::string(unit);
    std::string text = translate(problem.TextKey, {translate(row.SubjectKey, subjectArgs), limit});
    if (*problem.ReasonKey) {
        const std::string edge = TStandardFnc::FloatToString(MinAnchorEdgeDistance, -1, decimalSeparator);
        text += " (" + translate(problem.ReasonKey, {edge + " mm"}) + ")";
    }
    return text;
}
