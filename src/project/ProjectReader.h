#pragma once

// The project reader's parse with limits and its reading of the design-case fields, which the
// design-case files share (DesignCaseFile.cpp). A project is read by ProjectFromJsonText (ProjectFile.h);
// the reader is ProjectReader.cpp.

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "JSONKio.h"

enum class TJSONKioDialect {
    ProjectFile,   // strict: every value of its own kind
    DesignCaseFile // also null for "not given" in reals, special-anchor values and the selection
};

// Sets the record's fields from the members of `fields`; marks each member read in `present`.
// Throws EProjectFileError naming the JSON path on an unknown member or a value of the wrong kind.
void ReadJSONKioFields(const nlohmann::json& fields, TJSONKio& record, const std::string& path,
                       TJSONKioDialect dialect, TJSONKioFieldMask* present);

// Parses a JSON text with the reader's limits. Throws EProjectFileError.
nlohmann::json ParseJsonText(const std::string& text);
