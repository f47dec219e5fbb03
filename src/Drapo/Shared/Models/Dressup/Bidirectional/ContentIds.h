/*
 * Groups the item ids a challenge offers into one nullable list per kind of content, each a JSON
 * member of its own.
 */
#pragma once

#include <vector>

#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// Identifiers of the content offered inside one challenge.
struct ContentIds
{
    // Unlike CategoryModel::SubCategories, which starts as EmptyValue, these lists get no initial
    // value here, so code that reads them has to allow for null as well as for empty.
    Platform::Nullable<std::vector<int>> MakeupIds;
    Platform::Nullable<std::vector<int>> ClothesIds;
    Platform::Nullable<std::vector<int>> HairIds;
    Platform::Nullable<std::vector<int>> StickerIds;
    Platform::Nullable<std::vector<int>> SkinToneIds;
    Platform::Nullable<std::vector<int>> TattooIds;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("MakeupIds", &ContentIds::MakeupIds),
            Field("ClothesIds", &ContentIds::ClothesIds),
            Field("HairIds", &ContentIds::HairIds),
            Field("StickerIds", &ContentIds::StickerIds),
            Field("SkinToneIds", &ContentIds::SkinToneIds),
            Field("TattooIds", &ContentIds::TattooIds),
        };
    }
};

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
