#include "ClassKioProject.h"

TKioComponent::TKioComponent(std::unique_ptr<TKio> kio, std::string position, std::string component,
                             int quantity)
    : FComponent(std::move(component)), FKio(kio ? std::move(kio) : std::make_unique<TKio>()),
      FPosition(std::move(position)), FQuantity(quantity) {}

std::unique_ptr<TKio> TKioComponent::SetKio(std::unique_ptr<TKio> kio) {
    std::swap(FKio, kio);
    if (!FKio)
        FKio = std::make_unique<TKio>();
    return kio;
}

void TKioComponent::SetQuantity(int value) {
    if (value > 0)
        FQuantity = value;
}

bool TKioProject::AddKioComponent(std::unique_ptr<TKioComponent>& component) {
    if (!component || IsPositionExisting(component->GetPosition()))
        return false;
    FKioComponentList.push_back(std::move(component));
    return true;
}

void TKioProject::RemoveKioComponent(int index) {
    if (index >= 0 && index < Count())
        FKioComponentList.erase(FKioComponentList.begin() + index);
}

int TKioProject::IndexOf(const std::string& position) const {
    for (int i = 0; i < Count(); ++i)
        if (FKioComponentList[i]->GetPosition() == position)
            return i;
    return -1;
}
