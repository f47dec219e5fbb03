// Server event deltas: the balance filter, lists that are missing, null or empty, and the event
// records read through their constructors.

#include <gtest/gtest.h>

#include "Drapo/Shared/Models/Events/ClaimDailyGiftResponse.h"
#include "Drapo/Shared/Models/Events/DrapoEvents.h"
#include "Drapo/Shared/Models/Events/PostVotingEvents.h"
#include "Drapo/Shared/Models/Events/SubmitChallengeLookEvents.h"
#include "Platform/Text/Json.h"

using namespace Drapo::Shared::Models;
using namespace Drapo::Shared::Models::Events;
using Balance::Currency;
using namespace Platform::Text;

namespace
{

// Runs each record from JSON text to typed members, and takes the balance list through assignment
// and writing as well. The first test fixes which balance updates survive, then sends that rule
// through the ways into the list: the predicate itself, an assignment and the reader. The other
// two cover what a member holds when the text omits it, sends null or sends an empty list, and how
// nested replies are built from their constructor arguments. The tests share no state, so they run
// in any order.
TEST(BalanceUpdates, PartnerCreditsThatHoldNothingAreDropped)
{
    struct
    {
        // A plain int rather than the enum, so that a row can hold 7, a number the client has no
        // name for.
        int Currency;
        int From;
        int To;
        // In these rows the partner currencies 3 to 6 stay only when one side is above zero: {6,
        // 5, 0} is kept, {6, -1, 0} is dropped although its two sides differ. Currencies 0, 1, 2
        // and 7 stay whatever the amounts, as {0, -4, -4} shows.
        bool Kept;
    } rows[] = {
        {3, 0, 0, false}, // Tapjoy with nothing in it
        {1, 0, 0, true},  // game currencies are always kept
        {0, -4, -4, true},
        {2, 0, 0, true},
        {6, 5, 0, true}, // TapResearch that held something
        {6, -1, 0, false},
        {4, 0, 1, true},
        {5, 0, -2, false},
        {7, 0, 0, true}, // a currency the client does not know
    };
    std::vector<BalanceUpdateEvent> written;
    std::vector<int> kept;
    for (const auto& row : rows)
    {
        // The event takes From and To before the currency, while the rows lead with the currency.
        written.push_back({row.From, row.To, static_cast<Currency>(row.Currency)});
        EXPECT_EQ(BalanceUpdateList::IsKept(written.back()), row.Kept) << row.Currency << " " << row.From;
        if (row.Kept)
            kept.push_back(row.Currency);
    }
    DrapoEvents events;
    // The assignment does the filtering. Nine updates go in and the currencies 1, 0, 2, 6, 4, 7
    // must come out, in the order written.
    events.BalanceUpdates = written;
    ASSERT_TRUE(events.BalanceUpdates.HasValue());
    std::vector<int> stored;
    for (const auto& update : *events.BalanceUpdates)
        stored.push_back(static_cast<int>(update.Currency));
    EXPECT_EQ(stored, kept);
    EXPECT_EQ(written.size(), std::size(rows)); // the written list itself is not changed

    // The reader stores through the same filter; null stays null, empty stays empty.
    auto read = Json::Deserialize<DrapoEvents>(
        "{\"balanceUpdates\":[{\"from\":0,\"to\":0,\"currency\":3},{\"from\":0,\"to\":0,\"currency\":1}]}");
    // Both updates go from 0 to 0, so only the currency decides: 3 is dropped and 1 remains as the
    // front element.
    ASSERT_EQ(read.BalanceUpdates->size(), 1u);
    EXPECT_EQ(read.BalanceUpdates->front().Currency, Currency::Coin);
    EXPECT_FALSE(Json::Deserialize<DrapoEvents>("{\"BalanceUpdates\":null}").BalanceUpdates.HasValue());
    EXPECT_TRUE(Json::Deserialize<DrapoEvents>("{\"BalanceUpdates\":[]}").BalanceUpdates->empty());
    EXPECT_NE(Json::Serialize(read).find("\"BalanceUpdates\":[{\"From\":0,\"To\":0,\"Currency\":1}]"),
              std::string::npos);
}

TEST(DrapoEvents, MissingNullAndEmptyListsStayApart)
{
    // The defaults differ by member: the level list starts out empty, while the clothes and
    // balance lists start without a value and need a check before they are dereferenced.
    auto missing = Json::Deserialize<DrapoEvents>("{}");
    ASSERT_TRUE(missing.LevelUpdates.has_value());
    EXPECT_TRUE(missing.LevelUpdates->empty());
    EXPECT_FALSE(missing.AddedClothesIds.has_value());
    EXPECT_FALSE(missing.BalanceUpdates.HasValue());
    // An explicit null replaces the default empty list, so even this member can lack a value.
    EXPECT_FALSE(Json::Deserialize<DrapoEvents>("{\"LevelUpdates\":null}").LevelUpdates.has_value());

    // The cost update gives "to" before "from", which shows that constructor arguments are matched
    // by name and not by position.
    auto full = Json::Deserialize<DrapoEvents>(
        "{\"addedClothesIds\":[],\"wardrobeCostUpdates\":{\"to\":90,\"from\":40},\"userDetails\":{"
        "\"profileId\":5},"
        "\"wornStatusEvents\":[{\"clothesId\":3,\"from\":false,\"to\":true}],\"addedStickers\":[{\"id\":8}],"
        "\"levelUpdates\":[{\"from\":1,\"to\":2,\"userRewardModels\":[]}]}");
    EXPECT_TRUE(full.AddedClothesIds->empty());
    EXPECT_EQ(full.WardrobeCostUpdates->From(), 40);
    EXPECT_EQ(full.WardrobeCostUpdates->To(), 90);
    EXPECT_EQ(full.UserDetails->ProfileId(), 5);
    EXPECT_FALSE(full.UserDetails->HasSubscription());
    EXPECT_TRUE(full.WornStatusEvents->at(0).To());
    // The sticker's text holds only an id, so the missing amount becomes 0.
    EXPECT_EQ(full.AddedStickers->at(0).Amount, 0); // read through the two-value constructor
    EXPECT_EQ(ItemAmount(8).Amount, 1);             // built from an identifier alone
    EXPECT_EQ(full.LevelUpdates->at(0).To, 2);
}

TEST(EventReplies, ReadThroughTheirConstructors)
{
    auto claim = Json::Deserialize<ClaimDailyGiftResponse>(
        "{\"drapoEvents\":{\"addedHairIds\":[4]},\"giftsResponses\":[{\"giftType\":1}]}");
    EXPECT_EQ(claim.DrapoEvents()->AddedHairIds, std::vector<int>{4});
    ASSERT_EQ(claim.GiftsResponses().size(), 1u);
    EXPECT_EQ(claim.GiftsResponses()[0].GiftType(), Rewards::Responses::GiftType::Daily);

    auto vote = Json::Deserialize<PostVotingEvents>(
        "{\"GetVotingResponse\":{\"ChallengeId\":6},\"DrapoEvents\":{\"AddedTattooIds\":null}}");
    EXPECT_EQ(vote.GetVotingResponse()->ChallengeId, 6);
    EXPECT_FALSE(vote.DrapoEvents()->AddedTattooIds.has_value());

    auto submitted = Json::Deserialize<SubmitChallengeLookEvents>(
        "{\"lookId\":\"0f8fad5b-d9cb-469f-a165-70867728950e\",\"events\":{},\"usedStickerEvent\":"
        "[{\"stickerId\":2,\"currentNumber\":0}]}");
    EXPECT_EQ(submitted.LookId.ToString(), "0f8fad5b-d9cb-469f-a165-70867728950e");
    // An empty object still makes a record that is present; only the members left out below have
    // no value.
    EXPECT_TRUE(submitted.Events.has_value());
    EXPECT_FALSE(submitted.StreakEvents.has_value());
    EXPECT_FALSE(submitted.StreakRewardIdToClaim.has_value()); // no streak reward to claim
    EXPECT_EQ(submitted.UsedStickerEvent->at(0).StickerId, 2);
    EXPECT_TRUE(submitted.ActualSpecialOffers.empty());
}

} // namespace
