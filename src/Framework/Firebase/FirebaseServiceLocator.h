#pragma once

#include "Api/Firebase/IFirebaseServiceLocator.h"
#include "Platform/DI/Forward.h"

#include <memory>

namespace Framework::Firebase
{

// Hands the one locator of the outside services' wrappers to code that the container does not
// build (the logger), so that it reaches the same wrapper objects as the container's services.
// The locator is made at the first read of `Instance` and kept until the container is set again
// or `Reset`. The composition root sets the container first thing, before `BindFirebase` and
// before any installer runs. Any thread may read `Instance` (the logger reads it from whichever
// thread logs): the cache is guarded by a lock; `SetDIContainer` is main-thread only.
class FirebaseServiceLocator
{
public:
    static std::shared_ptr<Drapo::Api::Firebase::IFirebaseServiceLocator> Instance();
    // Keeps (weakly) the container that the locator resolves its later wrappers from, and drops
    // the cached locator: the next read makes a new one with new wrappers.
    static void SetDIContainer(Platform::DI::DiContainer& container);
    // Drops the container and the cached locator (test fixtures).
    static void Reset();
};

} // namespace Framework::Firebase
