#pragma once

// The values of the installation settings and how they are read from an INI file.

#include <QString>
#include <QStringList>

class QSettings;

namespace kio::settings {

// Environment variable naming the settings file that replaces the system and the user file.
inline constexpr const char* SettingsFileVariable = "KIO_SETTINGS_FILE";

struct TInstallationValues {
    QString PasswordHash; // see PasswordHash.h; an invalid line unlocks nothing
    QString VersionFileUrl;
    QString BimUrl;
    QString MakerWebUrlDE;
    QString MakerWebUrlEN;
    QString CoderWebUrl;
};

// Values of a new installation: the hash of the administrator password and ".example" addresses.
TInstallationValues DefaultInstallationValues();

// Reads the values present in `settings` over the defaults. An address that is not an absolute http or
// https address, or a password hash that is not well formed, keeps the default or disables the unlock
// and is reported in `problems` (one line each, naming the key).
TInstallationValues ReadInstallationValues(QSettings& settings, QStringList* problems = nullptr);
// The same from one INI file; a missing file gives the defaults and a problem line.
TInstallationValues ReadInstallationFile(const QString& iniPath, QStringList* problems = nullptr);
// The values from the standard locations (user file over system file), or from the file named by the
// environment variable when it is set and not empty.
TInstallationValues ReadInstalledValues(QStringList* problems = nullptr);

} // namespace kio::settings
