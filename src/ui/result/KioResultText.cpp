/*
 * Builds display text for numbers and calculation results. Each number passes through a locale
 * object made afresh per call from the application's default locale, so a language switch takes
 * effect on the next call without any reset.
 */
#include "KioResultText.h"

#include <QLocale>

namespace kio::ui {

namespace {

QLocale CurrentLocale() {
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace

QString GeneralNumber(double value) {
    // Adding +0.0 turns a negative zero (a rounded -0.00001) into 0.
    return CurrentLocale().toString(value + 0.0, 'g', 15);
}

QString FixedNumber(double value, int decimals) {
    return CurrentLocale().toString(value + 0.0, 'f', decimals);
}

QString KioResultText(const TKIOResult& result) {
    QString version;
    if (result.AnchorVersion == TKIOAnchorVersion::NORMAL)
        version = QStringLiteral("N");
    else if (result.AnchorVersion == TKIOAnchorVersion::ATTIKA)
        version = QStringLiteral("A");
    // The letter is added whatever the version is, so an adjustable result with neither version
    // set reads "KIO-J".
    if (result.IsModalityAdjustable)
        version += QStringLiteral("J");
    const QString dash = QStringLiteral(" \u2013 ");
    return QStringLiteral("KIO-") + version + dash + QString::fromStdString(result.ModelAlias) + dash +
           GeneralNumber(result.Length) + dash + GeneralNumber(result.E_);
}

} // namespace kio::ui
