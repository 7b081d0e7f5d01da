#include "SettingsFile.h"

#include <QFileInfo>
#include <QSettings>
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

void ReadAddress(QSettings& settings, const char* key, QString& value, QStringList* problems) {
    if (!settings.contains(QLatin1String(key)))
        return;
    const QString text = settings.value(QLatin1String(key)).toString().trimmed();
    if (IsWebAddress(text))
        value = text;
    else if (problems)
        problems->append(QStringLiteral("%1: not an http or https address, the default is used").arg(key));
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
        v.PasswordHash = settings.value(QLatin1String(KeyPasswordHash)).toString().trimmed();
        if (!IsValidPasswordHash(v.PasswordHash) && problems)
            problems->append(
                QStringLiteral("%1: not a valid password hash, the administrator mode cannot be unlocked")
                    .arg(KeyPasswordHash));
    }
    ReadAddress(settings, KeyVersionFile, v.VersionFileUrl, problems);
    ReadAddress(settings, KeyBim, v.BimUrl, problems);
    ReadAddress(settings, KeyMakerWebDE, v.MakerWebUrlDE, problems);
    ReadAddress(settings, KeyMakerWebEN, v.MakerWebUrlEN, problems);
    ReadAddress(settings, KeyCoderWeb, v.CoderWebUrl, problems);
    return v;
}

TInstallationValues ReadInstallationFile(const QString& iniPath, QStringList* problems) {
    if (!QFileInfo(iniPath).isFile()) {
        if (problems)
            problems->append(
                QStringLiteral("%1: settings file not found, the defaults are used").arg(iniPath));
        return DefaultInstallationValues();
    }
    QSettings settings(iniPath, QSettings::IniFormat);
    TInstallationValues v = ReadInstallationValues(settings, problems);
    if (settings.status() != QSettings::NoError && problems)
        problems->append(QStringLiteral("%1: the settings file has format errors").arg(iniPath));
    return v;
}

TInstallationValues ReadInstalledValues(QStringList* problems) {
    const QString path = qEnvironmentVariable(SettingsFileVariable);
    if (!path.isEmpty())
        return ReadInstallationFile(path, problems);
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("KIO"),
                       QStringLiteral("kio"));
    return ReadInstallationValues(settings, problems);
}

} // namespace kio::settings
