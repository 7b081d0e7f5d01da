// Project files on disk: reading names the file, saving replaces the file only when complete.

#include "ProjectFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "ProjectTestUtil.h"

using namespace testutil;
namespace fs = std::filesystem;

namespace {

// Each test works in a directory of its own, named from the process id and the test name, so test
// processes running side by side do not meet in the same files. Files lists that directory, which
// lets a test show that a save, finished or refused, left nothing beside the expected files.
class ProjectFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("kio_project_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed never reached TearDown; leftovers under the same name would show
        // up in Files. Removing a missing directory is no error.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Path(const std::string& name) const { return (dir / name).string(); }
    // The order of a directory listing is unspecified, so the names are sorted before they are
    // compared with fixed lists. Subdirectories are listed by name but not entered.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path dir;
};

void WriteText(const std::string& path, const std::string& text) {
    // The unnamed stream is destroyed at the end of the statement, so the text is flushed and the
    // file closed before the caller changes its mode or reads it.
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace

TEST_F(ProjectFileOnDisk, WriteThenRead) {
    const auto p = SmallProject();
    WriteProjectFile(*p, Path("a.kio"));
    // Comparing bytes with the stored file pins the format itself; a round trip alone would also
    // pass if writer and reader changed together.
    EXPECT_EQ(ReadBytes(Path("a.kio")), ReadBytes(DataPath("project_small.kio")));
    const auto back = ReadProjectFile(Path("a.kio"));
    EXPECT_EQ(back->GetCompany(), p->GetCompany());
    EXPECT_EQ(back->Component(0).GetComponent(), "Brüstung");
    WriteProjectFile(*back, Path("b.kio"));
    EXPECT_EQ(ProjectToJsonText(*ReadProjectFile(Path("b.kio"))), ProjectToJsonText(*back));
    EXPECT_EQ(Files(), (std::vector<std::string>{"a.kio", "b.kio"}));
}

TEST_F(ProjectFileOnDisk, OverwriteKeepsThePermissionsOfTheFile) {
    // The file has to exist with its own mode before the save. With the common umask 022 a newly
    // created file gets 0644, so 0640 afterwards shows that the mode was carried over.
    WriteText(Path("a.kio"), "old");
    ::chmod(Path("a.kio").c_str(), 0640);
    WriteProjectFile(*SmallProject(), Path("a.kio"));
    struct stat st {};
    ASSERT_EQ(::stat(Path("a.kio").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(ReadBytes(Path("a.kio")), ReadBytes(DataPath("project_small.kio")));
}

TEST_F(ProjectFileOnDisk, FailedSaveLeavesThePreviousFileIntact) {
    WriteText(Path("a.kio"), "previous content");
    TKioProject p;
    auto kio = std::make_unique<TKio>();
    TKIOL l = kio->GetLKio();
    // JSON has no number for infinity, so this value makes the save fail while a file already
    // stands at the target.
    l[0] = std::numeric_limits<double>::infinity();
    kio->SetLKio(l);
    AddMember(p, Member("P", std::move(kio)));
    try {
        WriteProjectFile(p, Path("a.kio"));
        FAIL() << "saved";
    } catch (const EProjectSaveError& e) {
        EXPECT_NE(std::string(e.what()).find(Path("a.kio")), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("FLKio"), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadBytes(Path("a.kio")), "previous content");
    // A single name also rules out a partly written file left beside the old one.
    EXPECT_EQ(Files(), std::vector<std::string>{"a.kio"});
}

TEST_F(ProjectFileOnDisk, UnwritableTargetsAreReported) {
    // Three targets that cannot become a file: an existing directory, a path whose parent
    // directory does not exist, and an empty path. The listing at the end shows that the missing
    // parent was not created either.
    fs::create_directories(dir / "folder.kio");
    EXPECT_THROW(WriteProjectFile(*SmallProject(), Path("folder.kio")), EProjectSaveError);
    EXPECT_THROW(WriteProjectFile(*SmallProject(), Path("missing/a.kio")), EProjectSaveError);
    EXPECT_THROW(WriteProjectFile(*SmallProject(), ""), EProjectSaveError);
    EXPECT_EQ(Files(), std::vector<std::string>{"folder.kio"});
}

TEST_F(ProjectFileOnDisk, ReadOnlyFileIsReplacedOnlyWhenConfirmed) {
    WriteText(Path("a.kio"), "read-only");
    ::chmod(Path("a.kio").c_str(), 0444);
    // On POSIX, renaming over a file needs write permission on its directory, not on the file, so
    // mode 0444 alone would not stop a replacement.
    try {
        WriteProjectFile(*SmallProject(), Path("a.kio"));
        FAIL() << "saved over a read-only file";
    } catch (const EProjectSaveError& e) {
        EXPECT_NE(std::string(e.what()).find(Path("a.kio") + ": is read-only"), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(ReadBytes(Path("a.kio")), "read-only");
    WriteProjectFile(*SmallProject(), Path("a.kio"), {.ReplaceReadOnly = true});
    EXPECT_EQ(ReadBytes(Path("a.kio")), ReadBytes(DataPath("project_small.kio")));
    struct stat st {};
    ASSERT_EQ(::stat(Path("a.kio").c_str(), &st), 0);
    // The confirmation holds for one save: the new file is read-only again.
    EXPECT_EQ(st.st_mode & 0777, 0444u);
    EXPECT_EQ(Files(), std::vector<std::string>{"a.kio"});
}

TEST_F(ProjectFileOnDisk, AdministratorSavingKeepsTheOwnerOfTheFile) {
    // Only the superuser may give a file to another user; elsewhere the test is reported as
    // skipped, not as passed.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs the administrator to give a file to another user";
    WriteText(Path("a.kio"), "theirs");
    // A file newly created by this process would belong to user 0, so finding 65534 after the save
    // shows that the owner was carried over.
    ASSERT_EQ(::chown(Path("a.kio").c_str(), 65534, 65534), 0);
    WriteProjectFile(*SmallProject(), Path("a.kio"));
    struct stat st {};
    ASSERT_EQ(::stat(Path("a.kio").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(ReadBytes(Path("a.kio")), ReadBytes(DataPath("project_small.kio")));
}

TEST_F(ProjectFileOnDisk, SaveThroughASymbolicLinkReplacesTheFileItNames) {
    WriteText(Path("real.kio"), "old");
    fs::create_symlink(Path("real.kio"), Path("link.kio"));
    // A rename onto the link's own path would turn the link into a regular file and leave "old" in
    // real.kio; the two checks below catch either effect.
    WriteProjectFile(*SmallProject(), Path("link.kio"));
    EXPECT_TRUE(fs::is_symlink(Path("link.kio")));
    EXPECT_EQ(ReadBytes(Path("real.kio")), ReadBytes(DataPath("project_small.kio")));
}

TEST_F(ProjectFileOnDisk, ReadErrorsNameTheFile) {
    WriteText(Path("damaged.kio"), "\x01\x02 not a project");
    fs::create_directories(dir / "folder.kio");
    for (const std::string& path : {Path("damaged.kio"), Path("missing.kio"), Path("folder.kio")}) {
        try {
            ReadProjectFile(path);
            FAIL() << path;
        } catch (const EProjectFileError& e) {
            // Searching backwards from position 0 can match only at the start, so this tests for a
            // prefix: 0 if the message begins with the path, npos otherwise.
            EXPECT_EQ(std::string(e.what()).rfind(path + ": ", 0), 0u) << e.what();
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << "one line";
        }
    }
}

// Every text the reader limits: the writer refuses a longer one with the field named and writes
// nothing; the longest the reader admits is written and read back.
TEST_F(ProjectFileOnDisk, TextsLongerThanTheReaderAdmitsAreRefusedByTheWriter) {
    // Length is counted in characters, not bytes: every third one, from the first, is "ü" with two
    // bytes in UTF-8. text(4) gives "üaaü", 4 characters in 6 bytes, so a limit counted in bytes
    // would refuse the longest admitted text.
    const auto text = [](std::size_t characters) {
        std::string s;
        for (std::size_t i = 0; i < characters; ++i)
            s += i % 3 ? "a" : "ü";
        return s;
    };
    const struct {
        const char* field;
        void (*set)(TKioProject&, const std::string&);
        const std::string& (*get)(const TKioProject&);
    } cases[] = {
        {"FCompany", [](TKioProject& p, const std::string& t) { p.SetCompany(t); },
         [](const TKioProject& p) -> const std::string& { return p.GetCompany(); }},
        {"FCompanyAddress", [](TKioProject& p, const std::string& t) { p.SetCompanyAddress(t); },
         [](const TKioProject& p) -> const std::string& { return p.GetCompanyAddress(); }},
        {"FCompanyReviser", [](TKioProject& p, const std::string& t) { p.SetCompanyReviser(t); },
         [](const TKioProject& p) -> const std::string& { return p.GetCompanyReviser(); }},
        {"FProject", [](TKioProject& p, const std::string& t) { p.SetProject(t); },
         [](const TKioProject& p) -> const std::string& { return p.GetProject(); }},
        {"FKioComponentList[1].FComponent",
         [](TKioProject& p, const std::string& t) { p.Component(1).SetComponent(t); },
         [](const TKioProject& p) -> const std::string& { return p.Component(1).GetComponent(); }},
        {"FKioComponentList[1].FPosition",
         [](TKioProject& p, const std::string& t) { p.Component(1).SetPosition(t); },
         [](const TKioProject& p) -> const std::string& { return p.Component(1).GetPosition(); }},
    };
    for (const auto& c : cases) {
        const auto p = SmallProject();
        // The cases for FKioComponentList[1] need a member at index 1.
        AddMember(*p, Member("Pos 2", std::make_unique<TKio>()));
        const std::string longest = text(MaxProjectTextLength);
        c.set(*p, longest);
        WriteProjectFile(*p, Path("longest.kio"));
        // The getter returns a reference into the temporary project, which lives only to the end
        // of this expression; keeping the reference would leave it dangling. Comparing inside
        // EXPECT_TRUE keeps a failure from printing both long texts.
        EXPECT_TRUE(c.get(*ReadProjectFile(Path("longest.kio"))) == longest) << c.field;

        c.set(*p, text(MaxProjectTextLength + 1));
        try {
            WriteProjectFile(*p, Path("longest.kio"));
            // Unlike FAIL, this does not leave the test, so the remaining fields are still
            // checked.
            ADD_FAILURE() << c.field << " written";
        } catch (const EProjectTextTooLong& e) {
            EXPECT_EQ(e.Field(), c.field);
            EXPECT_EQ(e.Length(), MaxProjectTextLength + 1);
            const std::string what = e.what();
            EXPECT_EQ(what.rfind(Path("longest.kio") + ": " + c.field + ": ", 0), 0u) << what;
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.field << ": not the typed error";
        }
        // The file of the longest texts is left as it was.
        EXPECT_NO_THROW(ReadProjectFile(Path("longest.kio"))) << c.field;
        EXPECT_EQ(Files(), std::vector<std::string>{"longest.kio"}) << c.field;
        // The next field starts without a file, so a save that wrote nothing cannot pass on this
        // one's content.
        fs::remove(Path("longest.kio"));
    }
}
