#pragma once

// The results table of a project: one row per member with its picked anchor, maximum utilisation,
// decisive proof and verdict, as a PDF list or for the office (.xlsx, .csv through KioOfficeExport.h).

#include <QByteArray>

#include "KioOfficeExport.h"
#include "KioReport.h"

class TKioProject;

namespace kio::print {

// Position, name, quantity, the pick in the result-text form ("KIO-NJ – 3 – 550 – 80"), maximum
// utilisation in percent, decisive proof by its display name, verdict; a member without a current pick
// has these four cells empty. Texts of the current dictionary, numbers in the default locale.
TOfficeTable ResultsTable(const TKioProject& project);

// The table as an A4 list with the project's page head and foot. Throws EReportError.
QByteArray ResultsPdf(const TKioProject& project, const report::TDocumentInfo& info);

} // namespace kio::print
