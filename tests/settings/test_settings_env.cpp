#include "InstallationSettings.h"

#include <gtest/gtest.h>

// KIO_SETTINGS_FILE is set by the test registration: the installed programs read that file instead of
// the system and user files.
TEST(InstallationSettingsEnvironment, ReadsTheFileNamedByTheEnvironment) {
    const TInstallationSettings& s = TInstallationSettings::Instance();
    EXPECT_TRUE(s.CheckAdminPassword(QStringLiteral("kio-test-admin")));
    EXPECT_EQ(s.BimUrl(), QStringLiteral("https://bim.test.example/kio/"));
}
