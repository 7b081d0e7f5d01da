// kio-cli export, import and print --results, run as a program: what reaches the files, standard error and
// the exit code.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// Run changes into the test's own folder before the program starts, so this path, supplied by the
// build, has to be absolute to still lead to the data.
const std::string Data = KIO_TEST_DATA_DIR;
const std::string TestPassword = "kio-test-admin"; // of tests/data/settings/test_kio.conf

// What one run left behind: the two streams byte for byte, and an exit code that stays -1 when the
// command did not end normally.
struct TRun {
    int exit = -1;
    std::string out, err;
};

// Read in binary mode, so that line ends and a byte order mark reach the comparisons unchanged. A
// file that cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces an existing file. The temporary stream is closed at the end of the statement, so a
// program started next finds the whole text.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// One word for the POSIX shell, whatever the argument holds. Nothing can be escaped between single
// quotes, so a quote in the text closes the string, adds an escaped quote and opens it again: it's
// becomes 'it'\''s'.
std::string Quote(const std::string& arg) {
    std::string q = "'";
    for (const char c : arg)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Takes both LF and CR LF line ends. A line end at the very end of the text adds no empty line,
// while one in between does: "a\r\n\r\nb\n" gives "a", "" and "b".
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line.empty() || line.back() != '\r' ? line : line.substr(0, line.size() - 1));
    return lines;
}

// Starts with one cell and opens another at each separator, so n separators give n + 1 cells and
// empty ones are kept: "a;;" gives "a", "" and "". Quotation marks have no special meaning here.
std::vector<std::string> SplitCells(const std::string& line, char separator) {
    std::vector<std::string> cells(1);
    for (const char c : line)
        if (c == separator)
            cells.emplace_back();
        else
            cells.back().push_back(c);
    return cells;
}

// Gives each test an empty folder in which the program runs. The members are public because the
// helper Members calls Run from outside the class.
class CliSchedule : public ::testing::Test {
public:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders. A folder left by an earlier process with the same id is cleared first.
        dir = fs::temp_directory_path() / ("kio_cli_schedule_" + std::to_string(::getpid()) + "_" + name);
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // kio-cli in the test folder with the test settings, in the German locale unless `locale` says.
    TRun Run(const std::vector<std::string>& args, const std::string& input = "",
             const std::string& locale = "de_DE.UTF-8") {
        // Standard input comes from a file, even an empty one, so a program that asks for a
        // password meets the end of the input instead of waiting at a terminal.
        WriteFile(dir / "stdin.txt", input);
        // The settings file and the locale are set for this one command through env; the
        // environment of the test process stays as it is.
        std::string cmd = "cd " + Quote(dir.string()) + " && env LC_ALL=" + locale + " LANG=" + locale +
                          " KIO_TEST_SETTINGS_FILE=" + Quote(Data + "/settings/test_kio.conf") + " " +
                          Quote(KIO_CLI);
        for (const auto& a : args)
            cmd += " " + Quote(a);
        // These names are relative to the test folder and are overwritten by every run, so a test
        // has to keep the TRun it needs and must not use the names for its own files.
        cmd += " < stdin.txt > stdout.txt 2> stderr.txt";
        const int status = std::system(cmd.c_str());
        TRun r;
        // system returns a wait status, not the exit code: an exit with 2 has to be unpacked by
        // WEXITSTATUS. If the shell could not be started or was ended by a signal, the result is
        // -1.
        r.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = ReadFile(dir / "stdout.txt");
        r.err = ReadFile(dir / "stderr.txt");
        return r;
    }
    std::string Path(const std::string& name) const { return (dir / name).string(); }

    fs::path dir;
};

// A schedule exported, imported and exported again is the same file, in either form and locale. (The
// import calculates the members: the model an automatic choice ran last is the calculation's, so the
// schedule of the imported project is compared with that of the same project imported once more.)
TEST_F(CliSchedule, ExportOfAnImportIsTheSameSchedule) {
    // The environment's German form, and the English one named.
    for (const std::vector<std::string>& form : {std::vector<std::string>{}, {"--locale", "en_GB"}}) {
        // Adds the form to the import as well as to the export, because a file has to be read with
        // the separators and decimal mark it was written with.
        auto run = [&](std::vector<std::string> args) {
            args.insert(args.end(), form.begin(), form.end());
            return Run(args);
        };
        for (const char* file : {"project_three_members.kio", "project_utf8.kio", "project_lines.kio"}) {
            SCOPED_TRACE(std::string(file) + " " + (form.empty() ? "de_DE" : "en_GB"));
            for (const std::string ext : {".csv", ".xlsx"}) {
                ASSERT_EQ(run({"export", Data + "/" + file, "-o", Path("a" + ext)}).exit, 0);
                // The chain is a, b.kio, b, c.kio, c: the first import settles the calculated
                // choices, and the second pass must then change nothing.
                const TRun import = run({"import", Path("a" + ext), "-o", Path("b.kio")});
                ASSERT_EQ(import.exit, 0) << import.err;
                EXPECT_EQ(import.err, "");
                ASSERT_EQ(run({"export", Path("b.kio"), "-o", Path("b" + ext)}).exit, 0);
                ASSERT_EQ(run({"import", Path("b" + ext), "-o", Path("c.kio")}).exit, 0);
                ASSERT_EQ(run({"export", Path("c.kio"), "-o", Path("c" + ext)}).exit, 0);
                // Only the CSV files are compared byte by byte. For the workbook, the comparison
                // of the two projects below shows that its content came through.
                if (ext == ".csv") {
                    EXPECT_EQ(ReadFile(dir / "c.csv"), ReadFile(dir / "b.csv"));
                }
                EXPECT_EQ(ReadFile(dir / "c.kio"), ReadFile(dir / "b.kio")) << ext;
            }
        }
    }
    // German: ";" and decimal commas; English: "," and points; also in the C locale, whose form is the
    // language's.
    Run({"export", Data + "/project_three_members.kio", "-o", Path("de.csv")}, "", "C.UTF-8");
    Run({"export", Data + "/project_three_members.kio", "-o", Path("en.csv"), "--lang", "en"}, "", "C.UTF-8");
    // Searching for the value together with the separators around it checks the decimal mark and
    // the separator at once.
    EXPECT_NE(ReadFile(dir / "de.csv").find(";0,95;"), std::string::npos);
    EXPECT_NE(ReadFile(dir / "en.csv").find(",0.95,"), std::string::npos);
}

// With problems: one line per problem on standard error, exit code 2, nothing written (an existing file
// stays as it was).
TEST_F(CliSchedule, ProblemsAreListedAndNothingIsWritten) {
    // The header is row 1, so P 1 is row 2 and correct, while P 2 and P 3 give the problems of
    // rows 3 and 4. One good row must not lead to a partial import.
    WriteFile(dir / "s.csv", "FPosition;Fh_br;Fq_p;FW_international\r\nP 1;1100;0,9;0\r\nP 2;1100;-0,96;0\r\n"
                             "P 3;hoch;1;0\r\n");
    WriteFile(dir / "out.kio", "previous");
    const TRun r = Run({"import", Path("s.csv"), "-o", Path("out.kio")});
    EXPECT_EQ(r.exit, 2);
    // The problems come in row order, each with the cell's text as it was entered, here with its
    // decimal comma.
    EXPECT_EQ(r.err, "row 3, Fq_p, '-0,96': der Böengeschwindigkeitsdruck muss größer als 0 kN/m² sein\n"
                     "row 4, Fh_br, 'hoch': keine Zahl\n");
    EXPECT_EQ(ReadFile(dir / "out.kio"), "previous");
    EXPECT_FALSE(fs::exists(dir / "new.kio"));
    // The same refusal with a target that does not exist yet: it must not be created either.
    EXPECT_EQ(Run({"import", Path("s.csv"), "-o", Path("new.kio")}).exit, 2);
    EXPECT_FALSE(fs::exists(dir / "new.kio"));
}

TEST_F(CliSchedule, AtMostAHundredProblemLinesThenTheirCount) {
    std::string text = "FPosition,Fh_br\n";
    // The header takes row 1, so member i stands in row i + 1, and each of the 150 members has one
    // bad cell.
    for (int i = 1; i <= 150; ++i)
        text += "P " + std::to_string(i) + ",x\n";
    WriteFile(dir / "s.csv", text);
    const TRun r = Run({"import", Path("s.csv"), "-o", Path("out.kio"), "--lang", "en"});
    EXPECT_EQ(r.exit, 2);
    const std::vector<std::string> lines = SplitLines(r.err);
    // 100 problems and one closing line, which counts the remaining 150 - 100 = 50. This is an
    // ASSERT because the checks below index up to lines[100].
    ASSERT_EQ(lines.size(), 101u) << r.err;
    EXPECT_EQ(lines[0], "row 2, Fh_br, 'x': not a number");
    EXPECT_EQ(lines[99], "row 101, Fh_br, 'x': not a number");
    EXPECT_EQ(lines[100], "50 further problems");
}

TEST_F(CliSchedule, UnknownColumnIsRefused) {
    // The data row is valid, so the refusal comes from the header alone. The unknown name is
    // reported both as the column and as the quoted value.
    WriteFile(dir / "s.csv", "FPosition;Fh_breite\r\nP 1;1100\r\n");
    const TRun r = Run({"import", Path("s.csv"), "-o", Path("out.kio")});
    EXPECT_EQ(r.exit, 2);
    EXPECT_EQ(r.err, "row 1, Fh_breite, 'Fh_breite': unbekannte Spalte\n");
    EXPECT_FALSE(fs::exists(dir / "out.kio"));
}

// The member list of a project file, read through the program's own decode command. A function
// that returns a value cannot use ASSERT, so after a failed decode the test goes on to the parser,
// which throws on empty output.
json Members(CliSchedule& t, const std::string& project) {
    const TRun r = t.Run({"decode", project});
    EXPECT_EQ(r.exit, 0) << r.err;
    return json::parse(r.out)["fields"]["FKioComponentList"];
}

// --into: the member at a position of the schedule is updated, the others are added at the end; the
// existing file is not touched.
TEST_F(CliSchedule, IntoUpdatesMembersByPosition) {
    const std::string existing = Data + "/project_three_members.kio";
    const std::string before = ReadFile(existing);
    // Pos. 3 exists in the project and Pos. 4 does not, so the two rows take the two paths, update
    // and append. The name of Pos. 4 is left empty on purpose.
    WriteFile(dir / "s.csv", "FPosition;FComponent;Fh_br\r\nPos. 3;Attika;1300\r\nPos. 4;;1200\r\n");
    const TRun r = Run({"import", Path("s.csv"), "-o", Path("out.kio"), "--into", existing});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(ReadFile(existing), before);
    const json members = Members(*this, Path("out.kio"));
    const json original = Members(*this, existing);
    // Three existing members and one new one. The size has to be certain before members[3] is
    // read.
    ASSERT_EQ(members.size(), 4u);
    EXPECT_EQ(members[0], original[0]);
    EXPECT_EQ(members[2]["fields"]["FPosition"], "Pos. 3");
    EXPECT_EQ(members[2]["fields"]["FComponent"], "Attika");
    EXPECT_EQ(members[2]["fields"]["FKio"]["fields"]["Fh_br"], 1300);
    // Fh1 is no column of the schedule, so the updated member must keep its old value.
    EXPECT_EQ(members[2]["fields"]["FKio"]["fields"]["Fh1"], original[2]["fields"]["FKio"]["fields"]["Fh1"]);
    EXPECT_EQ(members[3]["fields"]["FPosition"], "Pos. 4");
    // With an empty name cell the new member gets the default name, in the language of the run.
    EXPECT_EQ(members[3]["fields"]["FComponent"], "Unbenanntes Bauteil");
    EXPECT_EQ(members[3]["fields"]["FKio"]["fields"]["Fh_br"], 1200);
}

// The lock rule: a special anchor only with the administrator's password.
TEST_F(CliSchedule, SpecialAnchorNeedsTheAdministrator) {
    ASSERT_EQ(Run({"export", Data + "/project_special_anchor.kio", "-o", Path("s.xlsx"), "--admin"},
                  TestPassword + "\n")
                  .exit,
              0);
    // Without --admin no password is read, and the import of the same file must fail on the model.
    const TRun locked = Run({"import", Path("s.xlsx"), "-o", Path("out.kio")});
    EXPECT_EQ(locked.exit, 2);
    EXPECT_NE(locked.err.find(
                  ", FModel, '9': Dieses Bauteil kann nur mit einer Adminberechtigung berechnet werden"),
              std::string::npos)
        << locked.err;
    EXPECT_FALSE(fs::exists(dir / "out.kio"));
    const TRun admin = Run({"import", Path("s.xlsx"), "-o", Path("out.kio"), "--admin"}, TestPassword + "\n");
    EXPECT_EQ(admin.exit, 0) << admin.err;
    // Export follows the same rule: without --admin the project cannot be written as a schedule.
    EXPECT_EQ(Run({"export", Data + "/project_special_anchor.kio", "-o", Path("t.csv")}).exit, 2);
}

// --- Results table ------------------------------------------------------------------------------------

// What `calc` says of each member: its pick in the result-text form and its decisive proof.
std::map<std::string, std::pair<std::string, std::string>> SummaryPicks(const std::string& summary) {
    std::map<std::string, std::pair<std::string, std::string>> picks;
    // Carried from line to line: an anchor or proof line belongs to the last position named before
    // it.
    std::string position;
    for (const std::string& line : SplitLines(summary)) {
        // The rest of a line that begins with the label, otherwise an empty string. The labels are
        // German, so the summary has to come from a run in the German locale, Run's default.
        auto after = [&](const std::string& label) {
            return line.rfind(label, 0) == 0 ? line.substr(label.size()) : std::string();
        };
        if (const std::string p = after("Position: "); !p.empty())
            position = p;
        else if (const std::string a = after("Gewählter Brüstungsanker: "); !a.empty())
            picks[position].first = a;
        else if (const std::string d = after("maßgebender Nachweis: "); !d.empty())
            picks[position].second = d;
    }
    return picks;
}

// One row per member: position, name, quantity, the pick as `calc` names it, its utilisation, decisive
// proof and verdict; a member without a pick has those cells empty.
TEST_F(CliSchedule, ResultsTableHoldsEachMembersPick) {
    // Pos. 2 without a saved pick.
    json project = json::parse(Run({"decode", Data + "/project_three_members.kio"}).out);
    project["fields"]["FKioComponentList"][1]["fields"]["FKio"]["fields"]["FSelectedKIOResultModel"] = -1;
    // The changed project goes back through encode, so that print and calc below read the same
    // file.
    WriteFile(dir / "p.json", project.dump());
    ASSERT_EQ(Run({"encode", Path("p.json"), "-o", Path("p.kio")}).exit, 0);

    const TRun r = Run({"print", Path("p.kio"), "--results", "-o", Path("r.csv")});
    ASSERT_EQ(r.exit, 0) << r.err;
    // The expected values come from calc on the same project, so this test pins the agreement of
    // the two commands and not particular results.
    const json calc = json::parse(Run({"calc", Path("p.kio"), "--json"}).out);
    const auto picks = SummaryPicks(Run({"calc", Path("p.kio")}).out);
    const std::string csv = ReadFile(dir / "r.csv");
    // The file begins with the three bytes of the UTF-8 byte order mark, which are cut off before
    // the header is compared.
    ASSERT_EQ(csv.rfind("\xEF\xBB\xBF", 0), 0u);
    const std::vector<std::string> lines = SplitLines(csv.substr(3));
    ASSERT_EQ(lines.size(), 4u) << csv;
    EXPECT_EQ(lines[0], "Position;Bauteil;Anzahl;Anker;Max. Auslastung [%];Maßgebender Nachweis;Ergebnis");
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const json& member = calc["members"][i];
        const std::vector<std::string> cells = SplitCells(lines[i + 1], ';');
        ASSERT_EQ(cells.size(), 7u) << lines[i + 1];
        EXPECT_EQ(cells[0], member["FPosition"]);
        EXPECT_EQ(cells[1], member["FComponent"]);
        EXPECT_EQ(cells[2], std::to_string(member["FQuantity"].get<int>()));
        // Three filled and four empty cells make up the seven columns. The loop goes on here
        // because there is no pick to compare with.
        if (i == 1) {
            EXPECT_EQ(lines[2], "Pos. 2;Brüstung 2;2;;;;");
            continue;
        }
        const json& result = member["selected"]["result"];
        // Two decimals and a decimal comma, as the table shows them: 87.456 becomes 87,46.
        std::ostringstream workload;
        workload.precision(2);
        workload << std::fixed << result["MaxWorkload"].get<double>();
        std::string percent = workload.str();
        std::replace(percent.begin(), percent.end(), '.', ',');
        EXPECT_EQ(cells[3], picks.at(cells[0]).first);
        EXPECT_EQ(cells[4], percent);
        EXPECT_EQ(cells[5], picks.at(cells[0]).second);
        // Both conditions count: exactly 100 % is still OK, but 80 % with a failed proof is not.
        EXPECT_EQ(cells[6],
                  result["IsAllProof"].get<bool>() && result["MaxWorkload"] <= 100 ? "OK" : "nicht OK");
    }

    // The workbook holds the same rows with numbers as numbers; the PDF lists the members and picks.
    ASSERT_EQ(Run({"print", Path("p.kio"), "--results", "-o", Path("r.xlsx")}).exit, 0);
    // This command runs in the folder of the test process, not in the test's own, so its paths are
    // absolute. The reader's output is parsed as a list of sheets, of which the first is taken.
    const std::string book = "/usr/bin/python3 " + Quote(KIO_WORKBOOK_READER) + " " + Quote(Path("r.xlsx")) +
                             " > " + Quote(Path("r.json"));
    ASSERT_EQ(std::system(book.c_str()), 0);
    const json sheet = json::parse(ReadFile(dir / "r.json"))[0];
    EXPECT_EQ(sheet["rows"][1][2], 4);
    // Compared with the unrounded value: the workbook keeps the full number where the CSV file
    // shows two decimals. A text cell would not be equal to it.
    EXPECT_EQ(sheet["rows"][1][4], calc["members"][0]["selected"]["result"]["MaxWorkload"]);
    EXPECT_EQ(sheet["rows"][2][3], nullptr);
    ASSERT_EQ(Run({"print", Path("p.kio"), "--results", "-o", Path("r.pdf")}).exit, 0);
    const std::string text = "pdftotext -layout " + Quote(Path("r.pdf")) + " " + Quote(Path("r.txt"));
    ASSERT_EQ(std::system(text.c_str()), 0);
    const std::string pdf = ReadFile(dir / "r.txt");
    EXPECT_NE(pdf.find("Pos. 3"), std::string::npos);
    EXPECT_NE(pdf.find(picks.at("Pos. 1").first), std::string::npos) << pdf;
}

} // namespace
