#pragma once

#include "Platform/Core/Unit.h"
#include "Platform/Rx/Observable.h"
#include "Platform/Tasks/Task.h"

namespace Drapo::PresentationLayer::Views::ChallengeResult
{

// A challenge's gift dialog as its presenter drives it. Main thread only.
class IChallengeGiftDialog
{
public:
    virtual ~IChallengeGiftDialog() = default;

    // Raised once per showing when the player collects.
    virtual Platform::Rx::Observable<Platform::Unit> ClaimClick() const = 0;
    // Plays the collection of the gifts; completes when it is done.
    virtual Platform::Task<> RunGiftCollection() = 0;
    // Hides the dialog (its close wait completes), plays the hide, deactivates it and ends the
    // presenter of the showing.
    virtual Platform::Task<> HideAsync() = 0;
    // Enables or disables Collect.
    virtual void SetInteractive(bool interactive) = 0;
};

} // namespace Drapo::PresentationLayer::Views::ChallengeResult
