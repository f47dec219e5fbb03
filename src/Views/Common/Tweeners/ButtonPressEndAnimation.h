#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Tasks/Task.h"
#include "Views/Common/ExtendedButtons/ExtendedEventButton.h"
#include "Views/Common/Tweeners/TweenGroup.h"

#include <vector>

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

// Plays a tween group after its button's click: `delay` tenths of a second pass (game time),
// `disableObjects` are shown, the group is stopped and re-run, and the objects are hidden again.
// There is no running guard: a second click during the wait starts
// a second cycle, whose re-run then finds the group running or not.
class ButtonPressEndAnimation : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<ExtendedButtons::ExtendedEventButton> button;
    float delay = 0.0f;
    Platform::Engine::Ref<TweenGroup> tweens;
    std::vector<Platform::Engine::Ref<Platform::Engine::GameObject>> disableObjects;

protected:
    void Start() override;

private:
    static Platform::Task<> Cycle(Platform::Engine::Ref<ButtonPressEndAnimation> self, int milliseconds,
                                  Platform::CancellationToken destroyed);
};

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
