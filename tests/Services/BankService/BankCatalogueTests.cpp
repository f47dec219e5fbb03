// The bank's catalogue services: the exchange packs replayed per start-up reply, the bank's
// configuration known once "bankModel" parses, and the bank button's lock cleared by a reboot.

#include "Services/BankService/BankButtonState.h"
#include "Services/BankService/BankCurrencyService.h"
#include "Services/BankService/BankExchangePacksService.h"
#include "Services/RemoteConfig/RemoteConfigParseTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace
{

using Drapo::Api::Bank::ExchangePackList;
using Drapo::ApplicationLayer::BankService::BankButtonState;
using Drapo::ApplicationLayer::BankService::BankCurrencyService;
using Drapo::ApplicationLayer::BankService::BankExchangePacksService;
using Drapo::ApplicationLayer::RemoveConfig::RemoteConfigParseTable;
using Drapo::Shared::Models::Balance::Currency;
using Drapo::Shared::Models::Balance::MerchandiseModel;
using Drapo::Shared::Models::Users::Responses::InitializationResponse;

// Drives three bank services directly, without a container or a server. Hand-built start-up
// replies go into the exchange pack service, whose observable replays its latest list to each new
// subscriber. Raw JSON goes through the remote configuration table's row into the currency
// service, which must turn known on the first good value and stay so. The button state is switched
// by hand and then rebooted. Each test makes its own service, so nothing is shared between them.
MerchandiseModel Pack(int id, Currency paid, int price, Currency received, int amount)
{
    MerchandiseModel pack;
    pack.Id = id;
    pack.Currency = paid;
    pack.Price = price;
    pack.MerchandiseCurrency = received;
    pack.MerchandiseAmount = amount;
    return pack;
}

// Keeps a reply without packs (nullopt) apart from one with an empty vector, so a test can send
// both and expect the same result.
InitializationResponse ReplyWith(std::optional<std::vector<MerchandiseModel>> packs)
{
    InitializationResponse reply;
    if (packs)
        reply.Merchandises = *packs;
    else
        reply.Merchandises = std::nullopt;
    return reply;
}

std::vector<int> Ids(const std::vector<MerchandiseModel>& packs)
{
    std::vector<int> ids;
    for (const MerchandiseModel& pack : packs)
        ids.push_back(pack.Id);
    return ids;
}

TEST(BankExchangePacksTest, AnEarlyListenerGetsNoListThenEachRepliesPacksInTheServersOrder)
{
    BankExchangePacksService service;
    std::vector<ExchangePackList> seen;
    auto subscription = service.Exchanges().Subscribe([&](const ExchangePackList& list) { seen.push_back(list); });
    // Subscribing alone delivers one value, before any reply has come: a null list, not an empty
    // one.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], nullptr);

    // The ids run 7, 3, so a service that sorted by id would be caught.
    const std::vector<MerchandiseModel> packs = {Pack(7, Currency::Coin, 900, Currency::Diamond, 10),
                                                 Pack(3, Currency::Key, 2, Currency::Diamond, 5)};
    service.Initialize(ReplyWith(packs));
    ASSERT_EQ(seen.size(), 2u);
    ASSERT_NE(seen[1], nullptr);
    EXPECT_EQ(Ids(*seen[1]), (std::vector<int>{7, 3}));

    // The next boot's reply: a new list, the first one left as it was; a late listener gets the
    // latest at once. A reply without packs, or with an empty list, publishes an empty list.
    service.Initialize(ReplyWith(std::vector<MerchandiseModel>{}));
    service.Initialize(ReplyWith(std::nullopt));
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(Ids(*seen[1]), (std::vector<int>{7, 3}));
    for (int index : {2, 3})
    {
        ASSERT_NE(seen[index], nullptr);
        EXPECT_TRUE(seen[index]->empty());
    }
    ExchangePackList late;
    auto lateSubscription = service.Exchanges().Subscribe([&](const ExchangePackList& list) { late = list; });
    // Compares the pointers: the late listener must get the very list published last, not an equal
    // copy.
    EXPECT_EQ(late, seen[3]);
}

TEST(BankCurrencyServiceTest, IsKnownOnlyOnceBankModelParsesAndStaysKnown)
{
    auto service = std::make_shared<BankCurrencyService>();
    RemoteConfigParseTable table;
    table.Attach<Drapo::ApplicationLayer::BankService::BankModel>(service);
    ASSERT_TRUE(table.IsAttached("bankModel"));
    // The search result is dereferenced at once, which the assertion above makes possible.
    const auto& row = *std::find_if(table.Rows().begin(), table.Rows().end(),
                                    [](const RemoteConfigParseTable::Row& r) { return r.Key == "bankModel"; });

    // Initializing the service is not enough; the model counts as known only after a parse.
    service->Initialize();
    EXPECT_FALSE(service->IsModelInitialized());
    // Null, an array and a bare string are well-formed JSON, yet none of them is an object, so
    // each must throw and leave the model unknown.
    for (const char* bad : {"", "null", "[1]", "\"bank\""})
    {
        SCOPED_TRACE(bad);
        EXPECT_ANY_THROW(RemoteConfigParseTable::Run(row, bad));
        EXPECT_FALSE(service->IsModelInitialized());
    }
    // An object is what the row accepts.
    RemoteConfigParseTable::Run(row, R"({"Packs": [1, 2], "Anything": {"a": true}})");
    EXPECT_TRUE(service->IsModelInitialized());
    // A later bad value does not take it back.
    EXPECT_ANY_THROW(RemoteConfigParseTable::Run(row, "null"));
    EXPECT_TRUE(service->IsModelInitialized());
}

TEST(BankButtonStateTest, ARebootWhileLockedLeavesTheButtonUnlocked)
{
    BankButtonState state;
    EXPECT_FALSE(state.DisableInteract());
    state.SetDisableInteract(true);
    EXPECT_TRUE(state.DisableInteract());
    state.OnAppReboot();
    EXPECT_FALSE(state.DisableInteract());
    // A reboot with the button already unlocked must leave it so, which a toggle would not.
    state.OnAppReboot();
    EXPECT_FALSE(state.DisableInteract());
}

} // namespace
