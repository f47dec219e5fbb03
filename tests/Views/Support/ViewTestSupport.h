#pragma once

// The views' tests: a running engine on the virtual clock with one root canvas and an event
// system, helpers that make UI objects and deliver pointer and key events as the platform queues
// them, and timing helpers on the frame clock. Every line logged at error level fails the test
// unless the test expects it (`ExpectLogged`).

#include "Platform/Engine/Engine.h"
#include "Platform/Tasks/Task.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/Engine/EngineTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ViewTests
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

// Deactivates the object and returns its rectangle: views are built inactive, as templates build
// them, so that their components wake only once configured.
inline RectTransform& Inactive(RectTransform& rect)
{
    rect.GetGameObject().SetActive(false);
    return rect;
}

template <typename T, typename... TArgs> T& Add(Component& on, TArgs&&... args)
{
    return on.GetGameObject().AddComponent<T>(std::forward<TArgs>(args)...);
}

// The centre of a rectangle on the screen.
inline Vector2 ScreenCentre(const RectTransform& rect)
{
    const auto corners = rect.GetWorldCorners();
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

inline void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

class ViewTest : public Support::EngineLoopTest
{
protected:
    Support::LogCapture logs;
    Canvas* canvas = nullptr;
    EventSystem* eventSystem = nullptr;
    // Error lines containing one of these texts are expected by the test.
    std::vector<std::string> expectedErrors;

    // Made in the constructor, so that fixtures may build their views in member initializers.
    ViewTest()
    {
        GameObject& canvasObject = GameObject::CreateWithTransform<RectTransform>("Canvas");
        canvas = &canvasObject.AddComponent<Canvas>();
        eventSystem = &GameObject::Create("EventSystem").AddComponent<EventSystem>();
    }

    void TearDown() override
    {
        for (const auto& line : logs.Lines())
        {
            if (line.type != Platform::LogType::Error && line.type != Platform::LogType::Exception)
                continue;
            bool expected = false;
            for (const auto& text : expectedErrors)
                expected = expected || line.text.find(text) != std::string::npos;
            EXPECT_TRUE(expected) << line.text;
        }
    }

    RectTransform& Root() const { return canvas->GetRectTransform(); }

    // Game time in seconds.
    double Now() const { return loop.Engine().Driver().Time().TotalSeconds(); }

    // Steps frames of `ms` until the task has ended; the game seconds that took, rounded to the
    // microsecond (-1 when it did not end within `maxFrames`).
    template <typename T>
    double SecondsUntil(const Platform::Task<T>& task, int maxFrames = 2000, int ms = 10)
    {
        const double start = Now();
        if (!loop.RunUntil([&] { return task.IsCompleted(); }, maxFrames, ms))
            return -1.0;
        return std::round((Now() - start) * 1e6) / 1e6;
    }

    // Lines logged so far that contain `text`.
    int CountLogged(const std::string& text) const
    {
        int count = 0;
        for (const auto& line : logs.Lines())
            count += line.text.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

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
    void Tap(const RectTransform& rect) { Tap(ScreenCentre(rect)); }
    void PressKey(KeyCode key)
    {
        Queue(PlatformEvent::KeyDown(key));
        Queue(PlatformEvent::KeyUp(key));
        Step();
    }
};

} // namespace ViewTests
