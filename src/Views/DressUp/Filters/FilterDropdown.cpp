/*
 * Fills one filter section with pooled option rows and passes header and row taps on through the
 * two callbacks given to Initialize. The rows are kept in _options by option id and their heights
 * are summed in _optionsHeight, so AddOption and ClearOptions change the two together. OnRelease
 * and OnDestroy both clear the rows before the base class does its own part.
 */
#include "Views/DressUp/Filters/FilterDropdown.h"

#include "Views/DressUp/Filters/FilterText.h"

namespace Drapo::PresentationLayer::Views::DressUp::Filters
{

void FilterDropdown::Construct(std::shared_ptr<Api::Localization::ILocalization> localization)
{
    _localization = std::move(localization);
}

void FilterDropdown::Initialize(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> optionPool,
                                RelationType filterType, const Presenters::DressUp::Filters::FilterTextDto& textDto,
                                std::function<void(RelationType)> clicked,
                                std::function<void(RelationType, bool, int)> optionClicked)
{
    _optionPool = std::move(optionPool);
    _filterType = filterType;
    _clicked = std::move(clicked);
    _optionClicked = std::move(optionClicked);
    FilterText::Show(HeaderText(), textDto, _localization.get());
    VerticalGroupDropdown::Initialize();
}

ApplicationLayer::ViewPool::IGameObjectsPool* FilterDropdown::OptionPool() const
{
    // Null until the first Initialize hands over a pool service; callers check for it.
    return _optionPool ? &_optionPool->GetPool(ApplicationLayer::ViewPool::IPoolService::DefaultPoolId) : nullptr;
}

void FilterDropdown::AddOption(const Presenters::DressUp::Filters::FilterOptionDto& dto)
{
    // Checked before a row is taken from the pool: a repeated id would otherwise put a second row
    // into the container and count its height twice.
    if (_options.ContainsKey(dto.Id))
        return;
    auto* pool = OptionPool();
    if (!pool)
        return;
    auto& option = pool->Get<FilterDropdownOption>(&ContentContainer());
    _optionsHeight += option.Height();
    // The rows are released (and their callbacks dropped) before this section is given back or
    // destroyed, so `this` is alive whenever a row reports a tap.
    option.Initialize(dto.Id, dto.Name, dto.IsSelected, dto.ColorCode,
                      [this](bool isOn, int optionId)
                      {
                          if (_optionClicked)
                              _optionClicked(_filterType, isOn, optionId);
                      });
    _options.Add(dto.Id, Platform::Engine::Ref<FilterDropdownOption>(option));
}

void FilterDropdown::ClearOptions()
{
    _optionsHeight = 0.0f;
    auto* pool = OptionPool();
    // A row destroyed in the meantime reads as null from its Ref and is skipped. The map is
    // emptied in either case, so the same ids can be added again.
    for (const auto& [id, option] : _options)
        if (auto* alive = option.Get(); alive && pool)
            pool->Release(*alive);
    _options.Clear();
}

void FilterDropdown::UnselectOptions()
{
    // The rows change without notifying, so resetting a section does not send one option callback
    // per row.
    for (const auto& [id, option] : _options)
        if (auto* alive = option.Get())
            alive->ChangeSelectStateWithoutNotify(false);
}

std::vector<FilterDropdownOption*> FilterDropdown::Options() const
{
    std::vector<FilterDropdownOption*> options;
    for (const auto& [id, option] : _options)
        if (auto* alive = option.Get())
            options.push_back(alive);
    return options;
}

void FilterDropdown::ExpandedClicked(bool isExpand)
{
    if (_clicked)
        _clicked(isExpand ? _filterType : RelationType::None);
}

void FilterDropdown::OnRelease()
{
    ClearOptions();
    VerticalGroupDropdown::OnRelease();
}

void FilterDropdown::OnDestroy()
{
    // The section's own rows go back to the pool rather than down with it; rows of other
    // sections stay where they are.
    ClearOptions();
    VerticalGroupDropdown::OnDestroy();
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Filters
