#pragma once

#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Rx/Observable.h"
#include "Platform/Tasks/Task.h"

namespace Sources::Drapo::PresentationLayer::Views::ChallengeScreen::Scroll
{

// Which part of the home screen is in view: the results zone starts at its divider, once that has
// come up past the bottom edge of the visible area.
enum class ScrollZones
{
    Default = 0,
    ResultsZone = 1,
};

// The home screen's one vertical scroll area. The two animated scrolls exclude each other: one
// asked while `Busy` returns at once and changes nothing. Main thread only.
class IScroller
{
public:
    virtual ~IScroller() = default;

    // An animated scroll is running.
    virtual bool Busy() const = 0;
    // Raised each time `CurrentZone` changes, with the new zone.
    virtual Platform::Rx::Observable<ScrollZones> ScrollZoneChanged() const = 0;
    virtual ScrollZones CurrentZone() const = 0;
    // Scrolls back to the top over a second; completes when there (or at once when busy).
    virtual Platform::Task<> ScrollToTop() = 0;
    // Scrolls until the world point `position` (its height; the content's own horizontal place is
    // kept) sits at the scroll area's centre, moved by `offset`, over a second, the screen taking no
    // taps meanwhile.
    virtual Platform::Task<> ScrollToPoint(Platform::Engine::Vector2 position, Platform::Engine::Vector2 offset) = 0;
    // The scroller's own transform (the flash-sale banner follows the scroll area found on it).
    virtual Platform::Engine::Transform& GetTransform() const = 0;
};

} // namespace Sources::Drapo::PresentationLayer::Views::ChallengeScreen::Scroll
