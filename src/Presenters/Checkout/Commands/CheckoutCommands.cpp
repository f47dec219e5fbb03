#include "Presenters/Checkout/Commands/CheckoutCommands.h"

#include <utility>

namespace Drapo::PresentationLayer::Presenters::Commands::Checkout
{

using ApplicationLayer::DressUpServices::CheckoutLook;
using Shared::Models::Balance::ExchangeRequest;
using Shared::Models::Events::DrapoEvents;

namespace
{

template <typename T> bool IsEmpty(const Platform::Nullable<std::vector<T>>& list)
{
    return list.IsNull() || (*list).empty();
}

} // namespace

BulkPurchaseCommand::BulkPurchaseCommand(std::shared_ptr<Shared::IServerCloset> serverCloset,
                                         std::shared_ptr<DressUpServices::IUserClothesService> userClothesService)
    : _serverCloset(std::move(serverCloset)), _userClothesService(std::move(userClothesService))
{
}

Platform::Task<DrapoEvents> BulkPurchaseCommand::ExecuteInternal(CheckoutLook checkoutLook)
{
    if (checkoutLook.IsLookPurchased())
        co_return DrapoEvents{};
    auto request = _userClothesService->ToOwnLook(checkoutLook);
    if (IsEmpty(request.ClothesIds) && !request.MakeupId && !request.HairId && IsEmpty(request.StickerIds) &&
        IsEmpty(request.TattooIds))
        co_return DrapoEvents{};
    auto events = co_await _serverCloset->OwnDressup(std::move(request));
    co_return events;
}

BulkRenewCommand::BulkRenewCommand(std::shared_ptr<Shared::IServerCloset> serverCloset,
                                   std::shared_ptr<DressUpServices::IUserClothesService> userClothesService)
    : _serverCloset(std::move(serverCloset)), _userClothesService(std::move(userClothesService))
{
}

Platform::Task<DrapoEvents> BulkRenewCommand::ExecuteInternal(CheckoutLook checkoutLook)
{
    if (checkoutLook.IsLookPurchased())
        co_return DrapoEvents{};
    auto request = _userClothesService->ToRenewLook(checkoutLook);
    if (IsEmpty(request.ClothesIds))
        co_return DrapoEvents{};
    auto events = co_await _serverCloset->RenewClothes(std::move(request));
    co_return events;
}

ExchangeCommand::ExchangeCommand(std::shared_ptr<Shared::IServerBalance> serverBalance)
    : _serverBalance(std::move(serverBalance))
{
}

Platform::Task<DrapoEvents> ExchangeCommand::ExecuteInternal(ExchangeRequest request)
{
    auto events = co_await _serverBalance->ExchangeCurrency(std::move(request));
    co_return events;
}

} // namespace Drapo::PresentationLayer::Presenters::Commands::Checkout
