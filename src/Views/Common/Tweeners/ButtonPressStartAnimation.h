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

// Plays a tween group when its button is pressed: the group is reset, `delay` tenths of a
// second pass (game time, whole milliseconds), `disableObjects` are shown, the group runs
// (forced), and the objects are hidden again. Presses while a cycle runs are ignored; a cycle
// that fails still ends the running state, so the next press plays again.
class ButtonPressStartAnimation : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<ExtendedButtons::ExtendedEventButton> button;
    float delay = 0.0f;
    Platform::Engine::Ref<TweenGroup> tweens;
    std::vector<Platform::Engine::Ref<Platform::Engine::GameObject>> disableObjects;

    bool Running() const { return _running; }

protected:
    void Start() override;

private:
    void OnPressed();
    static Platform::Task<> Cycle(Platform::Engine::Ref<ButtonPressStartAnimation> self, int milliseconds,
                                  Platform::CancellationToken destroyed);

    bool _running = false;
};

namespace Detail
{
// Shows or hides the objects of a press animation.
void SetActive(const std::vector<Platform::Engine::Ref<Platform::Engine::GameObject>>& objects, bool active);
// A delay in tenths of a second, in whole milliseconds.
int TenthsToMilliseconds(float tenths);
} // namespace Detail

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
