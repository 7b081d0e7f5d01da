/*
 * Moves numbers and choices between a panel's controls and a design case under the rules of the
 * input table. AddField builds a row and registers its edit, Bind then attaches the checks, and
 * ShowField and ReadField carry values between case and text. Changes are signalled through
 * Changed, which stays silent while a TFilling is alive. ShowProblems and ControlOf find controls
 * through the one register that RegisterControl fills.
 */
#include "InputPanel.h"

#include "ClassKio.h"
#include "ClassStandardFncUi.h"
#include "KioCallout.h"
#include "KioMessages.h"
#include "KioStyle.h"
#include "KioTr.h"
#include "NumEditBinding.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace kio::ui {

namespace {

// A value typed by the user within the row's limits (the file's values are never clamped).
double Clamped(const TKioRange& clamp, double value) {
    // A NaN limit means that side is open: with Min 10 and Max NaN, 5 becomes 10 and 5000 stays as
    // typed.
    if (!std::isnan(clamp.Min) && value < clamp.Min)
        value = clamp.Min;
    if (!std::isnan(clamp.Max) && value > clamp.Max)
        value = clamp.Max;
    return value;
}

} // namespace

TInputPanel::TInputPanel(const QString& objectName, const TPanelContext& context) : FContext(context) {
    setObjectName(objectName);
}

void TInputPanel::CheckComplete(panel::TCompleteness&) const {}

void TInputPanel::ResetMissingMarks() {}

void TInputPanel::ApplyLanguage() {
    // findChildren searches nested containers too. A label without the property gives an empty key
    // and keeps its text, so text set in code survives a change of language.
    for (QLabel* label : findChildren<QLabel*>()) {
        const QString key = label->property("kioTextKey").toString();
        if (!key.isEmpty())
            label->setText(DisplayText(Tr(key.toStdString())));
    }
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        const QString key = button->property("kioTextKey").toString();
        if (!key.isEmpty())
            button->setText(Tr(key.toStdString()));
    }
}

// sender() names the control only while this runs as a slot, so it has to be reached through a
// connection; called from elsewhere it would signal a null source.
void TInputPanel::Changed() {
    if (!IsFilling())
        emit ValueChanged(sender());
}

QWidget* TInputPanel::MessageParent() const { return window(); }

TInputField& TInputPanel::AddField(QGridLayout* grid, int gridRow, TKioInput input, const QString& labelName,
                                   const char* labelKey, QLabel* label, int element, const QString& editName,
                                   const QString& symbol) {
    const TKioInputRow& row = KioInput(input);
    auto field = std::make_unique<TInputField>();
    field->Input = input;
    field->Element = element;
    QWidget* parent = grid->parentWidget();
    const QString name = editName.isEmpty() ? QString::fromLatin1(row.ControlName) : editName;
    // A label passed in is only referenced, not placed: just a new one goes into column 0, so two
    // fields can share a caption.
    if (label) {
        field->Label = label;
    } else if (!labelName.isEmpty()) {
        field->Label = panel::NewLabel(labelName, parent, labelKey ? labelKey : row.LabelKey);
        grid->addWidget(field->Label, gridRow, 0);
    }
    const QString sym = symbol.isEmpty() ? QString::fromUtf8(row.Symbol) : symbol;
    const std::string_view unit = InputUnit(row, element);
    field->Symbol = panel::NewSymbol(name + QStringLiteral("Sym"), sym, parent);
    field->Edit = panel::NewEdit(name, parent);
    field->Unit = panel::NewUnit(name + QStringLiteral("Unit"),
                                 QString::fromUtf8(unit.data(), static_cast<int>(unit.size())), parent);
    grid->addWidget(field->Symbol, gridRow, 1);
    grid->addWidget(field->Edit, gridRow, 2);
    grid->addWidget(field->Unit, gridRow, 3);
    RegisterControl(input, element, field->Edit, sym);
    FFields.push_back(std::move(field));
    // The field lives on the heap, so this reference and the pointer kept by Bind stay valid when
    // FFields grows.
    return *FFields.back();
}

void TInputPanel::Bind(TInputField& field, std::function<void(QLineEdit*)> endOfEdit) {
    const TKioInputRow& row = field.Row();
    const TInputField* f = &field;
    auto rule = endOfEdit ? std::move(endOfEdit)
                          : std::function<void(QLineEdit*)>([this, f](QLineEdit*) { RowEndOfEdit(*f); });
    TNumEditBinding* binding =
        TNumEditBinding::Bind(field.Edit, row.Decimals == 0, std::move(rule), FContext.LastClickedTabNumber);
    // A minus sign is let through everywhere: a value below the valid range is reported at the field
    // (or clamped where the row says so) instead of vanishing key by key.
    binding->SetNegativeAllowed(true);
    // setText triggers textChanged as well, so code that fills a field needs a TFilling alive to
    // keep it from counting as user input.
    connect(field.Edit, &QLineEdit::textChanged, this, &TInputPanel::Changed);
}

TKioRange TInputPanel::ClampOf(const TKioInputRow& row) const {
    TKioRange clamp = row.Clamp;
    // Asked anew at each check, so unlocking takes effect without binding the fields again. A NaN
    // LockedClampMax means the lock does not change the row's maximum.
    if (!std::isnan(row.LockedClampMax) && !FContext.IsUnlocked())
        clamp.Max = row.LockedClampMax;
    return clamp;
}

void TInputPanel::RowEndOfEdit(const TInputField& field) {
    const TKioInputRow& row = field.Row();
    const TKioRange clamp = ClampOf(row);
    QLineEdit* edit = field.Edit;
    double v = 0;
    const bool typed = TStandardFncUi::TryStringToFloat(edit->text(), v);
    // Both flags come from the text as typed, before the validation below can replace it with the
    // limit.
    const bool belowMin = typed && !std::isnan(clamp.Min) && v < clamp.Min;
    const bool aboveMax = typed && !std::isnan(clamp.Max) && v > clamp.Max;
    // ClampMessageKey has to be a real string: an empty one means no message, and the value then
    // gets the note at the field instead.
    const bool message = belowMin && *row.ClampMessageKey;
    if (message)
        ShowErrorMessage(MessageParent(), Tr(row.ClampMessageKey));
    TStandardFncUi::OnChangeNumValidation(edit, row.Decimals,
                                          std::isnan(clamp.Min) ? kio::NullReal : clamp.Min, true);
    if (!std::isnan(clamp.Max))
        TStandardFncUi::OnChangeNumValidation(edit, row.Decimals, clamp.Max, false);
    // A value set to its limit says so where the user looks.
    if ((belowMin || aboveMax) && !message && edit->isVisible()) {
        const std::string_view unit = InputUnit(row, field.Element);
        QString limit = edit->text();
        if (!unit.empty())
            limit += QLatin1Char(' ') + QString::fromUtf8(unit.data(), qsizetype(unit.size()));
        TKioCallout::Instance()->ShowNote(edit, Tr("NumInputClamped", {limit}));
    }
}

void TInputPanel::FinishEdit(QLineEdit* edit) {
    if (TNumEditBinding* binding = TNumEditBinding::Of(edit))
        binding->RunEndOfEdit();
}

// The pair of input and element is the key, -1 for an input without elements. Registering the same
// pair again replaces the earlier control, and ShowProblems and ControlOf then reach only the new
// one.
void TInputPanel::RegisterControl(TKioInput input, int element, QWidget* control, const QString& symbol) {
    FControls[{input, element}] = {control, symbol};
}

// Only combo boxes and buttons are connected; another kind of widget is ignored without a message.
void TInputPanel::WatchControl(QWidget* control) {
    if (auto* box = qobject_cast<QComboBox*>(control))
        connect(box, &QComboBox::currentIndexChanged, this, &TInputPanel::Changed);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        connect(button, &QAbstractButton::toggled, this, &TInputPanel::Changed);
}

void TInputPanel::ShowField(const TInputField& field, const TKio& kio) const {
    const TFilling filling(*this);
    field.Edit->setText(TStandardFncUi::ValueToText(GetInputValue(kio, field.Row(), field.Index())));
}

void TInputPanel::ReadField(const TInputField& field, TKio& kio) const {
    const TKioInputRow& row = field.Row();
    const QString text = field.Edit->text();
    double v = 0;
    if (!TStandardFncUi::TryStringToFloat(text, v))
        return; // an emptied field keeps the stored value
    // For example, with a maximum of 3000 a stored 3500 survives while its text is unchanged, but
    // typing 3400 stores 3000.
    const double stored = GetInputValue(kio, row, field.Index());
    if (text == TStandardFncUi::ValueToText(stored))
        return; // shown as stored: the value stays exact, also one outside the limits of typing
    const double value = Clamped(ClampOf(row), v);
    if (value != stored)
        SetInputValue(kio, row, value, field.Index());
}

bool TInputPanel::HasNumber(const QLineEdit* edit) { return TStandardFncUi::IsNumber(edit->text()); }

const TInputField* TInputPanel::FieldOf(const QLineEdit* edit) const {
    for (const auto& f : FFields)
        if (f->Edit == edit)
            return f.get();
    return nullptr;
}

QWidget* TInputPanel::ControlOf(TKioInput input, int element) const {
    const auto it = FControls.find({input, element});
    return it == FControls.end() ? nullptr : it->second.Control;
}

void TInputPanel::ShowProblems(const std::vector<TKioProblem>& problems) {
    for (const auto& [key, control] : FControls) {
        // The last matching problem wins, and a null pointer clears the control's mark.
        const TKioProblem* found = nullptr;
        for (const TKioProblem& p : problems)
            if (p.Input == key.first && p.Element == key.second)
                found = &p;
        panel::MarkProblem(control.Control, found, control.Symbol);
    }
}

} // namespace kio::ui
