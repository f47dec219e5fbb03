// The item processors behind the shop: each sends its one request, accepts only an answer that is
// exactly that purchase (the one id, or the one worn mark of a renewal), and on success applies
// the answer, whose balances replace the shop's local charge; a failed test applies and charges
// nothing.

#include "Framework/Core/Commands/CommandExecutor.h"
#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Framework/Shop/RemoteShop.h"
#include "Framework/Wallet/Wallet.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Text/Json.h"
#include "Presenters/Shop/EmptyShopItem.h"
#include "Services/DressUp/ItemUpdateNotifier.h"
#include "Services/DressUp/UserClothesService.h"
#include "Services/User/SelectedChallengeService.h"
#include "Services/User/UserHairService.h"
#include "Services/User/UserMakeUpService.h"
#include "Services/User/UserStickersService.h"
#include "Services/User/UserTattoosService.h"
#include "Support/Economy/FakeCatalogue.h"
#include "Support/Fakes/Tutorial/FakeTutorialService.h"
#include "Support/Fakes/User/FakeUserProfile.h"
#include "Support/ScopedSetting.h"
#include "Views/Shop/ClothesShopItemProcessor.h"
#include "Views/Shop/HairColorShopItemProcessor.h"
#include "Views/Shop/MakeUpShopItemProcessor.h"
#include "Views/Shop/RenewShopItemProcessor.h"
#include "Views/Shop/StickerShopItemProcessor.h"
#include "Views/Shop/TattooShopItemProcessor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Drapo::ApplicationLayer;
using namespace Drapo::PresentationLayer;
using namespace Drapo::Shared::Models;
using Balance::Currency;
using Events::DrapoEvents;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

// Keeps each message with its placeholders filled in, so tests can compare the finished text.
// Exceptions are dropped, so a count of `lines` covers formatted messages only.
class Lines final : public Platform::ILogHandler
{
public:
    void LogFormat(Platform::LogType, const Platform::ILogContext*, std::string_view format,
                   std::span<const std::string> args) override
    {
        lines.push_back(Platform::FormatPlaceholders(format, args));
    }
    void LogException(const std::exception_ptr&, const Platform::ILogContext*) override {}
    std::vector<std::string> lines;
};

// Answers every call with `answer` and keeps each request as its JSON text, by operation.
class FakeCloset final : public Drapo::Shared::IServerCloset
{
public:
    // One body serves every request type. The optional is read without a check, so a processor has
    // to pass a request. The task returned is already complete, which lets a purchase finish
    // inside the call with no loop to step.
    template <typename R> Platform::Task<DrapoEvents> Record(const char* name, const std::optional<R>& request)
    {
        requests.push_back(std::string(name) + " " + Platform::Text::Json::Serialize(*request));
        // `answer` stays in place, so later calls get the same one until the test changes it.
        return Platform::Task<DrapoEvents>::FromResult(answer);
    }
    Platform::Task<DrapoEvents> OwnDressup(std::optional<Dressup::Requests::OwnDressupRequest> r) override
    {
        return Record("OwnDressup", r);
    }
    Platform::Task<DrapoEvents> OwnClothes(std::optional<Dressup::Requests::OwnClothesRequest> r) override
    {
        return Record("OwnClothes", r);
    }
    Platform::Task<DrapoEvents> OwnHair(std::optional<Dressup::Requests::OwnHairRequest> r) override
    {
        return Record("OwnHair", r);
    }
    Platform::Task<DrapoEvents> OwnMakeup(std::optional<Dressup::Requests::OwnMakeupRequest> r) override
    {
        return Record("OwnMakeup", r);
    }
    Platform::Task<DrapoEvents> OwnTattoos(std::optional<Dressup::Requests::OwnTattooRequest> r) override
    {
        return Record("OwnTattoos", r);
    }
    Platform::Task<DrapoEvents> OwnSticker(std::optional<Dressup::Requests::OwnStickerRequest> r) override
    {
        return Record("OwnSticker", r);
    }
    Platform::Task<DrapoEvents> RenewClothes(std::optional<Dressup::Requests::RenewClothesRequest> r) override
    {
        return Record("RenewClothes", r);
    }
    DrapoEvents answer;
    // Grows with every call; a test that looks at one purchase clears it first.
    std::vector<std::string> requests;
};

// Runs real processors, user services, wallet and shop over a fake catalogue, profile, tutorial
// and server closet. A test sets the closet's answer, buys through the shop, then reads the
// wallet, the owned items, the recorded requests and the log.
class ShopItemProcessorTest : public testing::Test
{
protected:
    ShopItemProcessorTest()
    {
        // The casts give the container the interface it binds, while the fixture keeps the
        // concrete type of the same object to set it up and read it.
        container.Bind<Framework::Wallet::IWallet>().FromInstance(std::static_pointer_cast<Framework::Wallet::IWallet>(wallet));
        container.Bind<Cache::ICacheService>().FromInstance(std::static_pointer_cast<Cache::ICacheService>(catalogue));
        container.Bind<UserServices::IUserProfile>().FromInstance(std::static_pointer_cast<UserServices::IUserProfile>(profile));
        container.Bind<UserServices::ISelectedChallengeService>().FromInstance(
            std::static_pointer_cast<UserServices::ISelectedChallengeService>(selected));
        container.Bind<Tutorial::ITutorialService>().FromInstance(std::static_pointer_cast<Tutorial::ITutorialService>(tutorial));
        // AsSingle matters to the tests: the service they resolve to check ownership is the same
        // one the processors were given.
        container.Bind<UserServices::IUserHairService>().To<UserServices::UserHairService>().AsSingle();
        container.Bind<UserServices::IUserMakeUpService>().To<UserServices::UserMakeUpService>().AsSingle();
        container.Bind<UserServices::IUserStickersService>().To<UserServices::UserStickersService>().AsSingle();
        container.Bind<UserServices::IUserTattoosService>().To<UserServices::UserTattoosService>().AsSingle();
        container.Bind<Drapo::DressUpServices::IUserClothesService>().To<Drapo::DressUpServices::UserClothesService>().AsSingle();
        container.Bind<Drapo::DressUpServices::IItemUpdateNotifier>().To<Drapo::DressUpServices::ItemUpdateNotifier>().AsSingle();
        container.Bind<Drapo::Shared::IServerCloset>().FromInstance(std::static_pointer_cast<Drapo::Shared::IServerCloset>(closet));
        // This logger writes to `lines`. What goes to the platform's default logger does not
        // arrive there.
        container.Bind<Platform::ILogger>().FromInstance(logger);
        // The last binding before the processors are made. The container builds them, so what they
        // ask for has to be bound by now.
        container.Bind<Framework::Core::Commands::CommandExecutor>().FromInstance(executor);
        // The boot's order.
        shop.Register(container.Instantiate<Views::Shop::ClothesShopItemProcessor>());
        shop.Register(container.Instantiate<Views::Shop::MakeUpShopItemProcessor>());
        shop.Register(container.Instantiate<Views::Shop::HairColorShopItemProcessor>());
        shop.Register(container.Instantiate<Views::Shop::StickerShopItemProcessor>());
        shop.Register(container.Instantiate<Views::Shop::TattooShopItemProcessor>());
        shop.Register(container.Instantiate<Views::Shop::RenewShopItemProcessor>());
    }

    // Nothing here steps a loop, so the purchase must be complete when TryBuy returns; the fakes
    // answer at once to make that so.
    bool Buy(std::shared_ptr<const Framework::Shop::ShopItem> item)
    {
        auto task = shop.TryBuy(std::move(item));
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }

    // Without balances the answer leaves the wallet to the shop's own charge; with them, the
    // server's figure wins.
    static DrapoEvents Answer(std::vector<Events::BalanceUpdateEvent> balances = {})
    {
        DrapoEvents events;
        events.BalanceUpdates = balances;
        return events;
    }

    // Declared first because the executor below is built from it. Members are initialised in the
    // order they are declared, so the logger likewise comes after `lines`, and the shop after its
    // wallet and logger.
    Platform::DI::DiContainer container;
    std::shared_ptr<Framework::Wallet::Wallet> wallet = std::make_shared<Framework::Wallet::Wallet>();
    std::shared_ptr<Support::FakeCatalogue> catalogue = std::make_shared<Support::FakeCatalogue>();
    std::shared_ptr<Support::Fakes::FakeUserProfile> profile = std::make_shared<Support::Fakes::FakeUserProfile>();
    std::shared_ptr<UserServices::SelectedChallengeService> selected =
        std::make_shared<UserServices::SelectedChallengeService>();
    std::shared_ptr<Support::Fakes::FakeTutorialService> tutorial = Support::Fakes::FakeTutorialService::Finished();
    std::shared_ptr<FakeCloset> closet = std::make_shared<FakeCloset>();
    std::shared_ptr<Lines> lines = std::make_shared<Lines>();
    std::shared_ptr<Platform::ILogger> logger = std::make_shared<Platform::Logger>(lines);
    std::shared_ptr<Framework::Core::Commands::CommandExecutor> executor =
        std::make_shared<Framework::Core::Commands::CommandExecutor>(container);
    Framework::Shop::RemoteShop shop{wallet, logger};
};

// One table covers the five kinds of purchase and a renewal, each with the answer field that
// confirms it.
TEST_F(ShopItemProcessorTest, EachKindSendsItsRequestAndIsBoughtOnTheAnswerOfExactlyItsId)
{
    wallet->Set(Currency::Diamond, 1000);
    struct Case
    {
        std::shared_ptr<const Framework::Shop::ShopItem> item;
        // Fills in the one field that confirms this kind of purchase, with exactly the id that was
        // bought.
        std::function<void(DrapoEvents&)> answer;
        // The beginning of the recorded request: operation, ids and challenge. The rest of the
        // JSON is not compared. The challenge is null because none is selected in this test.
        const char* request;
    };
    auto clothes = catalogue->AddClothes(1001, 30);
    auto hair = catalogue->AddHair(212, 30);
    auto makeUp = catalogue->AddMakeUp(301, 30);
    auto sticker = catalogue->AddSticker(41, 30);
    auto tattoo = catalogue->AddTattoo(911, 30);
    // The renewal stands last, when the first case has already made clothes 1001 owned.
    const std::vector<Case> cases{
        {std::make_shared<Presenters::Shop::ClothesShopItem>(clothes, 30),
         [](DrapoEvents& e) { e.AddedClothesIds = std::vector<int>{1001}; },
         R"(OwnClothes {"ClothesId":1001,"ChallengeId":null,)"},
        {std::make_shared<Presenters::Shop::MakeUpShopItem>(makeUp),
         [](DrapoEvents& e) { e.AddedMakeupIds = std::vector<int>{301}; }, R"(OwnMakeup {"MakeupId":301,"ChallengeId":null,)"},
        {std::make_shared<Presenters::Shop::HairColorShopItem>(hair, 30),
         [](DrapoEvents& e) { e.AddedHairIds = std::vector<int>{212}; }, R"(OwnHair {"HairId":212,"ChallengeId":null,)"},
        {std::make_shared<Presenters::Shop::StickerShopItem>(sticker),
         [](DrapoEvents& e) { e.AddedStickers = std::vector<Events::ItemAmount>{{41, 1}}; },
         R"(OwnSticker {"StickerId":41,"ChallengeId":null,)"},
        {std::make_shared<Presenters::Shop::TattooShopItem>(tattoo, 30),
         [](DrapoEvents& e) { e.AddedTattooIds = std::vector<int>{911}; },
         R"(OwnTattoos {"TattooIds":[911],"ChallengeId":null,)"},
        {std::make_shared<Presenters::Shop::RenewClothesShopItem>(clothes),
         [](DrapoEvents& e) { e.WornStatusEvents = std::vector<Events::WornStatusEvent>{{1001, true, false}}; },
         R"(RenewClothes {"ClothesIds":[1001],"ChallengeId":null,)"},
    };
    // The server takes 25 where the items are priced at 30, so the two sums can be told apart.
    // After the first purchase the wallet must hold 975; the shop's own charge would have left
    // 970.
    int balance = 1000;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.request);
        closet->requests.clear();
        // The server's own balance after the purchase, which replaces the shop's charge.
        balance -= 25;
        closet->answer = Answer({{balance + 25, balance, Currency::Diamond}});
        // Has to follow the assignment above, which replaces the whole answer and would wipe the
        // confirming field.
        c.answer(closet->answer);
        EXPECT_TRUE(Buy(c.item));
        ASSERT_EQ(closet->requests.size(), 1u);
        EXPECT_THAT(closet->requests[0], testing::StartsWith(c.request));
        EXPECT_EQ(wallet->GetAmountOf(Currency::Diamond), balance);
    }
    // Ownership is read from the services and not from the answer, so this shows that the events
    // were applied.
    auto owned = container.Resolve<Drapo::DressUpServices::IUserClothesService>();
    EXPECT_TRUE(owned->ItemOwned(*clothes));
    EXPECT_EQ(container.Resolve<UserServices::IUserStickersService>()->TryGetOwnedCount(41), 1);
    EXPECT_TRUE(container.Resolve<UserServices::IUserTattoosService>()->ItemOwned(*tattoo));
}

TEST_F(ShopItemProcessorTest, AnAnswerThatIsNotExactlyThePurchaseIsNeitherAppliedNorCharged)
{
    wallet->Set(Currency::Diamond, 100);
    auto clothes = catalogue->AddClothes(1001, 30);
    catalogue->AddClothes(1002, 30);
    const auto item = std::make_shared<Presenters::Shop::ClothesShopItem>(clothes, 30);
    // In turn: the right id with one too many, a wrong id, an empty list, and no list at all.
    const std::vector<std::optional<std::vector<int>>> answers{std::vector<int>{1001, 1002}, std::vector<int>{1002},
                                                               std::vector<int>{}, std::nullopt};
    for (const auto& ids : answers)
    {
        // Each wrong answer also carries a balance of 70. The wallet staying at 100 shows that the
        // answer is thrown away whole, not just its ids.
        closet->answer = Answer({{100, 70, Currency::Diamond}});
        closet->answer.AddedClothesIds = ids;
        EXPECT_FALSE(Buy(item));
    }
    EXPECT_EQ(wallet->GetAmountOf(Currency::Diamond), 100);
    EXPECT_FALSE(container.Resolve<Drapo::DressUpServices::IUserClothesService>()->ItemOwned(*clothes));
    // One line for each refused answer. The second item was added to the catalogue, so 1002 is a
    // known id and is still refused for not being the one bought.
    ASSERT_EQ(lines->lines.size(), 4u);
    EXPECT_THAT(lines->lines[0], HasSubstr("the clothes item 1001 answered with clothes [1001,1002]"));

    // A renewal answered without worn marks.
    const auto renewal = std::make_shared<Presenters::Shop::RenewClothesShopItem>(clothes);
    // This answer carries no balance, so the wallet staying at 100 below shows that the shop's own
    // charge is not made either. A missing list and an empty one are refused alike.
    closet->answer = Answer();
    closet->answer.WornStatusEvents = std::nullopt;
    EXPECT_FALSE(Buy(renewal));
    closet->answer.WornStatusEvents = std::vector<Events::WornStatusEvent>();
    EXPECT_FALSE(Buy(renewal));
    EXPECT_EQ(wallet->GetAmountOf(Currency::Diamond), 100);
}

// The first half takes the price from the shop item and not from the catalogue; the second half
// checks which challenge goes into a sticker's request.
TEST_F(ShopItemProcessorTest, ASalePriceIsTestedAndChargedAndAStickerNamesTheSelectedChallenge)
{
    auto clothes = catalogue->AddClothes(1001, 100);
    // Exactly the sale price and less than the catalogue's 100, so a test against the full price
    // would refuse the purchase.
    wallet->Set(Currency::Diamond, 60);
    closet->answer = Answer();
    closet->answer.AddedClothesIds = std::vector<int>{1001};
    EXPECT_TRUE(Buy(std::make_shared<Presenters::Shop::ClothesShopItem>(clothes, 60)));
    EXPECT_EQ(wallet->GetAmountOf(Currency::Diamond), 0) << "charged the sale price; the answer sets no balance";

    // Costs nothing, so it can be bought although the wallet is now at 0.
    auto sticker = catalogue->AddSticker(41, 0);
    auto challenge = std::make_shared<Rewards::Responses::ChallengeModel>();
    challenge->Id = 17;
    // Selected after the processors were made, so the sticker processor must look the challenge up
    // when it buys.
    selected->SetSelectedChallenge(challenge);
    closet->answer = Answer();
    closet->answer.AddedStickers = std::vector<Events::ItemAmount>{{41, 1}};
    // Drops the clothes request, so that the list compared below holds the sticker's alone.
    closet->requests.clear();
    EXPECT_TRUE(Buy(std::make_shared<Presenters::Shop::StickerShopItem>(sticker)));
    EXPECT_THAT(closet->requests, ElementsAre(testing::StartsWith(R"(OwnSticker {"StickerId":41,"ChallengeId":17,)")));
}

TEST_F(ShopItemProcessorTest, OutOfMoneyAndFreeItemsNeverReachTheServer)
{
    // The refusal for lack of money goes to the default logger, so a second collector stands in
    // for it while this test runs.
    auto defaultLines = std::make_shared<Lines>();
    Support::ScopedLogHandler logged(defaultLines);
    auto clothes = catalogue->AddClothes(1001, 100);
    // One short of the price, the closest case that must still be refused.
    wallet->Set(Currency::Diamond, 99);
    EXPECT_FALSE(Buy(std::make_shared<Presenters::Shop::ClothesShopItem>(clothes, 100)));
    EXPECT_THAT(defaultLines->lines, ElementsAre("You don't have money"));
    // No processor is registered for this item, so the shop ignores it and says so through its own
    // logger.
    EXPECT_FALSE(Buy(std::make_shared<Presenters::Shop::EmptyShopItem>()));
    // The exact match also shows that the refusal for lack of money wrote nothing to the shop's
    // own logger.
    EXPECT_THAT(lines->lines, ElementsAre("Can not find shop item processor for item EmptyShopItem, ignoring"));
    EXPECT_TRUE(closet->requests.empty());
}

} // namespace
