#pragma once

#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Views/ChallengeScreen/BottomMenu/InfoPanel/ChallengeNotifierView.h"
#include "Views/ChallengeScreen/BottomMenu/InfoPanel/NotificationPanelView.h"

namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu::InfoPanel
{

// The info panel built in code, on the 1125 × 2436 reference canvas: a row of pill-shaped
// notifiers, each hidden until it is active and faded in when shown.
class InfoPanelTemplates
{
public:
    static constexpr float NotifierHeight = 130.0f;
    static constexpr int ShowDelayInMinutes = 60;
    static constexpr float ScrollOffset = 500.0f;

    // The panel "NotificationPanel" along the top of `scrollArea`, over its content: the results
    // notifier ("ChallengeNotifier", scrolling to `resultsTarget`), the season-pass one
    // ("StarPassRewardsNotifier") and the streak one ("StreakNotifier", watching `scroll`), in
    // this order of priority.
    static NotificationPanelView& AddPanel(Platform::Engine::RectTransform& scrollArea, Platform::Engine::ScrollRect& scroll,
                                           Platform::Engine::Transform& resultsTarget);
    // The results notifier alone under `row` (a screen that only points at its results).
    static ChallengeNotifierView& AddChallengeNotifier(Platform::Engine::Transform& row,
                                                       Platform::Engine::Transform* resultsTarget);
};

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu::InfoPanel
