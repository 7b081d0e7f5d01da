#pragma once

// JSON form of results and intermediate tables for the command-line output.

#include "JsonWriter.h"
#include "KioResult.h"

class TKio;

void WriteResult(TJsonWriter& w, const TKIOResult& r);
void WriteEntry(TJsonWriter& w, const TKIOResultPosition& position, const TKIOResult& r);
// Every non-empty entry: models 1..9, within a model Input, Lmin, Lmed, Lmax, Lall 1..12.
void WriteResults(TJsonWriter& w, const TKIOModelResultDB& db);
void WriteTables(TJsonWriter& w, const TKio& kio);
