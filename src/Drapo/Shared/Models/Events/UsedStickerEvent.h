#pragma once

#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Events
{

struct UsedStickerEvent final
{
    // A sticker used in the submitted look.
    int StickerId = 0;
    // The copies left; 0 means none.
    int CurrentNumber = 0;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("StickerId", &UsedStickerEvent::StickerId),
            Field("CurrentNumber", &UsedStickerEvent::CurrentNumber),
        };
    }
};

} // namespace Drapo::Shared::Models::Events
