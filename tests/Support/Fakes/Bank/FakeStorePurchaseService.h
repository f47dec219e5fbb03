#pragma once

#include "Api/Bank/IStorePurchaseService.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Support/Fakes/CallLog.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Support::Fakes
{

// The store granting nothing (a null answer at once) until a test answers: `pending`, once set,
// holds every purchase until the test ends it; `onPurchase` answers otherwise. The packs asked for
// are kept in `packs`.
class FakeStorePurchaseService : public Drapo::ApplicationLayer::Bank::IStorePurchaseService
{
public:
    using PurchaseResponse = Drapo::ApplicationLayer::Bank::PurchaseResponse;
    using BankPurchaseModel = Drapo::ApplicationLayer::Bank::BankPurchaseModel;

    Platform::Task<std::shared_ptr<const PurchaseResponse>> Purchase(BankPurchaseModel pack) override
    {
        calls.Record("Purchase", pack.Amount);
        packs.push_back(pack);
        if (pending)
            return pending->Task();
        return onPurchase ? onPurchase(std::move(pack))
                          : Platform::Task<std::shared_ptr<const PurchaseResponse>>::FromResult(nullptr);
    }

    // A store holding every purchase until the test ends `pending`.
    static std::shared_ptr<FakeStorePurchaseService> Holding()
    {
        auto store = std::make_shared<FakeStorePurchaseService>();
        store->pending.emplace();
        return store;
    }

    std::vector<BankPurchaseModel> packs;
    std::optional<Platform::TaskCompletionSource<std::shared_ptr<const PurchaseResponse>>> pending;
    std::function<Platform::Task<std::shared_ptr<const PurchaseResponse>>(BankPurchaseModel)> onPurchase;
    CallLog calls;
};

} // namespace Support::Fakes
