/*
 * Makes and hands out the Firebase wrappers. Those without dependencies are built with the
 * locator; the authentication wrapper waits for its first request, when its dependencies are
 * resolved from the container, and is then kept for later requests.
 */
#include "Framework/Firebase/MobileFirebaseServiceLocator.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/MainThread.h"

#include "Framework/Firebase/MobileCrashlytics.h"
#include "Framework/Firebase/MobileFirebaseAnalytics.h"
#include "Framework/Firebase/MobileFirebaseApp.h"
#include "Framework/Firebase/MobileFirebaseAuth.h"
#include "Framework/Firebase/MobileFirebaseMessaging.h"
#include "Framework/Firebase/MobileFirebaseRemoteConfig.h"

namespace Framework::Firebase
{

// A null container is accepted here and matters only to Authentication. The container is set
// nowhere else, so a locator made without one never gains it.
MobileFirebaseServiceLocator::MobileFirebaseServiceLocator(std::shared_ptr<const FirebaseContainer> container)
    : _diContainer(std::move(container)), _application(std::make_shared<MobileFirebaseApp>()),
      _crashlytics(std::make_shared<MobileCrashlytics>()), _remoteConfig(std::make_shared<MobileFirebaseRemoteConfig>()),
      _messaging(std::make_shared<MobileFirebaseMessaging>()), _analytics(std::make_shared<MobileFirebaseAnalytics>())
{
}

std::shared_ptr<Drapo::Api::Firebase::IFirebaseAuth> MobileFirebaseServiceLocator::Authentication() const
{
    PLATFORM_ASSERT_MAIN_THREAD();
    // The cached pointer is read and written without a lock; keeping to one thread is what
    // protects it.
    if (_authentication)
        return _authentication;
    // Reached only while nothing is cached, so without a container each call throws.
    if (!_diContainer)
        throw Platform::InvalidOperationException("Instantiator not initialized. You forget to instantiate it in "
                                                  "runtime or use incorrect operation from Editor.");
    // NOTE: resolved in this order: the three providers, the web error handler, the device, the
    // logger, then the settings.
    auto facebook = _diContainer->Facebook.Get();
    auto google = _diContainer->Google.Get();
    auto apple = _diContainer->Apple.Get();
    auto webErrorHandle = _diContainer->WebErrorHandle.Get();
    auto device = _diContainer->Device.Get();
    auto logger = _diContainer->Logger.Get();
    auto settings = _diContainer->Settings.Get();
    // Assigned only after every dependency is resolved: if one of the reads throws, the cache
    // stays empty and the next call starts again from the first.
    _authentication = std::make_shared<MobileFirebaseAuth>(std::move(facebook), std::move(google), std::move(apple),
                                                           std::move(webErrorHandle), std::move(device),
                                                           std::move(logger), std::move(settings));
    return _authentication;
}

} // namespace Framework::Firebase
