/*
 * Attaches a state object to a source and, when that source finishes or fails, can attach the same
 * subscriber to a second stream. Start routes the source through a forwarding observer into the
 * OnSource hooks; there a derived state either emits downstream or asks its function for a
 * continuation and passes it to Continue, whose notifications go directly to the Emit methods.
 * Errors, completions and Dispose all pass through End, which sets _done, so the subscriber gets
 * at most one final notification. A shared_ptr must own the state before Start, because both
 * stages call shared_from_this.
 */
#pragma once

// The two operators that move a subscriber from its source to a second stream: continuation on
// the last value (ContinueWith) and continuation on the error (Catch). Included by Observable.h.

#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "Platform/Rx/Detail/Sink.h"
#include "Platform/Rx/Observable.h"

namespace Platform::Rx::Detail
{

// One subscription of a two-stage operator. The source's sink and, later, the continuation's
// sink each hold this state through a small forwarding observer; the state holds both sinks
// weakly, so the handle given out (weak as well) can end whichever stage is running.
template <typename TSource, typename TResult>
class TwoStageState : public IDisposable, public std::enable_shared_from_this<TwoStageState<TSource, TResult>>
{
public:
    explicit TwoStageState(std::shared_ptr<Sink<TResult>> downstream) : _downstream(std::move(downstream)) {}

    void Start(const Observable<TSource>& source)
    {
        auto observer = std::make_shared<SourceObserver>(this->shared_from_this());
        auto sink = std::make_shared<Sink<TSource>>(std::move(observer));
        // Recorded before Attach, since the source may deliver inside it and End must already be
        // able to reach this sink. The local shared_ptr keeps the sink alive meanwhile.
        _source = sink;
        source.Attach(sink);
    }

    void Dispose() override { End(); }

protected:
    virtual void OnSourceNext(const TSource& value) = 0;
    virtual void OnSourceError(std::exception_ptr error) = 0;
    virtual void OnSourceCompleted() = 0;

    // False once this operator has ended, or once its subscriber has (see OperatorObserver);
    // then it ends its running stage and obtains no continuation.
    bool IsLive()
    {
        if (_done)
            return false;
        if (_downstream->IsStopped())
        {
            End();
            return false;
        }
        return true;
    }

    // Subscribes the subscriber to `continuation` in place of the source.
    void Continue(const Observable<TResult>& continuation)
    {
        // The selector or handler has just run and may have disposed this subscription; its
        // continuation is then dropped without being subscribed.
        if (!IsLive())
            return;
        auto observer = std::make_shared<ContinuationObserver>(this->shared_from_this());
        auto sink = std::make_shared<Sink<TResult>>(std::move(observer));
        _continuation = sink;
        continuation.Attach(sink);
    }

    void EmitNext(const TResult& value)
    {
        if (!IsLive())
            return;
        // The subscriber may dispose this operator during the call, which empties _downstream; the
        // local copy keeps the sink alive until OnNext returns.
        auto downstream = _downstream;
        downstream->OnNext(value);
    }

    void EmitError(std::exception_ptr error)
    {
        if (_done)
            return;
        // End comes first, so the stages are disposed and _done is set before the subscriber
        // reacts; anything it triggers in here is ignored.
        auto downstream = End();
        downstream->OnError(std::move(error));
    }

    void EmitCompleted()
    {
        if (_done)
            return;
        auto downstream = End();
        downstream->OnCompleted();
    }

private:
    class SourceObserver final : public IObserver<TSource>
    {
    public:
        explicit SourceObserver(std::shared_ptr<TwoStageState> state) : _state(std::move(state)) {}
        void OnNext(const TSource& value) override { _state->OnSourceNext(value); }
        void OnError(std::exception_ptr error) override { _state->OnSourceError(std::move(error)); }
        void OnCompleted() override { _state->OnSourceCompleted(); }

    private:
        std::shared_ptr<TwoStageState> _state;
    };

    class ContinuationObserver final : public IObserver<TResult>
    {
    public:
        explicit ContinuationObserver(std::shared_ptr<TwoStageState> state) : _state(std::move(state)) {}
        void OnNext(const TResult& value) override { _state->EmitNext(value); }
        void OnError(std::exception_ptr error) override { _state->EmitError(std::move(error)); }
        void OnCompleted() override { _state->EmitCompleted(); }

    private:
        std::shared_ptr<TwoStageState> _state;
    };

    // Hands the subscriber over for one last notification. A second call returns null, so callers
    // that use the result check _done first; Dispose ignores it and notifies nobody.
    std::shared_ptr<Sink<TResult>> End()
    {
        _done = true;
        auto downstream = std::move(_downstream);
        _downstream = nullptr;
        if (auto source = _source.lock())
            source->Dispose();
        if (auto continuation = _continuation.lock())
            continuation->Dispose();
        return downstream;
    }

    // Non-null until End, so _done must be tested before this is dereferenced.
    std::shared_ptr<Sink<TResult>> _downstream;
    std::weak_ptr<IDisposable> _source;
    std::weak_ptr<IDisposable> _continuation;
    bool _done = false;
};

// For a source giving 1, 2, 3 and then completing, the selector runs once, with 3. A source error
// skips the selector and goes to the subscriber.
template <typename T, typename R, typename F>
class ContinueWithState final : public TwoStageState<T, R>
{
public:
    ContinueWithState(std::shared_ptr<Sink<R>> downstream, std::shared_ptr<F> selector)
        : TwoStageState<T, R>(std::move(downstream)), _selector(std::move(selector))
    {
    }

protected:
    // Only the last value counts.
    void OnSourceNext(const T& value) override
    {
        if (this->IsLive())
            _last = value;
    }

    void OnSourceError(std::exception_ptr error) override { this->EmitError(std::move(error)); }

    void OnSourceCompleted() override
    {
        if (!this->IsLive())
            return;
        // A source that completed without a value has nothing to continue on, so the selector is
        // not called.
        if (!_last)
        {
            this->EmitCompleted();
            return;
        }
        auto last = std::move(*_last);
        _last.reset();
        std::optional<Observable<R>> continuation;
        std::exception_ptr error;
        // Only the selector call is guarded: an exception thrown while emitting or attaching must
        // not be taken for a selector failure.
        try
        {
            continuation.emplace((*_selector)(last));
        }
        catch (...)
        {
            error = std::current_exception();
        }
        if (error)
            this->EmitError(std::move(error));
        else
            this->Continue(*continuation);
    }

private:
    std::shared_ptr<F> _selector;
    std::optional<T> _last;
};

// Values pass through until the source fails. With 1, 2, error and a handler returning a stream of
// 9, the subscriber receives 1, 2, 9 and the completion. An error from the continuation goes
// straight downstream, so the handler runs at most once.
template <typename T, typename F>
class CatchState final : public TwoStageState<T, T>
{
public:
    CatchState(std::shared_ptr<Sink<T>> downstream, std::shared_ptr<F> handler)
        : TwoStageState<T, T>(std::move(downstream)), _handler(std::move(handler))
    {
    }

protected:
    void OnSourceNext(const T& value) override { this->EmitNext(value); }
    void OnSourceCompleted() override { this->EmitCompleted(); }

    void OnSourceError(std::exception_ptr error) override
    {
        if (!this->IsLive())
            return;
        std::optional<Observable<T>> continuation;
        std::exception_ptr handlerError;
        try
        {
            continuation.emplace((*_handler)(std::move(error)));
        }
        catch (...)
        {
            handlerError = std::current_exception();
        }
        // A handler that throws replaces the source's error with its own.
        if (handlerError)
            this->EmitError(std::move(handlerError));
        else
            this->Continue(*continuation);
    }

private:
    std::shared_ptr<F> _handler;
};

} // namespace Platform::Rx::Detail
