/*
 * Turns a project into a table with a header row and one row per member, and reads such a table
 * back into a project. Both directions use one static column list built from the input table, and
 * pointers into that list serve as the identity of a column. An import runs in stages: the header
 * is matched to columns, the decimal separator is found, and each row is read into a planned
 * member holding its own design case. Problems are gathered along the way, and if there is one,
 * the import returns before the project is touched. Otherwise the planned cases are calculated in
 * parallel and then handed to the project one after another.
 */
#include "MemberSchedule.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "ClassKio.h"
#include "ClassKioProject.h"
#include "ClassStandardFnc.h"
#include "KioAdminLock.h"
#include "KioParallel.h"
#include "KioResult.h"
#include "KioTables.h"
#include "ProjectFile.h"

namespace {

using K = TKioInputKind;

// These three columns have no input row, so code that meets a column with a null Input tells them
// apart by these names.
constexpr const char* PositionName = "FPosition";
constexpr const char* ComponentName = "FComponent";
constexpr const char* QuantityName = "FQuantity";

// The three member columns must stay first and in this order: ScheduleRows fills them by position
// and starts on the inputs at index 3, and ImportSchedule takes index 0 as the position column.
// The columns keep pointers to the input rows, so the table behind KioInputs has to outlive them.
std::vector<TScheduleColumn> MakeColumns() {
    std::vector<TScheduleColumn> columns = {{PositionName}, {ComponentName}, {QuantityName}};
    for (const TKioInputRow& row : KioInputs()) {
        // The anchor length is the calculation's state; project files do not keep the welding seams.
        if (row.Id == TKioInput::L || row.Id == TKioInput::Lws)
            continue;
        // Element -1 marks an input with a single value. An array gets one column per element, so
        // a record name X with Count 3 gives X[0], X[1] and X[2] with Element 0 to 2.
        if (row.Count == 1) {
            columns.push_back({row.RecordName, &row, -1});
            continue;
        }
        for (int i = 0; i < row.Count; ++i)
            columns.push_back({std::string(row.RecordName) + "[" + std::to_string(i) + "]", &row, i});
    }
    return columns;
}

// Position and name have a null Input and count as text, so a comma in a position never decides
// the decimal separator of the file. Boolean columns count as numeric.
bool IsNumeric(const TScheduleColumn& column) {
    return column.Name == QuantityName || (column.Input && column.Input->Kind != K::Character);
}

std::string Number(double value, std::string_view separator) {
    return TStandardFnc::FloatToString(value, -1, separator);
}

// A number as a person types it into a spreadsheet: blanks around it, a sign, digits with at most one
// decimal separator ("." or ","), an exponent. No thousands separators. `decimal` receives the separator
// used, 0 for none.
std::optional<double> ParseNumber(std::string_view text, char& decimal) {
    // The separator is reported even when the text fails later on, so callers look at it only
    // together with a returned value.
    decimal = 0;
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    std::string s(text);
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    if (i < s.size() && s[i] == '+')
        return std::nullopt;
    // Digits on both sides of the separator are counted together, so "5," and ",5" are numbers
    // while "," alone is not.
    std::size_t digits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
        ++i, ++digits;
    // Only one separator is taken. "1,5" becomes "1.5" with `decimal` set to the comma; "1.234,5"
    // stops at the comma and is refused at the end-of-text check; "1.234" is read as a little over
    // one, not as a thousand.
    if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
        decimal = s[i];
        s[i] = '.';
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
            ++i, ++digits;
    }
    if (digits == 0)
        return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        std::size_t exponent = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
            ++i, ++exponent;
        if (exponent == 0)
            return std::nullopt;
    }
    if (i != s.size())
        return std::nullopt;
    // std::from_chars accepts no leading plus sign, so it is skipped here. At least one digit was
    // found above, so s[0] exists.
    const char* first = s.data() + (s[0] == '+' ? 1 : 0);
    double value = 0;
    const auto [end, error] = std::from_chars(first, s.data() + s.size(), value);
    // A number too large for a double, such as 1e999, passes the syntax check above and is refused
    // here by the error code.
    if (error != std::errc() || end != s.data() + s.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool IsBlank(const TScheduleCell& cell) {
    return cell.Kind == TScheduleCellKind::Empty ||
           (cell.Kind == TScheduleCellKind::Text && cell.Text.find_first_not_of(" \t") == std::string::npos);
}

// Rows may be shorter than the header, and a column absent from the file has index -1; both read
// as an empty cell. The fallback is static because a reference to it is returned.
const TScheduleCell& CellAt(const TScheduleRow& row, int column) {
    static const TScheduleCell empty;
    return column >= 0 && column < static_cast<int>(row.size()) ? row[column] : empty;
}

// Reads one file's cells: the decimal separator of its numbers, the texts of its reasons.
class TScheduleReader {
public:
    TScheduleReader(const std::vector<TScheduleRow>& rows, const TScheduleReadOptions& options)
        : FRows(rows), FOptions(options) {}

    std::vector<TScheduleProblem> Problems;

    // Without a translator the reason is the key followed by its arguments, for example
    // "ScheduleWholeAtLeast 1".
    std::string Text(std::string_view key, const std::vector<std::string>& args = {}) const {
        if (FOptions.Translate)
            return FOptions.Translate(key, args);
        std::string text(key);
        for (const std::string& a : args)
            text += " " + a;
        return text;
    }

    std::string CellText(const TScheduleCell& cell) const {
        switch (cell.Kind) {
        case TScheduleCellKind::Empty: return {};
        case TScheduleCellKind::Text: return cell.Text;
        case TScheduleCellKind::Number: return Number(cell.Number, FOptions.DecimalSeparator);
        }
        return {};
    }

    void Add(int row, const std::string& column, const TScheduleCell& cell, std::string reason) {
        Problems.push_back({row, column, CellText(cell), std::move(reason)});
    }

    // The decimal separator of the file: that of its first number with a fraction written as text.
    void FindDecimal(const std::vector<const TScheduleColumn*>& columns) {
        // Starts below the header and stops at the first hit. Cells that are already numbers carry
        // no separator and are passed over, as are columns whose pointer is null. If no text has a
        // fraction, FDecimal stays 0.
        for (std::size_t r = 1; r < FRows.size() && !FDecimal; ++r)
            for (std::size_t c = 0; c < columns.size() && c < FRows[r].size() && !FDecimal; ++c)
                if (columns[c] && IsNumeric(*columns[c]) && FRows[r][c].Kind == TScheduleCellKind::Text) {
                    char used = 0;
                    if (ParseNumber(FRows[r][c].Text, used) && used)
                        FDecimal = used;
                }
    }

    // The cell's number; a problem and nothing when it is none.
    std::optional<double> NumberOf(int row, const TScheduleColumn& column, const TScheduleCell& cell) {
        if (cell.Kind == TScheduleCellKind::Number) {
            if (std::isfinite(cell.Number))
                return cell.Number;
        } else {
            // A whole number fits either separator. If the first fraction in the file was "1,5", a
            // later "3" is accepted and a later "2.5" is refused. FindDecimal must have run
            // before: it scans the same cells, so FDecimal is set whenever a fraction is met here.
            char used = 0;
            if (const std::optional<double> v = ParseNumber(cell.Text, used)) {
                if (!used || used == FDecimal)
                    return v;
                Add(row, column.Name, cell, Text("ScheduleOtherDecimal", {std::string(1, FDecimal)}));
                return std::nullopt;
            }
        }
        Add(row, column.Name, cell, Text("ScheduleNotNumber"));
        return std::nullopt;
    }

    // A `max` of NaN means there is no upper limit. NumberOf has already reported a cell that is
    // no number, so a cell gets one problem at most.
    std::optional<double> WholeNumberOf(int row, const TScheduleColumn& column, const TScheduleCell& cell,
                                        double min, double max) {
        const std::optional<double> v = NumberOf(row, column, cell);
        if (!v)
            return std::nullopt;
        // Without an upper limit, the largest integer still bounds it.
        const double cap = std::isnan(max) ? static_cast<double>(std::numeric_limits<int>::max()) : max;
        // The cap of 2147483647 is what lets ImportSchedule cast a quantity to int without
        // overflow. With a minimum of 1, the values 2.5 and 0 both fail here and get the same
        // reason.
        if (*v == std::trunc(*v) && *v >= min && *v <= cap)
            return v;
        const std::string& sep = FOptions.DecimalSeparator;
        Add(row, column.Name, cell,
            std::isnan(max) ? Text("ScheduleWholeAtLeast", {Number(min, sep)})
                            : Text("ScheduleWholeFromTo", {Number(min, sep), Number(max, sep)}));
        return std::nullopt;
    }

    // The value the design case is given for an input cell, by the kind of the input.
    std::optional<double> InputValue(int row, const TScheduleColumn& column, const TScheduleCell& cell) {
        // Requires a column with an input row; the three member columns are handled before this is
        // called.
        const TKioInputRow& input = *column.Input;
        switch (input.Kind) {
        case K::Real:
        case K::ShortInt:
        case K::Table:
        case K::SpecialAnchor: return NumberOf(row, column, cell);
        case K::Integer:
        case K::Ordinal: return WholeNumberOf(row, column, cell, input.Valid.Min, input.Valid.Max);
        // Spreadsheets may deliver a truth value as a word or as a number, so "TRUE", "false", 0
        // and 1 all pass, in any letter case. The separator is not compared with that of the file
        // here, so "1,0" counts as 1 in either kind of file.
        case K::Boolean: {
            if (cell.Kind == TScheduleCellKind::Text) {
                std::string t = cell.Text;
                std::transform(t.begin(), t.end(), t.begin(),
                               [](unsigned char c) { return std::tolower(c); });
                if (t == "true" || t == "false")
                    return t == "true" ? 1.0 : 0.0;
            }
            char used = 0;
            const std::optional<double> v = cell.Kind == TScheduleCellKind::Number
                                                ? std::optional<double>(cell.Number)
                                                : ParseNumber(cell.Text, used);
            if (v && (*v == 0 || *v == 1))
                return v;
            Add(row, column.Name, cell, Text("ScheduleNotBoolean"));
            return std::nullopt;
        }
        case K::Character: {
            // One character, as a project file holds it (the window gives A to E, and z for none).
            const std::u16string text = kio::Utf8ToUtf16(cell.Text);
            // The character travels as its UTF-16 code in a double, so "A" gives 65. A number cell
            // is refused, and so is a character outside the basic plane, because it takes two code
            // units.
            if (cell.Kind == TScheduleCellKind::Text && text.size() == 1)
                return static_cast<double>(text[0]);
            Add(row, column.Name, cell, Text("ScheduleBuildingArea"));
            return std::nullopt;
        }
        }
        return std::nullopt;
    }

    // A text of the member (position, name); numbers as the file shows them.
    std::string TextOf(int row, const TScheduleColumn& column, const TScheduleCell& cell) {
        // A position typed as a number always gets a point, whatever separator the options name,
        // so the text compared with the project's positions does not depend on that setting.
        std::string text = cell.Kind == TScheduleCellKind::Number ? Number(cell.Number, ".") : cell.Text;
        if (ProjectTextLength(text) > MaxProjectTextLength) {
            Add(row, column.Name, cell, Text("ScheduleTextTooLong", {std::to_string(MaxProjectTextLength)}));
            return {};
        }
        return text;
    }

private:
    // Both are references, so the rows and the options must outlive the reader.
    const std::vector<TScheduleRow>& FRows;
    const TScheduleReadOptions& FOptions;
    char FDecimal = 0;
};

// A member read from a row, applied to the project once every row is checked.
struct TPlannedMember {
    // An unset Component or Quantity means that the file gave none: an existing member then keeps
    // its own, and a new one gets the default.
    int Index = -1; // member updated; -1: a new member
    std::string Position;
    std::optional<std::string> Component;
    std::optional<int> Quantity;
    std::unique_ptr<TKio> Kio;
};

} // namespace

// Built once and not changed afterwards, so the addresses of its elements stay valid.
// ImportSchedule relies on this when it uses them as map keys and compares them.
const std::vector<TScheduleColumn>& ScheduleColumns() {
    static const std::vector<TScheduleColumn> columns = MakeColumns();
    return columns;
}

const TScheduleColumn* FindScheduleColumn(std::string_view name) {
    for (const TScheduleColumn& c : ScheduleColumns())
        if (c.Name == name)
            return &c;
    return nullptr;
}

std::string ScheduleSymbol(const TScheduleColumn& column) {
    if (!column.Input)
        return {};
    // The markup becomes plain text: "f<sub>ck</sub>" turns into "f_ck" and "m<sup>2</sup>" into
    // "m^2". The inner loop ends because no replacement contains a tag.
    std::string symbol = column.Input->Symbol;
    for (const auto& [tag, replacement] : {std::pair<std::string_view, std::string_view>{"<sub>", "_"},
                                           {"</sub>", ""},
                                           {"<sup>", "^"},
                                           {"</sup>", ""}})
        for (std::size_t at; (at = symbol.find(tag)) != std::string::npos;)
            symbol.replace(at, tag.size(), replacement);
    if (column.Element < 0)
        return symbol;
    const std::string element(ElementName(*column.Input, column.Element));
    if (column.Input->Kind == K::Table)
        return symbol + " KIO - " + element;
    return symbol.empty() ? element : symbol + " " + element;
}

std::string ScheduleUnit(const TScheduleColumn& column) {
    if (!column.Input)
        return {};
    return std::string(InputUnit(*column.Input, column.Element));
}

// The name must come first and be followed by a blank, since the import reads just the first word
// of a header cell. Unit and symbol may therefore be edited in the file without harm.
std::string ScheduleHeaderText(const TScheduleColumn& column) {
    std::string text = column.Name;
    if (const std::string unit = ScheduleUnit(column); !unit.empty())
        text += " [" + unit + "]";
    if (const std::string symbol = ScheduleSymbol(column); !symbol.empty())
        text += " " + symbol;
    return text;
}

const char* ScheduleMeaningKey(const TScheduleColumn& column) {
    if (column.Name == PositionName)
        return "LblSelectedProjectComponentPosition";
    if (column.Name == ComponentName)
        return "LblSelectedProjectComponent";
    if (column.Name == QuantityName)
        return "LblSelectedProjectComponentQuantity";
    // The three columns without an input have returned by now, so Input can be dereferenced. An
    // empty subject key falls back to the label key.
    return *column.Input->SubjectKey ? column.Input->SubjectKey : column.Input->LabelKey;
}

std::string ScheduleValidValues(const TScheduleColumn& column, std::string_view separator) {
    if (column.Name == QuantityName)
        return "≥ 1";
    if (!column.Input)
        return {};
    const TKioInputRow& input = *column.Input;
    const TKioRange& r = input.Valid;
    switch (input.Kind) {
    case K::Boolean: return "0 / 1";
    case K::Character: return "A, B, C, D, E; z";
    case K::Integer:
    case K::Ordinal: return Number(r.Min, separator) + " … " + Number(r.Max, separator);
    default: break;
    }
    // A NaN limit is left out. A minimum of 0 that is exclusive with an inclusive maximum of 10
    // gives "> 0, ≤ 10"; with no limits the text is empty.
    std::string text;
    if (!std::isnan(r.Min))
        text = (r.MinExclusive ? "> " : "≥ ") + Number(r.Min, separator);
    if (!std::isnan(r.Max))
        text +=
            (text.empty() ? "" : ", ") + std::string(r.MaxExclusive ? "< " : "≤ ") + Number(r.Max, separator);
    return text;
}

std::vector<TScheduleRow> ScheduleRows(const TKioProject& project) {
    const std::vector<TScheduleColumn>& columns = ScheduleColumns();
    std::vector<TScheduleRow> rows;
    rows.reserve(project.Count() + 1);
    TScheduleRow& header = rows.emplace_back();
    for (const TScheduleColumn& c : columns)
        header.push_back(TScheduleCell::OfText(ScheduleHeaderText(c)));
    for (const auto& member : project.GetKioComponentList()) {
        TScheduleRow& row = rows.emplace_back();
        row.reserve(columns.size());
        row.push_back(TScheduleCell::OfText(member->GetPosition()));
        row.push_back(TScheduleCell::OfText(member->GetComponent()));
        row.push_back(TScheduleCell::OfNumber(member->GetQuantity()));
        const TKio& kio = member->GetKio();
        // The cells follow the column list, so each lands under its header. A single-value column
        // has Element -1, which std::max turns into index 0.
        for (std::size_t c = 3; c < columns.size(); ++c) {
            const TKioInputRow& input = *columns[c].Input;
            const double v = GetInputValue(kio, input, std::max(columns[c].Element, 0));
            // Character code 0 and NaN both mean that no value is set and give an empty cell. The
            // import skips empty cells, so such a row read back leaves the input as it is.
            if (input.Kind == K::Character)
                row.push_back(v == 0 ? TScheduleCell{}
                                     : TScheduleCell::OfText(
                                           kio::Utf16ToUtf8(std::u16string(1, static_cast<char16_t>(v)))));
            else if (std::isnan(v))
                row.emplace_back();
            else
                row.push_back(TScheduleCell::OfNumber(v));
        }
    }
    return rows;
}

// Gives, for example, "row 4, FQuantity, '0': " followed by the reason.
std::string ScheduleProblemLine(const TScheduleProblem& p) {
    return "row " + std::to_string(p.Row) + ", " + p.Column + ", '" + p.Cell + "': " + p.Reason;
}

// A case with problems returns untouched and keeps the pick it had. After a run, completed or
// aborted, the tables are released, so a large import does not hold the tables of every member at
// once.
void CalculateWithPreselection(TKio& kio) {
    if (!ValidateKio(kio).empty())
        return;
    TKIOModelResultDB db;
    try {
        kio.CalculateDB(db);
        kio.SetSelectedKIOResult(PreselectKIOResult(db));
    } catch (const EKioTableError&) {
        // A run the calculation aborts (a special anchor of impossible geometry) leaves no pick.
        kio.SetSelectedKIOResult(EmptyKIOResult());
    }
    kio.ReleaseTables();
}

// An empty result means that the project took every row; otherwise it is unchanged and the list
// holds the reasons. Header problems end the import early, because rows cannot be read without
// known columns, while problems in rows are collected over the whole file.
std::vector<TScheduleProblem> ImportSchedule(const std::vector<TScheduleRow>& rows, TKioProject& project,
                                             const TScheduleReadOptions& options) {
    TScheduleReader reader(rows, options);
    const TKioTranslate translate = [&reader](std::string_view key, const std::vector<std::string>& args) {
        return reader.Text(key, args);
    };
    if (rows.empty() || std::all_of(rows[0].begin(), rows[0].end(), IsBlank)) {
        reader.Add(1, "", {}, reader.Text("ScheduleNoHeader"));
        return std::move(reader.Problems);
    }

    // Row 1: the columns by the first word of each header cell.
    const TScheduleRow& header = rows[0];
    std::vector<const TScheduleColumn*> columns(header.size(), nullptr);
    std::unordered_map<const TScheduleColumn*, int> where; // column -> index in the file
    for (std::size_t c = 0; c < header.size(); ++c) {
        if (IsBlank(header[c])) {
            // A column without a name is refused only when it holds something.
            for (std::size_t r = 1; r < rows.size(); ++r)
                if (!IsBlank(CellAt(rows[r], static_cast<int>(c)))) {
                    reader.Add(1, "", header[c], reader.Text("ScheduleColumnNoName"));
                    break;
                }
            continue;
        }
        std::string text = reader.CellText(header[c]);
        text.erase(0, text.find_first_not_of(" \t"));
        // A header such as "FQuantity [x] n" is looked up as "FQuantity". The comparison is exact,
        // including upper and lower case.
        const std::string name = text.substr(0, text.find_first_of(" \t"));
        const TScheduleColumn* column = FindScheduleColumn(name);
        // An unknown or repeated column keeps its null pointer in `columns`. For a repeated one,
        // `where` keeps the first index.
        if (!column)
            reader.Add(1, name, header[c], reader.Text("ScheduleUnknownColumn"));
        else if (!where.emplace(column, static_cast<int>(c)).second)
            reader.Add(1, name, header[c], reader.Text("ScheduleColumnTwice"));
        else
            columns[c] = column;
    }
    // Filled cells to the right of the header have no name either. One problem is enough for all
    // of them, so r is set to the last row to end the outer loop as well.
    for (std::size_t r = 1; r < rows.size(); ++r)
        for (std::size_t c = header.size(); c < rows[r].size(); ++c)
            if (!IsBlank(rows[r][c])) {
                reader.Add(1, "", {}, reader.Text("ScheduleColumnNoName"));
                r = rows.size() - 1;
                break;
            }
    const TScheduleColumn& positionColumn = ScheduleColumns()[0];
    if (!where.count(&positionColumn))
        reader.Add(1, PositionName, {}, reader.Text("ScheduleColumnMissing"));
    if (!reader.Problems.empty())
        return std::move(reader.Problems);
    reader.FindDecimal(columns);

    // The cells of each row, in the record order of the inputs (the order of the setter calls).
    std::vector<std::pair<const TScheduleColumn*, int>> inOrder;
    // Walking the fixed column list rather than the file makes the setters run in the same order
    // however the columns are arranged in the file.
    for (const TScheduleColumn& c : ScheduleColumns())
        if (const auto it = where.find(&c); it != where.end())
            inOrder.emplace_back(&c, it->second);
    const auto indexOf = [&](std::string_view name) {
        const auto it = where.find(FindScheduleColumn(name));
        return it == where.end() ? -1 : it->second;
    };
    const int positionIndex = indexOf(PositionName);

    std::vector<TPlannedMember> planned;
    std::unordered_map<std::string, int> rowOfPosition;
    int added = 0;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const TScheduleRow& row = rows[r];
        if (std::all_of(row.begin(), row.end(), IsBlank))
            continue;
        // Rows are numbered from 1 with the header as row 1, so index 1 is reported as row 2.
        // Skipped blank rows still count.
        const int sheetRow = static_cast<int>(r) + 1;
        const std::size_t before = reader.Problems.size();
        TPlannedMember member;
        const TScheduleCell& positionCell = CellAt(row, positionIndex);
        if (IsBlank(positionCell)) {
            reader.Add(sheetRow, PositionName, positionCell, reader.Text("SchedulePositionMissing"));
            continue;
        }
        member.Position = reader.TextOf(sheetRow, positionColumn, positionCell);
        // The map remembers the row that used a position first, and the reason names it. The check
        // comes before `added` is raised, so a repeated position is not counted as a new member.
        if (const auto [it, fresh] = rowOfPosition.emplace(member.Position, sheetRow); !fresh) {
            reader.Add(sheetRow, PositionName, positionCell,
                       reader.Text("SchedulePositionTwice", {std::to_string(it->second)}));
            continue;
        }
        member.Index = project.IndexOf(member.Position);
        added += member.Index < 0;
        // An existing member is worked on as a copy, which leaves the project alone if a later row
        // fails. Blank cells and absent columns keep the values of that copy, or the defaults of a
        // new case.
        member.Kio = member.Index >= 0 ? std::make_unique<TKio>(project.Component(member.Index).GetKio())
                                       : std::make_unique<TKio>();
        for (const auto& [column, index] : inOrder) {
            const TScheduleCell& cell = CellAt(row, index);
            if (column == &positionColumn || IsBlank(cell))
                continue;
            if (column->Name == ComponentName) {
                member.Component = reader.TextOf(sheetRow, *column, cell);
            } else if (column->Name == QuantityName) {
                if (const auto q = reader.WholeNumberOf(sheetRow, *column, cell, TKioComponent::MinQuantity,
                                                        std::numeric_limits<double>::quiet_NaN()))
                    member.Quantity = static_cast<int>(*q);
            } else if (const auto v = reader.InputValue(sheetRow, *column, cell)) {
                SetInputValue(*member.Kio, *column->Input, *v, std::max(column->Element, 0));
            }
        }
        // A row with an unreadable cell is not validated: its case lacks that value, so further
        // problems could be mere consequences of the first.
        if (reader.Problems.size() != before)
            continue;
        // The case as a whole: what the calculation accepts, and what a locked installation calculates.
        const auto cellOf = [&](const std::string& name) {
            const auto it = where.find(FindScheduleColumn(name));
            return it == where.end() ? TScheduleCell{} : CellAt(row, it->second);
        };
        // The problem shows the cell of the field it concerns, or an empty one when the file has
        // no such column, as the fault may lie in a value the member already had.
        for (const TKioProblem& p : ValidateKio(*member.Kio))
            reader.Add(sheetRow, p.Field(), cellOf(p.Field()),
                       ProblemText(p, translate, options.DecimalSeparator));
        if (!options.Admin && NeedsUnlockedSettings(*member.Kio)) {
            const std::string column = member.Kio->GetModel() == 9 ? "FModel" : "FModelSpecialLength";
            reader.Add(sheetRow, column, cellOf(column), reader.Text("ErrorCalculateAdminDesignCase"));
        }
        planned.push_back(std::move(member));
    }
    // Only positions new to the project raise the count, so updating a full project is accepted.
    // The row reported is the last one of the file.
    if (reader.Problems.empty() && static_cast<std::size_t>(project.Count() + added) > MaxProjectMembers)
        reader.Add(static_cast<int>(rows.size()), PositionName, {},
                   reader.Text("ScheduleTooManyMembers", {std::to_string(MaxProjectMembers)}));
    if (!reader.Problems.empty())
        return std::move(reader.Problems);

    // Every row is sound: the members are calculated (each on one thread, the members on all), then
    // the project takes them.
    kio::ParallelFor(planned.size(), options.Threads,
                     [&](std::size_t i) { CalculateWithPreselection(*planned[i].Kio); });
    // The project is changed on this one thread, after all calculations are done. Each planned
    // case is moved out, so the plan cannot be used again.
    for (TPlannedMember& m : planned) {
        if (m.Index >= 0) {
            TKioComponent& component = project.Component(m.Index);
            component.SetKio(std::move(m.Kio));
            if (m.Component)
                component.SetComponent(*m.Component);
            if (m.Quantity)
                component.SetQuantity(*m.Quantity);
            continue;
        }
        auto component = std::make_unique<TKioComponent>(std::move(m.Kio), m.Position,
                                                         m.Component.value_or(options.DefaultComponent),
                                                         m.Quantity.value_or(1));
        project.AddKioComponent(component);
    }
    return {};
}
