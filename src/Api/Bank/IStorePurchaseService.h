#pragma once

#include "Api/Bank/BankPurchaseModel.h"
#include "Drapo/Shared/Models/Events/DrapoEvents.h"
#include "Platform/Tasks/Task.h"

#include <memory>
#include <optional>

namespace Drapo::ApplicationLayer::Bank
{

// The server's answer to a granted store purchase: the events it granted.
struct PurchaseResponse final
{
    std::optional<Shared::Models::Events::DrapoEvents> Events;
};

// Buying a diamond pack in the phone's store.
class IStorePurchaseService
{
public:
    virtual ~IStorePurchaseService() = default;

    // The store's purchase of the pack, validated by the server: its answer when the store granted
    // the pack, none when the player cancelled or the store refused.
    virtual Platform::Task<std::shared_ptr<const PurchaseResponse>> Purchase(BankPurchaseModel pack) = 0;
};

} // namespace Drapo::ApplicationLayer::Bank
