#pragma once

#include "Platform/DI/TypeName.h"
#include "Platform/Engine/Template.h"

#include <string>
#include <typeindex>
#include <vector>

namespace Framework::InGamePopup
{

// One popup view template, known by the class of the view on its root.
struct PopupViewPrefab
{
    std::type_index type = typeid(void);
    Platform::Engine::Template prefab;

    template <typename TView> static PopupViewPrefab Of(const Platform::Engine::TypedTemplate<TView>& prefab)
    {
        return {std::type_index(typeid(TView)), prefab.GetTemplate()};
    }
};

// The settings asset of the popup view templates.
class InGamePopupConfig
{
public:
    std::vector<PopupViewPrefab> _views;

    // The first template whose view is a TView (by the class it was registered with), or null.
    template <typename TView> const Platform::Engine::Template* FetchPrefab() const
    {
        for (const auto& view : _views)
            if (view.type == std::type_index(typeid(TView)) && view.prefab)
                return &view.prefab;
        return nullptr;
    }
};

} // namespace Framework::InGamePopup
