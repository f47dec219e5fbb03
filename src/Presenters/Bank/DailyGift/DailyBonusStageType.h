#pragma once

#include <cstdint>

namespace Sources::Drapo::PresentationLayer::Presenters::Bank::DailyGift
{

// The stage the daily bonus dialog starts with.
enum class DailyBonusStageType : std::int32_t
{
    Simple = 0,
    Boosted = 1,
    BoostedWithAds = 2,
    Ads = 3,
};

} // namespace Sources::Drapo::PresentationLayer::Presenters::Bank::DailyGift
