#pragma once

#include "Api/Cache/ICacheService.h"
#include "Api/DressUp/IUserClothesService.h"
#include "Services/DressUp/Filters/BaseRelationsMap.h"

#include <memory>

namespace Drapo::ApplicationLayer::DressUpServices::Filters
{

// The facets of the clothes of one category: worn or not (`MyItems`: 1 worn, 0 not), style,
// brand, colour and sub-category. An item counts as worn when it is dirty (worn in a submitted
// look); `CheckId` asks that of the player's clothes at the call.
class ClothesRelationsMap final : public BaseRelationsMap
{
public:
    static constexpr int WornOption = 1;
    static constexpr int UnwornOption = 0;

    ClothesRelationsMap(std::shared_ptr<Cache::ICacheService> cacheService,
                        std::shared_ptr<::Drapo::DressUpServices::IUserClothesService> userClothesService);

    void Add(const Shared::Models::Dressup::Bidirectional::ShortClothesModel& item, bool isWorn);

    bool CheckId(int itemId, RelationType relationType, int relationId) const override;

private:
    std::shared_ptr<Cache::ICacheService> _cacheService;
    std::shared_ptr<::Drapo::DressUpServices::IUserClothesService> _userClothesService;
};

} // namespace Drapo::ApplicationLayer::DressUpServices::Filters
