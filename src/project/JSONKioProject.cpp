#include "JSONKioProject.h"

#include "ProjectFile.h"

void TJSONKioComponent::SetJSONData(const TKioComponent& component) {
    FComponent = component.GetComponent();
    FKio = std::make_unique<TJSONKio>(component.GetKio());
    FPosition = component.GetPosition();
    FQuantity = component.GetQuantity();
}

std::unique_ptr<TKioComponent> TJSONKioComponent::CreateKioComponent(bool restoreSelection) const {
    if (!FKio)
        throw EProjectFileError("member \"" + FPosition + "\" has no design case");
    auto component =
        std::make_unique<TKioComponent>(FKio->CreateKio(restoreSelection), FPosition, FComponent, 1);
    component->SetQuantity(FQuantity);
    return component;
}

void TJSONKioProject::SetJSONData(const TKioProject& project) {
    FCompany = project.GetCompany();
    FCompanyAddress = project.GetCompanyAddress();
    FCompanyReviser = project.GetCompanyReviser();
    FDate = project.GetDate();
    FKioComponentList.clear();
    for (const auto& component : project.GetKioComponentList())
        FKioComponentList.push_back(std::make_unique<TJSONKioComponent>(*component));
    FProject = project.GetProject();
}

std::unique_ptr<TKioProject> TJSONKioProject::CreateKioProject(bool restoreSelection) const {
    auto project = std::make_unique<TKioProject>();
    project->SetCompany(FCompany);
    project->SetCompanyAddress(FCompanyAddress);
    project->SetCompanyReviser(FCompanyReviser);
    project->SetDate(FDate);
    for (const auto& record : FKioComponentList) {
        if (!record)
            throw EProjectFileError("a member record is null");
        // A duplicate position is dropped without recalculating its design case; a missing design case
        // still makes the file unreadable.
        if (project->IsPositionExisting(record->FPosition)) {
            if (!record->FKio)
                throw EProjectFileError("member \"" + record->FPosition + "\" has no design case");
            continue;
        }
        std::unique_ptr<TKioComponent> component = record->CreateKioComponent(restoreSelection);
        project->AddKioComponent(component);
    }
    project->SetProject(FProject);
    return project;
}
