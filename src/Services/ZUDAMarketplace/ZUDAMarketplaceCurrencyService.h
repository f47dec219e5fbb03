#pragma once

#include "Api/Server/IServerZudaExchange.h"
#include "Framework/Wallet/IWallet.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::ApplicationLayer::ZUDAMarketplace
{

// The marketplace's credit: the server's exchange of it and the wallet's amount. Main thread only.
class IGCOWMarketplaceCurrencyService
{
public:
    virtual ~IGCOWMarketplaceCurrencyService() = default;

    // The events of one exchange on the server; fails as the server call does.
    virtual Platform::Task<Shared::Models::Events::DrapoEvents> ExchangeCurrencyAsync() = 0;
    virtual int GetCurrency() const = 0;
};

class ZUDAMarketplaceCurrencyService final : public IGCOWMarketplaceCurrencyService
{
public:
    using Interfaces = Platform::DI::Interfaces<IGCOWMarketplaceCurrencyService>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<Shared::IServerZudaExchange>,
                                             std::shared_ptr<::Framework::Wallet::IWallet>>;

    ZUDAMarketplaceCurrencyService(std::shared_ptr<Shared::IServerZudaExchange> server,
                                   std::shared_ptr<::Framework::Wallet::IWallet> wallet)
        : _server(std::move(server)), _wallet(std::move(wallet))
    {
    }

    Platform::Task<Shared::Models::Events::DrapoEvents> ExchangeCurrencyAsync() override
    {
        return _server->ZudaExchange();
    }
    int GetCurrency() const override { return _wallet->GetAmountOf(Shared::Models::Balance::Currency::ZUDA); }

private:
    std::shared_ptr<Shared::IServerZudaExchange> _server;
    std::shared_ptr<::Framework::Wallet::IWallet> _wallet;
};

} // namespace Drapo::ApplicationLayer::ZUDAMarketplace
