#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Tweens/Tweener.h"
#include "Platform/Engine/UI/Image.h"

namespace Drapo::PresentationLayer::Views::Bank::RewardCard
{

// While enabled, the target's opacity goes from `maxOpacity` to `minOpacity` over
// `animationFrequency` seconds and back, endlessly (its colour kept); disabling stops it where it
// stands. Main thread only.
class OpacityPulsingAnimation : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::Image> target;
    float minOpacity = 0.1f;
    float maxOpacity = 1.0f;
    float animationFrequency = 0.75f;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Platform::Engine::Tweener<float> _sequence;
};

} // namespace Drapo::PresentationLayer::Views::Bank::RewardCard
