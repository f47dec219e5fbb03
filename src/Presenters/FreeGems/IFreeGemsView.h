#pragma once

#include "Platform/Core/Unit.h"
#include "Platform/Rx/Observable.h"

namespace Drapo::PresentationLayer::Presenters::FreeGems
{

// The floating free-gems menu of a scrolling screen. Main thread only.
class IFreeGemsView
{
public:
    virtual ~IFreeGemsView() = default;

    // Raised each time the view is enabled (and once at its first start).
    virtual Platform::Rx::Observable<Platform::Unit> FreeGemsEnabled() const = 0;
    // Shows the menu and brings it into place.
    virtual void EnableFreeGemsButton() = 0;
    // Whether at least one partner offer is available.
    virtual void MarkCanBeShown(bool marketsAvailable) = 0;
};

} // namespace Drapo::PresentationLayer::Presenters::FreeGems
