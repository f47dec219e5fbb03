#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "Platform/Core/IDisposable.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Rx/Detail/SubjectCore.h"
#include "Platform/Rx/Observable.h"

namespace Platform::Rx::Detail
{

// What both reactive properties offer: a current value that a new subscriber receives inside
// Subscribe, then the values set later (by each property's own rule), and Dispose, which
// completes the subscribers. After Dispose a set still stores the value but notifies nobody, and
// a new subscriber receives only the completion.
template <typename T>
class PropertyHandle : public IDisposable
{
public:
    PropertyHandle(const PropertyHandle&) = delete;
    PropertyHandle& operator=(const PropertyHandle&) = delete;

    const T& Value() const { return _core->Value(); }

    void Dispose() override
    {
        auto core = _core;
        core->OnCompleted();
    }

    bool HasObservers() const { return _core->HasObservers(); }

    Observable<T> AsObservable() const { return _observable; }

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
    explicit PropertyHandle(T value)
        : _core(std::make_shared<BehaviorCore<T>>(std::move(value))),
          _observable(Observable<T>::Create(
              [core = _core](const std::shared_ptr<Sink<T>>& observer) { return core->Subscribe(observer); }))
    {
    }

    // Stores the value and notifies every subscriber.
    void Notify(T value)
    {
        PLATFORM_ASSERT_MAIN_THREAD();
        // A local reference: a subscriber may destroy the property's owner while it runs.
        auto core = _core;
        core->Set(std::move(value));
    }

private:
    std::shared_ptr<BehaviorCore<T>> _core;
    Observable<T> _observable;
};

} // namespace Platform::Rx::Detail
