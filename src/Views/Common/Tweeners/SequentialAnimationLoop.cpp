/*
 * Runs a list of tweeners as a repeating coroutine that a cancellation token ends. RunLoop raises
 * the active flag, makes a fresh token source and hands its token to Loop; StopLoop lowers the
 * flag and cancels, which breaks the wait Loop is in. Loop logs a failure instead of passing it
 * on, so whoever awaits its task sees no exception from a tweener.
 */
#include "Views/Common/Tweeners/SequentialAnimationLoop.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/Waits.h"
#include "Views/Common/Tweeners/BaseTweener.h"
#include "Views/Common/Tweeners/Detail/TweenTargets.h"

#include <exception>
#include <string>

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

void SequentialAnimationLoop::Construct(std::shared_ptr<Platform::ILogger> logger)
{
    _logger = std::move(logger);
}

Platform::ILogger& SequentialAnimationLoop::Logger() const
{
    return _logger ? *_logger : Platform::DefaultLogger();
}

Platform::Task<> SequentialAnimationLoop::RunLoop()
{
    _isActive = true;
    _cancellationTokenSource.emplace();
    // A shared pointer, not the reference from Logger(): the loop may still have a line to log
    // after the component is gone.
    auto logger = _logger ? _logger : Platform::DefaultLoggerShared();
    return Loop(Platform::Engine::Ref<SequentialAnimationLoop>(this), std::move(logger),
                _cancellationTokenSource->Token());
}

void SequentialAnimationLoop::StopLoop()
{
    _isActive = false;
    if (!_cancellationTokenSource)
        return;
    // Copied to a local and the member cleared before Cancel, so code resumed by the cancellation
    // finds the loop already stopped, and a nested StopLoop returns early.
    Platform::CancellationTokenSource source = *_cancellationTokenSource;
    _cancellationTokenSource.reset();
    try
    {
        source.Cancel();
    }
    catch (const Platform::OperationCanceledException&)
    {
        Logger().Log(LogTag, "Loop successfully cancelled");
    }
    source.Dispose();
}

void SequentialAnimationLoop::OnDestroy()
{
    StopLoop();
}

Platform::Task<> SequentialAnimationLoop::Loop(Platform::Engine::Ref<SequentialAnimationLoop> self,
                                               std::shared_ptr<Platform::ILogger> logger,
                                               Platform::CancellationToken token)
{
    std::exception_ptr failure;
    try
    {
        // The component is read only between waits; a stop or its destruction cancels `token`
        // first, so every wait ends before the component may be gone.
        while (self && self->_isActive)
        {
            // A copy, so changing `tweeners` during a wait can't invalidate this iteration; the
            // change takes effect on the next pass.
            const auto list = self->tweeners;
            for (const auto& entry : list)
            {
                BaseTweener& tweener = Detail::Require(entry, "tweeners");
                tweener.Init();
                tweener.ResetTween();
                Platform::Task<> played = Detail::Cancellable(tweener.Run(), token);
                co_await played;
                // Also follows the last tweener, so it adds to the loop pause: with 0.5 between
                // tweeners and 2 between loops, the first one restarts 2.5 seconds after the last
                // one ended.
                Platform::Task<> pause =
                    Platform::Delay(Platform::TimeSpan::FromSeconds(self->delayBetweenTweeners), token);
                co_await pause;
            }
            Platform::Task<> loopPause =
                Platform::Delay(Platform::TimeSpan::FromSeconds(self->delayBetweenLoops), token);
            co_await loopPause;
        }
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    if (Platform::IsCancellation(failure))
    {
        logger->Log(LogTag, "Loop successfully cancelled");
        co_return;
    }
    // Stays empty when what was thrown isn't a std::exception; the warning is logged all the same.
    std::string message;
    try
    {
        std::rethrow_exception(failure);
    }
    catch (const std::exception& error)
    {
        message = Platform::ExceptionMessage(error);
    }
    catch (...)
    {
    }
    logger->LogWarning(LogTag, "Error occurred while running sequential loop\nError message: " + message);
}

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
