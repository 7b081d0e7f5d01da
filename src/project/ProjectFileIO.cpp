// Reading and writing project files on disk.

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "KioAdminLock.h"
#include "OutputFile.h"
#include "ProjectFile.h"

namespace fs = std::filesystem;

namespace {

// Turns an errno value into the system's text for it.
std::string SystemError(int error) { return std::strerror(error); }

[[noreturn]] void SaveFail(const std::string& path, const std::string& what) {
    throw EProjectSaveError(path + ": " + what);
}

// Returns the file's bytes unchanged; the checks run from cheap to costly, so a folder or an
// oversized file is refused before it is opened.
std::string ReadBytes(const std::string& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec || !fs::exists(status))
        throw EProjectFileError(path + ": cannot be opened: " + (ec ? ec.message() : SystemError(ENOENT)));
    if (!fs::is_regular_file(status))
        throw EProjectFileError(path + ": not a file");
    const auto size = fs::file_size(path, ec);
    // A file of exactly the limit still passes. The shift turns bytes into MiB for the message:
    // 3145728 >> 20 gives 3.
    if (!ec && size > MaxProjectFileBytes)
        throw EProjectFileError(path + ": not a project: larger than " +
                                std::to_string(MaxProjectFileBytes >> 20) + " MiB");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw EProjectFileError(path + ": cannot be opened: " + SystemError(errno));
    // Read straight into the text (a stream buffer would copy a large project twice more).
    std::string bytes;
    // The size only saves reallocations; the loop reads to the end of the file whatever was
    // reserved.
    if (!ec)
        bytes.reserve(static_cast<std::size_t>(size));
    char chunk[1 << 16];
    // The last block fails the read but still delivers bytes: of 100000 bytes the first pass takes
    // 65536 and the second fails with 34464, which gcount() keeps from being lost.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0)
        bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (in.bad())
        throw EProjectFileError(path + ": cannot be read");
    return bytes;
}

} // namespace

std::unique_ptr<TKioProject> ReadProjectFile(const std::string& path, const TProjectReadOptions& options) {
    // Stays outside the try block because these messages already begin with the path.
    const std::string bytes = ReadBytes(path);
    try {
        return ProjectFromJsonText(DecodeProjectFile(bytes), options);
    } catch (const EProjectFileError& e) {
        throw EProjectFileError(path + ": " + e.what());
    }
}

bool ProjectNeedsUnlockedSettings(const TKioProject& project) {
    for (const auto& component : project.GetKioComponentList())
        if (NeedsUnlockedSettings(component->GetKio()))
            return true;
    return false;
}

void WriteProjectFile(const TKioProject& project, const std::string& path,
                      const kio::TOutputOptions& options) {
    std::string bytes;
    try {
        // The whole text is built before the output is touched, so a project that cannot be
        // encoded never reaches WriteOutputFile.
        bytes = EncodeProjectFile(ProjectToJsonText(project));
    } catch (const EProjectTextTooLong& e) {
        // This handler must stay ahead of the next one: EProjectTextTooLong derives from
        // EProjectSaveError and would otherwise lose its field and length.
        throw EProjectTextTooLong(e.Field(), e.Length(), path);
    } catch (const EProjectSaveError& e) {
        SaveFail(path, e.what());
    }
    try {
        kio::WriteOutputFile(path, bytes, options);
    } catch (const kio::EOutputFileError& e) {
        throw EProjectSaveError(e.what());
    }
}
