#pragma once

#include "Api/Firebase/IFirebaseServiceLocator.h"

#include <memory>

namespace Framework::Firebase
{

// Hands the one locator of the outside services' wrappers to code that the container does not
// build (the logger), so that it reaches the same wrapper objects as the container's services.
// The locator is made at the first read and kept until `Reset`. Any thread (the logger reads it
// from whichever thread logs): the cache is guarded by a lock.
class FirebaseServiceLocator
{
public:
    static std::shared_ptr<Drapo::Api::Firebase::IFirebaseServiceLocator> Instance();
    // Drops the cached locator: the next read makes a new one with new wrappers (a new
    // application context, test fixtures).
    static void Reset();
};

} // namespace Framework::Firebase
