#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Input/EventInterfaces.h"
#include "Platform/Engine/UI/UIEvent.h"
#include "Platform/Engine/Vector2.h"

// Detects swipes on its view: a drag that has covered `swipeNormalizedDistanceThreshold` of the
// screen's width (both axes divided by the width) within `swipeTimeThreshold` seconds of its
// press raises the event of each axis past the threshold (a diagonal may raise one of each), and
// takes the press out of the running, so one press gives at most one detection. Every drag step
// is passed on as `Drag` first.
class SwipeControl : public Platform::Engine::Behaviour, public Platform::Engine::IDragHandler
{
public:
    float swipeTimeThreshold = 1.0f;
    float swipeNormalizedDistanceThreshold = 0.1f;

    Platform::Engine::UIEvent<>& OnSwipeRight() { return _onSwipeRight; }
    Platform::Engine::UIEvent<>& OnSwipeLeft() { return _onSwipeLeft; }
    Platform::Engine::UIEvent<>& OnSwipeUp() { return _onSwipeUp; }
    Platform::Engine::UIEvent<>& OnSwipeDown() { return _onSwipeDown; }
    Platform::Engine::UIEvent<Platform::Engine::PointerEventData&>& Drag() { return _drag; }

    void OnDrag(Platform::Engine::PointerEventData& eventData) override;

private:
    static Platform::Engine::Vector2 ToViewport(Platform::Engine::Vector2 delta);

    Platform::Engine::UIEvent<> _onSwipeRight;
    Platform::Engine::UIEvent<> _onSwipeLeft;
    Platform::Engine::UIEvent<> _onSwipeUp;
    Platform::Engine::UIEvent<> _onSwipeDown;
    Platform::Engine::UIEvent<Platform::Engine::PointerEventData&> _drag;
};
