/*
 * Turns a tween's progress into its eased share by a closed formula chosen in one switch, with no
 * state kept between calls. The power eases share three helpers, and the bounce eases all derive
 * from one out-curve by mirroring and halving. In-out eases join two half-curves that meet at 0.5.
 */
#include "Platform/Engine/Tweens/Ease.h"

#include <cmath>
#include <numbers>

namespace Platform::Engine
{

namespace
{

constexpr float Pi = std::numbers::pi_v<float>;
// The overshoot of the Back family (about 10 %).
constexpr float BackOvershoot = 1.70158f;
// Each half of the in-out curve is scaled by one half, so the larger constant (about 2.595) is
// what keeps the overshoot near 10 %.
constexpr float BackOvershootInOut = BackOvershoot * 1.525f;
// A factor on the sine's argument: with `t * 10` one full wave takes 3 units, or 0.3 of the
// progress. The in-out one, with `t * 20`, takes 4.5 units, or 0.225.
constexpr float ElasticPeriod = 2.0f * Pi / 3.0f;
constexpr float ElasticPeriodInOut = 2.0f * Pi / 4.5f;

// Repeated multiplication keeps the sign of a negative base under an odd exponent, which OutBack
// needs for `t - 1`.
float Power(float t, int exponent)
{
    float result = 1.0f;
    for (int i = 0; i < exponent; ++i)
        result *= t;
    return result;
}

float InPower(float t, int exponent)
{
    return Power(t, exponent);
}

float OutPower(float t, int exponent)
{
    return 1.0f - Power(1.0f - t, exponent);
}

float InOutPower(float t, int exponent)
{
    // The factor brings the first half to 0.5 at the middle: for a cubic, 4 * 0.125 = 0.5, where
    // the second half starts.
    if (t < 0.5f)
        return Power(2.0f, exponent - 1) * Power(t, exponent);
    return 1.0f - Power(-2.0f * t + 2.0f, exponent) / 2.0f;
}

// Four parabolas of the same steepness. As `n` is `d` squared, the first reaches 1 at 1 / d; each
// later one is centred on its own low point (0.75, 0.9375, 0.984375) and touches 1 at both its
// ends.
float OutBounce(float t)
{
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d)
    {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d)
    {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

} // namespace

float EvaluateEase(Ease ease, float t)
{
    switch (ease)
    {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * Pi / 2.0f);
    case Ease::OutSine:
        return std::sin(t * Pi / 2.0f);
    case Ease::InOutSine:
        return -(std::cos(Pi * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
        return InPower(t, 2);
    case Ease::OutQuad:
        return OutPower(t, 2);
    case Ease::InOutQuad:
        return InOutPower(t, 2);
    case Ease::InCubic:
        return InPower(t, 3);
    case Ease::OutCubic:
        return OutPower(t, 3);
    case Ease::InOutCubic:
        return InOutPower(t, 3);
    case Ease::InQuart:
        return InPower(t, 4);
    case Ease::OutQuart:
        return OutPower(t, 4);
    case Ease::InOutQuart:
        return InOutPower(t, 4);
    case Ease::InQuint:
        return InPower(t, 5);
    case Ease::OutQuint:
        return OutPower(t, 5);
    case Ease::InOutQuint:
        return InOutPower(t, 5);
    case Ease::InExpo:
        // The power alone would give 2^-10, about 0.001, at 0; the check makes the start exact.
        return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
        return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        if (t <= 0.0f)
            return 0.0f;
        if (t >= 1.0f)
            return 1.0f;
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                        : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc:
        // Past the range the root's argument turns negative (t = 1.1 gives -0.21); `fmax` holds it
        // at 0, so the result is not NaN.
        return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - t * t));
    case Ease::OutCirc:
        return std::sqrt(std::fmax(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(std::fmax(0.0f, 1.0f - 4.0f * t * t))) / 2.0f
                        : (std::sqrt(std::fmax(0.0f, 1.0f - Power(-2.0f * t + 2.0f, 2))) + 1.0f) / 2.0f;
    case Ease::InElastic:
        if (t <= 0.0f)
            return 0.0f;
        if (t >= 1.0f)
            return 1.0f;
        // The phase 10.75 puts the sine at -1 when `t` is 1, so the wave arrives at 1 without a
        // jump.
        return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * ElasticPeriod);
    case Ease::OutElastic:
        if (t <= 0.0f)
            return 0.0f;
        if (t >= 1.0f)
            return 1.0f;
        return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * ElasticPeriod) + 1.0f;
    case Ease::InOutElastic:
        if (t <= 0.0f)
            return 0.0f;
        if (t >= 1.0f)
            return 1.0f;
        // At 0.5 the sine is -1 and the power 1, so both halves give 0.5.
        if (t < 0.5f)
            return -(std::pow(2.0f, 20.0f * t - 10.0f) *
                     std::sin((20.0f * t - 11.125f) * ElasticPeriodInOut)) /
                   2.0f;
        return std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * ElasticPeriodInOut) /
                   2.0f +
               1.0f;
    case Ease::InBack:
        // Negative until `t` passes about 0.63 (1.70158 / 2.70158): the pull back before the move.
        return (BackOvershoot + 1.0f) * t * t * t - BackOvershoot * t * t;
    case Ease::OutBack:
        return 1.0f + (BackOvershoot + 1.0f) * Power(t - 1.0f, 3) + BackOvershoot * Power(t - 1.0f, 2);
    case Ease::InOutBack:
        if (t < 0.5f)
            return (Power(2.0f * t, 2) * ((BackOvershootInOut + 1.0f) * 2.0f * t - BackOvershootInOut)) /
                   2.0f;
        return (Power(2.0f * t - 2.0f, 2) *
                    ((BackOvershootInOut + 1.0f) * (t * 2.0f - 2.0f) + BackOvershootInOut) +
                2.0f) /
               2.0f;
    case Ease::InBounce:
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        // Each half runs the whole bounce at double speed: t = 0.75 reads OutBounce(0.5) =
        // 0.765625 and gives about 0.883.
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                        : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value that is no enumerator, which is then treated as linear.
    return t;
}

} // namespace Platform::Engine
