#pragma once

// The filter of one item list of the dress-up screen (clothes, stickers or tattoos): it shows the
// entry button while the filter is usable, opens the panel with one dropdown per facet the list
// has, keeps at most one dropdown expanded, and passes option taps and the panel's actions to its
// presenter. Confirming the panel publishes the found items and returns to the list's view type.
//
// Usable: the current category is not one of `ConflictCategoryIds`, the view type not one of
// `ConflictViewTypes`, and the tutorial is over. Only a view that was usable when it became active
// builds its map and listens to the panel and the view type.
//
// Order of events. Injection builds and starts the presenter. Becoming active runs the presenter's
// activation (the map); becoming inactive gives the dropdowns back, runs its deactivation (the
// published result is cleared) and stops listening; hiding the panel gives the dropdowns back and
// keeps the selections. Destroying the view empties the pool's dropdowns and ends the presenter.
//
// Expanding a dropdown collapses the expanded one first (its options are removed once it has
// collapsed), then recomputes the facet's options and expands it; changes are not serialized, so
// a header tap during another change starts a second one and the last to finish is recorded.
// Every step after a wait checks that the view and its dropdowns are still there. Main thread
// only.

#include "Api/DressUp/IDressUpViewService.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Framework/Core/Views/BaseView.h"
#include "Framework/Device/IVibrationService.h"
#include "Framework/ViewPool/IPoolService.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Rx/CompositeDisposable.h"
#include "Platform/Text/OrderedMap.h"
#include "Views/DressUp/Filters/FilterDropdown.h"
#include "Views/DressUp/Filters/FilterLocalizationByType.h"
#include "Views/DressUp/Filters/FilterPanel.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Drapo::PresentationLayer::Views::DressUp::Filters
{

template <typename TPresenter, typename TView, typename TMap>
class FiltersView : public Framework::Core::Views::BaseView, public TView
{
public:
    using RelationType = ApplicationLayer::DressUpServices::Filters::RelationType;
    using ViewType = ApplicationLayer::UserServices::ViewType;
    using FilterOptionDto = Presenters::DressUp::Filters::FilterOptionDto;
    using FilterTextDto = Presenters::DressUp::Filters::FilterTextDto;

    Platform::Engine::Ref<FilterPanel> filterPanel;
    std::vector<Platform::Engine::Ref<Platform::Engine::GameObject>> deactivatedObjects;
    Platform::Engine::Ref<Platform::Engine::Button> openFilters;
    std::vector<FilterLocalizationByType> filters;

    void Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> poolService,
                   std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> dressUpViewService,
                   std::shared_ptr<Framework::Device::IVibrationService> vibrationService,
                   std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService)
    {
        _poolService = std::move(poolService);
        _dressUpViewService = std::move(dressUpViewService);
        _vibrationService = std::move(vibrationService);
        _tutorialService = std::move(tutorialService);
        if (Presenter || !PresenterBuilder)
            return;
        Presenter = PresenterBuilder->template Build<TPresenter, TView>(static_cast<TView*>(this));
        Presenter->OnStart();
    }
    using InjectMethod = Platform::DI::Method<&FiltersView::Construct, Framework::Core::Views::BaseView>;

    // The dress-up view type of the list, switched to when the panel is confirmed.
    virtual ViewType GetViewType() const = 0;
    // Categories in which the filter is unusable: the dress-code list unless overridden.
    virtual std::vector<int> ConflictCategoryIds() const { return {-1}; }
    virtual std::vector<ViewType> ConflictViewTypes() const { return {}; }
    virtual FilterTextDto HeaderText() = 0;

    void CreateOptions(RelationType relationType, std::vector<FilterOptionDto> options) override
    {
        if (options.empty())
            return;
        SortItems(relationType, options);
        FilterDropdown* dropdown = DropdownOf(relationType);
        if (!dropdown)
            return;
        for (const auto& option : options)
            dropdown->AddOption(option);
    }

    void ClearSelected() override
    {
        for (const auto& [type, dropdown] : _dropdowns)
            if (auto* alive = dropdown.Get())
                alive->UnselectOptions();
    }

    void UpdateSelectedOptionsCount(int selectedFiltersCount, int foundItemsCount) override
    {
        if (auto* panel = filterPanel.Get())
            panel->UpdateCounters(selectedFiltersCount, foundItemsCount);
    }

    const std::shared_ptr<TPresenter>& GetPresenter() const { return Presenter; }
    // The dropdown of a facet while the panel shows it; null otherwise.
    FilterDropdown* DropdownOf(RelationType type) const
    {
        const auto* dropdown = _dropdowns.TryGetValue(type);
        return dropdown ? dropdown->Get() : nullptr;
    }
    RelationType ExpandedFilter() const { return _expandedFilter; }

protected:
    FiltersView() = default;

    // The order of a facet's options; unchanged unless overridden. Sorts are stable.
    virtual void SortItems(RelationType relationType, std::vector<FilterOptionDto>& options) const {}

    static void SortByOrderIndex(std::vector<FilterOptionDto>& options)
    {
        std::stable_sort(options.begin(), options.end(),
                         [](const FilterOptionDto& a, const FilterOptionDto& b) { return a.OrderIndex < b.OrderIndex; });
    }

    void OnEnable() override
    {
        if (!Presenter)
            return;
        if (!Usable())
        {
            ShowDeactivatedObjects(false);
            return;
        }
        Presenter->Activate();
        _subscriptions.Clear();
        // The subscriptions are disposed when the view becomes inactive or is destroyed: `this`
        // is alive whenever they run.
        if (auto* panel = filterPanel.Get())
        {
            _subscriptions.Add(panel->VisibilityChanged().Subscribe([this](bool visible) {
                if (!visible)
                    ReleaseDropdowns();
            }));
            _subscriptions.Add(panel->PanelActionInvoked().Subscribe(
                [this](FilterPanelActionType action) { OnPanelAction(action); }));
        }
        _subscriptions.Add(_dressUpViewService->ViewTypeChanged().Subscribe(
            [this](ViewType) { ShowDeactivatedObjects(Usable()); }));
        if (auto* button = openFilters.Get())
            _subscriptions.Add(button->OnClick().AddListener([this] { OpenFilters(); }));
        ShowDeactivatedObjects(true);
        if (auto* panel = filterPanel.Get())
            panel->SetHeader(HeaderText());
    }

    void OnDisable() override
    {
        if (!Presenter)
            return;
        ReleaseDropdowns();
        Presenter->Deactivate();
        _subscriptions.Clear();
        if (auto* button = openFilters.Get())
            button->OnClick().RemoveAllListeners();
    }

    void OnDestroy() override
    {
        _subscriptions.Dispose();
        ++_generation;
        if (_poolService)
        {
            try
            {
                _poolService->GetPool(ApplicationLayer::ViewPool::IPoolService::DefaultPoolId)
                    .template ClearAll<FilterDropdown>();
            }
            catch (const Platform::KeyNotFoundException&)
            {
                // No dropdown was ever registered, so none was made.
            }
        }
        _dropdowns.Clear();
        if (Presenter)
            Presenter->End();
    }

    std::shared_ptr<TPresenter> Presenter;

private:
    bool Usable() const
    {
        const auto categories = ConflictCategoryIds();
        const auto viewTypes = ConflictViewTypes();
        return std::find(categories.begin(), categories.end(), _dressUpViewService->CategoryType()) ==
                   categories.end() &&
               std::find(viewTypes.begin(), viewTypes.end(), _dressUpViewService->GetViewType()) == viewTypes.end() &&
               !_tutorialService->Available();
    }

    void ShowDeactivatedObjects(bool visible)
    {
        for (const auto& object : deactivatedObjects)
            if (auto* alive = object.Get())
                alive->SetActive(visible);
    }

    ApplicationLayer::ViewPool::IGameObjectsPool& Pool() const
    {
        return _poolService->GetPool(ApplicationLayer::ViewPool::IPoolService::DefaultPoolId);
    }

    void OpenFilters()
    {
        _vibrationService->LightTouch();
        _returnViewType = _dressUpViewService->GetViewType();
        _dressUpViewService->ChangeViewType(ViewType::Filter);
        FilterPanel* panel = filterPanel.Get();
        if (!panel)
            return;
        for (const auto& entry : filters)
        {
            const RelationType type = entry.RelationType();
            if (!Presenter->IsRelationValid(type) || _dropdowns.ContainsKey(type))
                continue;
            auto& dropdown = Pool().template Get<FilterDropdown>(&panel->Container());
            // The dropdowns are given back (which drops these callbacks' uses) before this view
            // goes, so `this` is alive whenever they run.
            dropdown.Initialize(
                _poolService, type, FilterTextDto{entry.LocalizationKey(), true},
                [this](RelationType facet) { OnHeaderClicked(facet); },
                [this](RelationType facet, bool isOn, int optionId) { OnOptionClicked(facet, isOn, optionId); });
            _dropdowns.Add(type, Platform::Engine::Ref<FilterDropdown>(dropdown));
        }
    }

    void OnHeaderClicked(RelationType facet)
    {
        if (facet == _expandedFilter)
        {
            if (FilterDropdown* dropdown = DropdownOf(facet))
                dropdown->ChangeToActual().Forget();
            return;
        }
        if (facet != RelationType::None && !DropdownOf(facet))
            return;
        ChangeExpanded(Platform::Engine::Ref<FiltersView>(*this), _generation, facet).Forget();
    }

    // NOTE: a static coroutine with a weak handle: the view may be disabled or destroyed while a
    // dropdown animates, and a panel hidden meanwhile gives the dropdowns back (`_generation`).
    static Platform::Task<> ChangeExpanded(Platform::Engine::Ref<FiltersView> view, int generation, RelationType facet)
    {
        view.Get()->_vibrationService->LightTouch();
        const RelationType expanded = view.Get()->_expandedFilter;
        if (FilterDropdown* dropdown = view.Get()->DropdownOf(expanded))
        {
            Platform::Task<> collapse = dropdown->Collapse();
            co_await collapse;
            FiltersView* self = view.Get();
            if (!self || self->_generation != generation)
                co_return;
            if (FilterDropdown* collapsed = self->DropdownOf(expanded))
                collapsed->ClearOptions();
        }
        FiltersView* self = view.Get();
        self->Presenter->UpdateActual(facet);
        if (facet != RelationType::None)
        {
            if (FilterDropdown* dropdown = self->DropdownOf(facet))
            {
                Platform::Task<> expand = dropdown->Expand();
                co_await expand;
            }
            self = view.Get();
            if (!self || self->_generation != generation)
                co_return;
        }
        self->_expandedFilter = facet;
    }

    void OnOptionClicked(RelationType facet, bool isOn, int optionId)
    {
        _vibrationService->LightTouch();
        Presenter->UpdateSelected(isOn, facet, optionId);
    }

    void OnPanelAction(FilterPanelActionType action)
    {
        _vibrationService->LightTouch();
        switch (action)
        {
        case FilterPanelActionType::Close:
        case FilterPanelActionType::Show:
            Presenter->OnShow();
            _dressUpViewService->ChangeViewType(GetViewType());
            break;
        case FilterPanelActionType::Clear:
            Presenter->OnClearFilters();
            break;
        case FilterPanelActionType::Back:
            _dressUpViewService->ChangeViewType(_returnViewType);
            break;
        }
    }

    void ReleaseDropdowns()
    {
        ++_generation;
        if (_poolService && !_dropdowns.empty())
        {
            auto& pool = Pool();
            for (const auto& [type, dropdown] : _dropdowns)
                if (auto* alive = dropdown.Get())
                    pool.Release(*alive);
        }
        _dropdowns.Clear();
        _expandedFilter = RelationType::None;
    }

    std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> _poolService;
    std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> _dressUpViewService;
    std::shared_ptr<Framework::Device::IVibrationService> _vibrationService;
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> _tutorialService;
    Platform::Text::OrderedMap<RelationType, Platform::Engine::Ref<FilterDropdown>> _dropdowns;
    RelationType _expandedFilter = RelationType::None;
    ViewType _returnViewType = ViewType::CategorySelect;
    Platform::Rx::CompositeDisposable _subscriptions;
    int _generation = 0;
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Filters
