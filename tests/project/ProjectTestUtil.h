#pragma once

// Fixtures shared by the project-file tests.

#include <fstream>
#include <sstream>
#include <string>

#include "ClassKioProject.h"

namespace testutil {

inline std::string DataPath(const std::string& name) { return std::string(KIO_TEST_DATA_DIR) + "/" + name; }

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::unique_ptr<TKioComponent> Member(const std::string& position, std::unique_ptr<TKio> kio,
                                             const std::string& name = "Wand", int quantity = 1) {
    return std::make_unique<TKioComponent>(std::move(kio), position, name, quantity);
}

inline void AddMember(TKioProject& p, std::unique_ptr<TKioComponent> m) { p.AddKioComponent(m); }

// The project of the byte-exact fixture: header with a quote, a backslash and an umlaut, one member
// with a new design case.
inline std::unique_ptr<TKioProject> SmallProject() {
    auto p = std::make_unique<TKioProject>();
    p->SetCompany("Firma \"Nord\\Süd\"");
    p->SetCompanyAddress("Hauptstraße 1, 12345 Musterstadt");
    p->SetCompanyReviser("J. Müller");
    p->SetDate(43164);
    p->SetProject("Parkhaus Ost");
    AddMember(*p, Member("Pos 1", std::make_unique<TKio>(), "Brüstung", 2));
    return p;
}

} // namespace testutil
