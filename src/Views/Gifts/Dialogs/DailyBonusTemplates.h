#pragma once

#include "Platform/Engine/Template.h"
#include "Views/Gifts/Dialogs/DailyBonusDialog.h"

namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
{

// The daily bonus dialog's template, made in code.
class DailyBonusTemplates
{
public:
    // The analytics place of both video cards (their ad placement is the reward screens' one).
    static constexpr const char* AnalyticPlacement = "DailyBonus";
    static constexpr int ItemsPerList = 2;

    // Over a dimming backdrop, a panel titled "Daily gift" holding the three stages, each off
    // until shown and faded in and out by its animations: the boosted stage ("BoostedStage": the
    // boosted rewards with "CollectButton" or with the video card), the simple stage
    // ("SimpleStage": the plain and the boosted rewards with "CollectButton") and the video stage
    // ("AdsStage": the plain rewards with the video card, a flower growing behind them). Each
    // reward list has `ItemsPerList` views. The back key closes it.
    static Platform::Engine::TypedTemplate<DailyBonusDialog> Dialog();
};

} // namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
