#pragma once

#include "Platform/Engine/Template.h"
#include "Views/Gifts/Dialogs/ChallengeGiftsGridView.h"
#include "Views/Gifts/Dialogs/CommonChallengeGiftDialog.h"
#include "Views/Gifts/Dialogs/ProgressSlider.h"
#include "Views/Gifts/Dialogs/TenthPlaceChallengeResultDialog.h"

namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
{

// The challenge result dialogs and their pooled parts, made in code. Each dialog: a dark flash
// over the screen that clears onto a deep blue background; the big rating star with the stars
// counter at the top, the star bar under it; the gifts in two columns in the middle; the place
// badge (laurels and crown) and Collect at the bottom. The gifts fly to the currency bar's place
// (top) and the wardrobe's (bottom right). The back key does not close them.
class ChallengeResultDialogTemplates
{
public:
    static constexpr Platform::Engine::Vector2 BarSize{800.0f, 44.0f};
    static constexpr const char* AnalyticPlacement = "ChallengeResult";

    // A gift of the result dialogs ("challengeGiftView", "default" pool).
    static Platform::Engine::TypedTemplate<ChallengeGiftView> ChallengeGift();
    // A marker of the star bar ("dividingLine", "default" pool).
    static Platform::Engine::TypedTemplate<DividingLine> Marker();
    static Platform::Engine::TypedTemplate<CommonChallengeGiftDialog> Common();
    static Platform::Engine::TypedTemplate<TutorialChallengeGiftDialog> Tutorial();
    // The last place: the place, then the rewarded-video card or the plain laurels and Collect.
    static Platform::Engine::TypedTemplate<TenthPlaceChallengeResultDialog> TenthPlace();
};

} // namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
