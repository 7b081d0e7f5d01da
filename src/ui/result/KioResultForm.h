#pragma once

// Result overview: every calculated anchor of a design case as a tree model → length → proof with
// verdicts and utilisations. Pre-selects the suitable anchor (the calculation library's rule, shared
// with kio-cli and the print-outs) and returns the engineer's choice.
//
// Use: create once, then per calculation SetKioModelResultDB(db), exec(), GetSelectedKIOResult().

#include <functional>
#include <memory>
#include <vector>

#include <QColor>
#include <QDialog>
#include <QTreeWidgetItem>

#include "KioResult.h"
#include "KioTypes.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class TKioResultDetailsForm;
class TKioUtilisationLegend;
class TKioUtilisationMap;

// One row of the result tree. Texts and colours are worked out whenever the row is painted, so they
// follow the current language and locale.
class TKioResultTreeViewItem : public QTreeWidgetItem {
public:
    enum class TLevel { Model, Length, Proof };
    static constexpr int TextColumn = 0;
    static constexpr int WorkloadColumn = 1;

    // The row of the cleared choice: not part of any tree, empty result.
    TKioResultTreeViewItem();
    // Level 1: model n (9 = special anchor), standing for the model's best result.
    TKioResultTreeViewItem(int model, const TKIOResult& best);
    // Level 2: one calculated length.
    explicit TKioResultTreeViewItem(const TKIOResult& result);
    // Level 3: one proof of a length's result; `shown` carries that proof's utilisation.
    TKioResultTreeViewItem(ProofKey proof, const TKIOResult& shown, bool verdictOnly, bool isProof);

    QVariant data(int column, int role) const override;

    TLevel Level() const { return FLevel; }
    bool IsSubItem() const { return FLevel == TLevel::Length; }
    bool IsSubSubItem() const { return FLevel == TLevel::Proof; }
    int ModelNumber() const { return FModel; }
    ProofKey Proof() const { return FProof; }
    // The result the row stands for (a proof row: its length's result with the proof's utilisation).
    const TKIOResult& GetKioResult() const { return FKioResult; }
    // Text at the right-hand side: "RPass"/"RFail", a utilisation "12,35 %", or "-".
    QString SubSubText() const;
    QColor SubSubColor() const;
    // Bold when not red.
    bool IsBold() const;

    static const QColor DarkGreen;
    static const QColor DarkRed;

private:
    TLevel FLevel = TLevel::Length;
    int FModel = 0;
    ProofKey FProof = ProofKey::Count;
    TKIOResult FKioResult;
    bool FVerdictOnly = false; // proof row of a comparison (or not computable) proof
    bool FIsProof = false;     // proof row: fulfilled
};

class TKioResultForm : public QDialog {
    Q_OBJECT
public:
    explicit TKioResultForm(QWidget* parent = nullptr);
    ~TKioResultForm() override;

    // Builds the tree from a result table and pre-selects. The results keep sharing their proof
    // tables with the design case and are only read; the buckling checks show as one summary row.
    void SetKioModelResultDB(const TKIOModelResultDB& db);
    // The same, then the length row of `selected` (same model and length) becomes the choice; an
    // empty result, or one the tree does not hold, leaves the pre-selection.
    void SetKioModelResultDB(const TKIOModelResultDB& db, const TKIOResult& selected);
    const TKIOModelResultDB& GetKioModelResultDB() const { return FKioModelResultDB; }
    // The chosen result; empty when none is chosen. For a proof row it is the full result of its length.
    TKIOResult GetSelectedKIOResult() const;
    // The tree has been built at least once.
    bool IsCreateKioResultView() const { return FIsCreateKioResultView; }

    // Writes every text of the window in the current language.
    void TranslationToFormObjects();

    // Whether the administrator settings are unlocked, asked on every double-click; without it the
    // proof report is never opened.
    void SetAdminUnlockedQuery(std::function<bool()> isUnlocked) { FIsAdminUnlocked = std::move(isUnlocked); }
    // The proof report to fill and show; without it the dialog makes its own.
    void SetResultDetailsForm(TKioResultDetailsForm* form) { FDetailsForm = form; }
    TKioResultDetailsForm* GetResultDetailsForm();
    // Shows a modal window; exec() unless replaced (tests).
    void SetModalRunner(std::function<void(QDialog&)> runner) { FRunModal = std::move(runner); }

    // For the main window and the tests: the controls by their names.
    QTreeWidget* TreeViewResult() const { return FTreeViewResult; }
    TKioUtilisationMap* UtilisationMap() const { return FMap; }
    QLabel* LblResultKioResult() const { return FLblResultKioResult; }
    QPushButton* BtOK() const { return FBtOK; }
    QPushButton* BtCancel() const { return FBtCancel; }
    QPushButton* BtUncheck() const { return FBtUncheck; }
    TKioResultTreeViewItem* SelectedItem() const { return FSelectedItem; }
    // The level-2 row of a position of the result table; null when the tree has none.
    TKioResultTreeViewItem* ItemAt(const TKIOResultPosition& position) const;

public slots:
    void reject() override; // Cancel, Escape and the window's close button restore the earlier choice

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateKioResultView();
    void AddProofRows(TKioResultTreeViewItem* lengthRow, const TKIOResult& result);
    void PreselectKIOResult();
    // The one place the choice changes; the label, the tree's selection, the map's frame and
    // GetSelectedKIOResult all follow from FSelectedItem.
    void Choose(TKioResultTreeViewItem* row);
    void ShowChoice();
    void OnTreeSelectionChanged();
    void OnClickUncheck();
    void OnDblClickItem(QTreeWidgetItem* item);

    QLabel* FImgVelstra = nullptr;
    QLabel* FLblResultSelectedAnchor = nullptr;
    QLabel* FLblResultKioResult = nullptr;
    QLabel* FLblResultDescription = nullptr;
    QLabel* FLblResultWorkload = nullptr;
    QTreeWidget* FTreeViewResult = nullptr;
    QLabel* FLblUtilisationMap = nullptr;
    TKioUtilisationMap* FMap = nullptr;
    TKioUtilisationLegend* FLegend = nullptr;
    QPushButton* FBtUncheck = nullptr;
    QPushButton* FBtOK = nullptr;
    QPushButton* FBtCancel = nullptr;

    std::unique_ptr<TKioResultTreeViewItem> FEmptyItem; // the cleared choice
    TKioResultTreeViewItem* FSelectedItem = nullptr;
    TKioResultTreeViewItem* FSelectedItemByCancel = nullptr;
    TKIOModelResultDB FKioModelResultDB;
    bool FIsCreateKioResultView = false;
    bool FIsShowingChoice = false;
    struct TPositionRow {
        TKIOResultPosition Position;
        TKioResultTreeViewItem* Item;
    };
    std::vector<TPositionRow> FPositionRows;

    std::function<bool()> FIsAdminUnlocked;
    TKioResultDetailsForm* FDetailsForm = nullptr;
    std::function<void(QDialog&)> FRunModal;
};
