#pragma once

#include "Api/Progress/IProgress.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Vector3.h"

namespace Drapo::PresentationLayer::Views::Loading
{

// The spinner a transition shows while it works: one full clockwise turn every `rotatingSpeed`
// seconds, endlessly, until hidden; a second show restarts the turn. Hiding kills the turn where
// it stands and deactivates the object (a spinner that is not turning is only deactivated).
class Loader : public Platform::Engine::Behaviour, public ApplicationLayer::IProgress
{
public:
    static constexpr int Infinity = -1;

    Platform::Engine::Vector3 fullCircle{0.0f, 0.0f, -360.0f};

    void ShowProgress(float rotatingSpeed) override;
    void HideProgress() override;
};

} // namespace Drapo::PresentationLayer::Views::Loading
