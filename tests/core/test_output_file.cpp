// Output files: devices and FIFOs written directly, links kept, folders refused, files replaced
// atomically with their owner and mode, read-only files only when confirmed.

#include "OutputFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include <csignal>
#include <cstddef>

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using kio::EOutputFileError;
using kio::TOutputOptions;
using TReason = EOutputFileError::TReason;

namespace {

// A path that cannot be opened gives an empty string and no failure. On a FIFO the call waits for
// a writer and returns when the last one has closed its end.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The stream is a temporary, so the file is closed at the end of the statement and the chmod or
// read that follows sees the whole content.
void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// lstat does not follow links, so a link reports itself and not its target. The result holds type
// and permission bits together; callers mask with 07777 to compare permissions.
mode_t Mode(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_mode;
}

// Gives each test an empty folder of its own and removes it afterwards. Tests reach their files
// through P and compare Files with a complete list, which also shows up leftovers.
class OutputFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep test programs that run at the same time apart.
        // What an aborted run left under the same name is removed before the folder is made.
        dir = fs::temp_directory_path() / ("kio_output_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path P(const std::string& name) const { return dir / name; }
    // Lists the top level only, hidden names included. The order in which a folder is read is
    // unspecified, so the names are sorted to be comparable with a fixed list.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path dir;
};

// Reads a FIFO on another thread while the helper writes into it.
std::string WriteThroughFifo(const fs::path& fifo, const std::string& path, const std::string& bytes) {
    // Opening a FIFO for reading waits for a writer and the reverse, so both ends have to be at
    // work at once. The join comes before received is used, since until then the other thread may
    // still be filling it.
    std::string received;
    std::thread reader([&] { received = ReadAll(fifo); });
    kio::WriteOutputFile(path, bytes);
    reader.join();
    return received;
}

} // namespace

// Regular targets, links and new files: the bytes arrive and the links stay links.
TEST_F(OutputFile, FilesAndLinks) {
    // The names written and holder differ where a link lies between them; content is checked at
    // holder, the links by their own names.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> prepare; // in the test folder
        const char* written;                          // the name given to the helper
        const char* holder;                           // the file that holds the bytes afterwards
        std::vector<std::string> links;               // names that are still symbolic links
    };
    const Case cases[] = {
        {"new file", [](const fs::path&) {}, "a.out", "a.out", {}},
        {"existing file",
         [](const fs::path& d) { WriteText(d / "a.out", "old content"); },
         "a.out",
         "a.out",
         {}},
        {"link to a file",
         [](const fs::path& d) {
             WriteText(d / "real.out", "old");
             fs::create_symlink("real.out", d / "link.out");
         },
         "link.out",
         "real.out",
         {"link.out"}},
        {"chain of links into a sub-folder",
         [](const fs::path& d) {
             fs::create_directories(d / "sub");
             WriteText(d / "sub" / "real.out", "old");
             // A relative link is resolved from the folder it lies in: "real.out" means
             // sub/real.out here, while "sub/inner.out" below starts from the test folder.
             // Resolving both against one folder would miss the file.
             fs::create_symlink("real.out", d / "sub" / "inner.out");
             fs::create_symlink("sub/inner.out", d / "outer.out");
         },
         "outer.out",
         "sub/real.out",
         {"outer.out", "sub/inner.out"}},
        {"dangling link creates its file",
         [](const fs::path& d) { fs::create_symlink("made.out", d / "link.out"); },
         "link.out",
         "made.out",
         {"link.out"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases reuse names such as link.out, so each one has to start from an empty folder.
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.prepare(dir);
        // The zero byte shows that content is written by length and not as a C string. The 9 is
        // needed because a string built from the bare literal would end after "new".
        kio::WriteOutputFile(P(c.written).string(), std::string("new\0bytes", 9));
        EXPECT_EQ(ReadAll(P(c.holder)), std::string("new\0bytes", 9));
        // As Mode does not follow links, this also rules out that holder itself has become a link.
        EXPECT_TRUE(S_ISREG(Mode(P(c.holder))));
        for (const std::string& link : c.links)
            EXPECT_TRUE(fs::is_symlink(P(link))) << link;
        for (const std::string& name : Files())
            EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
    }
}

TEST_F(OutputFile, FifoIsWrittenDirectlyAlsoThroughALink) {
    // The permissions let the user open both ends, as the reader thread and the helper run in the
    // same process.
    ASSERT_EQ(::mkfifo(P("pipe").c_str(), 0600), 0);
    fs::create_symlink("pipe", P("link"));
    EXPECT_EQ(WriteThroughFifo(P("pipe"), P("pipe").string(), "first"), "first");
    EXPECT_EQ(WriteThroughFifo(P("pipe"), P("link").string(), "second"), "second");
    // Replacing the target by a new file, as is done for regular files, would leave a regular file
    // under this name.
    EXPECT_TRUE(S_ISFIFO(Mode(P("pipe"))));
    EXPECT_TRUE(fs::is_symlink(P("link")));
    EXPECT_EQ(Files(), (std::vector<std::string>{"link", "pipe"}));
}

TEST_F(OutputFile, CharacterDeviceIsWrittenDirectly) {
    // The administrator gets a null device of its own in the test folder; anyone else writes to the
    // system's, which the helper could not replace without that right anyway.
    fs::path device = "/dev/null";
    // Creating a device node needs the administrator's rights, and 1, 3 are the Linux major and
    // minor number of the null device.
    if (::geteuid() == 0) {
        device = P("null");
        ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    }
    kio::WriteOutputFile(device.string(), "discarded");
    EXPECT_TRUE(S_ISCHR(Mode(device)));
    // Reading a null device ends at once, while a regular file put in its place would give back
    // "discarded".
    EXPECT_EQ(ReadAll(device), "");
}

TEST_F(OutputFile, StandardOutputOnlyWhereAllowed) {
    // Standard output redirected into a file for the duration of the write.
    const int saved = ::dup(STDOUT_FILENO);
    // Opened and checked before descriptor 1 is redirected, so that a failed assertion still
    // reports to the real standard output.
    const int file = ::open(P("captured").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(file, 0);
    ::dup2(file, STDOUT_FILENO);
    ::close(file);
    // While descriptor 1 points at the file nothing else may print, test messages included, or the
    // text would end up in captured.
    kio::WriteOutputFile("-", "to stdout", TOutputOptions{.DashIsStandardOutput = true});
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    // Read after the descriptor has been put back, so text still waiting in a buffer of the helper
    // would be missing here.
    EXPECT_EQ(ReadAll(P("captured")), "to stdout");

    // Without the option "-" is a file name like any other.
    const fs::path before = fs::current_path();
    // "-" is a relative name, so the process moves into the test folder to have the file created
    // there, and moves back before TearDown deletes that folder.
    fs::current_path(dir);
    kio::WriteOutputFile("-", "to a file");
    fs::current_path(before);
    EXPECT_EQ(ReadAll(P("-")), "to a file");
}

TEST_F(OutputFile, RefusedTargetsAreLeftAlone) {
    fs::create_directories(P("folder"));
    fs::create_symlink("folder", P("folder-link"));
    // The content goes in before the chmod, since mode 0444 would keep an ordinary user from
    // writing it. An administrator could write in spite of that mode, yet the test expects the
    // refusal for him too.
    WriteText(P("locked"), "locked content");
    ::chmod(P("locked").c_str(), 0444);
    fs::create_symlink("locked", P("locked-link"));
    // Binding a Unix socket leaves a socket entry in the folder, a target that is neither file,
    // folder, device nor FIFO.
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = P("socket").string();
    // sun_path is a short fixed array. The strict comparison leaves room for the terminating zero,
    // which the zeroed address already supplies.
    ASSERT_LT(socketPath.size(), sizeof(address.sun_path));
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);

    // Each case checks both the reason that code can branch on and a piece of the message that a
    // user reads.
    const struct {
        std::string path;
        TReason reason;
        const char* text;
    } cases[] = {
        {"", TReason::NoName, "no file name"},
        {P("folder").string(), TReason::Folder, "is a folder"},
        {P("folder-link").string(), TReason::Folder, "is a folder"},
        {P("locked").string(), TReason::ReadOnly, "is read-only"},
        {P("locked-link").string(), TReason::ReadOnly, "is read-only"},
        {P("socket").string(), TReason::Unsupported, "neither a file"},
        {P("missing/a.out").string(), TReason::Failed, "cannot be written"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            kio::WriteOutputFile(c.path, "new");
            FAIL() << "written";
        } catch (const EOutputFileError& e) {
            EXPECT_EQ(e.Reason(), c.reason);
            // rfind from position 0 asks whether the message begins with the path as the caller
            // gave it. For the empty name this holds for any message, so that case rests on the
            // reason and the text.
            EXPECT_EQ(std::string(e.what()).rfind(c.path, 0), 0u) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.text), std::string::npos) << e.what();
        }
    }
    ::close(sock);
    EXPECT_EQ(ReadAll(P("locked")), "locked content");
    EXPECT_TRUE(fs::is_directory(P("folder")));
    EXPECT_TRUE(fs::is_symlink(P("locked-link")));
    // The folder "missing" must not have been created on the way, and nothing may have been added
    // beside the refused targets. The socket entry outlasts the close of its descriptor.
    EXPECT_EQ(Files(),
              (std::vector<std::string>{"folder", "folder-link", "locked", "locked-link", "socket"}));
}

TEST_F(OutputFile, ReadOnlyFileIsReplacedOnlyWhenConfirmed) {
    WriteText(P("locked"), "locked content");
    ::chmod(P("locked").c_str(), 0444);
    fs::create_symlink("locked", P("link"));
    // The question is asked of the file and of the link to it, because the answer has to describe
    // the file that a write would replace.
    EXPECT_TRUE(kio::IsReadOnlyOutputFile(P("locked").string()));
    EXPECT_TRUE(kio::IsReadOnlyOutputFile(P("link").string()));
    kio::WriteOutputFile(P("link").string(), "confirmed", TOutputOptions{.ReplaceReadOnly = true});
    EXPECT_EQ(ReadAll(P("locked")), "confirmed");
    // The new file is read-only again, so one confirmation does not open it for later writes.
    EXPECT_EQ(Mode(P("locked")) & 07777, 0444u);
    EXPECT_TRUE(fs::is_symlink(P("link")));

    WriteText(P("open"), "x");
    ::chmod(P("open").c_str(), 0644);
    // The empty name is passed as it is, since P("") would name the test folder. A missing file
    // counts as not read-only, so no confirmation is asked for a file about to be created.
    for (const char* name : {"open", "missing", ""})
        EXPECT_FALSE(kio::IsReadOnlyOutputFile(name[0] ? P(name).string() : std::string())) << name;
    fs::create_directories(P("folder"));
    EXPECT_FALSE(kio::IsReadOnlyOutputFile(P("folder").string()));
}

TEST_F(OutputFile, ReplacedFileKeepsItsMode) {
    // All these modes let the owner write, so the next round can overwrite the file without
    // confirmation. 0664 holds a group write bit that a usual umask of 022 would strip from a
    // newly created file.
    for (const mode_t mode : {0600u, 0640u, 0664u, 0755u}) {
        WriteText(P("a.out"), "old");
        ::chmod(P("a.out").c_str(), mode);
        kio::WriteOutputFile(P("a.out").string(), "new");
        EXPECT_EQ(Mode(P("a.out")) & 07777, mode) << std::oct << mode;
        EXPECT_EQ(ReadAll(P("a.out")), "new");
    }
}

TEST_F(OutputFile, AdministratorKeepsTheOwnerOfAnotherUsersFile) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs the administrator to give a file to another user";
    WriteText(P("theirs.out"), "old");
    ASSERT_EQ(::chown(P("theirs.out").c_str(), 65534, 65534), 0);
    ::chmod(P("theirs.out").c_str(), 0640);
    // A file created by the administrator belongs to him at first, so a replacement has to be
    // handed to the previous owner and group explicitly.
    kio::WriteOutputFile(P("theirs.out").string(), "new");
    struct stat st {};
    ASSERT_EQ(::stat(P("theirs.out").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadAll(P("theirs.out")), "new");
}

namespace {

// A user that owns nothing of the test's.
constexpr uid_t Other = 65534;

// Runs `body` in a child process and returns its wait status; the child's exit code is body's result.
int InChild(const std::function<int()>& body) {
    // Resource limits, signal handlers and system call filters set by body would otherwise stay in
    // force for the tests that follow. _exit ends the child without exit handlers and without
    // flushing output buffers copied from the parent.
    const pid_t pid = ::fork();
    if (pid == 0) {
        int code = 99;
        try {
            code = body();
        } catch (...) {
            // An exception must not leave the child's branch, or the child would carry on as a
            // second test runner. 98 tells the caller that body threw.
            code = 98;
        }
        ::_exit(code);
    }
    // The raw status is returned, so callers have to ask WIFEXITED or WIFSIGNALED before they take
    // a code or a signal from it.
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

// In this process from now on: the system calls named fail with the given error, openat only when its
// flags hold `flag` (0: always). Stands for a file system or kernel that refuses them.
struct TRefusal {
    long syscall;
    unsigned flag;
    int error;
};
// Builds a small program that the kernel runs before each system call of this process. A filter
// cannot be removed again, so this has to be called in a child. False means that it could not be
// installed.
bool Refuse(const std::vector<TRefusal>& refusals) {
    std::vector<sock_filter> f;
    // Loads the system call number, which every block below compares. A block that loads something
    // else has to put the number back before the next one starts.
    f.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
    for (const TRefusal& r : refusals) {
        // The upper bits tell the kernel to skip the call, the lower ones carry the errno that the
        // caller sees.
        const auto ret = static_cast<unsigned>(SECCOMP_RET_ERRNO | (r.error & SECCOMP_RET_DATA));
        if (r.flag == 0) {
            // The last two numbers say how many instructions to skip on a match and otherwise: a
            // match goes on to the return, any other call jumps over it to the next block.
            f.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(r.syscall), 0, 1));
            f.push_back(BPF_STMT(BPF_RET | BPF_K, ret));
        } else {
            // openat(dirfd, path, flags, mode): the flags are the third argument.
            f.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(r.syscall), 0, 4));
            // Another system call has skipped four instructions by now: this load, the flag test,
            // the return and the reload. It needs no reload, as the number is still in place. An
            // instruction added to this block changes that 4.
            f.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])));
            // Without the bit only the return is skipped, so the reload still runs. With a flag of
            // several bits, one of them being set would be enough.
            f.push_back(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, r.flag, 0, 1));
            f.push_back(BPF_STMT(BPF_RET | BPF_K, ret));
            f.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
        }
    }
    // A filter has to end in a return, and calls that matched no refusal arrive here and run
    // normally.
    f.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    // program only points into f, so the vector has to stay alive and unchanged until the second
    // prctl has returned.
    sock_fprog program{static_cast<unsigned short>(f.size()), f.data()};
    // Without the administrator's rights a filter is accepted only after the process has given up
    // gaining new privileges, so this call has to come first.
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

} // namespace

// A link in a shared sticky folder (as /tmp) is followed only when it is the user's or the folder
// owner's: another user's link must not steer the administrator's write at a file of his.
TEST_F(OutputFile, LinksOfOtherUsersInSharedFoldersAreNotFollowed) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs the administrator to give links to another user";
    struct Case {
        const char* name;
        mode_t folderMode;  // of "shared"
        uid_t folderOwner;  // of "shared"
        uid_t linkOwner;    // of every link in "shared"
        const char* target; // written, in the test folder
        bool followed;
    };
    // Owner 0 is the administrator, as whom the test runs. The last case starts at mine.pdf, his
    // own link outside the shared folder, so checking the first link alone would not be enough;
    // the one before has the foreign link in the middle of the path.
    const Case cases[] = {
        {"another user's link in a sticky shared folder", 01777, 0, Other, "shared/report.pdf", false},
        {"the user's own link", 01777, 0, 0, "shared/report.pdf", true},
        {"a link of the folder's owner", 01777, Other, Other, "shared/report.pdf", true},
        {"a folder that is not sticky", 0777, 0, Other, "shared/report.pdf", true},
        {"a sticky folder that not everybody may write to", 01775, 0, Other, "shared/report.pdf", true},
        {"another user's link to a folder on the way", 01777, 0, Other, "shared/private/report.pdf", false},
        {"the user's link leading to another user's", 01777, 0, Other, "mine.pdf", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir / "shared");
        fs::create_directories(dir / "private");
        WriteText(P("private/report.pdf"), "root only");
        ::chmod(P("private/report.pdf").c_str(), 0600);
        ASSERT_EQ(::symlink("../private/report.pdf", P("shared/report.pdf").c_str()), 0);
        ASSERT_EQ(::symlink("../private", P("shared/private").c_str()), 0);
        ASSERT_EQ(::symlink("shared/report.pdf", P("mine.pdf").c_str()), 0);
        // lchown changes the link itself, where chown would follow it and give away the private
        // file or folder.
        for (const char* link : {"shared/report.pdf", "shared/private"})
            ASSERT_EQ(::lchown(P(link).c_str(), c.linkOwner, c.linkOwner), 0);
        ASSERT_EQ(::chown(P("shared").c_str(), c.folderOwner, c.folderOwner), 0);
        // Set by chmod after creation, because a mode given at creation is reduced by the umask
        // and could lose the write bits for others.
        ASSERT_EQ(::chmod(P("shared").c_str(), c.folderMode), 0);

        const std::string path = P(c.target).string();
        if (c.followed) {
            // The query walks the same links as the write and has to accept them too.
            EXPECT_FALSE(kio::IsReadOnlyOutputFile(path));
            kio::WriteOutputFile(path, "written");
            EXPECT_EQ(ReadAll(P("private/report.pdf")), "written");
        } else {
            try {
                kio::WriteOutputFile(path, "written");
                ADD_FAILURE() << "written through the link";
            } catch (const EOutputFileError& e) {
                EXPECT_EQ(e.Reason(), TReason::ForeignLink);
                const std::string text = e.what();
                EXPECT_EQ(text.rfind(path + ": cannot be written: the symbolic link ", 0), 0u) << text;
                EXPECT_NE(text.find("belongs to another user of a shared folder"), std::string::npos) << text;
            }
            // A refusal has to come before anything is written, so the private file still holds
            // its first content.
            EXPECT_EQ(ReadAll(P("private/report.pdf")), "root only");
        }
        EXPECT_TRUE(fs::is_symlink(P("shared/report.pdf")));
        EXPECT_EQ(Mode(P("private/report.pdf")) & 07777, 0600u);
        // A temporary file would lie beside its target, in private if the link was followed and in
        // shared if not, so both are searched.
        for (const char* folder : {"shared", "private"})
            for (const auto& e : fs::directory_iterator(P(folder)))
                EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
    }
}

// A writer killed half-way (here by SIGKILL at the moment its file passes 1 MiB) leaves the folder as
// it was: no temporary file, the previous content intact.
TEST_F(OutputFile, KilledWriteLeavesNothingBehind) {
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "existing file" : "new file");
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (existing)
            WriteText(P("target.pdf"), "previous");
        const int status = InChild([&] {
            // Growing a file past this limit of 1 MiB raises SIGXFSZ. The handler turns it into
            // SIGKILL, which no process can catch, so no destructor or cleanup of the helper runs.
            const rlimit size{1 << 20, 1 << 20};
            const rlimit noCore{0, 0};
            ::setrlimit(RLIMIT_CORE, &noCore);
            ::signal(SIGXFSZ, [](int) { ::kill(::getpid(), SIGKILL); });
            // The limit is set last, once the handler is in place. 97 is a normal exit, so it
            // fails the signal check below.
            if (::setrlimit(RLIMIT_FSIZE, &size) != 0)
                return 97;
            // 8 MiB against the limit of 1 MiB, so the child cannot reach the return that follows
            // if the limit works.
            kio::WriteOutputFile(P("target.pdf").string(), std::string(8 << 20, 'x'));
            return 0;
        });
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        EXPECT_EQ(Files(), existing ? std::vector<std::string>{"target.pdf"} : std::vector<std::string>{});
        if (existing) {
            EXPECT_EQ(ReadAll(P("target.pdf")), "previous");
        }
    }
}

// Where the file system refuses unnamed files, or they cannot be linked in, a hidden file beside the
// target takes their place with the same guarantees; a refusal of another kind is an error.
TEST_F(OutputFile, NamedTemporaryFileWhereUnnamedOnesAreRefused) {
    // O_TMPFILE includes the bit of O_DIRECTORY. Leaving that in would make the filter refuse
    // ordinary opens of folders as well, as one common bit is enough for a match.
    const unsigned unnamed = __O_TMPFILE & ~O_DIRECTORY;
    // With written set, reason is empty and is found in any message; an unexpected error then
    // shows as a count below 2.
    const struct {
        const char* name;
        std::vector<TRefusal> refusals;
        bool written;
        const char* reason;
    } cases[] = {
        {"file system without unnamed files", {{SYS_openat, unnamed, EOPNOTSUPP}}, true, ""},
        {"kernel that does not know them", {{SYS_openat, unnamed, EISDIR}}, true, ""},
        {"refused flag", {{SYS_openat, unnamed, EINVAL}}, true, ""},
        {"no way to link one in", {{SYS_linkat, 0, ENOENT}}, true, ""},
        {"folder without write permission", {{SYS_openat, unnamed, EACCES}}, false, "Permission denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        WriteText(P("old.pdf"), "previous");
        ::chmod(P("old.pdf").c_str(), 0640);
        // Test macros in the child would not reach the parent, so the result is an exit code: the
        // number of files written, 95 for content produced more than once, 96 for a wrong message,
        // 97 for a filter that could not be set.
        const int status = InChild([&] {
            if (!Refuse(c.refusals))
                return 97;
            int written = 0;
            // new.pdf does not exist yet and old.pdf does, so both creating and replacing run
            // under the refusal.
            for (const char* name : {"new.pdf", "old.pdf"}) {
                try {
                    kio::WriteOutputFile(P(name).string(), "content");
                    ++written;
                } catch (const EOutputFileError& e) {
                    if (std::string(e.what()).find(c.reason) == std::string::npos)
                        return 96;
                }
            }
            // Content produced in pieces is produced once, also where the unnamed file that holds it
            // cannot be linked in and is copied to a named one.
            for (const char* name : {"new.pdf", "old.pdf"}) {
                int produced = 0;
                try {
                    kio::WriteOutputFileStreamed(P(name).string(), [&](const kio::TOutputSink& sink) {
                        ++produced;
                        sink("con");
                        sink("tent");
                    });
                } catch (const EOutputFileError& e) {
                    if (std::string(e.what()).find(c.reason) == std::string::npos)
                        return 96;
                }
                // Zero is accepted, because a target may be refused before its content is asked
                // for.
                if (produced > 1)
                    return 95;
            }
            return written;
        });
        ASSERT_TRUE(WIFEXITED(status)) << status;
        // Tells an environment that forbids filters apart from a fault of the helper.
        ASSERT_NE(WEXITSTATUS(status), 97) << "system calls cannot be refused here";
        EXPECT_EQ(WEXITSTATUS(status), c.written ? 2 : 0);
        if (c.written) {
            EXPECT_EQ(Files(), (std::vector<std::string>{"new.pdf", "old.pdf"}));
            EXPECT_EQ(ReadAll(P("new.pdf")), "content");
            EXPECT_EQ(ReadAll(P("old.pdf")), "content");
            EXPECT_EQ(Mode(P("old.pdf")) & 07777, 0640u);
        } else {
            EXPECT_EQ(Files(), (std::vector<std::string>{"old.pdf"}));
            EXPECT_EQ(ReadAll(P("old.pdf")), "previous");
        }
    }
}

// A document produced in pieces is written whole or not at all: when its producer fails half-way, the
// previous file stays and no temporary file is left, and the producer's own error comes through.
TEST_F(OutputFile, StreamedContentIsWrittenWholeOrNotAtAll) {
    // Derived from no other class, so the expectation below holds only if the producer's own
    // exception type comes out, not a wrapped or converted one.
    struct TProducerFailed {};
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "existing file" : "new file");
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (existing)
            WriteText(P("target.pdf"), "previous");
        EXPECT_THROW(kio::WriteOutputFileStreamed(P("target.pdf").string(),
                                                  [](const kio::TOutputSink& sink) {
                                                      // One MiB is handed over before the failure, so the
                                                      // helper has already received content that it must
                                                      // discard.
                                                      sink(std::string(1 << 20, 'x'));
                                                      throw TProducerFailed{};
                                                  }),
                     TProducerFailed);
        EXPECT_EQ(Files(), existing ? std::vector<std::string>{"target.pdf"} : std::vector<std::string>{});
        if (existing) {
            EXPECT_EQ(ReadAll(P("target.pdf")), "previous");
        }

        std::string expected;
        kio::WriteOutputFileStreamed(P("target.pdf").string(), [&](const kio::TOutputSink& sink) {
            // Piece n has n * 997 bytes: the first is empty, the last has 48853, and together they
            // make 1221325. Neighbouring pieces use different letters, so a lost or swapped one
            // shows.
            for (int piece = 0; piece < 50; ++piece) {
                const std::string text(static_cast<std::size_t>(piece) * 997,
                                       static_cast<char>('a' + piece % 26));
                // Collected while producing, so a second run of the producer would double expected
                // and fail the comparison.
                expected += text;
                sink(text);
            }
        });
        EXPECT_EQ(Files(), std::vector<std::string>{"target.pdf"});
        EXPECT_EQ(ReadAll(P("target.pdf")), expected);
    }
}
