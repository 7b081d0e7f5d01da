#include "InstallationSettings.h"

#include <gtest/gtest.h>

// What any user can set in the environment before starting a program: KIO_SETTINGS_FILE naming the
// tests' settings file, XDG_CONFIG_DIRS naming a folder with a "system" file and XDG_CONFIG_HOME with a
// user file of their own. Each holds the hash of "kio-test-admin"; none may unlock the administrator
// mode. The user's own file still sets its addresses.
TEST(InstallationSettingsEnvironment, NoEnvironmentSuppliesThePassword) {
    const QByteArray data = KIO_TEST_DATA_DIR "/settings";
    qputenv("KIO_SETTINGS_FILE", data + "/test_kio.conf");
    qputenv("XDG_CONFIG_DIRS", data + "/xdg_dirs");
    qputenv("XDG_CONFIG_HOME", data + "/xdg_home");
    const TInstallationSettings& s = TInstallationSettings::Instance();
    EXPECT_FALSE(s.CheckAdminPassword(QStringLiteral("kio-test-admin")));
    EXPECT_EQ(s.BimUrl(), QStringLiteral("https://bim.user.test.example/"));
    EXPECT_NE(s.CoderWebUrl(), QStringLiteral("https://coder.xdg.test.example/"));
    EXPECT_NE(s.CoderWebUrl(), QStringLiteral("https://coder.test.example/"));
}
