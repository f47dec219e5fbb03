/*
 * Binds six Firebase interfaces, each to a function that asks the current locator for its wrapper.
 * Binding itself creates nothing, since the functions run only when an interface is resolved. They
 * capture no locator and go through Instance() instead, so a resolution after SetDIContainer or
 * Reset reaches the new locator's wrappers, while an object that was injected earlier keeps the
 * wrapper it holds.
 */
#include "Framework/Firebase/FirebaseInstallerExtensions.h"

#include "Framework/Firebase/FirebaseServiceLocator.h"
#include "Platform/DI/DiContainer.h"

namespace Framework::Firebase
{

Platform::DI::DiContainer& FirebaseInstallerExtensions::BindFirebase(Platform::DI::DiContainer& container)
{
    using namespace Drapo::Api::Firebase;
    container.Bind<IFirebaseApp>().FromMethod([](Platform::DI::DiContainer&)
                                              { return FirebaseServiceLocator::Instance()->Application(); });
    container.Bind<ICrashlytics>().FromMethod([](Platform::DI::DiContainer&)
                                              { return FirebaseServiceLocator::Instance()->Crashlytics(); });
    container.Bind<IFirebaseAuth>().FromMethod([](Platform::DI::DiContainer&)
                                               { return FirebaseServiceLocator::Instance()->Authentication(); });
    container.Bind<IFirebaseMessaging>().FromMethod([](Platform::DI::DiContainer&)
                                                    { return FirebaseServiceLocator::Instance()->Messaging(); });
    container.Bind<IFirebaseRemoteConfig>().FromMethod(
        [](Platform::DI::DiContainer&) { return FirebaseServiceLocator::Instance()->RemoteConfig(); });
    container.Bind<IFirebaseAnalytics>().FromMethod([](Platform::DI::DiContainer&)
                                                    { return FirebaseServiceLocator::Instance()->Analytics(); });
    // Handing back the same container lets the caller chain further bindings.
    return container;
}

} // namespace Framework::Firebase
