#pragma once

// A panel of the side menu that shows inputs of the selected member's design case. Each numeric field
// is bound to its row of the input table (calc/KioInputs.h): symbol, unit, decimals, the limit a typed
// value is clamped to with its message, and whether a minus sign may be typed. The panel fills its
// controls from a design case, writes what the user changed back, takes part in the completeness test,
// shows the validation's problems at its fields and names its controls in focus order.

#include <QList>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "KioInputs.h"
#include "KioValidation.h"
#include "PanelKit.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class TKio;

namespace kio::ui {

// What the panels need from the window around them.
struct TPanelContext {
    // Whether the administrator settings are unlocked (special anchor, lengths up to 3000 mm).
    std::function<bool()> IsUnlocked = [] { return false; };
    // The window's memory of the numeric field clicked last (select-all rule); outlives the panels.
    int* LastClickedTabNumber = nullptr;
};

// One numeric field and the input (element of the special anchor) it edits.
struct TInputField {
    TKioInput Input = TKioInput::Count;
    int Element = -1;
    QLabel* Label = nullptr; // names the input; two fields of a pair share one
    QLabel* Symbol = nullptr;
    QLineEdit* Edit = nullptr;
    QLabel* Unit = nullptr;

    const TKioInputRow& Row() const { return KioInput(Input); }
    int Index() const { return Element < 0 ? 0 : Element; }
};

class TInputPanel : public QWidget {
    Q_OBJECT
public:
    TInputPanel(const QString& objectName, const TPanelContext& context);

    // Fills the controls from the case; no change is signalled.
    virtual void ShowCase(const TKio& kio) = 0;
    // Writes what the controls hold into the case. A field that still shows the stored value, an
    // empty field and a box that cannot show the stored value leave it exactly as it is; a typed value
    // is clamped to its row's limits.
    virtual void ReadCase(TKio& kio) const = 0;
    // The required inputs of the panel for the completeness test.
    virtual void CheckComplete(panel::TCompleteness& report) const;
    // Labels that the completeness test marked back to black.
    virtual void ResetMissingMarks();
    // Every text of the panel in the current language.
    virtual void ApplyLanguage();
    // The controls that take part in the focus order, in order.
    virtual QList<QWidget*> FocusChain() const = 0;

    // Marks the controls whose input has a problem; clears the others.
    virtual void ShowProblems(const std::vector<TKioProblem>& problems);
    // The control that shows an input (an element of the special anchor), or nullptr.
    virtual QWidget* ControlOf(TKioInput input, int element = -1) const;

    // Runs the end-of-edit check of a field now, as when the user leaves it.
    void FinishEdit(QLineEdit* edit);

signals:
    // The user changed an input (typing, a box, a button) in control `source`; not sent while the panel
    // fills itself.
    void ValueChanged(const QObject* source);

protected:
    // While alive, changes of the controls are the panel's own filling, not the user's.
    class TFilling {
    public:
        explicit TFilling(const TInputPanel& panel) : FPanel(panel) { ++FPanel.FFilling; }
        ~TFilling() { --FPanel.FFilling; }
        TFilling(const TFilling&) = delete;
        TFilling& operator=(const TFilling&) = delete;

    private:
        const TInputPanel& FPanel;
    };
    bool IsFilling() const { return FFilling > 0; }
    // Sends ValueChanged unless the panel is filling itself.
    void Changed();

    // A row of label, symbol, edit and unit for an input (an element), bound to the input table. The
    // label is made with `labelName` (key: the row's label key unless `labelKey` is given), or `label`
    // is used when given; symbol and unit are named after the edit. `editName` defaults to the row's
    // control name.
    TInputField& AddField(QGridLayout* grid, int gridRow, TKioInput input, const QString& labelName,
                          const char* labelKey = nullptr, QLabel* label = nullptr, int element = -1,
                          const QString& editName = {}, const QString& symbol = {});
    // Binds the key filter, the while-typing and the end-of-edit check. Without `endOfEdit` the row's
    // rule applies: its decimals, its clamp limits, and the message when a value below the minimum
    // was typed.
    void Bind(TInputField& field, std::function<void(QLineEdit*)> endOfEdit = {});
    // The row's own end-of-edit rule.
    void RowEndOfEdit(const TInputField& field);
    // The limits a typed value of the row is clamped to: its locked maximum while the settings are locked.
    TKioRange ClampOf(const TKioInputRow& row) const;
    void RegisterControl(TKioInput input, int element, QWidget* control, const QString& symbol = {});
    // A box or button whose change the user makes.
    void WatchControl(QWidget* control);

    void ShowField(const TInputField& field, const TKio& kio) const;
    void ReadField(const TInputField& field, TKio& kio) const;
    // The field's text is a number.
    static bool HasNumber(const QLineEdit* edit);
    const TInputField* FieldOf(const QLineEdit* edit) const;
    QWidget* MessageParent() const;

    TPanelContext FContext;
    std::vector<std::unique_ptr<TInputField>> FFields;

private:
    struct TControl {
        QWidget* Control;
        QString Symbol;
    };
    std::map<std::pair<TKioInput, int>, TControl> FControls;
    mutable int FFilling = 0;
};

} // namespace kio::ui
