// kio-cli calc: a design-case file or a project file calculated, as JSON or as a readable summary.

#include <functional>
#include <iostream>
#include <memory>
#include <sstream>

#include "ClassKioProject.h"
#include "ClassLanguage.h"
#include "CliCommon.h"
#include "CliOptions.h"
#include "CliSummary.h"
#include "DesignCaseFile.h"
#include "JSONKio.h"
#include "KioParallel.h"
#include "KioValidation.h"
#include "ResultJson.h"
#include "StandardOutput.h"

namespace {

struct TCalcOptions {
    bool json = false;
    bool tables = false;
    QLocale locale;
};

// A problem in the chosen language, numbers in the chosen locale.
std::string ProblemTextOf(const TKioProblem& problem, const QLocale& locale) {
    return ProblemText(
        problem,
        [](std::string_view key, const std::vector<std::string>& args) {
            return kio::Language().PrintL(key, args);
        },
        locale.decimalPoint().toStdString());
}

// "Fq_p: the peak velocity pressure must be greater than 0 kN/m²".
std::string ProblemLine(const TKioProblem& problem, const QLocale& locale) {
    return problem.Field() + ": " + ProblemTextOf(problem, locale);
}

void Calculate(TKio& kio, TKIOModelResultDB& db, const std::string& path) {
    try {
        kio.CalculateDB(db);
    } catch (const EKioTableError& e) {
        throw EUsageError(path + ": calculation aborted: " + e.what());
    }
}

// The pick to report: the restored one when the file named one, else the result overview's
// pre-selection.
bool SelectedPosition(const TKIOModelResultDB& db, const TKio& kio, bool restored,
                      TKIOResultPosition& position) {
    if (!restored)
        return PreselectKIOResultPosition(db, position);
    const TKIOResult& pick = kio.GetSelectedKIOResult();
    return !IsKIOResultEmpty(pick) && FindSavedKIOResultPosition(db, pick.Model, pick.Length, position);
}

// Results, pick and tables of one case into the JSON object that is open.
void WriteCaseJson(TJsonWriter& w, const TKio& kio, const TKIOModelResultDB& db, bool restored, bool tables) {
    w.Key("results");
    WriteResults(w, db);
    w.Key("selected");
    TKIOResultPosition pos;
    if (SelectedPosition(db, kio, restored, pos))
        WriteEntry(w, pos, ResultAt(db, pos));
    else
        w.Null();
    if (tables) {
        w.Key("tables");
        WriteTables(w, kio);
    }
}

void WriteCaseSummary(std::ostream& out, const TKio& kio, const TKIOModelResultDB& db, bool restored,
                      const TSummaryMember* member, const QLocale& locale) {
    TKIOResultPosition pos;
    const TKIOResult selected =
        SelectedPosition(db, kio, restored, pos) ? ResultAt(db, pos) : EmptyKIOResult();
    WriteSummary(out, db, selected, member, locale);
}

// A member that is not calculated: its problems instead of results.
std::string MemberWithProblemsJson(const TKioComponent& member, const std::vector<TKioProblem>& problems,
                                   const TCalcOptions& o) {
    TJsonWriter w;
    w.BeginObject();
    w.Key("FPosition"), w.Value(member.GetPosition());
    w.Key("FComponent"), w.Value(member.GetComponent());
    w.Key("FQuantity"), w.Value(member.GetQuantity());
    w.Key("problems");
    w.BeginArray();
    for (const TKioProblem& p : problems) {
        w.BeginObject();
        w.Key("field"), w.Value(p.Field());
        w.Key("text"), w.Value(ProblemTextOf(p, o.locale));
        w.EndObject();
    }
    w.EndArray();
    w.Key("results");
    w.BeginArray();
    w.EndArray();
    w.Key("selected");
    w.Null();
    if (o.tables) {
        w.Key("tables");
        WriteTables(w, member.GetKio());
    }
    w.EndObject();
    return w.Text();
}

void WriteMemberWithProblemsSummary(const TKioComponent& member, const std::vector<TKioProblem>& problems,
                                    const TCalcOptions& o) {
    const TSummaryMember header{member.GetPosition(), member.GetComponent(), member.GetQuantity()};
    WriteSummary(std::cout, TKIOModelResultDB{}, EmptyKIOResult(), &header, o.locale);
    std::cout << kio::Language().PrintL("ProblemsHeading") << "\n";
    for (const TKioProblem& p : problems)
        std::cout << "  " << ProblemLine(p, o.locale) << "\n";
}

// A member's object with all results is about half a megabyte (more with --tables).
constexpr std::size_t MemberJsonBytes = 1u << 20;

// What the calculation of one member hands to the output.
struct TMemberRun {
    std::vector<TKioProblem> problems; // not calculated when there are any
    bool anyResult = false;            // the table holds a result
    std::string text;                  // the member's JSON object or its readable summary
};

int CalcDesignCase(const std::string& path, const TCalcOptions& o) {
    TKio kio;
    try {
        ReadDesignCase(ReadTextFile(path), kio);
    } catch (const ECaseFileError& e) {
        throw EUsageError(path + ": " + e.what());
    }
    // An impossible case is not calculated: one line per problem, no verdict.
    const std::vector<TKioProblem> problems = ValidateKio(kio);
    if (!problems.empty()) {
        for (const TKioProblem& p : problems)
            std::cerr << ProblemLine(p, o.locale) << "\n";
        return 2;
    }
    TKIOModelResultDB db;
    Calculate(kio, db, path);

    if (o.json) {
        TJsonWriter w;
        w.BeginObject();
        WriteCaseJson(w, kio, db, false, o.tables);
        w.EndObject();
        std::cout << w.Text() << "\n";
    } else {
        WriteCaseSummary(std::cout, kio, db, false, nullptr, o.locale);
    }
    return IsKioModelResultDBEmpty(db) ? 1 : 0;
}

int CalcProject(const std::string& path, const TCliArgs& a, bool admin, const TCalcOptions& o) {
    // The members are calculated here, on all cores, rather than by the reader: each member's run gives
    // its output at once, and a member then keeps only its pick.
    std::vector<TSavedSelection> saved;
    const std::unique_ptr<TKioProject> project =
        OpenProjectFile(path, admin, {.RestoreSelection = false, .SavedSelections = &saved});
    std::vector<int> members;
    if (a.Has("--member")) {
        const int index = project->IndexOf(a.Get("--member"));
        if (index < 0)
            throw EUsageError(path + ": no member with the position \"" + a.Get("--member") + "\"");
        members.push_back(index);
    } else {
        for (int i = 0; i < project->Count(); ++i)
            members.push_back(i);
    }

    // Runs on any of the computing threads: the calculation and the member's output text, so that the
    // table of results is built and freed on the same thread and the writing in order only copies text.
    // The dictionary is read only (chosen before the members start); each run formats numbers with its
    // own copy of the locale.
    const std::function<TMemberRun(std::size_t)> calculate = [&](std::size_t n) {
        TKioComponent& member = project->Component(members[n]);
        TKio& kio = member.GetKio();
        TMemberRun run;
        // A member with impossible inputs is loaded as it is but not calculated.
        run.problems = ValidateKio(kio);
        if (!run.problems.empty())
            return run;
        TKIOModelResultDB db;
        // The pick the file names is restored as the reader restores it.
        const bool restored = RestoreSavedSelection(kio, saved[members[n]], db);
        if (!restored)
            Calculate(kio, db, path + ": " + member.GetPosition());
        run.anyResult = !IsKioModelResultDBEmpty(db);
        if (o.json) {
            TJsonWriter w;
            w.Reserve(MemberJsonBytes);
            w.BeginObject();
            w.Key("FPosition"), w.Value(member.GetPosition());
            w.Key("FComponent"), w.Value(member.GetComponent());
            w.Key("FQuantity"), w.Value(member.GetQuantity());
            WriteCaseJson(w, kio, db, restored, o.tables);
            w.EndObject();
            run.text = w.TakeText();
        } else {
            const QLocale locale = o.locale;
            const TSummaryMember header{member.GetPosition(), member.GetComponent(), member.GetQuantity()};
            std::ostringstream out;
            WriteCaseSummary(out, kio, db, restored, &header, locale);
            run.text = std::move(out).str();
        }
        kio.ReleaseTables();
        return run;
    };

    // The output, member by member in project order, as each is ready.
    bool anyResult = false;
    bool anyProblem = false;
    const std::function<void(std::size_t, TMemberRun&)> write = [&](std::size_t n, TMemberRun& run) {
        // Nobody reads the output any more: no member is calculated for nothing.
        CheckStandardOutput();
        const TKioComponent& member = project->Component(members[n]);
        if (n > 0)
            std::cout << (o.json ? "," : "\n");
        if (!run.problems.empty()) {
            anyProblem = true;
            if (o.json)
                std::cout << MemberWithProblemsJson(member, run.problems, o);
            else
                WriteMemberWithProblemsSummary(member, run.problems, o);
            return;
        }
        anyResult = anyResult || run.anyResult;
        std::cout << run.text;
    };
    if (o.json) {
        // The members' objects follow as they are ready: the text of a large project is never held whole.
        TJsonWriter w;
        w.BeginObject();
        w.Key("project");
        w.BeginObject();
        w.Key("FProject"), w.Value(project->GetProject());
        w.Key("FCompany"), w.Value(project->GetCompany());
        w.Key("FCompanyAddress"), w.Value(project->GetCompanyAddress());
        w.Key("FCompanyReviser"), w.Value(project->GetCompanyReviser());
        w.Key("FDate"), w.Value(project->GetDate());
        w.EndObject();
        w.Key("members");
        w.BeginArray();
        std::cout << w.Text();
    }
    kio::ParallelInOrder<TMemberRun>(members.size(), kio::CalculationThreads(), calculate, write);
    if (o.json)
        std::cout << "]}\n";
    return anyResult && !anyProblem ? 0 : 1;
}

} // namespace

int CmdCalc(const std::vector<std::string>& args) {
    const TCliArgs a = ParseArgs(args, {"--member", "--lang", "--locale"}, {"--json", "--tables", "--admin"});
    if (a.positional.size() != 1)
        throw EUsageError("calc: exactly one input file expected");
    const std::string path = a.positional.front();
    SelectDictionary(a.Get("--lang"));
    TCalcOptions o;
    o.json = a.Has("--json");
    o.tables = a.Has("--tables");
    o.locale = SelectNumberLocale(a.Get("--locale"), a.Get("--lang"));
    const bool admin = a.Has("--admin");
    if (admin)
        RequireAdministrator();

    if (EndsWith(path, ".kio"))
        return CalcProject(path, a, admin, o);
    if (a.Has("--member"))
        throw EUsageError("calc: --member applies to project files (.kio) only");
    return CalcDesignCase(path, o);
}
