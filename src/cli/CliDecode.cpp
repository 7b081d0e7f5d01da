// kio-cli decode: the unscrambled JSON text of a project file.

#include <iostream>

#include <unistd.h>

#include "CliCommon.h"
#include "CliOptions.h"
#include "ProjectFile.h"

int CmdDecode(const std::vector<std::string>& args) {
    const TCliArgs a = ParseArgs(args, {"-o"}, {});
    if (a.positional.size() != 1)
        throw EUsageError("decode: exactly one project file expected");
    const std::string path = a.positional.front();
    std::string json;
    try {
        json = DecodeProjectFile(ReadTextFile(path));
        // A damaged file is reported as the program would report it, not passed on as text.
        ProjectFromJsonText(json, {.RestoreSelection = false});
    } catch (const EProjectFileError& e) {
        throw EUsageError(path + ": " + e.what());
    }
    if (a.Has("-o")) {
        WriteOutputFile(a.Get("-o"), json);
    } else {
        // The text exactly as the reader sees it; a line break only to leave a terminal tidy.
        std::cout << json;
        if (isatty(STDOUT_FILENO))
            std::cout << "\n";
    }
    return 0;
}
