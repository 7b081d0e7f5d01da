#pragma once

// Design-case files of the command-line tool: one plain JSON object whose members are the fields of the
// project file's design-case record. Unlike a project file, a member may be absent (the case keeps its
// default), a real may be null ("not given"), and FLws is read.

#include <stdexcept>
#include <string>

class TKio;

class ECaseFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Passes the members of `json` to the design case through its setters in the record's field order.
// Throws ECaseFileError naming the member on an unknown member or a value of the wrong kind.
void ReadDesignCase(const std::string& json, TKio& kio);
