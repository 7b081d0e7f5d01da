/*
 * Checks how installation settings are put together from built-in defaults, a system file and a
 * user file. A reader returns a full set of values, and a key that is absent or refused keeps the
 * value it had before. Refusals are collected as text in a problem list, so the tests compare both
 * the values and the number of complaints. The password hash follows a stricter rule than the
 * addresses: a user file cannot supply it.
 */
#include "PasswordHash.h"
#include "SettingsFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

using namespace kio::settings;

namespace {
// The adjacent literals join at compile time, so the file names below are appended straight after
// the closing slash.
const QString DataDir = QStringLiteral(KIO_TEST_DATA_DIR "/settings/");
} // namespace

TEST(SettingsFile, DefaultsUseExampleHostsAndAValidHash) {
    const TInstallationValues v = DefaultInstallationValues();
    EXPECT_TRUE(IsValidPasswordHash(v.PasswordHash));
    for (const QString& url : {v.VersionFileUrl, v.BimUrl, v.MakerWebUrlDE, v.MakerWebUrlEN, v.CoderWebUrl}) {
        EXPECT_TRUE(url.startsWith(u"https://")) << url.toStdString();
        EXPECT_TRUE(url.section(u'/', 2, 2).endsWith(u".example")) << url.toStdString();
    }
    EXPECT_EQ(v.MakerWebUrlDE, QStringLiteral("https://www.velstra.example/de/"));
    EXPECT_EQ(v.MakerWebUrlEN, QStringLiteral("https://www.velstra.example/en/"));
}

TEST(SettingsFile, ReadsEveryKey) {
    QStringList problems;
    // Every value expected below differs from the default, so a key that was not read would show
    // up as a mismatch.
    const TInstallationValues v = ReadInstallationFile(DataDir + "test_kio.conf", &problems);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    EXPECT_TRUE(VerifyPassword(v.PasswordHash, QStringLiteral("kio-test-admin")));
    // Plain http is accepted from a file, although the defaults are held to https.
    EXPECT_EQ(v.VersionFileUrl, QStringLiteral("http://127.0.0.1:8765/version.txt"));
    EXPECT_EQ(v.BimUrl, QStringLiteral("https://bim.test.example/kio/"));
    EXPECT_EQ(v.MakerWebUrlDE, QStringLiteral("https://maker.test.example/de/"));
    EXPECT_EQ(v.MakerWebUrlEN, QStringLiteral("https://maker.test.example/en/"));
    EXPECT_EQ(v.CoderWebUrl, QStringLiteral("https://coder.test.example/"));
}

TEST(SettingsFile, RefusesValuesThatAreNotWebAddressesOrHashes) {
    QStringList problems;
    // The refused values must come out as the defaults, apart from the hash: a bad one is not
    // replaced by the built-in hash but leaves a value that is no valid hash, so no password fits.
    const TInstallationValues v = ReadInstallationFile(DataDir + "broken_kio.conf", &problems);
    const TInstallationValues d = DefaultInstallationValues();
    EXPECT_FALSE(IsValidPasswordHash(v.PasswordHash));
    // A clear-text password in the file does not become the password.
    EXPECT_FALSE(VerifyPassword(v.PasswordHash, QStringLiteral("plain-password")));
    EXPECT_EQ(v.VersionFileUrl, d.VersionFileUrl);
    EXPECT_EQ(v.BimUrl, d.BimUrl);
    EXPECT_EQ(v.MakerWebUrlDE, d.MakerWebUrlDE);
    EXPECT_EQ(v.MakerWebUrlEN, d.MakerWebUrlEN); // absent: default without complaint
    EXPECT_EQ(v.CoderWebUrl, QStringLiteral("https://coder.test.example/"));
    // The four complaints match the refused hash and the three addresses that fell back to their
    // defaults; the absent English address adds none. ASSERT ends the test here, since the lines
    // below index into the list.
    ASSERT_EQ(problems.size(), 4) << problems.join(u'\n').toStdString();
    EXPECT_TRUE(problems[0].startsWith(u"Administrator/PasswordHash"));
    EXPECT_TRUE(problems[1].startsWith(u"Addresses/VersionFile"));
}

TEST(SettingsFile, MissingFileGivesDefaults) {
    QStringList problems;
    const TInstallationValues v = ReadInstallationFile(DataDir + "no_such_file.conf", &problems);
    EXPECT_EQ(v.PasswordHash, DefaultInstallationValues().PasswordHash);
    // An absent file is reported once as a whole, not once for each key.
    EXPECT_EQ(problems.size(), 1);
}

// The system file decides the password; a user's file may change the addresses, never the password.
TEST(SettingsFile, SystemAndUserFile) {
    // With 1000 rounds the hashes are quick to check. They are made at run time, so the system and
    // user lines carry different passwords that the cases can tell apart.
    const QString systemHash = MakePasswordHash(QStringLiteral("system-password"), 1000);
    const QString userHash = MakePasswordHash(QStringLiteral("user-password"), 1000);
    const struct {
        const char* name;
        QString system, user; // INI text; empty: no such file
        const char* unlocks;  // nullptr: the built-in hash stays
        QString bim, coder;
        int problems;
    } cases[] = {
        {"new hash in the system file", "[Administrator]\nPasswordHash=" + systemHash, "", "system-password",
         "https://www.velstra.example/bim/", "https://www.software.example/", 0},
        {"no files: built-in values", "", "", nullptr, "https://www.velstra.example/bim/",
         "https://www.software.example/", 0},
        {"a user's hash unlocks nothing", "", "[Administrator]\nPasswordHash=" + userHash, nullptr,
         "https://www.velstra.example/bim/", "https://www.software.example/", 1},
        {"a user's hash beside the system's", "[Administrator]\nPasswordHash=" + systemHash,
         "[Administrator]\nPasswordHash=" + userHash, "system-password", "https://www.velstra.example/bim/",
         "https://www.software.example/", 1},
        {"user addresses override key by key",
         "[Addresses]\nBimDownload=https://system.test.example/bim/\nCoderWeb=https://system.test.example/c/",
         "[Addresses]\nCoderWeb=https://user.test.example/c/", nullptr, "https://system.test.example/bim/",
         "https://user.test.example/c/", 0},
        {"a user's bad address keeps the system's", "[Addresses]\nBimDownload=https://system.test.example/b/",
         "[Addresses]\nBimDownload=file:///etc/passwd", nullptr, "https://system.test.example/b/",
         "https://www.software.example/", 1},
    };
    // Each case gets its own temporary folder, so a file written for one case cannot be read by
    // the next. The trace adds the case name to a failure message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        auto write = [&](const char* name, const QString& text) {
            // An empty text leaves the file out altogether. The cases without files expect no
            // problems, so ReadInstalledValues takes a missing file silently, unlike
            // ReadInstallationFile above.
            if (text.isEmpty())
                return;
            QFile f(dir.filePath(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // The file object closes when the lambda ends, so the text is on disk before the
            // values are read.
            f.write(text.toUtf8() + "\n");
        };
        write("system.conf", c.system);
        write("user.conf", c.user);
        QStringList problems;
        const TInstallationValues v =
            ReadInstalledValues(dir.filePath("system.conf"), dir.filePath("user.conf"), &problems);
        if (c.unlocks) {
            EXPECT_TRUE(VerifyPassword(v.PasswordHash, QString::fromLatin1(c.unlocks)));
            // In the case with both hashes this shows that the user's hash was not accepted as a
            // second password.
            EXPECT_FALSE(VerifyPassword(v.PasswordHash, QStringLiteral("user-password")));
        } else {
            // The built-in hash itself (checking a password against its 600,000 rounds proves no more).
            EXPECT_EQ(v.PasswordHash, DefaultInstallationValues().PasswordHash);
        }
        // With key-by-key merging, a system file naming both addresses and a user file naming
        // CoderWeb alone must give the system's BimUrl and the user's CoderWebUrl.
        EXPECT_EQ(v.BimUrl, c.bim);
        EXPECT_EQ(v.CoderWebUrl, c.coder);
        // No case sets this key, so it must stay at the default however the two files are
        // combined.
        EXPECT_EQ(v.VersionFileUrl, DefaultInstallationValues().VersionFileUrl);
        EXPECT_EQ(problems.size(), c.problems) << problems.join(u'\n').toStdString();
    }
}

TEST(SettingsFile, SystemFileIsWhereTheInstallRulePutsIt) {
    // The folder comes from the build as a macro, which ties the path looked up at run time to the
    // one used for installing.
    EXPECT_EQ(SystemSettingsFile(), QStringLiteral(KIO_SETTINGS_INSTALL_DIR "/kio.conf"));
    EXPECT_TRUE(UserSettingsFile().endsWith(QStringLiteral("/KIO/kio.conf")));
}

TEST(SettingsFile, InstalledFileHoldsTheDefaults) {
    QStringList problems;
    const TInstallationValues v =
        ReadInstallationFile(QStringLiteral(KIO_INSTALLED_SETTINGS_FILE), &problems);
    const TInstallationValues d = DefaultInstallationValues();
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    EXPECT_EQ(v.PasswordHash, d.PasswordHash);
    EXPECT_EQ(v.VersionFileUrl, d.VersionFileUrl);
    EXPECT_EQ(v.BimUrl, d.BimUrl);
    EXPECT_EQ(v.MakerWebUrlDE, d.MakerWebUrlDE);
    EXPECT_EQ(v.MakerWebUrlEN, d.MakerWebUrlEN);
    EXPECT_EQ(v.CoderWebUrl, d.CoderWebUrl);
}
