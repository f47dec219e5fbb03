#pragma once

#include "Api/Firebase/IFirebaseService.h"
#include "Platform/Tasks/Task.h"

#include <memory>

namespace Drapo::Api::Firebase
{

// The outside services' start-up: the dependency check once per boot, then the registered
// services installed one at a time in registration order. Main thread only.
class IFirebaseServicesInitializer
{
public:
    virtual ~IFirebaseServicesInitializer() = default;

    // True once a dependency check has failed; never false again in the run.
    virtual bool InitializationFailed() const = 0;
    // Queues `service` for installation and starts an installation run; the task ends with that
    // run, or at once when runs are locked (before a passed check, after a failed one, or while
    // another run goes on: the service then waits in the queue).
    virtual Platform::Task<> AddInstaller(std::shared_ptr<IFirebaseService> service) = 0;
    // Runs the dependency check and, when it passed, the installation run.
    virtual Platform::Task<> Initialize() = 0;
};

} // namespace Drapo::Api::Firebase
