#pragma once

// File record of one construction member.

#include <memory>
#include <string>

#include "ClassKioComponent.h"
#include "JSONKio.h"

class TJSONKioComponent {
public:
    static constexpr const char* TypeTag = "JSONKioComponent.TJSONKioComponent";

    TJSONKioComponent() = default;
    explicit TJSONKioComponent(const TKioComponent& component) { SetJSONData(component); }

    void SetJSONData(const TKioComponent& component);
    // The member with the design case of FKio and quantity 1, then SetQuantity with the stored quantity
    // (so 0 or less loads as 1). Throws EProjectFileError when FKio is null.
    std::unique_ptr<TKioComponent> CreateKioComponent(bool restoreSelection = true) const;

    std::string FComponent;
    std::unique_ptr<TJSONKio> FKio;
    std::string FPosition;
    int FQuantity = 0;
};
