/*
 * Reads a design case's JSON text into a record, notes which members are present and applies just
 * those, turning reading errors into ECaseFileError.
 */
#include "DesignCaseFile.h"

#include <nlohmann/json.hpp>

#include "ProjectFile.h"
#include "ProjectReader.h"

void ReadDesignCase(const std::string& text, TKio& kio) {
    TJSONKio record;
    TJSONKioFieldMask present;
    try {
        const nlohmann::json root = ParseJsonText(text);
        if (!root.is_object())
            throw EProjectFileError("$: the design case must be a JSON object");
        ReadJSONKioFields(root, record, "$", TJSONKioDialect::DesignCaseFile, &present);
    } catch (const EProjectFileError& e) {
        throw ECaseFileError(e.what());
    }
    // Runs after the whole record is read, so a reading error leaves the case untouched; true lets
    // FLws through.
    ApplyJSONKio(record, kio, present, true);
}
