/*
 * Drives a Graphic's colour with a single tween per run. Init remembers a colour and the duration;
 * RunInternal works out an end colour from the transition type, InverseInternal takes the
 * remembered one, and both go through ToColor or ToAlpha, which wait for the tween. ResetTween
 * writes the remembered values back without a tween. Init has to come before it, and before
 * OverrideTime, or the overriding duration would be remembered as the original.
 */
#include "Views/Common/Tweeners/ColorTweener.h"

#include "Views/Common/Tweeners/Detail/TweenTargets.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

using Platform::Engine::Color;
using Platform::Engine::Graphic;

ColorTweener::ColorTweener() : easingCurve(Detail::LinearCurve()) {}

void ColorTweener::Init()
{
    _initTime = tweenTime;
    _initColor = fromInitColor ? customInitColor : Detail::Require(target, "target").Color();
}

BaseTweener& ColorTweener::OverrideTime(float time)
{
    _timeOverride = true;
    tweenTime = time;
    return *this;
}

void ColorTweener::ResetTween()
{
    Graphic& graphic = Detail::Require(target, "target");
    if (transitionType == ColorTransition::AlphaOnly)
    {
        Color color = graphic.Color();
        color.a = _initColor.a;
        graphic.SetColor(color);
    }
    else
    {
        graphic.SetColor(_initColor);
    }
    if (_timeOverride)
        tweenTime = _initTime;
}

Platform::Task<> ColorTweener::RunInternal()
{
    const Color current = Detail::Require(target, "target").Color();
    const Color& d = destinationColor;
    switch (transitionType)
    {
    case ColorTransition::AlphaOnly:
        return ToAlpha(d.a);
    case ColorTransition::Tint:
        // A red of 0.5 tinted by 0.5 ends at 0.25, and a second run from there at 0.125.
        return ToColor({current.r * d.r, current.g * d.g, current.b * d.b, current.a * d.a});
    case ColorTransition::Overlay:
        return ToColor({current.r + d.r, current.g + d.g, current.b + d.b, current.a + d.a});
    case ColorTransition::Color:
    // A number outside the enum, which its integer type can hold, is treated as a plain colour.
    default:
        return ToColor(d);
    }
}

Platform::Task<> ColorTweener::InverseInternal()
{
    if (transitionType == ColorTransition::AlphaOnly)
        return ToAlpha(_initColor.a);
    return ToColor(_initColor);
}

Platform::Task<> ColorTweener::ToColor(Color end)
{
    Graphic& graphic = Detail::Require(target, "target");
    auto tween = Started(Detail::TweenOf<Color>(
                             graphic, [](Graphic& g) { return g.Color(); },
                             [](Graphic& g, Color value) { g.SetColor(value); }, end, tweenTime)
                             .SetEase(easingCurve));
    return Detail::AwaitTween(tween, target);
}

Platform::Task<> ColorTweener::ToAlpha(float end)
{
    Graphic& graphic = Detail::Require(target, "target");
    auto tween = Started(Detail::TweenOf<float>(
                             graphic, [](Graphic& g) { return g.Color().a; },
                             [](Graphic& g, float alpha)
                             {
                                 // The colour is read anew at each step, so red, green and blue
                                 // written by other code during the fade are kept; only the alpha
                                 // is replaced.
                                 Color color = g.Color();
                                 color.a = alpha;
                                 g.SetColor(color);
                             },
                             end, tweenTime)
                             .SetEase(easingCurve));
    return Detail::AwaitTween(tween, target);
}

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
