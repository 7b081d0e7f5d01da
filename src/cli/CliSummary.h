#pragma once

// The readable summary of `calc` without --json: the picked anchor in the result-text form, its verdict,
// maximum utilisation and decisive proof, and a table of models by lengths with the utilisations.

#include <ostream>
#include <string>

#include <QLocale>

#include "KioResult.h"

// Header lines of a project member; empty for a design-case file.
struct TSummaryMember {
    std::string Position;
    std::string Component;
    int Quantity = 0;
};

// `selected` is the pick to describe (empty result: none); texts from the current dictionary, numbers
// in `locale`.
void WriteSummary(std::ostream& out, const TKIOModelResultDB& db, const TKIOResult& selected,
                  const TSummaryMember* member, const QLocale& locale);

// "KIO-NJ – 3 – 550 – 80": version code, model alias, length and E_ in the locale's shortest form.
std::string ResultText(const TKIOResult& result, const QLocale& locale);
