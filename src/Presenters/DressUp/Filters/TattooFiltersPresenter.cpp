/*
 * Feeds the tattoo models into one relations map and builds filter options for ownership, colour
 * and location. Unlike the sticker filter, GetDto resolves colour and location names through the
 * cache and not through the map, so it needs no current map. The map is also given the user
 * tattoos service.
 */
#include "Presenters/DressUp/Filters/TattooFiltersPresenter.h"

namespace Drapo::PresentationLayer::Presenters::DressUp::Filters
{

using ApplicationLayer::DressUpServices::Filters::IFiltersService;
using ApplicationLayer::DressUpServices::Filters::TattooRelationsMap;

// The base is constructed before _userTattoosService, so MakeMap, which reads that member, is
// usable only after this constructor has finished.
TattooFiltersPresenter::TattooFiltersPresenter(
    ITattoosFiltersView* view, std::shared_ptr<ApplicationLayer::Cache::ICacheService> cacheService,
    std::shared_ptr<ApplicationLayer::DressUpServices::Filters::IFiltersService> filtersService,
    std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> dressUpViewService,
    std::shared_ptr<ApplicationLayer::UserServices::IUserTattoosService> userTattoosService)
    : FiltersPresenter(view, std::move(cacheService), std::move(filtersService), std::move(dressUpViewService)),
      _userTattoosService(std::move(userTattoosService))
{
}

int TattooFiltersPresenter::GetCurrentMapId() const
{
    return IFiltersService::TattoosCategory;
}

std::unique_ptr<TattooRelationsMap> TattooFiltersPresenter::MakeMap() const
{
    return std::make_unique<TattooRelationsMap>(CacheService, _userTattoosService);
}

void TattooFiltersPresenter::FillRelations()
{
    GetOrAddMap(IFiltersService::TattoosCategory).AddRelationsRange(CacheService->TattooModels());
}

FilterOptionDto TattooFiltersPresenter::GetDto(RelationType relationType, int id, bool isSelected) const
{
    FilterOptionDto dto{id, {}, 0, isSelected, {}};
    switch (relationType)
    {
    case RelationType::MyItems:
        // The name here is a localization key and is passed with true. Colour and location names
        // set only Text and leave that second value at its default.
        dto.Name = {id == TattooRelationsMap::OwnedOption ? OwnedLocalizationKey : NotOwnedLocalizationKey, true};
        dto.OrderIndex = id;
        break;
    case RelationType::Color:
        if (auto color = CacheService->GetColorById(id))
        {
            dto.Name.Text = color->Name;
            // An id the cache does not know keeps an empty name, order 0 and no colour code.
            dto.OrderIndex = color->OrderId;
            dto.ColorCode = color->Code;
        }
        break;
    case RelationType::Location:
        // Locations get no order of their own, so they all carry 0.
        if (auto location = CacheService->GetTattooLocationById(id))
            dto.Name.Text = location->Name;
        break;
    default:
        break;
    }
    return dto;
}

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Filters
