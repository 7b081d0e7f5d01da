#pragma once

// Number validation of one-line edits in the user's locale (German: decimal comma) and the number
// text of the windows. The key filter lets through only characters that can belong to a number, the
// while-typing check empties a text that is no longer one, and the end-of-edit check clamps to a limit
// and reformats with a fixed number of decimals. Every handler acts only on a QLineEdit sender.

#include <QDate>
#include <QString>

#include "ClassStandardFnc.h"

class QKeyEvent;
class QLineEdit;
class QObject;

class TStandardFncUi {
public:
    // The locale's decimal separator (QLocale() default, which follows the system).
    static QChar DecimalSeparator();

    // Optional blanks, optional sign, digits with at most one locale decimal separator, optional
    // exponent (E or e), optional trailing blanks; no thousands separator, no NaN or infinity.
    static bool TryStringToFloat(const QString& text, double& value);
    static bool IsNumber(const QString& text);
    // NaN when the text is not a number.
    static double StringToFloat(const QString& text);

    // digitalPlaces < 0: shortest general form (up to 15 significant digits); otherwise exactly that
    // many decimals, rounded half away from zero; no thousands separator.
    static QString FloatToString(double value, int digitalPlaces);
    // The number in the general form, or an empty text for an unset value (NaN or null sentinel).
    static QString ValueToText(double value);

    // "d.m.y"; any other shape gives 1 January 1990; an invalid day gives an invalid QDate.
    static QDate StringToDate(const QString& dateString);

    // The key filter: true when the typed text may pass into the edit. Only the typed character is
    // judged: keys without text (cursor keys, Delete, Tab) and control characters always pass.
    // A minus sign passes only with `negativeAllowed`.
    static bool IsKeyAccepted(const QLineEdit& edit, const QString& typed, bool noFloatNumbers,
                              bool negativeAllowed = true);
    // The same on a key event; true when the event is to be dropped.
    static bool OnKeyDownNumValidation(QObject* sender, const QKeyEvent& event, bool noFloatNumbers = false,
                                       bool negativeAllowed = true);

    // While typing: a text that is not a number and not exactly "-" is emptied.
    static void OnChangeTrackingNumValidation(QObject* sender);

    // End of an edit: a number below (isCheckMinValue) or above the comparative value becomes the
    // limit, any other number is reformatted with digitalPlaces decimals; "-" alone is emptied. A null
    // comparative value means no limit.
    static void OnChangeNumValidation(QObject* sender, int digitalPlaces = -1,
                                      double comparativeValue = kio::NullReal, bool isCheckMinValue = true);
};
