/*
 * Runs the SDK's dependency check as a coroutine and turns its outcome, a thrown failure included,
 * into a status of the game's own enum; the debug log level goes straight to the SDK.
 */
#include "Framework/Firebase/MobileFirebaseApp.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Logger.h"
#include "Platform/Sdk/Firebase/FirebaseApp.h"

namespace Framework::Firebase
{

namespace
{

using Drapo::Api::Firebase::FirebaseAppDependencyStatus;

// Takes nothing from the wrapper, so the running check does not depend on the wrapper's lifetime.
Platform::Task<FirebaseAppDependencyStatus> Check()
{
    std::exception_ptr failure;
    try
    {
        const auto status = co_await Platform::Sdk::Firebase::FirebaseApp::CheckAndFixDependenciesAsync();
        // Converted by number, not by name: both enums must give the same number to the same
        // status.
        co_return static_cast<FirebaseAppDependencyStatus>(static_cast<int32_t>(status));
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    Platform::DefaultLogger().LogWarning(MobileFirebaseApp::LogTag,
                                         "The dependency check failed: " + Platform::DescribeException(failure));
    co_return FirebaseAppDependencyStatus::UnavailableOther;
}

} // namespace

Platform::Task<FirebaseAppDependencyStatus> MobileFirebaseApp::CheckAndFixDependencies()
{
    return Check();
}

void MobileFirebaseApp::SetDebugLogLevel()
{
    Platform::Sdk::Firebase::FirebaseApp::SetLogLevel(Platform::Sdk::Firebase::LogLevel::Debug);
}

} // namespace Framework::Firebase
