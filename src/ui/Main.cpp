// Construction of the main window: the head's tool bar, the side menu of panels in their expanders,
// the drawing area, the wiring of panels and commands to the presenter, and the focus order.
#include "Main.h"

#include "ClassKioRadioButton.h"
#include "DetailInformationImage.h"
#include "DetailInformationKio.h"
#include "DetailInformationWind.h"
#include "Information.h"
#include "KioArtwork.h"
#include "KioExpander.h"
#include "KioProjectSettings.h"
#include "KioResultForm.h"
#include "KioSvgPicture.h"
#include "ProjectBoard.h"
#include "ProjectBoardModel.h"
#include "ProjectPrintDialog.h"
#include "QuorixFrxPrintPreviewForm.h"
#include "QuorixMessageBox.h"
#include "Settings.h"
#include "SplashScreen.h"
#include "TabHandling.h"
#include "UpdaterForm.h"
#include "WheelGuard.h"
#include "panels/DrawArea.h"
#include "panels/PanelAnchor.h"
#include "panels/PanelFixtures.h"
#include "panels/PanelLoads.h"
#include "panels/PanelProject.h"
#include "panels/PanelResult.h"
#include "panels/PanelWall.h"
#include "panels/PanelWind.h"

#include <QAction>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

using namespace kio::ui;

namespace {

// Makes a command owned by `parent`. Its object name is also what the tool bar button's name is
// built from later. With a null `icon` the action has none, as for the entries that only appear in
// a sub-menu. The text is left empty here.
QAction* NewAction(QObject* parent, const char* name, const char* icon) {
    auto* action = new QAction(parent);
    action->setObjectName(QString::fromLatin1(name));
    if (icon)
        action->setIcon(QIcon(QString::fromLatin1(icon)));
    return action;
}

} // namespace

// The order of the steps matters. The presenter must exist before CreateHead, which takes its
// pointer for the commands. The side menu, drawing area and board must exist before ConnectPanels
// and AssignTabNumbers, which use them without a null check. The first project comes last, when
// there are controls to show it.
TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MainForm"));
    // Before any control exists, so that every one is polished under the guard.
    TWheelGuard::Install();
    // Fits 1366 × 768 and 1920 × 1080 at 150 % (1280 × 720 logical) with title and task bar.
    setMinimumSize(MinimumWidth, MinimumHeight);
    // As large as the screen allows, up to a comfortable working size; the height leaves room for the
    // title bar and a task bar that the available geometry may not know of.
    QSize size(1320, 820);
    // With no primary screen the size stays 1320 × 820. Otherwise width and height are cut
    // separately: an available area of 1280 × 680 less the allowance of 100 gives 1280 × 580.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(0, TitleAndTaskBarAllowance));
    // The minimum wins over the screen limit: 1280 × 580 becomes 1280 × 600, since MinimumHeight
    // is 600.
    resize(size.expandedTo(minimumSize()));
    setWindowIcon(QIcon(QString::fromLatin1(kio::artwork::kLogoProduct)));
    // The cast has to be made here. TMainView is a private base, so the conversion is allowed
    // inside this class but not inside make_unique.
    FPresenter = std::make_unique<TMainPresenter>(static_cast<TMainView&>(*this));

    CreateHead();
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("PanelMain"));
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    // The input column grows with the window (a third of it), never below its readable width.
    layout->addWidget(CreateSideMenu(), 1);
    // The drawing of the member being edited, or the board of all members: the board stays in view
    // while several of its members are edited at once.
    TabControlWork = new QTabWidget(central);
    TabControlWork->setObjectName(QStringLiteral("TabControlWork"));
    TabControlWork->setDocumentMode(true);
    FDrawArea = new TDrawArea(TabControlWork);
    FProjectBoard = new TProjectBoard(TabControlWork);
    // Drawing area first, board second: this order fixes the tab indexes 0 and 1, and the drawing
    // area is the tab in front at the start.
    TabControlWork->addTab(FDrawArea, QString());
    TabControlWork->addTab(FProjectBoard, QString());
    layout->addWidget(TabControlWork, 2);
    setCentralWidget(central);
    LblBoardCounts = new QLabel(this);
    LblBoardCounts->setObjectName(QStringLiteral("LblBoardCounts"));
    // A permanent widget sits at the right of the status bar and is not covered by temporary
    // messages.
    statusBar()->addPermanentWidget(LblBoardCounts);

    // Has to follow the creation of the panels: it puts event filters only on child controls that
    // exist at this moment.
    ConnectPanels();
    AssignTabNumbers();
    ApplyLanguage();
    // The window holds a project from the start; showing it starts a new one again.
    FPresenter->NewProject();
}

// FPresenter is a member and so is destroyed before the QWidget base deletes the child controls.
// The destructor of a panel or menu must therefore not call the presenter.
TMainForm::~TMainForm() = default;

// --- Head -------------------------------------------------------------------------------------------------

void TMainForm::CreateHead() {
    // Builds the head in four steps: the actions, their menus, the tool bar buttons, then the
    // connections to the presenter. The menus must be attached before the buttons are set up,
    // because the pop-up mode depends on whether an action has one.
    MBarHead = new QToolBar(this);
    MBarHead->setObjectName(QStringLiteral("MBarHead"));
    MBarHead->setMovable(false);
    MBarHead->setFloatable(false);
    MBarHead->setIconSize(QSize(26, 26));
    // Without this a right click would open the main window's own menu, where the user could hide
    // the tool bar.
    MBarHead->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, MBarHead);

    auto* logo = new TKioSvgPicture(QString::fromLatin1(kio::artwork::kLogoMaker), MBarHead);
    logo->setObjectName(QStringLiteral("ImgVelstra"));
    logo->setFixedSize(150, 34);
    MBarHead->addWidget(logo);
    // An empty widget of fixed width serves as the gap between the logo and the first command.
    auto* gap = new QWidget(MBarHead);
    gap->setFixedWidth(16);
    MBarHead->addWidget(gap);

    using namespace kio::artwork;
    MItemHeadNew = NewAction(this, "MItemHeadNew", kIconNew);
    MItemHeadOpen = NewAction(this, "MItemHeadOpen", kIconOpen);
    MItemHeadSave = NewAction(this, "MItemHeadSave", kIconSave);
    MItemHeadSaveAs = NewAction(this, "MItemHeadSaveAs", kIconSaveAs);
    MItemHeadCalculate = NewAction(this, "MItemHeadCalculate", kIconCalculate);
    MItemHeadPrint = NewAction(this, "MItemHeadPrint", kIconPrint);
    MItemHeadPrintShort = NewAction(this, "MItemHeadPrintShort", nullptr);
    MItemHeadPrintFull = NewAction(this, "MItemHeadPrintFull", nullptr);
    MItemHeadPrintDocs = NewAction(this, "MItemHeadPrintDocs", kIconPrintDocuments);
    MItemHeadPrintTenderText = NewAction(this, "MItemHeadPrintTenderText", nullptr);
    MItemHeadPrintPartsList = NewAction(this, "MItemHeadPrintPartsList", nullptr);
    MItemHeadDocs = NewAction(this, "MItemHeadDocs", kIconDesignNotes);
    MItemHeadBim = NewAction(this, "MItemHeadBim", kIconBim);
    MItemHeadOptions = NewAction(this, "MItemHeadOptions", kIconOptions);
    MItemHeadUpdate = NewAction(this, "MItemHeadUpdate", kIconUpdate);
    MItemHeadInfos = NewAction(this, "MItemHeadInfos", kIconInformation);
    MItemHeadLanguage = NewAction(this, "MItemHeadLanguage", kIconLanguageGerman);
    MItemHeadLanguageGerman = NewAction(this, "MItemHeadLanguageGerman", kIconLanguageGerman);
    MItemHeadLanguageEnglish = NewAction(this, "MItemHeadLanguageEnglish", kIconLanguageEnglish);
    MItemHeadWeb = NewAction(this, "MItemHeadWeb", kIconWeb);

    // Creates a named menu, fills it in the order of the list and hangs it on `owner`.
    // QAction::setMenu does not take ownership, so the window is the menu's parent and deletes it.
    auto subMenu = [this](QAction* owner, const char* name, std::initializer_list<QAction*> items) {
        auto* menu = new QMenu(this);
        menu->setObjectName(QString::fromLatin1(name));
        for (QAction* a : items)
            menu->addAction(a);
        owner->setMenu(menu);
    };
    subMenu(MItemHeadPrint, "MenuHeadPrint", {MItemHeadPrintShort, MItemHeadPrintFull});
    subMenu(MItemHeadPrintDocs, "MenuHeadPrintDocs", {MItemHeadPrintTenderText, MItemHeadPrintPartsList});
    subMenu(MItemHeadLanguage, "MenuHeadLanguage", {MItemHeadLanguageGerman, MItemHeadLanguageEnglish});
    // The open command keeps the recent files under its arrow; a click on the button still opens.
    MenuHeadRecent = new QMenu(this);
    MenuHeadRecent->setObjectName(QStringLiteral("MenuHeadRecent"));
    MItemHeadOpen->setMenu(MenuHeadRecent);
    MItemHeadImportSchedule = new QAction(this);
    MItemHeadImportSchedule->setObjectName(QStringLiteral("MItemHeadImportSchedule"));
    MItemHeadExportSchedule = new QAction(this);
    MItemHeadExportSchedule->setObjectName(QStringLiteral("MItemHeadExportSchedule"));
    MItemHeadResultsTable = new QAction(this);
    MItemHeadResultsTable->setObjectName(QStringLiteral("MItemHeadResultsTable"));

    for (QAction* a : {MItemHeadNew, MItemHeadOpen, MItemHeadSave, MItemHeadSaveAs})
        MBarHead->addAction(a);
    MBarHead->addSeparator();
    for (QAction* a : {MItemHeadCalculate, MItemHeadPrint, MItemHeadPrintDocs, MItemHeadDocs, MItemHeadBim})
        MBarHead->addAction(a);
    MBarHead->addSeparator();
    for (QAction* a : {MItemHeadOptions, MItemHeadUpdate, MItemHeadInfos, MItemHeadLanguage})
        MBarHead->addAction(a);
    MBarHead->addSeparator();
    MBarHead->addAction(MItemHeadWeb);
    // The list also holds the logo, the gap and the separators. The cast to QToolButton leaves
    // those out, so only real command buttons are named and made reachable by Tab.
    for (QAction* a : MBarHead->actions()) {
        if (auto* button = qobject_cast<QToolButton*>(MBarHead->widgetForAction(a))) {
            // For example, the button of MItemHeadNew is named "MItemHeadNewButton".
            button->setObjectName(a->objectName() + QStringLiteral("Button"));
            // Tab reaches the button, but a mouse click does not take the focus from the field
            // being edited. A command must not count on that field having lost the focus first.
            button->setFocusPolicy(Qt::TabFocus);
            // MenuButtonPopup splits the button, so its main part still triggers the open command.
            // InstantPopup opens the menu on any click and the action itself is not triggered,
            // which is why print, documents and language have no handler of their own below, only
            // their entries.
            if (a->menu())
                button->setPopupMode(a == MItemHeadOpen ? QToolButton::MenuButtonPopup
                                                        : QToolButton::InstantPopup);
        }
    }

    // The lambdas below keep this raw pointer, so FPresenter must not be replaced while the window
    // lives.
    TMainPresenter* p = FPresenter.get();
    // A new project replaces the current one only if AskSaveChanges returns true; on false nothing
    // happens.
    connect(MItemHeadNew, &QAction::triggered, this, [p] {
        if (p->AskSaveChanges())
            p->NewProject();
    });
    // A lambda is needed because OpenProject takes a file name with a default. The signal's
    // `checked` flag must not arrive as its argument, and the empty default applies.
    connect(MItemHeadOpen, &QAction::triggered, this, [p] { p->OpenProject(); });
    connect(MItemHeadSave, &QAction::triggered, this, [p] { p->SaveProject(); });
    connect(MItemHeadSaveAs, &QAction::triggered, this, [p] { p->SaveProjectAs(); });
    connect(MItemHeadCalculate, &QAction::triggered, p, &TMainPresenter::CalculateSelectedMember);
    connect(MItemHeadPrintShort, &QAction::triggered, this, [p] { p->PrintMember(false); });
    connect(MItemHeadPrintFull, &QAction::triggered, this, [p] { p->PrintMember(true); });
    connect(MItemHeadPrintPartsList, &QAction::triggered, p, &TMainPresenter::PrintPartsList);
    connect(MItemHeadPrintTenderText, &QAction::triggered, p, &TMainPresenter::PrintTenderText);
    // Relies on the menu that subMenu attached to MItemHeadPrintDocs above. Before that call
    // menu() is null and could not be dereferenced here.
    FProjectOutputMenu = new kio::ui::TProjectOutputMenu(*MItemHeadPrintDocs->menu(), *p);
    MItemHeadPrintDocs->menu()->addSeparator();
    MItemHeadPrintDocs->menu()->addAction(MItemHeadResultsTable);
    connect(MItemHeadImportSchedule, &QAction::triggered, p, &TMainPresenter::ImportSchedule);
    connect(MItemHeadExportSchedule, &QAction::triggered, p, &TMainPresenter::ExportSchedule);
    connect(MItemHeadResultsTable, &QAction::triggered, p, &TMainPresenter::ExportResultsTable);
    connect(MItemHeadDocs, &QAction::triggered, p, &TMainPresenter::ShowDesignNotes);
    connect(MItemHeadBim, &QAction::triggered, p, &TMainPresenter::OpenBim);
    connect(MItemHeadWeb, &QAction::triggered, p, &TMainPresenter::OpenWeb);
    // The project is marked as changed as soon as the command is used, before any setting is
    // edited. The dialog is opened with show(), so this handler returns at once. If it is already
    // open, raise and activateWindow bring it to the front.
    connect(MItemHeadOptions, &QAction::triggered, this, [this] {
        FPresenter->SetChangeForSave(true);
        if (!FSettingsForm)
            return;
        FSettingsForm->show();
        FSettingsForm->raise();
        FSettingsForm->activateWindow();
    });
    // UpdaterForm() makes the dialog on first use, so no null check is needed. The information
    // dialog below is only ever handed in and has to be checked.
    connect(MItemHeadUpdate, &QAction::triggered, this, [this] { FPresenter->RunModal(*UpdaterForm()); });
    connect(MItemHeadInfos, &QAction::triggered, this, [this] {
        if (FInformationForm)
            FPresenter->RunModal(*FInformationForm);
    });
    connect(MItemHeadLanguageGerman, &QAction::triggered, this, [this] { ChangeLanguage(false); });
    connect(MItemHeadLanguageEnglish, &QAction::triggered, this, [this] { ChangeLanguage(true); });
    CreateKeyboard();
}

// Called at the end of CreateHead, because it sets shortcuts on the head's actions and puts event
// filters on the tool bar's widgets. Both must exist by then.
void TMainForm::CreateKeyboard() {
    MItemEditUndo = NewAction(this, "MItemEditUndo", nullptr);
    MItemEditRedo = NewAction(this, "MItemEditRedo", nullptr);
    MItemClose = NewAction(this, "MItemClose", nullptr);
    MItemHeadNew->setShortcut(QKeySequence::New);
    MItemHeadOpen->setShortcut(QKeySequence::Open);
    MItemHeadSave->setShortcut(QKeySequence::Save);
    // Save As and Redo by their keys on every platform (the standard keys of some platforms have none,
    // or repeat one key, which makes it ambiguous).
    MItemHeadSaveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    // The print key goes straight to the full printout; the short one is reached through the menu.
    MItemHeadPrintFull->setShortcut(QKeySequence::Print);
    MItemHeadCalculate->setShortcut(Qt::Key_F9);
    MItemHeadDocs->setShortcut(QKeySequence::HelpContents);
    MItemEditUndo->setShortcut(QKeySequence::Undo);
    MItemEditRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    MItemClose->setShortcuts({QKeySequence::Quit, QKeySequence::Close});
    // The items of the sub-menus and the keyboard-only commands act while the window is active.
    for (QAction* a : {MItemHeadPrintFull, MItemEditUndo, MItemEditRedo, MItemClose}) {
        a->setShortcutContext(Qt::WindowShortcut);
        // A shortcut works only if its action belongs to a widget. These four are not on the tool
        // bar, so the window itself takes them.
        addAction(a);
    }
    QUndoStack& undo = FPresenter->UndoStack();
    // The stack reports only changes of its state, so the starting state, with nothing to undo or
    // redo, has to be set by hand.
    MItemEditUndo->setEnabled(false);
    MItemEditRedo->setEnabled(false);
    connect(&undo, &QUndoStack::canUndoChanged, MItemEditUndo, &QAction::setEnabled);
    connect(&undo, &QUndoStack::canRedoChanged, MItemEditRedo, &QAction::setEnabled);
    connect(MItemEditUndo, &QAction::triggered, this, [this] { FPresenter->Undo(); });
    connect(MItemEditRedo, &QAction::triggered, this, [this] { FPresenter->Redo(); });
    // close() goes through closeEvent, so the key takes the same path as the window's close
    // button.
    connect(MItemClose, &QAction::triggered, this, &QWidget::close);
    // Arrow keys move along the tool bar's buttons.
    for (QAction* a : MBarHead->actions())
        if (QWidget* button = MBarHead->widgetForAction(a))
            button->installEventFilter(this);
}

// Collects the usable buttons in tool bar order and steps from `from` with wrap-around. Hidden and
// disabled buttons are skipped. The result is null if `from` is not among the usable ones.
QWidget* TMainForm::NextToolButton(QWidget* from, int direction) const {
    const QList<QAction*> actions = MBarHead->actions();
    QList<QWidget*> buttons;
    for (QAction* a : actions)
        if (auto* b = qobject_cast<QToolButton*>(MBarHead->widgetForAction(a));
            b && b->isVisible() && b->isEnabled())
            buttons << b;
    const qsizetype i = buttons.indexOf(from);
    if (i < 0 || buttons.isEmpty())
        return nullptr;
    // Adding the size keeps the left side of % from going negative. With three buttons, going back
    // from index 0 gives (0 - 1 + 3) % 3 = 2, the last one, and going on from index 2 gives (2 + 1
    // + 3) % 3 = 0.
    return buttons[(i + direction + buttons.size()) % buttons.size()];
}

// --- Side menu --------------------------------------------------------------------------------------------

QWidget* TMainForm::CreateSideMenu() {
    // Returns the whole left column. Each panel is put into an expander; six expanders go into the
    // scroll area and the result expander goes below it. The panel and expander fields are filled
    // here, so InputPanels, ConnectPanels and AssignTabNumbers are valid only afterwards.
    VertScrollBoxPSM = new QScrollArea(this);
    VertScrollBoxPSM->setObjectName(QStringLiteral("VertScrollBoxPSM"));
    // The content follows the width of the scroll area. As the horizontal bar is off, anything
    // wider than the column would be cut off.
    VertScrollBoxPSM->setWidgetResizable(true);
    VertScrollBoxPSM->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    VertScrollBoxPSM->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("VertScrollBoxPSMContent"));
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 6, 0);
    layout->setSpacing(8);

    // The panels ask for the unlocked state through a callback, so they see a later change. They
    // also share one LastEditFocusAllSelect by its address, the project panel included; it lives
    // in this window, their ancestor.
    const TPanelContext context{[this] { return IsSettingsUnlocked(); }, &LastEditFocusAllSelect};
    FProjectPanel = new TProjectPanel(&LastEditFocusAllSelect);
    FAnchorPanel = new TAnchorPanel(context);
    FWallPanel = new TWallPanel(context);
    FCeilingPanel = new TCeilingPanel(context);
    FFixturesPanel = new TFixturesPanel(context);
    FWorkloadPanel = new TWorkloadPanel(context);
    FResultPanel = new TResultPanel;
    // Pairs the address of each expander field with its panel, so that the loop below can create
    // the expander and store it in the right member.
    const std::pair<TExpander**, QWidget*> panels[] = {
        {&ExpanderPSMProject, FProjectPanel},   {&ExpanderPSMAnchor, FAnchorPanel},
        {&ExpanderPSMWall, FWallPanel},         {&ExpanderPSMCeilingWall, FCeilingPanel},
        {&ExpanderPSMFixtures, FFixturesPanel}, {&ExpanderPSMWorkload, FWorkloadPanel},
        {&ExpanderPSMResult, FResultPanel},
    };
    // Runs parallel to `panels` and is read by position. A new panel needs an entry at the same
    // place in both arrays, otherwise the later expanders get wrong names.
    const char* names[] = {"ExpanderPSMProject",     "ExpanderPSMAnchor",   "ExpanderPSMWall",
                           "ExpanderPSMCeilingWall", "ExpanderPSMFixtures", "ExpanderPSMWorkload",
                           "ExpanderPSMResult"};
    int i = 0;
    // The column: the inputs scroll, the result panel stays pinned below them, in view after a
    // calculation.
    auto* column = new QWidget(this);
    column->setObjectName(QStringLiteral("PanelSideColumn"));
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(8);
    columnLayout->addWidget(VertScrollBoxPSM, 1);
    for (const auto& [field, panel] : panels) {
        const bool pinned = panel == FResultPanel;
        auto* expander = new TExpander(QString::fromLatin1(names[i++]), pinned ? column : content);
        *field = expander;
        auto* contentLayout = new QVBoxLayout(expander->Content());
        contentLayout->setContentsMargins(0, 0, 0, 0);
        // The panels were created without a parent. From here on the expander's content owns them.
        panel->setParent(expander->Content());
        contentLayout->addWidget(panel);
        if (pinned)
            columnLayout->addWidget(expander);
        else
            layout->addWidget(expander);
    }
    // Takes up the spare height, so that collapsed expanders stay together at the top.
    layout->addStretch(1);
    VertScrollBoxPSM->setWidget(content);
    VertScrollBoxPSM->verticalScrollBar()->setValue(0);
    // Wide enough for the longest label next to its field at the standard font; grows with the font and
    // with the window.
    column->setMinimumWidth(fontMetrics().averageCharWidth() * 62 + 40);
    column->setMaximumWidth(fontMetrics().averageCharWidth() * 110);
    FIsExpanderExpanded = true;
    SetAllExpanded(true);
    return column;
}

// The five panels that share the ValueChanged signal. The project and result panels are not of
// this kind and are connected one by one.
QList<TInputPanel*> TMainForm::InputPanels() const {
    return {FAnchorPanel, FWallPanel, FCeilingPanel, FFixturesPanel, FWorkloadPanel};
}

void TMainForm::ConnectPanels() {
    TMainPresenter* p = FPresenter.get();
    // An edit in any of the five input panels arrives at the same presenter slot.
    for (TInputPanel* panel : InputPanels())
        connect(panel, &TInputPanel::ValueChanged, p, &TMainPresenter::OnInputChanged);
    connect(FProjectPanel, &TProjectPanel::MemberClicked, p, &TMainPresenter::SelectComponent);
    connect(FProjectPanel, &TProjectPanel::MemberEditsFinished, p, &TMainPresenter::ApplyMemberEdits);
    connect(FProjectPanel, &TProjectPanel::QuantityEdited, this, [p] { p->SetChangeForSave(true); });
    connect(FProjectPanel, &TProjectPanel::NewMemberRequested, p, &TMainPresenter::AddMember);
    connect(FProjectPanel, &TProjectPanel::DeleteMemberRequested, p, &TMainPresenter::DeleteMember);
    // The dialog gets the current project just before it opens, since the project may have been
    // replaced since the last time. The project is marked as changed on opening, and its data is
    // shown afresh afterwards however the dialog was closed.
    connect(FProjectPanel, &TProjectPanel::ProjectSettingsRequested, this, [this] {
        FPresenter->SetChangeForSave(true);
        if (!FProjectSettingsForm)
            return;
        FProjectSettingsForm->SetKioProject(Project());
        FPresenter->RunModal(*FProjectSettingsForm);
        FPresenter->RefreshProjectInfo();
    });
    connect(FResultPanel, &TResultPanel::ResultRequested, p, &TMainPresenter::ShowResult);
    // Activating a member on the board only selects it; opening one goes to the window, which also
    // has to bring its inputs into view.
    connect(FProjectBoard, &TProjectBoard::MemberActivated, p, &TMainPresenter::SelectComponent);
    connect(FProjectBoard, &TProjectBoard::MemberOpened, this, &TMainForm::OpenMemberInputs);
    connect(FProjectBoard, &TProjectBoard::CalculateRequested, p, &TMainPresenter::CalculateAll);
    connect(FProjectBoard, &TProjectBoard::DuplicateRequested, p, &TMainPresenter::DuplicateMembers);
    connect(FProjectBoard, &TProjectBoard::ImportScheduleRequested, p, &TMainPresenter::ImportSchedule);
    connect(FProjectBoard, &TProjectBoard::ExportScheduleRequested, p, &TMainPresenter::ExportSchedule);
    connect(FProjectBoard, &TProjectBoard::ResultsTableRequested, p, &TMainPresenter::ExportResultsTable);
    connect(FProjectBoard, &TProjectBoard::CountsChanged, this, &TMainForm::ShowBoardCounts);
    connect(FDrawArea, &TDrawArea::SaveImageRequested, p, &TMainPresenter::ExportPicture);
    connect(FDrawArea, &TDrawArea::ProjectFileDropped, this,
            [p](const QString& file) { p->OpenProject(file); });
    connect(FAnchorPanel, &TAnchorPanel::VersionChanged, this, &TMainForm::SetViewModeGeo);
    // The detail dialogs are handed in after the window is built, so the pointer is tested at the
    // click and not here. Without a dialog the request does nothing.
    connect(FCeilingPanel, &TCeilingPanel::DetailRequested, this, [this] {
        if (FDetailKioForm)
            FDetailKioForm->ShowDetailInfoGapReinforcement();
    });
    connect(FFixturesPanel, &TFixturesPanel::SpecialScrewDetailRequested, this, [this] {
        if (FDetailKioForm)
            FDetailKioForm->ShowDetailInfoSpecialScrew();
    });
    connect(FFixturesPanel, &TFixturesPanel::DowelDetailRequested, this, [this] {
        if (FDetailKioForm)
            FDetailKioForm->ShowDetailInfoDowel();
    });
    connect(FWorkloadPanel->GuidedWind(), &TGuidedWindPage::TableRequested, this, [this] {
        if (FDetailWindForm)
            FDetailWindForm->exec();
    });
    connect(FWorkloadPanel->GuidedWind(), &TGuidedWindPage::ZoneMapRequested, this, [this] {
        if (FDetailImageForm)
            FDetailImageForm->ShowDetailInfoWindZone();
    });
    // Entering a field chooses its picture; a radio button taking the focus marks the project changed.
    for (QWidget* w : findChildren<QWidget*>())
        if (w->property("kioPicture").isValid() || qobject_cast<TKioRadioButton*>(w))
            w->installEventFilter(this);
}

// The numbers follow the panels from the head down the side menu and their fields in order; the
// result button comes before the drawing area and the result panel's header after it, and the round
// ends on the head's first command.
void TMainForm::AssignTabNumbers() {
    // The list position gives the tab number: the tool bar gets 1, the project expander 2. The
    // tool bar stands for its buttons at the start, and the button of the new command closes the
    // list with the highest number.
    QList<QWidget*> chain{MBarHead};
    chain << ExpanderPSMProject << FProjectPanel->FocusChain();
    chain << ExpanderPSMAnchor << FAnchorPanel->FocusChain();
    chain << ExpanderPSMWall << FWallPanel->FocusChain();
    chain << ExpanderPSMCeilingWall << FCeilingPanel->FocusChain();
    chain << ExpanderPSMFixtures << FFixturesPanel->FocusChain();
    chain << ExpanderPSMWorkload << FWorkloadPanel->FocusChain();
    chain << FResultPanel->ResultButton() << FDrawArea->FocusChain() << ExpanderPSMResult
          << MBarHead->widgetForAction(MItemHeadNew);
    // A field added to or taken from a panel's FocusChain changes the count, and MaxTabOrder must
    // change with it. The check runs only in builds with assertions on.
    Q_ASSERT(chain.size() == MaxTabOrder);
    int number = 0;
    for (QWidget* w : chain)
        SetTabNumber(w, ++number);
}

// Sets only the expanders. FIsExpanderExpanded is not touched, so a caller has to keep it in step,
// as CreateSideMenu does.
void TMainForm::SetAllExpanded(bool expanded) {
    for (TExpander* e : {ExpanderPSMProject, ExpanderPSMAnchor, ExpanderPSMWall, ExpanderPSMCeilingWall,
                         ExpanderPSMFixtures, ExpanderPSMWorkload, ExpanderPSMResult})
        e->SetExpanded(expanded);
}

// --- Dialogs
// ------------------------------------------------------------------------------------------------

void TMainForm::SetSettingsForm(TSettingsForm* form) {
    // Hand in a form only once: a second call with the same one would connect it again, and
    // OnActivateForm would then run twice for each change.
    FSettingsForm = form;
    if (form)
        connect(form, &TSettingsForm::SettingsChanged, this, &TMainForm::OnActivateForm);
}

// The constructor has already made a project, so the dialog can be given one at once. Null is
// accepted and just clears the pointer.
void TMainForm::SetProjectSettingsForm(TKioProjectSettingsForm* form) {
    FProjectSettingsForm = form;
    if (form)
        form->SetKioProject(Project());
}

void TMainForm::SetInformationForm(TInformationForm* form) { FInformationForm = form; }

// Any of the three may be null; the handlers in ConnectPanels test them before use.
void TMainForm::SetDetailInformationForms(TDetailInformationKioForm* kio, TDetailInformationWindForm* wind,
                                          TDetailInformationImageForm* image) {
    FDetailKioForm = kio;
    FDetailWindForm = wind;
    FDetailImageForm = image;
}

void TMainForm::SetMessageBox(TMessageBox* box) { FMessageBox = box; }

void TMainForm::SetSplashScreen(TSplashScreenForm* splash) { FSplashScreen = splash; }

// Unlike the getters below, this one creates nothing and returns null until a form has been handed
// in.
TSettingsForm* TMainForm::SettingsForm() const { return FSettingsForm; }

// FMessageBox is a QPointer and turns null when the dialog is deleted, so the next call makes a
// new one instead of returning a dangling pointer. The window is the parent and deletes it. The
// other getters that create on demand work the same way.
TMessageBox* TMainForm::MessageBox() {
    if (!FMessageBox)
        FMessageBox = new TMessageBox(this);
    return FMessageBox;
}

// Goes through SetResultForm so that a dialog made here also gets the query for the unlocked
// state, just like one handed in.
TKioResultForm* TMainForm::ResultForm() {
    if (!FResultForm)
        SetResultForm(new TKioResultForm(this));
    return FResultForm;
}

TUpdaterForm* TMainForm::UpdaterForm() {
    if (!FUpdaterForm)
        FUpdaterForm = new TUpdaterForm(this);
    return FUpdaterForm;
}

// Created through the setter as well, because a preview must be attached to the presenter and
// translated before it is used.
TQuorixFrxPrintPreviewForm* TMainForm::PrintPreviewForm() {
    if (!FPrintPreviewForm)
        SetPrintPreviewForm(new TQuorixFrxPrintPreviewForm(this));
    return FPrintPreviewForm;
}

void TMainForm::SetResultForm(TKioResultForm* form) {
    FResultForm = form;
    // The form gets a callback and not the present value, so unlocking or locking the settings
    // later takes effect without setting the form again.
    if (form) // the proof report opens only while the administrator settings are unlocked
        form->SetAdminUnlockedQuery([this] { return IsSettingsUnlocked(); });
}

void TMainForm::SetUpdaterForm(TUpdaterForm* form) { FUpdaterForm = form; }

// The presenter is told of a null form too, so it does not keep the previous one. The texts are
// written here because the preview may arrive after the constructor's ApplyLanguage.
void TMainForm::SetPrintPreviewForm(TQuorixFrxPrintPreviewForm* form) {
    FPrintPreviewForm = form;
    FPresenter->AttachPrintPreview(form);
    TranslatePrintPreview();
}
