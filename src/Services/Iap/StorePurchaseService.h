#pragma once

#include "Api/Bank/IStorePurchaseService.h"
#include "Api/Server/IServerBalance.h"
#include "Api/User/IUserData.h"
#include "Framework/Wallet/IWallet.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Sdk/Store/StoreBilling.h"

#include <memory>

namespace Drapo::ApplicationLayer::Iap
{

// A diamond pack bought in the phone's store. The game server has no purchase operation: the
// store's own servers credit the player's account server to server once the payment is taken,
// and this service learns the gain from the server's balance. In order: the pack's store product
// (none: not granted, logged); the store's sheet with the player's profile id as the account;
// when purchased, `GetBalance`; a diamond gain over the wallet's is consumed in the store and
// granted as one Diamond balance update (from the wallet's, to the server's). Cancelled, failed
// and pending purchases grant nothing and read nothing; a failed read or no gain grants nothing
// and leaves the purchase unfinished, for the next start to finish. A purchase token reaches no
// log line. Main thread only.
class StorePurchaseService final : public Bank::IStorePurchaseService
{
public:
    using Interfaces = Platform::DI::Interfaces<Bank::IStorePurchaseService>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<Platform::Sdk::Store::StoreBilling>,
                                             std::shared_ptr<Shared::IServerBalance>,
                                             std::shared_ptr<Framework::Wallet::IWallet>,
                                             std::shared_ptr<UserServices::IUserData>, std::shared_ptr<Platform::ILogger>>;

    static constexpr const char* LogTag = "StorePurchaseService";

    StorePurchaseService(std::shared_ptr<Platform::Sdk::Store::StoreBilling> store,
                         std::shared_ptr<Shared::IServerBalance> balance,
                         std::shared_ptr<Framework::Wallet::IWallet> wallet,
                         std::shared_ptr<UserServices::IUserData> userData, std::shared_ptr<Platform::ILogger> logger);

    Platform::Task<std::shared_ptr<const Bank::PurchaseResponse>> Purchase(Bank::BankPurchaseModel pack) override;

private:
    std::shared_ptr<Platform::Sdk::Store::StoreBilling> _store;
    std::shared_ptr<Shared::IServerBalance> _balance;
    std::shared_ptr<Framework::Wallet::IWallet> _wallet;
    std::shared_ptr<UserServices::IUserData> _userData;
    std::shared_ptr<Platform::ILogger> _logger;
};

} // namespace Drapo::ApplicationLayer::Iap
