#include "CliSummary.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "ClassLanguage.h"
#include "ClassStandardFnc.h"
#include "TerminalText.h"

namespace {

// Dictionary texts carry <sub>, <sup> and <b> for the print-outs; a terminal shows the plain text.
std::string Plain(std::string text) {
    for (const char* tag : {"<sub>", "</sub>", "<sup>", "</sup>", "<b>", "</b>"})
        for (auto at = text.find(tag); at != std::string::npos; at = text.find(tag, at))
            text.erase(at, std::char_traits<char>::length(tag));
    for (auto at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.replace(at, 2, " ");
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

std::string Text(const char* key) { return Plain(kio::Language().PrintL(key)); }

// A label with exactly one colon after it.
std::string Label(const char* key) {
    std::string text = Text(key);
    if (!text.empty() && text.back() == ':')
        text.pop_back();
    return text + ": ";
}

std::string Separator(const QLocale& locale) { return locale.decimalPoint().toStdString(); }

// The decimal separator is looked up once per summary: a table holds about a hundred numbers.
std::string Number(double value, int places, const std::string& separator) {
    return TStandardFnc::FloatToString(value, places, separator);
}

std::string Percent(double workload, const std::string& separator) {
    return workload < 0 ? "-" : Number(workload, 2, separator) + " %";
}

// Dictionary key of the display name of the decisive proof, by the proof catalogue.
std::string DecisiveProofLabel(const TKIOResult& r) {
    const int key = FindProofKey(r.DecisiveProof);
    return key < 0 ? r.DecisiveProof : std::string(ProofInfo(static_cast<ProofKey>(key)).LabelKey());
}

// Suitable as the result overview shows it in green (the calculation's verdict).
bool Passes(const TKIOResult& r) { return IsResultSuitable(r); }

// Display width of UTF-8 text (code points).
std::size_t Width(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string PadLeft(const std::string& text, std::size_t width) {
    const std::size_t w = Width(text);
    return w >= width ? text : std::string(width - w, ' ') + text;
}

std::string PadRight(const std::string& text, std::size_t width) {
    const std::size_t w = Width(text);
    return w >= width ? text : text + std::string(width - w, ' ');
}

std::string ModelName(int model) {
    return "KIO - " + (model == 9 ? Text("LblAnchorSpecialSize") : std::to_string(model));
}

void WriteTable(std::ostream& out, const TKIOModelResultDB& db, const std::string& separator) {
    // Columns: every length calculated for any model, ascending.
    std::set<double> lengths;
    std::map<int, std::map<double, const TKIOResult*>> cells;
    for (int m = 1; m <= 9; ++m)
        for (int k = 0; k < 16; ++k) {
            const TKIOResultPosition p = k < 4 ? TKIOResultPosition{m, static_cast<TKIOResultSlot>(k), 0}
                                               : TKIOResultPosition{m, TKIOResultSlot::Lall, k - 3};
            const TKIOResult& r = ResultAt(db, p);
            if (IsKIOResultEmpty(r))
                continue;
            lengths.insert(r.Length);
            cells[m].emplace(r.Length, &r);
        }
    if (cells.empty())
        return;

    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> head{""};
    for (const double l : lengths)
        head.push_back(Number(l, -1, separator) + " "); // lines up with the digits, not with the mark
    rows.push_back(head);
    bool anyFailed = false;
    for (const auto& [model, byLength] : cells) {
        std::vector<std::string> row{ModelName(model)};
        for (const double l : lengths) {
            const auto it = byLength.find(l);
            if (it == byLength.end()) {
                row.push_back("");
                continue;
            }
            const TKIOResult& r = *it->second;
            const bool failed = !Passes(r);
            anyFailed = anyFailed || failed;
            row.push_back((r.MaxWorkload < 0 ? std::string("-") : Number(r.MaxWorkload, 2, separator)) +
                          (failed ? "*" : " "));
        }
        rows.push_back(row);
    }
    std::vector<std::size_t> widths(head.size(), 0);
    for (const auto& row : rows)
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], Width(row[c]));

    out << "\n" << Text("LblResultWorkload") << " [%] / " << Text("LblAnchorLength") << " [mm]\n";
    for (const auto& row : rows) {
        std::string line = PadRight(row[0], widths[0]);
        for (std::size_t c = 1; c < row.size(); ++c)
            line += "  " + PadLeft(row[c], widths[c]);
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        out << line << "\n";
    }
    if (anyFailed)
        out << "* " << Text("RFail") << "\n";
}

} // namespace

namespace {

std::string ResultText(const TKIOResult& r, const std::string& separator) {
    std::string code;
    if (r.AnchorVersion == TKIOAnchorVersion::NORMAL)
        code = "N";
    else if (r.AnchorVersion == TKIOAnchorVersion::ATTIKA)
        code = "A";
    if (r.IsModalityAdjustable)
        code += "J";
    return "KIO-" + code + " – " + r.ModelAlias + " – " + Number(r.Length, -1, separator) + " – " +
           Number(r.E_, -1, separator);
}

} // namespace

std::string ResultText(const TKIOResult& r, const QLocale& locale) {
    return ResultText(r, Separator(locale));
}

void WriteSummary(std::ostream& out, const TKIOModelResultDB& db, const TKIOResult& selected,
                  const TSummaryMember* member, const QLocale& locale) {
    if (member) {
        // Texts typed into the project file reach the terminal only without control characters.
        out << Label("LblSelectedProjectComponentPosition") << kio::TerminalSafeText(member->Position)
            << "\n";
        out << Label("LblSelectedProjectComponent") << kio::TerminalSafeText(member->Component) << "\n";
        out << Label("LblSelectedProjectComponentQuantity") << member->Quantity << "\n";
    }
    if (IsKioModelResultDBEmpty(db)) {
        out << Label("LblResultSelectedAnchor") << Text("LblResultNotCalculated") << "\n";
        return;
    }
    const std::string separator = Separator(locale);
    if (IsKIOResultEmpty(selected)) {
        out << Label("LblResultSelectedAnchor") << Text("LblResultNotKio") << "\n";
    } else {
        out << Label("LblResultSelectedAnchor") << ResultText(selected, separator) << "\n";
        if (Passes(selected)) {
            out << Plain(kio::Language().PrintL("ROverallResultPass",
                                                {Percent(selected.MaxWorkload, separator)}))
                << "\n";
        } else {
            out << Text("ROverallResultFail") << "\n";
            out << Label("LblResultWorkload") << Percent(selected.MaxWorkload, separator) << "\n";
        }
        if (selected.MaxWorkload >= 0)
            out << Text("RDecisiveProof") << " " << Text(DecisiveProofLabel(selected).c_str()) << "\n";
    }
    WriteTable(out, db, separator);
}
