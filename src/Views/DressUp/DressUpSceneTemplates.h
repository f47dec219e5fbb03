#pragma once

#include "Platform/Engine/Template.h"
#include "Views/DressUp/DressUpSceneContentHolderView.h"

namespace Drapo::PresentationLayer::Views::DressUp
{

// The dress-up scene's objects, made in code:
//
//   DressUp               DressUpSceneContentHolderView over the two roots below
//     Canvas              the screen's interface (a root canvas), transparent where the model
//                         stands
//       TopBar            the band along the top: places "UndoRedoPlace", "DressCodePlace",
//                         "CurrencyBarPlace", "CheckerPlace"
//       ChallengeTimer    the countdown to the end of the challenge's submissions, shown in its
//                         last minutes (DressUpNotificationTimerView)
//       Panels            the panels' places, one shown at a time by the view state:
//                         "ClothesPanelPlace" (the clothes panel with the clothes list,
//                         ClothesPanelTemplates::Panel, above the bottom bar),
//                         "WearingListPlace", "FiltersPlace", "HintPlace"
//       BottomBar         the category bar's band: "CategoryBarPlace" (the bottom bar,
//                         BottomBarTemplates::Bar)
//     Girl                the model's root (the "Girl" layer), raised so that the model stands
//                         between the top bar and the lists
//       Girl              the dressed model (ModelTemplates::DressupGirl)
//       BG                the selected challenge's background ("BG" layer, DressUpChallengeBGView),
//                         behind the model
//     Microonboarding     the guiding overlays above the screen (MicroonboardingTemplates)
class DressUpSceneTemplates
{
public:
    // In canvas units of the reference resolution (1125 x 2436).
    static constexpr float TopBarHeight = 220.0f;
    static constexpr float BottomBarHeight = 240.0f;
    static constexpr float ListPanelHeight = 900.0f;
    // The model's origin (the body's centre) in world units above the screen's centre.
    static constexpr float ModelHeight = 1.9f;
    // Below every piece of the model, whatever order the wardrobe's layers give.
    static constexpr int BackgroundSortingOrder = -32768;

    static Platform::Engine::TypedTemplate<DressUpSceneContentHolderView> Scene();
};

} // namespace Drapo::PresentationLayer::Views::DressUp
