#pragma once

#include "Platform/Engine/Template.h"
#include "Platform/Engine/Vector2.h"
#include "Views/FreeGems/FreeGemsView.h"

namespace Drapo::PresentationLayer::Views::FreeGems
{

// The free-gems menu's template, made in code.
class FreeGemsTemplates
{
public:
    static constexpr const char* ButtonKey = "Bank/FreeGemsButton";
    static constexpr Platform::Engine::Vector2 MenuButtonSize{220.0f, 220.0f};
    static constexpr float MoveSeconds = 0.3f;
    static constexpr float ExpandSeconds = 0.2f;

    // The menu ("FreeGemsMenu") to float at a bottom-right corner of a scrolling screen, whose
    // template sets the menu's `scrollRect`: the
    // round menu button ("GemMenuButton") under its entries ("Entries", collapsed at first): the
    // video ("IncentivizedAdsButton"), the offer wall ("TapJoyButton"), the surveys
    // ("TapResearchButton") and the web marketplace ("ZUDAMarketplaceButton"), each carrying its
    // activity notifier. The menu waits beside the screen's edge until it is brought in.
    static Platform::Engine::TypedTemplate<FreeGemsView> Menu();
};

} // namespace Drapo::PresentationLayer::Views::FreeGems
