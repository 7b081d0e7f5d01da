/*
 * Builds a path from the upper-cased short cut and returns it only if it is a known one.
 */
#include "KioNotes.h"

namespace kio::notes {

QString NotesResource(const QString& languageShortCut) {
    const QString name =
        QStringLiteral(":/notes/NOTES_") + languageShortCut.toUpper() + QStringLiteral(".pdf");
    if (name == QLatin1String(kNotesDe) || name == QLatin1String(kNotesEn))
        return name;
    return {};
}

} // namespace kio::notes
