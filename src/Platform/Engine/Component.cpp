/*
 * Takes a component from destruction to the release of its memory: hooks run first, then its owned
 * handles are disposed, then references to it read as gone, and last the life cycle takes
 * ownership. Flags set on the way make nested destroy calls return early and late handles end at
 * once.
 */
#include "Platform/Engine/Component.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Engine/Detail/ChangeStamps.h"
#include "Platform/Engine/Detail/LifeCycle.h"
#include "Platform/Engine/GameObject.h"

#include <algorithm>
#include <utility>

namespace Platform::Engine
{

Component::~Component()
{
    if (!_handlesEnded)
        for (const auto& handle : std::exchange(_ownedHandles, {}))
            handle.Dispose();
}

Transform& Component::GetTransform() const
{
    return _gameObject->GetTransform();
}

std::string Component::Name() const
{
    return _gameObject != nullptr ? _gameObject->Name() : std::string();
}

void Component::DestroyNow()
{
    if (_destroying || _destroyed || _gameObject->_destroying)
        return;
    if (_gameObject->_transform == this)
        throw InvalidOperationException("Can't destroy the transform of " + Name() +
                                        ": destroy the game object instead.");
    // Keeps the life cycle's depth above zero, so that Bury below can't free this component while
    // its own method still runs.
    Detail::LifeCycle::Scope scope;
    Detail::ChangeStamps::Mark(*this);
    // Set before the refresh, which reads it and so takes a live behaviour through OnDisable ahead
    // of OnDestroy.
    _destroying = true;
    RefreshLifeCycle();
    RunDestroyHooks();
    DisposeOwnedHandles();
    _destroyed = true;
    Detail::LifeCycle::KillHandles(*this);

    // Searched only after the hooks, since they may change this vector and invalidate an earlier
    // iterator.
    auto& components = _gameObject->_components;
    auto found = std::find_if(components.begin(), components.end(),
                              [this](const std::unique_ptr<Component>& c) { return c.get() == this; });
    // The game object may have begun its own destruction from this component's hooks; it then
    // frees this component with itself.
    if (found == components.end() || _gameObject->_destroying)
        return;
    auto owned = std::move(*found);
    components.erase(found);
    Detail::LifeCycle::Require().Bury(std::move(owned));
}

void Component::AdoptDisposable(Disposable handle)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    if (_handlesEnded || _destroyed)
    {
        handle.Dispose();
        return;
    }
    _ownedHandles.push_back(std::move(handle));
}

void Component::DisposeOwnedHandles()
{
    _handlesEnded = true;
    // Taken out first: a disposal may add a handle (disposed at once) or destroy other objects.
    auto handles = std::exchange(_ownedHandles, {});
    // CallHook logs a disposal that throws, so the remaining handles are still disposed.
    for (const auto& handle : handles)
        Detail::LifeCycle::CallHook(*this, [&handle] { handle.Dispose(); });
}

} // namespace Platform::Engine
