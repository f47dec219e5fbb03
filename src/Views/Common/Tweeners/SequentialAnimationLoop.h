#pragma once

#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Tasks/CancellationTokenSource.h"
#include "Platform/Tasks/Task.h"

#include <memory>
#include <optional>
#include <vector>

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

class BaseTweener;

// Plays its tweeners one after another, again and again, until it is stopped: each tweener is
// initialised, reset and run, then `delayBetweenTweeners` passes; after the list,
// `delayBetweenLoops`. Delays are in game time. `StopLoop` (and destruction) ends the wait in
// progress at once (the tween playing then finishes by itself) and the loop ends with the line
// "Loop successfully cancelled"; any other failure ends it with a warning. The loop's task always
// completes normally.
class SequentialAnimationLoop : public Platform::Engine::Behaviour
{
public:
    static constexpr const char* LogTag = "SequentialAnimationLoop";

    std::vector<Platform::Engine::Ref<BaseTweener>> tweeners;
    float delayBetweenTweeners = 0.0f;
    float delayBetweenLoops = 0.0f;

    void Construct(std::shared_ptr<Platform::ILogger> logger);
    using InjectMethod = Platform::DI::Method<&SequentialAnimationLoop::Construct>;

    Platform::Task<> RunLoop();
    void StopLoop();

protected:
    void OnDestroy() override;

private:
    static Platform::Task<> Loop(Platform::Engine::Ref<SequentialAnimationLoop> self,
                                 std::shared_ptr<Platform::ILogger> logger,
                                 Platform::CancellationToken token);
    Platform::ILogger& Logger() const;

    std::shared_ptr<Platform::ILogger> _logger;
    std::optional<Platform::CancellationTokenSource> _cancellationTokenSource;
    bool _isActive = false;
};

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
