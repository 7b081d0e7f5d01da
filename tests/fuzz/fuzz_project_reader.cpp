// libFuzzer target: arbitrary bytes through the project-file reader. Whatever the input, the reader
// either builds a project or throws EProjectFileError; a project it builds writes and reads back
// unchanged.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "ClassKioProject.h"
#include "DesignCaseFile.h"
#include "ProjectFile.h"

namespace {

// Picks are not restored by default: that recalculation costs milliseconds per member. Set
// KIO_FUZZ_RECALCULATE=1 to fuzz the loader together with the calculation it runs.
const TProjectReadOptions Options{.RestoreSelection = std::getenv("KIO_FUZZ_RECALCULATE") != nullptr};

void CheckProjectText(const std::string& text) {
    std::unique_ptr<TKioProject> project;
    try {
        project = ProjectFromJsonText(text, Options);
    } catch (const EProjectFileError&) {
        return;
    }
    ProjectNeedsUnlockedSettings(*project);
    // Loading normalises once (truncated strengths, null special-anchor values, the pick and the model
    // and length the recalculation leaves); after that, write and read must be a fixed point.
    const std::string written = ProjectToJsonText(*project);
    const std::string bytes = EncodeProjectFile(written);
    const std::string again = ProjectToJsonText(*ProjectFromJsonText(DecodeProjectFile(bytes), Options));
    if (again != written)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    try {
        CheckProjectText(DecodeProjectFile(bytes));
    } catch (const EProjectFileError&) {
    }
    // The same bytes as an unscrambled text and as a command-line design case.
    try {
        const std::string text = DecodeJsonTextFile(bytes);
        CheckProjectText(text);
        TKio kio;
        ReadDesignCase(text, kio);
    } catch (const EProjectFileError&) {
    } catch (const ECaseFileError&) {
    }
    return 0;
}
