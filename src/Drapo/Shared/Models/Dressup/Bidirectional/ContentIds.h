#pragma once

#include <vector>

#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// Identifiers of the content offered inside one challenge.
struct ContentIds
{
    std::vector<int> MakeupIds;
    std::vector<int> ClothesIds;
    std::vector<int> HairIds;
    std::vector<int> StickerIds;
    std::vector<int> SkinToneIds;
    std::vector<int> TattooIds;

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
