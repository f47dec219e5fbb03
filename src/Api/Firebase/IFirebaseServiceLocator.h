#pragma once

#include "Api/Firebase/ICrashlytics.h"
#include "Api/Firebase/IFirebaseAnalytics.h"
#include "Api/Firebase/IFirebaseApp.h"
#include "Api/Firebase/IFirebaseAuth.h"
#include "Api/Firebase/IFirebaseMessaging.h"
#include "Api/Firebase/IFirebaseRemoteConfig.h"

#include <memory>

namespace Drapo::Api::Firebase
{

// The owner of the wrappers over the outside services' SDKs. Code that the container does not
// build (the logger) reaches it through the static `FirebaseServiceLocator`; the container hands
// out the same wrapper objects. `Crashlytics` may be read from any thread (the logger); the
// others on the main thread.
class IFirebaseServiceLocator
{
public:
    virtual ~IFirebaseServiceLocator() = default;

    virtual std::shared_ptr<IFirebaseApp> Application() const = 0;
    virtual std::shared_ptr<ICrashlytics> Crashlytics() const = 0;
    virtual std::shared_ptr<IFirebaseRemoteConfig> RemoteConfig() const = 0;
    // Made on the first read from the container's sign-in providers (main thread only); fails
    // with InvalidOperationException on a locator made without a container.
    virtual std::shared_ptr<IFirebaseAuth> Authentication() const = 0;
    virtual std::shared_ptr<IFirebaseMessaging> Messaging() const = 0;
    virtual std::shared_ptr<IFirebaseAnalytics> Analytics() const = 0;
};

} // namespace Drapo::Api::Firebase
