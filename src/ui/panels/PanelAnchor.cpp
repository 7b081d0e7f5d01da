/*
 * Lets the user choose the anchor's size, length, version and modality, with extra fields for a
 * special anchor and an entered length. The item indices of the boxes double as model and version
 * numbers, so ShowCase, ReadCase and the visibility rules depend on the item order built in the
 * constructor. ReadCase compares the size and length boxes with what ShowCase would display and
 * writes only a difference, which keeps stored values the boxes cannot show.
 * UpdateNonStandardSizeItem has to run before a case is displayed, because it adds or removes the
 * special item according to the lock.
 */
#include "PanelAnchor.h"

#include "ClassKio.h"
#include "ClassKioRadioButton.h"
#include "ClassStandardFncUi.h"
#include "KioStyle.h"
#include "KioTr.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kio::ui {

using namespace panel;

namespace {

// The special-anchor fields in the order of TKIOSpecialAnchor: control name and symbol.
struct TSpecialField {
    const char* name;
    const char* symbol;
};
// The row index is also the element number of TKioInput::SpecialAnchor, which selects unit and
// stored value, so moving a row would tie its caption to another dimension.
constexpr TSpecialField SpecialFields[TAnchorPanel::SpecialSizeFieldCount] = {
    {"H", "h"},
    {"B", "b"},
    {"B2", "b<sub>2</sub>"},
    {"T", "t"},
    {"R", "r"},
    {"C_nom_i", "c<sub>nom,i</sub>"},
    {"C_nom_e", "c<sub>nom,e</sub>"},
    {"Phi", "ϕ"},
    {"I", "i"},
    {"O", "o"},
    {"D_con", "d<sub>con</sub>"},
    {"El_con", "ℓ<sub>con</sub>"},
    {"A", "a<sub>w</sub>"},
    {"D_1", "d<sub>1</sub>"},
    {"A_Sp_S", "A<sub>Sp</sub>=S"},
    {"D_w", "d<sub>w</sub>"},
    {"A_sp", "a<sub>sp</sub>"},
    {"B_sp", "b<sub>sp</sub>"},
    {"A_tp", "a<sub>tp</sub>"},
    {"T_tp", "t<sub>tp</sub>"},
    {"D_s", "M"},
    {"S", "S"},
    {"N_t", "n<sub>t</sub>"},
    {"H_t", "h<sub>t</sub>"},
    {"B_t", "b<sub>t</sub>"},
    {"T_t", "t<sub>t</sub>"},
    {"G_t", "g<sub>t</sub>"},
    {"C_t", "c<sub>t</sub>"},
    {"El_t", "ℓ<sub>t</sub>"},
    {"L_t", "L<sub>t</sub>"},
    {"S_t_t_t", "s<sub>t</sub>-t<sub>t</sub>"},
    {"D_L", "d<sub>L</sub>"},
    {"D_J", "d<sub>J</sub>"},
    {"L_ws", "ℓ<sub>ws</sub>"},
};
// Index of T in the table: H, B and B2 take 0 to 2. A row inserted before it would shift it.
constexpr int ThicknessField = 3; // t: the special length is checked again after it

} // namespace

TAnchorPanel::TAnchorPanel(const TPanelContext& context)
    : TInputPanel(QStringLiteral("PanelPSMAnchor"), context) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* sizeRow = new QWidget(this);
    sizeRow->setObjectName(QStringLiteral("PanelAnchorSize"));
    auto* sizeGrid = NewInputGrid(sizeRow);
    sizeGrid->setContentsMargins(10, 8, 10, 4);
    CBoxAnchorSize = NewCombo(QStringLiteral("CBoxAnchorSize"), sizeRow);
    CBoxAnchorSize->addItem(QString());
    // Each item sits at the index of its model, so KIO - 3 is item 3 and ReadCase can pass the
    // index straight to SetModel.
    for (int k = 1; k <= 8; ++k)
        CBoxAnchorSize->addItem(QStringLiteral("KIO - %1").arg(k));
    sizeGrid->addWidget(NewLabel(QStringLiteral("LblAnchorSize"), sizeRow), 0, 0);
    sizeGrid->addWidget(CBoxAnchorSize, 0, 1);
    layout->addWidget(sizeRow);
    RegisterControl(TKioInput::Model, -1, CBoxAnchorSize);

    PanelAnchorSpecialSize = new QWidget(this);
    PanelAnchorSpecialSize->setObjectName(QStringLiteral("PanelAnchorSpecialSize"));
    auto* specialGrid = new QGridLayout(PanelAnchorSpecialSize);
    specialGrid->setContentsMargins(10, 4, 10, 4);
    specialGrid->setHorizontalSpacing(6);
    specialGrid->setVerticalSpacing(4);
    LblAnchorSpecialSize = NewLabel(QStringLiteral("LblAnchorSpecialSize"), PanelAnchorSpecialSize);
    LblAnchorSpecialSize->setProperty("kioHeading", true);
    specialGrid->addWidget(LblAnchorSpecialSize, 0, 0, 1, 7);
    const TKioInputRow& special = KioInput(TKioInput::SpecialAnchor);
    const int rows = (SpecialSizeFieldCount + 1) / 2;
    for (int i = 0; i < SpecialSizeFieldCount; ++i) {
        const QString name = QString::fromLatin1(SpecialFields[i].name);
        const QString symbol = QString::fromUtf8(SpecialFields[i].symbol);
        const std::string_view unit = InputUnit(special, i);
        auto field = std::make_unique<TInputField>();
        field->Input = TKioInput::SpecialAnchor;
        field->Element = i;
        field->Symbol = NewSymbol(QStringLiteral("LblAnchor") + name, symbol, PanelAnchorSpecialSize);
        field->Edit = NewEdit(QStringLiteral("EditAnchor") + name, PanelAnchorSpecialSize);
        field->Edit->setFixedWidth(field->Edit->fontMetrics().horizontalAdvance(QStringLiteral("00000")) +
                                   14);
        field->Unit =
            NewUnit(QStringLiteral("LblAnchorUnit") + name,
                    QString::fromUtf8(unit.data(), static_cast<int>(unit.size())), PanelAnchorSpecialSize);
        field->Label = field->Symbol;
        // The fields run down the left half and then the right one. With 34 fields rows is 17: i =
        // 16 lands in row 17 at column 0, i = 17 in row 1 at column 4.
        const int row = 1 + i % rows;
        const int col = i < rows ? 0 : 4;
        specialGrid->addWidget(field->Symbol, row, col);
        specialGrid->addWidget(field->Edit, row, col + 1);
        specialGrid->addWidget(field->Unit, row, col + 2);
        RegisterControl(TKioInput::SpecialAnchor, i, field->Edit, symbol);
        FFields.push_back(std::move(field));
        // FFields owns the field; FSpecial keeps a plain pointer for access by element, valid
        // because the object does not move when the vector grows.
        FSpecial[i] = FFields.back().get();
        if (i == ThicknessField)
            Bind(*FSpecial[i], [this, f = FSpecial[i]](QLineEdit*) {
                // The thickness is clamped first, then the length is checked. FSpecialLength is
                // set only further down, but it is read when the check runs, not when it is bound.
                RowEndOfEdit(*f);
                OnChangeAnchorSpecialLength(FSpecialLength->Edit);
            });
        else
            Bind(*FSpecial[i]);
    }
    specialGrid->setColumnMinimumWidth(3, 16);
    specialGrid->setColumnStretch(3, 1);
    specialGrid->setColumnStretch(7, 1);
    layout->addWidget(PanelAnchorSpecialSize);

    auto* lengthRow = new QWidget(this);
    lengthRow->setObjectName(QStringLiteral("PanelAnchorLength"));
    auto* lengthGrid = NewInputGrid(lengthRow);
    lengthGrid->setContentsMargins(10, 4, 10, 4);
    CBoxAnchorLength = NewCombo(QStringLiteral("CBoxAnchorLength"), lengthRow);
    // Item 0 means automatic, item 1 an entered length; both get their text in ApplyLanguage.
    CBoxAnchorLength->addItem(QString());
    CBoxAnchorLength->addItem(QString());
    lengthGrid->addWidget(NewLabel(QStringLiteral("LblAnchorLength"), lengthRow), 0, 0);
    lengthGrid->addWidget(CBoxAnchorLength, 0, 1);
    layout->addWidget(lengthRow);
    RegisterControl(TKioInput::ModelLengthMethod, -1, CBoxAnchorLength);

    PanelAnchorSpecialLength = new QWidget(this);
    PanelAnchorSpecialLength->setObjectName(QStringLiteral("PanelAnchorSpecialLength"));
    auto* specialLengthGrid = NewInputGrid(PanelAnchorSpecialLength);
    specialLengthGrid->setContentsMargins(10, 4, 10, 4);
    FSpecialLength = &AddField(specialLengthGrid, 0, TKioInput::ModelSpecialLength,
                               QStringLiteral("LblAnchorSpecialLength"), "LblAnchorSpecialLength", nullptr,
                               -1, QStringLiteral("EditAnchorSpecialLength"));
    FSpecialLength->Symbol->setObjectName(QStringLiteral("LblAnchorSpecialLengthSym"));
    FSpecialLength->Unit->setObjectName(QStringLiteral("LblAnchorSpecialLengthUnit"));
    Bind(*FSpecialLength, [this](QLineEdit* e) { OnChangeAnchorSpecialLength(e); });
    layout->addWidget(PanelAnchorSpecialLength);

    auto* kind = new QWidget(this);
    kind->setObjectName(QStringLiteral("PanelAnchorKind"));
    auto* kindGrid = NewInputGrid(kind);
    kindGrid->setContentsMargins(10, 4, 10, 10);
    LblAnchorVersion = NewLabel(QStringLiteral("LblAnchorVersion"), kind);
    CBoxAnchorVersion = NewCombo(QStringLiteral("CBoxAnchorVersion"), kind);
    // The order has to match the values of TKIOAnchorVersion, because ShowCase and ReadCase cast
    // between item index and version.
    CBoxAnchorVersion->addItem(QString());
    CBoxAnchorVersion->addItem(QStringLiteral("Normal"));
    CBoxAnchorVersion->addItem(QStringLiteral("Attika"));
    kindGrid->addWidget(LblAnchorVersion, 0, 0);
    kindGrid->addWidget(CBoxAnchorVersion, 0, 1);
    kindGrid->addWidget(NewLabel(QStringLiteral("LblAnchorModality"), kind), 1, 0);
    RegisterControl(TKioInput::AnchorVersion, -1, CBoxAnchorVersion);
    layout->addWidget(kind);

    // The modality buttons, made at run time.
    RadioBtAnchorModalityNotAdjustable = new TKioRadioButton(kind, true);
    RadioBtAnchorModalityNotAdjustable->setObjectName(QStringLiteral("RadioBtAnchorModalityNotAdjustable"));
    TKioRadioButton::SetRadioButtonData(RadioBtAnchorModalityNotAdjustable, kind,
                                        Tr("RadioBtAnchorModalityStandard"), 121, 22, QPoint(240, 32));
    // ApplyLanguage reads the text key from this property; here the key differs from the object
    // name.
    RadioBtAnchorModalityNotAdjustable->setProperty("kioTextKey",
                                                    QStringLiteral("RadioBtAnchorModalityStandard"));
    RadioBtAnchorModalityAdjustable = new TKioRadioButton(kind, false);
    RadioBtAnchorModalityAdjustable->setObjectName(QStringLiteral("RadioBtAnchorModalityAdjustable"));
    TKioRadioButton::SetRadioButtonData(RadioBtAnchorModalityAdjustable, kind,
                                        Tr("RadioBtAnchorModalityAdjustable"), 121, 22, QPoint(240, 58));
    RadioBtAnchorModalityAdjustable->setProperty("kioTextKey",
                                                 QStringLiteral("RadioBtAnchorModalityAdjustable"));
    RadioBtAnchorModalityNotAdjustable->AddGroupMember(RadioBtAnchorModalityAdjustable);
    kindGrid->addWidget(RadioBtAnchorModalityNotAdjustable, 1, 1);
    kindGrid->addWidget(RadioBtAnchorModalityAdjustable, 2, 1);

    // The watching starts after the items are added, so building the boxes sends no ValueChanged.
    // It is also connected before UpdateAnchorPanels: a directly connected listener therefore runs
    // before the special panels are shown or hidden.
    for (QWidget* w :
         std::initializer_list<QWidget*>{CBoxAnchorSize, CBoxAnchorLength, CBoxAnchorVersion,
                                         RadioBtAnchorModalityNotAdjustable, RadioBtAnchorModalityAdjustable})
        WatchControl(w);
    connect(CBoxAnchorSize, &QComboBox::currentIndexChanged, this, &TAnchorPanel::UpdateAnchorPanels);
    connect(CBoxAnchorLength, &QComboBox::currentIndexChanged, this, &TAnchorPanel::UpdateAnchorPanels);
    connect(CBoxAnchorVersion, &QComboBox::currentIndexChanged, this, &TAnchorPanel::VersionChanged);
    // Both boxes stand at item 0, so the special size and the special length start hidden.
    UpdateAnchorPanels();
}

bool TAnchorPanel::IsAttika() const { return CBoxAnchorVersion->currentIndex() == 2; }

// Goes by the box indices and not by visibility, so the answer also holds while the whole panel is
// hidden.
bool TAnchorPanel::NeedsSpecialLength() const {
    return CBoxAnchorSize->currentIndex() == NonStandardSizeItem || CBoxAnchorLength->currentIndex() == 1;
}

void TAnchorPanel::UpdateAnchorPanels() {
    PanelAnchorSpecialSize->setVisible(CBoxAnchorSize->currentIndex() == NonStandardSizeItem);
    // The special anchor always needs its length: the field is shown with it.
    PanelAnchorSpecialLength->setVisible(NeedsSpecialLength());
}

// Gives the item that stands for the case, which ShowCase selects and ReadCase uses to detect a
// change. Item 0, automatic, is also the answer for a model that has no item in the box.
int TAnchorPanel::SizeItemFor(const TKio& kio) const {
    if (kio.GetModelAutomatic())
        return 0;
    const int item = kio.GetModel();
    // The special anchor shows as automatic while the settings are locked.
    if (item == NonStandardSizeItem && !FContext.IsUnlocked())
        return 0;
    return item >= 0 && item < CBoxAnchorSize->count() ? item : 0;
}

// Gives 0 for the special size, whose length field is shown in any case.
int TAnchorPanel::LengthItemFor(const TKio& kio, int sizeItem) const {
    if (sizeItem == NonStandardSizeItem)
        return 0;
    if (kio.GetModelLengthMethod() == TKIOModelLength::AUTOMATIC_MODEL_LENGTH)
        return 0;
    if (kio.GetModelLengthMethod() == TKIOModelLength::INPUT)
        return 1;
    // Another method has no item: returning the current one leaves the box alone in ShowCase and
    // makes ReadCase see no change, so the stored method survives.
    return CBoxAnchorLength->currentIndex();
}

void TAnchorPanel::ShowCase(const TKio& kio) {
    const TFilling filling(*this);
    // Has to come first, since SizeItemFor checks against the number of items. With nullptr the
    // case itself stays unchanged when the special item is dropped.
    UpdateNonStandardSizeItem(nullptr);
    const int sizeItem = SizeItemFor(kio);
    CBoxAnchorSize->setCurrentIndex(sizeItem);
    CBoxAnchorLength->setCurrentIndex(LengthItemFor(kio, sizeItem));
    // VersionChanged goes out here if the index changes, because TFilling holds back only
    // ValueChanged.
    CBoxAnchorVersion->setCurrentIndex(static_cast<int>(kio.GetAnchorVersion()));
    if (kio.GetModalityAdjustable())
        RadioBtAnchorModalityAdjustable->setChecked(true);
    else
        RadioBtAnchorModalityNotAdjustable->setChecked(true);
    for (TInputField* f : FSpecial)
        ShowField(*f, kio);
    ShowField(*FSpecialLength, kio);
    UpdateAnchorPanels();
}

void TAnchorPanel::ReadCase(TKio& kio) const {
    const int sizeItem = CBoxAnchorSize->currentIndex();
    // With the settings locked, a stored model 9 gives item 0 here. The box shows 0 as well, so
    // nothing is written and the case keeps its model.
    const int shownSize = SizeItemFor(kio);
    if (sizeItem != shownSize) {
        if (sizeItem <= 0) {
            kio.SetModelAutomatic(true);
        } else {
            kio.SetModel(sizeItem);
            kio.SetModelAutomatic(false);
        }
    }
    const int lengthItem = CBoxAnchorLength->currentIndex();
    // With the special size this expects item 0, so a box at 0 keeps a stored INPUT, while a box
    // at 1 writes INPUT.
    if (lengthItem != LengthItemFor(kio, sizeItem))
        kio.SetModelLengthMethod(lengthItem == 1 ? TKIOModelLength::INPUT
                                                 : TKIOModelLength::AUTOMATIC_MODEL_LENGTH);
    // A box without a selection has index -1 and leaves the version alone.
    if (const int version = CBoxAnchorVersion->currentIndex(); version >= 0)
        kio.SetAnchorVersion(static_cast<TKIOAnchorVersion>(version));
    kio.SetModalityAdjustable(RadioBtAnchorModalityAdjustable->isChecked());
    // Read even when hidden: ReadField leaves a field alone whose text still matches the stored
    // value.
    for (const TInputField* f : FSpecial)
        ReadField(*f, kio);
    // The entered length, while its field is shown.
    if (NeedsSpecialLength())
        ReadField(*FSpecialLength, kio);
}

void TAnchorPanel::CheckComplete(TCompleteness& report) const {
    const bool special = CBoxAnchorSize->currentIndex() == NonStandardSizeItem;
    if (special) {
        // The loop runs to the end instead of stopping at the first gap, so the symbol of each
        // field is marked or cleared; the heading gets one combined result.
        bool all = true;
        for (const TInputField* f : FSpecial) {
            const bool present = HasNumber(f->Edit);
            MarkLabel(f->Symbol, !present);
            all = all && present;
        }
        report.Require(TCompleteness::Anchor, LblAnchorSpecialSize, all);
    }
    if (NeedsSpecialLength())
        report.Require(TCompleteness::Anchor, FSpecialLength->Label, HasNumber(FSpecialLength->Edit));
    report.Require(TCompleteness::Anchor, LblAnchorVersion, CBoxAnchorVersion->currentIndex() > 0);
}

void TAnchorPanel::ResetMissingMarks() {
    MarkLabel(FSpecialLength->Label, false);
    MarkLabel(LblAnchorVersion, false);
}

// A customised anchor length comes in steps of 50 mm, within the row's limits: its locked maximum
// while the settings are locked.
void TAnchorPanel::OnChangeAnchorSpecialLength(QLineEdit* edit) {
    const TKioInputRow& row = FSpecialLength->Row();
    const TKioRange clamp = ClampOf(row);
    // Below the minimum before rounding: the rounding works on the digits of a positive number.
    TStandardFncUi::OnChangeNumValidation(edit, 0, clamp.Min, true);
    const QString text = edit->text();
    if (text.size() > 2 && TStandardFncUi::IsNumber(text)) {
        const QString lastTwo = text.right(2);
        if (lastTwo != QLatin1String("00") && lastTwo != QLatin1String("50")) {
            const int r = lastTwo.toInt();
            const long long hundreds = text.left(text.size() - 2).toLongLong();
            // 1224 becomes 1200, 1225 to 1275 become 1250 and 1276 becomes 1300.
            long long rounded = hundreds * 100;
            if (r >= 25 && r <= 75)
                rounded += 50;
            else if (r > 75)
                rounded += 100;
            // This triggers textChanged, so the rounding is signalled like typing.
            edit->setText(QString::number(rounded));
        }
    }
    // Rounding can leave the limits, so both are checked again: with a maximum of 1290, 1280 would
    // go to 1300 and come back as 1290.
    TStandardFncUi::OnChangeNumValidation(edit, row.Decimals, clamp.Min, true);
    TStandardFncUi::OnChangeNumValidation(edit, row.Decimals, clamp.Max, false);
}

void TAnchorPanel::UpdateNonStandardSizeItem(TKio* shown) {
    if (FContext.IsUnlocked()) {
        // The count test keeps repeated calls from adding the item twice.
        if (CBoxAnchorSize->count() < NonStandardSizeItem + 1)
            CBoxAnchorSize->addItem(Tr("LBoxItemNonStandard"));
        return;
    }
    if (CBoxAnchorSize->count() <= NonStandardSizeItem)
        return;
    if (CBoxAnchorSize->currentIndex() == NonStandardSizeItem) {
        // Selected before the removal, or the combo box would pick another item by itself. Outside
        // a filling this sends ValueChanged before the shown case is updated below.
        CBoxAnchorSize->setCurrentIndex(0);
        // Locked, the special anchor is no choice: the member shown goes back to the automatic size,
        // and no longer holds model 9, which the lock rule refuses.
        if (shown) {
            shown->SetModelAutomatic(true);
            shown->SetModel(1);
        }
    }
    CBoxAnchorSize->removeItem(NonStandardSizeItem);
}

void TAnchorPanel::ApplyLanguage() {
    // The base class handles labels and buttons; box items have no key and are set here by index.
    // The KIO, Normal and Attika items keep their fixed texts.
    TInputPanel::ApplyLanguage();
    const QString pleaseSelect = Tr("LBoxItemPleaseSelect");
    CBoxAnchorSize->setItemText(0, Tr("LBoxItemAutomatic"));
    if (CBoxAnchorSize->count() > NonStandardSizeItem)
        CBoxAnchorSize->setItemText(NonStandardSizeItem, Tr("LBoxItemNonStandard"));
    CBoxAnchorLength->setItemText(0, Tr("LBoxItemAutomatic"));
    CBoxAnchorLength->setItemText(1, Tr("LBoxItemNonStandard"));
    CBoxAnchorVersion->setItemText(0, pleaseSelect);
}

QList<QWidget*> TAnchorPanel::FocusChain() const {
    // Hidden fields are listed too, so the order does not depend on the current choice.
    QList<QWidget*> chain{CBoxAnchorSize};
    // The special-size fields but the last (L_ws has no number).
    for (int i = 0; i < SpecialSizeFieldCount - 1; ++i)
        chain << FSpecial[i]->Edit;
    chain << CBoxAnchorLength << FSpecialLength->Edit << CBoxAnchorVersion
          << RadioBtAnchorModalityNotAdjustable << RadioBtAnchorModalityAdjustable;
    return chain;
}

} // namespace kio::ui
