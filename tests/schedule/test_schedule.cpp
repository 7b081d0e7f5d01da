// Member schedules: export and import through .csv and .xlsx, the checks of every cell, and imports into
// an existing project.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "../common/KioDesignCases.h"
#include "../project/ProjectTestUtil.h"
#include "ClassDictionaryGerman.h"
#include "ClassKio.h"
#include "ClassKioProject.h"
#include "ClassLanguage.h"
#include "KioResult.h"
#include "ProjectFile.h"
#include "ScheduleFile.h"

using namespace kio::schedule;
using testutil::DataPath;

namespace {

// The expected problem texts are German literals, so every test first installs the German
// dictionary in the shared language object. There is no teardown: the dictionary stays installed
// after the test.
class Schedule : public testing::Test {
protected:
    void SetUp() override { kio::Language().SetDictionary(std::make_shared<TDictionaryGerman>()); }
};

// Turns off the restoring of a stored selection. A test that needs members in their calculated
// state gets it from Calculated instead.
std::unique_ptr<TKioProject> Load(const std::string& name) {
    return ReadProjectFile(DataPath(name), {.RestoreSelection = false});
}

// The locale here is German even when the file under test uses decimal points, as in the CsvC
// round trip, so those tests also show that the numbers are read in the file's own form.
TScheduleReadOptions Options(bool admin = false) {
    return ScheduleReadOptions(admin, QLocale(QStringLiteral("de_DE")));
}

// Same double, or both not given.
bool Same(double a, double b) {
    // NaN stands for an input not given and never equals itself under ==, hence the separate test.
    // The byte comparison is stricter than ==: 0.0 and -0.0 count as different, and so does a
    // change in the last bit.
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

// Every difference between the members of two projects: positions, names, quantities and every input a
// schedule holds.
std::vector<std::string> Differences(const TKioProject& a, const TKioProject& b) {
    std::vector<std::string> out;
    // Returns at once, because the loop below uses one index for both projects and would run past
    // the shorter one.
    if (a.Count() != b.Count())
        return {"member count " + std::to_string(a.Count()) + " / " + std::to_string(b.Count())};
    for (int i = 0; i < a.Count(); ++i) {
        const TKioComponent& x = a.Component(i);
        const TKioComponent& y = b.Component(i);
        if (x.GetPosition() != y.GetPosition() || x.GetComponent() != y.GetComponent() ||
            x.GetQuantity() != y.GetQuantity())
            out.push_back("member " + std::to_string(i) + " header");
        for (const TScheduleColumn& c : ScheduleColumns()) {
            // A column without an input has nothing for GetInputValue to read, and the pointer is
            // dereferenced below. Position, name and quantity are already compared above.
            if (!c.Input)
                continue;
            // A table column such as FLKio[7] carries its index in Element. A negative Element is
            // raised to 0 so that it never reaches GetInputValue as an index.
            const double u = GetInputValue(x.GetKio(), *c.Input, std::max(c.Element, 0));
            const double v = GetInputValue(y.GetKio(), *c.Input, std::max(c.Element, 0));
            if (!Same(u, v))
                out.push_back(x.GetPosition() + " " + c.Name + ": " + std::to_string(u) + " / " +
                              std::to_string(v));
        }
    }
    return out;
}

// The project as an import leaves it: each member calculated and pre-selected, which also sets the
// driver's state (the model an automatic choice ran last).
const TKioProject& Calculated(const TKioProject& project) {
    // The project is const, but its members are reached through the component list and do change.
    // The returned reference is the caller's own project, not a copy, so an export meant to show
    // the loaded state has to come before this call.
    for (const auto& member : project.GetKioComponentList())
        CalculateWithPreselection(member->GetKio());
    return project;
}

// Takes the same two steps for both formats: the bytes become rows of cells, then the rows are
// checked and applied to the project. An empty result means that the import went through. Without
// the admin argument the settings are locked.
std::vector<TScheduleProblem> Import(const QByteArray& bytes, TScheduleFormat format, TKioProject& project,
                                     bool admin = false) {
    return ImportSchedule(ReadScheduleBytes(bytes, format), project, Options(admin));
}

// Joins all problems without a limit, unlike ScheduleProblemLines, which stops after a hundred. It
// serves as the failure message of many assertions and as the compared text where several problems
// are expected.
std::string Lines(const std::vector<TScheduleProblem>& problems) {
    std::string text;
    for (const TScheduleProblem& p : problems)
        text += ScheduleProblemLine(p) + "\n";
    return text;
}

// --- Round trip ---------------------------------------------------------------------------------------

struct TRoundTrip {
    // Becomes the suffix of the test's name, so it must be unique within the suite and consist of
    // letters, digits and underscores.
    const char* name;
    TScheduleFormat format;
    const char* locale;
};

// The base Schedule brings the German dictionary, the parameter interface brings GetParam. The
// parameterised classes below are built the same way.
class RoundTrip : public Schedule, public testing::WithParamInterface<TRoundTrip> {};

// Every generated test project: exported and imported again, every member comes back with every input
// exactly (special anchors and long anchors with the unlocked settings).
TEST_P(RoundTrip, GivesBackEveryInputOfTheTestProjects) {
    const QLocale locale(QString::fromLatin1(GetParam().locale));
    for (const char* file : {"project_small.kio", "project_two_members.kio", "project_three_members.kio",
                             "project_special_anchor.kio", "project_admin_length.kio",
                             "project_capped_length.kio", "project_entered_length.kio", "project_lines.kio",
                             "project_utf8.kio", "project_utf16.kio", "long_texts_63.kio"}) {
        SCOPED_TRACE(file);
        const auto original = Load(file);
        // Exported before Calculated runs on the original, so the bytes hold the members as loaded
        // and not as calculated.
        const QByteArray bytes = ScheduleBytes(*original, GetParam().format, locale);
        TKioProject imported;
        const auto problems = Import(bytes, GetParam().format, imported, true);
        EXPECT_TRUE(problems.empty()) << Lines(problems);
        // The import has calculated its members, so the original has to be calculated too before
        // the inputs can be compared. The whole list is compared with an empty one so that a
        // failure prints every difference.
        EXPECT_EQ(Differences(Calculated(*original), imported), std::vector<std::string>{});
    }
}

// Numbers that need every digit: the shortest exact form, in either decimal form. A workbook holds 16
// significant digits (the writing library's form; project files hold 15), text with separators all 17.
TEST_P(RoundTrip, KeepsEveryDigitOfANumber) {
    const QLocale locale(QString::fromLatin1(GetParam().locale));
    TKioProject project;
    int n = 0;
    std::vector<double> values = {0.1,     0.333333333333333, 12345.6789012345,  1e-5, -2.5, 99999.9999999999,
                                  -1e-300, 1234.567890123456, 0.1234567890123457};
    // 0.1 + 0.2 is 0.30000000000000004 and needs 17 digits. With 16 it would be written as 0.3,
    // which is a different double, and Same would report it.
    if (GetParam().format == TScheduleFormat::Csv)
        values.push_back(0.1 + 0.2);
    for (const double v : values) {
        auto kio = std::make_unique<TKio>();
        kiotest::FillParapetCase(*kio);
        // Only this input varies. The rest is a complete design case, so a problem in the import
        // can only come from how the number was written or read.
        kio->SetX(v);
        // As a loaded case has it: through the setter, which takes the section in capitals.
        kio->SetBuildingArea(kio->GetBuildingArea());
        // Each member needs a position of its own, P1, P2 and so on, because a position given
        // twice in a schedule is a problem. After the move kio is empty and must not be used
        // again.
        auto member = testutil::Member("P" + std::to_string(++n), std::move(kio));
        project.AddKioComponent(member);
    }
    TKioProject imported;
    const auto problems =
        Import(ScheduleBytes(project, GetParam().format, locale), GetParam().format, imported);
    ASSERT_TRUE(problems.empty()) << Lines(problems);
    EXPECT_EQ(Differences(Calculated(project), imported), std::vector<std::string>{});
}

// Each test of the suite runs once per combination of format and locale. The lambda puts the name
// into the test's name, as in Formats/RoundTrip.KeepsEveryDigitOfANumber/CsvC.
INSTANTIATE_TEST_SUITE_P(Formats, RoundTrip,
                         testing::Values(TRoundTrip{"CsvGerman", TScheduleFormat::Csv, "de_DE"},
                                         TRoundTrip{"CsvC", TScheduleFormat::Csv, "C"},
                                         TRoundTrip{"XlsxGerman", TScheduleFormat::Xlsx, "de_DE"},
                                         TRoundTrip{"XlsxC", TScheduleFormat::Xlsx, "C"}),
                         [](const testing::TestParamInfo<TRoundTrip>& info) { return info.param.name; });

// The file's own form: the German form separates with ";" and writes decimal commas, the C form "," and
// points; both with a byte-order mark.
TEST_F(Schedule, CsvIsWrittenInTheLocalesForm) {
    const auto project = Load("project_three_members.kio");
    const QByteArray german = ScheduleBytes(*project, TScheduleFormat::Csv, QLocale(QStringLiteral("de_DE")));
    const QByteArray c = ScheduleBytes(*project, TScheduleFormat::Csv, QLocale::c());
    // The byte-order mark is a literal of its own because a hex escape takes in all hex digits
    // that follow. Joined to the header, the F of FPosition would become part of the last escape.
    EXPECT_TRUE(german.startsWith("\xEF\xBB\xBF"
                                  "FPosition;FComponent;FQuantity;Ff_ck [N/mm²] f_ck;Fh_br [mm] h_br;"));
    EXPECT_TRUE(c.startsWith("\xEF\xBB\xBF"
                             "FPosition,FComponent,FQuantity,Ff_ck [N/mm²] f_ck,Fh_br [mm] h_br,"));
    // The separators on both sides tie the match to a whole cell, so that a value such as 10,95 or
    // 0,951 does not pass for it.
    EXPECT_TRUE(german.contains(";0,95;")) << "Fq_p";
    EXPECT_TRUE(c.contains(",0.95,")) << "Fq_p";
}

// --- .csv dialects ------------------------------------------------------------------------------------

struct TDialect {
    const char* name;
    // Converted to a QByteArray from a plain C string, which ends at the first zero byte. Text in
    // UTF-16 contains such bytes and therefore has a test of its own below.
    const char* text;
    double q_p;
    const char* component;
};

class CsvDialect : public Schedule, public testing::WithParamInterface<TDialect> {};

// Every text describes the same two members: P 1 with name, quantity and q_p, and P 2 with nothing
// but h_br in the last column. The empty cells of P 2 show that an empty cell keeps its place and
// does not shift the ones after it.
TEST_P(CsvDialect, IsRead) {
    TKioProject project;
    const auto problems = Import(QByteArray(GetParam().text), TScheduleFormat::Csv, project);
    ASSERT_TRUE(problems.empty()) << Lines(problems);
    ASSERT_EQ(project.Count(), 2);
    // Compared exactly, without a tolerance: the text has to be read as the same double that the
    // compiler makes of the literal.
    EXPECT_EQ(project.Component(0).GetKio().GetQ_p(), GetParam().q_p);
    EXPECT_EQ(project.Component(0).GetComponent(), GetParam().component);
    EXPECT_EQ(project.Component(0).GetQuantity(), 3);
    EXPECT_EQ(project.Component(1).GetPosition(), "P 2");
    EXPECT_EQ(project.Component(1).GetKio().GetH_br(), 1250);
}

// Two of the texts end without a line break, and their last row still counts. In the quoted case a
// doubled quote stands for one quote, the line break inside the quotes stays part of the name, and
// 1,5e-1 is read as 0.15. The single byte FC is not valid UTF-8, so that text can only be read as
// Brüstung through the code page.
INSTANTIATE_TEST_SUITE_P(
    Forms, CsvDialect,
    testing::Values(
        TDialect{"SemicolonCommaWithMark",
                 "\xEF\xBB\xBF"
                 "FPosition;FComponent;FQuantity;Fq_p [kN/m²];Fh_br\r\n"
                 "P 1;Wand;3;0,96;\r\nP 2;;;;1250\r\n",
                 0.96, "Wand"},
        TDialect{"CommaPointWithoutMark",
                 "FPosition,FComponent,FQuantity,Fq_p,Fh_br\nP 1,Wand,3,0.96,\nP 2,,,,1250\n", 0.96, "Wand"},
        // A decimal comma in a ","-separated file stands only in quotes.
        TDialect{"CommaQuotedDecimalComma",
                 "FPosition,FComponent,FQuantity,Fq_p,Fh_br\n"
                 "P 1,\"Wand, Nord\",3,\"0,96\",\nP 2,,,,1250",
                 0.96, "Wand, Nord"},
        TDialect{"QuotedSeparatorQuoteAndLineBreak",
                 "FPosition;FComponent;FQuantity;Fq_p;Fh_br\r\n"
                 "\"P 1\";\"Wand; \"\"Nord\"\"\r\nOG\";\"3\";1,5e-1;\r\n"
                 "P 2;;;;1250\r\n",
                 0.15, "Wand; \"Nord\"\r\nOG"},
        // Excel saves its text with separators in the Windows code page.
        TDialect{"Windows1252",
                 "FPosition;FComponent;FQuantity;Fq_p;Fh_br\r\nP 1;Br\xFCstung;3;1;\r\nP 2;;;;1250\r\n", 1,
                 "Brüstung"},
        TDialect{"LineFeedsOnly", "FPosition;FComponent;FQuantity;Fq_p;Fh_br\nP 1;Wand;3;2;\nP 2;;;;1250", 2,
                 "Wand"}),
    [](const testing::TestParamInfo<TDialect>& info) { return info.param.name; });

TEST_F(Schedule, CsvInUtf16IsRead) {
    const QString text = QStringLiteral("FPosition;Fq_p\r\nP 1;0,96\r\n");
    // FF FE is the mark of little-endian UTF-16. The length is given explicitly, so exactly these
    // two bytes are taken.
    QByteArray bytes("\xFF\xFE", 2);
    // Copies the code units in the machine's own byte order, which agrees with the mark on a
    // little-endian machine. size() counts units of two bytes, hence the factor.
    bytes += QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    TKioProject project;
    ASSERT_TRUE(Import(bytes, TScheduleFormat::Csv, project).empty());
    EXPECT_EQ(project.Component(0).GetKio().GetQ_p(), 0.96);
}

// The decimal form is the file's: a number in the other form is not taken for a different value.
TEST_F(Schedule, ANumberInTheOtherDecimalFormIsAProblem) {
    TKioProject project;
    // 0,96 in row 2 sets the comma as the decimal sign of the file, so 1.5 in row 3 is reported
    // and not read as 1.5 or 15. The 12 in row 4 has no decimal sign and fits either form.
    const auto problems = Import("FPosition;Fq_p;FDelta_T\r\nP 1;0,96;\r\nP 2;1.5;\r\nP 3;;12\r\n",
                                 TScheduleFormat::Csv, project);
    ASSERT_EQ(problems.size(), 1u) << Lines(problems);
    EXPECT_EQ(
        ScheduleProblemLine(problems[0]),
        "row 3, Fq_p, '1.5': das Dezimaltrennzeichen weicht von dem der übrigen Zahlen der Datei ab (,)");
    // Two of the three rows are faultless, yet no member is added: a single problem holds back the
    // whole schedule.
    EXPECT_EQ(project.Count(), 0);
}

// --- Problems -----------------------------------------------------------------------------------------

struct TCellProblem {
    const char* name;
    const char* column; // the cell of member P 2 that is replaced
    const char* text;
    const char* reason;
};

class CellProblem : public Schedule, public testing::WithParamInterface<TCellProblem> {};

// One bad cell in a schedule of three members: one problem that names its row, column, text and reason,
// and the project stays as it was.
TEST_P(CellProblem, IsListedAndNothingIsImported) {
    const auto source = Load("project_three_members.kio");
    // Row 0 holds the column names, so rows[2] is the second member. Problems count rows from 1 as
    // a spreadsheet does, which makes it row 3 in the expectation below.
    std::vector<TScheduleRow> rows = ScheduleRows(*source);
    const TScheduleColumn* column = FindScheduleColumn(GetParam().column);
    // An unknown name gives a null pointer, and the subtraction below is only valid for a pointer
    // into the column table. A mistyped column in the parameter list therefore ends the test here.
    ASSERT_TRUE(column);
    // The cells of a row stand in the order of ScheduleColumns, so the distance from the start of
    // that table is also the index of the cell.
    const std::size_t index = column - ScheduleColumns().data();
    rows[2][index] = TScheduleCell::OfText(GetParam().text);
    // The target has two members and the schedule three, so even a partial import would show up as
    // a difference. The file is loaded a second time as the untouched state to compare with.
    const auto into = Load("project_two_members.kio");
    const auto before = Load("project_two_members.kio");
    // Hands the rows over directly, without writing and reading a file, so the result depends on
    // the checks of the import alone.
    const auto problems = ImportSchedule(rows, *into, Options());
    ASSERT_EQ(problems.size(), 1u) << Lines(problems);
    EXPECT_EQ(problems[0].Row, 3);
    EXPECT_EQ(problems[0].Column, GetParam().column);
    EXPECT_EQ(problems[0].Cell, GetParam().text);
    EXPECT_EQ(problems[0].Reason, GetParam().reason);
    EXPECT_EQ(Differences(*before, *into), std::vector<std::string>{});
}

// The cases reach different stages of the checks. 1100 mm and 4.000,5 are no numbers at all, while
// 1,5 is a number but no whole choice. The spacing of 3900 fails against another input: the limit
// of 3800 plus 100 at each end gives a panel of 4000 mm. Model 9 lies within 1 to 9 and is refused
// only because the settings are locked.
INSTANTIATE_TEST_SUITE_P(
    Cells, CellProblem,
    testing::Values(
        TCellProblem{"OutsideTheValidRange", "Fq_p", "-0,96",
                     "der Böengeschwindigkeitsdruck muss größer als 0 kN/m² sein"},
        TCellProblem{"NotANumber", "Fh_br", "1100 mm", "keine Zahl"},
        TCellProblem{"ThousandsSeparator", "Fl_br", "4.000,5", "keine Zahl"},
        TCellProblem{"NotAWholeChoice", "FAnchorVersion", "1,5", "muss eine ganze Zahl von 0 bis 2 sein"},
        TCellProblem{"ChoiceOutOfRange", "FWindZone", "5", "muss eine ganze Zahl von 0 bis 4 sein"},
        TCellProblem{"ModelOutOfRange", "FModel", "0", "muss eine ganze Zahl von 1 bis 9 sein"},
        TCellProblem{"NotASwitch", "FDetached", "2", "muss 0 oder 1 sein"},
        TCellProblem{"QuantityZero", "FQuantity", "0", "muss eine ganze Zahl von mindestens 1 sein"},
        TCellProblem{"TwoCharacters", "FBuildingArea", "AB",
                     "muss ein Zeichen sein (A bis E, z für keinen Bereich)"},
        // The design case's own rule across two inputs: the anchors within the panel.
        TCellProblem{"SpacingBeyondThePanel", "Fl_0", "3900",
                     "der Ankerabstand darf höchstens 3800 mm betragen (die Anker brauchen mindestens 100 mm "
                     "seitlichen Randabstand zu den Enden der Fassadenplatte)"},
        TCellProblem{"SpecialAnchorLocked", "FModel", "9",
                     "Dieses Bauteil kann nur mit einer Adminberechtigung berechnet werden (Sonderanker oder "
                     "Ankerlänge über 950 mm)!"}),
    [](const testing::TestParamInfo<TCellProblem>& info) { return info.param.name; });

struct THeaderProblem {
    const char* name;
    const char* text;
    // The complete line: row, column, cell text in quotes, reason. Column and cell can be empty,
    // as they are for a schedule without any content.
    const char* line;
};

class HeaderProblem : public Schedule, public testing::WithParamInterface<THeaderProblem> {};

TEST_P(HeaderProblem, RefusesTheSchedule) {
    TKioProject project;
    const auto problems = Import(QByteArray(GetParam().text), TScheduleFormat::Csv, project);
    ASSERT_EQ(problems.size(), 1u) << Lines(problems);
    EXPECT_EQ(ScheduleProblemLine(problems[0]), GetParam().line);
    EXPECT_EQ(project.Count(), 0);
}

// The unit after the name takes no part in finding the column, so Fh_br and Fh_br [mm] are the
// same column given twice. An index directly after the name does belong to it: FLKio[8] is looked
// up whole, and the table ends at FLKio[7]. The problem line names the column without its unit but
// quotes the header cell as written.
INSTANTIATE_TEST_SUITE_P(
    Headers, HeaderProblem,
    testing::Values(THeaderProblem{"UnknownColumn", "FPosition;Fh_br;Fq_x [kN/m²]\r\nP 1;1100;1\r\n",
                                   "row 1, Fq_x, 'Fq_x [kN/m²]': unbekannte Spalte"},
                    THeaderProblem{"ColumnTwice", "FPosition;Fh_br;Fh_br [mm]\r\nP 1;1100;1200\r\n",
                                   "row 1, Fh_br, 'Fh_br [mm]': die Spalte ist doppelt angegeben"},
                    THeaderProblem{"NoPositions", "FComponent;Fh_br\r\nWand;1100\r\n",
                                   "row 1, FPosition, '': die Spalte fehlt"},
                    THeaderProblem{"ValuesWithoutAColumn", "FPosition;Fh_br\r\nP 1;1100;7\r\n",
                                   "row 1, , '': eine Spalte mit Werten hat in Zeile 1 keinen Namen"},
                    THeaderProblem{"Empty", "\xEF\xBB\xBF",
                                   "row 1, , '': die Bauteilliste ist leer: Zeile 1 nennt die Spalten"},
                    // The element of a table that the record does not have.
                    THeaderProblem{"ElementBeyondTheTable", "FPosition;FLKio[8]\r\nP 1;45\r\n",
                                   "row 1, FLKio[8], 'FLKio[8]': unbekannte Spalte"},
                    // The driver's state is no input.
                    THeaderProblem{"AnchorLength", "FPosition;FL\r\nP 1;500\r\n",
                                   "row 1, FL, 'FL': unbekannte Spalte"}),
    [](const testing::TestParamInfo<THeaderProblem>& info) { return info.param.name; });

// The blank fourth line is skipped but counted, so the row numbers stay those of the file. Row 3
// claims the position P 1 although its quantity is bad, which makes row 5 a duplicate. For row 5
// only the position is listed, not its height of -5.
TEST_F(Schedule, RowsWithProblemsAreEachListedInRowOrder) {
    TKioProject project;
    const auto problems =
        Import("FPosition;FQuantity;Fh_br\r\n;1;1100\r\nP 1;x;1100\r\n\r\nP 1;2;-5\r\nP 2;2;150\r\n",
               TScheduleFormat::Csv, project);
    EXPECT_EQ(Lines(problems),
              "row 2, FPosition, '': die Position fehlt\n"
              "row 3, FQuantity, 'x': keine Zahl\n"
              "row 5, FPosition, 'P 1': die Position ist bereits in Zeile 3 angegeben\n"
              "row 6, Fh_br, '150': die Höhe der Fassadenplatte muss mindestens 200 mm betragen\n");
    EXPECT_EQ(project.Count(), 0);
}

// 130 problems give 100 lines and one more that counts the remaining 30, together 101. Exactly 100
// problems give 100 lines without a closing count.
TEST_F(Schedule, AtMostAHundredLinesThenTheRest) {
    std::vector<TScheduleProblem> problems(130, TScheduleProblem{2, "Fh_br", "x", "keine Zahl"});
    const std::vector<std::string> lines = ScheduleProblemLines(problems);
    ASSERT_EQ(lines.size(), 101u);
    EXPECT_EQ(lines[99], "row 2, Fh_br, 'x': keine Zahl");
    EXPECT_EQ(lines[100], "30 weitere Probleme");
    EXPECT_EQ(ScheduleProblemLines(std::vector<TScheduleProblem>(100, problems[0])).size(), 100u);
}

TEST_F(Schedule, TheUnlockedSettingsAdmitTheSpecialAnchor) {
    const auto special = Load("project_special_anchor.kio");
    const QByteArray bytes = ScheduleBytes(*special, TScheduleFormat::Csv, QLocale::c());
    TKioProject locked;
    const auto problems = Import(bytes, TScheduleFormat::Csv, locked);
    // Has to stop the test on failure, because the next line reads the first problem.
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems[0].Column, "FModel");
    EXPECT_EQ(locked.Count(), 0);
    TKioProject unlocked;
    // The same bytes as in the locked import, so only the admin flag can make the difference.
    EXPECT_TRUE(Import(bytes, TScheduleFormat::Csv, unlocked, true).empty());
}

// --- Into an existing project -------------------------------------------------------------------------

TEST_F(Schedule, UpdatesMembersByPositionAndAddsTheOthers) {
    auto project = Load("project_three_members.kio");
    const auto before = Load("project_three_members.kio");
    // Pos. 2 gets a new height and name, an empty cell and the missing columns keep the rest; Pos. 9 is new.
    const auto problems = Import("FPosition;FComponent;Fh_br;FQuantity;Fq_p\r\n"
                                 "Pos. 2;Brüstung Süd;1250;;\r\nPos. 9;;;;0,8\r\n",
                                 TScheduleFormat::Csv, *project);
    ASSERT_TRUE(problems.empty()) << Lines(problems);
    // Three members were there, Pos. 2 is matched by its position and Pos. 9 is appended at index
    // 3. The members already there keep their order.
    ASSERT_EQ(project->Count(), 4);
    const TKioComponent& updated = project->Component(1);
    EXPECT_EQ(updated.GetPosition(), "Pos. 2");
    EXPECT_EQ(updated.GetComponent(), "Brüstung Süd");
    EXPECT_EQ(updated.GetQuantity(), before->Component(1).GetQuantity());
    EXPECT_EQ(updated.GetKio().GetH_br(), 1250);
    // Puts the two values that were meant to change back to their old state. Together with
    // removing Pos. 9 below, this lets Differences show that the import touched nothing else.
    updated.GetKio().SetH_br(before->Component(1).GetKio().GetH_br());
    project->Component(1).SetComponent(before->Component(1).GetComponent());
    const TKioComponent& added = project->Component(3);
    EXPECT_EQ(added.GetPosition(), "Pos. 9");
    EXPECT_EQ(added.GetComponent(), "Unbenanntes Bauteil");
    // An empty cell of a new member has no earlier value to keep, so the defaults apply: quantity
    // 1, the standard name, and a height that stays not given, which is NaN.
    EXPECT_EQ(added.GetQuantity(), 1);
    EXPECT_EQ(added.GetKio().GetQ_p(), 0.8);
    EXPECT_TRUE(std::isnan(added.GetKio().GetH_br()));
    EXPECT_EQ(added.GetKio().GetDelta_T(), TKio().GetDelta_T());
    // The reference added must not be used from here on, as its member has left the project.
    project->RemoveKioComponent(3);
    EXPECT_EQ(Differences(*before, *project), std::vector<std::string>{});
}

// Imported members are calculated and carry the result overview's pre-selection.
TEST_F(Schedule, ImportedMembersArePreselected) {
    const auto source = Load("project_three_members.kio");
    TKioProject project;
    ASSERT_TRUE(
        Import(ScheduleBytes(*source, TScheduleFormat::Csv, QLocale::c()), TScheduleFormat::Csv, project)
            .empty());
    for (int i = 0; i < project.Count(); ++i) {
        const TKio& kio = project.Component(i).GetKio();
        // Stops the test if the selection does not belong to the present inputs, since the
        // comparisons below read that selection.
        ASSERT_TRUE(kio.IsSelectedKIOResultCurrent()) << i;
        // A copy of the source member is calculated separately, without the import, to obtain the
        // expected choice. The results can be compared exactly because the export gives back every
        // input to the last bit.
        TKio fresh(source->Component(i).GetKio());
        TKIOModelResultDB db;
        fresh.CalculateDB(db);
        const TKIOResult expected = PreselectKIOResult(db);
        EXPECT_EQ(kio.GetSelectedKIOResult().Model, expected.Model) << i;
        EXPECT_EQ(kio.GetSelectedKIOResult().Length, expected.Length) << i;
        EXPECT_EQ(kio.GetSelectedKIOResult().MaxWorkload, expected.MaxWorkload) << i;
    }
}

// --- Workbooks written by another program -------------------------------------------------------------

// A workbook of another program (openpyxl): inline strings, numbers, Booleans, empty cells, a column
// beyond Z; and one of shared strings with rich-text runs, a formula's text and a sheet part of its own
// name.
TEST_F(Schedule, WorkbooksOfOtherProgramsAreRead) {
    // The directory and the workbooks in it are deleted when this object goes out of scope.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* kind : {"openpyxl", "shared"}) {
        SCOPED_TRACE(kind);
        const QString path = dir.filePath(QString::fromLatin1(kind) + QStringLiteral(".xlsx"));
        // The directory macro is a string literal and joins its neighbours at compile time. The
        // single quotes keep paths with spaces in one piece for the shell.
        const std::string command = "/usr/bin/python3 '" KIO_SCHEDULE_TEST_DIR "/write_workbook.py' " +
                                    std::string(kind) + " '" + path.toStdString() + "'";
        // Anything but 0 means that the script did not finish properly, for example because Python
        // or a module it needs is not installed. Without the workbook the rest has nothing to
        // read.
        ASSERT_EQ(std::system(command.c_str()), 0);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        TKioProject project;
        const auto problems = Import(file.readAll(), TScheduleFormat::Xlsx, project);
        ASSERT_TRUE(problems.empty()) << Lines(problems);
        ASSERT_EQ(project.Count(), 2);
        const TKioComponent& first = project.Component(0);
        EXPECT_EQ(first.GetPosition(), "W 1");
        EXPECT_EQ(first.GetComponent(), "Attika Nord");
        EXPECT_EQ(first.GetQuantity(), 6);
        EXPECT_EQ(first.GetKio().GetH_br(), 1100);
        EXPECT_EQ(first.GetKio().GetQ_p(), 0.96);
        EXPECT_EQ(first.GetKio().GetDetached(), true);
        EXPECT_EQ(first.GetKio().GetBuildingArea(), u'C');
        EXPECT_EQ(first.GetKio().GetLKio()[7], 85.5); // FLKio[7] in column AB
        const TKioComponent& second = project.Component(1);
        // The cell holds the number 12, and the position becomes the text 12 without decimals.
        EXPECT_EQ(second.GetPosition(), "12"); // a number as position
        EXPECT_EQ(second.GetKio().GetDetached(), false);
        EXPECT_TRUE(std::isnan(second.GetKio().GetH_br()));
        // The cell is empty for this member, so the table element keeps the value of a newly made
        // TKio.
        EXPECT_EQ(second.GetKio().GetLKio()[7], TKio().GetLKio()[7]);
    }
}

TEST_F(Schedule, AFileThatIsNoWorkbookIsRefused) {
    EXPECT_THROW(ReadScheduleXlsx(QByteArray("FPosition;Fh_br\r\n")), EScheduleFileError);
    // The quote before Fh_br is never closed, so the rest of the text would belong to one cell.
    // This is thrown as an error of the file and not listed as a problem of a cell.
    EXPECT_THROW(ReadScheduleCsv(QByteArray("FPosition;\"Fh_br\r\nP 1;1")), EScheduleFileError);
    // The format is chosen by the ending of the name alone, in capitals or not. No file of either
    // name has to exist.
    EXPECT_THROW(ScheduleFormatOf(QStringLiteral("members.ods")), EScheduleFileError);
    EXPECT_EQ(ScheduleFormatOf(QStringLiteral("Members.XLSX")), TScheduleFormat::Xlsx);
}

// The workbook written: the members on the first sheet with numbers as numbers, the columns explained on
// the second.
TEST_F(Schedule, WorkbookHoldsNumbersAndTheColumnsMeaning) {
    const auto project = Load("project_three_members.kio");
    const std::vector<TScheduleRow> rows =
        ReadScheduleXlsx(ScheduleBytes(*project, TScheduleFormat::Xlsx, QLocale(QStringLiteral("de_DE"))));
    // The row of column names and three members.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0][4].Text, "Fh_br [mm] h_br");
    EXPECT_EQ(rows[1][0].Text, "Pos. 1");
    // Checked before the number is read, as a cell of text would not hold its value there. The
    // German locale of the export must not turn numbers into text with commas.
    ASSERT_EQ(rows[1][4].Kind, TScheduleCellKind::Number);
    EXPECT_EQ(rows[1][4].Number, 1100);
    const std::size_t q_p = FindScheduleColumn("Fq_p") - ScheduleColumns().data();
    EXPECT_EQ(rows[1][q_p].Number, 0.95);
}

} // namespace
