#pragma once

// The one adapter between the translation service and Qt: dictionary texts as QString for the windows.

#include <QString>
#include <QStringList>

#include <string_view>

namespace kio::ui {

// Text of `key` in the current language ("Translation not found!" for an unknown key).
QString Tr(std::string_view key);
// The same with its "%s" placeholders filled in order.
QString Tr(std::string_view key, const QStringList& args);

} // namespace kio::ui
