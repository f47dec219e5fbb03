/*
 * Keeps one lazily made locator, and the container handle it is built from, in a single state
 * guarded by one mutex. Instance builds the locator when none is cached; SetDIContainer and Reset
 * drop it, so the next read builds afresh.
 */
#include "Framework/Firebase/FirebaseServiceLocator.h"

#include "Framework/Firebase/MobileFirebaseServiceLocator.h"
#include "Platform/Core/MainThread.h"

#include <mutex>

namespace Framework::Firebase
{

namespace
{

struct State
{
    std::mutex mutex;
    std::shared_ptr<const FirebaseContainer> container;
    std::shared_ptr<Drapo::Api::Firebase::IFirebaseServiceLocator> instance;
};

State& GetState()
{
    static State state;
    return state;
}

} // namespace

std::shared_ptr<Drapo::Api::Firebase::IFirebaseServiceLocator> FirebaseServiceLocator::Instance()
{
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    // Built under the lock, so two threads arriving together get the same locator. The mutex is
    // not recursive: the constructor must not call Instance. Before SetDIContainer it receives a
    // null container handle.
    if (!state.instance)
        state.instance = std::make_shared<MobileFirebaseServiceLocator>(state.container);
    return state.instance;
}

void FirebaseServiceLocator::SetDIContainer(Platform::DI::DiContainer& container)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    auto handles = std::make_shared<const FirebaseContainer>(container);
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    state.container = std::move(handles);
    state.instance.reset();
}

void FirebaseServiceLocator::Reset()
{
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    state.container.reset();
    state.instance.reset();
}

} // namespace Framework::Firebase
