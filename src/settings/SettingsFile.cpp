/*
 * Builds the installation's values in layers. The built-in values come first, the system file
 * replaces those it names, and the user file may then replace addresses only. Missing or unusable
 * entries do not stop the reading; they are described in the problems list, which may be null if
 * the caller does not want them.
 */
#include "SettingsFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include "PasswordHash.h"

namespace kio::settings {

namespace {

// Keys of the INI file, "group/key".
constexpr const char* KeyPasswordHash = "Administrator/PasswordHash";
constexpr const char* KeyVersionFile = "Addresses/VersionFile";
constexpr const char* KeyBim = "Addresses/BimDownload";
constexpr const char* KeyMakerWebDE = "Addresses/MakerWebDE";
constexpr const char* KeyMakerWebEN = "Addresses/MakerWebEN";
constexpr const char* KeyCoderWeb = "Addresses/CoderWeb";

// Salted hash of the administrator password that the settings dialog's unlock expects in a new
// installation (600000 rounds); replace it through the settings file, see kio-admin-hash.
constexpr const char* DefaultPasswordHash =
    "pbkdf2-sha256$600000$e86c029a997ec477784812d59a2add53$"
    "c64e2e324637372c9a910326aa4469c1a775d269949dcbf846fa59280d8f1b9c";

// Addresses are opened with the desktop's default handler: only web addresses may get there.
bool IsWebAddress(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && (url.scheme() == u"https" || url.scheme() == u"http") && !url.host().isEmpty();
}

// Changes value only for a usable address. Otherwise it keeps what the caller had: the built-in
// address or, while the user file is read, the one in force after the system file.
void ReadAddress(QSettings& settings, const char* key, QString& value, QStringList* problems) {
    if (!settings.contains(QLatin1String(key)))
        return;
    const QString text = settings.value(QLatin1String(key)).toString().trimmed();
    if (IsWebAddress(text))
        value = text;
    else if (problems)
        problems->append(QStringLiteral("%1: not an http or https address, the default is used").arg(key));
}

void ReadAddresses(QSettings& settings, TInstallationValues& v, QStringList* problems) {
    ReadAddress(settings, KeyVersionFile, v.VersionFileUrl, problems);
    ReadAddress(settings, KeyBim, v.BimUrl, problems);
    ReadAddress(settings, KeyMakerWebDE, v.MakerWebUrlDE, problems);
    ReadAddress(settings, KeyMakerWebEN, v.MakerWebUrlEN, problems);
    ReadAddress(settings, KeyCoderWeb, v.CoderWebUrl, problems);
}

// Called after the values are read; entries that could be read stay in use despite the error.
void CheckFormat(const QSettings& settings, const QString& iniPath, QStringList* problems) {
    if (settings.status() != QSettings::NoError && problems)
        problems->append(QStringLiteral("%1: the settings file has format errors").arg(iniPath));
}

} // namespace

TInstallationValues DefaultInstallationValues() {
    TInstallationValues v;
    v.PasswordHash = QLatin1String(DefaultPasswordHash);
    v.VersionFileUrl = QStringLiteral("https://update.velstra.example/kio/version.txt");
    v.BimUrl = QStringLiteral("https://www.velstra.example/bim/");
    v.MakerWebUrlDE = QStringLiteral("https://www.velstra.example/de/");
    v.MakerWebUrlEN = QStringLiteral("https://www.velstra.example/en/");
    v.CoderWebUrl = QStringLiteral("https://www.software.example/");
    return v;
}

TInstallationValues ReadInstallationValues(QSettings& settings, QStringList* problems) {
    TInstallationValues v = DefaultInstallationValues();
    if (settings.contains(QLatin1String(KeyPasswordHash))) {
        // An invalid hash is kept on purpose rather than replaced by the built-in one:
        // VerifyPassword then refuses every password, and a damaged entry does not bring the
        // default password back.
        v.PasswordHash = settings.value(QLatin1String(KeyPasswordHash)).toString().trimmed();
        if (!IsValidPasswordHash(v.PasswordHash) && problems)
            problems->append(
                QStringLiteral("%1: not a valid password hash, the administrator mode cannot be unlocked")
                    .arg(KeyPasswordHash));
    }
    ReadAddresses(settings, v, problems);
    return v;
}

TInstallationValues ReadInstallationFile(const QString& iniPath, QStringList* problems) {
    // A missing file is reported here because the caller asked for this very file.
    // ReadInstalledValues tests for the system file itself, so its absence there goes unreported.
    if (!QFileInfo(iniPath).isFile()) {
        if (problems)
            problems->append(
                QStringLiteral("%1: settings file not found, the defaults are used").arg(iniPath));
        return DefaultInstallationValues();
    }
    QSettings settings(iniPath, QSettings::IniFormat);
    TInstallationValues v = ReadInstallationValues(settings, problems);
    CheckFormat(settings, iniPath, problems);
    return v;
}

// The path is fixed when the program is built; the macro must be a string literal for
// QStringLiteral to accept it.
QString SystemSettingsFile() { return QStringLiteral(KIO_SYSTEM_SETTINGS_FILE); }

QString UserSettingsFile() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("KIO/kio.conf"));
}

TInstallationValues ReadInstalledValues(const QString& systemFile, const QString& userFile,
                                        QStringList* problems) {
    // An installation without a file of its own runs on the built-in values.
    TInstallationValues v = QFileInfo(systemFile).isFile() ? ReadInstallationFile(systemFile, problems)
                                                           : DefaultInstallationValues();
    // Most of the work is done here already: without a user file, or with an empty path for it,
    // the system values are final.
    if (userFile.isEmpty() || !QFileInfo(userFile).isFile())
        return v;
    QSettings user(userFile, QSettings::IniFormat);
    // The entry is only reported. Its value is never read, so a user cannot replace the
    // administrator password with a file of their own.
    if (user.contains(QLatin1String(KeyPasswordHash)) && problems)
        problems->append(QStringLiteral("%1 in %2: the administrator password is taken only from %3, ignored")
                             .arg(KeyPasswordHash, userFile, systemFile));
    // Works on the values already read, so an address missing from the user file keeps its system
    // setting.
    ReadAddresses(user, v, problems);
    CheckFormat(user, userFile, problems);
    return v;
}

TInstallationValues ReadInstalledValues(QStringList* problems) {
    return ReadInstalledValues(SystemSettingsFile(), UserSettingsFile(), problems);
}

} // namespace kio::settings
