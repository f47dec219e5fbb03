#pragma once

#include <functional>
#include <memory>

#include "Platform/Core/IDisposable.h"

namespace Platform::Rx
{

// A handle to something its owner ends explicitly: a subscription, a registration, a group of
// them. Copies share the one disposable behind them. Dropping a handle ends nothing: a
// subscription runs until it is disposed or its stream ends, so an owner keeps its handles (often
// in a CompositeDisposable) and disposes them in its end hook.
class Disposable
{
public:
    // The empty handle: disposing it does nothing.
    Disposable() = default;
    explicit Disposable(std::shared_ptr<IDisposable> disposable) : _disposable(std::move(disposable)) {}

    // A handle that runs `dispose` at the first Dispose of any of its copies, and never again.
    static Disposable Create(std::function<void()> dispose);
    static Disposable Empty() { return {}; }

    void Dispose() const;

    // The disposable behind the handle (null for the empty handle), for code that keeps
    // `IDisposable`s, such as the container.
    const std::shared_ptr<IDisposable>& Get() const { return _disposable; }

private:
    std::shared_ptr<IDisposable> _disposable;
};

} // namespace Platform::Rx
