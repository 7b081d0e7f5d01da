#pragma once

// The values of the installation settings and how they are read from an INI file.

#include <QString>
#include <QStringList>

class QSettings;

namespace kio::settings {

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

// The system-wide file, /etc/xdg/KIO/kio.conf: the folder is fixed when the program is built (the
// install rule writes the file there), never taken from the environment, so that no user can point
// the programs at a password hash of their own.
QString SystemSettingsFile();
// The user's own file, ~/.config/KIO/kio.conf (XDG_CONFIG_HOME honoured).
QString UserSettingsFile();
// Everything from the system file (a missing one gives the defaults without complaint), then the
// addresses of the user file key by key. The administrator password hash is taken only from the
// system file: one in the user file is ignored and reported.
TInstallationValues ReadInstalledValues(const QString& systemFile, const QString& userFile,
                                        QStringList* problems = nullptr);
// The same from the standard locations.
TInstallationValues ReadInstalledValues(QStringList* problems = nullptr);

} // namespace kio::settings
