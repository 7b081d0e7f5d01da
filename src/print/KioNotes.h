#pragma once

// The design notes built into the program (library kio_notes): one PDF per language, generated at
// build time from resources/notes with the report layer.

#include <QString>

namespace kio::notes {

inline constexpr char kNotesDe[] = ":/notes/NOTES_DE.pdf";
inline constexpr char kNotesEn[] = ":/notes/NOTES_EN.pdf";

// The resource of the language short cut ("DE", "EN"; matched without regard to case); "" for others.
QString NotesResource(const QString& languageShortCut);

} // namespace kio::notes
