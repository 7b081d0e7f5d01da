/*
 * Checks a design case against the input table and turns each violation into a problem record that
 * can be put into words. ValidateKio walks the input rows, lets CaseRange tighten a row's upper
 * limit from other inputs, and passes the values to Check, which appends a record when one misses
 * its range. ProblemText later builds the sentence from that record and a translation function,
 * without needing the case again. A NaN limit means unbounded on that side.
 */
#include "KioValidation.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "ClassKio.h"
#include "ClassStandardFnc.h"
#include "KioKeys.h"
#include "KioTables.h"

namespace {

// The element of the special anchor that no calculation reads (the tooth play comes from the settings).
constexpr int UnusedSpecialAnchorElement = 26; // G_t

// Tooth height h_t of the serrated washer of a standard model 1..8, from the catalogue.
double CatalogueToothHeight(int model) {
    // Built on the first call by running the model step on eight probe cases. Later calls only
    // read the array, which matters because an automatic model choice asks for all eight heights.
    static const std::array<double, 8> heights = [] {
        std::array<double, 8> h{};
        for (int m = 1; m <= 8; ++m) {
            TKio probe(m);
            probe.PreCalculateModelDB(true);
            h[m - 1] = probe.GetModelDB()[ModelKey::h_t];
        }
        return h;
    }();
    return heights[model - 1];
}

// The smallest tooth height h_t among the models the calculation runs: every standard model when it
// chooses the model, else the chosen one (the special anchor's own geometry for model 9).
double SmallestToothHeight(const TKio& kio) {
    if (kio.GetModelAutomatic()) {
        double h = CatalogueToothHeight(1);
        for (int m = 2; m <= 8; ++m)
            h = std::min(h, CatalogueToothHeight(m));
        return h;
    }
    const int model = kio.GetModel();
    return model == 9 ? kio.GetSpecialAnchor().H_t : CatalogueToothHeight(model);
}

void Check(std::vector<TKioProblem>& problems, const TKioInputRow& row, int element, double value,
           const TKioRange& range, const char* maxReasonKey) {
    if (std::isnan(value) || IsInRange(range, value))
        return; // a value not given is the completeness test's business
    TKioProblem p;
    p.Input = row.Id;
    p.Element = element;
    p.Value = value;
    p.Range = range;
    // The value is known to miss the range, so if the lower limit holds, the upper one is at
    // fault. With an exclusive Min of 0, a value of 0 gives ProblemGreaterThan with limit 0.
    const bool belowMin =
        !std::isnan(range.Min) && (range.MinExclusive ? !(value > range.Min) : !(value >= range.Min));
    if (belowMin) {
        p.Limit = range.Min;
        p.TextKey = range.MinExclusive ? "ProblemGreaterThan" : "ProblemAtLeast";
    } else {
        p.Limit = range.Max;
        p.TextKey = range.MaxExclusive ? "ProblemLessThan" : "ProblemAtMost";
        // The case narrows only upper limits, so a reason belongs to this branch alone.
        p.ReasonKey = maxReasonKey;
    }
    problems.push_back(p);
}

} // namespace

TKioRange CaseRange(const TKio& kio, const TKioInputRow& row) {
    TKioRange range = row.Valid;
    if (row.Id == TKioInput::L_0) {
        const double l_br = kio.GetL_br();
        // A panel length that is itself out of range does not set the spacing limit, as that would
        // blame a second field for the same mistake. For l_br = 1500 mm the limit becomes 1500 -
        // 200 = 1300 mm, provided the table's own limit is higher.
        if (IsInRange(KioInput(TKioInput::L_br).Valid, l_br) && MaxAnchorSpacing(l_br) < range.Max)
            range.Max = MaxAnchorSpacing(l_br);
    } else if (row.Id == TKioInput::G_t) {
        // The teeth bear with h_t − g_t: a play of the whole tooth height leaves no tooth.
        const double h_t = SmallestToothHeight(kio);
        // Equality counts too because the limit turns exclusive: with both at 3 mm, a play of 3 mm
        // would pass an inclusive table limit but fails here. A height of zero or NaN leaves the
        // table's range as it is.
        if (h_t > 0 && h_t <= range.Max) {
            range.Max = h_t;
            range.MaxExclusive = true;
        }
    }
    return range;
}

const char* NarrowedReasonKey(const TKioInputRow& row) {
    switch (row.Id) {
    case TKioInput::L_0: return "ProblemAnchorEdgeDistance";
    case TKioInput::G_t: return "ProblemToothHeight";
    default: return "";
    }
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
        // The exclusive flag is compared as well, since a tooth height equal to the table's limit
        // changes nothing else.
        const bool narrowed = range.Max < row.Valid.Max || range.MaxExclusive != row.Valid.MaxExclusive;
        const char* maxReason = narrowed ? NarrowedReasonKey(row) : "";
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
    // Compared as text, since == on two char pointers would compare addresses. This reason takes
    // the edge distance as its argument; other reasons are translated without one.
    if (std::string_view(problem.ReasonKey) == "ProblemAnchorEdgeDistance") {
        const std::string edge = TStandardFnc::FloatToString(MinAnchorEdgeDistance, -1, decimalSeparator);
        text += " (" + translate(problem.ReasonKey, {edge + " mm"}) + ")";
    } else if (*problem.ReasonKey) {
        text += " (" + translate(problem.ReasonKey, {}) + ")";
    }
    return text;
}
