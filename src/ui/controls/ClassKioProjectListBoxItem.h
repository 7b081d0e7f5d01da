#pragma once

// A row of the member list: the member's position as text and, right-aligned, its quantity as
// "Σ n". TKioProjectListDelegate paints the quantity label whenever the row is painted.

#include <QListWidgetItem>
#include <QStyledItemDelegate>

class TKioProjectListBoxItem : public QListWidgetItem {
public:
    static constexpr int QuantityRole = Qt::UserRole + 1;

    explicit TKioProjectListBoxItem(QListWidget* owner = nullptr);

    void SetQuantity(int quantity);
    int GetQuantity() const;
    // "Σ " and the quantity in decimal.
    QString QuantityText() const;
};

class TKioProjectListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
