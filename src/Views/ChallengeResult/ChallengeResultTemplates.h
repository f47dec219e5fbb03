#pragma once

#include "Platform/Engine/Template.h"
#include "Platform/Engine/Vector2.h"
#include "Views/ChallengeResult/ChallengeResultDialog.h"
#include "Views/ChallengeResult/ChallengeResultViews.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::ChallengeResult
{

// The result dialog's templates, made in code.
class ChallengeResultTemplates
{
public:
    static constexpr Platform::Engine::Vector2 LookSize{220.0f, 380.0f};
    static constexpr float LookSpacing = 24.0f;

    // The dialog over a dim backdrop: in its vertical scroll area the title ("Title"), the card
    // ("Card"), the place ("Place"), the big star ("BigStar") with its bonus, the strip of looks
    // across the screen ("Looks"), the markers of the shared part ("HighPoint", "LowPoint") and
    // the share, OK and gift buttons ("Share", "Ok", "Gift"); the close button ("Close") and the
    // spinner ("Spinner") above them.
    static Platform::Engine::TypedTemplate<ChallengeResultDialog> Dialog();
    // One look of the strip: the picture, the stars, the name and the player's border.
    static Platform::Engine::TypedTemplate<LookView> Look();
    // The place styles: gold, silver and bronze for the first three, rose for the others.
    static std::shared_ptr<const ResultPlaceVisualData> PlaceStyles();
};

} // namespace Drapo::PresentationLayer::Views::ChallengeResult
