#pragma once

// Handles and their owners: how everything that runs later is ended.
//
// A `Disposable` is the handle of something that runs until it is ended: a subscription, a
// listener of an event, a handler of server calls, a frame hook, a timer, a countdown. Disposing
// it ends that at once, also from inside that thing's own call; copies share the one disposable
// behind them, and disposing twice does nothing the second time. Dropping a handle ends nothing:
// what it holds runs on until its source ends.
//
// THE RULE: every handle has an owner, visibly in the code, and the owner's end ends it.
//   handle.AddTo(owner)             an owner that disposes it at its own end: a component (ended
//                                   in its object's destroy step, after OnDestroy), a presenter
//                                   (ended with its view), a CompositeDisposable (ended when it
//                                   is disposed or destroyed). See IDisposableOwner.
//   a field                         of a class that disposes it in its end hook or destructor; a
//                                   SerialDisposable field does that by itself when destroyed.
//   handle.LivesAsLongAsItsSource() the rare handle meant to run until its source ends (a stream
//                                   that completes by itself, an event of an object that also owns
//                                   the listener's captures). It ends nothing and says so: grep
//                                   for it when something outlives its object.
// Functions that return a handle are `[[nodiscard]]` (the type is), and every build makes an
// unused result an error (-Werror=unused-result), so a handle dropped without one of these forms
// does not compile. A cast to void compiles too, and is never the way.
//
// Main thread, like everything these handles end; the owners assert it.

#include "Platform/Core/IDisposable.h"

#include <functional>
#include <memory>

namespace Platform
{

class IDisposableOwner;

class [[nodiscard]] Disposable
{
public:
    // The empty handle: disposing it does nothing.
    Disposable() = default;
    explicit Disposable(std::shared_ptr<IDisposable> disposable) : _disposable(std::move(disposable)) {}

    // A handle that runs `dispose` at the first Dispose of any of its copies, and never again.
    static Disposable Create(std::function<void()> dispose);
    static Disposable Empty() { return {}; }

    void Dispose() const;

    // Hands the handle to `owner`, which disposes it at its own end (at once when that end has
    // passed already).
    void AddTo(IDisposableOwner& owner) const;
    // Lets the handle go without an owner: what it holds runs until its source ends (see the
    // rule above). Ends nothing.
    void LivesAsLongAsItsSource() const noexcept {}

    // The disposable behind the handle (null for the empty handle), for code that keeps
    // `IDisposable`s, such as the container.
    const std::shared_ptr<IDisposable>& Get() const { return _disposable; }

private:
    std::shared_ptr<IDisposable> _disposable;
};

// Something that ends the handles given to it with its own end (see the rule above).
class IDisposableOwner
{
public:
    virtual ~IDisposableOwner() = default;

    // Keeps `handle` and disposes it at the owner's end; disposes it at once when the owner has
    // already ended. Called through Disposable::AddTo.
    virtual void AdoptDisposable(Disposable handle) = 0;
};

} // namespace Platform
