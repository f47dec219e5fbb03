/*
 * Turns a look or an exchange request into one server call and returns the events it answers. The
 * two look commands share one fixed sequence in the template base: check whether the look is paid
 * for, build the request, check that it names something, send it. The derived classes supply only
 * the last three steps, each for its own request type.
 */
#include "Presenters/Checkout/Commands/CheckoutCommands.h"

#include <utility>

namespace Drapo::PresentationLayer::Presenters::Commands::Checkout
{

using ApplicationLayer::DressUpServices::CheckoutLook;
using Shared::Models::Balance::ExchangeRequest;
using Shared::Models::Dressup::Requests::OwnDressupRequest;
using Shared::Models::Dressup::Requests::RenewClothesRequest;
using Shared::Models::Events::DrapoEvents;

namespace
{

// A list that is null and one that is present but has no entries both count as naming nothing; the
// null test must come first, as the list is dereferenced after it.
template <typename T> bool IsEmpty(const Platform::Nullable<std::vector<T>>& list)
{
    return list.IsNull() || (*list).empty();
}

} // namespace

template <typename TRequest>
LookRequestCommand<TRequest>::LookRequestCommand(
    std::shared_ptr<Shared::IServerCloset> serverCloset,
    std::shared_ptr<DressUpServices::IUserClothesService> userClothesService)
    : _serverCloset(std::move(serverCloset)), _userClothesService(std::move(userClothesService))
{
}

template <typename TRequest>
Platform::Task<DrapoEvents> LookRequestCommand<TRequest>::ExecuteInternal(CheckoutLook checkoutLook)
{
    // The command keeps itself alive until this task ends (AsyncCommand), so `this` outlives it.
    if (checkoutLook.IsLookPurchased())
        co_return DrapoEvents{};
    TRequest request = BuildRequest(checkoutLook);
    // Checked on the built request rather than on the look, because an unpaid look may still have
    // nothing for this particular command, such as no clothes to renew.
    if (NamesNothing(request))
        co_return DrapoEvents{};
    Platform::Task<DrapoEvents> sent = Send(std::move(request));
    DrapoEvents events = co_await sent;
    co_return events;
}

// The template's bodies are in this source file, so each request type needs an explicit
// instantiation here; a new type without one would fail at link time.
template class LookRequestCommand<OwnDressupRequest>;
template class LookRequestCommand<RenewClothesRequest>;

OwnDressupRequest BulkPurchaseCommand::BuildRequest(const CheckoutLook& checkoutLook) const
{
    return _userClothesService->ToOwnLook(checkoutLook);
}

bool BulkPurchaseCommand::NamesNothing(const OwnDressupRequest& request) const
{
    // All five fields must be empty to skip the call: a request with only a hair id is still sent.
    return IsEmpty(request.ClothesIds) && !request.MakeupId && !request.HairId && IsEmpty(request.StickerIds) &&
           IsEmpty(request.TattooIds);
}

Platform::Task<DrapoEvents> BulkPurchaseCommand::Send(OwnDressupRequest request)
{
    return _serverCloset->OwnDressup(std::move(request));
}

RenewClothesRequest BulkRenewCommand::BuildRequest(const CheckoutLook& checkoutLook) const
{
    return _userClothesService->ToRenewLook(checkoutLook);
}

bool BulkRenewCommand::NamesNothing(const RenewClothesRequest& request) const
{
    // Clothes are the only thing a renewal checks, so a look whose request lists none ends without
    // a call.
    return IsEmpty(request.ClothesIds);
}

Platform::Task<DrapoEvents> BulkRenewCommand::Send(RenewClothesRequest request)
{
    return _serverCloset->RenewClothes(std::move(request));
}

ExchangeCommand::ExchangeCommand(std::shared_ptr<Shared::IServerBalance> serverBalance)
    : _serverBalance(std::move(serverBalance))
{
}

Platform::Task<DrapoEvents> ExchangeCommand::ExecuteInternal(ExchangeRequest request)
{
    // Unlike the look commands, this one has no check of its own and sends whatever request it is
    // given.
    auto events = co_await _serverBalance->ExchangeCurrency(std::move(request));
    co_return events;
}

} // namespace Drapo::PresentationLayer::Presenters::Commands::Checkout
