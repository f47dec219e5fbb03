/*
 * Works out the store's address and binds the bank's services to the container. `OptionsFor` is
 * static, so the options can be made before the installer that takes them.
 */
#include "Services/Iap/BankInstaller.h"

#include "Services/BankService/BankButtonState.h"
#include "Services/BankService/BankCurrencyService.h"
#include "Services/BankService/BankExchangePacksService.h"
#include "Services/Iap/IapService.h"
#include "Services/Iap/StorePriceService.h"
#include "Services/Iap/StorePurchaseService.h"
#include "Platform/DI/DiContainer.h"

namespace Drapo::ApplicationLayer::Iap
{

Platform::Sdk::Store::StoreOptions BankInstaller::OptionsFor(const std::optional<std::string>& billingUrl,
                                                             std::string serverAddress)
{
    Platform::Sdk::Store::StoreOptions options;
    if (billingUrl && !billingUrl->empty())
    {
        // A configured address wins over the game server and is used as given, apart from a
        // closing slash: "host/pay" becomes "host/pay/".
        options.BillingUrl = *billingUrl;
        if (options.BillingUrl.back() != '/')
            options.BillingUrl += '/';
        return options;
    }
    // Stripping all closing slashes keeps the joined address free of doubled ones: "host//" gives
    // "host/store/". If nothing is left, the options keep their default address.
    while (!serverAddress.empty() && serverAddress.back() == '/')
        serverAddress.pop_back();
    if (!serverAddress.empty())
        options.BillingUrl = serverAddress + "/store/";
    return options;
}

void BankInstaller::InstallBindings()
{
    auto& container = Container();
    container.BindInterfacesTo<BankService::BankCurrencyService>().AsSingle();
    container.BindInterfacesTo<BankService::BankExchangePacksService>().AsSingle();
    container.BindInterfacesAndSelfTo<BankService::BankButtonState>().AsSingle();
    // Built here because it needs `_options`; the services that ask for the billing library share
    // this instance.
    container.Bind<Platform::Sdk::Store::StoreBilling>().FromInstance(
        std::make_shared<Platform::Sdk::Store::StoreBilling>(_options));
    // Bound as itself too, since `IapService` asks for the concrete class in order to call
    // `Update`.
    container.BindInterfacesAndSelfTo<StorePriceService>().AsSingle();
    container.BindInterfacesTo<IapService>().AsSingle();
    container.BindInterfacesTo<StorePurchaseService>().AsSingle();
}

} // namespace Drapo::ApplicationLayer::Iap
