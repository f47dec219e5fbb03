#pragma once

#include "Api/Cache/ICacheService.h"
#include "Api/User/IUserTattoosService.h"
#include "Services/DressUp/Filters/BaseRelationsMap.h"

#include <array>
#include <memory>
#include <optional>

namespace Drapo::ApplicationLayer::DressUpServices::Filters
{

// The facets of the tattoo list: colour, body location and owned or not (`MyItems`: 0 owned,
// 1 not, the opposite sense to the clothes facet).
class TattooRelationsMap final : public BaseRelationsMap
{
public:
    static constexpr int OwnedOption = 0;
    static constexpr int NotOwnedOption = 1;
    static constexpr std::array<RelationType, 3> Facets{RelationType::Color, RelationType::Location,
                                                        RelationType::MyItems};

    TattooRelationsMap(std::shared_ptr<Cache::ICacheService> cacheService,
                       std::shared_ptr<UserServices::IUserTattoosService> userTattoosService);

    // Records each tattoo under its three facets, each with the other two as related options. A
    // tattoo whose location the catalogue lacks gets no location option.
    void AddRelationsRange(const Cache::ICacheService::Values<Shared::Models::Dressup::Bidirectional::TattooModel>& tattoos);

    // The tattoo's option in the facet (none for a location the catalogue lacks); a facet other
    // than the three throws `ArgumentOutOfRangeException` naming "type".
    std::optional<int> GetRelationId(const Shared::Models::Dressup::Bidirectional::TattooModel& tattoo,
                                     RelationType type) const;

    bool CheckId(int itemId, RelationType relationType, int relationId) const override;

private:
    std::shared_ptr<Cache::ICacheService> _cacheService;
    std::shared_ptr<UserServices::IUserTattoosService> _userTattoosService;
};

} // namespace Drapo::ApplicationLayer::DressUpServices::Filters
