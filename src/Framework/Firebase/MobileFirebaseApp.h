#pragma once

#include "Api/Firebase/IFirebaseApp.h"

namespace Framework::Firebase
{

// The application wrapper over the SDK. The SDK's check may end with a failure instead of a
// status: the wrapper answers `UnavailableOther` for it (with a warning line naming the failure),
// so that the start-up always gets a status and treats it as a failed check.
class MobileFirebaseApp final : public Drapo::Api::Firebase::IFirebaseApp
{
public:
    static constexpr const char* LogTag = "MobileFirebaseApp";

    Platform::Task<Drapo::Api::Firebase::FirebaseAppDependencyStatus> CheckAndFixDependencies() override;
    void SetDebugLogLevel() override;
};

} // namespace Framework::Firebase
