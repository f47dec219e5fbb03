/*
 * Feeds the sticker catalogue into one relations map and turns that map's ids into filter options.
 * FillRelations loads the map kept under the stickers category, the same id GetCurrentMapId
 * reports, and GetDto later reads subject and location names back from the current map.
 */
#include "Presenters/DressUp/Filters/StickersFiltersPresenter.h"

namespace Drapo::PresentationLayer::Presenters::DressUp::Filters
{

using ApplicationLayer::DressUpServices::Filters::IFiltersService;
using ApplicationLayer::DressUpServices::Filters::StickersRelationsMap;

int StickersFiltersPresenter::GetCurrentMapId() const
{
    return IFiltersService::StickersCategory;
}

std::unique_ptr<StickersRelationsMap> StickersFiltersPresenter::MakeMap() const
{
    return std::make_unique<StickersRelationsMap>(CacheService);
}

void StickersFiltersPresenter::FillRelations()
{
    // Empty catalogue entries are skipped because Add takes a reference. GetOrAddMap is called
    // inside the loop, so an empty catalogue requests no map here.
    for (const auto& sticker : CacheService->Stickers())
        if (sticker)
            GetOrAddMap(IFiltersService::StickersCategory).Add(*sticker);
}

FilterOptionDto StickersFiltersPresenter::GetDto(RelationType relationType, int id, bool isSelected) const
{
    FilterOptionDto dto{id, {}, 0, isSelected, {}};
    // With no current map the option still carries its id and selection, with an empty name and
    // order 0.
    const StickersRelationsMap* map = CurrentRelationsMap;
    if (!map)
        return dto;
    switch (relationType)
    {
    case RelationType::Subject:
        if (const auto* subject = map->GetSubject(id))
        {
            dto.Name.Text = subject->Name;
            dto.OrderIndex = subject->OrderIndex;
        }
        break;
    case RelationType::Location:
        dto.Name.Text = map->GetLocation(id);
        break;
    default:
        break;
    }
    return dto;
}

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Filters
