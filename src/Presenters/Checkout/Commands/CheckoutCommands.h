#pragma once

#include "Api/DressUp/CheckoutLook.h"
#include "Api/DressUp/IUserClothesService.h"
#include "Api/Server/IServerBalance.h"
#include "Api/Server/IServerCloset.h"
#include "Drapo/Shared/Models/Balance/ExchangeRequest.h"
#include "Drapo/Shared/Models/Events/DrapoEvents.h"
#include "Framework/Core/Commands/AsyncCommand.h"
#include "Platform/DI/Injection.h"

#include <memory>

// The server side of paying for a look: each command sends one request and answers the server's
// event delta, which its caller applies; nothing is applied here. A failed call fails the command.
namespace Drapo::PresentationLayer::Presenters::Commands::Checkout
{

// Buys every item of the look still missing (its clean clothes, hair, make-up, stickers and
// tattoos) in one request; a look with nothing to buy sends nothing and answers empty events.
class BulkPurchaseCommand final
    : public ::Framework::Core::Commands::AsyncCommand<Shared::Models::Events::DrapoEvents,
                                                      ApplicationLayer::DressUpServices::CheckoutLook>
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<Shared::IServerCloset>,
                                             std::shared_ptr<DressUpServices::IUserClothesService>>;

    BulkPurchaseCommand(std::shared_ptr<Shared::IServerCloset> serverCloset,
                        std::shared_ptr<DressUpServices::IUserClothesService> userClothesService);

protected:
    Platform::Task<Shared::Models::Events::DrapoEvents>
    ExecuteInternal(ApplicationLayer::DressUpServices::CheckoutLook checkoutLook) override;

private:
    std::shared_ptr<Shared::IServerCloset> _serverCloset;
    std::shared_ptr<DressUpServices::IUserClothesService> _userClothesService;
};

// Renews the look's worn clothes in one request; without worn clothes it sends nothing and
// answers empty events.
class BulkRenewCommand final
    : public ::Framework::Core::Commands::AsyncCommand<Shared::Models::Events::DrapoEvents,
                                                      ApplicationLayer::DressUpServices::CheckoutLook>
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<Shared::IServerCloset>,
                                             std::shared_ptr<DressUpServices::IUserClothesService>>;

    BulkRenewCommand(std::shared_ptr<Shared::IServerCloset> serverCloset,
                     std::shared_ptr<DressUpServices::IUserClothesService> userClothesService);

protected:
    Platform::Task<Shared::Models::Events::DrapoEvents>
    ExecuteInternal(ApplicationLayer::DressUpServices::CheckoutLook checkoutLook) override;

private:
    std::shared_ptr<Shared::IServerCloset> _serverCloset;
    std::shared_ptr<DressUpServices::IUserClothesService> _userClothesService;
};

// Exchanges currencies as the request says (made by the exchange rates).
class ExchangeCommand final
    : public ::Framework::Core::Commands::AsyncCommand<Shared::Models::Events::DrapoEvents,
                                                      Shared::Models::Balance::ExchangeRequest>
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<Shared::IServerBalance>>;

    explicit ExchangeCommand(std::shared_ptr<Shared::IServerBalance> serverBalance);

protected:
    Platform::Task<Shared::Models::Events::DrapoEvents>
    ExecuteInternal(Shared::Models::Balance::ExchangeRequest request) override;

private:
    std::shared_ptr<Shared::IServerBalance> _serverBalance;
};

} // namespace Drapo::PresentationLayer::Presenters::Commands::Checkout
