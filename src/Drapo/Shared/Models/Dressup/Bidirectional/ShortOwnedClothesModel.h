#pragma once

#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// A clothes item the player owns; a worn one must be renewed before it is worn again.
struct ShortOwnedClothesModel final
{
    int ClothesId = 0;
    bool IsWorn = false;
    Platform::DateTimeOffset PurchaseDate;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("ClothesId", &ShortOwnedClothesModel::ClothesId),
            Field("IsWorn", &ShortOwnedClothesModel::IsWorn),
            Field("PurchaseDate", &ShortOwnedClothesModel::PurchaseDate),
        };
    }
};

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
