/*
 * Files each garment of a list under five facets and later answers whether a garment still matches
 * an option. `Add` feeds the base class maps, naming for each facet the garment's options in the
 * other four, so selections can narrow one another in any direction. `CheckId` reads none of those
 * maps: it looks the garment up in the cache and compares its fields. The worn state therefore has
 * two sources, the caller's flag while the map is built and the clothes service when an option is
 * checked.
 */
#include "Services/DressUp/Filters/ClothesRelationsMap.h"

#include <array>

namespace Drapo::ApplicationLayer::DressUpServices::Filters
{

ClothesRelationsMap::ClothesRelationsMap(std::shared_ptr<Cache::ICacheService> cacheService,
                                         std::shared_ptr<::Drapo::DressUpServices::IUserClothesService> userClothesService)
    : _cacheService(std::move(cacheService)), _userClothesService(std::move(userClothesService))
{
}

void ClothesRelationsMap::Add(const Shared::Models::Dressup::Bidirectional::ShortClothesModel& item, bool isWorn)
{
    const int worn = isWorn ? WornOption : UnwornOption;
    const RelatedOption myItems{RelationType::MyItems, worn};
    const RelatedOption style{RelationType::Style, item.StyleId};
    const RelatedOption brand{RelationType::Brand, item.BrandId};
    const RelatedOption color{RelationType::Color, item.ColorId};
    const RelatedOption subCategory{RelationType::SubCategories, item.SubCategoryId};

    // The five calls must mirror one another: a facet left out of one array would never be
    // narrowed from that side. For item 7, worn, style 3, brand 5, the first call files 7 under
    // worn option 1 with style 3 and brand 5 related; the next files it under style 3 with option
    // 1 and brand 5 related.
    AddRelation(RelationType::MyItems, worn, item.Id, std::array{style, brand, color, subCategory});
    AddRelation(RelationType::Style, item.StyleId, item.Id, std::array{myItems, brand, color, subCategory});
    AddRelation(RelationType::Brand, item.BrandId, item.Id, std::array{myItems, style, color, subCategory});
    AddRelation(RelationType::Color, item.ColorId, item.Id, std::array{myItems, style, brand, subCategory});
    AddRelation(RelationType::SubCategories, item.SubCategoryId, item.Id, std::array{myItems, style, brand, color});
}

bool ClothesRelationsMap::CheckId(int itemId, RelationType relationType, int relationId) const
{
    auto item = _cacheService->GetClothesById(itemId);
    if (!item)
        return false;
    switch (relationType)
    {
    case RelationType::MyItems:
        // The state is asked now, so the answer can differ from the flag given to `Add`. An id
        // other than 0 or 1 matches no item.
        return relationId == (_userClothesService->ItemDirty(*item) ? WornOption : UnwornOption);
    case RelationType::Style:
        return item->StyleId == relationId;
    case RelationType::Brand:
        return item->BrandId == relationId;
    case RelationType::Color:
        return item->ColorId == relationId;
    case RelationType::SubCategories:
        return item->SubCategoryId == relationId;
    default:
        return false;
    }
}

} // namespace Drapo::ApplicationLayer::DressUpServices::Filters
