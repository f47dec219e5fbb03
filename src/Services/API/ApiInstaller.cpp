/*
 * Registers the server-access layer with the dependency container: the services that make and
 * carry requests, and one proxy that stands behind the whole set of server interfaces. A second,
 * separate installer binds the user agent provider.
 */
#include "Services/API/ApiInstaller.h"

#include "Drapo/Client/HubrixClient.h"
#include "Platform/DI/DiContainer.h"
#include "Services/API/ApiProviderService.h"
#include "Services/API/ApiService.h"
#include "Services/API/ChunkSizeProvider.h"
#include "Services/API/ClientProxy.h"
#include "Services/API/HttpClient.h"
#include "Services/API/InitializationApiService.h"
#include "Services/API/InternetReachability.h"
#include "Services/API/NullUserAgentProvider.h"

namespace Drapo::ApplicationLayer::API
{

void ApiInstaller::InstallBindings()
{
    auto& container = Container();
    container.BindInterfacesTo<InitializationApiService>().AsSingle();
    // Built by a factory because the address is a plain value of the installer and not something
    // the container resolves. The lambda copies it, so it needs no living installer when it runs;
    // the logger is resolved only at that moment.
    container.Bind<ApiProvider::IApiProviderService>()
        .FromMethod(
            [address = _serverAddress](Platform::DI::DiContainer& owner) {
                return std::make_shared<ApiProvider::ApiProviderService>(address,
                                                                         owner.Resolve<Platform::ILogger>());
            })
        .AsSingle();
    container.Bind<ApiService>().AsSingle();
    container.Bind<HttpClient>().AsSingle();
    container.Bind<Client::Dependencies::IInternetReachability>().To<InternetReachability>().AsSingle();
    container.Bind<Client::IChunkSizeProvider>().To<ChunkSizeProvider>().AsSingle();
    container.Bind<Client::HubrixClient>().AsSingle();
    container.Bind<ClientProxy>().AsSingle();
    // Each of these interfaces forwards to the ClientProxy bound above. That binding is the single
    // one, so a consumer of IServerVoting and a consumer of IServerRewards share one object and
    // its state. Creating a proxy in the lambda instead would break this sharing. A new server
    // interface has to be added to this list to be resolvable through the proxy.
    container
        .Bind<Client::IServerConnection, Shared::IServerAccount, Shared::IServerAnalytics,
              Shared::IServerAuthentication, Shared::IServerBalance, Shared::IServerChallenges,
              Shared::IServerCloset, Shared::IServerDailyGifts, Shared::IServerHolidayGifts,
              Shared::IServerInitialization, Shared::IServerIronSource, Shared::IServerNews,
              Shared::IServerRewards, Shared::IServerStarPass, Shared::IServerStorage, Shared::IServerTapJoy,
              Shared::IServerTime, Shared::IServerUsers, Shared::IServerVoting, Shared::INetwork,
              Shared::IServerZudaExchange, Api::LifeCycle::IAppRebootListener,
              Api::LifeCycle::IAppQuitListener, Shared::IUploadLookImage,
              Shared::IServerTapResearchExchange>()
        .FromMethod([](Platform::DI::DiContainer& owner) { return owner.Resolve<ClientProxy>(); });
}

void UserAgentInstaller::InstallBindings()
{
    Container().BindInterfacesTo<NullUserAgentProvider>().AsSingle();
}

} // namespace Drapo::ApplicationLayer::API
