#pragma once

// Member schedules: a project's members as a table of one row per member, as engineers keep them in
// spreadsheets. Columns FPosition, FComponent, FQuantity, then every input of the design case under its
// record name in the project file (elements of the special anchor and of the length table as
// "FSpecialAnchor[3]", "FLKio[0]"). The spreadsheet formats (.csv, .xlsx) only turn files into rows
// of cells and back; what a cell means and whether it is acceptable is decided here, with the design
// case's own input table and validation.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "KioInputs.h"
#include "KioValidation.h"

class TKio;
class TKioProject;

enum class TScheduleCellKind : std::uint8_t { Empty, Text, Number };

// A cell as a spreadsheet holds it: nothing, a text (UTF-8) or a number. A .csv gives texts only; a
// number among them is recognised by the reader in the file's decimal form.
struct TScheduleCell {
    TScheduleCellKind Kind = TScheduleCellKind::Empty;
    std::string Text;
    double Number = 0;

    static TScheduleCell OfText(std::string text) { return {TScheduleCellKind::Text, std::move(text), 0}; }
    static TScheduleCell OfNumber(double value) { return {TScheduleCellKind::Number, {}, value}; }
};
using TScheduleRow = std::vector<TScheduleCell>;

struct TScheduleColumn {
    std::string Name;                    // first word of the header cell
    const TKioInputRow* Input = nullptr; // null for FPosition, FComponent and FQuantity
    int Element = -1;                    // element of a table or of the special anchor; -1 for a scalar
};

// FPosition, FComponent, FQuantity, then the inputs in record order. The anchor length FL (set by the
// calculation) and the welding-seam table FLws (not kept by project files) are not part of a schedule.
const std::vector<TScheduleColumn>& ScheduleColumns();
const TScheduleColumn* FindScheduleColumn(std::string_view name);
// The symbol as plain text ("h<sub>br</sub>" gives "h_br"; an element adds its name).
std::string ScheduleSymbol(const TScheduleColumn& column);
// Unit of the column's values; "" for texts, counts, choices and switches.
std::string ScheduleUnit(const TScheduleColumn& column);
// The header cell: "Fh_br [mm] h_br" (name, unit in brackets, symbol; each part only when there is one).
std::string ScheduleHeaderText(const TScheduleColumn& column);
// Dictionary key of the words that say what the column holds.
const char* ScheduleMeaningKey(const TScheduleColumn& column);
// The values a cell of the column may hold, with `decimalSeparator`: "> 0 … ≤ 100000",
// "0, 1, 2", "0 / 1", "A … E, z"; "" for a text.
std::string ScheduleValidValues(const TScheduleColumn& column, std::string_view decimalSeparator);

// Header row and one row per member, in project order: texts as texts, numbers as numbers, an input
// not given (NaN) as an empty cell.
std::vector<TScheduleRow> ScheduleRows(const TKioProject& project);

// A cell that cannot be imported. Row counts from 1 (the header), as a spreadsheet numbers it.
struct TScheduleProblem {
    int Row = 0;
    std::string Column;
    std::string Cell; // the cell's text as the file holds it
    std::string Reason;
};
// "row 17, Fq_p, '-0,96': the peak velocity pressure must be greater than 0 kN/m²"
std::string ScheduleProblemLine(const TScheduleProblem& problem);

struct TScheduleReadOptions {
    bool Admin = false;                 // the unlocked settings: special anchor and long anchors admitted
    TKioTranslate Translate;            // texts of the reasons (the dictionary's PrintL)
    std::string DecimalSeparator = "."; // numbers in the reasons
    std::string DefaultComponent;       // name of a new member whose row gives none
    unsigned Threads = 0;               // members calculated at once (0: one per core)
};

// Reads the rows (header first) into `project`: a row whose position the project has updates that
// member, any other row adds a member at the end. An empty cell or a missing column leaves the value at
// the default of a new member, or unchanged for a member updated. Every cell is checked first (type,
// the design case's validation, the lock rule without `Admin`, unique positions); with any problem the
// project is left exactly as it was and the problems are returned in row order. Otherwise the members
// read are calculated and given the pre-selected result, as a member without a saved pick.
std::vector<TScheduleProblem> ImportSchedule(const std::vector<TScheduleRow>& rows, TKioProject& project,
                                             const TScheduleReadOptions& options);

// The calculation of an imported member: a case without problems is calculated and the result
// overview's pre-selection becomes its pick; the tables of the run are released.
void CalculateWithPreselection(TKio& kio);
