#pragma once

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Tweens/AnimationCurve.h"
#include "Platform/Engine/UI/Graphic.h"
#include "Views/Common/Tweeners/BaseTweener.h"

#include <cstdint>

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

// The colour of a UI element: to a colour, its opacity alone, a tint (the colour at the start of
// the run multiplied by the destination, channel by channel) or an overlay (the sum, not
// clamped). Tint and overlay compound: each run starts from the colour it finds. The inverse goes
// back to the remembered colour (its opacity alone for `AlphaOnly`). No delay.
class ColorTweener : public BaseTweener
{
public:
    enum class ColorTransition : std::int32_t
    {
        Color = 0,
        AlphaOnly = 1,
        Tint = 2,
        Overlay = 3,
    };

    Platform::Engine::Ref<Platform::Engine::Graphic> target;
    Platform::Engine::Color customInitColor;
    Platform::Engine::Color destinationColor;
    float tweenTime = 0.0f;
    Platform::Engine::AnimationCurve easingCurve;
    bool fromInitColor = false;
    ColorTransition transitionType = ColorTransition::Color;

    ColorTweener();

    // The remembered colour: `customInitColor` when `fromInitColor`, else the target's colour.
    void Init() override;
    // Lasts until the next ResetTween.
    BaseTweener& OverrideTime(float time) override;
    // Sets the remembered colour (its alpha alone for AlphaOnly) and gives back an overridden
    // duration.
    void ResetTween() override;

protected:
    Platform::Task<> RunInternal() override;
    Platform::Task<> InverseInternal() override;

private:
    Platform::Task<> ToColor(Platform::Engine::Color end);
    Platform::Task<> ToAlpha(float end);

    Platform::Engine::Color _initColor;
    float _initTime = 0.0f;
    bool _timeOverride = false;
};

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
