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

void TKioProjectListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    const QString quantity = QuantityLabel(index.data(TKioProjectListBoxItem::QuantityRole).toInt());
    const int margin = option.fontMetrics.height() / 2;
    const int quantityWidth = option.fontMetrics.horizontalAdvance(quantity) + 2 * margin;

    // The position text must not run under the quantity label.
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString position = opt.text;
    opt.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    const QRect textRect = option.rect.adjusted(margin, 0, -quantityWidth, 0);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                      option.fontMetrics.elidedText(position, Qt::ElideRight, textRect.width()));
    const QRect quantityRect = option.rect.adjusted(option.rect.width() - quantityWidth, 0, -margin, 0);
    painter->drawText(quantityRect, Qt::AlignRight | Qt::AlignVCenter, quantity);
    painter->restore();
}

QSize TKioProjectListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(std::max(size.height(), option.fontMetrics.height() + 8));
    return size;
}
