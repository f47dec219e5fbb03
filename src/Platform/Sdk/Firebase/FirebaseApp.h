#pragma once

#include "Platform/Core/TimeSpan.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/Tasks/Task.h"

#include <exception>
#include <string>

namespace Platform::Sdk::Firebase
{

// The SDK's dependency status on the device.
enum class DependencyStatus
{
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdateRequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};

enum class LogLevel
{
    Verbose = 0,
    Debug = 1,
    Info = 2,
    Warning = 3,
    Error = 4,
    Assert = 5,
};

// Where the stand-ins find the services they stand in for (a phone build reads them from the
// application's configuration file). The local game server serves both by default.
struct AppOptions
{
    // The remote configuration document (a JSON object of the keys and their values), read with
    // a GET.
    std::string RemoteConfigUrl;
    // The base address of the authentication exchange: "signIn" and "token" below it.
    std::string AuthenticationUrl;
    // Each request of the stand-ins must end within it.
    TimeSpan RequestTimeout = TimeSpan::FromSeconds(30);
    // The HTTP client's options (the URL policy, trusted certificates).
    Net::HttpClientOptions Http;
};

// The SDK's application object. The stand-in's dependency check answers what a test sets (a
// status, a failure, after a delay on the scaled frame clock); `Available` at once by default.
// Main thread only, except the options, which any thread may read.
class FirebaseApp
{
public:
    struct DependencyCheck
    {
        DependencyStatus Status = DependencyStatus::Available;
        // When set, the check fails with it instead of answering a status.
        std::exception_ptr Failure;
        TimeSpan Delay;
    };

    static Task<DependencyStatus> CheckAndFixDependenciesAsync();
    static LogLevel GetLogLevel();
    static void SetLogLevel(LogLevel level);

    static AppOptions Options();
    static void SetOptions(AppOptions options);

    // Test entries: the outcome of the next checks, and how many checks ran.
    static void SetDependencyCheck(DependencyCheck outcome);
    static int DependencyChecks();
    // Back to the defaults (test fixtures).
    static void Reset();
};

} // namespace Platform::Sdk::Firebase
