#pragma once

#include <cstdint>

namespace Platform::Engine
{

// The named eases: how a tween's progress (0 at its start, 1 at its end) maps to the share of the
// change applied. The in/out/in-out families follow the usual formulas; Back and Elastic overshoot
// (values outside 0..1 in between), every ease gives 0 at 0 and 1 at 1. A tweener that is not given
// an ease uses `Tweens::DefaultEase` (OutQuad); a sequence is linear unless given one.
enum class Ease : std::uint8_t
{
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased share at progress `t` (0..1; values outside are not clamped).
float EvaluateEase(Ease ease, float t);

} // namespace Platform::Engine
