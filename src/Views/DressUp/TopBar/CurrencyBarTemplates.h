#pragma once

#include "Platform/Engine/Template.h"
#include "Views/DressUp/TopBar/CurrenciesView.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::TopBar
{

// The currency bar made in code, and the top bar's canvas that carries it over the screens.
class CurrencyBarTemplates
{
public:
    // Above the scenes' canvases, under the dialogs'.
    static constexpr int CanvasSortingOrder = 50;
    static constexpr float Width = 470.0f;
    static constexpr float Height = 100.0f;

    // "CurrencyBar": the pill at the top right corner with the coins and diamonds, the badge at
    // its left end, its dim look for a low balance and its press feedback.
    static Platform::Engine::TypedTemplate<CurrenciesView> Bar();
    // "TopBarCanvas": a full-screen canvas holding the bar.
    static Platform::Engine::Template Layer();
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::TopBar
