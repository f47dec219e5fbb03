#pragma once

// The tween tests' frame loop (a stepped frame driver whose frames also advance the tweens, as
// the engine loop does) and the small value types they animate besides the engine's own.

#include "Platform/Engine/Tweens/Tweens.h"
#include "Support/Tasks/FrameLoop.h"

#include <cmath>
#include <gtest/gtest.h>

namespace TweenTests
{

// A 3-component vector of the tests' own, made animatable the way any type is.
struct Vec3
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    bool operator==(const Vec3&) const = default;
};

// A unit quaternion with the engine's Euler convention (Z, then X, then Y, degrees), enough to
// check that a local-axis rotation turns about the object's own axes.
struct Quat
{
    float w = 1.0f;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static Quat Axis(float degrees, float ax, float ay, float az)
    {
        float half = degrees * 3.14159265358979f / 360.0f;
        float s = std::sin(half);
        return {std::cos(half), ax * s, ay * s, az * s};
    }
    Quat operator*(const Quat& o) const
    {
        return {w * o.w - x * o.x - y * o.y - z * o.z, w * o.x + x * o.w + y * o.z - z * o.y,
                w * o.y - x * o.z + y * o.w + z * o.x, w * o.z + x * o.y - y * o.x + z * o.w};
    }
    Vec3 Rotate(const Vec3& v) const
    {
        Quat p{0.0f, v.x, v.y, v.z};
        Quat r = *this * p * Quat{w, -x, -y, -z};
        return {r.x, r.y, r.z};
    }
};

inline void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TweenTest : public Support::FrameLoopTest
{
protected:
    ~TweenTest() override { Platform::Engine::Tweens::Clear(); }

    // One frame of `ms`, then the tweens' advance, as in the engine loop's update phase.
    void Step(int ms = Support::FrameLoop::DefaultFrameMs)
    {
        loop.Step(ms);
        Platform::Engine::Tweens::Update();
    }
    void Frames(int count, int ms = Support::FrameLoop::DefaultFrameMs)
    {
        for (int i = 0; i < count; ++i)
            Step(ms);
    }

    // A float the tests animate, with its accessors.
    float value = 0.0f;
    std::function<float()> Get()
    {
        return [this] { return value; };
    }
    std::function<void(float)> Set()
    {
        return [this](float v) { value = v; };
    }
    Platform::Engine::Tweener<float> Move(float end, float seconds)
    {
        return Platform::Engine::Tweens::To<float>(Get(), Set(), end, seconds)
            .SetEase(Platform::Engine::Ease::Linear);
    }
};

} // namespace TweenTests

template <> struct Platform::Engine::TweenValue<TweenTests::Vec3>
{
    static TweenTests::Vec3 Lerp(const TweenTests::Vec3& a, const TweenTests::Vec3& b, float t)
    {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static TweenTests::Vec3 Add(const TweenTests::Vec3& a, const TweenTests::Vec3& b)
    {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
};

// Euler angles as their own rotation: the fast mode's arithmetic without a rotation type.
template <> struct Platform::Engine::TweenRotation<TweenTests::Vec3>
{
    using Euler = TweenTests::Vec3;
    static Euler ToEuler(const TweenTests::Vec3& r) { return r; }
    static TweenTests::Vec3 FromEuler(const Euler& e) { return e; }
    static TweenTests::Vec3 Compose(const TweenTests::Vec3& a, const TweenTests::Vec3& b)
    {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
};

template <> struct Platform::Engine::TweenRotation<TweenTests::Quat>
{
    using Euler = TweenTests::Vec3;
    static Euler ToEuler(const TweenTests::Quat& q)
    {
        constexpr float Degrees = 180.0f / 3.14159265358979f;
        float sinX = std::clamp(2.0f * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);
        return {std::asin(sinX) * Degrees,
                std::atan2(2.0f * (q.w * q.y + q.x * q.z), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) * Degrees,
                std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) * Degrees};
    }
    static TweenTests::Quat FromEuler(const Euler& e)
    {
        using TweenTests::Quat;
        return Quat::Axis(e.y, 0, 1, 0) * Quat::Axis(e.x, 1, 0, 0) * Quat::Axis(e.z, 0, 0, 1);
    }
    static TweenTests::Quat Compose(const TweenTests::Quat& a, const TweenTests::Quat& b) { return a * b; }
};
