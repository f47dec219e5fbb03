#pragma once

#include "Framework/Core/Presenters/BasePresenter.h"
#include "Framework/Shop/IShop.h"
#include "Framework/Shop/ShopItem.h"
#include "Platform/DI/Injection.h"
#include "Platform/Tasks/Task.h"
#include "Presenters/DressUp/Clothes/IBuyItemButtonView.h"

#include <memory>

namespace Drapo::PresentationLayer::Presenters::DressUp::Clothes
{

// Buys (or renews) the item of an item card's button at once through the shop. A purchase the
// shop refuses (no processor, the wallet cannot pay, the server did not confirm it) opens the
// purchase dialog; one that fails opens nothing and its failure goes on to the caller. Either
// way the blocker and the spinner are hidden again. Main thread only.
class BuyItemButtonPresenter final : public ::Framework::Core::Presenters::BasePresenter<IBuyItemButtonView>
{
public:
    using Inject = Platform::DI::Constructor<IBuyItemButtonView*, std::shared_ptr<::Framework::Shop::IShop>>;

    BuyItemButtonPresenter(IBuyItemButtonView* view, std::shared_ptr<::Framework::Shop::IShop> shop);

    void OnStart() override {}
    void OnDestroy() override {}

    Platform::Task<> TryBuy(std::shared_ptr<const ::Framework::Shop::ShopItem> model);

private:
    std::shared_ptr<::Framework::Shop::IShop> _shop;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Clothes
