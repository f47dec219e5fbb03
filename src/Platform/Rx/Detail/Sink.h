#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "Platform/Core/IDisposable.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Rx/IObserver.h"

namespace Platform::Rx::Detail
{

// One subscription: stands between a source and its observer and keeps the rules of a stream.
// After the end or after Dispose the observer hears nothing more, also when the observer
// disposes it from inside one of its own calls. The end and Dispose release the observer and
// dispose the source's handle; a handle that arrives after the end (a source that ends inside
// its own Subscribe) is disposed as it arrives.
//
// Ownership: the source holds the sink while it may deliver (a subject's list, a running task);
// the sink holds its observer. Nothing in a chain holds a sink strongly against that direction,
// so a chain that can no longer deliver frees itself even when nobody disposed it.
template <typename T>
class Sink final : public IObserver<T>, public IDisposable
{
public:
    explicit Sink(std::shared_ptr<IObserver<T>> observer) : _observer(std::move(observer)) {}

    bool IsStopped() const { return _stopped; }

    void SetUpstream(Disposable upstream)
    {
        if (_stopped)
            upstream.Dispose();
        else
            _upstream = std::move(upstream);
    }

    void OnNext(const T& value) override
    {
        if (_stopped)
            return;
        // A local reference: the observer may dispose this sink, which releases it, while it runs.
        auto observer = _observer;
        observer->OnNext(value);
    }

    void OnError(std::exception_ptr error) override
    {
        if (_stopped)
            return;
        auto observer = Stop();
        observer->OnError(std::move(error));
    }

    void OnCompleted() override
    {
        if (_stopped)
            return;
        auto observer = Stop();
        observer->OnCompleted();
    }

    void Dispose() override { Stop(); }

private:
    // NOTE: the source's handle is disposed before the observer hears the end, so that an
    // observer that acts on the source from its end handler is no longer registered there.
    std::shared_ptr<IObserver<T>> Stop()
    {
        _stopped = true;
        auto observer = std::move(_observer);
        _observer = nullptr;
        auto upstream = std::move(_upstream);
        _upstream = {};
        upstream.Dispose();
        return observer;
    }

    std::shared_ptr<IObserver<T>> _observer;
    Disposable _upstream;
    bool _stopped = false;
};

// A handle that reaches its disposable without keeping it alive (see Sink: what a source no
// longer holds needs no disposing).
class WeakDisposable final : public IDisposable
{
public:
    explicit WeakDisposable(std::weak_ptr<IDisposable> target) : _target(std::move(target)) {}

    void Dispose() override
    {
        if (auto target = _target.lock())
            target->Dispose();
        _target.reset();
    }

private:
    std::weak_ptr<IDisposable> _target;
};

inline Disposable MakeWeakDisposable(const std::shared_ptr<IDisposable>& target)
{
    return Disposable(std::make_shared<WeakDisposable>(target));
}

} // namespace Platform::Rx::Detail
