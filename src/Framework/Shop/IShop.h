#pragma once

#include "Framework/Shop/IShopItemProcessor.h"
#include "Framework/Shop/ShopItem.h"
#include "Platform/Tasks/Task.h"

#include <memory>

namespace Framework::Shop
{

class IShop
{
public:
    virtual ~IShop() = default;

    // True when the item was bought. Fails with the processor's failure, nothing charged.
    virtual Platform::Task<bool> TryBuy(std::shared_ptr<const ShopItem> item) = 0;
};

class IShopProcessorRegister
{
public:
    virtual ~IShopProcessorRegister() = default;

    // Appends a processor; one of a concrete type already registered is ignored.
    virtual void Register(std::shared_ptr<IShopItemProcessor> processor) = 0;
};

} // namespace Framework::Shop
