#pragma once

// A screen for the UI's tests: a running engine on the virtual clock, the default 450 × 974
// screen, one root canvas and an event system. Pointer and key events are queued as the platform
// would queue them, and each helper runs the frame that delivers them. Every line logged at
// error level (a failing hook, a missing font) fails the test.

#include "Platform/Engine/Engine.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/Engine/EngineTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace UITests
{

using namespace Platform::Engine;

inline RectTransform& RectOf(GameObject& object)
{
    return static_cast<RectTransform&>(object.GetTransform());
}

inline RectTransform& MakeRect(const std::string& name, Transform& parent, Vector2 size = {100.0f, 100.0f},
                               Vector2 anchoredPosition = {})
{
    RectTransform& rect = RectOf(GameObject::CreateWithTransform<RectTransform>(name, &parent));
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(anchoredPosition);
    return rect;
}

template <typename T> T& Add(RectTransform& rect)
{
    return rect.GetGameObject().AddComponent<T>();
}

// The centre of a rectangle on the screen.
inline Vector2 ScreenCentre(const RectTransform& rect)
{
    const auto corners = rect.GetWorldCorners();
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

inline void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

inline void ExpectRect(const Rect& actual, const Rect& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

class UITest : public Support::EngineLoopTest
{
protected:
    Support::LogCapture logs;
    Canvas* canvas = nullptr;
    EventSystem* eventSystem = nullptr;

    void SetUp() override
    {
        GameObject& canvasObject = GameObject::CreateWithTransform<RectTransform>("Canvas");
        canvas = &canvasObject.AddComponent<Canvas>();
        eventSystem = &GameObject::Create("EventSystem").AddComponent<EventSystem>();
    }

    void TearDown() override
    {
        for (const auto& line : logs.Lines())
        {
            EXPECT_NE(line.type, Platform::LogType::Error) << line.text;
            EXPECT_NE(line.type, Platform::LogType::Exception) << line.text;
        }
    }

    RectTransform& Root() const { return canvas->GetRectTransform(); }

    void Queue(PlatformEvent event) { loop.Engine().QueuePlatformEvent(std::move(event)); }
    void Down(Vector2 at, int pointer = 0)
    {
        Queue(PlatformEvent::PointerDown(pointer, at));
        Step();
    }
    void Move(Vector2 to, int pointer = 0)
    {
        Queue(PlatformEvent::PointerMove(pointer, to));
        Step();
    }
    void Up(Vector2 at, int pointer = 0)
    {
        Queue(PlatformEvent::PointerUp(pointer, at));
        Step();
    }
    // Down and up within one frame.
    void Tap(Vector2 at, int pointer = 0)
    {
        Queue(PlatformEvent::PointerDown(pointer, at));
        Queue(PlatformEvent::PointerUp(pointer, at));
        Step();
    }
};

} // namespace UITests
