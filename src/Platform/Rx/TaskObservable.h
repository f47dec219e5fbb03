#pragma once

// The bridge between tasks and streams, both ways.
//
// `ToObservable(task)` is the replaying single result of a piece of work: every subscriber, one
// that comes after the end included, receives the task's value and the completion, or its
// failure (a cancellation arrives as an error carrying its OperationCanceledException). A `Task<>`
// gives one `Unit`. A task that has already finished becomes `Return` or `Throw`, delivering
// inside Subscribe; a running one feeds an async subject when it ends, so its subscribers hear
// the outcome inside the call that finished the task. The task runs on whether or not anybody
// subscribes, and disposing a subscription does not stop it.
//
// `ToTask(source, token)` and `co_await source` go the other way: the task ends with the last
// value once the source completes, fails with the source's error, and fails with
// InvalidOperationException when the source completes without a value. Cancelling the token
// ends the subscription and cancels the task.
//
// Main thread only, like the streams themselves.

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Unit.h"
#include "Platform/Rx/AsyncSubject.h"
#include "Platform/Rx/Observable.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/CancellationTokenRegistration.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace Platform::Rx
{

namespace Detail
{

// The stream's value type for a task's result type: `Unit` for a task without one.
template <typename T> using TaskValue = std::conditional_t<std::is_void_v<T>, Unit, T>;

// Hands the outcome of `task` to `subject` when the task ends. A failure raised by a subscriber's
// handler while it hears the outcome ends this coroutine and goes to the unobserved-failure
// handler, as it would from any code that delivers a value.
template <typename T> Task<> FeedOutcome(Task<T> task, std::shared_ptr<IObserver<TaskValue<T>>> subject)
{
    std::optional<TaskValue<T>> value;
    std::exception_ptr failure;
    try
    {
        if constexpr (std::is_void_v<T>)
        {
            co_await task;
            value.emplace();
        }
        else
        {
            auto result = co_await task;
            value.emplace(std::move(result));
        }
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
    {
        subject->OnError(std::move(failure));
        co_return;
    }
    subject->OnNext(*value);
    subject->OnCompleted();
}

// The subscriber behind ToTask: keeps the last value and settles the task at the source's end.
template <typename T> class TaskSettlingObserver final : public IObserver<T>
{
public:
    Platform::Task<T> Task() const { return _source.Task(); }

    void SetRegistration(CancellationTokenRegistration registration)
    {
        _registration = std::move(registration);
    }

    void OnNext(const T& value) override { _last = value; }

    void OnError(std::exception_ptr error) override
    {
        _registration.Dispose();
        _source.TrySetException(std::move(error));
    }

    void OnCompleted() override
    {
        _registration.Dispose();
        if (_last)
            _source.TrySetResult(std::move(*_last));
        else
            _source.TrySetException(
                std::make_exception_ptr(InvalidOperationException("Sequence contains no elements.")));
    }

    void Cancel()
    {
        _registration.Dispose();
        _source.TrySetCanceled();
    }

private:
    TaskCompletionSource<T> _source;
    std::optional<T> _last;
    CancellationTokenRegistration _registration;
};

// What `co_await observable` waits on: the task of ToTask, held for the time of the wait.
template <typename T> class ObservableAwaiter
{
public:
    explicit ObservableAwaiter(Task<T> task) : _task(std::move(task)), _inner(_task.operator co_await()) {}
    ObservableAwaiter(const ObservableAwaiter&) = delete;
    ObservableAwaiter& operator=(const ObservableAwaiter&) = delete;

    bool await_ready() const noexcept { return _inner.await_ready(); }
    bool await_suspend(std::coroutine_handle<> handle) noexcept { return _inner.await_suspend(handle); }
    T await_resume() const { return _inner.await_resume(); }

private:
    Task<T> _task;
    typename Task<T>::Awaiter _inner;
};

} // namespace Detail

// The outcome of `task` as a replaying single-result stream (see the top of this file).
template <typename T> Observable<Detail::TaskValue<T>> ToObservable(Task<T> task)
{
    using Value = Detail::TaskValue<T>;
    if (task.IsCompleted())
    {
        if (!task.IsCompletedSuccessfully())
            return Observable<Value>::Throw(task.Exception());
        if constexpr (std::is_void_v<T>)
            return Observable<Value>::Return(Unit{});
        else
            return Observable<Value>::Return(task.Result());
    }
    AsyncSubject<Value> subject;
    auto observable = subject.AsObservable();
    // The subject's core lives on in the observable and in the feeding coroutine.
    Detail::FeedOutcome(std::move(task), subject.AsObserver()).Forget();
    return observable;
}

// The last value of `source` as a task (see the top of this file). A token that is already
// cancelled gives a canceled task without subscribing.
template <typename T> Task<T> ToTask(const Observable<T>& source, CancellationToken cancellationToken = {})
{
    if (cancellationToken.IsCancellationRequested())
        return Task<T>::FromCanceled();
    auto observer = std::make_shared<Detail::TaskSettlingObserver<T>>();
    auto task = observer->Task();
    auto subscription = source.Subscribe(observer);
    if (!task.IsCompleted() && cancellationToken.CanBeCanceled())
    {
        // Both weakly: the source holds the subscription, which holds the observer, while the
        // source may still deliver; a source that is dropped frees them, and the task then ends
        // as canceled with its last completion-source handle.
        std::weak_ptr<Detail::TaskSettlingObserver<T>> weakObserver = observer;
        std::weak_ptr<IDisposable> weakSubscription = subscription.Get();
        observer->SetRegistration(cancellationToken.RegisterOnMainThread(
            [weakObserver, weakSubscription]
            {
                auto observer = weakObserver.lock();
                if (auto subscription = weakSubscription.lock())
                    subscription->Dispose();
                if (observer)
                    observer->Cancel();
            }));
    }
    return task;
}

// Awaits the last value of `source`, as ToTask without a token.
template <typename T> Detail::ObservableAwaiter<T> operator co_await(const Observable<T>& source)
{
    return Detail::ObservableAwaiter<T>(ToTask(source));
}

} // namespace Platform::Rx
