/*
 * Measures each drag step against its press, in time and in distance, and raises swipe events once
 * both conditions hold. The press's own click time doubles as the marker that it has been used.
 */
#include "Views/Common/Scroll/SwipeControl.h"

#include "Platform/Engine/Input/PointerEventData.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Tasks/FrameDriver.h"

using Platform::Engine::Vector2;

namespace
{

// The press time's own clock (the event system stamps presses in unscaled game time).
float GameSeconds()
{
    return static_cast<float>(Platform::FrameDriver::Current()->UnscaledTime().TotalSeconds());
}

} // namespace

Vector2 SwipeControl::ToViewport(Vector2 delta)
{
    // One divisor for both axes: on a screen 1080 wide, 108 pixels count as 0.1 in either
    // direction.
    const auto width = static_cast<float>(Platform::Engine::Screen::Width());
    return {delta.x / width, delta.y / width};
}

void SwipeControl::OnDrag(Platform::Engine::PointerEventData& eventData)
{
    _drag.Invoke(eventData);
    const float now = GameSeconds();
    if (now - eventData.ClickTime() > swipeTimeThreshold)
        return;
    const Vector2 d = ToViewport(eventData.PressPosition() - eventData.Position());
    const float threshold = swipeNormalizedDistanceThreshold;
    if (d.Magnitude() < threshold)
        return;
    if (d.x < -threshold)
        _onSwipeLeft.Invoke();
    if (d.x > threshold)
        _onSwipeRight.Invoke();
    if (d.y < -threshold)
        _onSwipeDown.Invoke();
    if (d.y > threshold)
        _onSwipeUp.Invoke();
    // Back-dates the press: with a threshold of 1, a swipe at 10 s stamps 9 s, so a step at 10.02
    // s sees 1.02 and returns early.
    eventData.SetClickTime(now - swipeTimeThreshold);
}
