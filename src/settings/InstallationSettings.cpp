/*
 * Holds the settings of the installation for the whole run of the program. The first call of
 * Instance() reads them, from the installed files or from the test file if one was set, and logs
 * each problem as a warning without stopping. Later calls return the same object, so a test file
 * set afterwards has no effect.
 */
#include "InstallationSettings.h"

#include <QtGlobal>

#include "PasswordHash.h"

namespace {

QString& TestFile() {
    static QString path;
    return path;
}

kio::settings::TInstallationValues ReadOnce() {
    QStringList problems;
    kio::settings::TInstallationValues values =
        TestFile().isEmpty() ? kio::settings::ReadInstalledValues(&problems)
                             : kio::settings::ReadInstallationFile(TestFile(), &problems);
    for (const QString& p : problems)
        qWarning("installation settings: %s", qPrintable(p));
    return values;
}

} // namespace

const TInstallationSettings& TInstallationSettings::Instance() {
    static const TInstallationSettings instance(ReadOnce());
    return instance;
}

void TInstallationSettings::SetFileForTesting(const QString& iniPath) { TestFile() = iniPath; }

bool TInstallationSettings::CheckAdminPassword(const QString& typed) const {
    return kio::settings::VerifyPassword(FValues.PasswordHash, typed);
}

QString TInstallationSettings::VersionFileUrl() const { return FValues.VersionFileUrl; }

QString TInstallationSettings::BimUrl() const { return FValues.BimUrl; }

QString TInstallationSettings::MakerWebUrl(const QString& languageShortCut) const {
    // "de" and "DE" choose the German page; any other code, including an empty one, gets the
    // English page.
    return languageShortCut.compare(QLatin1String("DE"), Qt::CaseInsensitive) == 0 ? FValues.MakerWebUrlDE
                                                                                   : FValues.MakerWebUrlEN;
}

QString TInstallationSettings::CoderWebUrl() const { return FValues.CoderWebUrl; }
