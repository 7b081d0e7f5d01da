// libFuzzer target: arbitrary bytes through the project-file reader. Whatever the input, the reader
// either builds a project or throws EProjectFileError; a project it builds writes and reads back
// unchanged. The reader's member shortcut is held against its strict reading of the same element: where
// the shortcut reads an element, the strict reader reads it too, to a record equal field by field.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ClassKioProject.h"
#include "DesignCaseFile.h"
#include "ProjectFile.h"
#include "ProjectReaderSteps.h"
#include "SameMemberRecord.h"

namespace {

namespace steps = kio::project_reader;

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

void CheckMemberShortcut(std::string_view element, std::size_t index) {
    const std::unique_ptr<TJSONKioComponent> shortcut = steps::ReadMemberShortcut(element);
    if (!shortcut)
        return;
    std::unique_ptr<TJSONKioComponent> strict;
    try {
        strict = steps::ReadMember(element, index);
    } catch (const EProjectFileError& e) {
        std::fprintf(stderr, "the shortcut read a member that the strict reader refuses: %s\n", e.what());
        std::abort();
    }
    if (const std::string difference = testutil::MemberRecordDifference(*shortcut, *strict);
        !difference.empty()) {
        std::fprintf(stderr, "the shortcut read %s otherwise than the strict reader\n", difference.c_str());
        std::abort();
    }
}

// The text as one member element, and each element of its member list.
void CheckMemberShortcuts(const std::string& text) {
    CheckMemberShortcut(text, 0);
    if (const auto split = steps::SplitMemberList(text))
        for (std::size_t i = 0; i < split->Members.size(); ++i)
            CheckMemberShortcut(split->Members[i], i);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    try {
        const std::string text = DecodeProjectFile(bytes);
        CheckMemberShortcuts(text);
        CheckProjectText(text);
    } catch (const EProjectFileError&) {
    }
    // The same bytes as an unscrambled text and as a command-line design case.
    try {
        const std::string text = DecodeJsonTextFile(bytes);
        CheckMemberShortcuts(text);
        CheckProjectText(text);
        TKio kio;
        ReadDesignCase(text, kio);
    } catch (const EProjectFileError&) {
    } catch (const ECaseFileError&) {
    }
    return 0;
}
