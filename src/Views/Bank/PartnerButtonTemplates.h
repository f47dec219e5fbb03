#pragma once

#include "Platform/Engine/Template.h"
#include "Platform/Engine/Vector2.h"
#include "Views/Bank/TapResearchButtonView.h"

namespace Drapo::PresentationLayer::Views::Bank
{

// The free-gems menu's partner buttons, made in code.
class PartnerButtonTemplates
{
public:
    static constexpr Platform::Engine::Vector2 ButtonSize{300.0f, 100.0f};
    static constexpr const char* SurveyKey = "Bank/SurveyWallButton";

    // The survey button ("TapResearchButton", analytics placement "FreeGems"): one painted button
    // with its caption.
    static Platform::Engine::TypedTemplate<TapResearchButtonView> TapResearchButton();
};

} // namespace Drapo::PresentationLayer::Views::Bank
