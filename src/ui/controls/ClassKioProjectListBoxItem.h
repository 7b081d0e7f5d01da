#pragma once

// A row of the member list: the member's position as text and, right-aligned, its quantity as
// "Σ n"; a member whose inputs have problems is marked with a red sign before its position and names
// them in its tool tip. TKioProjectListDelegate paints the row whenever it is painted.

#include <QListWidgetItem>
#include <QStyledItemDelegate>

class TKioProjectListBoxItem : public QListWidgetItem {
public:
    static constexpr int QuantityRole = Qt::UserRole + 1;
    static constexpr int ProblemsRole = Qt::UserRole + 2;

    explicit TKioProjectListBoxItem(QListWidget* owner = nullptr);

    void SetQuantity(int quantity);
    int GetQuantity() const;
    // "Σ " and the quantity in decimal.
    QString QuantityText() const;
    // The problems of the member's inputs, one per line; empty when there are none.
    void SetProblems(const QString& problems);
    QString Problems() const;
    bool HasProblems() const { return !Problems().isEmpty(); }
};

class TKioProjectListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
