#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "Framework/Core/Commands/ICommand.h"
#include "Platform/Core/Unit.h"
#include "Platform/Rx/Observable.h"
#include "Platform/Rx/TaskObservable.h"
#include "Platform/Tasks/Task.h"

namespace Framework::Core::Commands
{

namespace Detail
{

// What keeps an async command alive while its task runs. The container makes commands with
// `std::make_shared`, which fills this base's weak self-reference; a command owned otherwise must
// outlive its work itself.
class AsyncCommandLifetime : public std::enable_shared_from_this<AsyncCommandLifetime>
{
protected:
    AsyncCommandLifetime() = default;
    ~AsyncCommandLifetime() = default;
};

template <typename T>
Platform::Task<> HoldUntilDone(Platform::Task<T> task, std::shared_ptr<AsyncCommandLifetime> command)
{
    try
    {
        co_await task;
    }
    catch (...)
    {
        // The outcome is the stream's: here the wait only keeps `command` alive.
    }
}

// Starts the command's task and turns it into its replaying stream.
template <typename T, typename TStart>
Platform::Rx::Observable<Platform::Rx::Detail::TaskValue<T>> StartAsync(AsyncCommandLifetime& command,
                                                                        TStart start)
{
    std::optional<Platform::Task<T>> started;
    try
    {
        started.emplace(start());
    }
    catch (...)
    {
        // An `ExecuteInternal` that is not a coroutine may throw instead of failing its task.
        return Platform::Rx::Observable<Platform::Rx::Detail::TaskValue<T>>::Throw(std::current_exception());
    }
    Platform::Task<T> task = std::move(*started);
    auto outcome = Platform::Rx::ToObservable(task);
    // After the stream's feed, so that the subscribers hear the outcome before the command may go.
    if (!task.IsCompleted())
    {
        if (auto self = command.weak_from_this().lock())
            HoldUntilDone(std::move(task), std::move(self)).Forget();
    }
    return outcome;
}

} // namespace Detail

// The asynchronous commands: `Execute` starts `ExecuteInternal`'s task inside the call (it runs
// up to its first suspension there) and returns its outcome as a replaying single result: every
// subscriber, also one that comes after the task has ended, receives the task's value (`Unit` for
// a task without one) and the completion, or its failure; a failure raised before the first
// suspension is carried the same way. The object keeps itself alive until its task ends when it
// is owned by a `std::shared_ptr` (the container makes it so).
//   AsyncCommand<>                 ICommand<>, `Task<> ExecuteInternal()`
//   AsyncCommand<TArgs>            ICommand<Unit, TArgs>, `Task<> ExecuteInternal(TArgs)`
//   AsyncCommand<TResult, TArgs>   ICommand<TResult, TArgs>, `Task<TResult> ExecuteInternal(TArgs)`
// `ExecuteInternal` takes its argument by value: it is a coroutine that outlives the call.
template <typename... T> class AsyncCommand;

template <> class AsyncCommand<> : public ICommand<>, public Detail::AsyncCommandLifetime
{
public:
    Platform::Rx::Observable<Platform::Unit> Execute(Platform::Unit) final
    {
        return Detail::StartAsync<void>(*this, [this] { return ExecuteInternal(); });
    }

protected:
    virtual Platform::Task<> ExecuteInternal() = 0;
};

template <typename TArgs>
class AsyncCommand<TArgs> : public ICommand<Platform::Unit, TArgs>, public Detail::AsyncCommandLifetime
{
public:
    Platform::Rx::Observable<Platform::Unit> Execute(TArgs args) final
    {
        return Detail::StartAsync<void>(*this, [this, &args] { return ExecuteInternal(std::move(args)); });
    }

protected:
    virtual Platform::Task<> ExecuteInternal(TArgs args) = 0;
};

template <typename TResult, typename TArgs>
class AsyncCommand<TResult, TArgs> : public ICommand<TResult, TArgs>, public Detail::AsyncCommandLifetime
{
public:
    Platform::Rx::Observable<TResult> Execute(TArgs args) final
    {
        return Detail::StartAsync<TResult>(*this, [this, &args] { return ExecuteInternal(std::move(args)); });
    }

protected:
    virtual Platform::Task<TResult> ExecuteInternal(TArgs args) = 0;
};

} // namespace Framework::Core::Commands
