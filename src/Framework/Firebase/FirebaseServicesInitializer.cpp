/*
 * Checks the Firebase dependencies, switches crash reporting on and then installs the queued
 * services one after another. AddInstaller and a passed check both lead to
 * InitializeDependentServices, where _lockInstall admits one run at a time and _requestInstall
 * remembers a call that was turned away. The coroutines are static and take a shared_ptr to the
 * object, which keeps it alive while they are suspended.
 */
#include "Framework/Firebase/FirebaseServicesInitializer.h"

#include "Platform/DI/TypeName.h"
#include "Platform/Text/EnumTraits.h"

#include <typeindex>

namespace Framework::Firebase
{

namespace
{

// The implementing class's own name, without its namespaces ("RemoteConfigFirebaseService").
std::string ClassName(const Drapo::Api::Firebase::IFirebaseService& service)
{
    std::string name = Platform::DI::TypeName(std::type_index(typeid(service)));
    const auto dot = name.rfind('.');
    // For "A.B.C" the last dot is at 3, so "C" is returned; a name without a dot comes back whole.
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

} // namespace

FirebaseServicesInitializer::FirebaseServicesInitializer(
    std::shared_ptr<Drapo::Api::Firebase::IFirebaseApp> firebaseApp,
    std::shared_ptr<Drapo::Api::Firebase::ICrashlytics> crashlytics, std::shared_ptr<Platform::ILogger> logger,
    std::shared_ptr<Logger::ICrashlyticsLogger> crashlyticsLogger,
    std::shared_ptr<Device::IDeviceInformationProvider> deviceProvider)
    : _firebaseApp(std::move(firebaseApp)), _crashlytics(std::move(crashlytics)), _logger(std::move(logger)),
      _crashlyticsLogger(std::move(crashlyticsLogger)), _deviceProvider(std::move(deviceProvider))
{
    Log("Initiated Firebase App initialization");
    _lockInstall = true;
}

void FirebaseServicesInitializer::Log(const std::string& message) const
{
    _logger->Log(LogTag, message);
}

Platform::Task<> FirebaseServicesInitializer::Initialize()
{
    // shared_from_this throws unless a shared_ptr already owns the object.
    return RunInitialize(shared_from_this());
}

Platform::Task<> FirebaseServicesInitializer::AddInstaller(std::shared_ptr<Drapo::Api::Firebase::IFirebaseService> service)
{
    // Logged before the move below, which leaves the pointer null.
    Log("Registered dependent service " + ClassName(*service) + " for initialization");
    _dependants.push_back(std::move(service));
    return InitializeDependentServices(shared_from_this());
}

Platform::Task<> FirebaseServicesInitializer::RunInitialize(std::shared_ptr<FirebaseServicesInitializer> self)
{
    const auto status = co_await self->_firebaseApp->CheckAndFixDependencies();
    self->Log("CheckAndFixDependenciesAsync complete, proceeding with custom calls");
    if (status != Drapo::Api::Firebase::FirebaseAppDependencyStatus::Available)
    {
        self->_logger->LogError(LogTag, "Could not resolve all Firebase dependencies: " +
                                            Platform::Text::EnumToString(status));
        self->_initializationFailed = true;
        co_return;
    }

    self->_firebaseApp->SetDebugLogLevel();
    self->_crashlytics->SetIsCrashlyticsCollectionEnabled(true);
    self->_crashlytics->Log("init");
    self->Log("Enabling Crashlytics logger");
    self->_crashlyticsLogger->Enable();
    self->_crashlyticsLogger->SetUserId(self->_deviceProvider->DeviceInformation().Id());
    self->Log(std::string("IsCrashlyticsCollectionEnabled flag status: ") +
              (self->_crashlytics->IsCrashlyticsCollectionEnabled() ? "True" : "False"));

    // Released before the call, which would otherwise take its early exit and install nothing.
    self->_lockInstall = false;
    co_await InitializeDependentServices(self);
}

Platform::Task<> FirebaseServicesInitializer::InitializeDependentServices(std::shared_ptr<FirebaseServicesInitializer> self)
{
    self->Log("Initializing dependent Firebase services");
    if (self->_lockInstall)
    {
        self->Log("Asynchronous Firebase initialization in progress, will retry after it, exiting now");
        self->_requestInstall = true;
        co_return;
    }

    self->_lockInstall = true;
    // This run covers whatever is queued so far, so older requests are dropped; a call turned away
    // during the run sets the flag again.
    self->_requestInstall = false;
    // The count at the start only; services that register during the run are installed by it too.
    self->Log(std::to_string(self->_dependants.size()) + " dependent services should be initialized");
    while (!self->_dependants.empty())
    {
        // Taken out of the queue before the await, because AddInstaller may append and Dispose may
        // clear the queue during the suspension. The local pointer keeps the service alive until
        // its Install ends.
        auto service = std::move(self->_dependants.front());
        self->_dependants.pop_front();
        self->Log("Initializing dependent service " + ClassName(*service));
        co_await service->Install();
    }

    // If B registers while A installs, B's call sets the flag and returns, and the loop above then
    // installs B itself. The flag still causes one more pass, which finds 0 services unless others
    // have registered.
    const bool requested = self->_requestInstall;
    // Must come before the repeated call, which would otherwise be turned away by the lock this
    // run holds.
    self->_lockInstall = false;
    if (requested)
        co_await InitializeDependentServices(self);
    self->Log("Finished dependent services initialization");
}

} // namespace Framework::Firebase
