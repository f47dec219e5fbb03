#pragma once

#include "Api/ChallengeScreen/IScroller.h"

namespace Sources::Drapo::PresentationLayer::Views::ChallengeScreen::Scroll
{

// The home screen's scroller for the screens around it: set by the challenges scene's installer
// each time the scene loads, read by the bottom menu's commands and notifier, moved by the
// flash-sale banner. Main thread only.
class IScrollService
{
public:
    virtual ~IScrollService() = default;

    // Null while the home screen is not loaded (a destroyed scroller reads as none).
    virtual IScroller* ChallengeScroller() const = 0;
    virtual void SetChallengeScroller(IScroller* scroller) = 0;
    // Puts the scroller at its place below the flash-sale banner, or back at its common place;
    // nothing while there is no scroller.
    virtual void MoveToFlashSalePosition() = 0;
    virtual void MoveToCommonPosition() = 0;
};

} // namespace Sources::Drapo::PresentationLayer::Views::ChallengeScreen::Scroll
