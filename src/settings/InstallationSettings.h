#pragma once

// Settings of the installation, read once on first use by both programs: the administrator password
// (as a salted hash only) and the web addresses of the update server, the BIM download and the two
// firms. INI file: /etc/xdg/KIO/kio.conf, overridden key by key by ~/.config/KIO/kio.conf; the
// environment variable KIO_SETTINGS_FILE names another file that is read instead of both.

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
    static void SetFileForTesting(const QString& iniPath);      // before first Instance(); tests only

private:
    explicit TInstallationSettings(kio::settings::TInstallationValues values) : FValues(std::move(values)) {}
    kio::settings::TInstallationValues FValues;
};
