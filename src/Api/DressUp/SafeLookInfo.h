#pragma once

#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

#include <vector>

namespace Drapo::DressUpServices
{

// The slots of a saved look by id: 0 when no make-up or hair was set, 1 (Fair) when no skin
// tone was.
struct HairMakeSaveInfo
{
    int MakeUp = 0;
    int Hair = 0;
    int SkinTone = 1;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("MakeUp", &HairMakeSaveInfo::MakeUp),
            Field("Hair", &HairMakeSaveInfo::Hair),
            Field("SkinTone", &HairMakeSaveInfo::SkinTone),
        };
    }
};

// One look as the device keeps it: the ids of what it wears, stickers and tattoos in wearing
// order. A list that was never set is null (and reads as empty).
struct SafeLookInfo : HairMakeSaveInfo
{
    Platform::Nullable<std::vector<int>> Clothes;
    Platform::Nullable<std::vector<int>> TuckClothes;
    Platform::Nullable<std::vector<int>> Stickers;
    Platform::Nullable<std::vector<int>> Tattoos;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Inherit<HairMakeSaveInfo>(),
            Field("Clothes", &SafeLookInfo::Clothes),
            Field("TuckClothes", &SafeLookInfo::TuckClothes),
            Field("Stickers", &SafeLookInfo::Stickers),
            Field("Tattoos", &SafeLookInfo::Tattoos),
        };
    }
};

} // namespace Drapo::DressUpServices
