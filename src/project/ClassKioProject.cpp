/*
 * Keeps a project's member list and its count of positions in step, so that a position can be
 * checked without searching the list. Adding or inserting a member counts its position and sets
 * its owner; through that owner a later rename reaches the count, and taking the member out undoes
 * both. Positions are counted rather than just noted because SetPosition does not refuse a
 * duplicate.
 */
#include "ClassKioProject.h"

// A null design case is replaced by a default one, since GetKio dereferences it unchecked.
TKioComponent::TKioComponent(std::unique_ptr<TKio> kio, std::string position, std::string component,
                             int quantity)
    : FComponent(std::move(component)), FKio(kio ? std::move(kio) : std::make_unique<TKio>()),
      FPosition(std::move(position)), FQuantity(quantity) {}

std::unique_ptr<TKio> TKioComponent::SetKio(std::unique_ptr<TKio> kio) {
    // After the swap kio holds the previous case, which goes back to the caller.
    std::swap(FKio, kio);
    if (!FKio)
        FKio = std::make_unique<TKio>();
    return kio;
}

void TKioComponent::SetPosition(const std::string& value) {
    // Must run before the assignment, while FPosition still holds the old value.
    if (FOwner)
        FOwner->PositionChanged(FPosition, value);
    FPosition = value;
}

void TKioComponent::SetQuantity(int value) {
    if (value >= MinQuantity)
        FQuantity = value;
}

bool TKioProject::AddKioComponent(std::unique_ptr<TKioComponent>& component) {
    if (!component || IsPositionExisting(component->GetPosition()))
        return false;
    // Counted before the move below, which leaves component null.
    ++FPositions[component->GetPosition()];
    component->FOwner = this;
    FKioComponentList.push_back(std::move(component));
    return true;
}

// The returned pointer is dropped, which destroys the member.
void TKioProject::RemoveKioComponent(int index) { TakeKioComponent(index); }

bool TKioProject::InsertKioComponent(int index, std::unique_ptr<TKioComponent>& component) {
    // An index equal to Count() is allowed and appends.
    if (!component || index < 0 || index > Count() || IsPositionExisting(component->GetPosition()))
        return false;
    ++FPositions[component->GetPosition()];
    component->FOwner = this;
    FKioComponentList.insert(FKioComponentList.begin() + index, std::move(component));
    return true;
}

std::unique_ptr<TKioComponent> TKioProject::TakeKioComponent(int index) {
    if (index < 0 || index >= Count())
        return nullptr;
    ForgetPosition(FKioComponentList[index]->GetPosition());
    // Moved out first, because erase would otherwise destroy the member.
    std::unique_ptr<TKioComponent> taken = std::move(FKioComponentList[index]);
    FKioComponentList.erase(FKioComponentList.begin() + index);
    taken->FOwner = nullptr;
    return taken;
}

void TKioProject::PositionChanged(const std::string& from, const std::string& to) {
    if (from == to)
        return;
    // If two members have "A" and one is renamed, the count drops from 2 to 1 and "A" still counts
    // as taken.
    ForgetPosition(from);
    ++FPositions[to];
}

void TKioProject::ForgetPosition(const std::string& position) {
    const auto it = FPositions.find(position);
    // The entry has to go at zero, because IsPositionExisting looks for the key and not at its
    // count.
    if (it != FPositions.end() && --it->second <= 0)
        FPositions.erase(it);
}

int TKioProject::IndexOf(const std::string& position) const {
    if (!IsPositionExisting(position))
        return -1;
    for (int i = 0; i < Count(); ++i)
        if (FKioComponentList[i]->GetPosition() == position)
            return i;
    return -1;
}
