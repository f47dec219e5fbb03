#pragma once

#include "Platform/Engine/Template.h"
#include "Views/DressUp/Filters/ClothesFiltersView.h"
#include "Views/DressUp/Filters/FilterDropdown.h"
#include "Views/DressUp/Filters/FilterDropdownOption.h"
#include "Views/DressUp/Filters/FilterPanel.h"
#include "Views/DressUp/Filters/StickersFiltersView.h"
#include "Views/DressUp/Filters/TattoosFiltersView.h"

namespace Drapo::PresentationLayer::Views::DressUp::Filters
{

// The filter's objects, made in code: the panel, the pooled dropdown and option row (both bound
// in the "default" pool), and the three family views, each with its entry button and its own
// panel (inactive until the screen shows it).
class FilterTemplates
{
public:
    // In the canvas's reference units (1125 wide): the collapsed height of a dropdown and the
    // height of an option row.
    static constexpr float HeaderHeight = 130.0f;
    static constexpr float OptionHeight = 110.0f;
    // The anchored heights of Clear and Show when offered and when put away below the panel.
    static constexpr float ShownButtonY = 140.0f;
    static constexpr float HiddenButtonY = -300.0f;

    static Platform::Engine::TypedTemplate<FilterDropdown> Dropdown();
    static Platform::Engine::TypedTemplate<FilterDropdownOption> Option();
    static Platform::Engine::TypedTemplate<ClothesFiltersView> ClothesView();
    static Platform::Engine::TypedTemplate<StickersFiltersView> StickersView();
    static Platform::Engine::TypedTemplate<TattoosFiltersView> TattoosView();

    // Builds a panel under `parent` (stretched over it, inactive).
    static FilterPanel& BuildPanel(Platform::Engine::Transform& parent);
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Filters
