/*
 * Turns number text in the user's locale into doubles and back, and guards line edits with it at
 * three moments: on each key, on each change of the text and at the end of the edit.
 * TryStringToFloat is the one parser; IsNumber, StringToFloat and both change handlers rest on it.
 * The key filter judges single characters on its own and is stricter than the parser. No state is
 * kept, so the locale's separator is asked for again on every call.
 */
#include "ClassStandardFncUi.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QStringList>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

QChar TStandardFncUi::DecimalSeparator() {
    const QString sep = QLocale().decimalPoint();
    return sep.isEmpty() ? QChar('.') : sep.at(0);
}

bool TStandardFncUi::TryStringToFloat(const QString& text, double& value) {
    const QChar sep = DecimalSeparator();
    const int n = static_cast<int>(text.size());
    int i = 0;
    while (i < n && text.at(i) == QLatin1Char(' '))
        ++i;
    // The number is rebuilt in the form from_chars reads, with '.' in place of the locale's
    // separator: with a decimal comma, " +3,5e2 " becomes "+3.5e2" and gives 350.
    std::string plain;
    if (i < n && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        plain += static_cast<char>(text.at(i++).toLatin1());
    int digits = 0;
    while (i < n && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9')) {
        plain += static_cast<char>(text.at(i++).toLatin1());
        ++digits;
    }
    if (i < n && text.at(i) == sep) {
        plain += '.';
        ++i;
        while (i < n && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9')) {
            plain += static_cast<char>(text.at(i++).toLatin1());
            ++digits;
        }
    }
    // Digits are counted on both sides of the separator, so ",5" and "5," pass with a decimal
    // comma, while an empty text, "-" and "," alone fail.
    if (digits == 0)
        return false;
    if (i < n && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        plain += 'e';
        ++i;
        if (i < n && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
            plain += static_cast<char>(text.at(i++).toLatin1());
        int expDigits = 0;
        while (i < n && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9')) {
            plain += static_cast<char>(text.at(i++).toLatin1());
            ++expDigits;
        }
        // An exponent mark needs at least one digit after it: "1e" and "1e-" are no numbers.
        if (expDigits == 0)
            return false;
    }
    while (i < n && text.at(i) == QLatin1Char(' '))
        ++i;
    // Whatever the steps above did not consume makes the text invalid. With a decimal comma,
    // "1.234,5" stops at the '.' and is refused rather than read as 1.
    if (i != n)
        return false;
    // from_chars takes no leading '+'; a trailing '.' ("12.") it reads as 12.
    const char* first = plain.data();
    if (*first == '+')
        ++first;
    double parsed = 0;
    const auto res = std::from_chars(first, plain.data() + plain.size(), parsed);
    // A number beyond the range of double, such as "1e999", is refused here. `value` is written
    // only on success, so the caller's earlier content survives a failure.
    if (res.ec != std::errc() || res.ptr != plain.data() + plain.size() || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

bool TStandardFncUi::IsNumber(const QString& text) {
    double v = 0;
    return TryStringToFloat(text, v);
}

double TStandardFncUi::StringToFloat(const QString& text) {
    double v = 0;
    return TryStringToFloat(text, v) ? v : std::numeric_limits<double>::quiet_NaN();
}

QString TStandardFncUi::FloatToString(double value, int digitalPlaces) {
    const std::string sep = QString(DecimalSeparator()).toStdString();
    return QString::fromStdString(TStandardFnc::FloatToString(value, digitalPlaces, sep));
}

QString TStandardFncUi::ValueToText(double value) {
    if (TStandardFnc::IsNullReal(value) || !std::isfinite(value))
        return {};
    return FloatToString(value, -1);
}

// The two kinds of failure differ: "1.2" has two parts and gives 1 January 1990, but "1.x.2020"
// has three and gives an invalid date. The year is taken literally, so "1.2.20" means the year 20.
QDate TStandardFncUi::StringToDate(const QString& dateString) {
    const QStringList parts = dateString.split(QLatin1Char('.'));
    if (parts.size() != 3)
        return QDate(1990, 1, 1);
    bool okD = false, okM = false, okY = false;
    const int d = parts[0].trimmed().toInt(&okD);
    const int m = parts[1].trimmed().toInt(&okM);
    const int y = parts[2].trimmed().toInt(&okY);
    if (!okD || !okM || !okY)
        return {};
    return QDate(y, m, d);
}

bool TStandardFncUi::IsKeyAccepted(const QLineEdit& edit, const QString& typed, bool noFloatNumbers,
                                   bool negativeAllowed) {
    if (typed.isEmpty())
        return true;
    for (const QChar c : typed) {
        const char16_t code = c.unicode();
        if (code > 255)
            return false;
        // Backspace and other control characters (shortcuts such as Ctrl+V) are no input.
        if (code < 32 || code == 127)
            continue;
        const QChar sep = DecimalSeparator();
        // What the text holds besides a selection that the typed character replaces.
        QString rest = edit.text();
        int caret = edit.cursorPosition();
        // A selection counts as already removed: with "-5" fully selected the rest is empty and
        // the caret 0, so a new '-' is accepted.
        if (edit.hasSelectedText()) {
            caret = edit.selectionStart();
            rest.remove(caret, static_cast<int>(edit.selectedText().size()));
        }
        if (c == QLatin1Char('-')) {
            if (!negativeAllowed || rest.contains(c) || caret != 0)
                return false;
        } else if (c == sep && !noFloatNumbers) {
            if (rest.contains(c))
                return false;
        } else if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9'))) {
            // The separator also ends here when only whole numbers are allowed, as do 'e', '+' and
            // the blank, which TryStringToFloat would read but which cannot be typed.
            return false;
        }
    }
    return true;
}

bool TStandardFncUi::OnKeyDownNumValidation(QObject* sender, const QKeyEvent& event, bool noFloatNumbers,
                                            bool negativeAllowed) {
    auto* edit = qobject_cast<QLineEdit*>(sender);
    if (!edit)
        return false;
    return !IsKeyAccepted(*edit, event.text(), noFloatNumbers, negativeAllowed);
}

void TStandardFncUi::OnChangeTrackingNumValidation(QObject* sender) {
    auto* edit = qobject_cast<QLineEdit*>(sender);
    if (!edit)
        return;
    const QString text = edit->text();
    // A lone "-" is left because it begins a negative number. clear() emits textChanged; if this
    // handler is connected to that signal it runs again, and the empty text ends it.
    if (!text.isEmpty() && !IsNumber(text) && text != QLatin1String("-"))
        edit->clear();
}

// With two decimals, a minimum of 10 and a decimal comma, "5" becomes "10,00" and "12,345" is only
// reformatted. The limit is compared with the number as entered, before rounding. A text that is
// neither a number nor "-" stays as it is.
void TStandardFncUi::OnChangeNumValidation(QObject* sender, int digitalPlaces, double comparativeValue,
                                           bool isCheckMinValue) {
    auto* edit = qobject_cast<QLineEdit*>(sender);
    if (!edit)
        return;
    double v = 0;
    if (TryStringToFloat(edit->text(), v)) {
        const bool limited =
            !TStandardFnc::IsNullReal(comparativeValue) &&
            ((isCheckMinValue && v < comparativeValue) || (!isCheckMinValue && v > comparativeValue));
        const QString text = FloatToString(limited ? comparativeValue : v, digitalPlaces);
        // setText would move the cursor to the end and drop selection and undo history even for an
        // equal text, so it is called only for a different one.
        if (text != edit->text())
            edit->setText(text);
    } else if (edit->text() == QLatin1String("-")) {
        edit->clear();
    }
}
