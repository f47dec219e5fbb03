#include "Presenters/DressUp/Clothes/BuyItemButtonPresenter.h"

#include <exception>

namespace Drapo::PresentationLayer::Presenters::DressUp::Clothes
{

BuyItemButtonPresenter::BuyItemButtonPresenter(IBuyItemButtonView* view, std::shared_ptr<::Framework::Shop::IShop> shop)
    : BasePresenter(view), _shop(std::move(shop))
{
}

Platform::Task<> BuyItemButtonPresenter::TryBuy(std::shared_ptr<const ::Framework::Shop::ShopItem> model)
{
    View->ShowLoader();
    // Awaited through the presenter's lifetime: a button gone meanwhile ends this call as
    // cancelled (its view takes its blocker down as it goes); the purchase itself runs on.
    bool bought = false;
    std::exception_ptr failure;
    try
    {
        bought = co_await Run(_shop->TryBuy(std::move(model)));
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (LifetimeToken().IsCancellationRequested())
    {
        if (failure)
            std::rethrow_exception(failure);
        co_return;
    }
    if (!failure && !bought)
        View->ShowOutOfMoneyError();
    View->HideLoader();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Clothes
