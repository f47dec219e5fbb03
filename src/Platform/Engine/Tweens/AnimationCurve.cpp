/*
 * Builds keyframe curves and samples them at a time. The constructor puts the keys in time order
 * once, and Evaluate relies on that order for its end checks and its binary search.
 */
#include "Platform/Engine/Tweens/AnimationCurve.h"

#include <algorithm>

namespace Platform::Engine
{

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys))
{
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    // Equal times would make the slope divide by zero, so the curve shrinks to one key and is
    // `valueStart` everywhere.
    if (timeStart == timeEnd)
        return AnimationCurve({Keyframe{timeStart, valueStart, 0.0f, 0.0f}});
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    // Equal inner tangents reduce the cubic to a line: from (0, 0) to (2, 4) the slope is 2, and
    // time 1 gives 2.
    return AnimationCurve(
        {Keyframe{timeStart, valueStart, 0.0f, slope}, Keyframe{timeEnd, valueEnd, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    if (timeStart == timeEnd)
        return AnimationCurve({Keyframe{timeStart, valueStart, 0.0f, 0.0f}});
    return AnimationCurve(
        {Keyframe{timeStart, valueStart, 0.0f, 0.0f}, Keyframe{timeEnd, valueEnd, 0.0f, 0.0f}});
}

float AnimationCurve::Evaluate(float time) const
{
    if (_keys.empty())
        return 0.0f;
    if (time <= _keys.front().time)
        return _keys.front().value;
    if (time >= _keys.back().time)
        return _keys.back().value;

    // The segment whose end key is the first one later than `time`.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const Keyframe& key) { return t < key.time; });
    // The end checks above guarantee a key on both sides, and `b` is strictly later than `a`, so
    // `span` is above zero even among keys with equal times.
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    float span = b.time - a.time;
    float s = (time - a.time) / span;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per unit of time while `s` runs from 0 to 1, hence the factor `span`.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

} // namespace Platform::Engine
