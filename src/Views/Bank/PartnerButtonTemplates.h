#pragma once

#include "Platform/Engine/Template.h"
#include "Platform/Engine/Vector2.h"
#include "Views/Bank/TapJoyView.h"
#include "Views/Bank/TapResearchButtonView.h"
#include "Views/Bank/ZUDAMarketplaceButtonView.h"

namespace Drapo::PresentationLayer::Views::Bank
{

// The free-gems menu's partner buttons, made in code.
class PartnerButtonTemplates
{
public:
    static constexpr Platform::Engine::Vector2 ButtonSize{300.0f, 100.0f};
    static constexpr const char* SurveyKey = "Bank/SurveyWallButton";
    static constexpr const char* OfferWallKey = "Bank/OfferWallButton";
    static constexpr const char* MarketplaceKey = "Bank/MarketplaceButton";

    // The survey button ("TapResearchButton", analytics placement "FreeGems"): one painted button
    // with its caption.
    static Platform::Engine::TypedTemplate<TapResearchButtonView> TapResearchButton();
    // The offer-wall button ("TapJoyButton", analytics place "FreeGems"): its painted button
    // ("TapJoySelectButton") is what shows and hides.
    static Platform::Engine::TypedTemplate<TapJoyView> TapJoyButton();
    // The web-offer marketplace's button ("ZUDAMarketplaceButton", analytics place "FreeGems"): its
    // painted button ("ZUDAMarketplaceSelectButton") is what shows and hides.
    static Platform::Engine::TypedTemplate<ZUDAMarketplaceButtonView> ZUDAMarketplaceButton();
};

} // namespace Drapo::PresentationLayer::Views::Bank
