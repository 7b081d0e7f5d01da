#pragma once

// One construction member of a project: a position of the building with its own design case.

#include <memory>
#include <string>

#include "ClassKio.h"

class TKioProject;

class TKioComponent {
public:
    // Takes ownership of the design case; the quantity is stored as given.
    TKioComponent(std::unique_ptr<TKio> kio, std::string position, std::string component, int quantity);

    void SetComponent(const std::string& value) { FComponent = value; }
    const std::string& GetComponent() const { return FComponent; }
    // Replaces the design case and hands the previous one back to the caller.
    std::unique_ptr<TKio> SetKio(std::unique_ptr<TKio> kio);
    TKio& GetKio() const { return *FKio; }
    // Uniqueness within the project is checked by the caller; the project's index of positions follows.
    void SetPosition(const std::string& value);
    const std::string& GetPosition() const { return FPosition; }
    // The fewest anchor pairs a member has.
    static constexpr int MinQuantity = 1;
    // Only values of at least MinQuantity are stored.
    void SetQuantity(int value);
    int GetQuantity() const { return FQuantity; }

private:
    friend class TKioProject;

    std::string FComponent;
    std::unique_ptr<TKio> FKio;
    std::string FPosition;
    int FQuantity;
    TKioProject* FOwner = nullptr; // the project that holds the member, which indexes its position
};
