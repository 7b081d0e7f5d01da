#pragma once

// Project files (".kio"): the project as compact JSON in the layout of the three file records,
// scrambled code unit by code unit with ProjectFileKey and written as Windows-1252 text, or as UTF-8
// with a byte-order mark when the scrambled text holds a character that Windows-1252 cannot represent.
// A file that an editor saved as UTF-8 without the mark is read as UTF-8.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ClassKioProject.h"
#include "OutputFile.h"

// A file or text that is not a readable project; the message names the reason (and the file, for
// ReadProjectFile).
class EProjectFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A project that could not be written; the previous file is left as it was.
class EProjectSaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Scramble key of the project files, fixed for writing and reading: files are exchangeable only between
// installations with the same key.
inline constexpr int ProjectFileKey = 23;

// Limits for text that is not a project: files are a few kB per member.
inline constexpr std::size_t MaxProjectFileBytes = 64u << 20;
inline constexpr int MaxProjectJsonDepth = 64;
// Far beyond any real project (a building has tens, rarely a few hundred positions, and the longest
// text a person types is the company address): a file past them is refused before it costs memory.
// The member cap also bounds every other list and object of the text.
inline constexpr std::size_t MaxProjectMembers = 10000;
inline constexpr std::size_t MaxProjectTextLength = 4096; // characters of one text or key

// Characters (code points) of a UTF-8 text, as the reader counts them against MaxProjectTextLength. A
// text of at most that many UTF-16 code units (the window's limit) never has more.
std::size_t ProjectTextLength(std::string_view utf8);

// A text of the project longer than a project file holds (MaxProjectTextLength): the writer refuses it
// rather than write a file that no reader opens. `Field()` names it ("FCompany", or the member's field
// "FKioComponentList[2].FComponent").
class EProjectTextTooLong : public EProjectSaveError {
public:
    // `file`: the file that was to be written, "" before one is named.
    EProjectTextTooLong(std::string field, std::size_t length, const std::string& file = "");
    const std::string& Field() const { return FField; }
    std::size_t Length() const { return FLength; }

private:
    std::string FField;
    std::size_t FLength;
};

struct TSavedSelection;

struct TProjectReadOptions {
    // Recalculate members whose record names a selected result and restore the pick. The members are
    // calculated on `Threads` threads at once (0: one per core, kio::CalculationThreads()); each
    // member's numbers are those of a calculation on one thread.
    bool RestoreSelection = true;
    unsigned Threads = 0;
    // Without RestoreSelection: receives the pick each member's record names, in list order, for a
    // caller that calculates the members itself (RestoreSavedSelection of JSONKio.h).
    std::vector<TSavedSelection>* SavedSelections = nullptr;
};

// The JSON text (UTF-8) of the project in the file layout.
std::string ProjectToJsonText(const TKioProject& project);
// The record of one member as the project file holds it, with the ids of a first member, so that it
// does not change with the member's place in the list.
std::string ComponentToJsonText(const TKioComponent& component);
// A project from JSON text (UTF-8) with every rule of the reader. Throws EProjectFileError.
std::unique_ptr<TKioProject> ProjectFromJsonText(const std::string& json,
                                                 const TProjectReadOptions& options = {});

// The bytes of a project file for a JSON text: scrambled, Windows-1252 or UTF-8 with BOM.
std::string EncodeProjectFile(const std::string& json);
// The JSON text (UTF-8) of the bytes of a project file: byte-order mark detection (UTF-8, UTF-16 LE/BE);
// without a mark UTF-8 when the bytes are valid UTF-8 with a sequence of several bytes, otherwise
// Windows-1252; lines joined with CR LF, unscrambled. Throws EProjectFileError.
std::string DecodeProjectFile(const std::string& bytes);
// The text of a file without scramble (a JSON text written by a person or by `kio-cli decode`): the same
// byte-order mark rules; without a mark, UTF-8 when the bytes are valid UTF-8, else Windows-1252.
std::string DecodeJsonTextFile(const std::string& bytes);

// Reads, unscrambles and parses the file and builds the project. Throws EProjectFileError naming the
// file and the reason.
std::unique_ptr<TKioProject> ReadProjectFile(const std::string& path,
                                             const TProjectReadOptions& options = {});
// Writes the project as an output file (OutputFile.h): a file is written beside the target and renamed
// over it, so a failed save leaves the previous file intact; a read-only file is replaced only with
// `options.ReplaceReadOnly`. Throws EProjectSaveError naming the file and the reason.
void WriteProjectFile(const TKioProject& project, const std::string& path,
                      const kio::TOutputOptions& options = {});

// Opening the project needs the unlocked (administrator) settings: a member's design case needs them
// (NeedsUnlockedSettings of KioAdminLock.h: the special anchor, a length FL above 950 mm, or an entered
// length that the calculation runs above 950 mm, also before any calculation set FL).
bool ProjectNeedsUnlockedSettings(const TKioProject& project);
