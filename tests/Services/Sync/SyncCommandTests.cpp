// The event deltas: every holder written in the fixed order (balances, closet value, items,
// levels, worn marks) with its notification raised inside Execute, ids the catalogue lacks
// skipped, and a null or empty record silent.

#include "Cache/CatalogueTestSupport.h"
#include "Framework/Wallet/Wallet.h"
#include "Platform/Engine/VirtualWallClock.h"
#include "Platform/Engine/WallClock.h"
#include "Platform/Rx/CompositeDisposable.h"
#include "Services/DressUp/ItemUpdateNotifier.h"
#include "Services/DressUp/UserClothesService.h"
#include "Services/Sync/SyncCommand.h"
#include "Services/Sync/UpdateStickersCommand.h"
#include "Services/User/SelectedChallengeService.h"
#include "Services/User/UserHairService.h"
#include "Services/User/UserMakeUpService.h"
#include "Services/User/UserStickersService.h"
#include "Services/User/UserTattoosService.h"
#include "Support/Economy/FakeCatalogue.h"
#include "Support/Engine/ScopedEngineSettings.h"
#include "Support/Fakes/Tutorial/FakeTutorialService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Drapo::ApplicationLayer;
using namespace Drapo::Shared::Models;
using Drapo::ApplicationLayer::Sync::SyncCommand;
using Drapo::ApplicationLayer::Sync::UpdateStickersCommand;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

using Events::DrapoEvents;

// The profile's two events, as lines of the shared log.
class RecordingProfile final : public UserServices::IUserProfile
{
public:
    // The log is only referenced, so it has to outlive this profile; the fixture declares its log
    // member ahead of the profile for that reason.
    explicit RecordingProfile(std::vector<std::string>& log) : _log(log) {}

    Platform::Rx::Observable<UserServices::ClosetValueChange> CurrentClosetValueChanged() const override
    {
        return _closet.AsObservable();
    }
    Platform::Rx::Observable<UserServices::LevelChange> LevelChanged() const override { return _level.AsObservable(); }
    int ClosetValue() const override { return closetValue; }
    int Level() const override { return level; }
    void AddClosetValue(int value) override { closetValue += value; }
    // The log line is written whether or not notify is set, so it proves the call and its two
    // values, not the notification. The previous value is the caller's and is never checked
    // against closetValue: a test can log "closet 700->820" while this object still held 0.
    void SetClosetValue(int previous, int value, bool notify) override
    {
        closetValue = value;
        _log.push_back("closet " + std::to_string(previous) + "->" + std::to_string(value));
        if (notify)
            _closet.OnNext({previous, value});
    }
    // Only To is stored, so the level the event starts from has no influence here. The line goes
    // into the log before OnNext, which keeps it ahead of anything a subscriber might add.
    void IncreaseLevel(const Rewards::Responses::LevelUpdateEvent& levelEvent) override
    {
        level = levelEvent.To;
        _log.push_back("level " + std::to_string(levelEvent.To));
        _level.OnNext({levelEvent.To, levelEvent.UserRewardModels});
    }

    int closetValue = 0;
    int level = 1;

private:
    std::vector<std::string>& _log;
    Platform::Rx::Subject<UserServices::ClosetValueChange> _closet;
    Platform::Rx::Subject<UserServices::LevelChange> _level;
};

// Wires real services to one shared log. Since the wallet, the profile and the notifier all append
// to the same vector, a single ElementsAre can check the order between different holders, which
// separate logs could not show.
class SyncCommandTest : public testing::Test
{
protected:
    SyncCommandTest()
    {
        // The currency is logged as its enum number, so the expected lines read "wallet 1=..." for
        // coins and "wallet 0=..." for diamonds. The amount is the new total, not the difference.
        Listen(wallet->CurrenciesChange(), [](const Framework::Wallet::CurrencyChange& change)
               { return "wallet " + std::to_string(static_cast<int>(change.Currency)) + "=" + std::to_string(change.New); });
        // Only the id is logged, so an added piece and a changed worn mark give the same kind of
        // line; the tests tell them apart by id and position.
        Listen(notifier->ItemUpdated(), [](int id) { return "clothes " + std::to_string(id); });
        Listen(notifier->HairColorUpdated(), [](int id) { return "hair " + std::to_string(id); });
        Listen(notifier->MakeUpUpdated(), [](int id) { return "makeup " + std::to_string(id); });
        Listen(notifier->StickerUpdated(), [](int id) { return "sticker " + std::to_string(id); });
        Listen(notifier->TattooUpdated(), [](int id) { return "tattoo " + std::to_string(id); });
    }
    // The subscribed lambdas hold this and write to the log, so they are cut off in the destructor
    // body, while every member still exists.
    ~SyncCommandTest() override { subscriptions.Dispose(); }

    // Turns each value of a source into one log line. The formatter is copied into the
    // subscription because it has to work long after this call has returned; T is deduced from the
    // source, so callers pass only the stream and a lambda.
    template <typename T, typename F> void Listen(Platform::Rx::Observable<T> source, F line)
    {
        subscriptions.Add(source.Subscribe([this, line](const T& value) { log.push_back(line(value)); }));
    }

    // Each call builds a new command over the same holders, so whatever one call changes is still
    // there for the next one. Passing nullptr is allowed and is one of the tested inputs.
    void Sync(std::shared_ptr<const DrapoEvents> events)
    {
        SyncCommand command(wallet, profile, hair, makeUps, clothes, notifier, catalogue, stickers, tattoos);
        bool completed = false;
        // The completion callback refers to the local flag, so the subscription is disposed before
        // the flag goes out of scope. No engine frame is stepped in between: a command that
        // finished later would leave the flag false.
        auto subscription = command.Execute(std::move(events)).Subscribe(
            [](const Platform::Unit&) {}, nullptr, [&completed] { completed = true; });
        EXPECT_TRUE(completed) << "the stream has completed when Execute returns";
        subscription.Dispose();
    }

    // A default record already holds two lists that are present but empty. Resetting them gives a
    // record with no lists at all, so a test then sees only the lists it fills in itself.
    static std::shared_ptr<DrapoEvents> Empty()
    {
        auto events = std::make_shared<DrapoEvents>();
        events->LevelUpdates = std::nullopt;
        events->WornStatusEvents = std::nullopt;
        return events;
    }

    // The clock is fixed at this instant and no test here moves it, so acquisition dates can be
    // compared for equality instead of within a tolerance.
    const Platform::DateTime now = Platform::DateTime(2025, 6, 1, 12, 30, 0, Platform::DateTimeKind::Utc);
    std::shared_ptr<Platform::Engine::VirtualWallClock> clock = std::make_shared<Platform::Engine::VirtualWallClock>(now);
    Support::ScopedWallClock deviceClock{clock};
    // Position matters: members are built in order and destroyed in reverse. The profile takes a
    // reference to this vector in its initialiser, and the subscriptions write to it, so both have
    // to come later.
    std::vector<std::string> log;
    Platform::Rx::CompositeDisposable subscriptions;
    std::shared_ptr<Support::FakeCatalogue> catalogue = std::make_shared<Support::FakeCatalogue>();
    std::shared_ptr<Framework::Wallet::Wallet> wallet = std::make_shared<Framework::Wallet::Wallet>();
    std::shared_ptr<RecordingProfile> profile = std::make_shared<RecordingProfile>(log);
    // One selected-challenge service is shared by the hair, tattoo and clothes services, so it has
    // to be constructed before all three.
    std::shared_ptr<UserServices::SelectedChallengeService> selected =
        std::make_shared<UserServices::SelectedChallengeService>();
    std::shared_ptr<UserServices::UserHairService> hair = std::make_shared<UserServices::UserHairService>(selected, profile);
    std::shared_ptr<UserServices::UserMakeUpService> makeUps = std::make_shared<UserServices::UserMakeUpService>();
    std::shared_ptr<UserServices::UserStickersService> stickers = std::make_shared<UserServices::UserStickersService>();
    std::shared_ptr<UserServices::UserTattoosService> tattoos = std::make_shared<UserServices::UserTattoosService>(selected);
    std::shared_ptr<Drapo::DressUpServices::UserClothesService> clothes =
        std::make_shared<Drapo::DressUpServices::UserClothesService>(selected,
                                                                    Support::Fakes::FakeTutorialService::Finished());
    std::shared_ptr<Drapo::DressUpServices::ItemUpdateNotifier> notifier =
        std::make_shared<Drapo::DressUpServices::ItemUpdateNotifier>();
};

// Nearly every list pairs an id the catalogue knows with one it lacks, so one run checks the order
// and the skipping together. The fields are filled in almost the reverse of the expected order, so
// a command that followed the filling order would fail.
TEST_F(SyncCommandTest, AppliesEveryKindInItsOrderAndSkipsIdsTheCatalogueLacks)
{
    // Ids 77 to 82, used below, are deliberately not added. Adding one of them here would bring an
    // extra line into the log and break the exact match.
    catalogue->AddClothes(1001);
    catalogue->AddClothes(1002);
    catalogue->AddHair(212);
    catalogue->AddMakeUp(301);
    catalogue->AddSticker(41);
    catalogue->AddTattoo(911);

    auto events = Empty();
    // Worn marks and levels first in the record: the command's order is its own.
    events->WornStatusEvents = std::vector<Events::WornStatusEvent>{{1002, false, true}, {77, false, true}};
    // Two level steps in one record have to be applied one by one: the log expects "level 5" and
    // then "level 6", not just the final level.
    events->LevelUpdates = std::vector<Rewards::Responses::LevelUpdateEvent>{{4, 5, {}}, {5, 6, {}}};
    events->AddedTattooIds = std::vector<int>{911, 78};
    events->AddedStickers = std::vector<Events::ItemAmount>{{41, 2}, {79, 1}};
    events->AddedMakeupIds = std::vector<int>{301, 80};
    events->AddedHairIds = std::vector<int>{212, 81};
    events->AddedClothesIds = std::vector<int>{1001, 82};
    // The recording profile starts at 0, yet the log expects "closet 700->820": the previous value
    // travels from the record and is not read from the profile.
    events->WardrobeCostUpdates = Events::WardrobeCostUpdateEvent(700, 820);
    // The second number is the balance to set. This wallet never held the 500 coins, yet it has to
    // end at 380; applying the difference of -120 would give another result.
    events->BalanceUpdates = std::vector<Events::BalanceUpdateEvent>{{500, 380, Balance::Currency::Coin},
                                                                       {20, 25, Balance::Currency::Diamond}};
    // Piece 1002 is owned beforehand, so its worn mark meets an owned piece. Setting it directly
    // on the service adds no line to the log, which is why the only "clothes 1002" comes last,
    // from the mark.
    clothes->SetOwned(catalogue->clothes[1002]);
    Sync(events);

    EXPECT_THAT(log, ElementsAre("wallet 1=380", "wallet 0=25", "closet 700->820", "clothes 1001", "hair 212",
                                 "makeup 301", "sticker 41", "tattoo 911", "level 5", "level 6", "clothes 1002"));
    EXPECT_EQ(wallet->GetAmountOf(Balance::Currency::Coin), 380);
    EXPECT_TRUE(clothes->ItemOwned(*catalogue->clothes[1001]));
    EXPECT_EQ(clothes->GetAcquisitionDate(*catalogue->clothes[1001]), Platform::DateTimeOffset(now));
    // The mark {1002, false, true} leaves the piece dirty; the next test sends the opposite pair,
    // true and false, and expects a clean one.
    EXPECT_TRUE(clothes->ItemDirty(1002));
    EXPECT_TRUE(hair->ItemOwned(*catalogue->hairs[212]));
    EXPECT_TRUE(makeUps->ItemOwned(*catalogue->makeUps[301]));
    EXPECT_EQ(stickers->TryGetOwnedCount(41), 2);
    // An unknown sticker has no entry at all, which is different from an owned count of 0.
    EXPECT_EQ(stickers->TryGetOwnedCount(79), std::nullopt);
    EXPECT_TRUE(tattoos->ItemOwned(*catalogue->tattoos[911]));
    // The expected order is 1001 before 1002 although 1002 was owned first, so the list does not
    // follow the order of acquisition.
    EXPECT_THAT(clothes->Owned(), ElementsAre(1001, 1002));
}

// Covers a worn mark for a piece that is in the catalogue but not in the wardrobe: the mark alone
// has to bring ownership, a date and a clean state.
TEST_F(SyncCommandTest, AFreshMarkOwnsAndDatesClothesThePlayerDidNotOwn)
{
    const auto item = catalogue->AddClothes(1005);
    // Dirtied first, so that the later check for a clean piece proves the mark cleared something
    // and does not merely find the initial state.
    clothes->SetDirty(*item);
    auto events = Empty();
    events->WornStatusEvents = std::vector<Events::WornStatusEvent>{{1005, true, false}};
    Sync(events);
    EXPECT_TRUE(clothes->ItemOwned(*item));
    EXPECT_FALSE(clothes->ItemDirty(1005));
    EXPECT_EQ(clothes->GetAcquisitionDate(*item), Platform::DateTimeOffset(now));
    // Ownership, date and dirt change together, yet one notification is expected, not one for each
    // change.
    EXPECT_THAT(log, ElementsAre("clothes 1005"));
}

// Contrasts two ways of writing the same count. Added copies are summed, 2 + 3 = 5, while the
// submission's number is final: {44, 1} leaves 1, not 5 - 1 = 4 or 5 + 1 = 6.
TEST_F(SyncCommandTest, StickerCopiesAddToTheOnesOwnedAndTheSubmissionCountsReplaceThem)
{
    const auto sticker = catalogue->AddSticker(44);
    // Owning the same sticker twice counts two copies; the sum of 5 below depends on both calls.
    stickers->SetOwned(sticker);
    stickers->SetOwned(sticker);
    auto events = Empty();
    events->AddedStickers = std::vector<Events::ItemAmount>{{44, 3}};
    Sync(events);
    EXPECT_EQ(stickers->TryGetOwnedCount(44), 5);

    UpdateStickersCommand update(stickers);
    auto done = update.Execute(std::vector<Events::UsedStickerEvent>{{44, 1}}).Subscribe([](const Platform::Unit&) {});
    EXPECT_EQ(stickers->TryGetOwnedCount(44), 1);
    // A missing list is not an empty wardrobe: the count has to stay at 1 and not fall to 0.
    auto none = update.Execute(std::nullopt).Subscribe([](const Platform::Unit&) {});
    EXPECT_EQ(stickers->TryGetOwnedCount(44), 1);
    done.Dispose();
    none.Dispose();
}

TEST_F(SyncCommandTest, ANullRecordOrOneWithoutListsChangesAndRaisesNothing)
{
    catalogue->AddClothes(1001);
    wallet->Set(Balance::Currency::Coin, 10);
    // Drops whatever the set-up of the wallet has logged, so the final emptiness check speaks only
    // for the three Sync calls.
    log.clear();
    Sync(nullptr);
    Sync(Empty());
    auto defaults = std::make_shared<DrapoEvents>(); // the two lists that start empty
    Sync(defaults);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(wallet->GetAmountOf(Balance::Currency::Coin), 10);
    EXPECT_THAT(clothes->Owned(), IsEmpty());
}

} // namespace
