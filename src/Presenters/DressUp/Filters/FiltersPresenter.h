#pragma once

// The presenters of the dress-up filter: between one filter view (clothes, stickers or tattoos)
// and the facet map of its item list.
//
// Life cycle. The presenter is built by its view and lives as long as the view (its start and
// destroy steps do nothing). The maps exist only while the view is active: `Activate` builds
// them from the catalogue and the player's current worn and owned state, `Deactivate` drops them
// and clears the published result. A change of category while the view stays active does not
// rebuild the clothes map. Leaving for category selection clears the selections and the result.
//
// Before the first activation and after a deactivation there is no current map: the view's calls
// do nothing then. Main thread only.

#include "Api/Cache/ICacheService.h"
#include "Api/DressUp/Filters/IFiltersService.h"
#include "Api/DressUp/IDressUpViewService.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Text/OrderedMap.h"
#include "Presenters/DressUp/Filters/IFiltersView.h"
#include "Services/DressUp/Filters/BaseRelationsMap.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace Drapo::PresentationLayer::Presenters::DressUp::Filters
{

template <typename TView, typename TMap>
class FiltersPresenter : public Framework::Core::Presenters::BasePresenter<TView>
{
    static_assert(std::is_base_of_v<IFiltersView, TView>, "the view implements IFiltersView");
    static_assert(std::is_base_of_v<ApplicationLayer::DressUpServices::Filters::BaseRelationsMap, TMap>,
                  "the map is a facet map");

public:
    using RelationType = ApplicationLayer::DressUpServices::Filters::RelationType;

    FiltersPresenter(TView* view, std::shared_ptr<ApplicationLayer::Cache::ICacheService> cacheService,
                     std::shared_ptr<ApplicationLayer::DressUpServices::Filters::IFiltersService> filtersService,
                     std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> dressUpViewService)
        : Framework::Core::Presenters::BasePresenter<TView>(view), CacheService(std::move(cacheService)),
          _filtersService(std::move(filtersService)), _dressUpViewService(std::move(dressUpViewService))
    {
    }

    void OnStart() override {}
    void OnDestroy() override {}

    // The id of the list shown now: a clothes category, or the sticker or tattoo list.
    virtual int GetCurrentMapId() const = 0;
    // Builds the map or maps of the list into `RelationsById`.
    virtual void FillRelations() = 0;
    // The display record of one option.
    virtual FilterOptionDto GetDto(RelationType relationType, int id, bool isSelected) const = 0;

    // The view became active: the map of the list shown now (an empty one for a list without
    // items), the counters, and the clearing on a return to category selection.
    void Activate()
    {
        PLATFORM_ASSERT_MAIN_THREAD();
        FillRelations();
        CurrentRelationsMap = &GetOrAddMap(GetCurrentMapId());
        UpdateCounters();
        _viewTypeChanged.Dispose();
        _viewTypeChanged = _dressUpViewService->ViewTypeChanged().Subscribe(
            [this](ApplicationLayer::UserServices::ViewType viewType) { OnViewTypeChanged(viewType); });
        // Also ended with the presenter; `this` is alive whenever the view type changes.
        _viewTypeChanged.AddTo(*this);
    }

    // The view became inactive: the maps go, and so does the published result.
    void Deactivate()
    {
        PLATFORM_ASSERT_MAIN_THREAD();
        for (auto& [id, map] : RelationsById)
            map->Clear();
        RelationsById.Clear();
        CurrentRelationsMap = nullptr;
        _filtersService->Clear();
        _viewTypeChanged.Dispose();
    }

    bool IsRelationValid(RelationType type) const
    {
        return CurrentRelationsMap && CurrentRelationsMap->IsRelationContain(type);
    }

    void UpdateSelected(bool isOn, RelationType type, int optionId)
    {
        if (!CurrentRelationsMap)
            return;
        CurrentRelationsMap->SetSelected(isOn, type, optionId);
        UpdateCounters();
    }

    // Recomputes the facet's options and hands them to the view (when its dropdown opens).
    void UpdateActual(RelationType type)
    {
        if (type == RelationType::None || !CurrentRelationsMap)
            return;
        CurrentRelationsMap->UpdateMapFor(type);
        UpdateCounters();
        CreateRelationshipsView(type);
    }

    // Publishes the facets with a selection, the found items and the list.
    void OnShow()
    {
        std::vector<RelationType> relations;
        std::vector<int> found;
        if (CurrentRelationsMap)
        {
            for (const auto& [type, selected] : CurrentRelationsMap->GetAllSelectedByRelations())
                relations.push_back(type);
            found = CurrentRelationsMap->GetCorrespondingItems();
        }
        _filtersService->SetFounded(std::move(relations), std::move(found), GetCurrentMapId());
    }

    void OnClearFilters()
    {
        if (CurrentRelationsMap)
            CurrentRelationsMap->ClearSelected();
        _filtersService->Clear();
        this->View->ClearSelected();
        UpdateCounters();
    }

    TMap* GetCurrentRelationsMap() const { return CurrentRelationsMap; }

protected:
    // A new, empty map of the family.
    virtual std::unique_ptr<TMap> MakeMap() const = 0;

    // The map under `id`, made when missing.
    TMap& GetOrAddMap(int id)
    {
        if (!RelationsById.ContainsKey(id))
            RelationsById.Add(id, MakeMap());
        return *RelationsById.At(id);
    }

    std::shared_ptr<ApplicationLayer::Cache::ICacheService> CacheService;
    Platform::Text::OrderedMap<int, std::unique_ptr<TMap>> RelationsById;
    TMap* CurrentRelationsMap = nullptr;

private:
    void UpdateCounters()
    {
        const int selected = CurrentRelationsMap ? CurrentRelationsMap->SelectedCount() : 0;
        const int found = CurrentRelationsMap ? static_cast<int>(CurrentRelationsMap->GetCorrespondingItems().size()) : 0;
        this->View->UpdateSelectedOptionsCount(selected, found);
    }

    void CreateRelationshipsView(RelationType type)
    {
        std::vector<FilterOptionDto> options;
        for (int id : CurrentRelationsMap->GetActual(type))
            options.push_back(GetDto(type, id, CurrentRelationsMap->IsSelected(type, id)));
        this->View->CreateOptions(type, std::move(options));
    }

    void OnViewTypeChanged(ApplicationLayer::UserServices::ViewType viewType)
    {
        if (viewType == ApplicationLayer::UserServices::ViewType::CategorySelect)
            OnClearFilters();
    }

    std::shared_ptr<ApplicationLayer::DressUpServices::Filters::IFiltersService> _filtersService;
    std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> _dressUpViewService;
    Platform::Disposable _viewTypeChanged;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Filters
