#pragma once

#include "Framework/Shop/ShopItem.h"

#include <string>

namespace Drapo::PresentationLayer::Presenters::Shop
{

// An item that is always owned (skin tones): no processor accepts it.
class EmptyShopItem final : public ::Framework::Shop::ShopItem
{
public:
    EmptyShopItem() : ShopItem(Shared::Models::Balance::Currency::Coin, 0) {}
    std::string TypeName() const override { return "EmptyShopItem"; }
};

} // namespace Drapo::PresentationLayer::Presenters::Shop
