/*
 * Builds the drawing part of the window: an info block, tabs with fixed SVG pictures and, beside
 * them, two to-scale views. The constructor creates all pages once; afterwards SetViewMode only
 * shows and hides tabs, while ShowInfo and ShowScaleDrawing fill in data. Tab texts start empty
 * and are set by ApplyLanguage, which has to run after construction and after a change of
 * language. FViewNa and FViewGl choose the pictures, whereas FScaleAttika comes with the input of
 * the scale views, so the two sides are set independently. A dropped project file is passed on as
 * a signal.
 */
#include "DrawArea.h"

#include "KioArtwork.h"
#include "KioCallout.h"
#include "KioSvgPicture.h"
#include "KioTr.h"
#include "PanelKit.h"
#include "ScaleView.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <tuple>

namespace kio::ui {

using namespace panel;

TDrawArea::TDrawArea(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PanelDragDrop"));
    setAcceptDrops(true);
    // The area filters its own events, so drag and drop is handled in eventFilter, next to the
    // resize of the splitter.
    installEventFilter(this);
    auto* dropLayout = new QVBoxLayout(this);
    dropLayout->setContentsMargins(0, 0, 0, 0);

    PanelDrawArea = new QWidget(this);
    PanelDrawArea->setObjectName(QStringLiteral("PanelDrawArea"));
    PanelDrawArea->setAttribute(Qt::WA_StyledBackground);
    dropLayout->addWidget(PanelDrawArea);
    auto* layout = new QVBoxLayout(PanelDrawArea);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(8);

    // Project on the first line, member and position on the second.
    auto* info = new QGridLayout;
    info->setHorizontalSpacing(6);
    auto newInfo = [this](const char* name) {
        auto* edit = new QLineEdit(PanelDrawArea);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        return edit;
    };
    EditDrawAreaProject = newInfo("EditDrawAreaProject");
    EditDrawAreaComponent = newInfo("EditDrawAreaComponent");
    EditDrawAreaPosition = newInfo("EditDrawAreaPosition");
    // The numbers are the label's row and column and the field's column span; the field sits one
    // column to the right of its label. The project field starts at column 1 and spans 3, so it
    // reaches over the position label (column 2) and position field (column 3) of the row below.
    for (auto [labelName, key, edit, row, column, span] :
         {std::tuple{"LblDrawAreaProject", "LblProject", EditDrawAreaProject, 0, 0, 3},
          std::tuple{"LblDrawAreaComponent", "LblSelectedProjectComponent", EditDrawAreaComponent, 1, 0, 1},
          std::tuple{"LblDrawAreaPosition", "LblSelectedProjectComponentPosition", EditDrawAreaPosition, 1, 2,
                     1}}) {
        QLabel* label = NewLabel(QString::fromLatin1(labelName), PanelDrawArea, key);
        label->setWordWrap(false);
        info->addWidget(label, row, column);
        info->addWidget(edit, row, column + 1, 1, span);
    }
    // Spare width is shared 3 to 2 between the member and position fields; the label columns have
    // no stretch.
    info->setColumnStretch(1, 3);
    info->setColumnStretch(3, 2);
    info->setVerticalSpacing(6);
    layout->addLayout(info);

    TabControlDrawArea = new QTabWidget(PanelDrawArea);
    TabControlDrawArea->setObjectName(QStringLiteral("TabControlDrawArea"));
    TabControlDrawArea->setDocumentMode(true);
    using namespace kio::artwork;
    struct TTab {
        // Address of the member that receives the new page, so that one loop can create and assign
        // them all.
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
        // Created without a parent because addTab below takes ownership of the page.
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
    BtGToolsSaveImage =
        NewIconButton(QStringLiteral("BtGToolsSaveImage"), kIconSaveImage, 22, TabControlDrawArea);
    TabControlDrawArea->setCornerWidget(BtGToolsSaveImage, Qt::TopRightCorner);
    connect(BtGToolsSaveImage, &QToolButton::clicked, this, &TDrawArea::SaveImageRequested);
    // The to-scale views of the member beside the pictures.
    TabControlScaleDrawing = new QTabWidget(PanelDrawArea);
    TabControlScaleDrawing->setObjectName(QStringLiteral("TabControlScaleDrawing"));
    TabControlScaleDrawing->setDocumentMode(true);
    ScaleViewSide = new TScaleView(drawing::TScaleView::Side);
    ScaleViewSide->setObjectName(QStringLiteral("ScaleViewSide"));
    ScaleViewPlan = new TScaleView(drawing::TScaleView::Plan);
    ScaleViewPlan->setObjectName(QStringLiteral("ScaleViewPlan"));
    // ApplyLanguage sets these two tab texts by index, so the side view has to stay at 0 and the
    // plan view at 1.
    TabControlScaleDrawing->addTab(ScaleViewSide, QString());
    TabControlScaleDrawing->addTab(ScaleViewPlan, QString());
    SplitterDrawArea = new QSplitter(Qt::Horizontal, PanelDrawArea);
    SplitterDrawArea->setObjectName(QStringLiteral("SplitterDrawArea"));
    SplitterDrawArea->setChildrenCollapsible(false);
    SplitterDrawArea->addWidget(TabControlDrawArea);
    SplitterDrawArea->addWidget(TabControlScaleDrawing);
    SplitterDrawArea->setStretchFactor(0, 2);
    SplitterDrawArea->setStretchFactor(1, 3);
    layout->addWidget(SplitterDrawArea, 1);
    SplitterDrawArea->installEventFilter(this);
    // Dragging the divider emits splitterMoved, but setSizes in eventFilter does not, so the
    // automatic division does not end itself. Once set here, the flag leaves the sizes to the
    // user.
    connect(SplitterDrawArea, &QSplitter::splitterMoved, this, [this] { FSplitterSized = true; });
    // Has to come after the loop above, since it uses all six pages.
    SetViewMode(QStringLiteral("N"), QStringLiteral("G"));
}

// Anything other than "A" counts as "N", and anything other than "L" as "G", so the stored mode is
// one of four pairs. Each pair leaves one side view and one plan view visible: "A" with "L" shows
// TabSideViewAtticaLoads and TabPlanViewLoads and hides the other four.
void TDrawArea::SetViewMode(const QString& na, const QString& gl) {
    FViewNa = na == QLatin1String("A") ? QStringLiteral("A") : QStringLiteral("N");
    FViewGl = gl == QLatin1String("L") ? QStringLiteral("L") : QStringLiteral("G");
    const bool attika = FViewNa == QLatin1String("A");
    const bool loads = FViewGl == QLatin1String("L");
    QWidget* side = attika ? (loads ? TabSideViewAtticaLoads : TabSideViewAtticaGeo)
                           : (loads ? TabSideViewNormalLoads : TabSideViewNormalGeo);
    QWidget* plan = loads ? TabPlanViewLoads : TabPlanViewGeo;
    for (QWidget* page : {TabSideViewAtticaLoads, TabSideViewAtticaGeo, TabSideViewNormalGeo, TabPlanViewGeo,
                          TabSideViewNormalLoads, TabPlanViewLoads})
        TabControlDrawArea->setTabVisible(TabControlDrawArea->indexOf(page), page == side || page == plan);
    // Comes after the loop because hiding the current tab makes the tab bar choose another one. A
    // change of mode therefore ends on the side view, even if the plan view was open.
    TabControlDrawArea->setCurrentWidget(side);
}

void TDrawArea::ShowPlanView() {
    // Picks the plan page that SetViewMode left visible for the current FViewGl.
    TabControlDrawArea->setCurrentWidget(FViewGl == QLatin1String("L") ? TabPlanViewLoads : TabPlanViewGeo);
}

void TDrawArea::ShowInfo(const QString& project, const QString& member, const QString& position) {
    EditDrawAreaProject->setText(project);
    EditDrawAreaComponent->setText(member);
    EditDrawAreaPosition->setText(position);
}

void TDrawArea::ShowScaleDrawing(const drawing::TScaleDrawingInput& input) {
    // Remembered so that ApplyLanguage can rebuild the titles later without the input.
    FScaleAttika = input.Attika;
    ScaleViewSide->ShowDimensions(input);
    ScaleViewPlan->ShowDimensions(input);
    ApplyScaleTitles();
}

TScaleView* TDrawArea::ScaleView(drawing::TScaleView view) const {
    return view == drawing::TScaleView::Side ? ScaleViewSide : ScaleViewPlan;
}

void TDrawArea::ApplyScaleTitles() {
    ScaleViewSide->SetTitle(Tr("TabSideView"), FScaleAttika ? Tr("DrawAreaVersionAttika") : QString());
    ScaleViewPlan->SetTitle(Tr("TabPlanView"), QString());
}

const TKioSvgPicture* TDrawArea::CurrentPicture() const {
    QWidget* page = TabControlDrawArea->currentWidget();
    // Each page holds a single picture, so the first match is the right one. The page owns it, and
    // the result is nullptr when no tab is current.
    return page ? page->findChild<TKioSvgPicture*>() : nullptr;
}

QString TDrawArea::CurrentCaption() const {
    return TabControlDrawArea->tabText(TabControlDrawArea->currentIndex());
}

void TDrawArea::ApplyLanguage() {
    // Finds labels at any depth, also inside the scale views. Only those with a text key in the
    // property are changed; the others keep their text.
    for (QLabel* label : findChildren<QLabel*>()) {
        const QString key = label->property("kioTextKey").toString();
        if (!key.isEmpty())
            label->setText(DisplayText(Tr(key.toStdString())));
    }
    // These tabs are found by page, not by index, so their order in the constructor can change
    // freely. Hidden tabs get their text too and are ready when SetViewMode shows them.
    for (QWidget* page :
         {TabSideViewAtticaLoads, TabSideViewAtticaGeo, TabSideViewNormalGeo, TabSideViewNormalLoads})
        TabControlDrawArea->setTabText(TabControlDrawArea->indexOf(page), Tr("TabSideView"));
    for (QWidget* page : {TabPlanViewGeo, TabPlanViewLoads})
        TabControlDrawArea->setTabText(TabControlDrawArea->indexOf(page), Tr("TabPlanView"));
    AttachHint(BtGToolsSaveImage, Tr("TTipGToolsSaveImage"));
    TabControlScaleDrawing->setTabText(0, Tr("TabScaleSideView"));
    TabControlScaleDrawing->setTabText(1, Tr("TabScalePlanView"));
    ApplyScaleTitles();
}

QList<QWidget*> TDrawArea::FocusChain() const {
    // Lists all six pages, although SetViewMode leaves only two of them visible. Code that walks
    // the chain has to pass over hidden tabs, as DoTabHandling does.
    return {TabSideViewAtticaGeo, TabSideViewAtticaLoads, TabSideViewNormalGeo, TabSideViewNormalLoads,
            TabPlanViewGeo,       TabPlanViewLoads,       BtGToolsSaveImage};
}

bool TDrawArea::IsAcceptableDrop(const QMimeData* data) {
    if (!data || !data->hasUrls())
        return false;
    const QList<QUrl> urls = data->urls();
    // Exactly one local file whose name ends in ".kio". Two files dropped together are refused,
    // and so is a web address. Only the name is checked here, not the content.
    return urls.size() == 1 && urls.front().isLocalFile() &&
           urls.front().toLocalFile().endsWith(QLatin1String(".kio"));
}

bool TDrawArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched == SplitterDrawArea && event->type() == QEvent::Resize && !FSplitterSized) {
        // The pictures' own size would otherwise keep the to-scale views at their smallest: two fifths
        // for the pictures until the user moves the divider.
        const int width = SplitterDrawArea->width();
        // The second size is the remainder, so that rounding loses no pixel: a width of 1001 gives
        // 400 and 601. The event then goes on to the splitter, which still does its own layout.
        SplitterDrawArea->setSizes({width * 2 / 5, width - width * 2 / 5});
    }
    if (watched != this)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // The cast also fits DragEnter, because QDragEnterEvent derives from QDragMoveEvent.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (IsAcceptableDrop(drag->mimeData()))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        // Checked again on the drop itself. Data that does not pass is consumed without a signal,
        // so receivers of ProjectFileDropped get one local path ending in ".kio".
        if (IsAcceptableDrop(drop->mimeData())) {
            drop->acceptProposedAction();
            emit ProjectFileDropped(drop->mimeData()->urls().front().toLocalFile());
        }
        return true;
    }
    default: return QWidget::eventFilter(watched, event);
    }
}

} // namespace kio::ui
