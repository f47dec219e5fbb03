#pragma once

#include "Api/DressUp/Filters/RelationType.h"
#include "Api/Localization/ILocalization.h"
#include "Framework/ViewPool/IPoolService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Text/OrderedMap.h"
#include "Presenters/DressUp/Filters/FilterOptionDto.h"
#include "Views/Common/Dropdown/VerticalGroupDropdown.h"
#include "Views/DressUp/Filters/FilterDropdownOption.h"

#include <functional>
#include <memory>

namespace Drapo::PresentationLayer::Views::DressUp::Filters
{

// The collapsible section of one facet. It holds option rows only while it is expanded: its view
// adds them after computing them and clears them once the section has collapsed. A header tap
// does not animate by itself: it reports the facet to expand, or `None` to collapse, and the view
// expands and collapses the sections (one at a time). Rows come from the view's pool and go back
// to it when they are cleared or the section itself is given back. Pooled: each use starts with
// `Initialize`.
class FilterDropdown : public Common::Dropdown::VerticalGroupDropdown
{
public:
    using RelationType = ApplicationLayer::DressUpServices::Filters::RelationType;

    void Construct(std::shared_ptr<Api::Localization::ILocalization> localization);
    using InjectMethod = Platform::DI::Method<&FilterDropdown::Construct>;

    void Initialize(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> optionPool, RelationType filterType,
                    const Presenters::DressUp::Filters::FilterTextDto& textDto, std::function<void(RelationType)> clicked,
                    std::function<void(RelationType, bool, int)> optionClicked);
    // Adds a row for the option unless the section has one for its id.
    void AddOption(const Presenters::DressUp::Filters::FilterOptionDto& dto);
    void ClearOptions();
    void UnselectOptions();
    void ExpandedClicked(bool isExpand) override;
    void OnRelease() override;

    RelationType FilterType() const { return _filterType; }
    // The rows shown, in the order added.
    std::vector<FilterDropdownOption*> Options() const;

protected:
    float GetOptionsHeight() const override { return _optionsHeight; }
    void OnDestroy() override;

private:
    ApplicationLayer::ViewPool::IGameObjectsPool* OptionPool() const;

    std::shared_ptr<Api::Localization::ILocalization> _localization;
    Platform::Text::OrderedMap<int, Platform::Engine::Ref<FilterDropdownOption>> _options;
    std::function<void(RelationType)> _clicked;
    std::function<void(RelationType, bool, int)> _optionClicked;
    std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> _optionPool;
    RelationType _filterType = RelationType::None;
    float _optionsHeight = 0.0f;
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Filters
