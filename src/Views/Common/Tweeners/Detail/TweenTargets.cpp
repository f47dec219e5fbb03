/*
 * Turns cancellation into something an awaiting coroutine can act on: Cancellable races a task
 * against a token and throws, while NextFrameUnlessCanceled turns the exception into a false
 * result.
 */
#include "Views/Common/Tweeners/Detail/TweenTargets.h"

#include "Platform/Tasks/CancellationTokenRegistration.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Tasks/WhenAny.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners::Detail
{

Platform::Task<> Cancellable(Platform::Task<> task, Platform::CancellationToken token)
{
    token.ThrowIfCancellationRequested();
    Platform::TaskCompletionSource<> canceled;
    Platform::CancellationTokenRegistration registration =
        token.Register([canceled] { canceled.TrySetCanceled(); });
    Platform::Task<> cancellation = canceled.Task();
    co_await Platform::WhenAny(task, cancellation);
    registration.Dispose();
    // Checked before the task's result, so a cancelled token wins even when the task has ended
    // too. Past this line the task has ended, and awaiting it passes on its failure.
    token.ThrowIfCancellationRequested();
    co_await task;
}

Platform::Task<bool> NextFrameUnlessCanceled(Platform::CancellationToken token)
{
    bool waited = true;
    try
    {
        co_await Platform::NextFrame(token);
    }
    catch (const Platform::OperationCanceledException&)
    {
        waited = false;
    }
    co_return waited;
}

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners::Detail
