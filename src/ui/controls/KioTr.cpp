/*
 * Looks up a dictionary text through kio::Language() and converts its UTF-8 std::string to a
 * QString; list arguments are converted the other way first.
 */
#include "KioTr.h"

#include "ClassLanguage.h"

#include <string>
#include <vector>

namespace kio::ui {

QString Tr(std::string_view key) { return QString::fromStdString(kio::Language().PrintL(key)); }

QString Tr(std::string_view key, const QStringList& args) {
    std::vector<std::string> values;
    values.reserve(args.size());
    for (const QString& a : args)
        values.push_back(a.toStdString());
    return QString::fromStdString(kio::Language().PrintL(key, values));
}

} // namespace kio::ui
