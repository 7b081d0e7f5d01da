/*
 * Shows the calculated anchors as a tree of models, lengths and proofs, with a map of all results
 * above it, and lets the user pick one. SetKioModelResultDB stores the results,
 * CreateKioResultView builds the rows and the list that ties each length row to its map position,
 * and a preselection follows. Clicks in the tree, picks in the map, the uncheck button and
 * cancelling all go through Choose, which sets FSelectedItem and lets ShowChoice bring tree, map
 * and head label into line. FIsShowingChoice keeps the selection signals raised by that update
 * from being taken as new choices. GetSelectedKIOResult turns the selected row into the result
 * handed out.
 */
#include "KioResultForm.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "KioArtwork.h"
#include "KioResultDetailsForm.h"
#include "KioResultText.h"
#include "KioTr.h"
#include "KioUtilisationLegend.h"
#include "KioUtilisationMap.h"

namespace {

using kio::ui::Tr;

// Lengths in mm, equal within the relative tolerance the project reader uses for a saved pick.
bool SameLength(double a, double b) {
    // The tolerance grows with the larger length: at 1000 mm it is 1e-9 mm. Below 1 mm the floor
    // of 1e-12 applies, so two zeros still compare as equal.
    return std::abs(a - b) <= std::max(1e-12, 1e-12 * std::max(std::abs(a), std::abs(b)));
}

// The colour decision of the calculation: red unless the result is suitable.
bool IsRed(const TKIOResult& r) { return !IsResultSuitable(r); }

} // namespace

// TAlphaColors Darkgreen and Darkred, the colours of a passed and a failed verdict.
const QColor TKioResultTreeViewItem::DarkGreen(0x00, 0x64, 0x00);
const QColor TKioResultTreeViewItem::DarkRed(0x8B, 0x00, 0x00);

// The "nothing chosen" row: a length row around an empty result. The form keeps one of these
// outside the tree so that FSelectedItem can point to a real item even without a choice.
TKioResultTreeViewItem::TKioResultTreeViewItem() : FLevel(TLevel::Length) {
    FKioResult = EmptyKIOResult();
    FKioResult.MaxWorkload = 0;
}

// A model row carries the best result of its model, so choosing the model row chooses that length.
TKioResultTreeViewItem::TKioResultTreeViewItem(int model, const TKIOResult& best)
    : FLevel(TLevel::Model), FModel(model), FKioResult(best) {}

TKioResultTreeViewItem::TKioResultTreeViewItem(const TKIOResult& result)
    : FLevel(TLevel::Length), FModel(result.Model), FKioResult(result) {}

// `shown` is the result of the length with its utilisation fields replaced by those of this proof.
// It must not be handed out as the chosen anchor; GetSelectedKIOResult goes to the parent row for
// that.
TKioResultTreeViewItem::TKioResultTreeViewItem(ProofKey proof, const TKIOResult& shown, bool verdictOnly,
                                               bool isProof)
    : FLevel(TLevel::Proof), FModel(shown.Model), FProof(proof), FKioResult(shown), FVerdictOnly(verdictOnly),
      FIsProof(isProof) {}

// Text of the right column. Model rows leave it blank, length rows give the overall verdict, and
// proof rows give a percentage or, where none was calculated, the verdict.
QString TKioResultTreeViewItem::SubSubText() const {
    switch (FLevel) {
    case TLevel::Model: return {};
    case TLevel::Length:
        // A length row can hold an empty result, which has no verdict to show.
        if (FKioResult.Model < 0)
            return {};
        return Tr(FKioResult.IsAllProof ? "RPass" : "RFail");
    case TLevel::Proof:
        if (FKioResult.IsWorkloadCalculate)
            return kio::ui::FixedNumber(FKioResult.MaxWorkload, 2) + QStringLiteral(" %");
        if (FVerdictOnly)
            return Tr(FIsProof ? "RPass" : "RFail");
        return QStringLiteral("-");
    }
    return {};
}

// A proof row is coloured by its own verdict, so a green proof can stand under a red length. Model
// and length rows follow IsResultSuitable, whereas the verdict text of a length row comes from
// IsAllProof.
QColor TKioResultTreeViewItem::SubSubColor() const {
    if (FLevel == TLevel::Proof)
        return FIsProof ? DarkGreen : DarkRed;
    return IsRed(FKioResult) ? DarkRed : DarkGreen;
}

bool TKioResultTreeViewItem::IsBold() const { return FLevel != TLevel::Proof && !IsRed(FKioResult); }

// Texts, colours and fonts are worked out on each request and not stored in the item. A change of
// language therefore needs only a repaint of the tree, not new rows.
QVariant TKioResultTreeViewItem::data(int column, int role) const {
    if (role == Qt::DisplayRole) {
        if (column == WorkloadColumn)
            return SubSubText();
        if (column == TextColumn) {
            switch (FLevel) {
            case TLevel::Model:
                // Model 9 shows a translated name in place of its number; model 3, for example,
                // reads "KIO - 3".
                return QStringLiteral("KIO - ") +
                       (FModel == 9 ? Tr("LblAnchorSpecialSize") : QString::number(FModel));
            case TLevel::Length: return FKioResult.Model < 0 ? QString() : kio::ui::KioResultText(FKioResult);
            case TLevel::Proof: return Tr(KeyName(FProof));
            }
        }
    }
    if (role == Qt::ForegroundRole && column == WorkloadColumn)
        return SubSubColor();
    if (role == Qt::FontRole && column == TextColumn && IsBold()) {
        // Starts from the font of the tree so that only the weight differs; an item outside a tree
        // has no widget to ask and takes the default font.
        QFont font = treeWidget() ? treeWidget()->font() : QFont();
        font.setBold(true);
        return font;
    }
    if (role == Qt::TextAlignmentRole && column == WorkloadColumn)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    return QTreeWidgetItem::data(column, role);
}

TKioResultForm::TKioResultForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      FEmptyItem(std::make_unique<TKioResultTreeViewItem>()) {
    setObjectName(QStringLiteral("KioResultForm"));
    // Both pointers start at the empty item, so ShowChoice can already run at the end of this
    // constructor.
    FSelectedItem = FEmptyItem.get();
    FSelectedItemByCancel = FEmptyItem.get();
    FKioModelResultDB = TKIOModelResultDB{};

    auto* head = new QWidget(this);
    head->setObjectName(QStringLiteral("PanelHeadMenu"));
    // A plain child widget does not paint its own background; without this the white palette
    // colour would not show.
    head->setAutoFillBackground(true);
    QPalette headPalette = head->palette();
    headPalette.setColor(QPalette::Window, Qt::white);
    head->setPalette(headPalette);
    FLblResultSelectedAnchor = new QLabel(head);
    FLblResultSelectedAnchor->setObjectName(QStringLiteral("LblResultSelectedAnchor"));
    FLblResultKioResult = new QLabel(head);
    FLblResultKioResult->setObjectName(QStringLiteral("LblResultKioResult"));
    QFont resultFont = FLblResultKioResult->font();
    resultFont.setPointSizeF(resultFont.pointSizeF() * 1.4);
    resultFont.setBold(true);
    FLblResultKioResult->setFont(resultFont);
    FLblResultKioResult->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FImgVelstra = new QLabel(head);
    FImgVelstra->setObjectName(QStringLiteral("ImgVelstra"));
    FImgVelstra->setFixedSize(170, 56);
    FImgVelstra->setPixmap(
        kio::artwork::RenderRightAligned(kio::artwork::kLogoMaker, QSize(170, 56), devicePixelRatioF()));
    auto* headText = new QVBoxLayout;
    headText->addWidget(FLblResultSelectedAnchor);
    headText->addWidget(FLblResultKioResult);
    auto* headLayout = new QHBoxLayout(head);
    headLayout->setContentsMargins(10, 6, 10, 6);
    headLayout->addLayout(headText, 1);
    headLayout->addWidget(FImgVelstra);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelResult"));
    FLblResultDescription = new QLabel(panel);
    FLblResultDescription->setObjectName(QStringLiteral("LblResultDescription"));
    FLblResultWorkload = new QLabel(panel);
    FLblResultWorkload->setObjectName(QStringLiteral("LblResultWorkload"));
    FLblResultWorkload->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FTreeViewResult = new QTreeWidget(panel);
    FTreeViewResult->setObjectName(QStringLiteral("TreeViewResult"));
    FTreeViewResult->setColumnCount(2);
    FTreeViewResult->setHeaderHidden(true);
    FTreeViewResult->setSelectionMode(QAbstractItemView::SingleSelection);
    FTreeViewResult->setUniformRowHeights(true);
    // A stretched last section would override the fixed mode of the utilisation column, which is
    // meant to stay 110 pixels wide while the text column takes the rest.
    FTreeViewResult->header()->setStretchLastSection(false);
    FTreeViewResult->header()->setSectionResizeMode(TKioResultTreeViewItem::TextColumn, QHeaderView::Stretch);
    FTreeViewResult->header()->setSectionResizeMode(TKioResultTreeViewItem::WorkloadColumn,
                                                    QHeaderView::Fixed);
    FTreeViewResult->header()->resizeSection(TKioResultTreeViewItem::WorkloadColumn, 110);
    auto* headings = new QHBoxLayout;
    headings->addWidget(FLblResultDescription);
    headings->addStretch(1);
    headings->addWidget(FLblResultWorkload);
    // The map of every model and length above the tree, its legend below it; a cell picked by click or
    // key is the same choice as its tree row.
    FLblUtilisationMap = new QLabel(panel);
    FLblUtilisationMap->setObjectName(QStringLiteral("LblUtilisationMap"));
    FMap = new TKioUtilisationMap(panel);
    // A position without a row in the tree is ignored and the present choice stays.
    connect(FMap, &TKioUtilisationMap::Picked, this, [this](const TKIOResultPosition& position) {
        if (TKioResultTreeViewItem* row = ItemAt(position))
            Choose(row);
    });
    FLegend = new TKioUtilisationLegend(panel);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(10, 6, 10, 0);
    panelLayout->addWidget(FLblUtilisationMap);
    panelLayout->addWidget(FMap);
    panelLayout->addWidget(FLegend);
    panelLayout->addSpacing(4);
    panelLayout->addLayout(headings);
    panelLayout->addWidget(FTreeViewResult, 1);

    FBtUncheck = new QPushButton(this);
    FBtUncheck->setObjectName(QStringLiteral("BtUncheck"));
    FBtOK = new QPushButton(this);
    FBtOK->setObjectName(QStringLiteral("BtOK"));
    FBtOK->setDefault(true);
    FBtCancel = new QPushButton(this);
    FBtCancel->setObjectName(QStringLiteral("BtCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(10, 6, 10, 10);
    buttons->addWidget(FBtUncheck);
    buttons->addStretch(1);
    buttons->addWidget(FBtOK);
    buttons->addWidget(FBtCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(head);
    layout->addWidget(panel, 1);
    layout->addLayout(buttons);

    connect(FBtOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FBtCancel, &QPushButton::clicked, this, &TKioResultForm::reject);
    connect(FBtUncheck, &QPushButton::clicked, this, &TKioResultForm::OnClickUncheck);
    connect(FTreeViewResult, &QTreeWidget::itemSelectionChanged, this,
            &TKioResultForm::OnTreeSelectionChanged);
    // The item is not needed by the handler: the first press of the double click has already made
    // the row the selected one.
    connect(FTreeViewResult, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item, int) { OnDblClickItem(item); });

    // Top to bottom: map, tree, then the buttons.
    setTabOrder(FMap, FTreeViewResult);
    setTabOrder(FTreeViewResult, FBtUncheck);
    setTabOrder(FBtUncheck, FBtOK);
    setTabOrder(FBtOK, FBtCancel);

    // Must come after all widgets are built, as it writes to the labels, buttons, map and legend
    // and ends in ShowChoice, which uses the tree as well.
    TranslationToFormObjects();
    resize(760, 640);
}

TKioResultForm::~TKioResultForm() = default;

void TKioResultForm::TranslationToFormObjects() {
    setWindowTitle(Tr("KioResultForm"));
    FLblResultSelectedAnchor->setText(Tr("LblResultSelectedAnchor"));
    FLblResultDescription->setText(Tr("LblResultDescription"));
    FLblResultWorkload->setText(Tr("LblResultWorkload"));
    FBtUncheck->setText(Tr("BtUncheck"));
    FBtOK->setText(Tr("BtOK"));
    FBtCancel->setText(Tr("BtCancel"));
    FLblUtilisationMap->setText(Tr("UtilisationMapTitle"));
    FMap->ApplyLanguage();
    FLegend->ApplyLanguage();
    ShowChoice(); // the label's result text follows the locale
    // The rows fetch their translated texts in data(), so repainting is enough to show the new
    // language.
    FTreeViewResult->viewport()->update();
}

// Created on first use and then reused; as a child of this dialog it is deleted along with it.
TKioResultDetailsForm* TKioResultForm::GetResultDetailsForm() {
    if (!FDetailsForm)
        FDetailsForm = new TKioResultDetailsForm(this);
    return FDetailsForm;
}

void TKioResultForm::SetKioModelResultDB(const TKIOModelResultDB& db) {
    FKioModelResultDB = db;
    CreateKioResultView();
}

// The rebuild makes its own preselection first, and a matching saved pick then replaces it. An
// empty pick, or one whose length is no longer among the results, leaves the preselection in
// place.
void TKioResultForm::SetKioModelResultDB(const TKIOModelResultDB& db, const TKIOResult& selected) {
    SetKioModelResultDB(db);
    if (selected.Model == -1)
        return;
    // The first match wins. The row of the entered length is listed before the others of its
    // model, so if both it and a row of the list have 1000 mm, the entered one is selected.
    for (const TPositionRow& row : FPositionRows) {
        const TKIOResult& r = row.Item->GetKioResult();
        if (r.Model == selected.Model && SameLength(r.Length, selected.Length)) {
            FSelectedItem = row.Item;
            break;
        }
    }
    ShowChoice();
}

// Positions follow the numbering of CreateKioResultView: models count from 1, the entered length
// has index 0 and the list of lengths counts from 1.
TKioResultTreeViewItem* TKioResultForm::ItemAt(const TKIOResultPosition& position) const {
    for (const TPositionRow& row : FPositionRows) {
        const TKIOResultPosition& p = row.Position;
        if (p.Model == position.Model && p.Slot == position.Slot && p.Index == position.Index)
            return row.Item;
    }
    return nullptr;
}

// A result without a proof table gets no child rows.
void TKioResultForm::AddProofRows(TKioResultTreeViewItem* lengthRow, const TKIOResult& result) {
    if (!result.ProofDB)
        return;
    // The result is read, never written: it stays shared with the design case.
    const TProofTable& proofs = *result.ProofDB;

    // The proofs the catalogue lists in the overview, and a summary row for each group that has one
    // (the buckling checks) when the table holds that group.
    std::vector<ProofKey> keys;
    for (int n = 0; n < proofs.Count(); ++n)
        if (ProofInfo(proofs.KeyAt(n)).InOverview)
            keys.push_back(proofs.KeyAt(n));
    for (const TProofInfo& info : ProofCatalogue())
        if (info.Kind == TProofKind::Summary && HasProofGroup(proofs, info.Group))
            keys.push_back(info.Key);
    // Ascending code-unit order of the key strings.
    std::sort(keys.begin(), keys.end(), [](ProofKey a, ProofKey b) { return KeyName(a) < KeyName(b); });

    for (ProofKey key : keys) {
        const TProofInfo& info = ProofInfo(key);
        // The table is not asked for a summary key; that proof is formed from the proofs of its
        // group.
        const TKIOProof proof =
            info.Kind == TProofKind::Summary ? GroupSummaryProof(proofs, info.Group) : proofs.Get(key);
        // A copy for display: only the two utilisation fields change, while model, length and
        // overall verdict remain those of the length.
        TKIOResult shown = result;
        // Value3: a comparison or a proof that could not be computed, shown by its verdict only.
        shown.IsWorkloadCalculate = !proof.Value3;
        shown.MaxWorkload = WorkloadPercent(proof.Value1);
        lengthRow->addChild(new TKioResultTreeViewItem(key, shown, proof.Value3, proof.IsProof));
    }
}

void TKioResultForm::CreateKioResultView() {
    FIsShowingChoice = true; // no selection handling while the rows are replaced
    // Both pointers and the position list refer to rows that clear() deletes, so they are reset
    // first. Cancelling after a rebuild then cannot return to a deleted row.
    FSelectedItem = FEmptyItem.get();
    FSelectedItemByCancel = FEmptyItem.get();
    FPositionRows.clear();
    FTreeViewResult->clear();

    // Model numbers count from 1 and the array from 0: model 1 is read from element 0.
    for (int n = 1; n <= static_cast<int>(FKioModelResultDB.size()); ++n) {
        const TKIOModelResult& model = FKioModelResultDB[n - 1];
        // The first entry decides for the whole list: if it is empty, none of the list's lengths
        // get a row.
        const bool hasAll = !IsKIOResultEmpty(model.Lall[0]);
        const bool hasInput = !IsKIOResultEmpty(model.Input);
        if (!hasAll && !hasInput)
            continue;
        auto* modelRow = new TKioResultTreeViewItem(n, BestModelResult(model));
        if (hasInput) {
            auto* row = new TKioResultTreeViewItem(model.Input);
            AddProofRows(row, model.Input);
            modelRow->addChild(row);
            FPositionRows.push_back({{n, TKIOResultSlot::Input, 0}, row});
        }
        if (hasAll) {
            for (int j = 1; j <= static_cast<int>(model.Lall.size()); ++j) {
                auto* row = new TKioResultTreeViewItem(model.Lall[j - 1]);
                AddProofRows(row, model.Lall[j - 1]);
                modelRow->addChild(row);
                FPositionRows.push_back({{n, TKIOResultSlot::Lall, j}, row});
            }
        }
        FTreeViewResult->addTopLevelItem(modelRow);
    }
    // The map gets the same results as the tree, and before the preselection, because ShowChoice
    // then marks the picked cell in it.
    FMap->SetResults(FKioModelResultDB);
    FIsShowingChoice = false;
    FIsCreateKioResultView = true;
    PreselectKIOResult();
}

// Without a preselected position, or without a row for it, the empty item stays selected and
// ShowChoice clears the display.
void TKioResultForm::PreselectKIOResult() {
    FSelectedItem = FEmptyItem.get();
    TKIOResultPosition position;
    if (PreselectKIOResultPosition(FKioModelResultDB, position))
        if (TKioResultTreeViewItem* row = ItemAt(position))
            FSelectedItem = row;
    ShowChoice();
}

TKIOResult TKioResultForm::GetSelectedKIOResult() const {
    const TKioResultTreeViewItem* item = FSelectedItem;
    if (!item || item->GetKioResult().Model < 0)
        return EmptyKIOResult();
    // A proof row picks its length: the chosen anchor keeps its own utilisation and verdict, not
    // those of the proof that was clicked.
    if (item->IsSubSubItem())
        if (const auto* length = dynamic_cast<const TKioResultTreeViewItem*>(item->parent()))
            return length->GetKioResult();
    return item->GetKioResult();
}

// Brings map, tree and head label into line with FSelectedItem and leaves FSelectedItem itself
// unchanged.
void TKioResultForm::ShowChoice() {
    // Setting the current item below raises the selection signal, which would lead back into
    // Choose. The earlier value is restored instead of false, so a caller that had already blocked
    // the handling keeps it blocked.
    const bool previous = FIsShowingChoice;
    FIsShowingChoice = true;
    const TKIOResult chosen = GetSelectedKIOResult();
    // The map frames the cell of the chosen anchor: a proof row stands for its length, a model row for
    // its best length.
    const TKIOResultPosition* picked = nullptr;
    for (const TPositionRow& row : FPositionRows) {
        const TKIOResult& r = row.Item->GetKioResult();
        // Comparing the length method as well tells an entered length of 1000 mm from a listed one
        // of the same size.
        if (r.Model == chosen.Model && r.KioModelLengthMethod == chosen.KioModelLengthMethod &&
            SameLength(r.Length, chosen.Length))
            picked = &row.Position;
    }
    // An empty choice must not frame a cell, even if it happens to match a length row that holds
    // an empty result.
    FMap->ShowPick(chosen.Model >= 0 ? picked : nullptr);
    if (chosen.Model >= 0) {
        // Opens the branches above the row so that it can be seen; a model row has no parent and
        // skips the loop.
        for (QTreeWidgetItem* p = FSelectedItem->parent(); p; p = p->parent())
            p->setExpanded(true);
        FTreeViewResult->setCurrentItem(FSelectedItem);
        FTreeViewResult->scrollToItem(FSelectedItem);
        FLblResultKioResult->setText(kio::ui::KioResultText(chosen));
        QPalette palette = FLblResultKioResult->palette();
        const bool suitable = IsResultSuitable(chosen);
        palette.setColor(QPalette::WindowText,
                         suitable ? TKioResultTreeViewItem::DarkGreen : TKioResultTreeViewItem::DarkRed);
        FLblResultKioResult->setPalette(palette);
    } else {
        // Also reached when a row with an empty result is clicked: its selection is removed again
        // and the label is emptied.
        FLblResultKioResult->clear();
        FTreeViewResult->clearSelection();
        FTreeViewResult->setCurrentItem(nullptr);
    }
    FIsShowingChoice = previous;
}

void TKioResultForm::OnTreeSelectionChanged() {
    if (FIsShowingChoice)
        return;
    const QList<QTreeWidgetItem*> selected = FTreeViewResult->selectedItems();
    // An emptied selection does not cancel the choice; that is done by the uncheck button.
    if (selected.isEmpty())
        return;
    if (auto* row = dynamic_cast<TKioResultTreeViewItem*>(selected.front()))
        Choose(row);
}

void TKioResultForm::Choose(TKioResultTreeViewItem* row) {
    FSelectedItem = row;
    ShowChoice();
}

// Selects the empty item and leaves the dialog open, so confirming afterwards yields an empty
// result.
void TKioResultForm::OnClickUncheck() { Choose(FEmptyItem.get()); }

void TKioResultForm::OnDblClickItem(QTreeWidgetItem*) {
    // Without a callback for the administrator settings they count as locked, and the double click
    // does nothing.
    if (!FIsAdminUnlocked || !FIsAdminUnlocked())
        return;
    TKioResultDetailsForm* report = GetResultDetailsForm();
    // A proof row can pass its own copy here: the report reads the model, length, verdict and
    // proof table, not the replaced utilisation fields. A model row reports its best length.
    report->PrintProof(FSelectedItem ? FSelectedItem->GetKioResult() : EmptyKIOResult());
    // A runner set from outside takes the place of exec(), which would block until the report is
    // closed.
    if (FRunModal)
        FRunModal(*report);
    else
        report->exec();
}

// Remembers the choice present on showing as the one to return to on cancel. Results and saved
// pick therefore have to be set before the window is shown, since a rebuild resets this memory to
// the empty item.
void TKioResultForm::showEvent(QShowEvent* event) {
    FSelectedItemByCancel = FSelectedItem;
    ShowChoice();
    QDialog::showEvent(event);
}

// Escape and the close button of the window end up here as well as the cancel button. The earlier
// choice is restored before the dialog closes, so the caller then reads the old anchor.
void TKioResultForm::reject() {
    Choose(FSelectedItemByCancel);
    QDialog::reject();
}
