#pragma once

// File record of a project: the header and one member record per construction member.

#include <memory>
#include <string>
#include <vector>

#include "ClassKioProject.h"
#include "JSONKioComponent.h"
#include "ProjectFile.h"

class TJSONKioProject {
public:
    static constexpr const char* TypeTag = "JSONKioProject.TJSONKioProject";

    TJSONKioProject() = default;
    explicit TJSONKioProject(const TKioProject& project) { SetJSONData(project); }

    void SetJSONData(const TKioProject& project);
    // A new project: header, then the members in array order, then the project name; the saved picks
    // as `options` say (ProjectFile.h). A member whose position an earlier one has is kept under the
    // position with " (2)", " (3)" … and the project notes it (GetReadNotes).
    std::unique_ptr<TKioProject> CreateKioProject(const TProjectReadOptions& options) const;

    std::string FCompany;
    std::string FCompanyAddress;
    std::string FCompanyReviser;
    double FDate = 0; // days since 30 December 1899
    std::vector<std::unique_ptr<TJSONKioComponent>> FKioComponentList;
    std::string FProject;
};
