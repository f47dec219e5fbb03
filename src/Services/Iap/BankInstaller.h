#pragma once

#include "Platform/DI/Installer.h"
#include "Platform/Sdk/Store/StoreBilling.h"

#include <string>

namespace Drapo::ApplicationLayer::Iap
{

// The bank's services, each single: its configuration (`BankCurrencyService`, remote key
// "bankModel"), its exchange packs (a start-up reply listener), the bank button's state (a reboot
// listener, also bound as itself), and the store side: the store's billing library over
// `options`, `IapService` (the products and their remote key), `StorePurchaseService` and
// `StorePriceService`.
class BankInstaller final : public Platform::DI::Installer
{
public:
    // "Store"/"BillingUrl" of the build settings, else `serverAddress` + "/store/": the game
    // server the run was started with plays the store's servers too.
    static Platform::Sdk::Store::StoreOptions OptionsFor(const std::optional<std::string>& billingUrl,
                                                         std::string serverAddress);

    explicit BankInstaller(Platform::Sdk::Store::StoreOptions options = {}) : _options(std::move(options)) {}

protected:
    void InstallBindings() override;

private:
    Platform::Sdk::Store::StoreOptions _options;
};

} // namespace Drapo::ApplicationLayer::Iap
