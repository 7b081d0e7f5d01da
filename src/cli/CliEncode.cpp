// kio-cli encode: a JSON project text read with every rule of the project reader, written with the
// program's own project-file writer.

#include "ClassKioProject.h"
#include "CliCommon.h"
#include "CliOptions.h"
#include "ProjectFile.h"

int CmdEncode(const std::vector<std::string>& args) {
    const TCliArgs a = ParseArgs(args, {"-o"}, {"--admin"});
    if (a.positional.size() != 1)
        throw EUsageError("encode: exactly one JSON file expected");
    if (!a.Has("-o") || a.Get("-o").empty())
        throw EUsageError("encode: -o PROJECT.kio is required");
    const bool admin = a.Has("--admin");
    if (admin)
        RequireAdministrator();
    const std::unique_ptr<TKioProject> project = OpenProjectJson(a.positional.front(), admin);
    std::string bytes;
    try {
        bytes = EncodeProjectFile(ProjectToJsonText(*project));
    } catch (const EProjectSaveError& e) {
        throw EUsageError(a.Get("-o") + ": " + e.what());
    }
    WriteOutputFile(a.Get("-o"), bytes);
    return 0;
}
