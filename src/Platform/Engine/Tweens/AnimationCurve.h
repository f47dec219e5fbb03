#pragma once

#include <span>
#include <vector>

namespace Platform::Engine
{

// One key of an animation curve: its value at a time, and the slopes with which the curve arrives
// at it (`inTangent`) and leaves it (`outTangent`).
struct Keyframe
{
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr bool operator==(const Keyframe&) const = default;
};

// A curve through keyframes, cubic Hermite between neighbouring keys (each segment shaped by the
// leaving key's out-tangent and the arriving key's in-tangent). Before the first key it holds the
// first value, after the last key the last value; a curve without keys is 0 everywhere. Used as a
// tween's ease, it is read over its own time range, from 0 to its last key's time.
class AnimationCurve
{
public:
    AnimationCurve() = default;
    // Keys are ordered by time; keys with equal times keep their given order.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // An S-curve between the two points, flat at both ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    std::span<const Keyframe> Keys() const { return _keys; }
    bool Empty() const { return _keys.empty(); }
    float Evaluate(float time) const;

    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<Keyframe> _keys;
};

} // namespace Platform::Engine
