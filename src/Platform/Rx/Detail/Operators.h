#pragma once

// The observers of the single-source operators (select, where, take, first,
// distinct-until-changed, do). Included by Observable.h.

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "Platform/Core/Exceptions.h"
#include "Platform/Rx/Detail/Sink.h"
#include "Platform/Rx/Observable.h"

namespace Platform::Rx::Detail
{

// The observer an operator puts on its source, passing notifications to the operator's
// subscriber (that subscription's sink). It ends its source through the source's sink, which it
// is given before the source is subscribed: a source that already has values delivers them
// inside Subscribe, and take or a failing selector must stop it there. It holds that sink weakly
// (the source holds it).
template <typename TIn, typename TOut>
class OperatorObserver : public IObserver<TIn>
{
public:
    explicit OperatorObserver(std::shared_ptr<Sink<TOut>> downstream) : _downstream(std::move(downstream)) {}

    void SetUpstream(std::weak_ptr<IDisposable> upstream) { _upstream = std::move(upstream); }

    void OnError(std::exception_ptr error) override { ForwardError(std::move(error)); }
    void OnCompleted() override { ForwardCompleted(); }

protected:
    // False once this operator has ended, or once its subscriber has. The subscriber may stop
    // inside a delivery that the source makes within Subscribe, before the subscriber's handle
    // can reach this operator (a take further down): the operator then ends its source itself
    // and runs none of its functions again.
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

    void ForwardNext(const TOut& value)
    {
        if (_done)
            return;
        // A local reference: the subscriber may end the chain, and with it this observer, while
        // it runs.
        auto downstream = _downstream;
        downstream->OnNext(value);
    }

    void ForwardError(std::exception_ptr error)
    {
        if (_done)
            return;
        auto downstream = End();
        downstream->OnError(std::move(error));
    }

    void ForwardCompleted()
    {
        if (_done)
            return;
        auto downstream = End();
        downstream->OnCompleted();
    }

    // The last value and the completion, after the source has been ended.
    void ForwardLast(const TOut& value)
    {
        if (_done)
            return;
        auto downstream = End();
        downstream->OnNext(value);
        downstream->OnCompleted();
    }

private:
    std::shared_ptr<Sink<TOut>> End()
    {
        _done = true;
        auto downstream = std::move(_downstream);
        _downstream = nullptr;
        if (auto upstream = _upstream.lock())
            upstream->Dispose();
        return downstream;
    }

    std::shared_ptr<Sink<TOut>> _downstream;
    std::weak_ptr<IDisposable> _upstream;
    bool _done = false;
};

// Subscribes `op` to `source` through a sink made first and handed to `op`; returns a handle
// that reaches that sink without owning it.
template <typename TIn, typename Op>
Disposable SubscribeOperator(const Observable<TIn>& source, std::shared_ptr<Op> op)
{
    auto sink = std::make_shared<Sink<TIn>>(op);
    op->SetUpstream(sink);
    source.Attach(sink);
    return MakeWeakDisposable(sink);
}

template <typename TIn, typename TOut, typename F>
class SelectObserver final : public OperatorObserver<TIn, TOut>
{
public:
    SelectObserver(std::shared_ptr<Sink<TOut>> downstream, std::shared_ptr<F> selector)
        : OperatorObserver<TIn, TOut>(std::move(downstream)), _selector(std::move(selector))
    {
    }

    void OnNext(const TIn& value) override
    {
        if (!this->IsLive())
            return;
        std::optional<TOut> result;
        std::exception_ptr error;
        try
        {
            result.emplace((*_selector)(value));
        }
        catch (...)
        {
            error = std::current_exception();
        }
        if (error)
            this->ForwardError(std::move(error));
        else
            this->ForwardNext(*result);
    }

private:
    std::shared_ptr<F> _selector;
};

template <typename T, typename F>
class WhereObserver final : public OperatorObserver<T, T>
{
public:
    WhereObserver(std::shared_ptr<Sink<T>> downstream, std::shared_ptr<F> predicate)
        : OperatorObserver<T, T>(std::move(downstream)), _predicate(std::move(predicate))
    {
    }

    void OnNext(const T& value) override
    {
        if (!this->IsLive())
            return;
        bool passes = false;
        std::exception_ptr error;
        try
        {
            passes = static_cast<bool>((*_predicate)(value));
        }
        catch (...)
        {
            error = std::current_exception();
        }
        if (error)
            this->ForwardError(std::move(error));
        else if (passes)
            this->ForwardNext(value);
    }

private:
    std::shared_ptr<F> _predicate;
};

template <typename T>
class TakeObserver final : public OperatorObserver<T, T>
{
public:
    TakeObserver(std::shared_ptr<Sink<T>> downstream, int count)
        : OperatorObserver<T, T>(std::move(downstream)), _remaining(count)
    {
    }

    void OnNext(const T& value) override
    {
        if (!this->IsLive())
            return;
        if (--_remaining == 0)
            this->ForwardLast(value);
        else
            this->ForwardNext(value);
    }

private:
    int _remaining;
};

template <typename T>
class FirstObserver final : public OperatorObserver<T, T>
{
public:
    using OperatorObserver<T, T>::OperatorObserver;

    void OnNext(const T& value) override
    {
        if (this->IsLive())
            this->ForwardLast(value);
    }

    void OnCompleted() override
    {
        auto error = std::make_exception_ptr(InvalidOperationException("Sequence contains no elements."));
        this->ForwardError(std::move(error));
    }
};

template <typename T>
class DistinctUntilChangedObserver final : public OperatorObserver<T, T>
{
public:
    using OperatorObserver<T, T>::OperatorObserver;

    void OnNext(const T& value) override
    {
        if (!this->IsLive())
            return;
        bool same = false;
        std::exception_ptr error;
        try
        {
            same = _last.has_value() && *_last == value;
            if (!same)
                _last = value;
        }
        catch (...)
        {
            error = std::current_exception();
        }
        if (error)
            this->ForwardError(std::move(error));
        else if (!same)
            this->ForwardNext(value);
    }

private:
    std::optional<T> _last;
};

template <typename T>
struct DoCallbacks
{
    std::function<void(const T&)> onNext;
    std::function<void(std::exception_ptr)> onError;
    std::function<void()> onCompleted;
};

template <typename T>
class DoObserver final : public OperatorObserver<T, T>
{
public:
    DoObserver(std::shared_ptr<Sink<T>> downstream, std::shared_ptr<DoCallbacks<T>> callbacks)
        : OperatorObserver<T, T>(std::move(downstream)), _callbacks(std::move(callbacks))
    {
    }

    void OnNext(const T& value) override
    {
        if (!this->IsLive())
            return;
        if (auto error = Run(_callbacks->onNext, value))
            this->ForwardError(std::move(error));
        else
            this->ForwardNext(value);
    }

    void OnError(std::exception_ptr error) override
    {
        if (!this->IsLive())
            return;
        // A callback that fails on the error passes its own error on instead.
        if (auto callbackError = Run(_callbacks->onError, error))
            error = std::move(callbackError);
        this->ForwardError(std::move(error));
    }

    void OnCompleted() override
    {
        if (!this->IsLive())
            return;
        if (auto error = Run(_callbacks->onCompleted))
            this->ForwardError(std::move(error));
        else
            this->ForwardCompleted();
    }

private:
    template <typename Callback, typename... Args>
    static std::exception_ptr Run(const Callback& callback, const Args&... args)
    {
        if (!callback)
            return nullptr;
        try
        {
            callback(args...);
        }
        catch (...)
        {
            return std::current_exception();
        }
        return nullptr;
    }

    std::shared_ptr<DoCallbacks<T>> _callbacks;
};

} // namespace Platform::Rx::Detail
