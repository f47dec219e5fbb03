#include "Framework/Firebase/MobileFirebaseServiceLocator.h"

#include "Framework/Firebase/MobileCrashlytics.h"
#include "Framework/Firebase/MobileFirebaseAnalytics.h"
#include "Framework/Firebase/MobileFirebaseApp.h"
#include "Framework/Firebase/MobileFirebaseMessaging.h"
#include "Framework/Firebase/MobileFirebaseRemoteConfig.h"

namespace Framework::Firebase
{

MobileFirebaseServiceLocator::MobileFirebaseServiceLocator(std::shared_ptr<const FirebaseContainer> container)
    : _diContainer(std::move(container)), _application(std::make_shared<MobileFirebaseApp>()),
      _crashlytics(std::make_shared<MobileCrashlytics>()), _remoteConfig(std::make_shared<MobileFirebaseRemoteConfig>()),
      _messaging(std::make_shared<MobileFirebaseMessaging>()), _analytics(std::make_shared<MobileFirebaseAnalytics>())
{
}

} // namespace Framework::Firebase
