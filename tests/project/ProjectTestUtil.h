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

// A complete case that the calculation accepts: a 1.1 m parapet panel of 4 m on a freestanding
// element with wind, temperature and line loads.
inline void FillCase(TKio& k) {
    k.SetH_br(1100);
    k.SetL_br(4000);
    k.SetF(160);
    k.SetL_0(2600);
    k.SetX(120);
    k.SetE_(30);
    k.SetQ_p(0.95);
    k.SetDetached(true);
    k.SetConservativeAssumptionDetached(false);
    k.SetX_w(12);
    k.SetH_w(3);
    k.SetH_g(18);
    k.SetDelta_T(60);
    k.SetH_1k(1.0);
    k.SetA_1z(0);
    k.SetV_1k(0.5);
    k.SetA_1y(40);
    k.SetModalityAdjustable(true);
    k.SetAnchorVersion(TKIOAnchorVersion::NORMAL);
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
