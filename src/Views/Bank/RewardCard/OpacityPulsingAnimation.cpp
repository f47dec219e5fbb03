/*
 * Pulses an image's alpha with one looping tween kept in _sequence, started on enable and killed
 * on disable or destroy.
 */
#include "Views/Bank/RewardCard/OpacityPulsingAnimation.h"

#include "Platform/Engine/Tweens/Tweens.h"

namespace Drapo::PresentationLayer::Views::Bank::RewardCard
{

using namespace Platform::Engine;

void OpacityPulsingAnimation::OnEnable()
{
    Image* image = target.Get();
    if (image == nullptr)
        return;
    Color colour = image->Color();
    // The tween starts from the current alpha, so the upper bound is set first. With the defaults
    // it falls from 1.0 to 0.1 in 0.75 seconds and is back at 1.5.
    colour.a = maxOpacity;
    image->SetColor(colour);
    _sequence.Kill(false);
    // The callbacks hold a Ref and test it on each call, so a step after the image is gone does
    // nothing.
    Ref<Image> pulsing(image);
    _sequence = Tweens::ToAlpha([pulsing] { return pulsing ? pulsing->Color() : Color::Clear(); },
                                [pulsing](Color value)
                                {
                                    if (pulsing)
                                        pulsing->SetColor(value);
                                },
                                minOpacity, animationFrequency)
                    .SetLoops(-1, LoopType::Yoyo)
                    .SetTarget(image);
}

void OpacityPulsingAnimation::OnDisable()
{
    _sequence.Kill(false);
}

void OpacityPulsingAnimation::OnDestroy()
{
    _sequence.Kill(false);
}

} // namespace Drapo::PresentationLayer::Views::Bank::RewardCard
