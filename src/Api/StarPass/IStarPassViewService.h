#pragma once

#include "Platform/Rx/Observable.h"

namespace Drapo::ApplicationLayer::StarPass
{

// The season pass's screen as other screens see it. Main thread only.
class IStarPassViewService
{
public:
    virtual ~IStarPassViewService() = default;

    // True while the season-pass screen is open; each new subscriber gets the current value first.
    virtual Platform::Rx::Observable<bool> IsOpen() const = 0;
    // Held in memory for the run; false at start.
    virtual bool UserWasNotifiedAboutRewards() const = 0;
    virtual void SetUserWasNotifiedAboutRewards(bool value) = 0;
};

} // namespace Drapo::ApplicationLayer::StarPass
