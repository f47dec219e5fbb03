#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "Platform/Core/IDisposable.h"
#include "Platform/Rx/Detail/SubjectCore.h"
#include "Platform/Rx/Observable.h"

namespace Platform::Rx::Detail
{

// What every subject object offers over its core: the stream side (AsObservable, Subscribe),
// the observer side (AsObserver, the end) and Dispose. The object owns one reference to the
// core; observables, observers and subscriptions made from it share the core, so they stay
// valid after the object is gone (an observable of a destroyed subject simply stays silent).
template <typename T, typename Core>
class SubjectHandle : public IObserver<T>, public IDisposable
{
public:
    SubjectHandle(const SubjectHandle&) = delete;
    SubjectHandle& operator=(const SubjectHandle&) = delete;

    void OnError(std::exception_ptr error) override
    {
        auto core = _core;
        core->OnError(std::move(error));
    }

    void OnCompleted() override
    {
        auto core = _core;
        core->OnCompleted();
    }

    // Drops every observer without a notification. Afterwards notifying or subscribing throws
    // ObjectDisposedException. Disposing twice does nothing more.
    void Dispose() override { _core->Dispose(); }

    bool HasObservers() const { return _core->HasObservers(); }

    Observable<T> AsObservable() const { return _observable; }
    // The subject as an observer that can be subscribed to another stream.
    std::shared_ptr<IObserver<T>> AsObserver() const { return _core; }

    Disposable Subscribe(std::shared_ptr<IObserver<T>> observer) const
    {
        return _observable.Subscribe(std::move(observer));
    }

    Disposable Subscribe(std::function<void(const T&)> onNext,
                         std::function<void(std::exception_ptr)> onError = nullptr,
                         std::function<void()> onCompleted = nullptr) const
    {
        return _observable.Subscribe(std::move(onNext), std::move(onError), std::move(onCompleted));
    }

protected:
    explicit SubjectHandle(std::shared_ptr<Core> core)
        : _core(std::move(core)),
          _observable(Observable<T>::Create(
              [core = _core](const std::shared_ptr<Sink<T>>& observer) { return core->Subscribe(observer); }))
    {
    }

    // Notifications run on a local reference: an observer may destroy this object meanwhile.
    std::shared_ptr<Core> CoreRef() const { return _core; }

private:
    std::shared_ptr<Core> _core;
    Observable<T> _observable;
};

} // namespace Platform::Rx::Detail
