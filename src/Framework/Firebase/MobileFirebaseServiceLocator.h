#pragma once

#include "Api/Firebase/IFirebaseServiceLocator.h"
#include "Api/Authentication/IAppleAuthentication.h"
#include "Api/Authentication/IFacebookAuthentication.h"
#include "Api/Authentication/IGoogleAuthentication.h"
#include "Api/WebErrorHandler/IWebErrorHandle.h"
#include "Framework/Device/IDeviceInformationProvider.h"
#include "Framework/Firebase/FirebaseSettings.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Lazy.h"

#include <memory>

namespace Framework::Firebase
{

// What the locator resolves from the container on demand (the authentication wrapper's
// dependencies), held as lazy handles: nothing is resolved until asked, and once the container is
// gone a read fails with ObjectDisposedException. Made by FirebaseServiceLocator::SetDIContainer.
struct FirebaseContainer
{
    explicit FirebaseContainer(Platform::DI::DiContainer& container)
        : Facebook(container), Google(container), Apple(container), WebErrorHandle(container), Device(container),
          Logger(container), Settings(container)
    {
    }

    Platform::DI::Lazy<Drapo::Api::Authentication::IFacebookAuthentication> Facebook;
    Platform::DI::Lazy<Drapo::Api::Authentication::IGoogleAuthentication> Google;
    Platform::DI::Lazy<Drapo::Api::Authentication::IAppleAuthentication> Apple;
    Platform::DI::Lazy<Drapo::Api::WebErrorHandler::IWebErrorHandle> WebErrorHandle;
    Platform::DI::Lazy<::Framework::Device::IDeviceInformationProvider> Device;
    Platform::DI::Lazy<Platform::ILogger> Logger;
    // The composition root binds the run's settings (the Apple revocation's host and secrets).
    Platform::DI::Lazy<FirebaseSettings> Settings;
};

// The locator of the phone build: it makes the wrappers when it is made and keeps them. The
// wrappers keep no state; they hold nothing of the locator.
class MobileFirebaseServiceLocator final : public Drapo::Api::Firebase::IFirebaseServiceLocator
{
public:
    // `container` may be null (no container set yet).
    explicit MobileFirebaseServiceLocator(std::shared_ptr<const FirebaseContainer> container = nullptr);

    std::shared_ptr<Drapo::Api::Firebase::IFirebaseApp> Application() const override { return _application; }
    std::shared_ptr<Drapo::Api::Firebase::ICrashlytics> Crashlytics() const override { return _crashlytics; }
    std::shared_ptr<Drapo::Api::Firebase::IFirebaseRemoteConfig> RemoteConfig() const override
    {
        return _remoteConfig;
    }
    std::shared_ptr<Drapo::Api::Firebase::IFirebaseAuth> Authentication() const override;
    std::shared_ptr<Drapo::Api::Firebase::IFirebaseMessaging> Messaging() const override { return _messaging; }
    std::shared_ptr<Drapo::Api::Firebase::IFirebaseAnalytics> Analytics() const override { return _analytics; }

private:
    std::shared_ptr<const FirebaseContainer> _diContainer;
    std::shared_ptr<Drapo::Api::Firebase::IFirebaseApp> _application;
    std::shared_ptr<Drapo::Api::Firebase::ICrashlytics> _crashlytics;
    std::shared_ptr<Drapo::Api::Firebase::IFirebaseRemoteConfig> _remoteConfig;
    // Made on the first read (main thread only, like its users).
    mutable std::shared_ptr<Drapo::Api::Firebase::IFirebaseAuth> _authentication;
    std::shared_ptr<Drapo::Api::Firebase::IFirebaseMessaging> _messaging;
    std::shared_ptr<Drapo::Api::Firebase::IFirebaseAnalytics> _analytics;
};

} // namespace Framework::Firebase
