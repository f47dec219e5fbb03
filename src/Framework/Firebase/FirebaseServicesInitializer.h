#pragma once

#include "Api/Firebase/ICrashlytics.h"
#include "Api/Firebase/IFirebaseApp.h"
#include "Api/Firebase/IFirebaseServicesInitializer.h"
#include "Framework/Device/IDeviceInformationProvider.h"
#include "Framework/Logger/ICrashlyticsLogger.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"

#include <deque>
#include <memory>

namespace Framework::Firebase
{

// The outside services' start-up. `Initialize` (the boot step "Initializing Firebase services",
// again after every reboot) runs the dependency check; when it passes, it switches crash
// reporting on (the SDK's collection flag, then the logger's crash sink with the device id as
// user id) and runs the installation: the registered services, one `Install` at a time in the
// order they registered. A registration before a passed check, after a failed one, or while a
// run is going on waits in the queue (its task ends at once); a registration while a run awaits
// an `Install` joins that run. A failed check leaves the queue locked and sets
// `InitializationFailed` for good; a later passed check installs what waits. An `Install` that
// throws ends its run, fails whoever awaited it and leaves the queue locked until a later check
// passes.
//
// Main thread only; the instance lives for the run. Every line carries `LogTag`.
class FirebaseServicesInitializer final : public Drapo::Api::Firebase::IFirebaseServicesInitializer,
                                          public Platform::IDisposable,
                                          public std::enable_shared_from_this<FirebaseServicesInitializer>
{
public:
    using Inject = Platform::DI::Constructor<
        std::shared_ptr<Drapo::Api::Firebase::IFirebaseApp>, std::shared_ptr<Drapo::Api::Firebase::ICrashlytics>,
        std::shared_ptr<Platform::ILogger>, std::shared_ptr<Logger::ICrashlyticsLogger>,
        std::shared_ptr<Device::IDeviceInformationProvider>>;

    static constexpr const char* LogTag = "🔥 Firebase Initializer";

    FirebaseServicesInitializer(std::shared_ptr<Drapo::Api::Firebase::IFirebaseApp> firebaseApp,
                                std::shared_ptr<Drapo::Api::Firebase::ICrashlytics> crashlytics,
                                std::shared_ptr<Platform::ILogger> logger,
                                std::shared_ptr<Logger::ICrashlyticsLogger> crashlyticsLogger,
                                std::shared_ptr<Device::IDeviceInformationProvider> deviceProvider);

    bool InitializationFailed() const override { return _initializationFailed; }
    Platform::Task<> AddInstaller(std::shared_ptr<Drapo::Api::Firebase::IFirebaseService> service) override;
    Platform::Task<> Initialize() override;
    // Lets go of the services still waiting to be installed (they hold this object in turn).
    void Dispose() override { _dependants.clear(); }

private:
    static Platform::Task<> RunInitialize(std::shared_ptr<FirebaseServicesInitializer> self);
    static Platform::Task<> InitializeDependentServices(std::shared_ptr<FirebaseServicesInitializer> self);
    void Log(const std::string& message) const;

    std::shared_ptr<Drapo::Api::Firebase::IFirebaseApp> _firebaseApp;
    std::shared_ptr<Drapo::Api::Firebase::ICrashlytics> _crashlytics;
    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<Logger::ICrashlyticsLogger> _crashlyticsLogger;
    std::shared_ptr<Device::IDeviceInformationProvider> _deviceProvider;
    bool _lockInstall = true;
    bool _requestInstall = false;
    std::deque<std::shared_ptr<Drapo::Api::Firebase::IFirebaseService>> _dependants;
    bool _initializationFailed = false;
};

} // namespace Framework::Firebase
