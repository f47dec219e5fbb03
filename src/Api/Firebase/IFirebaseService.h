#pragma once

#include "Platform/Tasks/Task.h"

namespace Drapo::Api::Firebase
{

// A service whose set-up needs the outside services: it registers with the start-up
// (IFirebaseServicesInitializer::AddInstaller) and is installed once their dependency check has
// passed.
class IFirebaseService
{
public:
    virtual ~IFirebaseService() = default;

    virtual Platform::Task<> Install() = 0;
};

} // namespace Drapo::Api::Firebase
