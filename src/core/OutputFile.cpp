#include "OutputFile.h"

#include <cerrno>
#include <cstring>
#include <deque>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <limits.h>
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

// A descriptor closed on every way out.
class TFd {
public:
    TFd() = default;
    explicit TFd(int fd) : FFd(fd) {}
    TFd(TFd&& other) noexcept : FFd(std::exchange(other.FFd, -1)) {}
    TFd& operator=(TFd&& other) noexcept {
        if (this != &other) {
            Reset();
            FFd = std::exchange(other.FFd, -1);
        }
        return *this;
    }
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
    ~TFd() { Reset(); }
    int Get() const { return FFd; }
    bool Valid() const { return FFd >= 0; }
    // Closes and reports the error of the close (0 when none).
    int Close() {
        const int fd = std::exchange(FFd, -1);
        return fd < 0 || ::close(fd) == 0 ? 0 : errno;
    }

private:
    void Reset() {
        if (FFd >= 0)
            ::close(FFd);
        FFd = -1;
    }
    int FFd = -1;
};

// The target after every symbolic link was followed: the folder that holds it (opened, so that
// nothing renamed on the way can redirect the write afterwards) and its name in that folder.
struct TTarget {
    TFd folder;
    std::string folderPath; // for messages only
    std::string name;
};

std::vector<std::string> Components(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string::npos ? path.size() : slash;
        if (end > start)
            parts.push_back(path.substr(start, end - start));
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return parts;
}

std::string Joined(const std::string& folder, const std::string& name) {
    if (folder.empty())
        return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

TFd OpenFolder(int at, const char* name, const std::string& given) {
    TFd fd(::openat(at, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.Valid())
        FailErrno(given, "cannot be written", errno);
    return fd;
}

// A link in a sticky folder that anyone may write to is followed only when it belongs to the user
// or to the folder's owner, the rule by which the kernel protects shared folders such as /tmp: a
// link planted there by another user must not steer the write at a file of the user's.
void CheckLinkMayBeFollowed(const std::string& given, int folder, const std::string& link,
                            const struct stat& linkStat) {
    struct stat dir {};
    if (::fstat(folder, &dir) != 0)
        FailErrno(given, "cannot be written", errno);
    const bool shared = (dir.st_mode & S_ISVTX) && (dir.st_mode & S_IWOTH);
    if (shared && linkStat.st_uid != ::geteuid() && linkStat.st_uid != dir.st_uid)
        Fail(TReason::ForeignLink, given,
             "cannot be written: the symbolic link " + link + " belongs to another user of a shared folder");
}

// Walks the path one name at a time, each link checked before it is followed (also links that name
// folders on the way); the final name need not exist.
TTarget Resolve(const std::string& given) {
    TTarget t;
    const bool absolute = given.front() == '/';
    t.folder = OpenFolder(AT_FDCWD, absolute ? "/" : ".", given);
    t.folderPath = absolute ? "/" : "";
    std::deque<std::string> rest;
    for (std::string& part : Components(given))
        rest.push_back(std::move(part));
    // A trailing slash names a folder: "." then stands for it.
    if (rest.empty() || given.back() == '/')
        rest.push_back(".");
    int hops = 0;
    while (!rest.empty()) {
        const std::string name = std::move(rest.front());
        rest.pop_front();
        struct stat st {};
        const bool exists = ::fstatat(t.folder.Get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
        if (!exists && errno != ENOENT)
            FailErrno(given, "cannot be written", errno);
        if (exists && S_ISLNK(st.st_mode)) {
            if (++hops > MaxLinkHops)
                FailErrno(given, "cannot be written", ELOOP);
            const std::string linkPath = Joined(t.folderPath, name);
            CheckLinkMayBeFollowed(given, t.folder.Get(), linkPath, st);
            // Some file systems report no length for their links.
            std::vector<char> buffer(st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : PATH_MAX);
            const ssize_t n = ::readlinkat(t.folder.Get(), name.c_str(), buffer.data(), buffer.size());
            if (n < 0)
                FailErrno(given, "cannot be written", errno);
            if (static_cast<std::size_t>(n) >= buffer.size() || n == 0)
                Fail(TReason::Failed, given, "cannot be written: the link changed while it was read");
            const std::string linked(buffer.data(), static_cast<std::size_t>(n));
            std::vector<std::string> parts = Components(linked);
            if (parts.empty() || linked.back() == '/')
                parts.push_back(".");
            rest.insert(rest.begin(), parts.begin(), parts.end());
            if (linked.front() == '/') {
                t.folder = OpenFolder(AT_FDCWD, "/", given);
                t.folderPath = "/";
            }
            continue;
        }
        if (rest.empty()) {
            t.name = name;
            return t;
        }
        if (!exists)
            FailErrno(given, "cannot be written", ENOENT);
        // ".." of the folder opened, as the kernel walks it.
        t.folder = OpenFolder(t.folder.Get(), name.c_str(), given);
        t.folderPath = Joined(t.folderPath, name);
    }
    return t; // not reached: the loop returns at the last name
}

bool ReadOnly(int folder, const std::string& name, const struct stat& st) {
    if ((st.st_mode & 0222) == 0)
        return true;
    return ::faccessat(folder, name.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

const std::string StandardOutputName = "standard output";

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

// Writes the whole content into an open file; throws EOutputFileError naming `given` when a write fails.
using TFill = std::function<void(int fd)>;

TFill FillWith(const std::string& given, std::string_view bytes) {
    return [name = &given, bytes](int fd) {
        if (const int error = WriteAll(fd, bytes))
            FailErrno(*name, "cannot be written", error);
    };
}

// Copies an open file's content from its start into another; returns the error number or 0.
int CopyAll(int from, int to) {
    if (::lseek(from, 0, SEEK_SET) != 0)
        return errno;
    std::vector<char> buffer(1 << 16);
    for (;;) {
        const ssize_t n = ::read(from, buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return 0;
        if (const int error = WriteAll(to, std::string_view(buffer.data(), static_cast<std::size_t>(n))))
            return error;
    }
}

void WriteStream(const std::string& given, const TTarget& target, const TFill& fill) {
    // No O_CREAT: should the device vanish in between, nothing takes its place.
    TFd fd(::openat(target.folder.Get(), target.name.c_str(), O_WRONLY | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.Valid())
        FailErrno(given, "cannot be written", errno);
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0)
        FailErrno(given, "cannot be written", errno);
    if (!S_ISCHR(st.st_mode) && !S_ISFIFO(st.st_mode))
        Fail(TReason::Failed, given, "cannot be written: the file changed while it was opened");
    fill(fd.Get());
    if (const int closed = fd.Close())
        FailErrno(given, "cannot be written", closed);
}

std::string TemporaryName(const std::string& name) {
    static thread_local std::mt19937 random{std::random_device{}()};
    return "." + name + "." + std::to_string(random() % 1000000000u) + ".tmp";
}

// The complete content with the owner and mode of the file it replaces, flushed to the disk.
void FillTemporary(const std::string& given, int fd, const struct stat* existing, const TFill& fill) {
    fill(fd);
    if (existing) {
        // The owner only where the process may give files away (the administrator); the group where
        // the writer belongs to it. Set-ID bits are not carried over: a document is no program.
        if (::geteuid() == 0)
            (void)::fchown(fd, existing->st_uid, existing->st_gid);
        else if (existing->st_gid != ::getegid())
            (void)::fchown(fd, static_cast<uid_t>(-1), existing->st_gid);
        if (::fchmod(fd, existing->st_mode & 01777) != 0)
            FailErrno(given, "cannot be written", errno);
    }
    if (::fsync(fd) != 0)
        FailErrno(given, "cannot be written", errno);
}

// Makes the rename or link durable (best effort: not every file system allows it).
void SyncFolder(const TTarget& target) {
    TFd dir(::openat(target.folder.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Valid())
        ::fsync(dir.Get());
}

// A file without a name until it is complete, so a writer killed half-way leaves nothing behind.
// Returns false when the folder's file system refuses such files, or when it offers no way to link one
// in: then `filled` keeps the complete content open, so that it is not produced a second time.
bool ReplaceUnnamed(const std::string& given, const TTarget& target, const struct stat* existing,
                    const TFill& fill, TFd& filled) {
    // A file that exists gets its own mode below; until then only its writer may read the copy.
    TFd fd(::openat(target.folder.Get(), ".", O_RDWR | O_TMPFILE | O_CLOEXEC, existing ? 0600 : 0666));
    if (!fd.Valid()) {
        // EISDIR: a kernel that does not know the flag; EOPNOTSUPP: a file system without it.
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)
            return false;
        FailErrno(given, "cannot be written", errno);
    }
    FillTemporary(given, fd.Get(), existing, fill);

    // Linking an open file by its descriptor: through /proc for everybody, or directly with the right
    // to look up any file.
    const std::string self = "/proc/self/fd/" + std::to_string(fd.Get());
    auto linkAs = [&](const std::string& name) {
        if (::linkat(AT_FDCWD, self.c_str(), target.folder.Get(), name.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return 0;
        const int viaProc = errno;
        if (viaProc == EEXIST)
            return viaProc;
        if (::linkat(fd.Get(), "", target.folder.Get(), name.c_str(), AT_EMPTY_PATH) == 0)
            return 0;
        return errno == EEXIST ? EEXIST : viaProc;
    };
    // A new file takes its name at once; otherwise (or when another writer was quicker) a hidden name
    // for the moment of the rename.
    int error = existing ? EEXIST : linkAs(target.name);
    if (error == 0) {
        fd.Close();
        SyncFolder(target);
        return true;
    }
    std::string temp;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        temp = TemporaryName(target.name);
        error = linkAs(temp);
    }
    if (error == ENOENT || error == EPERM || error == EACCES || error == ENOTDIR) {
        filled = std::move(fd); // no /proc and no right to link by descriptor
        return false;
    }
    if (error != 0)
        FailErrno(given, "cannot be written", error);
    fd.Close();
    if (::renameat(target.folder.Get(), temp.c_str(), target.folder.Get(), target.name.c_str()) != 0) {
        const int renameError = errno;
        ::unlinkat(target.folder.Get(), temp.c_str(), 0);
        FailErrno(given, "cannot be replaced", renameError);
    }
    SyncFolder(target);
    return true;
}

// The same with a hidden named file beside the target, where unnamed files are not to be had.
void ReplaceNamed(const std::string& given, const TTarget& target, const struct stat* existing,
                  const TFill& fill) {
    TFd fd;
    std::string temp;
    for (int attempt = 0; attempt < 100 && !fd.Valid(); ++attempt) {
        temp = TemporaryName(target.name);
        fd = TFd(::openat(target.folder.Get(), temp.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, existing ? 0600 : 0666));
        if (!fd.Valid() && errno != EEXIST)
            FailErrno(given, "cannot be written", errno);
    }
    if (!fd.Valid())
        Fail(TReason::Failed, given, "cannot be written: no temporary file name is free");
    try {
        FillTemporary(given, fd.Get(), existing, fill);
        if (const int error = fd.Close())
            FailErrno(given, "cannot be written", error);
        if (::renameat(target.folder.Get(), temp.c_str(), target.folder.Get(), target.name.c_str()) != 0)
            FailErrno(given, "cannot be replaced", errno);
    } catch (...) {
        fd.Close();
        ::unlinkat(target.folder.Get(), temp.c_str(), 0);
        throw;
    }
    SyncFolder(target);
}

void ReplaceAtomically(const std::string& given, const TTarget& target, const struct stat* existing,
                       const TFill& fill) {
    TFd filled;
    if (ReplaceUnnamed(given, target, existing, fill, filled))
        return;
    if (!filled.Valid()) {
        ReplaceNamed(given, target, existing, fill);
        return;
    }
    ReplaceNamed(given, target, existing, [&](int fd) {
        if (const int error = CopyAll(filled.Get(), fd))
            FailErrno(given, "cannot be written", error);
    });
}

void Write(const std::string& path, const TOutputOptions& options, const std::function<TFill()>& content) {
    if (path.empty())
        throw EOutputFileError(TReason::NoName, "no file name given");
    if (options.DashIsStandardOutput && path == "-") {
        content()(STDOUT_FILENO);
        return;
    }
    const TTarget target = Resolve(path);
    struct stat st {};
    if (::fstatat(target.folder.Get(), target.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT)
            FailErrno(path, "cannot be written", errno);
        ReplaceAtomically(path, target, nullptr, content());
        return;
    }
    if (S_ISDIR(st.st_mode))
        Fail(TReason::Folder, path, "is a folder");
    if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode)) {
        WriteStream(path, target, content());
        return;
    }
    if (!S_ISREG(st.st_mode))
        Fail(TReason::Unsupported, path, "is neither a file nor a character device nor a FIFO");
    if (!options.ReplaceReadOnly && ReadOnly(target.folder.Get(), target.name, st))
        Fail(TReason::ReadOnly, path, "is read-only");
    ReplaceAtomically(path, target, &st, content());
}

} // namespace

bool IsReadOnlyOutputFile(const std::string& path) {
    if (path.empty())
        return false;
    try {
        const TTarget target = Resolve(path);
        struct stat st {};
        return ::fstatat(target.folder.Get(), target.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
               S_ISREG(st.st_mode) && ReadOnly(target.folder.Get(), target.name, st);
    } catch (const EOutputFileError&) {
        return false; // a broken chain of links or a refused link: the write reports it
    }
}

void WriteOutputFile(const std::string& path, std::string_view bytes, const TOutputOptions& options) {
    const std::string& given = path == "-" && options.DashIsStandardOutput ? StandardOutputName : path;
    Write(path, options, [&] { return FillWith(given, bytes); });
}

void WriteOutputFileStreamed(const std::string& path, const std::function<void(const TOutputSink&)>& produce,
                             const TOutputOptions& options) {
    const std::string& given = path == "-" && options.DashIsStandardOutput ? StandardOutputName : path;
    Write(path, options, [&] {
        return [&](int fd) {
            produce([&](std::string_view bytes) {
                if (const int error = WriteAll(fd, bytes))
                    FailErrno(given, "cannot be written", error);
            });
        };
    });
}

} // namespace kio
