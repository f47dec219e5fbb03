#pragma once

#include <string>
#include <vector>

#include "Drapo/Shared/Models/Dressup/Bidirectional/AffectingLayersRange.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/DressupMaskConfigurationType.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/DressupPositioning.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"
#include "Platform/Text/OrderedMap.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// A subcategory of clothes: where its items are drawn and which layers their masks cut.
// `DefaultName` is its fixed, untranslated name, the key its category finds it by.
struct SubCategoryModel final
{
    int Id = 0;
    int CategoryId = 0;
    int OrderId = 0;
    Platform::Nullable<std::string> Name;
    Platform::Nullable<std::string> DefaultName;
    // Subcategories that cannot be worn together with this one.
    Platform::Nullable<std::vector<int>> ConflictingSubCategoryIds;
    Platform::Nullable<DressupPositioning> Positioning;
    bool RemoveTopUnderwear = false;
    bool RemoveBottomUnderwear = false;
    // Its items are drawn without masks.
    bool IgnoreMask = false;
    // The layer ranges each mask of its items cuts; a configuration the map lacks is skipped.
    Platform::Nullable<Platform::Text::OrderedMap<DressupMaskConfigurationType, std::vector<AffectingLayersRange>>> LayerSetups;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Id", &SubCategoryModel::Id),
            Field("CategoryId", &SubCategoryModel::CategoryId),
            Field("OrderId", &SubCategoryModel::OrderId),
            Field("Name", &SubCategoryModel::Name),
            Field("DefaultName", &SubCategoryModel::DefaultName),
            Field("ConflictingSubCategoryIds", &SubCategoryModel::ConflictingSubCategoryIds),
            Field("Positioning", &SubCategoryModel::Positioning),
            Field("RemoveTopUnderwear", &SubCategoryModel::RemoveTopUnderwear),
            Field("RemoveBottomUnderwear", &SubCategoryModel::RemoveBottomUnderwear),
            Field("IgnoreMask", &SubCategoryModel::IgnoreMask),
            Field("LayerSetups", &SubCategoryModel::LayerSetups),
        };
    }
};

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
