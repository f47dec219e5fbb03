#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/Core/Assert.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Core/Unit.h"
#include "Platform/Rx/Detail/AnonymousObserver.h"
#include "Platform/Rx/Detail/Sink.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Rx/IObserver.h"

namespace Platform::Rx
{

template <typename T>
class Observable;

namespace Detail
{
template <typename O>
struct ObservableTraits
{
    static constexpr bool IsObservable = false;
};
template <typename T>
struct ObservableTraits<Observable<T>>
{
    static constexpr bool IsObservable = true;
    using ValueType = T;
};

// The operators' observers and states (Detail/Operators.h, Continuation.h, Combine.h).
template <typename TIn, typename TOut, typename F>
class SelectObserver;
template <typename T, typename F>
class WhereObserver;
template <typename T>
class TakeObserver;
template <typename T>
class FirstObserver;
template <typename T>
class DistinctUntilChangedObserver;
template <typename T>
struct DoCallbacks;
template <typename T>
class DoObserver;
template <typename T, typename R, typename F>
class ContinueWithState;
template <typename T, typename F>
class CatchState;
template <typename T>
class MergeState;
template <typename T>
class AmbState;
template <typename TIn, typename Op>
Disposable SubscribeOperator(const Observable<TIn>& source, std::shared_ptr<Op> op);
} // namespace Detail

// True for `Observable<T>` of any T.
template <typename O>
concept ObservableType = Detail::ObservableTraits<std::remove_cvref_t<O>>::IsObservable;

// A stream of values of T: a cheap, copyable handle over a subscribe function. Every Subscribe
// runs the function for a new subscription; a source that already has its values (`Return`, a
// behaviour subject, a finished command) delivers them inside Subscribe. The handle that
// Subscribe returns ends that one subscription; after it is disposed, or after the stream's end,
// the observer hears nothing more. Main thread only.
//
// Errors travel as `std::exception_ptr` and end the stream. An error raised by an operator's own
// function (a selector, a predicate, a continuation) becomes the stream's error; an error raised
// by a subscriber's handler goes back to whoever delivered the value, as it would from any call.
template <typename T>
class Observable
{
public:
    using ValueType = T;
    // Called with the subscription's sink, an `IObserver<T>` that operators can also ask whether
    // its subscriber has already stopped.
    using SubscribeFunction = std::function<Disposable(const std::shared_ptr<Detail::Sink<T>>&)>;

    // An observable without a subscribe function; subscribing to it is a misuse.
    Observable() = default;

    // `subscribe` runs at every Subscribe with that subscription's observer (it may take it as
    // `const std::shared_ptr<IObserver<T>>&`) and returns the handle that ends what it started.
    // It should not keep the observer alive through that handle: whoever delivers holds the
    // observer (see Detail::Sink).
    template <typename F>
        requires std::is_invocable_r_v<Disposable, F&, const std::shared_ptr<Detail::Sink<T>>&>
    static Observable Create(F subscribe)
    {
        Observable observable;
        observable._subscribe = std::make_shared<const SubscribeFunction>(std::move(subscribe));
        return observable;
    }

    // One value and the completion, inside Subscribe.
    static Observable Return(T value)
    {
        return Create([value = std::move(value)](const auto& observer) {
            observer->OnNext(value);
            observer->OnCompleted();
            return Disposable();
        });
    }

    static Observable Empty()
    {
        return Create([](const auto& observer) {
            observer->OnCompleted();
            return Disposable();
        });
    }

    static Observable Never()
    {
        return Create([](const auto&) { return Disposable(); });
    }

    static Observable Throw(std::exception_ptr error)
    {
        PLATFORM_ASSERT(error, "Observable::Throw without an error");
        return Create([error = std::move(error)](const auto& observer) {
            observer->OnError(error);
            return Disposable();
        });
    }

    // The values of every source as they come, subscribed in order; completes when all have
    // completed, fails at the first error (ending the others). No sources: completes at once.
    static Observable Merge(std::vector<Observable> sources)
    {
        return Create([sources = std::move(sources)](const auto& observer) {
            auto state = std::make_shared<Detail::MergeState<T>>(observer);
            state->Start(sources);
            return Detail::MakeWeakDisposable(state);
        });
    }

    Disposable Subscribe(std::shared_ptr<IObserver<T>> observer) const
    {
        PLATFORM_ASSERT_MAIN_THREAD();
        PLATFORM_ASSERT(observer, "Subscribe without an observer");
        auto sink = std::make_shared<Detail::Sink<T>>(std::move(observer));
        Attach(sink);
        return Disposable(std::move(sink));
    }

    // Any callback may be empty. An error that finds no error handler is logged by the engine's
    // default logger (a cancellation is not).
    Disposable Subscribe(std::function<void(const T&)> onNext,
                         std::function<void(std::exception_ptr)> onError = nullptr,
                         std::function<void()> onCompleted = nullptr) const
    {
        return Subscribe(std::make_shared<Detail::AnonymousObserver<T>>(std::move(onNext), std::move(onError),
                                                                         std::move(onCompleted)));
    }

    // Runs the subscribe function for a subscription that the caller made beforehand. This is
    // how operators subscribe upstream: their sink exists before the source can deliver, so
    // they can end the source from inside a delivery that happens within Subscribe.
    void Attach(const std::shared_ptr<Detail::Sink<T>>& sink) const
    {
        PLATFORM_ASSERT(_subscribe, "subscribed to an observable that has no subscribe function");
        // A local reference: the subscribe function may destroy the object that holds this handle.
        auto subscribe = _subscribe;
        sink->SetUpstream((*subscribe)(sink));
    }

    template <typename F>
        requires std::invocable<F&, const T&>
    auto Select(F selector) const -> Observable<std::decay_t<std::invoke_result_t<F&, const T&>>>
    {
        using R = std::decay_t<std::invoke_result_t<F&, const T&>>;
        auto shared = std::make_shared<F>(std::move(selector));
        return Observable<R>::Create([source = *this, shared](const auto& observer) {
            auto op = std::make_shared<Detail::SelectObserver<T, R, F>>(observer, shared);
            return Detail::SubscribeOperator(source, std::move(op));
        });
    }

    template <typename F>
        requires std::predicate<F&, const T&>
    Observable Where(F predicate) const
    {
        auto shared = std::make_shared<F>(std::move(predicate));
        return Create([source = *this, shared](const auto& observer) {
            auto op = std::make_shared<Detail::WhereObserver<T, F>>(observer, shared);
            return Detail::SubscribeOperator(source, std::move(op));
        });
    }

    // The first `count` values, then the completion; the source is ended as the last one
    // arrives. Take(0) completes without subscribing to the source.
    Observable Take(int count) const
    {
        if (count < 0)
            throw ArgumentOutOfRangeException("Take: count must not be negative.");
        if (count == 0)
            return Empty();
        return Create([source = *this, count](const auto& observer) {
            auto op = std::make_shared<Detail::TakeObserver<T>>(observer, count);
            return Detail::SubscribeOperator(source, std::move(op));
        });
    }

    // The first value, then the completion. A source that completes without a value fails with
    // InvalidOperationException.
    Observable First() const
    {
        return Create([source = *this](const auto& observer) {
            return Detail::SubscribeOperator(source, std::make_shared<Detail::FirstObserver<T>>(observer));
        });
    }

    // Drops a value equal to the one passed on before it.
    Observable DistinctUntilChanged() const
        requires std::equality_comparable<T>
    {
        return Create([source = *this](const auto& observer) {
            auto op = std::make_shared<Detail::DistinctUntilChangedObserver<T>>(observer);
            return Detail::SubscribeOperator(source, std::move(op));
        });
    }

    // Runs the callbacks as the notifications pass, before passing them on. A callback's error
    // becomes the stream's error.
    Observable Do(std::function<void(const T&)> onNext,
                  std::function<void(std::exception_ptr)> onError = nullptr,
                  std::function<void()> onCompleted = nullptr) const
    {
        auto callbacks = std::make_shared<Detail::DoCallbacks<T>>(
            Detail::DoCallbacks<T>{std::move(onNext), std::move(onError), std::move(onCompleted)});
        return Create([source = *this, callbacks](const auto& observer) {
            auto op = std::make_shared<Detail::DoObserver<T>>(observer, callbacks);
            return Detail::SubscribeOperator(source, std::move(op));
        });
    }

    // On the source's error, continues with the stream that `handler` makes of the error.
    template <typename F>
        requires std::is_invocable_r_v<Observable, F&, std::exception_ptr>
    Observable Catch(F handler) const
    {
        auto shared = std::make_shared<F>(std::move(handler));
        return Create([source = *this, shared](const auto& observer) {
            auto state = std::make_shared<Detail::CatchState<T, F>>(observer, shared);
            state->Start(source);
            return Detail::MakeWeakDisposable(state);
        });
    }

    // Continuation on the last value: keeps the source's values, and when the source completes
    // after at least one, hands the last one to `selector` and continues with the stream it
    // returns (its values, end and error go to the subscriber). A source that completes without
    // a value completes the result without calling `selector`; a source's error is passed on
    // without calling it; an error raised by `selector` is the result's error.
    template <typename F>
        requires std::invocable<F&, const T&> && ObservableType<std::invoke_result_t<F&, const T&>>
    auto ContinueWith(F selector) const -> std::decay_t<std::invoke_result_t<F&, const T&>>
    {
        using Result = std::decay_t<std::invoke_result_t<F&, const T&>>;
        using R = typename Result::ValueType;
        auto shared = std::make_shared<F>(std::move(selector));
        return Result::Create([source = *this, shared](const auto& observer) {
            auto state = std::make_shared<Detail::ContinueWithState<T, R, F>>(observer, shared);
            state->Start(source);
            return Detail::MakeWeakDisposable(state);
        });
    }

    // The same, continuing with a stream made beforehand (subscribed only when the source has
    // completed after a value).
    template <typename R>
    Observable<R> ContinueWith(Observable<R> continuation) const
    {
        return ContinueWith([continuation = std::move(continuation)](const T&) { return continuation; });
    }

    Observable Merge(Observable other) const
    {
        return Merge(std::vector<Observable>{*this, std::move(other)});
    }

    // The first of two: whichever stream notifies first (a value, an error or the completion)
    // is followed to its end and the other is ended. This one is subscribed first; when it
    // notifies inside Subscribe, `other` is never subscribed.
    Observable Amb(Observable other) const
    {
        return Create([first = *this, second = std::move(other)](const auto& observer) {
            auto state = std::make_shared<Detail::AmbState<T>>(observer);
            state->Start(first, second);
            return Detail::MakeWeakDisposable(state);
        });
    }

private:
    std::shared_ptr<const SubscribeFunction> _subscribe;
};

} // namespace Platform::Rx

#include "Platform/Rx/Detail/Combine.h"
#include "Platform/Rx/Detail/Continuation.h"
#include "Platform/Rx/Detail/Operators.h"
