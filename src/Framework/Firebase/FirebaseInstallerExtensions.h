#pragma once

#include "Platform/DI/Forward.h"

namespace Framework::Firebase
{

class FirebaseInstallerExtensions
{
public:
    // Binds, in this order, IFirebaseApp, ICrashlytics, IFirebaseMessaging, IFirebaseRemoteConfig
    // and IFirebaseAnalytics, each to a factory that reads the matching wrapper of
    // FirebaseServiceLocator::Instance() at every resolution: the same objects as long as the
    // locator is kept. Returns the container.
    static Platform::DI::DiContainer& BindFirebase(Platform::DI::DiContainer& container);
};

} // namespace Framework::Firebase
