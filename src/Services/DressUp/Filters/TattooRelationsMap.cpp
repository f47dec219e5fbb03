/*
 * Files tattoos under colour, location and ownership, with `GetRelationId` as the one place that
 * turns a tattoo into its option in a facet. Both building the map and checking an item go through
 * it, so the two apply the same rules. Location and ownership depend on services, so a later check
 * can differ from what was recorded. A missing option is an empty optional and is left out on both
 * paths.
 */
#include "Services/DressUp/Filters/TattooRelationsMap.h"

#include "Platform/Core/Exceptions.h"

#include <algorithm>

namespace Drapo::ApplicationLayer::DressUpServices::Filters
{

TattooRelationsMap::TattooRelationsMap(std::shared_ptr<Cache::ICacheService> cacheService,
                                       std::shared_ptr<UserServices::IUserTattoosService> userTattoosService)
    : _cacheService(std::move(cacheService)), _userTattoosService(std::move(userTattoosService))
{
}

std::optional<int> TattooRelationsMap::GetRelationId(const Shared::Models::Dressup::Bidirectional::TattooModel& tattoo,
                                                     RelationType type) const
{
    switch (type)
    {
    case RelationType::Color:
        return tattoo.ColorId;
    case RelationType::Location:
        if (auto location = _cacheService->GetTattooLocationById(tattoo.LocationId))
            return location->Id;
        return std::nullopt;
    case RelationType::MyItems:
        return _userTattoosService->ItemOwned(tattoo) ? OwnedOption : NotOwnedOption;
    default:
        throw Platform::ArgumentOutOfRangeException(
            "Specified argument was out of the range of valid values. (Parameter 'type')");
    }
}

void TattooRelationsMap::AddRelationsRange(
    const Cache::ICacheService::Values<Shared::Models::Dressup::Bidirectional::TattooModel>& tattoos)
{
    for (const auto& tattoo : tattoos)
    {
        if (!tattoo)
            continue;
        // Worked out once per tattoo, before anything is recorded, so the facets agree on the same
        // options and the services are not asked again for each pair.
        std::array<std::optional<int>, Facets.size()> options;
        for (std::size_t i = 0; i < Facets.size(); ++i)
            options[i] = GetRelationId(*tattoo, Facets[i]);

        for (std::size_t i = 0; i < Facets.size(); ++i)
        {
            if (!options[i])
                continue;
            // Sized for the full case; `count` tells how many entries are filled. With no known
            // location, colour is recorded with ownership alone (count 1), and the location facet
            // is skipped.
            std::array<RelatedOption, Facets.size() - 1> related;
            std::size_t count = 0;
            for (std::size_t j = 0; j < Facets.size(); ++j)
                if (j != i && options[j])
                    related[count++] = {Facets[j], *options[j]};
            // The span must stop at `count`, or unfilled default pairs would be recorded as
            // related options.
            AddRelation(Facets[i], *options[i], tattoo->Id, std::span(related.data(), count));
        }
    }
}

bool TattooRelationsMap::CheckId(int itemId, RelationType relationType, int relationId) const
{
    // `GetRelationId` throws for a facet outside the three, so such a question is answered here
    // with false.
    if (std::find(Facets.begin(), Facets.end(), relationType) == Facets.end())
        return false;
    auto tattoo = _cacheService->GetTattooModelById(itemId);
    if (!tattoo)
        return false;
    // An empty optional equals no int, so a tattoo without a known location matches no location
    // option.
    return GetRelationId(*tattoo, relationType) == relationId;
}

} // namespace Drapo::ApplicationLayer::DressUpServices::Filters
