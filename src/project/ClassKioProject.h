#pragma once

// A project: header and the ordered list of construction members with unique positions.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ClassKioComponent.h"

// Something the reader changed to load a file, for the person who opens it: a dictionary key and the
// arguments of its "%s" placeholders.
struct TProjectReadNote {
    std::string Key;
    std::vector<std::string> Args;
};

class TKioProject {
public:
    using TComponentList = std::vector<std::unique_ptr<TKioComponent>>;

    TKioProject() = default;
    // The members point back at their project.
    TKioProject(const TKioProject&) = delete;
    TKioProject& operator=(const TKioProject&) = delete;

    // Appends the member when its position is not taken yet (exact, case-sensitive comparison) and
    // takes it over; otherwise returns false and leaves the member with the caller.
    bool AddKioComponent(std::unique_ptr<TKioComponent>& component);
    // Removes and destroys the member at `index`; an index outside the list does nothing.
    void RemoveKioComponent(int index);
    // Inserts the member before `index` (0 .. Count()) under the rule of AddKioComponent.
    bool InsertKioComponent(int index, std::unique_ptr<TKioComponent>& component);
    // Removes the member at `index` and hands it to the caller (nullptr for an index outside the list).
    std::unique_ptr<TKioComponent> TakeKioComponent(int index);
    // Index of the first member with exactly this position; -1 when there is none.
    int IndexOf(const std::string& position) const;
    // Constant time: a project of many members is read without a quadratic search.
    bool IsPositionExisting(const std::string& position) const { return FPositions.count(position) > 0; }
    const TComponentList& GetKioComponentList() const { return FKioComponentList; }
    int Count() const { return static_cast<int>(FKioComponentList.size()); }
    TKioComponent& Component(int index) const { return *FKioComponentList.at(index); }

    void SetCompany(const std::string& value) { FCompany = value; }
    const std::string& GetCompany() const { return FCompany; }
    void SetCompanyAddress(const std::string& value) { FCompanyAddress = value; }
    const std::string& GetCompanyAddress() const { return FCompanyAddress; }
    void SetCompanyReviser(const std::string& value) { FCompanyReviser = value; }
    const std::string& GetCompanyReviser() const { return FCompanyReviser; }
    // Days since 30 December 1899; the fraction is the time of day.
    void SetDate(double value) { FDate = value; }
    double GetDate() const { return FDate; }
    void SetProject(const std::string& value) { FProject = value; }
    const std::string& GetProject() const { return FProject; }

    // What the reader of the project's file changed to load it (empty for a project made otherwise).
    void AddReadNote(TProjectReadNote note) { FReadNotes.push_back(std::move(note)); }
    const std::vector<TProjectReadNote>& GetReadNotes() const { return FReadNotes; }

private:
    friend class TKioComponent;
    void PositionChanged(const std::string& from, const std::string& to);
    void ForgetPosition(const std::string& position);

    std::string FCompany;
    std::string FCompanyAddress;
    std::string FCompanyReviser;
    double FDate = 0;
    TComponentList FKioComponentList;
    std::string FProject;
    std::unordered_map<std::string, int> FPositions; // position -> number of members that have it
    std::vector<TProjectReadNote> FReadNotes;
};
