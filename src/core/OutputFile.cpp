#include "OutputFile.h"

#include <cerrno>
#include <cstring>
#include <random>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kio {

namespace {

using TReason = EOutputFileError::TReason;

// The kernel's own limit of links followed in one lookup.
constexpr int MaxLinkHops = 40;

[[noreturn]] void Fail(TReason reason, const std::string& path, const std::string& what) {
    throw EOutputFileError(reason, path + ": " + what);
}

[[noreturn]] void FailErrno(const std::string& path, const std::string& what, int error) {
    Fail(TReason::Failed, path, what + ": " + std::strerror(error));
}

std::string Folder(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file that a chain of symbolic links finally names; it may not exist yet (a dangling link
// creates its file, as the shell's redirection does).
std::string FollowLinks(const std::string& given) {
    std::string path = given;
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        // Some file systems report no length for their links.
        std::vector<char> target(st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : 4096);
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0)
            FailErrno(given, "cannot be written", errno);
        if (static_cast<std::size_t>(n) >= target.size())
            Fail(TReason::Failed, given, "cannot be written: the link changed while it was read");
        const std::string next(target.data(), static_cast<std::size_t>(n));
        path = next.front() == '/' ? next : Folder(path) + "/" + next;
    }
    FailErrno(given, "cannot be written", ELOOP);
}

bool ReadOnly(const std::string& path, const struct stat& st) {
    if ((st.st_mode & 0222) == 0)
        return true;
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

// Writes everything or returns the error number.
int WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

void WriteStream(const std::string& given, const std::string& target, std::string_view bytes) {
    // No O_CREAT: should the device vanish in between, nothing takes its place.
    const int fd = ::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        FailErrno(given, "cannot be written", errno);
    const int error = WriteAll(fd, bytes);
    const int closed = ::close(fd) == 0 ? 0 : errno;
    if (error != 0 || closed != 0)
        FailErrno(given, "cannot be written", error != 0 ? error : closed);
}

// Temporary file, complete content, owner and mode, then rename over the target.
void ReplaceAtomically(const std::string& given, const std::string& target, const struct stat* existing,
                       std::string_view bytes) {
    const std::string folder = Folder(target);
    std::random_device random;
    int fd = -1;
    std::string temp;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = folder + "/." + BaseName(target) + "." + std::to_string(random() % 1000000000u) + ".tmp";
        // A file that exists gets its own mode below; until then only its writer may read the copy.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, existing ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            FailErrno(given, "cannot be written", errno);
    }
    if (fd < 0)
        Fail(TReason::Failed, given, "cannot be written: no temporary file name is free");

    auto fail = [&](const char* what, int error) {
        ::close(fd);
        ::unlink(temp.c_str());
        FailErrno(given, what, error);
    };
    if (const int error = WriteAll(fd, bytes))
        fail("cannot be written", error);
    if (existing) {
        // The owner only where the process may give files away (the administrator); the group where
        // the writer belongs to it. Set-ID bits are not carried over: a document is no program.
        if (::geteuid() == 0)
            (void)::fchown(fd, existing->st_uid, existing->st_gid);
        else if (existing->st_gid != ::getegid())
            (void)::fchown(fd, static_cast<uid_t>(-1), existing->st_gid);
        if (::fchmod(fd, existing->st_mode & 01777) != 0)
            fail("cannot be written", errno);
    }
    if (::fsync(fd) != 0)
        fail("cannot be written", errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        FailErrno(given, "cannot be written", error);
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        FailErrno(given, "cannot be replaced", error);
    }
    // Make the rename itself durable (best effort: not every file system allows it).
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

} // namespace

bool IsReadOnlyOutputFile(const std::string& path) {
    if (path.empty())
        return false;
    try {
        const std::string target = FollowLinks(path);
        struct stat st {};
        return ::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ReadOnly(target, st);
    } catch (const EOutputFileError&) {
        return false; // a broken chain of links: the write reports it
    }
}

void WriteOutputFile(const std::string& path, std::string_view bytes, const TOutputOptions& options) {
    if (path.empty())
        throw EOutputFileError(TReason::NoName, "no file name given");
    if (options.DashIsStandardOutput && path == "-") {
        if (const int error = WriteAll(STDOUT_FILENO, bytes))
            FailErrno("standard output", "cannot be written", error);
        return;
    }
    const std::string target = FollowLinks(path);
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0) {
        if (errno != ENOENT)
            FailErrno(path, "cannot be written", errno);
        ReplaceAtomically(path, target, nullptr, bytes);
        return;
    }
    if (S_ISDIR(st.st_mode))
        Fail(TReason::Folder, path, "is a folder");
    if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode)) {
        WriteStream(path, target, bytes);
        return;
    }
    if (!S_ISREG(st.st_mode))
        Fail(TReason::Unsupported, path, "is neither a file nor a character device nor a FIFO");
    if (!options.ReplaceReadOnly && ReadOnly(target, st))
        Fail(TReason::ReadOnly, path, "is read-only");
    ReplaceAtomically(path, target, &st, bytes);
}

} // namespace kio
