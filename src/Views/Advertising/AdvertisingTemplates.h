#pragma once

#include "Platform/Engine/Template.h"
#include "Platform/Engine/Vector2.h"
#include "Views/Advertising/FreeDiamondsBlock.h"
#include "Views/Advertising/IncentivizedAdsButtonView.h"
#include "Views/Advertising/RewardedVideoWithCardView.h"

namespace Drapo::PresentationLayer::Views::Advertising
{

// The rewarded-video templates, made in code.
class AdvertisingTemplates
{
public:
    static constexpr const char* BankPlacement = "BankFreeDiamonds";
    static constexpr const char* ExtraRewardPlacement = "ExtraReward";
    static constexpr const char* Partner = "IronSource";
    static constexpr const char* CaptionKey = "UI/FreeDiamonds";
    static constexpr const char* WatchKey = "UI/WatchVideo";
    static constexpr const char* NextVideoKey = "UI/NextVideoIn";
    static constexpr Platform::Engine::Vector2 BlockSize{900.0f, 300.0f};
    static constexpr Platform::Engine::Vector2 CardSize{600.0f, 260.0f};

    // The bank's free-diamonds area: the caption ("FreeDiamondsCaption") over the pacing button
    // ("FreeDiamondsButton", placement `BankPlacement`, analytics place "Bank"): pink with
    // "WatchLabel" while a video can be asked for, grey with the countdown ("Timer") while it waits.
    static Platform::Engine::TypedTemplate<FreeDiamondsBlock> FreeDiamonds();
    // The card of the reward screens (placement `ExtraRewardPlacement`, analytics place
    // `analyticPlacement`): the offer's text ("GetText"), the diamonds' small item, the ad button
    // ("WatchButton") and the skip button ("SkipButton").
    static Platform::Engine::TypedTemplate<RewardedVideoWithCardView> Card(const char* analyticPlacement);
    // The free-gems menu's plain ad button ("AdsButton", placement `BankPlacement`, analytics place
    // "FreeGems").
    static Platform::Engine::TypedTemplate<IncentivizedAdsButtonView> IncentivizedAdsButton();
};

} // namespace Drapo::PresentationLayer::Views::Advertising
