#include "JSONKioProject.h"

#include <exception>
#include <unordered_set>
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

namespace {

// The first UTF-8 characters of `text` up to `characters` code points.
std::string FirstCharacters(const std::string& text, std::size_t characters) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && n++ == characters)
            return text.substr(0, i);
    return text;
}

// A position for a member whose position an earlier member has: the position with " (2)", " (3)" …,
// the first that no member of the file has, shortened where the file's limit of a text needs it.
std::string UniquePosition(const std::string& position, const TKioProject& project,
                           const std::unordered_set<std::string>& inFile) {
    for (int n = 2;; ++n) {
        const std::string suffix = " (" + std::to_string(n) + ")";
        const std::size_t room = MaxProjectTextLength - ProjectTextLength(suffix);
        const std::string candidate = FirstCharacters(position, room) + suffix;
        if (!project.IsPositionExisting(candidate) && inFile.count(candidate) == 0)
            return candidate;
    }
}

} // namespace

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
    std::unordered_set<std::string> positionsInFile;
    for (const auto& record : FKioComponentList)
        if (record)
            positionsInFile.insert(record->FPosition);
    for (std::size_t i = 0; i < count; ++i) {
        const auto& record = FKioComponentList[i];
        if (!record)
            throw EProjectFileError("a member record is null");
        if (faults[i])
            std::rethrow_exception(faults[i]);
        std::unique_ptr<TKioComponent> component =
            made[i] ? std::move(made[i]) : record->CreateKioComponent(false);
        // A position that an earlier member has: the member is kept under a position of its own, and
        // the person opening the file is told which two members met.
        if (const int first = project->IndexOf(record->FPosition); first >= 0) {
            const std::string renamed = UniquePosition(record->FPosition, *project, positionsInFile);
            component->SetPosition(renamed);
            const std::string second = std::to_string(project->Count() + 1);
            project->AddReadNote({"WarningDuplicatePosition",
                                  {record->FPosition, std::to_string(first + 1), second, second, renamed}});
        }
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
