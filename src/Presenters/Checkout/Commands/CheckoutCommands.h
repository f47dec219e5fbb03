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

// One request to the closet for a look's items, built from the look by the derived command; a
// look that is paid for, or whose request names nothing, sends nothing and answers empty events.
template <typename TRequest>
class LookRequestCommand
    : public ::Framework::Core::Commands::AsyncCommand<Shared::Models::Events::DrapoEvents,
                                                      ApplicationLayer::DressUpServices::CheckoutLook>
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<Shared::IServerCloset>,
                                             std::shared_ptr<DressUpServices::IUserClothesService>>;

    LookRequestCommand(std::shared_ptr<Shared::IServerCloset> serverCloset,
                       std::shared_ptr<DressUpServices::IUserClothesService> userClothesService);

protected:
    Platform::Task<Shared::Models::Events::DrapoEvents>
    ExecuteInternal(ApplicationLayer::DressUpServices::CheckoutLook checkoutLook) final;

    virtual TRequest BuildRequest(const ApplicationLayer::DressUpServices::CheckoutLook& checkoutLook) const = 0;
    virtual bool NamesNothing(const TRequest& request) const = 0;
    virtual Platform::Task<Shared::Models::Events::DrapoEvents> Send(TRequest request) = 0;

    std::shared_ptr<Shared::IServerCloset> _serverCloset;
    std::shared_ptr<DressUpServices::IUserClothesService> _userClothesService;
};

// Buys every item of the look still missing (its clean clothes, hair, make-up, stickers and
// tattoos) in one request.
class BulkPurchaseCommand final : public LookRequestCommand<Shared::Models::Dressup::Requests::OwnDressupRequest>
{
public:
    using LookRequestCommand::LookRequestCommand;

protected:
    Shared::Models::Dressup::Requests::OwnDressupRequest
    BuildRequest(const ApplicationLayer::DressUpServices::CheckoutLook& checkoutLook) const override;
    bool NamesNothing(const Shared::Models::Dressup::Requests::OwnDressupRequest& request) const override;
    Platform::Task<Shared::Models::Events::DrapoEvents>
    Send(Shared::Models::Dressup::Requests::OwnDressupRequest request) override;
};

// Renews the look's worn clothes in one request.
class BulkRenewCommand final : public LookRequestCommand<Shared::Models::Dressup::Requests::RenewClothesRequest>
{
public:
    using LookRequestCommand::LookRequestCommand;

protected:
    Shared::Models::Dressup::Requests::RenewClothesRequest
    BuildRequest(const ApplicationLayer::DressUpServices::CheckoutLook& checkoutLook) const override;
    bool NamesNothing(const Shared::Models::Dressup::Requests::RenewClothesRequest& request) const override;
    Platform::Task<Shared::Models::Events::DrapoEvents>
    Send(Shared::Models::Dressup::Requests::RenewClothesRequest request) override;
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
