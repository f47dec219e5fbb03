#pragma once

#include "Platform/Tasks/TaskCompletionSource.h"
#include "Support/Fakes/Routing/FakeRouters.h"

#include <memory>
#include <string>
#include <vector>

namespace CheckoutFakes
{

// The two routers a paying screen drives, their calls in one order (`routes`): the voting screen,
// the rewards of a bought pack (open until `rewardsShown` completes), and the spending or
// exchange with the progress it was given ("Spend(set, look)", "Exchange(null, 300, 200)").
class CheckoutRouting
{
public:
    CheckoutRouting()
    {
        router->calls.Journal(&routes);
        checkout->calls.Journal(&routes);
        router->onTryShowPurchaseRewards = [this](auto) { return rewardsShown.Task(); };
    }
    CheckoutRouting(const CheckoutRouting&) = delete;
    CheckoutRouting& operator=(const CheckoutRouting&) = delete;

    std::vector<std::string> routes;
    std::shared_ptr<Support::Fakes::FakeRouter> router = std::make_shared<Support::Fakes::FakeRouter>();
    std::shared_ptr<Support::Fakes::FakeCheckoutRouter> checkout =
        std::make_shared<Support::Fakes::FakeCheckoutRouter>();
    Platform::TaskCompletionSource<> rewardsShown;
};

} // namespace CheckoutFakes
