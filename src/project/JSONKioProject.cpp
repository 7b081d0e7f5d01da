#include "JSONKioProject.h"

#include <exception>
#include <vector>

#include "KioParallel.h"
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

std::unique_ptr<TKioProject> TJSONKioProject::CreateKioProject(const TProjectReadOptions& options) const {
    auto project = std::make_unique<TKioProject>();
    project->SetCompany(FCompany);
    project->SetCompanyAddress(FCompanyAddress);
    project->SetCompanyReviser(FCompanyReviser);
    project->SetDate(FDate);
    // The members are made on all cores; which of them the project takes, and the first fault, are
    // decided in list order afterwards, as on one thread.
    const std::size_t count = FKioComponentList.size();
    std::vector<std::unique_ptr<TKioComponent>> made(count);
    std::vector<std::exception_ptr> faults(count);
    kio::ParallelFor(count, options.Threads, [&](std::size_t i) {
        const auto& record = FKioComponentList[i];
        if (!record || !record->FKio)
            return;
        try {
            made[i] = record->CreateKioComponent(false);
        } catch (...) {
            faults[i] = std::current_exception();
        }
    });
    std::vector<TSavedSelection> saved; // per member of the project
    saved.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto& record = FKioComponentList[i];
        if (!record)
            throw EProjectFileError("a member record is null");
        // A duplicate position is dropped without calculating its design case; a missing design case
        // still makes the file unreadable.
        if (project->IsPositionExisting(record->FPosition)) {
            if (!record->FKio)
                throw EProjectFileError("member \"" + record->FPosition + "\" has no design case");
            continue;
        }
        if (faults[i])
            std::rethrow_exception(faults[i]);
        std::unique_ptr<TKioComponent> component =
            made[i] ? std::move(made[i]) : record->CreateKioComponent(false);
        saved.push_back(record->FKio->SavedSelection());
        project->AddKioComponent(component);
    }
    project->SetProject(FProject);

    if (options.RestoreSelection) {
        // Each member is calculated on one thread, the members on all; what a member keeps afterwards is
        // its pick, not the tables of the run.
        std::vector<int> picked;
        for (int i = 0; i < project->Count(); ++i)
            if (saved[i].Model >= 0)
                picked.push_back(i);
        kio::ParallelFor(picked.size(), options.Threads, [&](std::size_t n) {
            TKio& kio = project->Component(picked[n]).GetKio();
            TKIOModelResultDB db;
            RestoreSavedSelection(kio, saved[picked[n]], db);
            kio.ReleaseTables();
        });
    } else if (options.SavedSelections) {
        *options.SavedSelections = std::move(saved);
    }
    return project;
}
