#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Tweens/AnimationCurve.h"
#include "Platform/Engine/Vector3.h"

namespace Sources::Drapo::PresentationLayer::Views::Common::Tweeners
{

// The template's data for one step of an animation: nothing reads it but the code that builds
// the step from it.
class TweenData : public Platform::Engine::Behaviour
{
public:
    float tweenTimeToNext = 0.0f;
    float zRotation = 0.0f;
    Platform::Engine::AnimationCurve rotationCurveToNext;
    float canvasFade = 0.0f;
    Platform::Engine::AnimationCurve fadeCurveToNext;
    Platform::Engine::Color color;
    Platform::Engine::AnimationCurve colorCurveToNext;
    Platform::Engine::AnimationCurve scaleCurveToNext;
    Platform::Engine::AnimationCurve moveCurveToNext;
    bool useCustomInitValue = false;

    // The local scale of its own object.
    Platform::Engine::Vector3 Scale() const { return GetTransform().LocalScale(); }
};

} // namespace Sources::Drapo::PresentationLayer::Views::Common::Tweeners
