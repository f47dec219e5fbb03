#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Tasks/Task.h"
#include "Views/Common/Tweeners/TweenGroup.h"

#include <cstdint>

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

// Replays a tween group from its start values for as long as the component is active and
// enabled: each cycle re-runs the group and, when that ends, starts the next. Disabling it stops
// the group. A cycle whose re-run ended within the frame it began (an empty group, or one already
// running for another caller) waits a frame before the next, so the loop never spins.
class AnimationTween : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<TweenGroup> tweenGroup;

    // One cycle, started and dropped (the next ones follow by themselves).
    void Run();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static Platform::Task<> Cycles(Platform::Engine::Ref<AnimationTween> self, std::uint64_t generation);

    // Counts the enablings: a cycle of an earlier one ends instead of going on beside the new one.
    std::uint64_t _generation = 0;
};

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
