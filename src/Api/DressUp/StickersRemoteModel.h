#pragma once

#include "Platform/Text/JsonRecord.h"

namespace Drapo::ApplicationLayer::DressUpServices
{

// The remote key "stickersModel": the player level from which stickers are offered.
struct StickersRemoteModel final
{
    int ShowFromLevel = 0;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{Field("ShowFromLevel", &StickersRemoteModel::ShowFromLevel)};
    }
};

} // namespace Drapo::ApplicationLayer::DressUpServices
