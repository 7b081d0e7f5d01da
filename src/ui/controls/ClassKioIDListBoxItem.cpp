/*
 * Keeps an entry's number and name in item data roles, so the static helpers can find them through
 * the combo box alone.
 */
#include "ClassKioIDListBoxItem.h"

#include <QComboBox>
#include <QStandardItemModel>

TKioIDListBoxItem::TKioIDListBoxItem(const QString& name, int id) {
    setData(name, NameRole);
    SetID(id);
    setEditable(false);
}

void TKioIDListBoxItem::SetID(int id) { setData(id, IdRole); }

int TKioIDListBoxItem::GetID() const { return data(IdRole).toInt(); }

QString TKioIDListBoxItem::Name() const { return data(NameRole).toString(); }

// Carries over name, ID and text only; data in other roles is not copied.
QStandardItem* TKioIDListBoxItem::clone() const {
    auto* copy = new TKioIDListBoxItem(Name(), GetID());
    copy->setText(text());
    return copy;
}

void TKioIDListBoxItem::AppendTo(QComboBox* box, const TKioIDListBoxItem& item) {
    // With another kind of model nothing is appended.
    if (auto* model = qobject_cast<QStandardItemModel*>(box->model()))
        model->appendRow(item.clone());
}

int TKioIDListBoxItem::CurrentID(const QComboBox* box, int fallback) {
    // The variant is also invalid when the current entry has no IdRole data, so such entries yield
    // the fallback too.
    const QVariant v = box->currentData(IdRole);
    return v.isValid() ? v.toInt() : fallback;
}

int TKioIDListBoxItem::IndexOfID(const QComboBox* box, int id) { return box->findData(id, IdRole); }
