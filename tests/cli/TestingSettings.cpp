// Linked into kio-cli-testing only (never installed): the installation settings of the tests come
// from the file named by KIO_TEST_SETTINGS_FILE instead of the system file.

#include <QtGlobal>

#include "InstallationSettings.h"

namespace {

const bool TestSettingsNamed = [] {
    const QString file = qEnvironmentVariable("KIO_TEST_SETTINGS_FILE");
    if (!file.isEmpty())
        TInstallationSettings::SetFileForTesting(file);
    return true;
}();

} // namespace
