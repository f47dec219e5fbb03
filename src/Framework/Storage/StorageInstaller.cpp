/*
 * Tells the container which class to build for each storage interface, so that users of a store
 * name only the interface.
 */
#include "Framework/Storage/StorageInstaller.h"

#include "Framework/Storage/NotSupportedIOSKeychain.h"
#include "Framework/Storage/PlayerPrefsStorage.h"
#include "Framework/Storage/ServerStorage.h"
#include "Framework/Storage/TokenStorage.h"
#include "Platform/DI/DiContainer.h"

namespace Framework::Storage
{

void StorageInstaller::InstallBindings()
{
    auto& container = Container();
    container.Bind<IIOSKeychain>().To<NotSupportedIOSKeychain>().AsSingle();
    container.Bind<IReinstallProofStorage>().To<ServerStorage>().AsSingle();
    container.Bind<IApplicationStorage>().To<PlayerPrefsStorage>().AsSingle();
    // TokenStorage takes the reinstall-proof and application stores in its constructor, so it
    // relies on both bindings above.
    container.Bind<Drapo::Client::Dependencies::ITokenStorage>().To<TokenStorage>().AsSingle();
}

} // namespace Framework::Storage
