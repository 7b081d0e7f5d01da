#include "CliSummary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string_view>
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

std::string Text(std::string_view key) { return Plain(kio::Language().PrintL(key)); }

// A label with exactly one colon after it.
std::string Label(std::string_view key) {
    std::string text = Text(key);
    if (!text.empty() && text.back() == ':')
        text.pop_back();
    return text + ": ";
}

// The fixed texts of a summary, looked up once per dictionary rather than once per member: a project of
// a thousand members would otherwise spend more time in the dictionary than in writing.
struct TSummaryTexts {
    std::shared_ptr<const IDictionary> Dictionary; // held, so that its address names it
    std::string Position, Component, Quantity, SelectedAnchor;
    std::string NotCalculated, NotKio, OverallFail, Workload, DecisiveProof;
    std::string TableHeading, FailedMark;
    std::array<std::string, 10> ModelNames; // by model number 1..9
};

const TSummaryTexts& SummaryTexts() {
    thread_local TSummaryTexts texts;
    const std::shared_ptr<const IDictionary> dictionary = kio::Language().GetDictionary();
    if (texts.Dictionary && texts.Dictionary == dictionary)
        return texts;
    TSummaryTexts t;
    t.Dictionary = dictionary;
    t.Position = Label("LblSelectedProjectComponentPosition");
    t.Component = Label("LblSelectedProjectComponent");
    t.Quantity = Label("LblSelectedProjectComponentQuantity");
    t.SelectedAnchor = Label("LblResultSelectedAnchor");
    t.NotCalculated = Text("LblResultNotCalculated");
    t.NotKio = Text("LblResultNotKio");
    t.OverallFail = Text("ROverallResultFail");
    t.Workload = Label("LblResultWorkload");
    t.DecisiveProof = Text("RDecisiveProof");
    t.TableHeading = Text("LblResultWorkload") + " [%] / " + Text("LblAnchorLength") + " [mm]";
    t.FailedMark = "* " + Text("RFail");
    for (int m = 1; m <= 9; ++m)
        t.ModelNames[m] = "KIO - " + (m == 9 ? Text("LblAnchorSpecialSize") : std::to_string(m));
    texts = std::move(t);
    return texts;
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

void AppendPadLeft(std::string& line, const std::string& text, std::size_t width) {
    const std::size_t w = Width(text);
    if (w < width)
        line.append(width - w, ' ');
    line += text;
}

void AppendPadRight(std::string& line, const std::string& text, std::size_t width) {
    line += text;
    const std::size_t w = Width(text);
    if (w < width)
        line.append(width - w, ' ');
}

// The table's columns (every length calculated for any model, ascending) and its cells: grid[m][c] is the
// first result of model m, in slot order, at the length of column c.
struct TTableGrid {
    std::vector<double> Lengths;
    std::array<std::vector<const TKIOResult*>, 10> Cells; // empty for a model without results
};

TTableGrid Grid(const TKIOModelResultDB& db) {
    constexpr int Slots = 16;
    std::array<std::array<const TKIOResult*, Slots>, 10> results{};
    std::array<int, 10> counts{};
    bool unordered = false; // a length that is not a number
    TTableGrid grid;
    for (int m = 1; m <= 9; ++m)
        for (int k = 0; k < Slots; ++k) {
            const TKIOResultPosition p = k < 4 ? TKIOResultPosition{m, static_cast<TKIOResultSlot>(k), 0}
                                               : TKIOResultPosition{m, TKIOResultSlot::Lall, k - 3};
            const TKIOResult& r = ResultAt(db, p);
            if (IsKIOResultEmpty(r))
                continue;
            results[m][counts[m]++] = &r;
            grid.Lengths.push_back(r.Length);
            unordered = unordered || std::isnan(r.Length);
        }
    if (unordered) {
        // A length that is not a number is equivalent to every length in an ordered set: the columns and
        // cells are those the ordered set and maps give, whatever they are.
        std::set<double> lengths;
        std::array<std::map<double, const TKIOResult*>, 10> byLength;
        for (int m = 1; m <= 9; ++m)
            for (int k = 0; k < counts[m]; ++k) {
                lengths.insert(results[m][k]->Length);
                byLength[m].emplace(results[m][k]->Length, results[m][k]);
            }
        grid.Lengths.assign(lengths.begin(), lengths.end());
        for (int m = 1; m <= 9; ++m)
            if (counts[m] > 0)
                for (const double l : grid.Lengths) {
                    const auto it = byLength[m].find(l);
                    grid.Cells[m].push_back(it == byLength[m].end() ? nullptr : it->second);
                }
        return grid;
    }
    std::sort(grid.Lengths.begin(), grid.Lengths.end());
    grid.Lengths.erase(std::unique(grid.Lengths.begin(), grid.Lengths.end()), grid.Lengths.end());
    for (int m = 1; m <= 9; ++m)
        if (counts[m] > 0)
            for (const double l : grid.Lengths) {
                const TKIOResult* found = nullptr;
                for (int k = 0; k < counts[m] && !found; ++k)
                    if (results[m][k]->Length == l)
                        found = results[m][k];
                grid.Cells[m].push_back(found);
            }
    return grid;
}

void WriteTable(std::ostream& out, const TKIOModelResultDB& db, const std::string& separator,
                const TSummaryTexts& texts) {
    const TTableGrid grid = Grid(db);
    if (grid.Lengths.empty())
        return;

    // Rows of cells: the head, then one per model with results.
    const std::size_t columns = grid.Lengths.size() + 1;
    std::vector<std::string> cells;
    cells.reserve(10 * columns);
    cells.emplace_back();
    for (const double l : grid.Lengths)
        cells.push_back(Number(l, -1, separator) + " "); // lines up with the digits, not with the mark
    bool anyFailed = false;
    for (int m = 1; m <= 9; ++m) {
        if (grid.Cells[m].empty())
            continue;
        cells.push_back(texts.ModelNames[m]);
        for (const TKIOResult* found : grid.Cells[m]) {
            if (!found) {
                cells.emplace_back();
                continue;
            }
            const bool failed = !Passes(*found);
            anyFailed = anyFailed || failed;
            std::string cell =
                found->MaxWorkload < 0 ? std::string("-") : Number(found->MaxWorkload, 2, separator);
            cell += failed ? '*' : ' ';
            cells.push_back(std::move(cell));
        }
    }
    std::vector<std::size_t> widths(columns, 0);
    for (std::size_t i = 0; i < cells.size(); ++i)
        widths[i % columns] = std::max(widths[i % columns], Width(cells[i]));

    std::string text = "\n" + texts.TableHeading + "\n";
    for (std::size_t row = 0; row < cells.size(); row += columns) {
        std::string line;
        AppendPadRight(line, cells[row], widths[0]);
        for (std::size_t c = 1; c < columns; ++c) {
            line += "  ";
            AppendPadLeft(line, cells[row + c], widths[c]);
        }
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        text += line;
        text += '\n';
    }
    if (anyFailed)
        text += texts.FailedMark + "\n";
    out << text;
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
    const TSummaryTexts& texts = SummaryTexts();
    if (member) {
        // Texts typed into the project file reach the terminal only without control characters.
        out << texts.Position << kio::TerminalSafeText(member->Position) << "\n";
        out << texts.Component << kio::TerminalSafeText(member->Component) << "\n";
        out << texts.Quantity << member->Quantity << "\n";
    }
    if (IsKioModelResultDBEmpty(db)) {
        out << texts.SelectedAnchor << texts.NotCalculated << "\n";
        return;
    }
    const std::string separator = Separator(locale);
    if (IsKIOResultEmpty(selected)) {
        out << texts.SelectedAnchor << texts.NotKio << "\n";
    } else {
        out << texts.SelectedAnchor << ResultText(selected, separator) << "\n";
        if (Passes(selected)) {
            out << Plain(kio::Language().PrintL("ROverallResultPass",
                                                {Percent(selected.MaxWorkload, separator)}))
                << "\n";
        } else {
            out << texts.OverallFail << "\n";
            out << texts.Workload << Percent(selected.MaxWorkload, separator) << "\n";
        }
        if (selected.MaxWorkload >= 0)
            out << texts.DecisiveProof << " " << Text(DecisiveProofLabel(selected)) << "\n";
    }
    WriteTable(out, db, separator, texts);
}
