/*
 * Builds a panel that folds its content away under a header button, and a tab control whose height
 * follows its current page. The header's checked state is the panel's only record of being open:
 * clicks and SetExpanded both change it, and its toggled signal then updates the arrow, the
 * content and any listeners. The tab control adds the height of its page to that of its frame and
 * asks for a new layout when the page changes.
 */
#include "KioExpander.h"

#include <QToolButton>
#include <QVBoxLayout>

TExpander::TExpander(const QString& objectName, QWidget* parent)
    : QWidget(parent), FHeader(new QToolButton(this)), FContent(new QWidget(this)) {
    setObjectName(objectName);
    FHeader->setObjectName(objectName + QStringLiteral("Header"));
    FHeader->setProperty("kioExpanderHeader", true);
    FHeader->setCheckable(true);
    // Checked before the connection below exists, so construction emits no ExpandedChanged; the
    // arrow therefore has to be set by hand.
    FHeader->setChecked(true);
    FHeader->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    FHeader->setArrowType(Qt::DownArrow);
    FHeader->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    FHeader->setFocusPolicy(Qt::StrongFocus);
    FContent->setObjectName(objectName + QStringLiteral("Content"));
    FContent->setProperty("kioExpanderContent", true);
    setFocusProxy(FHeader);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(FHeader);
    layout->addWidget(FContent);
    connect(FHeader, &QToolButton::toggled, this, [this](bool on) {
        FHeader->setArrowType(on ? Qt::DownArrow : Qt::RightArrow);
        FContent->setVisible(on);
        emit ExpandedChanged(on);
    });
}

void TExpander::SetCaption(const QString& caption) { FHeader->setText(caption); }

QString TExpander::Caption() const { return FHeader->text(); }

// Setting the state the header already has emits no toggled signal, and so no ExpandedChanged.
void TExpander::SetExpanded(bool expanded) { FHeader->setChecked(expanded); }

bool TExpander::IsExpanded() const { return FHeader->isChecked(); }

#include <QStyle>
#include <QTabBar>

TFitTabWidget::TFitTabWidget(QWidget* parent) : QTabWidget(parent) {
    // The size hints depend on the current page, so the parent layout must be told to ask for them
    // again.
    connect(this, &QTabWidget::currentChanged, this, [this] { updateGeometry(); });
}

// Tab bar and pane frame around the page (pixels).
int TFitTabWidget::Chrome() const {
    return tabBar()->sizeHint().height() +
           2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) + 4;
}

int TFitTabWidget::PageHeight(int width) const {
    const QWidget* page = currentWidget();
    if (!page)
        return 0;
    // The width left for the page: 300 with a frame of 1 gives 300 - 2 - 4 = 294. Wrapped content
    // may need more height at this width.
    const int inner = width - 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) - 4;
    if (page->layout() && page->layout()->hasHeightForWidth())
        return std::max(page->layout()->totalHeightForWidth(inner), page->minimumSizeHint().height());
    return page->sizeHint().height();
}

int TFitTabWidget::heightForWidth(int width) const { return PageHeight(width) + Chrome(); }

QSize TFitTabWidget::sizeHint() const {
    const QSize base = QTabWidget::sizeHint();
    // Uses the real width once there is one, since the height depends on it; before that, the base
    // hint's width.
    return QSize(base.width(), heightForWidth(width() > 0 ? width() : base.width()));
}

QSize TFitTabWidget::minimumSizeHint() const {
    const QSize base = QTabWidget::minimumSizeHint();
    return QSize(base.width(), heightForWidth(width() > 0 ? width() : base.width()));
}
