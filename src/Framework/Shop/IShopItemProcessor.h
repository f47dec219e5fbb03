#pragma once

#include "Framework/Shop/ShopItem.h"
#include "Platform/Core/Assert.h"
#include "Platform/Tasks/Task.h"

#include <memory>

namespace Framework::Shop
{

// The kind-specific part of a purchase.
class IShopItemProcessor
{
public:
    virtual ~IShopItemProcessor() = default;

    virtual bool CanProcess(const ShopItem& item) const = 0;
    // Buys the item (as a rule, a server call) and tells whether it succeeded.
    virtual Platform::Task<bool> ProcessAsync(std::shared_ptr<const ShopItem> item) = 0;
    // After a successful purchase, once the wallet has been charged.
    virtual void OnSuccess(std::shared_ptr<const ShopItem> item) = 0;
    // Instead of `ProcessAsync` when the wallet cannot pay.
    virtual void OnOutOfCurrency(std::shared_ptr<const ShopItem> item) = 0;
};

// The processor of one item type T (a subclass of T counts).
template <typename T> class TypedShopItemProcessor : public IShopItemProcessor
{
public:
    bool CanProcess(const ShopItem& item) const override { return dynamic_cast<const T*>(&item) != nullptr; }
    Platform::Task<bool> ProcessAsync(std::shared_ptr<const ShopItem> item) override
    {
        return ProcessInternal(Cast(std::move(item)));
    }
    void OnSuccess(std::shared_ptr<const ShopItem> item) override { OnSuccessInternal(Cast(std::move(item))); }

protected:
    virtual Platform::Task<bool> ProcessInternal(std::shared_ptr<const T> item) = 0;
    virtual void OnSuccessInternal(std::shared_ptr<const T> item) = 0;

private:
    // The shop hands over only items this processor accepted.
    static std::shared_ptr<const T> Cast(std::shared_ptr<const ShopItem> item)
    {
        auto typed = std::dynamic_pointer_cast<const T>(std::move(item));
        PLATFORM_ASSERT(typed, "A shop item handed to the processor of another type");
        return typed;
    }
};

} // namespace Framework::Shop
