#pragma once

// Settings of the installation, read once on first use by both programs: the administrator password
// (as a salted hash only) and the web addresses of the update server, the BIM download and the two
// firms. INI file: /etc/xdg/KIO/kio.conf; ~/.config/KIO/kio.conf may override the addresses for one
// user, never the password (see SettingsFile.h).

#include <QString>

#include "SettingsFile.h"

class TInstallationSettings {
public:
    static const TInstallationSettings& Instance();             // read once, on first use
    bool CheckAdminPassword(const QString& typed) const;        // salted PBKDF2-SHA256, constant-time compare
    QString VersionFileUrl() const;                             // address of the update server's version file
    QString BimUrl() const;                                     // maker's BIM download
    QString MakerWebUrl(const QString& languageShortCut) const; // "DE"/"EN": the maker's web page
    QString CoderWebUrl() const;                                // the coding firm's web page
    // Tests only, before the first Instance(): this file replaces the system file and no user file is
    // read. Only code compiled into a test can call it; the installed programs never do.
    static void SetFileForTesting(const QString& iniPath);

private:
    explicit TInstallationSettings(kio::settings::TInstallationValues values) : FValues(std::move(values)) {}
    kio::settings::TInstallationValues FValues;
};
