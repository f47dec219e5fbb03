#pragma once

#include "Api/Firebase/FirebaseAppDependencyStatus.h"
#include "Platform/Tasks/Task.h"

namespace Drapo::Api::Firebase
{

// The outside services' application object: the device's dependency check and the SDK's log
// level. Main thread only.
class IFirebaseApp
{
public:
    virtual ~IFirebaseApp() = default;

    // Checks (and where it can, repairs) what the services need on the device. Always completes
    // with a status, also when the check itself fails (that is a status other than Available).
    virtual Platform::Task<FirebaseAppDependencyStatus> CheckAndFixDependencies() = 0;
    virtual void SetDebugLogLevel() = 0;
};

} // namespace Drapo::Api::Firebase
