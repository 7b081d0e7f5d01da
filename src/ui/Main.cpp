// Construction of the main window: head menu, drawing area, side menu panels, run-time controls,
// bindings and tab numbers.
#include "Main.h"

#include "ClassKioCheckBox.h"
#include "ClassKioIDListBoxItem.h"
#include "ClassKioProjectListBoxItem.h"
#include "ClassKioRadioButton.h"
#include "ClassLanguage.h"
#include "ClassStandardFncUi.h"
#include "KioArtwork.h"
#include "KioCallout.h"
#include "KioExpander.h"
#include "KioPrintJobs.h"
#include "KioSvgPicture.h"
#include "NumEditBinding.h"
#include "QuorixFrxPrintPreviewForm.h"
#include "TabHandling.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Names of the special-anchor fields in the order of TKIOSpecialAnchor, with their symbols and units.
struct TSpecialField {
    const char* name;
    const char* symbol;
    const char* unit;
};
constexpr TSpecialField SpecialFields[TMainForm::SpecialSizeFieldCount] = {
    {"H", "h", "mm"},
    {"B", "b", "mm"},
    {"B2", "b<sub>2</sub>", "mm"},
    {"T", "t", "mm"},
    {"R", "r", "mm"},
    {"C_nom_i", "c<sub>nom,i</sub>", "mm"},
    {"C_nom_e", "c<sub>nom,e</sub>", "mm"},
    {"Phi", "ϕ", "mm"},
    {"I", "i", "mm"},
    {"O", "o", "mm"},
    {"D_con", "d<sub>con</sub>", "mm"},
    {"El_con", "ℓ<sub>con</sub>", "mm"},
    {"A", "a<sub>w</sub>", "mm"},
    {"D_1", "d<sub>1</sub>", "mm"},
    {"A_Sp_S", "A<sub>Sp</sub>=S", "mm²"},
    {"D_w", "d<sub>w</sub>", "mm"},
    {"A_sp", "a<sub>sp</sub>", "mm"},
    {"B_sp", "b<sub>sp</sub>", "mm"},
    {"A_tp", "a<sub>tp</sub>", "mm"},
    {"T_tp", "t<sub>tp</sub>", "mm"},
    {"D_s", "M", ""},
    {"S", "S", "mm"},
    {"N_t", "n<sub>t</sub>", ""},
    {"H_t", "h<sub>t</sub>", "mm"},
    {"B_t", "b<sub>t</sub>", "mm"},
    {"T_t", "t<sub>t</sub>", "mm"},
    {"G_t", "g<sub>t</sub>", "mm"},
    {"C_t", "c<sub>t</sub>", "mm"},
    {"El_t", "ℓ<sub>t</sub>", "mm"},
    {"L_t", "L<sub>t</sub>", "mm"},
    {"S_t_t_t", "s<sub>t</sub>-t<sub>t</sub>", "mm"},
    {"D_L", "d<sub>L</sub>", "mm"},
    {"D_J", "d<sub>J</sub>", "mm"},
    {"L_ws", "ℓ<sub>ws</sub>", "mm"},
};

QIcon SvgIcon(const char* resource) { return QIcon(QString::fromLatin1(resource)); }

QAction* NewAction(QObject* parent, const char* name, const char* icon) {
    auto* action = new QAction(parent);
    action->setObjectName(QString::fromLatin1(name));
    if (icon)
        action->setIcon(SvgIcon(icon));
    return action;
}

// A grid whose columns are: label (stretching, wrapping), symbol, edit, unit, extra.
QGridLayout* NewInputGrid(QWidget* parent) {
    auto* grid = new QGridLayout(parent);
    grid->setContentsMargins(10, 8, 10, 10);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(0, 1);
    return grid;
}

} // namespace

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MainForm"));
    setMinimumSize(1000, 730);
    // As large as the screen allows, up to a comfortable working size.
    QSize size(1320, 820);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size());
    resize(size.expandedTo(minimumSize()));
    setWindowIcon(SvgIcon(kio::artwork::kLogoProduct));

    CreateHead();
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("PanelMain"));
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->addWidget(CreateSideMenu());
    layout->addWidget(CreateDrawArea(), 1);
    setCentralWidget(central);

    CreateRuntimeControls();
    BindInputs();
    AssignTabNumbers();
    SetViewMode(QStringLiteral("N"), QStringLiteral("G"));
    UpdateAnchorPanels();
    ApplyLanguage();
    LblResult->setText(Tr("LblResultNotCalculated"));
    // The window holds a project from the start; showing it starts a new one again.
    NewProject();
}

QString TMainForm::Tr(const char* key) const { return QString::fromStdString(kio::Language().PrintL(key)); }

QString TMainForm::Tr(const std::string& key) const {
    return QString::fromStdString(kio::Language().PrintL(key));
}

// --- Widget helpers --------------------------------------------------------------------------------

QLabel* TMainForm::NewLabel(const QString& name, QWidget* parent, const char* key) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setProperty("kioTextKey", key ? QString::fromLatin1(key) : name);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    return label;
}

QLabel* TMainForm::NewSymbol(const QString& name, const QString& richText, QWidget* parent) {
    auto* label = new QLabel(richText, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::RichText);
    label->setProperty("kioSymbol", true);
    label->setMinimumWidth(36);
    return label;
}

QLabel* TMainForm::NewUnit(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setProperty("kioUnit", true);
    label->setMinimumWidth(36);
    return label;
}

QLineEdit* TMainForm::NewEdit(const QString& name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000,00")) + 12);
    return edit;
}

QComboBox* TMainForm::NewCombo(const QString& name, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(12);
    return box;
}

QToolButton* TMainForm::NewInfoButton(const QString& name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(SvgIcon(kio::artwork::kIconDetailInfo));
    button->setIconSize(QSize(18, 18));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

// --- Head -------------------------------------------------------------------------------------------

void TMainForm::CreateHead() {
    MBarHead = new QToolBar(this);
    MBarHead->setObjectName(QStringLiteral("MBarHead"));
    MBarHead->setMovable(false);
    MBarHead->setFloatable(false);
    MBarHead->setIconSize(QSize(26, 26));
    MBarHead->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, MBarHead);

    ImgVelstra = new TKioSvgPicture(QString::fromLatin1(kio::artwork::kLogoMaker), MBarHead);
    ImgVelstra->setObjectName(QStringLiteral("ImgVelstra"));
    ImgVelstra->setFixedSize(150, 34);
    MBarHead->addWidget(ImgVelstra);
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

    auto* printMenu = new QMenu(this);
    printMenu->setObjectName(QStringLiteral("MenuHeadPrint"));
    printMenu->addAction(MItemHeadPrintShort);
    printMenu->addAction(MItemHeadPrintFull);
    MItemHeadPrint->setMenu(printMenu);
    auto* docsMenu = new QMenu(this);
    docsMenu->setObjectName(QStringLiteral("MenuHeadPrintDocs"));
    docsMenu->addAction(MItemHeadPrintTenderText);
    docsMenu->addAction(MItemHeadPrintPartsList);
    MItemHeadPrintDocs->setMenu(docsMenu);
    auto* languageMenu = new QMenu(this);
    languageMenu->setObjectName(QStringLiteral("MenuHeadLanguage"));
    languageMenu->addAction(MItemHeadLanguageGerman);
    languageMenu->addAction(MItemHeadLanguageEnglish);
    MItemHeadLanguage->setMenu(languageMenu);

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
    for (QAction* a : MBarHead->actions()) {
        if (auto* button = qobject_cast<QToolButton*>(MBarHead->widgetForAction(a))) {
            button->setObjectName(a->objectName() + QStringLiteral("Button"));
            button->setFocusPolicy(Qt::TabFocus);
            if (a->menu())
                button->setPopupMode(QToolButton::InstantPopup);
        }
    }

    connect(MItemHeadNew, &QAction::triggered, this, &TMainForm::OnClickMenuNew);
    connect(MItemHeadOpen, &QAction::triggered, this, &TMainForm::OnClickMenuOpen);
    connect(MItemHeadSave, &QAction::triggered, this, &TMainForm::OnClickMenuSave);
    connect(MItemHeadSaveAs, &QAction::triggered, this, &TMainForm::OnClickMenuSaveAs);
    connect(MItemHeadCalculate, &QAction::triggered, this, &TMainForm::OnClickCalculateKIO);
    connect(MItemHeadPrintShort, &QAction::triggered, this, &TMainForm::MItemHeadPrintShortClick);
    connect(MItemHeadPrintFull, &QAction::triggered, this, &TMainForm::MItemHeadPrintFullClick);
    connect(MItemHeadPrintPartsList, &QAction::triggered, this, &TMainForm::MItemHeadPrintPartsListClick);
    connect(MItemHeadPrintTenderText, &QAction::triggered, this, &TMainForm::MItemHeadPrintTenderTextClick);
    connect(MItemHeadDocs, &QAction::triggered, this, &TMainForm::OnClickDocShow);
    connect(MItemHeadBim, &QAction::triggered, this, &TMainForm::OnClickBimSave);
    connect(MItemHeadWeb, &QAction::triggered, this, &TMainForm::OnClickMenuWeb);
    connect(MItemHeadOptions, &QAction::triggered, this, &TMainForm::OnClickMenuOption);
    connect(MItemHeadUpdate, &QAction::triggered, this, &TMainForm::OnClickMenuUpdate);
    connect(MItemHeadInfos, &QAction::triggered, this, &TMainForm::OnClickMenuInformation);
    connect(MItemHeadLanguageGerman, &QAction::triggered, this, [this] { ChangeLanguage(false); });
    connect(MItemHeadLanguageEnglish, &QAction::triggered, this, [this] { ChangeLanguage(true); });
}

// --- Drawing area -----------------------------------------------------------------------------------

QWidget* TMainForm::CreateDrawArea() {
    PanelDragDrop = new QWidget(this);
    PanelDragDrop->setObjectName(QStringLiteral("PanelDragDrop"));
    PanelDragDrop->setAcceptDrops(true);
    PanelDragDrop->installEventFilter(this);
    auto* dropLayout = new QVBoxLayout(PanelDragDrop);
    dropLayout->setContentsMargins(0, 0, 0, 0);

    PanelDrawArea = new QWidget(PanelDragDrop);
    PanelDrawArea->setObjectName(QStringLiteral("PanelDrawArea"));
    PanelDrawArea->setAttribute(Qt::WA_StyledBackground);
    dropLayout->addWidget(PanelDrawArea);
    auto* layout = new QVBoxLayout(PanelDrawArea);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(8);

    // Project, member and position of the picture.
    auto* info = new QGridLayout;
    info->setHorizontalSpacing(6);
    LblDrawAreaProject = NewLabel(QStringLiteral("LblDrawAreaProject"), PanelDrawArea, "LblProject");
    LblDrawAreaComponent =
        NewLabel(QStringLiteral("LblDrawAreaComponent"), PanelDrawArea, "LblSelectedProjectComponent");
    LblDrawAreaPosition =
        NewLabel(QStringLiteral("LblDrawAreaPosition"), PanelDrawArea, "LblSelectedProjectComponentPosition");
    EditDrawAreaProject = new QLineEdit(PanelDrawArea);
    EditDrawAreaProject->setObjectName(QStringLiteral("EditDrawAreaProject"));
    EditDrawAreaComponent = new QLineEdit(PanelDrawArea);
    EditDrawAreaComponent->setObjectName(QStringLiteral("EditDrawAreaComponent"));
    EditDrawAreaPosition = new QLineEdit(PanelDrawArea);
    EditDrawAreaPosition->setObjectName(QStringLiteral("EditDrawAreaPosition"));
    // Project on the first line, member and position on the second.
    for (auto [label, edit, row, column, span] :
         {std::tuple{LblDrawAreaProject, EditDrawAreaProject, 0, 0, 3},
          std::tuple{LblDrawAreaComponent, EditDrawAreaComponent, 1, 0, 1},
          std::tuple{LblDrawAreaPosition, EditDrawAreaPosition, 1, 2, 1}}) {
        label->setWordWrap(false);
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        info->addWidget(label, row, column);
        info->addWidget(edit, row, column + 1, 1, span);
    }
    info->setColumnStretch(1, 3);
    info->setColumnStretch(3, 2);
    info->setVerticalSpacing(6);
    layout->addLayout(info);

    TabControlDrawArea = new QTabWidget(PanelDrawArea);
    TabControlDrawArea->setObjectName(QStringLiteral("TabControlDrawArea"));
    TabControlDrawArea->setDocumentMode(true);
    using namespace kio::artwork;
    struct TTab {
        QWidget** field;
        const char* name;
        const char* picture;
    };
    const TTab tabs[] = {
        {&TabSideViewAtticaLoads, "TabSideViewAtticaLoads", kSideViewAttikaLoads},
        {&TabSideViewAtticaGeo, "TabSideViewAtticaGeo", kSideViewAttikaGeometry},
        {&TabSideViewNormalGeo, "TabSideViewNormalGeo", kSideViewNormalGeometry},
        {&TabPlanViewGeo, "TabPlanViewGeo", kPlanViewGeometry},
        {&TabSideViewNormalLoads, "TabSideViewNormalLoads", kSideViewNormalLoads},
        {&TabPlanViewLoads, "TabPlanViewLoads", kPlanViewLoads},
    };
    for (const TTab& t : tabs) {
        auto* page = new QWidget;
        page->setObjectName(QString::fromLatin1(t.name));
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(8, 8, 8, 8);
        auto* picture = new TKioSvgPicture(QString::fromLatin1(t.picture), page);
        picture->setObjectName(QString::fromLatin1(t.name) + QStringLiteral("Image"));
        picture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        picture->setMinimumSize(200, 200);
        pageLayout->addWidget(picture);
        TabControlDrawArea->addTab(page, QString());
        *t.field = page;
    }
    BtGToolsSaveImage = new QToolButton(TabControlDrawArea);
    BtGToolsSaveImage->setObjectName(QStringLiteral("BtGToolsSaveImage"));
    BtGToolsSaveImage->setIcon(SvgIcon(kIconSaveImage));
    BtGToolsSaveImage->setIconSize(QSize(22, 22));
    BtGToolsSaveImage->setAutoRaise(true);
    BtGToolsSaveImage->setFocusPolicy(Qt::StrongFocus);
    TabControlDrawArea->setCornerWidget(BtGToolsSaveImage, Qt::TopRightCorner);
    connect(BtGToolsSaveImage, &QToolButton::clicked, this, &TMainForm::OnClickGToolSave);
    layout->addWidget(TabControlDrawArea, 1);
    return PanelDragDrop;
}

// --- Side menu --------------------------------------------------------------------------------------

QWidget* TMainForm::CreateSideMenu() {
    VertScrollBoxPSM = new QScrollArea(this);
    VertScrollBoxPSM->setObjectName(QStringLiteral("VertScrollBoxPSM"));
    VertScrollBoxPSM->setWidgetResizable(true);
    VertScrollBoxPSM->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    VertScrollBoxPSM->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("VertScrollBoxPSMContent"));
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 6, 0);
    layout->setSpacing(8);

    struct TPanel {
        TExpander** field;
        const char* name;
        QWidget* (TMainForm::*create)();
    };
    const TPanel panels[] = {
        {&ExpanderPSMProject, "ExpanderPSMProject", &TMainForm::CreateProjectPanel},
        {&ExpanderPSMAnchor, "ExpanderPSMAnchor", &TMainForm::CreateAnchorPanel},
        {&ExpanderPSMWall, "ExpanderPSMWall", &TMainForm::CreateWallPanel},
        {&ExpanderPSMCeilingWall, "ExpanderPSMCeilingWall", &TMainForm::CreateCeilingPanel},
        {&ExpanderPSMFixtures, "ExpanderPSMFixtures", &TMainForm::CreateFixturesPanel},
        {&ExpanderPSMWorkload, "ExpanderPSMWorkload", &TMainForm::CreateWorkloadPanel},
        {&ExpanderPSMResult, "ExpanderPSMResult", &TMainForm::CreateResultPanel},
    };
    for (const TPanel& p : panels) {
        auto* expander = new TExpander(QString::fromLatin1(p.name), content);
        *p.field = expander;
        auto* contentLayout = new QVBoxLayout(expander->Content());
        contentLayout->setContentsMargins(0, 0, 0, 0);
        QWidget* panel = (this->*p.create)();
        panel->setParent(expander->Content());
        contentLayout->addWidget(panel);
        layout->addWidget(expander);
    }
    layout->addStretch(1);
    VertScrollBoxPSM->setWidget(content);
    // Wide enough for the longest label next to its field at the standard font; grows with the font.
    VertScrollBoxPSM->setFixedWidth(fontMetrics().averageCharWidth() * 62 + 40);
    return VertScrollBoxPSM;
}

QWidget* TMainForm::CreateProjectPanel() {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("PanelPSMProject"));
    auto* grid = NewInputGrid(panel);
    LblProject = NewLabel(QStringLiteral("LblProject"), panel);
    LblProjectName = new QLabel(panel);
    LblProjectName->setObjectName(QStringLiteral("LblProjectName"));
    LblProjectName->setProperty("kioHeading", true);
    LblProjectName->setWordWrap(true);
    BtProjectSettings = new QToolButton(panel);
    BtProjectSettings->setObjectName(QStringLiteral("BtProjectSettings"));
    BtProjectSettings->setIcon(SvgIcon(kio::artwork::kIconProjectSettings));
    BtProjectSettings->setIconSize(QSize(20, 20));
    BtProjectSettings->setAutoRaise(true);
    BtProjectSettings->setFocusPolicy(Qt::StrongFocus);
    auto* head = new QHBoxLayout;
    head->addWidget(LblProject);
    head->addWidget(LblProjectName, 1);
    head->addWidget(BtProjectSettings);
    grid->addLayout(head, 0, 0, 1, 4);

    LBoxKioProjectComponent = new QListWidget(panel);
    LBoxKioProjectComponent->setObjectName(QStringLiteral("LBoxKioProjectComponent"));
    LBoxKioProjectComponent->setAlternatingRowColors(true);
    LBoxKioProjectComponent->setItemDelegate(new TKioProjectListDelegate(LBoxKioProjectComponent));
    LBoxKioProjectComponent->setFixedHeight(120);
    LBoxKioProjectComponent->setSelectionMode(QAbstractItemView::SingleSelection);
    LBoxKioProjectComponent->installEventFilter(this);
    grid->addWidget(LBoxKioProjectComponent, 1, 0, 1, 4);
    connect(LBoxKioProjectComponent, &QListWidget::itemClicked, this,
            [this] { OnClickProjectComponentItem(); });

    LblSelectedProjectComponent = NewLabel(QStringLiteral("LblSelectedProjectComponent"), panel);
    EditSelectedProjectComponent = new QLineEdit(panel);
    EditSelectedProjectComponent->setObjectName(QStringLiteral("EditSelectedProjectComponent"));
    LblSelectedProjectComponentPosition =
        NewLabel(QStringLiteral("LblSelectedProjectComponentPosition"), panel);
    EditSelectedProjectComponentPosition = new QLineEdit(panel);
    EditSelectedProjectComponentPosition->setObjectName(
        QStringLiteral("EditSelectedProjectComponentPosition"));
    LblSelectedProjectComponentQuantity =
        NewLabel(QStringLiteral("LblSelectedProjectComponentQuantity"), panel);
    EditSelectedProjectComponentQuantity =
        NewEdit(QStringLiteral("EditSelectedProjectComponentQuantity"), panel);
    LblMeasureParts = NewLabel(QStringLiteral("LblMeasureParts"), panel, "MeasureParts");
    LblMeasureParts->setProperty("kioUnit", true);
    grid->addWidget(LblSelectedProjectComponent, 2, 0);
    grid->addWidget(EditSelectedProjectComponent, 2, 1, 1, 3);
    grid->addWidget(LblSelectedProjectComponentPosition, 3, 0);
    grid->addWidget(EditSelectedProjectComponentPosition, 3, 1, 1, 3);
    grid->addWidget(LblSelectedProjectComponentQuantity, 4, 0);
    grid->addWidget(EditSelectedProjectComponentQuantity, 4, 1);
    grid->addWidget(LblMeasureParts, 4, 2);
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(3, 1);

    BtNewProjectComponent = new QToolButton(panel);
    BtNewProjectComponent->setObjectName(QStringLiteral("BtNewProjectComponent"));
    BtNewProjectComponent->setIcon(SvgIcon(kio::artwork::kIconMemberAdd));
    BtDeletSelectedProjectComponent = new QToolButton(panel);
    BtDeletSelectedProjectComponent->setObjectName(QStringLiteral("BtDeletSelectedProjectComponent"));
    BtDeletSelectedProjectComponent->setIcon(SvgIcon(kio::artwork::kIconMemberDelete));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QToolButton* b : {BtNewProjectComponent, BtDeletSelectedProjectComponent}) {
        b->setIconSize(QSize(22, 22));
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::StrongFocus);
        buttons->addWidget(b);
    }
    grid->addLayout(buttons, 5, 0, 1, 4);
    connect(BtProjectSettings, &QToolButton::clicked, this, &TMainForm::OnClickShowKioProjectSettings);
    connect(BtNewProjectComponent, &QToolButton::clicked, this, &TMainForm::OnClickNewProjectComponent);
    connect(BtDeletSelectedProjectComponent, &QToolButton::clicked, this,
            &TMainForm::OnClickDeleteProjectComponent);
    return panel;
}

QWidget* TMainForm::CreateAnchorPanel() {
    PanelPSMAnchor = new QWidget;
    PanelPSMAnchor->setObjectName(QStringLiteral("PanelPSMAnchor"));
    auto* layout = new QVBoxLayout(PanelPSMAnchor);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* sizeRow = new QWidget(PanelPSMAnchor);
    sizeRow->setObjectName(QStringLiteral("PanelAnchorSize"));
    auto* sizeGrid = NewInputGrid(sizeRow);
    sizeGrid->setContentsMargins(10, 8, 10, 4);
    LblAnchorSize = NewLabel(QStringLiteral("LblAnchorSize"), sizeRow);
    CBoxAnchorSize = NewCombo(QStringLiteral("CBoxAnchorSize"), sizeRow);
    CBoxAnchorSize->addItem(QString());
    for (int k = 1; k <= 8; ++k)
        CBoxAnchorSize->addItem(QStringLiteral("KIO - %1").arg(k));
    sizeGrid->addWidget(LblAnchorSize, 0, 0);
    sizeGrid->addWidget(CBoxAnchorSize, 0, 1);
    layout->addWidget(sizeRow);

    PanelAnchorSpecialSize = new QWidget(PanelPSMAnchor);
    PanelAnchorSpecialSize->setObjectName(QStringLiteral("PanelAnchorSpecialSize"));
    auto* specialGrid = new QGridLayout(PanelAnchorSpecialSize);
    specialGrid->setContentsMargins(10, 4, 10, 4);
    specialGrid->setHorizontalSpacing(6);
    specialGrid->setVerticalSpacing(4);
    LblAnchorSpecialSize = NewLabel(QStringLiteral("LblAnchorSpecialSize"), PanelAnchorSpecialSize);
    LblAnchorSpecialSize->setProperty("kioHeading", true);
    specialGrid->addWidget(LblAnchorSpecialSize, 0, 0, 1, 7);
    const int rows = (SpecialSizeFieldCount + 1) / 2;
    for (int i = 0; i < SpecialSizeFieldCount; ++i) {
        const TSpecialField& f = SpecialFields[i];
        const QString name = QString::fromLatin1(f.name);
        QLabel* symbol = NewSymbol(QStringLiteral("LblAnchor") + name, QString::fromUtf8(f.symbol),
                                   PanelAnchorSpecialSize);
        QLineEdit* edit = NewEdit(QStringLiteral("EditAnchor") + name, PanelAnchorSpecialSize);
        QLabel* unit = NewUnit(QStringLiteral("LblAnchorUnit") + name, QString::fromUtf8(f.unit),
                               PanelAnchorSpecialSize);
        edit->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 14);
        const int row = 1 + i % rows;
        const int col = i < rows ? 0 : 4;
        specialGrid->addWidget(symbol, row, col);
        specialGrid->addWidget(edit, row, col + 1);
        specialGrid->addWidget(unit, row, col + 2);
        FSpecialSizeEdits[i] = edit;
        FSpecialSizeSymbols[i] = symbol;
    }
    specialGrid->setColumnMinimumWidth(3, 16);
    specialGrid->setColumnStretch(3, 1);
    specialGrid->setColumnStretch(7, 1);
    layout->addWidget(PanelAnchorSpecialSize);

    auto* lengthRow = new QWidget(PanelPSMAnchor);
    lengthRow->setObjectName(QStringLiteral("PanelAnchorLength"));
    auto* lengthGrid = NewInputGrid(lengthRow);
    lengthGrid->setContentsMargins(10, 4, 10, 4);
    LblAnchorLength = NewLabel(QStringLiteral("LblAnchorLength"), lengthRow);
    CBoxAnchorLength = NewCombo(QStringLiteral("CBoxAnchorLength"), lengthRow);
    CBoxAnchorLength->addItem(QString());
    CBoxAnchorLength->addItem(QString());
    lengthGrid->addWidget(LblAnchorLength, 0, 0);
    lengthGrid->addWidget(CBoxAnchorLength, 0, 1);
    layout->addWidget(lengthRow);

    PanelAnchorSpecialLength = new QWidget(PanelPSMAnchor);
    PanelAnchorSpecialLength->setObjectName(QStringLiteral("PanelAnchorSpecialLength"));
    auto* specialLengthGrid = NewInputGrid(PanelAnchorSpecialLength);
    specialLengthGrid->setContentsMargins(10, 4, 10, 4);
    LblAnchorSpecialLength = NewLabel(QStringLiteral("LblAnchorSpecialLength"), PanelAnchorSpecialLength);
    EditAnchorSpecialLength = NewEdit(QStringLiteral("EditAnchorSpecialLength"), PanelAnchorSpecialLength);
    specialLengthGrid->addWidget(LblAnchorSpecialLength, 0, 0);
    specialLengthGrid->addWidget(
        NewSymbol(QStringLiteral("LblAnchorSpecialLengthSym"), QStringLiteral("L"), PanelAnchorSpecialLength),
        0, 1);
    specialLengthGrid->addWidget(EditAnchorSpecialLength, 0, 2);
    specialLengthGrid->addWidget(
        NewUnit(QStringLiteral("LblAnchorSpecialLengthUnit"), QStringLiteral("mm"), PanelAnchorSpecialLength),
        0, 3);
    layout->addWidget(PanelAnchorSpecialLength);

    PanelAnchorKind = new QWidget(PanelPSMAnchor);
    PanelAnchorKind->setObjectName(QStringLiteral("PanelAnchorKind"));
    FAnchorKindGrid = NewInputGrid(PanelAnchorKind);
    FAnchorKindGrid->setContentsMargins(10, 4, 10, 10);
    LblAnchorVersion = NewLabel(QStringLiteral("LblAnchorVersion"), PanelAnchorKind);
    CBoxAnchorVersion = NewCombo(QStringLiteral("CBoxAnchorVersion"), PanelAnchorKind);
    CBoxAnchorVersion->addItem(QString());
    CBoxAnchorVersion->addItem(QStringLiteral("Normal"));
    CBoxAnchorVersion->addItem(QStringLiteral("Attika"));
    LblAnchorModality = NewLabel(QStringLiteral("LblAnchorModality"), PanelAnchorKind);
    FAnchorKindGrid->addWidget(LblAnchorVersion, 0, 0);
    FAnchorKindGrid->addWidget(CBoxAnchorVersion, 0, 1);
    FAnchorKindGrid->addWidget(LblAnchorModality, 1, 0);
    layout->addWidget(PanelAnchorKind);
    return PanelPSMAnchor;
}

QWidget* TMainForm::CreateWallPanel() {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("PanelPSMWall"));
    auto* grid = NewInputGrid(panel);
    struct TRow {
        QLabel** label;
        const char* labelName;
        const char* key;
        QLineEdit** edit;
        const char* editName;
        const char* symbol;
    };
    const TRow rows[] = {
        {&LblWallHeight, "LblWallHeight", "LblWallHeight", &EditWallHeight, "EditWallHeight",
         "h<sub>br</sub>"},
        {&LblWallLength, "LblWallLength", "LblWalLength", &EditWallLength, "EditWallLength",
         "ℓ<sub>br</sub>"},
        {&LblWallWeight, "LblWallWeight", "LblWallWeight", &EditWallWeight, "EditWallWeight", "f"},
        {&LblWallGap, "LblWallGap", "LblWallGap", &EditWallGap, "EditWallGap", "ℓ<sub>0</sub>"},
        {&LblWallMiddleX, "LblWallMiddleX", "LblWallMiddleX", &EditWallMiddleX, "EditWallMiddleX", "x"},
        {&LblWallGapE, "LblWallGapE", "LblWallGapE", &EditWallGapE, "EditWallGapE", "e"},
    };
    int row = 0;
    for (const TRow& r : rows) {
        const QString editName = QString::fromLatin1(r.editName);
        *r.label = NewLabel(QString::fromLatin1(r.labelName), panel, r.key);
        *r.edit = NewEdit(editName, panel);
        grid->addWidget(*r.label, row, 0);
        grid->addWidget(NewSymbol(editName + QStringLiteral("Sym"), QString::fromUtf8(r.symbol), panel), row,
                        1);
        grid->addWidget(*r.edit, row, 2);
        grid->addWidget(NewUnit(editName + QStringLiteral("Unit"), QStringLiteral("mm"), panel), row, 3);
        ++row;
    }
    LblWallPrecastConcrete = NewLabel(QStringLiteral("LblWallPrecastConcrete"), panel);
    LblWallPrecastConcrete->setProperty("kioNote", true);
    grid->addWidget(LblWallPrecastConcrete, row++, 0, 1, 4);
    LblWallParapetConcreteQuality = NewLabel(QStringLiteral("LblWallParapetConcreteQuality"), panel);
    CBoxWallParapetConcreteQuality = NewCombo(QStringLiteral("CBoxWallParapetConcreteQuality"), panel);
    for (const char* c : {"C30/37", "C35/45", "C40/50", "C45/55", "C50/60"})
        CBoxWallParapetConcreteQuality->addItem(QString::fromLatin1(c));
    CBoxWallParapetConcreteQuality->setMinimumContentsLength(8);
    grid->addWidget(LblWallParapetConcreteQuality, row, 0);
    grid->addWidget(CBoxWallParapetConcreteQuality, row, 1, 1, 3);
    return panel;
}

QWidget* TMainForm::CreateCeilingPanel() {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("PanelPSMCeilingWall"));
    auto* grid = NewInputGrid(panel);
    LblCeilingWallGabReinforcement = NewLabel(QStringLiteral("LblCeilingWallGabReinforcement"), panel);
    LblCeilingWallGabReinforcement->setProperty("kioNote", true);
    BtDetailInfoGabReinforcement = NewInfoButton(QStringLiteral("BtDetailInfoGabReinforcement"), panel);
    grid->addWidget(LblCeilingWallGabReinforcement, 0, 0, 1, 3);
    grid->addWidget(BtDetailInfoGabReinforcement, 0, 3, Qt::AlignTop | Qt::AlignLeft);
    LblCeilingWallDescriptionCeilingPlate =
        NewLabel(QStringLiteral("LblCeilingWallDescriptionCeilingPlate"), panel);
    LblCeilingWallDescriptionCeilingPlate->setProperty("kioHeading", true);
    grid->addWidget(LblCeilingWallDescriptionCeilingPlate, 1, 0, 1, 4);
    LblCeilingWallCeilingTileConcreteQuality =
        NewLabel(QStringLiteral("LblCeilingWallCeilingTileConcreteQuality"), panel);
    CBoxCeilingWallCeilingTileConcreteQuality =
        NewCombo(QStringLiteral("CBoxCeilingWallCeilingTileConcreteQuality"), panel);
    for (const char* c : {"C20/25", "C25/30", "C30/37", "C35/45", "C40/50", "C45/55", "C50/60"})
        CBoxCeilingWallCeilingTileConcreteQuality->addItem(QString::fromLatin1(c));
    CBoxCeilingWallCeilingTileConcreteQuality->setMinimumContentsLength(8);
    grid->addWidget(LblCeilingWallCeilingTileConcreteQuality, 2, 0);
    grid->addWidget(CBoxCeilingWallCeilingTileConcreteQuality, 2, 1, 1, 3);
    LblCeilingWallAnchoringBase = NewLabel(QStringLiteral("LblCeilingWallAnchoringBase"), panel);
    CBoxCeilingWallAnchoringBase = NewCombo(QStringLiteral("CBoxCeilingWallAnchoringBase"), panel);
    CBoxCeilingWallAnchoringBase->addItem(QString());
    CBoxCeilingWallAnchoringBase->addItem(QString());
    grid->addWidget(LblCeilingWallAnchoringBase, 3, 0);
    grid->addWidget(CBoxCeilingWallAnchoringBase, 3, 1, 1, 3);
    LblCeilingWallConcreteThickness = NewLabel(QStringLiteral("LblCeilingWallConcreteThickness"), panel);
    EditCeilingWallConcreteThickness = NewEdit(QStringLiteral("EditCeilingWallConcreteThickness"), panel);
    grid->addWidget(LblCeilingWallConcreteThickness, 4, 0);
    grid->addWidget(NewSymbol(QStringLiteral("EditCeilingWallConcreteThicknessSym"),
                              QStringLiteral("h<sub>1</sub>"), panel),
                    4, 1);
    grid->addWidget(EditCeilingWallConcreteThickness, 4, 2);
    grid->addWidget(
        NewUnit(QStringLiteral("EditCeilingWallConcreteThicknessUnit"), QStringLiteral("mm"), panel), 4, 3);
    return panel;
}

QWidget* TMainForm::CreateFixturesPanel() {
    PanelPSMFixtures = new QWidget;
    PanelPSMFixtures->setObjectName(QStringLiteral("PanelPSMFixtures"));
    FFixturesGrid = NewInputGrid(PanelPSMFixtures);
    FFixturesGrid->setColumnStretch(0, 1);
    LblFixturesAssessmentFastenerSeparately =
        NewLabel(QStringLiteral("LblFixturesAssessmentFastenerSeparately"), PanelPSMFixtures);
    LblFixturesAssessmentFastenerSeparately->setProperty("kioNote", true);
    FFixturesGrid->addWidget(LblFixturesAssessmentFastenerSeparately, 0, 0, 1, 2);
    BtDetailInfoSpecialScrew = NewInfoButton(QStringLiteral("BtDetailInfoSpecialScrew"), PanelPSMFixtures);
    BtDetailInfoDowel = NewInfoButton(QStringLiteral("BtDetailInfoDowel"), PanelPSMFixtures);
    FFixturesGrid->addWidget(BtDetailInfoSpecialScrew, 1, 1);
    FFixturesGrid->addWidget(BtDetailInfoDowel, 2, 1);
    LblFixturesMaterial = NewLabel(QStringLiteral("LblFixturesMaterial"), PanelPSMFixtures);
    LblFixturesMaterial->setProperty("kioHeading", true);
    FFixturesGrid->addWidget(LblFixturesMaterial, 3, 0, 1, 2);
    return PanelPSMFixtures;
}

QWidget* TMainForm::CreateWorkloadPanel() {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("PanelPSMWorkload"));
    auto* outer = new QVBoxLayout(panel);
    outer->setContentsMargins(8, 8, 8, 8);
    TabControlPSMWorkload = new TFitTabWidget(panel);
    TabControlPSMWorkload->setObjectName(QStringLiteral("TabControlPSMWorkload"));
    outer->addWidget(TabControlPSMWorkload);

    // Guided wind after the wind-zone map (its switch is created hidden).
    TabItemWorkloadWind = new QWidget;
    TabItemWorkloadWind->setObjectName(QStringLiteral("TabItemWorkloadWind"));
    FWorkloadWindLayout = new QVBoxLayout(TabItemWorkloadWind);
    FWorkloadWindLayout->setContentsMargins(8, 8, 8, 8);
    GBoxWindLoad = new QGroupBox(TabItemWorkloadWind);
    GBoxWindLoad->setObjectName(QStringLiteral("GBoxWindLoad"));
    FWindLoadBoxLayout = new QVBoxLayout(GBoxWindLoad);
    FWindLoadBoxLayout->setContentsMargins(6, 6, 6, 6);
    FWorkloadWindLayout->addWidget(GBoxWindLoad);
    auto* guided = new QWidget(TabItemWorkloadWind);
    guided->setObjectName(QStringLiteral("PanelWorkloadWindGuided"));
    auto* g = NewInputGrid(guided);
    g->setContentsMargins(0, 4, 0, 4);
    LblWorkloadWindPressureDinEn1991_1_4 =
        NewLabel(QStringLiteral("LblWorkloadWindPressureDinEn1991_1_4"), guided);
    LblWorkloadWindPressureDinEn1991_1_4->setProperty("kioHeading", true);
    BtDetailInfoWind = NewInfoButton(QStringLiteral("BtDetailInfoWind"), guided);
    g->addWidget(LblWorkloadWindPressureDinEn1991_1_4, 0, 0, 1, 3);
    g->addWidget(BtDetailInfoWind, 0, 3, Qt::AlignTop);
    LblWorkloadWindBuildingHeight = NewLabel(QStringLiteral("LblWorkloadWindBuildingHeight"), guided);
    CBoxWorkloadWindBuildingHeight = NewCombo(QStringLiteral("CBoxWorkloadWindBuildingHeight"), guided);
    CBoxWorkloadWindBuildingHeight->addItem(QString());
    for (const char* h : {"h ≤ 10 m", "10 m < h ≤ 18 m", "18 m < h ≤ 25m"})
        CBoxWorkloadWindBuildingHeight->addItem(QString::fromUtf8(h));
    g->addWidget(LblWorkloadWindBuildingHeight, 1, 0);
    g->addWidget(CBoxWorkloadWindBuildingHeight, 1, 1, 1, 3);
    LblWorkloadWindBuildingHeightAttachment =
        NewLabel(QStringLiteral("LblWorkloadWindBuildingHeightAttachment"), guided);
    LblWorkloadWindBuildingHeightAttachment->setProperty("kioNote", true);
    g->addWidget(LblWorkloadWindBuildingHeightAttachment, 2, 0, 1, 4);
    LblWorkloadWindZone = NewLabel(QStringLiteral("LblWorkloadWindZone"), guided);
    CBoxWorkloadWindZone = NewCombo(QStringLiteral("CBoxWorkloadWindZone"), guided);
    CBoxWorkloadWindZone->addItem(QString());
    for (int z = 1; z <= 4; ++z)
        CBoxWorkloadWindZone->addItem(QStringLiteral("WZ %1").arg(z));
    BtDetailInfoWindZone = NewInfoButton(QStringLiteral("BtDetailInfoWindZone"), guided);
    g->addWidget(LblWorkloadWindZone, 3, 0);
    g->addWidget(CBoxWorkloadWindZone, 3, 1, 1, 2);
    g->addWidget(BtDetailInfoWindZone, 3, 3);
    LblWorkloadWindRegion = NewLabel(QStringLiteral("LblWorkloadWindRegion"), guided);
    CBoxWorkloadWindRegion = NewCombo(QStringLiteral("CBoxWorkloadWindRegion"), guided);
    g->addWidget(LblWorkloadWindRegion, 4, 0);
    g->addWidget(CBoxWorkloadWindRegion, 4, 1, 1, 3);
    LblWorkloadWindPressure = NewLabel(QStringLiteral("LblWorkloadWindPressure"), guided);
    EditWorkloadWindPressure = NewEdit(QStringLiteral("EditWorkloadWindPressure"), guided);
    g->addWidget(LblWorkloadWindPressure, 5, 0);
    g->addWidget(
        NewSymbol(QStringLiteral("EditWorkloadWindPressureSym"), QStringLiteral("q<sub>p</sub>"), guided), 5,
        1);
    g->addWidget(EditWorkloadWindPressure, 5, 2);
    g->addWidget(NewUnit(QStringLiteral("EditWorkloadWindPressureUnit"), QStringLiteral("kN/m²"), guided), 5,
                 3);
    FWorkloadWindLayout->addWidget(guided);

    GroupBoxWorkloadDetached = new QWidget(TabItemWorkloadWind);
    GroupBoxWorkloadDetached->setObjectName(QStringLiteral("GroupBoxWorkloadDetached"));
    FDetachedGrid = NewInputGrid(GroupBoxWorkloadDetached);
    FDetachedGrid->setContentsMargins(22, 0, 0, 4);
    LblWorkloadSimpldBorderSituation =
        NewLabel(QStringLiteral("LblWorkloadSimpldBorderSituation"), GroupBoxWorkloadDetached);
    LblWorkloadSimpldBorderSituation->setProperty("kioNote", true);
    FDetachedGrid->addWidget(LblWorkloadSimpldBorderSituation, 0, 0, 1, 4);
    struct TRow {
        QLabel** label;
        const char* labelName;
        QLineEdit** edit;
        const char* editName;
        const char* symbol;
    };
    const TRow detachedRows[] = {
        {&LblWorkloadDistanceShadingWall, "LblWorkloadDistanceShadingWall", &EditWorkloadDistanceShadingWall,
         "EditWorkloadDistanceShadingWall", "x<sub>w</sub>"},
        {&LblWorkloadHeightShadingWall, "LblWorkloadHeightShadingWall", &EditWorkloadHeightShadingWall,
         "EditWorkloadHeightShadingWall", "h<sub>w</sub>"},
        {&LblWorkloadHeightAboveGround, "LblWorkloadHeightAboveGround", &EditWorkloadHeightAboveGround,
         "EditWorkloadHeightAboveGround", "h<sub>g</sub>"},
    };
    int row = 2;
    for (const TRow& r : detachedRows) {
        const QString editName = QString::fromLatin1(r.editName);
        *r.label = NewLabel(QString::fromLatin1(r.labelName), GroupBoxWorkloadDetached);
        *r.edit = NewEdit(editName, GroupBoxWorkloadDetached);
        FDetachedGrid->addWidget(*r.label, row, 0);
        FDetachedGrid->addWidget(NewSymbol(editName + QStringLiteral("Sym"), QString::fromUtf8(r.symbol),
                                           GroupBoxWorkloadDetached),
                                 row, 1);
        FDetachedGrid->addWidget(*r.edit, row, 2);
        FDetachedGrid->addWidget(
            NewUnit(editName + QStringLiteral("Unit"), QStringLiteral("m"), GroupBoxWorkloadDetached), row,
            3);
        ++row;
    }
    FWorkloadWindLayout->addWidget(GroupBoxWorkloadDetached);

    PanelNotDetached = new QWidget(TabItemWorkloadWind);
    PanelNotDetached->setObjectName(QStringLiteral("PanelNotDetached"));
    FNotDetachedGrid = NewInputGrid(PanelNotDetached);
    FNotDetachedGrid->setContentsMargins(22, 0, 0, 4);
    LblWorkloadSimplExternalPressureCoefficient =
        NewLabel(QStringLiteral("LblWorkloadSimplExternalPressureCoefficient"), PanelNotDetached);
    LblWorkloadSimplExternalPressureCoefficient->setProperty("kioNote", true);
    FNotDetachedGrid->addWidget(LblWorkloadSimplExternalPressureCoefficient, 0, 0, 1, 4);
    const TRow buildingRows[] = {
        {&LblWorkloadBuildingHeight, "LblWorkloadBuildingHeight", &EditWorkloadBuildingHeight,
         "EditWorkloadBuildingHeight", "h"},
        {&LblWorkloadBuildingDepth, "LblWorkloadBuildingDepth", &EditWorkloadBuildingDepth,
         "EditWorkloadBuildingDepth", "d"},
    };
    row = 2;
    for (const TRow& r : buildingRows) {
        const QString editName = QString::fromLatin1(r.editName);
        *r.label = NewLabel(QString::fromLatin1(r.labelName), PanelNotDetached);
        *r.edit = NewEdit(editName, PanelNotDetached);
        FNotDetachedGrid->addWidget(*r.label, row, 0);
        FNotDetachedGrid->addWidget(
            NewSymbol(editName + QStringLiteral("Sym"), QString::fromUtf8(r.symbol), PanelNotDetached), row,
            1);
        FNotDetachedGrid->addWidget(*r.edit, row, 2);
        FNotDetachedGrid->addWidget(
            NewUnit(editName + QStringLiteral("Unit"), QStringLiteral("m"), PanelNotDetached), row, 3);
        ++row;
    }
    LblWorkloadBuildingArea = NewLabel(QStringLiteral("LblWorkloadBuildingArea"), PanelNotDetached);
    CBoxWorkloadBuildingArea = NewCombo(QStringLiteral("CBoxWorkloadBuildingArea"), PanelNotDetached);
    CBoxWorkloadBuildingArea->addItem(QString());
    for (const char* a : {"A", "B", "C", "D", "E"})
        CBoxWorkloadBuildingArea->addItem(QString::fromLatin1(a));
    FNotDetachedGrid->addWidget(LblWorkloadBuildingArea, row, 0);
    FNotDetachedGrid->addWidget(CBoxWorkloadBuildingArea, row, 1, 1, 3);
    FWorkloadWindLayout->addWidget(PanelNotDetached);
    FWorkloadWindLayout->addStretch(1);
    TabControlPSMWorkload->addTab(TabItemWorkloadWind, QString());

    // Wind loads given directly as area loads.
    TabItemWindIN = new QWidget;
    TabItemWindIN->setObjectName(QStringLiteral("TabItemWindIN"));
    FWindINLayout = new QVBoxLayout(TabItemWindIN);
    FWindINLayout->setContentsMargins(8, 8, 8, 8);
    auto* direct = new QWidget(TabItemWindIN);
    direct->setObjectName(QStringLiteral("PanelWindIN"));
    auto* d = NewInputGrid(direct);
    d->setContentsMargins(0, 0, 0, 0);
    LblWindInternationalInfo = NewLabel(QStringLiteral("LblWindInternationalInfo"), direct);
    LblWindInternationalInfo->setProperty("kioNote", true);
    d->addWidget(LblWindInternationalInfo, 0, 0, 1, 4);
    LblWindInternationalP = NewLabel(QStringLiteral("LblWindInternationalP"), direct);
    EditWindP = NewEdit(QStringLiteral("EditWindP"), direct);
    d->addWidget(LblWindInternationalP, 1, 0);
    d->addWidget(NewSymbol(QStringLiteral("EditWindPSym"), QStringLiteral("w<sub>pos</sub>"), direct), 1, 1);
    d->addWidget(EditWindP, 1, 2);
    d->addWidget(NewUnit(QStringLiteral("EditWindPUnit"), QStringLiteral("kN/m²"), direct), 1, 3);
    LblWindInternationalN = NewLabel(QStringLiteral("LblWindInternationalN"), direct);
    EditWindN = NewEdit(QStringLiteral("EditWindN"), direct);
    d->addWidget(LblWindInternationalN, 2, 0);
    d->addWidget(NewSymbol(QStringLiteral("EditWindNSym"), QStringLiteral("w<sub>neg</sub>"), direct), 2, 1);
    d->addWidget(EditWindN, 2, 2);
    d->addWidget(NewUnit(QStringLiteral("EditWindNUnit"), QStringLiteral("kN/m²"), direct), 2, 3);
    FWindINLayout->addWidget(direct);
    FWindINLayout->addStretch(1);
    TabControlPSMWorkload->addTab(TabItemWindIN, QString());

    TabItemWorkloadTemperature = new QWidget;
    TabItemWorkloadTemperature->setObjectName(QStringLiteral("TabItemWorkloadTemperature"));
    auto* t = NewInputGrid(TabItemWorkloadTemperature);
    LblWorkloadMaxTemperatureDifference =
        NewLabel(QStringLiteral("LblWorkloadMaxTemperatureDifference"), TabItemWorkloadTemperature);
    LblWorkloadMaxTemperatureDifference->setProperty("kioNote", true);
    t->addWidget(LblWorkloadMaxTemperatureDifference, 0, 0, 1, 5);
    LblWorkloadTemperatureDifference =
        NewLabel(QStringLiteral("LblWorkloadTemperatureDifference"), TabItemWorkloadTemperature);
    EditWorkloadTemperatureDifference =
        NewEdit(QStringLiteral("EditWorkloadTemperatureDifference"), TabItemWorkloadTemperature);
    ImgCDetailInfoTemperature =
        new TKioSvgPicture(QString::fromLatin1(kio::artwork::kIconDetailInfo), TabItemWorkloadTemperature);
    ImgCDetailInfoTemperature->setObjectName(QStringLiteral("ImgCDetailInfoTemperature"));
    ImgCDetailInfoTemperature->setFixedSize(18, 18);
    t->addWidget(LblWorkloadTemperatureDifference, 1, 0);
    t->addWidget(NewSymbol(QStringLiteral("EditWorkloadTemperatureDifferenceSym"), QStringLiteral("ΔT"),
                           TabItemWorkloadTemperature),
                 1, 1);
    t->addWidget(EditWorkloadTemperatureDifference, 1, 2);
    t->addWidget(NewUnit(QStringLiteral("EditWorkloadTemperatureDifferenceUnit"), QStringLiteral("K"),
                         TabItemWorkloadTemperature),
                 1, 3);
    t->addWidget(ImgCDetailInfoTemperature, 1, 4);
    t->setRowStretch(2, 1);
    TabControlPSMWorkload->addTab(TabItemWorkloadTemperature, QString());

    TabItemWorkloadLiveLoad = new QWidget;
    TabItemWorkloadLiveLoad->setObjectName(QStringLiteral("TabItemWorkloadLiveLoad"));
    auto* l = NewInputGrid(TabItemWorkloadLiveLoad);
    LblWorkloadDescriptionLiveLoad =
        NewLabel(QStringLiteral("LblWorkloadDescriptionLiveLoad"), TabItemWorkloadLiveLoad);
    LblWorkloadDescriptionLiveLoad->setProperty("kioNote", true);
    l->addWidget(LblWorkloadDescriptionLiveLoad, 0, 0, 1, 5);
    struct TPair {
        QLabel** label;
        const char* labelName;
        QLineEdit** edit1;
        const char* edit1Name;
        const char* symbol1;
        QLineEdit** edit2;
        const char* edit2Name;
        const char* symbol2;
        const char* unit;
        TKioSvgPicture** info;
        const char* infoName;
    };
    const TPair pairs[] = {
        {&LblWorkloadHorizontalLineLoad, "LblWorkloadHorizontalLineLoad", &EditWorkloadQh1k,
         "EditWorkloadQh1k", "q<sub>h1,k</sub>", &EditWorkloadQh2k, "EditWorkloadQh2k", "q<sub>h2,k</sub>",
         "kN/m", &ImgCDetailInfoQhik, "ImgCDetailInfoQhik"},
        {&LblWorkloadDistanceTopEdge, "LblWorkloadDistanceTopEdge", &EditWorkloadA1z, "EditWorkloadA1z",
         "a<sub>1z</sub>", &EditWorkloadA2z, "EditWorkloadA2z", "a<sub>2z</sub>", "mm", nullptr, nullptr},
        {&LblWorkloadVerticalLineLoad, "LblWorkloadVerticalLineLoad", &EditWorkloadQv1k, "EditWorkloadQv1k",
         "q<sub>v1,k</sub>", &EditWorkloadQv2k, "EditWorkloadQv2k", "q<sub>v2,k</sub>", "kN/m",
         &ImgCDetailInfoQvik, "ImgCDetailInfoQvik"},
        {&LblWorkloadDistanceCenterLine, "LblWorkloadDistanceCenterLine", &EditWorkloadA1y, "EditWorkloadA1y",
         "a<sub>1y</sub>", &EditWorkloadA2y, "EditWorkloadA2y", "a<sub>2y</sub>", "mm", nullptr, nullptr},
    };
    row = 1;
    for (const TPair& p : pairs) {
        *p.label = NewLabel(QString::fromLatin1(p.labelName), TabItemWorkloadLiveLoad);
        (*p.label)->setProperty("kioHeading", true);
        l->addWidget(*p.label, row, 0, 1, 4);
        if (p.info) {
            *p.info = new TKioSvgPicture(QString::fromLatin1(kio::artwork::kIconDetailInfo),
                                         TabItemWorkloadLiveLoad);
            (*p.info)->setObjectName(QString::fromLatin1(p.infoName));
            (*p.info)->setFixedSize(18, 18);
            l->addWidget(*p.info, row, 4);
        }
        ++row;
        for (auto [edit, name, symbol] :
             {std::tuple{p.edit1, p.edit1Name, p.symbol1}, std::tuple{p.edit2, p.edit2Name, p.symbol2}}) {
            const QString editName = QString::fromLatin1(name);
            *edit = NewEdit(editName, TabItemWorkloadLiveLoad);
            l->addWidget(NewSymbol(editName + QStringLiteral("Sym"), QString::fromUtf8(symbol),
                                   TabItemWorkloadLiveLoad),
                         row, 1);
            l->addWidget(*edit, row, 2);
            l->addWidget(NewUnit(editName + QStringLiteral("Unit"), QString::fromLatin1(p.unit),
                                 TabItemWorkloadLiveLoad),
                         row, 3);
            ++row;
        }
    }
    l->setRowStretch(row, 1);
    TabControlPSMWorkload->addTab(TabItemWorkloadLiveLoad, QString());
    return panel;
}

QWidget* TMainForm::CreateResultPanel() {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("PanelPSMResult"));
    auto* grid = NewInputGrid(panel);
    LblResultAnchor = NewLabel(QStringLiteral("LblResultAnchor"), panel);
    LblResultAnchor->setProperty("kioHeading", true);
    grid->addWidget(LblResultAnchor, 0, 0, 1, 2);
    PanelResult = new QFrame(panel);
    PanelResult->setObjectName(QStringLiteral("PanelResult"));
    PanelResult->setProperty("kioPanelStyle", QStringLiteral("PanelHeadStyleWhite"));
    auto* resultLayout = new QHBoxLayout(PanelResult);
    resultLayout->setContentsMargins(10, 8, 10, 8);
    LblResult = new QLabel(PanelResult);
    LblResult->setObjectName(QStringLiteral("LblResult"));
    LblResult->setWordWrap(true);
    resultLayout->addWidget(LblResult, 1);
    BtKioResult = new QToolButton(panel);
    BtKioResult->setObjectName(QStringLiteral("BtKioResult"));
    BtKioResult->setIcon(SvgIcon(kio::artwork::kIconResult));
    BtKioResult->setIconSize(QSize(24, 24));
    BtKioResult->setAutoRaise(true);
    BtKioResult->setFocusPolicy(Qt::StrongFocus);
    grid->addWidget(PanelResult, 1, 0);
    grid->addWidget(BtKioResult, 1, 1);
    connect(BtKioResult, &QToolButton::clicked, this, &TMainForm::OnClickShowResult);
    return panel;
}

// --- Run-time controls ------------------------------------------------------------------------------

void TMainForm::CreateRuntimeControls() {
    VertScrollBoxPSM->verticalScrollBar()->setValue(0);

    // Wind: the guided path's switch is hidden; direct input is the way in.
    ChBoxWindInGermanyValues = new TKioCheckBox(TabItemWindIN, false);
    ChBoxWindInGermanyValues->setObjectName(QStringLiteral("ChBoxWindInGermanyValues"));
    TKioCheckBox::SetCheckBoxData(ChBoxWindInGermanyValues, TabItemWindIN, Tr("ChBoxWindInGermanyValues"),
                                  335, 19, QPoint(9, 10));
    FWindINLayout->insertWidget(0, ChBoxWindInGermanyValues);
    ChBoxWindInGermanyValues->setVisible(false);

    ChBoxWindInternationalValues = new TKioCheckBox(GBoxWindLoad, true);
    ChBoxWindInternationalValues->setObjectName(QStringLiteral("ChBoxWindInternationalValues"));
    TKioCheckBox::SetCheckBoxData(ChBoxWindInternationalValues, GBoxWindLoad,
                                  Tr("ChBoxWindInternationalValues"), 335, 19, QPoint(9, 10));
    FWindLoadBoxLayout->addWidget(ChBoxWindInternationalValues);

    ChBoxWorkloadDetachedUnknownValues = new TKioCheckBox(GroupBoxWorkloadDetached, true);
    ChBoxWorkloadDetachedUnknownValues->setObjectName(QStringLiteral("ChBoxWorkloadDetachedUnknownValues"));
    TKioCheckBox::SetCheckBoxData(ChBoxWorkloadDetachedUnknownValues, GroupBoxWorkloadDetached,
                                  Tr("ChBoxWorkloadDetachedUnknownValues"), 335, 19, QPoint(9, 35));
    FDetachedGrid->addWidget(ChBoxWorkloadDetachedUnknownValues, 1, 0, 1, 4);

    ChBoxWorkloadNotDetachedUnknownValues = new TKioCheckBox(PanelNotDetached, true);
    ChBoxWorkloadNotDetachedUnknownValues->setObjectName(
        QStringLiteral("ChBoxWorkloadNotDetachedUnknownValues"));
    TKioCheckBox::SetCheckBoxData(ChBoxWorkloadNotDetachedUnknownValues, PanelNotDetached,
                                  Tr("ChBoxWorkloadNotDetachedUnknownValues"), 335, 19, QPoint(9, 45));
    FNotDetachedGrid->addWidget(ChBoxWorkloadNotDetachedUnknownValues, 1, 0, 1, 4);

    struct TRadio {
        TKioRadioButton** field;
        const char* name;
        QWidget* parent;
        const char* key;
        int width, height, x, y;
        bool checked;
    };
    const TRadio radios[] = {
        {&RadioBtAnchorModalityNotAdjustable, "RadioBtAnchorModalityNotAdjustable", PanelAnchorKind,
         "RadioBtAnchorModalityStandard", 121, 22, 240, 32, true},
        {&RadioBtAnchorModalityAdjustable, "RadioBtAnchorModalityAdjustable", PanelAnchorKind,
         "RadioBtAnchorModalityAdjustable", 121, 22, 240, 58, false},
        {&RadioBtFixturesSpecialScrew, "RadioBtFixturesSpecialScrew", PanelPSMFixtures,
         "RadioBtFixturesSpecialScrew", 300, 19, 15, 48, true},
        {&RadioBtFixturesDowel, "RadioBtFixturesDowel", PanelPSMFixtures, "RadioBtFixturesDowel", 300, 19, 15,
         75, false},
        {&RadioBtFixturesStainlessSteel, "RadioBtFixturesStainlessSteel", PanelPSMFixtures,
         "RadioBtFixturesStainlessSteel", 345, 19, 15, 130, true},
        {&RadioBtFixturesGalvanizedSteel, "RadioBtFixturesGalvanizedSteel", PanelPSMFixtures,
         "RadioBtFixturesGalvanizedSteel", 345, 19, 15, 156, false},
        {&RadioBtWorkloadDetached, "RadioBtWorkloadDetached", TabItemWorkloadWind, "RadioBtWorkloadDetached",
         321, 19, 9, 200, true},
        {&RadioBtWorkloadNotDetached, "RadioBtWorkloadNotDetached", TabItemWorkloadWind,
         "RadioBtWorkloadNotDetached", 321, 19, 9, 400, false},
    };
    for (const TRadio& r : radios) {
        auto* button = new TKioRadioButton(r.parent, r.checked);
        button->setObjectName(QString::fromLatin1(r.name));
        TKioRadioButton::SetRadioButtonData(button, r.parent, Tr(r.key), r.width, r.height, QPoint(r.x, r.y));
        button->setProperty("kioTextKey", QString::fromLatin1(r.key));
        button->installEventFilter(this);
        *r.field = button;
    }
    RadioBtAnchorModalityNotAdjustable->AddGroupMember(RadioBtAnchorModalityAdjustable);
    RadioBtFixturesSpecialScrew->AddGroupMember(RadioBtFixturesDowel);
    RadioBtFixturesStainlessSteel->AddGroupMember(RadioBtFixturesGalvanizedSteel);
    RadioBtWorkloadDetached->AddGroupMember(RadioBtWorkloadNotDetached);
    // The layouts of the panels take the place of the fixed positions.
    FAnchorKindGrid->addWidget(RadioBtAnchorModalityNotAdjustable, 1, 1);
    FAnchorKindGrid->addWidget(RadioBtAnchorModalityAdjustable, 2, 1);
    FFixturesGrid->addWidget(RadioBtFixturesSpecialScrew, 1, 0);
    FFixturesGrid->addWidget(RadioBtFixturesDowel, 2, 0);
    FFixturesGrid->addWidget(RadioBtFixturesStainlessSteel, 4, 0, 1, 2);
    FFixturesGrid->addWidget(RadioBtFixturesGalvanizedSteel, 5, 0, 1, 2);
    FWorkloadWindLayout->insertWidget(FWorkloadWindLayout->indexOf(GroupBoxWorkloadDetached),
                                      RadioBtWorkloadDetached);
    FWorkloadWindLayout->insertWidget(FWorkloadWindLayout->indexOf(PanelNotDetached),
                                      RadioBtWorkloadNotDetached);

    // Region entries; the IDs are the region ordinals.
    struct TRegion {
        const char* name;
        TKIORegion region;
    };
    const TRegion regions[] = {
        {"LBoxItemWindRegionPleaseSelect", TKIORegion::UNSET_REGION},
        {"LBoxItemInland", TKIORegion::INLAND},
        {"LBoxItemNorthSeaIsland", TKIORegion::NORTH_SEA_ISLAND},
        {"LBoxItemNorthSeaCoast", TKIORegion::NORTH_SEA_COAST},
        {"LBoxItemBalticSeaIsland", TKIORegion::BALTIC_SEA_ISLAND},
        {"LBoxItemBalticSeaCoast", TKIORegion::BALTIC_SEA_COAST},
    };
    for (const TRegion& r : regions)
        FRegionItems.push_back(
            std::make_unique<TKioIDListBoxItem>(QString::fromLatin1(r.name), static_cast<int>(r.region)));
    TKioIDListBoxItem::AppendTo(CBoxWorkloadWindRegion, *FRegionItems[0]);
    CBoxWorkloadWindRegion->setEnabled(false);
    LblWorkloadWindRegion->setEnabled(false);

    FIsExpanderExpanded = true;
    SetAllExpanded(true);
    // The direct-input box is checked: the guided tab is hidden.
    OnChangeWindInternational();
    OnClickWorkloadDetachedGroup();
    OnChangeWorkloadDetachedUnknownValues();
    OnChangeWorkloadNotDetachedUnknownValues();
}

// --- Bindings ---------------------------------------------------------------------------------------

void TMainForm::BindNumeric(QLineEdit* edit, bool noFloatNumbers, void (TMainForm::*rule)(QLineEdit*)) {
    TNumEditBinding::Bind(
        edit, noFloatNumbers,
        [this, rule](QLineEdit* e) {
            OnChangeValue();
            (this->*rule)(e);
        },
        &LastEditFocusAllSelect);
    connect(edit, &QLineEdit::textChanged, this, &TMainForm::OnChangeValue);
}

void TMainForm::BindInputs() {
    // Special-size fields: millimetres, minimum 1; the thickness t also re-checks the special length.
    for (int i = 0; i < SpecialSizeFieldCount; ++i)
        BindNumeric(FSpecialSizeEdits[i], true,
                    i == 3 ? &TMainForm::OnChangeAnchorT : &TMainForm::OnChangeNumValidationMinValueForMM);
    BindNumeric(EditAnchorSpecialLength, true, &TMainForm::OnChangeAnchorSpecialLength);

    BindNumeric(EditWallHeight, true, &TMainForm::OnChangeWallHeight);
    BindNumeric(EditWallLength, true, &TMainForm::OnChangeWallLength);
    BindNumeric(EditWallWeight, true, &TMainForm::OnChangeWallWeight);
    BindNumeric(EditWallGap, true, &TMainForm::OnChangeWallGap);
    BindNumeric(EditWallMiddleX, true, &TMainForm::OnChangeNumValidationMinValueForMMNegative);
    BindNumeric(EditWallGapE, true, &TMainForm::OnChangeWallGapE);
    BindNumeric(EditCeilingWallConcreteThickness, true, &TMainForm::OnChangeNumValidationMinValueForMM);

    BindNumeric(EditWorkloadWindPressure, false, &TMainForm::OnChangeNumValidationMinValueForTwoDP);
    for (QLineEdit* e :
         {EditWorkloadDistanceShadingWall, EditWorkloadHeightShadingWall, EditWorkloadHeightAboveGround,
          EditWorkloadBuildingHeight, EditWorkloadBuildingDepth})
        BindNumeric(e, false, &TMainForm::OnChangeNumValidationMinValueForM);
    for (QLineEdit* e :
         {EditWindP, EditWindN, EditWorkloadQh1k, EditWorkloadQh2k, EditWorkloadQv1k, EditWorkloadQv2k})
        BindNumeric(e, false, &TMainForm::OnChangeNumValidationMinValueForTwoDP);
    BindNumeric(EditWorkloadTemperatureDifference, false, &TMainForm::OnChangeNumValidationMinValueForK);
    for (QLineEdit* e : {EditWorkloadA1z, EditWorkloadA2z, EditWorkloadA1y, EditWorkloadA2y})
        BindNumeric(e, true, &TMainForm::OnChangeNumValidationMinValueForMMNegative);
    BindNumeric(EditSelectedProjectComponentQuantity, true, &TMainForm::OnChangeNumValidationMinValueForMM);

    connect(CBoxAnchorSize, &QComboBox::currentIndexChanged, this, [this] {
        OnChangeValue();
        OnChangeAnchorSize();
    });
    connect(CBoxAnchorLength, &QComboBox::currentIndexChanged, this, [this] {
        OnChangeValue();
        OnChangeAnchorLength();
    });
    connect(CBoxAnchorVersion, &QComboBox::currentIndexChanged, this, [this] {
        OnChangeValue();
        OnChangeAnchorVersion();
    });
    for (QComboBox* box : {CBoxWorkloadWindBuildingHeight, CBoxWorkloadWindZone, CBoxWorkloadWindRegion})
        connect(box, &QComboBox::currentIndexChanged, this, [this, box] {
            OnChangeValue();
            OnChangeIdentifyKIOQp(box);
        });
    for (QComboBox* box : {CBoxWallParapetConcreteQuality, CBoxCeilingWallCeilingTileConcreteQuality,
                           CBoxCeilingWallAnchoringBase, CBoxWorkloadBuildingArea})
        connect(box, &QComboBox::currentIndexChanged, this, &TMainForm::OnChangeValue);

    for (TKioRadioButton* r :
         {RadioBtAnchorModalityNotAdjustable, RadioBtAnchorModalityAdjustable, RadioBtFixturesSpecialScrew,
          RadioBtFixturesDowel, RadioBtFixturesStainlessSteel, RadioBtFixturesGalvanizedSteel})
        connect(r, &QAbstractButton::toggled, this, &TMainForm::OnChangeValue);
    for (TKioRadioButton* r : {RadioBtWorkloadDetached, RadioBtWorkloadNotDetached})
        connect(r, &QAbstractButton::clicked, this, [this] {
            OnChangeValue();
            OnClickWorkloadDetachedGroup();
        });
    connect(ChBoxWorkloadDetachedUnknownValues, &QCheckBox::toggled, this, [this] {
        OnChangeValue();
        OnChangeWorkloadDetachedUnknownValues();
    });
    connect(ChBoxWorkloadNotDetachedUnknownValues, &QCheckBox::toggled, this, [this] {
        OnChangeValue();
        OnChangeWorkloadNotDetachedUnknownValues();
    });
    connect(ChBoxWindInternationalValues, &QCheckBox::toggled, this, [this] {
        OnChangeValue();
        OnChangeWindInternational();
    });
    connect(ChBoxWindInGermanyValues, &QCheckBox::toggled, this, [this] {
        OnChangeValue();
        OnChangeWindInGermany();
    });

    connect(BtDetailInfoGabReinforcement, &QToolButton::clicked, this,
            &TMainForm::OnClickDetailInfoGabReinforcement);
    connect(BtDetailInfoSpecialScrew, &QToolButton::clicked, this, &TMainForm::OnClickDetailInfoSpecialScrew);
    connect(BtDetailInfoDowel, &QToolButton::clicked, this, &TMainForm::OnClickDetailInfoDowel);
    connect(BtDetailInfoWind, &QToolButton::clicked, this, &TMainForm::OnClickDetailInfoWind);
    connect(BtDetailInfoWindZone, &QToolButton::clicked, this, &TMainForm::OnClickDetailInfoWindZone);
    // Picture choice by the field being edited.
    for (QWidget* w : std::initializer_list<QWidget*>{
             EditWallHeight, EditWallLength, EditWallWeight, EditWallGap, EditWallMiddleX, EditWallGapE,
             CBoxWallParapetConcreteQuality, CBoxCeilingWallCeilingTileConcreteQuality,
             CBoxCeilingWallAnchoringBase, EditCeilingWallConcreteThickness}) {
        w->setProperty("kioPicture", QStringLiteral("geometry"));
        w->installEventFilter(this);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{EditWindP, EditWindN, EditWorkloadTemperatureDifference,
                                                      EditWorkloadQh1k, EditWorkloadQh2k, EditWorkloadA1z,
                                                      EditWorkloadA2z, EditWorkloadQv1k, EditWorkloadQv2k,
                                                      EditWorkloadA1y, EditWorkloadA2y}) {
        w->setProperty("kioPicture", QStringLiteral("loads"));
        w->installEventFilter(this);
    }
    for (QWidget* w : {EditSelectedProjectComponent, EditSelectedProjectComponentPosition,
                       EditSelectedProjectComponentQuantity})
        w->installEventFilter(this);
}

void TMainForm::AssignTabNumbers() {
    using kio::ui::SetTabNumber;
    auto buttonOf = [this](QAction* a) { return MBarHead->widgetForAction(a); };
    SetTabNumber(MBarHead, 1);
    SetTabNumber(ExpanderPSMProject, 2);
    SetTabNumber(BtProjectSettings, 3);
    SetTabNumber(EditSelectedProjectComponent, 4);
    SetTabNumber(LBoxKioProjectComponent, 5);
    SetTabNumber(BtNewProjectComponent, 6);
    SetTabNumber(EditSelectedProjectComponentPosition, 7);
    SetTabNumber(EditSelectedProjectComponentQuantity, 8);
    SetTabNumber(BtDeletSelectedProjectComponent, 9);
    SetTabNumber(ExpanderPSMAnchor, 10);
    SetTabNumber(CBoxAnchorSize, 11);
    // The special-size fields but the last (L_ws has no number).
    for (int i = 0; i < SpecialSizeFieldCount - 1; ++i)
        SetTabNumber(FSpecialSizeEdits[i], 12 + i);
    SetTabNumber(CBoxAnchorLength, 45);
    SetTabNumber(EditAnchorSpecialLength, 46);
    SetTabNumber(CBoxAnchorVersion, 47);
    SetTabNumber(RadioBtAnchorModalityNotAdjustable, 48);
    SetTabNumber(RadioBtAnchorModalityAdjustable, 49);
    SetTabNumber(ExpanderPSMWall, 50);
    int n = 51;
    for (QWidget* w :
         {EditWallHeight, EditWallLength, EditWallWeight, EditWallGap, EditWallMiddleX, EditWallGapE})
        SetTabNumber(w, n++);
    SetTabNumber(CBoxWallParapetConcreteQuality, 57);
    SetTabNumber(ExpanderPSMCeilingWall, 58);
    SetTabNumber(BtDetailInfoGabReinforcement, 59);
    SetTabNumber(CBoxCeilingWallCeilingTileConcreteQuality, 60);
    SetTabNumber(CBoxCeilingWallAnchoringBase, 61);
    SetTabNumber(EditCeilingWallConcreteThickness, 62);
    SetTabNumber(ExpanderPSMFixtures, 63);
    SetTabNumber(RadioBtFixturesSpecialScrew, 64);
    SetTabNumber(RadioBtFixturesDowel, 65);
    SetTabNumber(BtDetailInfoSpecialScrew, 66);
    SetTabNumber(BtDetailInfoDowel, 67);
    SetTabNumber(RadioBtFixturesStainlessSteel, 68);
    SetTabNumber(RadioBtFixturesGalvanizedSteel, 69);
    SetTabNumber(ExpanderPSMWorkload, 70);
    SetTabNumber(TabItemWorkloadWind, 71);
    SetTabNumber(EditWindP, 72);
    SetTabNumber(EditWindN, 73);
    SetTabNumber(BtDetailInfoWind, 74);
    SetTabNumber(CBoxWorkloadWindBuildingHeight, 75);
    SetTabNumber(CBoxWorkloadWindZone, 76);
    SetTabNumber(BtDetailInfoWindZone, 77);
    SetTabNumber(CBoxWorkloadWindRegion, 78);
    SetTabNumber(EditWorkloadWindPressure, 79);
    SetTabNumber(RadioBtWorkloadDetached, 80);
    SetTabNumber(ChBoxWorkloadDetachedUnknownValues, 81);
    SetTabNumber(EditWorkloadDistanceShadingWall, 82);
    SetTabNumber(EditWorkloadHeightShadingWall, 83);
    SetTabNumber(EditWorkloadHeightAboveGround, 84);
    SetTabNumber(RadioBtWorkloadNotDetached, 85);
    SetTabNumber(ChBoxWorkloadNotDetachedUnknownValues, 86);
    SetTabNumber(EditWorkloadBuildingHeight, 87);
    SetTabNumber(EditWorkloadBuildingDepth, 88);
    SetTabNumber(CBoxWorkloadBuildingArea, 89);
    SetTabNumber(TabItemWorkloadTemperature, 90);
    SetTabNumber(EditWorkloadTemperatureDifference, 91);
    SetTabNumber(ImgCDetailInfoTemperature, 92);
    SetTabNumber(TabItemWorkloadLiveLoad, 93);
    n = 94;
    for (QWidget* w : {EditWorkloadQh1k, EditWorkloadQh2k, EditWorkloadA1z, EditWorkloadA2z, EditWorkloadQv1k,
                       EditWorkloadQv2k, EditWorkloadA1y, EditWorkloadA2y})
        SetTabNumber(w, n++);
    SetTabNumber(ImgCDetailInfoQhik, 102);
    SetTabNumber(ImgCDetailInfoQvik, 103);
    SetTabNumber(BtKioResult, 104);
    SetTabNumber(TabSideViewAtticaGeo, 105);
    SetTabNumber(TabSideViewAtticaLoads, 106);
    SetTabNumber(TabSideViewNormalGeo, 107);
    SetTabNumber(TabSideViewNormalLoads, 108);
    SetTabNumber(TabPlanViewGeo, 109);
    SetTabNumber(TabPlanViewLoads, 110);
    SetTabNumber(BtGToolsSaveImage, 111);
    SetTabNumber(ExpanderPSMResult, 112);
    SetTabNumber(buttonOf(MItemHeadNew), 113);
}
