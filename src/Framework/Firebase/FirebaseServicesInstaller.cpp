/*
 * Binds one initializer under both interfaces, so disposing it through IDisposable clears the same
 * queue that AddInstaller fills.
 */
#include "Framework/Firebase/FirebaseServicesInstaller.h"

#include "Framework/Firebase/FirebaseServicesInitializer.h"
#include "Platform/DI/DiContainer.h"

namespace Framework::Firebase
{

void FirebaseServicesInstaller::InstallBindings()
{
    Container()
        .Bind<Drapo::Api::Firebase::IFirebaseServicesInitializer, Platform::IDisposable>()
        .To<FirebaseServicesInitializer>()
        .AsSingle();
}

} // namespace Framework::Firebase
