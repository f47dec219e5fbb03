#pragma once

#include <cstdint>

namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
{

// The player's choice on a daily bonus stage.
enum class DailyBonusInputFlow : std::int32_t
{
    Collect = 0,
    Skip = 1,
    AdsViewed = 2,
};

} // namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
