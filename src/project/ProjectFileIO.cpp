// Reading and writing project files on disk.

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ProjectFile.h"

namespace fs = std::filesystem;

namespace {

std::string SystemError(int error) { return std::strerror(error); }

[[noreturn]] void SaveFail(const std::string& path, const std::string& what) {
    throw EProjectSaveError(path + ": " + what);
}

std::string ReadBytes(const std::string& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec || !fs::exists(status))
        throw EProjectFileError(path + ": cannot be opened: " + (ec ? ec.message() : SystemError(ENOENT)));
    if (!fs::is_regular_file(status))
        throw EProjectFileError(path + ": not a file");
    const auto size = fs::file_size(path, ec);
    if (!ec && size > MaxProjectFileBytes)
        throw EProjectFileError(path + ": not a project: larger than " +
                                std::to_string(MaxProjectFileBytes >> 20) + " MiB");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw EProjectFileError(path + ": cannot be opened: " + SystemError(errno));
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad())
        throw EProjectFileError(path + ": cannot be read");
    return s.str();
}

// Write everything or report the error.
bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::unique_ptr<TKioProject> ReadProjectFile(const std::string& path, const TProjectReadOptions& options) {
    const std::string bytes = ReadBytes(path);
    try {
        return ProjectFromJsonText(DecodeProjectFile(bytes), options);
    } catch (const EProjectFileError& e) {
        throw EProjectFileError(path + ": " + e.what());
    }
}

void WriteFileAtomically(const std::string& path, const std::string& bytes) {
    if (path.empty())
        throw EProjectSaveError("no file name given");
    // Through a symbolic link the file it names is replaced, not the link.
    fs::path target(path);
    std::error_code ec;
    if (fs::is_symlink(target, ec)) {
        const fs::path resolved = fs::weakly_canonical(target, ec);
        if (!ec)
            target = resolved;
    }
    if (fs::is_directory(target, ec))
        SaveFail(path, "is a folder");
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");

    // A new file gets the usual permissions; one that exists keeps its own.
    mode_t mode = 0666;
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists)
        mode = existing.st_mode & 07777;

    std::random_device random;
    int fd = -1;
    fs::path temp;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = folder /
               ("." + target.filename().string() + "." + std::to_string(random() % 1000000000u) + ".tmp");
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            SaveFail(path, "cannot be written: " + SystemError(errno));
    }
    if (fd < 0)
        SaveFail(path, "cannot be written: no temporary file name is free");

    auto fail = [&](const std::string& what) {
        const int error = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        SaveFail(path, what + ": " + SystemError(error));
    };
    if (!WriteAll(fd, bytes))
        fail("cannot be written");
    if (exists && ::fchmod(fd, mode) != 0)
        fail("cannot be written");
    if (::fsync(fd) != 0)
        fail("cannot be written");
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        SaveFail(path, "cannot be written: " + SystemError(error));
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        SaveFail(path, "cannot be replaced: " + SystemError(error));
    }
    // Make the rename itself durable (best effort: not every file system allows it).
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

void WriteProjectFile(const TKioProject& project, const std::string& path) {
    std::string bytes;
    try {
        bytes = EncodeProjectFile(ProjectToJsonText(project));
    } catch (const EProjectSaveError& e) {
        SaveFail(path, e.what());
    }
    WriteFileAtomically(path, bytes);
}
