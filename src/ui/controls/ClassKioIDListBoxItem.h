#pragma once

// A list entry that carries a number, such as the region ordinal of the wind-region box. Entries
// live in a combo box's item model; the number is kept in IdRole.

#include <QStandardItem>

class QComboBox;

class TKioIDListBoxItem : public QStandardItem {
public:
    static constexpr int IdRole = Qt::UserRole + 1;
    static constexpr int NameRole = Qt::UserRole + 2;

    explicit TKioIDListBoxItem(const QString& name = {}, int id = 0);

    void SetID(int id);
    int GetID() const;
    // The item's name (the system's control name), kept for lookups and tests.
    QString Name() const;

    QStandardItem* clone() const override;
    int type() const override { return UserType + 1; }

    // Appends a copy of `item` to the combo box (whose model must be a QStandardItemModel, the
    // default).
    static void AppendTo(QComboBox* box, const TKioIDListBoxItem& item);
    // The ID of the box's current entry, or `fallback` when there is none.
    static int CurrentID(const QComboBox* box, int fallback = 0);
    // Index of the entry with this ID, or -1.
    static int IndexOfID(const QComboBox* box, int id);
};
