/*
 * Checks the installation settings that are read from a test file: the admin password and the
 * configured addresses. The settings are a single instance per process, so the file has to be
 * named before the first call of Instance, and all tests here share what was read then.
 */
#include "InstallationSettings.h"

#include <gtest/gtest.h>

// The one instance of this process reads the test file named before its first use.
class InstallationSettingsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Runs once before the first test of this fixture, early enough for the tests to run in
        // any order or alone.
        TInstallationSettings::SetFileForTesting(QStringLiteral(KIO_TEST_DATA_DIR "/settings/test_kio.conf"));
    }
};

TEST_F(InstallationSettingsTest, ChecksThePasswordOfTheFile) {
    const TInstallationSettings& s = TInstallationSettings::Instance();
    EXPECT_TRUE(s.CheckAdminPassword(QStringLiteral("kio-test-admin")));
    EXPECT_FALSE(s.CheckAdminPassword(QStringLiteral("KIO-TEST-ADMIN")));
    EXPECT_FALSE(s.CheckAdminPassword(QString()));
}

TEST_F(InstallationSettingsTest, AddressesOfTheFile) {
    const TInstallationSettings& s = TInstallationSettings::Instance();
    EXPECT_EQ(s.VersionFileUrl(), QStringLiteral("http://127.0.0.1:8765/version.txt"));
    EXPECT_EQ(s.BimUrl(), QStringLiteral("https://bim.test.example/kio/"));
    EXPECT_EQ(s.CoderWebUrl(), QStringLiteral("https://coder.test.example/"));
    EXPECT_EQ(s.MakerWebUrl(QStringLiteral("DE")), QStringLiteral("https://maker.test.example/de/"));
    EXPECT_EQ(s.MakerWebUrl(QStringLiteral("EN")), QStringLiteral("https://maker.test.example/en/"));
}

TEST_F(InstallationSettingsTest, ReadOnlyOnce) {
    const TInstallationSettings* first = &TInstallationSettings::Instance();
    // Names another file after the instance exists; the password of the first file must still be
    // accepted.
    TInstallationSettings::SetFileForTesting(QStringLiteral(KIO_TEST_DATA_DIR "/settings/broken_kio.conf"));
    EXPECT_EQ(&TInstallationSettings::Instance(), first);
    EXPECT_TRUE(TInstallationSettings::Instance().CheckAdminPassword(QStringLiteral("kio-test-admin")));
}
