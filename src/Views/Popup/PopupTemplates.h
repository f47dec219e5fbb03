#pragma once

#include "Platform/Engine/Template.h"
#include "Views/Popup/BlockerPopup.h"
#include "Views/Popup/ChallengeOverNotificationPopup.h"
#include "Views/Popup/FloatPopup.h"
#include "Views/Popup/GameProcessingPopup.h"
#include "Views/Popup/PopupDialog.h"

namespace Drapo::PresentationLayer::Views::Popup
{

// The popup layer and its four popup views, made in code. The buttons are named "ActionButton",
// "CloseButton" and (challenge-over) "BackButton".
class PopupTemplates
{
public:
    // Above the dialogs' canvas and the progress cards, under the system's alerts.
    static constexpr int CanvasSortingOrder = 300;

    // A canvas of its own holding the layer and its full-screen `content`.
    static Platform::Engine::TypedTemplate<PopupDialog> Layer();
    // A strip across the screen: the description, the action button on its right, the close
    // button in its corner.
    static Platform::Engine::TypedTemplate<FloatPopup> Float();
    // A panel over a dimmed backdrop that catches every touch: the description as its title, the
    // explanation, the action button under them, the close button in the corner.
    static Platform::Engine::TypedTemplate<BlockerPopup> Blocker();
    // The blocker's layout in colours of its own (light panel, dark text).
    static Platform::Engine::TypedTemplate<GameProcessingPopup> GameProcessing();
    // The game-processing look with a back button in the other corner.
    static Platform::Engine::TypedTemplate<ChallengeOverNotificationPopup> ChallengeOver();
};

} // namespace Drapo::PresentationLayer::Views::Popup
