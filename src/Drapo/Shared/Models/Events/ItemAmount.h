#pragma once

#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Events
{

// Copies of a sticker added to the player's stock. Built in code from an identifier alone it
// counts one copy; the reader builds it through the two-value constructor, so a text without
// `Amount` counts none.
struct ItemAmount
{
    explicit ItemAmount(int id) : Id(id), Amount(1) {}
    ItemAmount(int id, int amount) : Id(id), Amount(amount) {}

    int Id;
    int Amount;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            ReadOnly("Id", &ItemAmount::Id),
            ReadOnly("Amount", &ItemAmount::Amount),
        };
    }
};

} // namespace Drapo::Shared::Models::Events
