/*
 * Stores quantity and problem text in the item's data roles and paints them from there. The
 * setters write the roles, and the delegate reads them back through the model index, so it needs
 * no access to the item itself. Each row is drawn as background first, then an optional warning
 * disc, the position text and the quantity at the right edge.
 */
#include "ClassKioProjectListBoxItem.h"

#include <QApplication>
#include <QPainter>

namespace {

QString QuantityLabel(int quantity) { return QStringLiteral("Σ ") + QString::number(quantity); }

} // namespace

TKioProjectListBoxItem::TKioProjectListBoxItem(QListWidget* owner) : QListWidgetItem(owner, UserType + 1) {
    SetQuantity(0);
}

void TKioProjectListBoxItem::SetQuantity(int quantity) { setData(QuantityRole, quantity); }

int TKioProjectListBoxItem::GetQuantity() const { return data(QuantityRole).toInt(); }

QString TKioProjectListBoxItem::QuantityText() const { return QuantityLabel(GetQuantity()); }

void TKioProjectListBoxItem::SetProblems(const QString& problems) {
    // An unset role reads as an empty string, so clearing an item without problems also ends here
    // and changes nothing.
    if (Problems() == problems)
        return;
    setData(ProblemsRole, problems);
    setToolTip(problems);
}

QString TKioProjectListBoxItem::Problems() const { return data(ProblemsRole).toString(); }

void TKioProjectListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    const QString quantity = QuantityLabel(index.data(TKioProjectListBoxItem::QuantityRole).toInt());
    const int margin = option.fontMetrics.height() / 2;
    const int quantityWidth = option.fontMetrics.horizontalAdvance(quantity) + 2 * margin;

    // The position text must not run under the quantity label.
    QStyleOptionViewItem opt = option;
    // The style draws background, selection and icon with the text emptied; the text is kept aside
    // and drawn below in the space left over.
    initStyleOption(&opt, index);
    const QString position = opt.text;
    opt.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    int left = margin;
    if (!index.data(TKioProjectListBoxItem::ProblemsRole).toString().isEmpty()) {
        // A red disc with an exclamation mark: the member cannot be calculated as it stands.
        const int d = option.fontMetrics.height() - 2;
        // With a font height of 16 the margin is 8 and the disc 14 wide, so the text then starts
        // at 8 + 14 + 4 = 26.
        const QRect disc(option.rect.left() + margin, option.rect.center().y() - d / 2, d, d);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(0xC6, 0x28, 0x28));
        painter->drawEllipse(disc);
        QFont bold = option.font;
        bold.setBold(true);
        painter->setFont(bold);
        painter->setPen(Qt::white);
        painter->drawText(disc, Qt::AlignCenter, QStringLiteral("!"));
        // The elision below measures with the metrics of the normal font; text left in bold could
        // outgrow its rectangle.
        painter->setFont(option.font);
        left += d + margin / 2;
    }
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    const QRect textRect = option.rect.adjusted(left, 0, -quantityWidth, 0);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                      option.fontMetrics.elidedText(position, Qt::ElideRight, textRect.width()));
    // Starts where the text rectangle ends: in a row 200 wide with a quantity area of 46, the text
    // stops at 154 and the label fills 154 to 192 at margin 8.
    const QRect quantityRect = option.rect.adjusted(option.rect.width() - quantityWidth, 0, -margin, 0);
    painter->drawText(quantityRect, Qt::AlignRight | Qt::AlignVCenter, quantity);
    painter->restore();
}

QSize TKioProjectListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Leaves at least 8 pixels beyond the font height, but never shrinks a taller default.
    size.setHeight(std::max(size.height(), option.fontMetrics.height() + 8));
    return size;
}
