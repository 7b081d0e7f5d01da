#include <iostream>

#include "CaseFile.h"
#include "ClassKio.h"
#include "CliCommon.h"
#include "ResultJson.h"

namespace {

bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace

int CmdCalc(const std::vector<std::string>& args) {
    const TCliArgs a = ParseArgs(args, {"--member", "--lang", "--locale"}, {"--json", "--tables", "--admin"});
    if (a.positional.size() != 1)
        throw EUsageError("calc: exactly one input file expected");
    const std::string path = a.positional.front();
    const bool json = a.Has("--json");
    const bool tables = a.Has("--tables");

    if (EndsWith(path, ".kio"))
        throw EUsageError(path + ": project files are not supported by this build");

    TKio kio;
    try {
        ReadDesignCase(ReadTextFile(path), kio);
    } catch (const ECaseFileError& e) {
        throw EUsageError(path + ": " + e.what());
    }
    try {
        kio.CalculateDB();
    } catch (const EKioTableError& e) {
        throw EUsageError(path + ": calculation aborted: " + e.what());
    }
    TKIOModelResultDB db;
    kio.GetKIOModelResultDB(db);

    TJsonWriter w;
    w.BeginObject();
    w.Key("results");
    WriteResults(w, db);
    w.Key("selected");
    TKIOResultPosition pos;
    if (PreselectKIOResultPosition(db, pos))
        WriteEntry(w, pos, ResultAt(db, pos));
    else
        w.Null();
    if (tables) {
        w.Key("tables");
        WriteTables(w, kio);
    }
    w.EndObject();
    if (json)
        std::cout << w.Text() << "\n";
    return IsKioModelResultDBEmpty(db) ? 1 : 0;
}
