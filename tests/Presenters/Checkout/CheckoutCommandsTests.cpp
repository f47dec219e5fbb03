// Paying for a look at the server: one bulk purchase of what is missing, one bulk renewal of the
// worn clothes, an exchange; a look with nothing to send sends nothing, a failed call fails the
// command.

#include "DressUp/DressUpTestSupport.h"
#include "Presenters/Checkout/Commands/CheckoutCommands.h"
#include "Services/DressUp/UserClothesService.h"
#include "Services/User/SelectedChallengeService.h"
#include "Support/Fakes/Tutorial/FakeTutorialService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace DressUpTests;
using Drapo::ApplicationLayer::DressUpServices::CheckoutLook;
using Drapo::PresentationLayer::Presenters::Commands::Checkout::BulkPurchaseCommand;
using Drapo::PresentationLayer::Presenters::Commands::Checkout::BulkRenewCommand;
using Drapo::PresentationLayer::Presenters::Commands::Checkout::ExchangeCommand;
using Drapo::Shared::Models::Balance::ExchangeRequest;
using Drapo::Shared::Models::Dressup::Requests::OwnDressupRequest;
using Drapo::Shared::Models::Dressup::Requests::RenewClothesRequest;
using Drapo::Shared::Models::Events::DrapoEvents;
using testing::ElementsAre;

namespace
{

using Events = Drapo::Shared::Models::Events::DrapoEvents;

// Records the closet and balance requests; answers events carrying `addedId`, or fails.
class RecordingServer final : public Drapo::Shared::IServerCloset, public Drapo::Shared::IServerBalance
{
public:
    Platform::Task<Events> OwnDressup(std::optional<OwnDressupRequest> request) override
    {
        // The request is copied into the list before Answer looks at the fail switch, so a call
        // that fails still counts as sent. The optional has to hold a request, since it is
        // dereferenced directly.
        owned.push_back(*request);
        return Answer();
    }
    Platform::Task<Events> RenewClothes(std::optional<RenewClothesRequest> request) override
    {
        renewed.push_back(*request);
        return Answer();
    }
    Platform::Task<Events> ExchangeCurrency(std::optional<ExchangeRequest> request) override
    {
        exchanged.push_back(*request);
        return Answer();
    }
    // These calls are there to complete the two interfaces. They answer like the others but record
    // nothing, so a test about one of them would first need a list of its own.
    Platform::Task<Events> OwnClothes(std::optional<Drapo::Shared::Models::Dressup::Requests::OwnClothesRequest>) override { return Answer(); }
    Platform::Task<Events> OwnHair(std::optional<Drapo::Shared::Models::Dressup::Requests::OwnHairRequest>) override { return Answer(); }
    Platform::Task<Events> OwnMakeup(std::optional<Drapo::Shared::Models::Dressup::Requests::OwnMakeupRequest>) override { return Answer(); }
    Platform::Task<Events> OwnTattoos(std::optional<Drapo::Shared::Models::Dressup::Requests::OwnTattooRequest>) override { return Answer(); }
    Platform::Task<Events> OwnSticker(std::optional<Drapo::Shared::Models::Dressup::Requests::OwnStickerRequest>) override { return Answer(); }
    Platform::Task<Drapo::Shared::Models::Balance::BalanceModel> GetBalance() override
    {
        return Platform::Task<Drapo::Shared::Models::Balance::BalanceModel>::FromResult({});
    }
    Platform::Task<Events> BuyMerchandise(std::optional<Drapo::Shared::Models::Balance::BuyMerchandiseRequest>) override { return Answer(); }

    std::vector<OwnDressupRequest> owned;
    std::vector<RenewClothesRequest> renewed;
    std::vector<ExchangeRequest> exchanged;
    bool fail = false;

private:
    Platform::Task<Events> Answer() const
    {
        // The failure travels inside the returned task instead of being thrown from the call, so a
        // command meets it where it waits for the answer.
        if (fail)
            return Platform::Task<Events>::FromException(std::make_exception_ptr(std::runtime_error("server down")));
        Events events;
        // No look in these tests contains an item 99, so finding this id in an outcome proves that
        // the events came from the server and were not made up by the command.
        events.AddedClothesIds = std::vector<int>{99};
        return Platform::Task<Events>::FromResult(std::move(events));
    }
};

// What a finished command delivered.
struct Outcome
{
    // Stays empty when the command delivers no value, which keeps "nothing delivered" apart from
    // "delivered events without any ids".
    std::optional<Events> events;
    bool failed = false;
};

// Runs a command to its end and returns what arrived. The callbacks write to a local, so the
// command has to finish during Subscribe; it can, because the recording server hands back tasks
// that are already completed.
template <typename TCommand, typename TArgs> Outcome RunCommand(std::shared_ptr<TCommand> command, TArgs args)
{
    Outcome outcome;
    auto subscription = command->Execute(std::move(args)).Subscribe([&](const Events& events) { outcome.events = events; },
                                               [&](std::exception_ptr) { outcome.failed = true; });
    return outcome;
}

// Each test starts with a look of two clean clothes, 1 and 2, and then marks some of them worn
// through the clothes service the commands were given. Which ids reach the server depends on that
// marking.
class CheckoutCommandsTest : public testing::Test
{
protected:
    CheckoutCommandsTest()
    {
        look.Items = {Clothes(1, 0, Currency::Coin, 10), Clothes(2, 0, Currency::Coin, 10)};
    }

    // A new command for each run, over the same server and clothes service, so whatever a test
    // marked earlier is visible to it and its requests land in the shared lists.
    std::shared_ptr<BulkPurchaseCommand> Purchase() { return std::make_shared<BulkPurchaseCommand>(server, clothes); }
    std::shared_ptr<BulkRenewCommand> Renew() { return std::make_shared<BulkRenewCommand>(server, clothes); }

    std::shared_ptr<RecordingServer> server = std::make_shared<RecordingServer>();
    std::shared_ptr<Drapo::DressUpServices::UserClothesService> clothes =
        std::make_shared<Drapo::DressUpServices::UserClothesService>(
            std::make_shared<Drapo::ApplicationLayer::UserServices::SelectedChallengeService>(),
            Support::Fakes::FakeTutorialService::Finished());
    CheckoutLook look;
};

TEST_F(CheckoutCommandsTest, APurchaseSendsTheCleanClothesAndTheOtherItemsInOneRequestAndAnswersTheServersEvents)
{
    // Item 1 is worn, so it belongs to a renewal; of the clothes 1 and 2 only 2 may appear in the
    // purchase.
    clothes->SetDirty(*look.Items[0]);
    look.Hair = Item<HairModel>(20);
    look.Stickers = {Item<StickerModel>(30)};

    auto outcome = RunCommand(Purchase(), look);

    ASSERT_EQ(server->owned.size(), 1u);
    EXPECT_THAT(*server->owned[0].ClothesIds, ElementsAre(2));
    EXPECT_EQ(server->owned[0].HairId, 20);
    EXPECT_THAT(*server->owned[0].StickerIds, ElementsAre(30));
    ASSERT_TRUE(outcome.events);
    EXPECT_EQ(outcome.events->AddedClothesIds, std::vector<int>{99});
}

TEST_F(CheckoutCommandsTest, ARenewalSendsOnlyTheWornClothes)
{
    // The reverse of the purchase: the worn item 2 is sent and the clean item 1 is left out.
    clothes->SetDirty(*look.Items[1]);

    auto outcome = RunCommand(Renew(), look);

    ASSERT_EQ(server->renewed.size(), 1u);
    EXPECT_THAT(*server->renewed[0].ClothesIds, ElementsAre(2));
    EXPECT_TRUE(outcome.events);
}

TEST_F(CheckoutCommandsTest, ALookWithNothingToSendSendsNothingAndAnswersEmptyEvents)
{
    // Only worn clothes: nothing to buy; nothing worn: nothing to renew; an empty look: neither.
    CheckoutLook wornOnly = look;
    // The items are marked worn after wornOnly was copied, and the purchase is still expected to
    // find nothing clean to buy.
    clothes->SetDirty(*look.Items[0]);
    clothes->SetDirty(*look.Items[1]);
    auto purchase = RunCommand(Purchase(), wornOnly);

    CheckoutLook cleanOnly;
    // Item 5 was not marked by this test, so it is clean and gives the renewal nothing to send.
    cleanOnly.Items = {Clothes(5, 0, Currency::Coin, 10)};
    auto renew = RunCommand(Renew(), cleanOnly);

    auto emptyPurchase = RunCommand(Purchase(), CheckoutLook{});
    auto emptyRenew = RunCommand(Renew(), CheckoutLook{});

    EXPECT_TRUE(server->owned.empty());
    EXPECT_TRUE(server->renewed.empty());
    // In all four cases an answer must arrive, and it must lack added clothes; an id here would
    // mean that the server had been asked after all.
    for (const auto* outcome : {&purchase, &renew, &emptyPurchase, &emptyRenew})
    {
        ASSERT_TRUE(outcome->events);
        EXPECT_FALSE(outcome->events->AddedClothesIds);
    }
}

TEST_F(CheckoutCommandsTest, AnExchangeSendsItsRequestAndAFailedCallFailsEachCommand)
{
    ExchangeRequest request;
    // Two default entries are enough, because the test checks only that the number of exchanges
    // survives the trip.
    request.ExchangeModels.Edit().resize(2);
    auto exchange = RunCommand(std::make_shared<ExchangeCommand>(server), request);
    ASSERT_EQ(server->exchanged.size(), 1u);
    EXPECT_EQ(server->exchanged[0].ExchangeModels->size(), 2u);
    EXPECT_TRUE(exchange.events);

    // Switched on only now, so the exchange above succeeded with the same request that fails
    // below.
    server->fail = true;
    // One item worn and one clean gives both the purchase and the renewal something to send.
    // Without this line the renewal would find nothing worn, skip the server, answer empty events
    // and not fail.
    clothes->SetDirty(*look.Items[0]);
    EXPECT_TRUE(RunCommand(std::make_shared<ExchangeCommand>(server), request).failed);
    EXPECT_TRUE(RunCommand(Purchase(), look).failed);
    EXPECT_TRUE(RunCommand(Renew(), look).failed);
}

} // namespace
