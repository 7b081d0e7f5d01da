#include "PasswordHash.h"
#include "SettingsFile.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

using namespace kio::settings;

namespace {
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
    const TInstallationValues v = ReadInstallationFile(DataDir + "test_kio.conf", &problems);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    EXPECT_TRUE(VerifyPassword(v.PasswordHash, QStringLiteral("kio-test-admin")));
    EXPECT_EQ(v.VersionFileUrl, QStringLiteral("http://127.0.0.1:8765/version.txt"));
    EXPECT_EQ(v.BimUrl, QStringLiteral("https://bim.test.example/kio/"));
    EXPECT_EQ(v.MakerWebUrlDE, QStringLiteral("https://maker.test.example/de/"));
    EXPECT_EQ(v.MakerWebUrlEN, QStringLiteral("https://maker.test.example/en/"));
    EXPECT_EQ(v.CoderWebUrl, QStringLiteral("https://coder.test.example/"));
}

TEST(SettingsFile, RefusesValuesThatAreNotWebAddressesOrHashes) {
    QStringList problems;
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
    ASSERT_EQ(problems.size(), 4) << problems.join(u'\n').toStdString();
    EXPECT_TRUE(problems[0].startsWith(u"Administrator/PasswordHash"));
    EXPECT_TRUE(problems[1].startsWith(u"Addresses/VersionFile"));
}

TEST(SettingsFile, MissingFileGivesDefaults) {
    QStringList problems;
    const TInstallationValues v = ReadInstallationFile(DataDir + "no_such_file.conf", &problems);
    EXPECT_EQ(v.PasswordHash, DefaultInstallationValues().PasswordHash);
    EXPECT_EQ(problems.size(), 1);
}

TEST(SettingsFile, UserFileOverridesSystemFileKeyByKey) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, dir.filePath("system"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.filePath("user"));
    {
        QSettings system(QSettings::IniFormat, QSettings::SystemScope, "KIO", "kio");
        system.setValue("Addresses/BimDownload", "https://system.test.example/bim/");
        system.setValue("Addresses/CoderWeb", "https://system.test.example/coder/");
        QSettings user(QSettings::IniFormat, QSettings::UserScope, "KIO", "kio");
        user.setValue("Addresses/CoderWeb", "https://user.test.example/coder/");
    }
    qunsetenv(SettingsFileVariable);
    const TInstallationValues v = ReadInstalledValues();
    EXPECT_EQ(v.BimUrl, QStringLiteral("https://system.test.example/bim/"));
    EXPECT_EQ(v.CoderWebUrl, QStringLiteral("https://user.test.example/coder/"));
    EXPECT_EQ(v.VersionFileUrl, DefaultInstallationValues().VersionFileUrl);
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
