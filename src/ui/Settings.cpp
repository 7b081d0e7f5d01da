/*
 * Edits the settings record in a form that isn't modal: a view option and, once unlocked by
 * password, strengths, bearings and lengths per anchor size. SetSettings stores a record in
 * FSettings, showEvent copies it into the controls, and OK validates the controls and writes them
 * back with TakeControls. SetSettings and SetDefaultSettings therefore belong before the form is
 * shown. FWasPasswordSet keeps the lock state found at showing, so that leaving without OK can
 * restore it. SettingsChanged tells the rest of the program about an unlock, OK, Cancel or
 * closing.
 */
#include "Settings.h"

#include "ClassKioCheckBox.h"
#include "ClassKioRadioButton.h"
#include "ClassStandardFncUi.h"
#include "InstallationSettings.h"
#include "KioCallout.h"
#include "KioMessages.h"
#include "KioStyle.h"
#include "KioTr.h"
#include "NumEditBinding.h"
#include "TabHandling.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// One prompt shared by all forms, created at first use. While it is empty, OnUnlockRequested opens
// its own input box.
TSettingsForm::TPasswordPrompt& PasswordPrompt() {
    static TSettingsForm::TPasswordPrompt prompt;
    return prompt;
}

using kio::ui::Tr;

// The name serves twice: as object name, by which CollectErrors finds the label, and as the text
// key that TranslationToFormObjects looks up. The label has no text until that method has run.
QLabel* NewLabel(const QString& name, QWidget* parent, bool heading = false) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setProperty("kioTextKey", name);
    if (heading)
        label->setProperty("kioHeading", true);
    return label;
}

// Symbols get no kioTextKey, so a translation leaves their text alone. Rich text is needed for the
// subscripts.
QLabel* NewSymbol(const QString& name, const QString& richText, QWidget* parent) {
    auto* label = new QLabel(richText, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::RichText);
    label->setMinimumWidth(40);
    return label;
}

QLabel* NewUnit(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setProperty("kioUnit", true);
    return label;
}

// The returned number counts only when ok is true; callers must test ok first.
double Parse(const QLineEdit* edit, bool& ok) {
    double v = 0;
    ok = TStandardFncUi::TryStringToFloat(edit->text(), v);
    return v;
}

const QString LineBreak = QStringLiteral("\n\r");

} // namespace

// Stays in force for later forms too, until it is replaced; passing an empty function brings the
// input box back.
void TSettingsForm::SetPasswordPromptForTesting(TPasswordPrompt prompt) {
    PasswordPrompt() = std::move(prompt);
}

// Builds the administrator part even while the form is locked, so an unlock merely has to show it.
// FDefaultKio is a working object for UpdateOverhangs and holds no setting.
TSettingsForm::TSettingsForm(QWidget* parent)
    : TTabOrderDialog(MaxTabOrder, parent), FDefaultKio(std::make_unique<TKio>()) {
    setObjectName(QStringLiteral("SettingsForm"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);
    FSettings.IsPassword = false;

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 14, 16, 12);
    outer->setSpacing(10);

    // View option.
    LblView = NewLabel(QStringLiteral("LblView"), this, true);
    ChBoxExpander = new TKioCheckBox(this, true);
    ChBoxExpander->setObjectName(QStringLiteral("ChBoxExpander"));
    outer->addWidget(LblView);
    outer->addWidget(ChBoxExpander);

    LineAdminSettings = new QFrame(this);
    LineAdminSettings->setObjectName(QStringLiteral("LineAdminSettings"));
    LineAdminSettings->setFrameShape(QFrame::HLine);
    LineAdminSettings->setFrameShadow(QFrame::Sunken);
    outer->addWidget(LineAdminSettings);

    // Administrator part: strengths and bearings on the left, tables per anchor size on the right.
    PanelAdminSettings = new QWidget(this);
    PanelAdminSettings->setObjectName(QStringLiteral("PanelAdminSettings"));
    auto* columns = new QHBoxLayout(PanelAdminSettings);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(24);
    auto* left = new QGridLayout;
    left->setHorizontalSpacing(6);
    left->setVerticalSpacing(5);
    left->setColumnStretch(0, 1);
    auto* right = new QGridLayout;
    right->setHorizontalSpacing(6);
    right->setVerticalSpacing(5);
    columns->addLayout(left, 3);
    columns->addLayout(right, 2);

    int row = 0;
    // Takes the row counter by reference, since the two grids count separately. Except at the top
    // of a grid, it first uses up one row as a gap. On the left the first heading takes row 0 and
    // six values take rows 1 to 6; the next heading then leaves row 7 as the gap and stands in row
    // 8.
    auto heading = [&](QGridLayout* grid, const char* name, int& r) {
        if (r > 0)
            grid->setRowMinimumHeight(r++, 6);
        grid->addWidget(NewLabel(QString::fromLatin1(name), PanelAdminSettings, true), r++, 0, 1, 6);
    };
    // Works on the left grid and its counter only; the right grid has more columns and fills its
    // rows in the loops below.
    auto valueRow = [&](const char* labelName, const char* symbol, QLineEdit* edit, const char* unit) {
        left->addWidget(NewLabel(QString::fromLatin1(labelName), PanelAdminSettings), row, 0);
        left->addWidget(NewSymbol(QString::fromLatin1(labelName) + QStringLiteral("Sym"),
                                  QString::fromUtf8(symbol), PanelAdminSettings),
                        row, 1);
        // NewEdit makes the form the parent; placing the edit in the panel's grid moves it to the
        // panel, so that it is hidden together with it.
        left->addWidget(edit, row, 2);
        left->addWidget(NewUnit(QString::fromUtf8(unit), PanelAdminSettings), row, 3);
        ++row;
    };
    heading(left, "LblCharacteristicYieldStrength", row);
    EditYSConcreteSteel = NewEdit(QStringLiteral("EditYSConcreteSteel"), 2, 1, true);
    EditYSSteel = NewEdit(QStringLiteral("EditYSSteel"), 2, 1, true);
    EditYSCastSteel = NewEdit(QStringLiteral("EditYSCastSteel"), 2, 1, true);
    EditYSSteelWeldedJoints = NewEdit(QStringLiteral("EditYSSteelWeldedJoints"), 2, 1, true);
    EditYSRedf_ybk = NewEdit(QStringLiteral("EditYSRedf_ybk"), 2, 1, true);
    EditYSF_ytk = NewEdit(QStringLiteral("EditYSF_ytk"), 2, 1, true);
    valueRow("LblYSConcreteSteel", "f<sub>y,k</sub>", EditYSConcreteSteel, "N/mm²");
    valueRow("LblYSSteel", "f<sub>y,s,k</sub>", EditYSSteel, "N/mm²");
    valueRow("LblYSCastSteel", "f<sub>y,c,k</sub>", EditYSCastSteel, "N/mm²");
    valueRow("LblYSSteelWeldedJoints", "f<sub>y,w,k</sub>", EditYSSteelWeldedJoints, "N/mm²");
    valueRow("LblYSRedf_ybk", "red f<sub>y,b,k</sub>", EditYSRedf_ybk, "N/mm²");
    valueRow("LblYSF_ytk", "f<sub>y,t,k</sub>", EditYSF_ytk, "N/mm²");
    heading(left, "LblCharacteristicTensileStrength", row);
    EditTSSteel = NewEdit(QStringLiteral("EditTSSteel"), 2, 1, true);
    EditTSCastSteel = NewEdit(QStringLiteral("EditTSCastSteel"), 2, 1, true);
    valueRow("LblTSSteel", "f<sub>u,s,k</sub>", EditTSSteel, "N/mm²");
    valueRow("LblTSCastSteel", "f<sub>u,c,k</sub>", EditTSCastSteel, "N/mm²");
    heading(left, "LblFrontThrustBearing", row);
    EditFTBThrustBearingToFontEdge = NewEdit(QStringLiteral("EditFTBThrustBearingToFontEdge"), 0, 50, false);
    valueRow("LblFTBThrustBearingToFontEdge", "", EditFTBThrustBearingToFontEdge, "mm");
    heading(left, "LblRearTensionBearing", row);
    EditRTBL_l = NewEdit(QStringLiteral("EditRTBL_l"), 0, 1, false);
    valueRow("LblRTBL_l", "±", EditRTBL_l, "mm");
    heading(left, "LblZLine", row);
    RadioBtZLCustomBuild = new TKioRadioButton(PanelAdminSettings, false);
    RadioBtZLCustomBuild->setObjectName(QStringLiteral("RadioBtZLCustomBuild"));
    RadioBtZLStandard = new TKioRadioButton(PanelAdminSettings, true);
    RadioBtZLStandard->setObjectName(QStringLiteral("RadioBtZLStandard"));
    // The two buttons must exclude each other: FillControls ticks just one of them, and
    // TakeControls reads just RadioBtZLStandard.
    RadioBtZLCustomBuild->AddGroupMember(RadioBtZLStandard);
    left->addWidget(NewLabel(QStringLiteral("LblZLCustomBuild"), PanelAdminSettings), row, 0);
    left->addWidget(RadioBtZLCustomBuild, row++, 1, 1, 3);
    left->addWidget(NewLabel(QStringLiteral("LblZLStandard"), PanelAdminSettings), row, 0);
    left->addWidget(RadioBtZLStandard, row++, 1, 1, 3);
    // Backlash and strain reduction are tenths of a millimetre: decimals can be typed.
    EditZLBacklash = NewEdit(QStringLiteral("EditZLBacklash"), 1, 0, true);
    EditF_t_ = NewEdit(QStringLiteral("EditF_t_"), 1, 0, true);
    valueRow("LblZLBacklash", "g<sub>t</sub>", EditZLBacklash, "mm");
    valueRow("LblF_t_", "f<sub>T</sub>*", EditF_t_, "mm");
    // An empty stretching row at the bottom takes the spare height and keeps the rows above close
    // together.
    left->setRowStretch(row, 1);

    int r = 0;
    heading(right, "LblToleranceRangeAdjustmentScrew", r);
    // Arrays count the anchor sizes from 0 to 7, while object names and the models in
    // UpdateOverhangs count from 1 to 8.
    for (int k = 0; k < 8; ++k) {
        const QString n = QString::number(k + 1);
        LblTRASkio[k] = NewLabel(QStringLiteral("LblTRASkio") + n, PanelAdminSettings);
        LblTRASkio[k]->setWordWrap(false);
        LblTRASkioSym[k] =
            NewSymbol(QStringLiteral("LblTRASkioSym") + n, QStringLiteral("l"), PanelAdminSettings);
        EditTRASkioL[k] = NewEdit(QStringLiteral("EditTRASkio%1L").arg(k + 1), 0, 1, false);
        // The overhang is a calculated value for display. It is made without NewEdit, so it has no
        // input check, and it gets no tab number.
        EditTRASkioUe[k] = new QLineEdit(PanelAdminSettings);
        EditTRASkioUe[k]->setObjectName(QStringLiteral("EditTRASkio%1Ue").arg(k + 1));
        EditTRASkioUe[k]->setEnabled(false);
        EditTRASkioUe[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        EditTRASkioUe[k]->setFixedWidth(EditTRASkioL[k]->width());
        right->addWidget(LblTRASkio[k], r, 0);
        right->addWidget(LblTRASkioSym[k], r, 1);
        right->addWidget(EditTRASkioL[k], r, 2);
        right->addWidget(NewUnit(QStringLiteral("mm"), PanelAdminSettings), r, 3);
        right->addWidget(
            NewSymbol(QStringLiteral("LblTRASkioUeSym") + n, QStringLiteral("ü"), PanelAdminSettings), r, 4);
        right->addWidget(EditTRASkioUe[k], r, 5);
        right->addWidget(NewUnit(QStringLiteral("mm"), PanelAdminSettings), r, 6);
        ++r;
    }
    heading(right, "LblWeldingSeamLength", r);
    for (int k = 0; k < 8; ++k) {
        const QString n = QString::number(k + 1);
        LblWas[k] = NewLabel(QStringLiteral("LblWas") + n, PanelAdminSettings);
        LblWas[k]->setWordWrap(false);
        LblWasSym[k] = NewSymbol(QStringLiteral("LblWasSym") + n, QStringLiteral("l"), PanelAdminSettings);
        EditWas[k] = NewEdit(QStringLiteral("EditWas") + n, 0, 1, false);
        right->addWidget(LblWas[k], r, 0);
        right->addWidget(LblWasSym[k], r, 1);
        right->addWidget(EditWas[k], r, 2);
        right->addWidget(NewUnit(QStringLiteral("mm"), PanelAdminSettings), r, 3);
        ++r;
    }
    right->setRowStretch(r, 1);
    outer->addWidget(PanelAdminSettings, 1);

    BtStandardValue = new QPushButton(this);
    BtStandardValue->setObjectName(QStringLiteral("BtStandardValue"));
    BtOK = new QPushButton(this);
    BtOK->setObjectName(QStringLiteral("BtOK"));
    BtCancel = new QPushButton(this);
    BtCancel->setObjectName(QStringLiteral("BtCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BtStandardValue);
    buttons->addStretch(1);
    buttons->addWidget(BtOK);
    buttons->addWidget(BtCancel);
    outer->addLayout(buttons);
    connect(BtOK, &QPushButton::clicked, this, &TSettingsForm::OnClickOK);
    connect(BtCancel, &QPushButton::clicked, this, &TSettingsForm::OnClickCancel);
    connect(BtStandardValue, &QPushButton::clicked, this, &TSettingsForm::OnClickStandardValue);
    // Fires for typing and for setText alike, so the overhangs follow the lengths while the user
    // is still editing.
    for (QLineEdit* e : EditTRASkioL)
        connect(e, &QLineEdit::textChanged, this, &TSettingsForm::UpdateOverhangs);
    for (QLineEdit* e : EditWas)
        connect(e, &QLineEdit::textChanged, this, &TSettingsForm::UpdateOverhangs);

    // With the window context the keys work whichever field of the form has the focus.
    auto* unlock = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_J), this);
    unlock->setContext(Qt::WindowShortcut);
    connect(unlock, &QShortcut::activated, this, &TSettingsForm::OnUnlockRequested);

    using kio::ui::SetTabNumber;
    SetTabNumber(ChBoxExpander, 1);
    // The ten fields take the numbers 2 to 11, directly before the fixed 12 below. Another field
    // in this list would need all later numbers moved up.
    int n = 2;
    for (QLineEdit* e :
         {EditYSConcreteSteel, EditYSSteel, EditYSCastSteel, EditYSSteelWeldedJoints, EditYSRedf_ybk,
          EditYSF_ytk, EditTSSteel, EditTSCastSteel, EditFTBThrustBearingToFontEdge, EditRTBL_l})
        SetTabNumber(e, n++);
    SetTabNumber(RadioBtZLCustomBuild, 12);
    SetTabNumber(RadioBtZLStandard, 13);
    SetTabNumber(EditZLBacklash, 14);
    SetTabNumber(EditF_t_, 15);
    // The tab key goes down all screw lengths first (16 to 23) and then down all seam lengths (24
    // to 31), not across the rows.
    for (int k = 0; k < 8; ++k) {
        SetTabNumber(EditTRASkioL[k], 16 + k);
        SetTabNumber(EditWas[k], 24 + k);
    }
    SetTabNumber(BtOK, 32);
    SetTabNumber(BtCancel, 33);
    SetTabNumber(BtStandardValue, 34);

    // Texts come before the size: ShowAdminPart measures the wrapped labels, which are empty until
    // they are translated.
    TranslationToFormObjects();
    ShowAdminPart(false);
}

TSettingsForm::~TSettingsForm() = default;

// Makes a right-aligned number field wide enough for nine characters. The check captures decimals
// and lowerLimit by value because it runs long after this call. All fields of the form share
// FLastClicked.
QLineEdit* TSettingsForm::NewEdit(const QString& name, int decimals, double lowerLimit, bool allowDecimals) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("000000,00")) + 12);
    // Bind expects the opposite of allowDecimals, hence the negation.
    TNumEditBinding::Bind(
        edit, !allowDecimals,
        [decimals, lowerLimit](QLineEdit* e) {
            TStandardFncUi::OnChangeNumValidation(e, decimals, lowerLimit, true);
        },
        &FLastClicked);
    return edit;
}

// Finds the labels by their kioTextKey property, so a label made by NewLabel needs no line here,
// whereas buttons and check boxes do. The form isn't measured again; that happens at the next
// ShowAdminPart.
void TSettingsForm::TranslationToFormObjects() {
    setWindowTitle(Tr("SettingsForm"));
    for (QLabel* label : findChildren<QLabel*>()) {
        const QString key = label->property("kioTextKey").toString();
        if (!key.isEmpty())
            label->setText(kio::ui::DisplayText(Tr(key.toStdString())));
    }
    ChBoxExpander->setText(Tr("ChBoxExpander"));
    RadioBtZLCustomBuild->setText(Tr("RadioBtZLCustomBuild"));
    RadioBtZLStandard->setText(Tr("RadioBtZLStandard"));
    BtStandardValue->setText(Tr("BtStandardValue"));
    BtOK->setText(Tr("BtOK"));
    BtCancel->setText(Tr("BtCancel"));
}

// Stores the record, lock state included, without touching the controls; a form already open keeps
// showing its old values.
void TSettingsForm::SetSettings(const TKIOSettings& settings) { FSettings = settings; }

// Used by the standard value button, and in place of a record that was never initialised.
void TSettingsForm::SetDefaultSettings(const TKIOSettings& settings) { FDefaultSettings = settings; }

// Asks isHidden, because isVisible would also be false whenever the form itself isn't on the
// screen.
bool TSettingsForm::IsAdminPartShown() const { return !PanelAdminSettings->isHidden(); }

void TSettingsForm::ShowAdminPart(bool shown) {
    PanelAdminSettings->setVisible(shown);
    LineAdminSettings->setVisible(shown);
    BtStandardValue->setVisible(shown);
    // Locked: a small dialog with the view option; unlocked: the administrator settings, as tall as
    // their wrapped labels need at the chosen width.
    const int width = shown ? 860 : 430;
    setMinimumSize(width, 0);
    // Makes the layout take in the visibility just changed before its height is asked for;
    // otherwise the height could be that of the previous state.
    layout()->activate();
    const int height =
        layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : sizeHint().height();
    setMinimumHeight(height);
    resize(width, height);
    // The size has changed, so the old position would no longer be centred.
    CenterOnOwner();
}

void TSettingsForm::CenterOnOwner() {
    // Without a parent the rectangle is invalid, and the form is centred on the screen's available
    // area instead.
    QRect area = parentWidget() ? parentWidget()->window()->frameGeometry() : QRect();
    if (const QScreen* s = screen()) {
        const QRect available = s->availableGeometry();
        if (!area.isValid())
            area = available;
        // Uses the frame's size, so the title bar counts when the form is fitted to the screen.
        QRect r(QPoint(0, 0), frameGeometry().size());
        r.moveCenter(area.center());
        // Whole on the screen, the title bar first.
        r.moveRight(std::min(r.right(), available.right()));
        // Bottom before top, and right before left, decides what a form larger than the screen
        // shows. With 800 pixels available from 0 and a form 900 high, moveBottom puts the top at
        // -100, and moveTop then brings it back to 0, so the lower end is what sticks out.
        r.moveBottom(std::min(r.bottom(), available.bottom()));
        r.moveLeft(std::max(r.left(), available.left()));
        r.moveTop(std::max(r.top(), available.top()));
        move(r.topLeft());
    }
}

// Fills the hidden administrator controls as well. A record that isn't initialised is replaced by
// the defaults; if those aren't initialised either, the controls stay as they are.
void TSettingsForm::FillControls(const TKIOSettings& given) {
    // A copy, because showEvent passes FSettings itself, which the next branch overwrites.
    TKIOSettings record = given;
    if (!record.IsInit) {
        FSettings = FDefaultSettings;
        record = FSettings;
    }
    if (!record.IsInit)
        return;
    ChBoxExpander->setChecked(record.IsExpander);
    auto show = [](QLineEdit* e, double v) { e->setText(TStandardFncUi::FloatToString(v, -1)); };
    show(EditYSConcreteSteel, record.YSConcreteSteel);
    show(EditYSSteel, record.YSSteel);
    show(EditYSCastSteel, record.YSCastSteel);
    show(EditYSSteelWeldedJoints, record.YSSteelWeldedJoints);
    show(EditYSRedf_ybk, record.YSRedf_ybk);
    show(EditYSF_ytk, record.YSF_ytk);
    show(EditTSSteel, record.TSSteel);
    show(EditTSCastSteel, record.TSCastSteel);
    show(EditFTBThrustBearingToFontEdge, record.FTBThrustBearingToFontEdge);
    show(EditRTBL_l, record.RTBL_l);
    show(EditZLBacklash, record.ZLBacklash);
    show(EditF_t_, record.F_t_);
    for (int k = 0; k < 8; ++k) {
        show(EditTRASkioL[k], record.LKio[k]);
        show(EditWas[k], record.Lws[k]);
    }
    if (record.ZLStandard)
        RadioBtZLStandard->setChecked(true);
    else
        RadioBtZLCustomBuild->setChecked(true);
    // Called explicitly since setText with an unchanged text emits no textChanged.
    UpdateOverhangs();
}

// Writes over the existing record, so fields without a control, such as IsPassword, keep their
// values. Setting IsInit makes the next FillControls use this record and not the defaults.
void TSettingsForm::TakeControls() {
    FSettings.IsInit = true;
    FSettings.IsExpander = ChBoxExpander->isChecked();
    // A text that can't be read leaves the field at its old value. OnClickOK doesn't get this far
    // with such a text, as Validate refuses it.
    auto take = [](const QLineEdit* e, double& field) {
        double v = 0;
        if (TStandardFncUi::TryStringToFloat(e->text(), v))
            field = v;
    };
    take(EditYSConcreteSteel, FSettings.YSConcreteSteel);
    take(EditYSSteel, FSettings.YSSteel);
    take(EditYSCastSteel, FSettings.YSCastSteel);
    take(EditYSSteelWeldedJoints, FSettings.YSSteelWeldedJoints);
    take(EditYSRedf_ybk, FSettings.YSRedf_ybk);
    take(EditYSF_ytk, FSettings.YSF_ytk);
    take(EditTSSteel, FSettings.TSSteel);
    take(EditTSCastSteel, FSettings.TSCastSteel);
    take(EditFTBThrustBearingToFontEdge, FSettings.FTBThrustBearingToFontEdge);
    take(EditRTBL_l, FSettings.RTBL_l);
    take(EditZLBacklash, FSettings.ZLBacklash);
    take(EditF_t_, FSettings.F_t_);
    for (int k = 0; k < 8; ++k) {
        take(EditTRASkioL[k], FSettings.LKio[k]);
        take(EditWas[k], FSettings.Lws[k]);
    }
    FSettings.ZLStandard = RadioBtZLStandard->isChecked();
}

// Overhang of the adjusting screw beyond the profile's mid-height: ü = l - h/2 (mm), shown as it is,
// also when it is negative.
void TSettingsForm::UpdateOverhangs() {
    // The height h belongs to the anchor size, so the model is set and precalculated before GetH
    // is read. With l = 90 and h = 200 the field shows -10.
    for (int k = 0; k < 8; ++k) {
        FDefaultKio->SetModel(k + 1);
        FDefaultKio->PreCalculateModelDB(true);
        double l = 0;
        // While the length can't be read, for instance when it is empty in the middle of typing,
        // the last overhang stays.
        if (TStandardFncUi::TryStringToFloat(EditTRASkioL[k]->text(), l))
            EditTRASkioUe[k]->setText(TStandardFncUi::FloatToString(l - FDefaultKio->GetH() / 2.0, 0));
    }
}

// Checks every value field and returns one message, or an empty string if all is well. With mark
// set it also updates the marks on the labels; without it the form isn't changed, which
// ValidationMessage relies on.
QString TSettingsForm::CollectErrors(bool mark) {
    struct TGroup {
        QString heading;
        QString entries;
    };
    // The result is used without a test for null, so the names below must match those given to
    // NewLabel in the constructor.
    auto label = [this](const char* name) { return findChild<QLabel*>(QString::fromLatin1(name)); };
    // Tests only whether the text is a number; lower limits are the business of the fields' own
    // check. MarkLabel is called for good values too, which clears a mark left from an earlier
    // run.
    auto check = [&](TGroup& group, const QLineEdit* edit, QLabel* lbl, const QString& entryText) {
        bool ok = false;
        Parse(edit, ok);
        if (mark)
            kio::ui::MarkLabel(lbl, !ok);
        if (!ok)
            group.entries += LineBreak + QStringLiteral("- ") + entryText;
        return ok;
    };
    TGroup yield{label("LblCharacteristicYieldStrength")->text(), {}};
    TGroup tensile{label("LblCharacteristicTensileStrength")->text(), {}};
    TGroup front{label("LblFrontThrustBearing")->text(), {}};
    TGroup rear{label("LblRearTensionBearing")->text(), {}};
    TGroup zline{label("LblZLine")->text(), {}};
    TGroup screws{label("LblToleranceRangeAdjustmentScrew")->text(), {}};
    TGroup welds{label("LblWeldingSeamLength")->text(), {}};

    const std::pair<QLineEdit*, const char*> yields[] = {
        {EditYSConcreteSteel, "LblYSConcreteSteel"}, {EditYSSteel, "LblYSSteel"},
        {EditYSCastSteel, "LblYSCastSteel"},         {EditYSSteelWeldedJoints, "LblYSSteelWeldedJoints"},
        {EditYSRedf_ybk, "LblYSRedf_ybk"},           {EditYSF_ytk, "LblYSF_ytk"},
    };
    for (const auto& [edit, name] : yields) {
        const bool ok = check(yield, edit, label(name), label(name)->text());
        // The weld strength may not exceed the smaller of the strip and bar yield strengths.
        if (ok && edit == EditYSSteelWeldedJoints) {
            // Equal strengths pass. With 355 for the strip, 500 for the bar and 400 for the weld,
            // the limit is 355 and the weld strength is reported. A strip or bar value that can't
            // be read counts as 0, so a positive weld strength is reported as well.
            bool okSteel = false, okBar = false, okWeld = false;
            const double steel = Parse(EditYSSteel, okSteel);
            const double bar = Parse(EditYSF_ytk, okBar);
            const double weld = Parse(EditYSSteelWeldedJoints, okWeld);
            if ((okWeld ? weld : 0.0) > std::min(okSteel ? steel : 0.0, okBar ? bar : 0.0)) {
                // Must come after check, which has just cleared this label's mark because the text
                // itself was a number.
                if (mark)
                    kio::ui::MarkLabel(label(name), true);
                yield.entries += LineBreak + QStringLiteral("- ") + label(name)->text();
            }
        }
    }
    check(tensile, EditTSSteel, label("LblTSSteel"), label("LblTSSteel")->text());
    check(tensile, EditTSCastSteel, label("LblTSCastSteel"), label("LblTSCastSteel")->text());
    check(front, EditFTBThrustBearingToFontEdge, label("LblFTBThrustBearingToFontEdge"),
          label("LblFTBThrustBearingToFontEdge")->text());
    check(rear, EditRTBL_l, label("LblRTBL_l"), label("LblRTBL_l")->text());
    check(zline, EditZLBacklash, label("LblZLBacklash"), label("LblZLBacklash")->text());
    check(zline, EditF_t_, label("LblF_t_"), label("LblF_t_")->text());
    for (int k = 0; k < 8; ++k) {
        // The mark goes on the symbol beside the field, while the message names both the size and
        // the symbol.
        check(screws, EditTRASkioL[k], LblTRASkioSym[k],
              LblTRASkio[k]->text() + QStringLiteral(" ") + LblTRASkioSym[k]->text());
        check(welds, EditWas[k], LblWasSym[k],
              LblWas[k]->text() + QStringLiteral(" ") + LblWasSym[k]->text());
    }

    QString message;
    // The order of this list is the order in the message; groups without an entry are left out
    // along with their heading.
    for (const TGroup* g : {&yield, &tensile, &front, &rear, &zline, &screws, &welds})
        if (!g->entries.isEmpty())
            message += LineBreak + LineBreak + g->heading + QStringLiteral(":") + g->entries;
    return message.isEmpty() ? QString() : Tr("FormValuesNotSet") + message;
}

// The cast is possible because CollectErrors without marking changes nothing in the form.
QString TSettingsForm::ValidationMessage() const {
    return const_cast<TSettingsForm*>(this)->CollectErrors(false);
}

// Marks the labels in either case; showMessage only decides about the message box. Showing the
// form and filling in standard values mark silently, OK speaks up.
bool TSettingsForm::Validate(bool showMessage) {
    const QString message = CollectErrors(true);
    if (message.isEmpty())
        return true;
    if (showMessage)
        kio::ui::ShowErrorMessage(this, message);
    return false;
}

void TSettingsForm::OnUnlockRequested() {
    if (FSettings.IsPassword)
        return;
    // Keeps a cancelled prompt, which leaves this empty, apart from an empty text that was
    // confirmed and is still checked.
    std::optional<QString> typed;
    if (PasswordPrompt()) {
        typed = PasswordPrompt()();
    } else {
        QInputDialog box(this);
        box.setObjectName(QStringLiteral("InputBoxPassword"));
        box.setWindowTitle(Tr("InputBoxPassword"));
        box.setLabelText(Tr("LblPassword"));
        box.setTextEchoMode(QLineEdit::Password);
        box.setTextValue(QString());
        box.setOkButtonText(Tr("BtOK"));
        box.setCancelButtonText(Tr("BtCancel"));
        if (box.exec() == QDialog::Accepted)
            typed = box.textValue();
    }
    if (typed)
        TryUnlock(*typed);
}

// Returns true at once if already unlocked, without checking the text. A wrong password leaves the
// form and the record as they were.
bool TSettingsForm::TryUnlock(const QString& typed) {
    if (FSettings.IsPassword)
        return true;
    // The hash derivation takes a moment on purpose.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = TInstallationSettings::Instance().CheckAdminPassword(typed);
    // Restored before the result is looked at, so both outcomes remove the wait cursor; override
    // cursors are stacked and would otherwise stay.
    QApplication::restoreOverrideCursor();
    if (!ok)
        return false;
    // Takes effect at once, without OK. FWasPasswordSet is left alone on purpose of Cancel, which
    // needs the earlier state. The controls were filled at showing, so the panel can appear as it
    // is.
    FSettings.IsPassword = true;
    ShowAdminPart(true);
    emit SettingsChanged();
    return true;
}

// Starts a new round of editing: it notes the lock state first, then sizes the form, fills the
// controls and marks the result. Validate has to follow FillControls, or the marks would belong to
// the old texts.
void TSettingsForm::showEvent(QShowEvent* event) {
    FWasPasswordSet = FSettings.IsPassword;
    FIsPressedStandardValue = false;
    ShowAdminPart(FSettings.IsPassword);
    FillControls(FSettings);
    Validate(false);
    QDialog::showEvent(event);
}

// With initialised defaults only the controls change here; the record follows on OK, so Cancel
// still drops the standard values.
void TSettingsForm::OnClickStandardValue() {
    FIsPressedStandardValue = true;
    FillControls(FDefaultSettings);
    Validate(false);
}

// With a bad value the form stays open and the record is untouched.
void TSettingsForm::OnClickOK() {
    if (!Validate(true))
        return;
    // Going back to standard values also takes over the lock state of the defaults, but not before
    // OK. The flag is cleared at the next showing, so later edits by hand don't undo it.
    if (FIsPressedStandardValue)
        FSettings.IsPassword = FDefaultSettings.IsPassword;
    TakeControls();
    // Hidden before the signal, so receivers find the form closed. It isn't destroyed and can be
    // shown again.
    hide();
    emit SettingsChanged();
}

void TSettingsForm::OnClickCancel() {
    // An unlock made in this showing is given up with the edits.
    FSettings.IsPassword = FWasPasswordSet;
    // Edits live only in the controls and need no undoing, as the next showing fills them again
    // from FSettings.
    hide();
    emit SettingsChanged();
}

// The window's close button counts as Cancel: the lock state is put back before the signal tells
// others to read it.
void TSettingsForm::closeEvent(QCloseEvent* event) {
    FSettings.IsPassword = FWasPasswordSet;
    QDialog::closeEvent(event);
    emit SettingsChanged();
}

void TSettingsForm::keyPressEvent(QKeyEvent* event) {
    // Handled here because QDialog's own answer to Escape is a plain reject, which would neither
    // restore the lock state nor emit SettingsChanged.
    if (event->key() == Qt::Key_Escape) {
        OnClickCancel();
        return;
    }
    TTabOrderDialog::keyPressEvent(event);
}
