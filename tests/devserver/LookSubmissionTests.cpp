// The local server's look submission over the hub: an accepted look with its picture (the entry,
// the used sticker, the entering price and reward, the worn clothes, the streak), the refusals of
// a look the server must not take, the picture uploaded after a look that came without one, and
// two submissions that raise the streak to its first reward, paid once; and the tutorial's look,
// whose group result comes at once, listed and in the tutorial reply, claimed and viewed as any
// other.

#include "ChallengeStore.h"
#include "Drapo/Shared/Models/Account/Responses/AccountAccessTokenResponse.h"
#include "Drapo/Shared/Models/Compressed.h"
#include "Drapo/Shared/Models/Events/SubmitChallengeLookEvents.h"
#include "Drapo/Shared/Models/Rewards/Requests/SubmitChallengeLookModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/AllChallengesResponse.h"
#include "Drapo/Shared/Models/Users/Responses/InitializationResponse.h"
#include "Drapo/Shared/Models/Users/Responses/TutorialInitializationResponse.h"
#include "FixtureGenerator.h"
#include "LookImageUpload.h"
#include "LookStore.h"
#include "PlayerLedger.h"
#include "Platform/Crypto/Base64.h"
#include "Platform/Crypto/Digests.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/Net/HubConnection.h"
#include "Platform/Net/HubException.h"
#include "Platform/Tasks/AsyncChannel.h"
#include "Platform/Text/Json.h"
#include "ServerClock.h"
#include "Support/Net/NetPump.h"
#include "Support/Net/RealTimeServerHub.h"
#include "Support/Net/TestDevServer.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{

namespace Json = Platform::Text::Json;
using namespace Drapo::Shared::Models;
using Rewards::Requests::SubmitChallengeLookModel;
using Rewards::Responses::ChallengeModel;

// Gives each test its own server on a temporary data folder, a hub connection and a new account
// already signed in. Requests go through the hub as a client would send them, while Ledger() and
// the other server->Server() calls read or set state directly in the same process, so a test can
// compare what was answered with what was kept.
class LookSubmissionTest : public testing::Test
{
protected:
    // The order matters: the server must run before SignIn can connect, and InitializeClient has
    // to go over the connection that SignIn leaves behind, since its reply gives the profile id
    // that Ledger() reads by.
    LookSubmissionTest()
    {
        DevServer::ServerOptions options;
        options.DataDir = folder.Path();
        server.emplace(options);
        token = SignIn();
        player = Json::Deserialize<Compressed<Users::Responses::InitializationResponse>>(Invoke("InitializeClient", "{}"))
                     .Value()
                     ->FullUserDetails->ProfileId();
    }

    // Replaces the current hub connection; from here on Invoke speaks for whoever the token
    // belongs to, or for nobody when it is nullopt. The new connection is started before the
    // method returns.
    void Connect(std::optional<std::string> accessToken)
    {
        // The token is captured by value because the connection keeps the callback after this call
        // has returned.
        auto options = Support::RealTimeServerHubOptions(server->HubUrl(), [accessToken] { return accessToken; });
        hub = std::make_unique<Platform::Net::HubConnection>(std::move(options));
        Support::Await(loop, hub->StartAsync());
    }
    // Takes two connections: one without a token to create the account, then one with the token
    // just issued. The hub is left on the new account, but the token and player fields are not
    // touched, so after a later call in a test Ledger() still reads the first player.
    std::string SignIn()
    {
        Connect(std::nullopt);
        const std::string issued = Json::Deserialize<Account::Responses::AccountAccessTokenResponse>(
                                       Invoke("CreateNewAccount", R"({"DeviceType":3,"DeviceTypes":2})"))
                                       .AccessToken;
        Connect(issued);
        return issued;
    }
    // Runs the frame loop until the reply arrives. A refusal comes out as a HubException, and a
    // call that completes without a result throws from value(), so a returned string is a real
    // reply.
    std::string Invoke(const std::string& method, const std::string& request)
    {
        return Support::Await(loop, hub->InvokeAsync(method, std::optional<std::string>(request))).value();
    }
    // Turns an expected refusal into its message. An accepted call is recorded as a failure and
    // gives an empty string, so the test goes on; exceptions other than HubException are not
    // caught here.
    std::string Refusal(const std::string& method, const std::string& request)
    {
        try
        {
            Invoke(method, request);
        }
        catch (const Platform::Net::HubException& e)
        {
            return std::string(e.Message());
        }
        ADD_FAILURE() << method << " was accepted";
        return {};
    }
    // Fetches over plain HTTP, outside the hub, to show that a picture address from a reply can
    // really be loaded.
    int Status(const std::string& url)
    {
        Platform::Net::HttpClient client;
        Platform::Net::HttpRequest request;
        request.Url = url;
        return Support::Await(loop, client.SendAsync(request)).StatusCode;
    }
    // The server's clock and not the machine's: a test may fast-forward it, and dates in replies
    // have to be compared with the same time.
    Platform::DateTimeOffset Now() { return server->Server().Clock().UtcNow(); }
    // Reads the state of the player field, whichever account the hub is on at the moment. The
    // result is a snapshot, so a test takes one before and one after an action and compares them.
    DevServer::LedgerState Ledger() { return server->Server().Ledger().Read(player, *server->Server().Catalogue(), Now()); }

    // Finds a challenge by its exact name among those open now. A missing name records a failure
    // and returns an empty model, because a fatal gtest assertion cannot be used in a method that
    // returns a value.
    ChallengeModel Open(const std::string& name)
    {
        const auto all = Json::Deserialize<Rewards::Responses::AllChallengesResponse>(
            Invoke("GetAllChallenges", R"({"LoadTutorial":false})"));
        for (const auto& entry : all.Actual.Get())
            if (entry.Challenge().Get().Name == name)
                return entry.Challenge().Get();
        ADD_FAILURE() << "no open challenge " << name;
        return {};
    }
    // The player's first owned clothes item (fresh) and nothing else.
    SubmitChallengeLookModel LookFor(const ChallengeModel& challenge)
    {
        // Leaves LookIcon unset, so a test that wants a picture adds it. The player must own at
        // least one item, as front() is taken without a check.
        SubmitChallengeLookModel look;
        look.ChallengeId = challenge.Id;
        look.Clothes = std::vector<Looks::LookClothes>{{Ledger().Clothes.front().ClothesId, false}};
        look.StickerIds = std::vector<int>();
        look.TattooIds = std::vector<int>();
        return look;
    }
    // Wraps the look in the compressed envelope that SubmitCompressedLook takes; its size on the
    // wire can thus be far below its real size.
    static std::string Compress(const SubmitChallengeLookModel& look)
    {
        return Json::Serialize(Compressed<SubmitChallengeLookModel>(look));
    }
    // For looks that should be accepted: a refusal leaves here as a HubException. Tests that
    // expect one pass Compress(look) to Refusal instead.
    Events::SubmitChallengeLookEvents Submit(const SubmitChallengeLookModel& look)
    {
        return Json::Deserialize<Events::SubmitChallengeLookEvents>(Invoke("SubmitCompressedLook", Compress(look)));
    }

    // Members are destroyed in reverse order: the hub goes before the loop and the server it uses,
    // and the server before the folder that holds its data. Keep this order when adding fields.
    Support::TempFolder folder;
    std::optional<Support::InProcessDevServer> server;
    Support::FrameLoop loop;
    std::unique_ptr<Platform::Net::HubConnection> hub;
    std::string token;
    int player = 0;
};

TEST_F(LookSubmissionTest, AnAcceptedLookIsEnteredWithItsPictureItsStickerUsedAndItsClothesWorn)
{
    const ChallengeModel brunch = Open("Sunday Brunch");
    const int sticker = server->Server().Catalogue()->Stickers.Items.Get().front().Id;
    server->Server().Ledger().SetBalance(player, Balance::Currency::Key, 10, *server->Server().Catalogue(), Now());
    // Bought twice so that a copy remains after the look uses one: 2 - 1 = 1, the CurrentNumber
    // expected below.
    Invoke("OwnSticker", R"({"StickerId":)" + std::to_string(sticker) + "}");
    Invoke("OwnSticker", R"({"StickerId":)" + std::to_string(sticker) + "}");
    // Taken after the purchases, so that the differences checked later come from the look alone.
    const auto before = Ledger();

    auto look = LookFor(brunch);
    look.StickerIds = std::vector<int>{sticker};
    // The request's own free flag counts for nothing.
    look.IsFree = true;
    const std::string png = DevServer::MakePng(40, 60, 7);
    look.LookIcon.emplace().Base64Content = Platform::Crypto::Base64Encode(std::string_view(png));
    const auto reply = Submit(look);

    EXPECT_NE(reply.LookId, Platform::Guid());
    ASSERT_TRUE(reply.UserChallenge);
    EXPECT_EQ(reply.UserChallenge->ChallengeId, brunch.Id);
    EXPECT_EQ(reply.UserChallenge->LookUid, reply.LookId);
    EXPECT_FALSE(reply.UserChallenge->ResultsCalculated);
    // Fatal on purpose, since the next lines index the first element.
    ASSERT_EQ(reply.UsedStickerEvent->size(), 1u);
    EXPECT_EQ((*reply.UsedStickerEvent)[0].StickerId, sticker);
    EXPECT_EQ((*reply.UsedStickerEvent)[0].CurrentNumber, 1);
    ASSERT_TRUE(reply.UserStreak && reply.UserStreak->CurrentStreak);
    EXPECT_EQ(reply.UserStreak->CurrentStreak->StreakLevel, 1);

    const auto after = Ledger();
    // The entering price is taken in keys although the request set IsFree, and the entry brings 10
    // coins.
    EXPECT_EQ(after.Balance(Balance::Currency::Key), before.Balance(Balance::Currency::Key) - brunch.EnteringPrice);
    EXPECT_EQ(after.Balance(Balance::Currency::Coin), before.Balance(Balance::Currency::Coin) + 10);
    // LookFor dressed the look in the first owned item, so that is the one that must now be worn.
    EXPECT_TRUE(after.Clothes.front().IsWorn);
    // Compares the stored picture byte for byte with the PNG sent, so it must survive Base64 and
    // compression unchanged.
    EXPECT_EQ(server->Server().Looks().Picture(reply.LookId), png);

    // The challenge waits for its result; a second look is refused.
    const auto all = Json::Deserialize<Rewards::Responses::AllChallengesResponse>(
        Invoke("GetAllChallenges", R"({"LoadTutorial":false})"));
    ASSERT_EQ(all.WaitingForResults->size(), 1u);
    EXPECT_EQ(all.WaitingForResults->front().Id(), brunch.Id);
    // This look has two grounds for refusal, as its item is now worn too. The word expected is
    // that of the repeated entry, not the "needs renewing" that the next test expects for worn
    // clothes.
    EXPECT_NE(Refusal("SubmitCompressedLook", Compress(LookFor(brunch))).find("already"), std::string::npos);
}

TEST_F(LookSubmissionTest, ALookTheServerMustNotTakeIsRefusedAndChangesNothing)
{
    const ChallengeModel brunch = Open("Sunday Brunch");
    const auto& catalogue = *server->Server().Catalogue();
    // A copy that must stay alive for the whole test, because dirty is an iterator into it and a
    // case below reads through it.
    const auto owned = Ledger().Clothes;
    const auto dirty = std::find_if(owned.begin(), owned.end(), [](const auto& c) { return c.IsWorn; });
    // Relies on a new account starting with at least one worn item; without it the worn clothes
    // case could not be built.
    ASSERT_NE(dirty, owned.end());
    int notOwned = 0;
    // There is no break, so the last catalogue item the player lacks is the one kept.
    for (const auto& item : catalogue.Clothes.Clothes.Get())
        if (std::none_of(owned.begin(), owned.end(), [&](const auto& c) { return c.ClothesId == item.Id; }))
            notOwned = item.Id;

    // Each case changes one thing in an otherwise acceptable look and names a piece of the message
    // it must bring, so a refusal for some other reason does not pass.
    struct Case
    {
        const char* name;
        std::function<void(SubmitChallengeLookModel&)> change;
        const char* refusal;
    };
    // One pixel over the limit of 2048 in width, and 2 high to keep the picture small.
    const std::string tooWide = DevServer::MakePng(2049, 2, 1);
    const Case cases[] = {
        {"a challenge in voting", [&](auto& l) { l.ChallengeId = Open("Office Chic").Id; }, "not open"},
        {"an unknown challenge", [](auto& l) { l.ChallengeId = 99999; }, "not open"},
        {"clothes not owned", [&](auto& l) { l.Clothes = std::vector<Looks::LookClothes>{{notOwned, false}}; },
         "does not own"},
        {"worn clothes", [&](auto& l) { l.Clothes = std::vector<Looks::LookClothes>{{dirty->ClothesId, false}}; },
         "needs renewing"},
        {"a sticker without copies",
         [&](auto& l) { l.StickerIds = std::vector<int>{catalogue.Stickers.Items.Get().front().Id}; }, "no copy"},
        {"a picture that is not a PNG",
         [](auto& l) { l.LookIcon.emplace().Base64Content = Platform::Crypto::Base64Encode(std::string_view("GIF89a")); },
         "not a PNG"},
        {"a picture too wide",
         [&](auto& l) { l.LookIcon.emplace().Base64Content = Platform::Crypto::Base64Encode(std::string_view(tooWide)); },
         "more than 2048"},
    };
    const auto before = Ledger();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so no change carries over into the next one.
        auto look = LookFor(brunch);
        c.change(look);
        const std::string refusal = Refusal("SubmitCompressedLook", Compress(look));
        EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
    }
    // More than 8 MiB once decompressed, though small on the wire.
    auto huge = LookFor(brunch);
    // 9 * 1024 * 1024 is 9,437,184 characters against a limit of 8,388,608. One repeated letter
    // compresses to very little, so it is the decompressed size that is refused.
    huge.LookIcon.emplace().Base64Content = std::string(9 * 1024 * 1024, 'A');
    EXPECT_NE(Refusal("SubmitCompressedLook", Compress(huge)).find("decompresses to more than"), std::string::npos);

    // Compared once after all the refusals: a single one that charged the price or wore the first
    // item would show here.
    const auto after = Ledger();
    EXPECT_EQ(after.Balances, before.Balances);
    EXPECT_EQ(after.Clothes.front().IsWorn, before.Clothes.front().IsWorn);
    // The look is still the player's to submit.
    EXPECT_NO_THROW(Submit(LookFor(brunch)));
}

TEST_F(LookSubmissionTest, ThePictureUploadedAfterTheLookIsKeptOnlyForTheCallersNewLookWithoutOne)
{
    // LookFor sets no picture, so the look is entered without one and can still receive it by
    // upload.
    const auto reply = Submit(LookFor(Open("Sunday Brunch")));
    const std::string png = DevServer::MakePng(30, 30, 3);
    // Sends one picture as a stream and returns the hub's reply; a refused upload throws from
    // Await.
    const auto upload = [&](const Platform::Guid& lookId, const std::string& bytes)
    {
        Platform::AsyncChannel<std::string> chunks;
        // The length announced is that of the raw bytes, not of the Base64 text: a picture of 300
        // bytes travels as 400 characters but is announced as 300.
        auto call = hub->InvokeWithStreamAsync(
            "UploadLookImageWithChannel",
            R"({"lookId":")" + lookId.ToString() + R"(","length":)" + std::to_string(bytes.size()) + "}",
            chunks.Reader());
        // The whole picture goes as a single chunk, a JSON string of Base64. Complete must follow
        // before the wait, as it marks the end of the stream.
        chunks.Writer().TryWrite(Json::Serialize(Platform::Crypto::Base64Encode(std::string_view(bytes))));
        chunks.Writer().Complete();
        return Support::Await(loop, call);
    };
    // A digest that is not the picture's keeps nothing.
    server->Server().Uploads().Next(DevServer::UploadFault::WrongDigest);
    // The fault applies to the next upload. The call itself ends without an exception, so the
    // missing picture has to be checked in the store; the upload after it succeeds, so the failed
    // one did not use up the look's chance.
    upload(reply.LookId, png);
    EXPECT_FALSE(server->Server().Looks().Picture(reply.LookId));

    const auto digest = upload(reply.LookId, png);
    // The reply is a JSON string holding the SHA-1 of the raw picture bytes in upper-case hex, by
    // which a client can tell that its picture arrived whole.
    EXPECT_EQ(Json::Deserialize<std::string>(digest.value()),
              Platform::Crypto::Sha1Hex(std::string_view(png), Platform::Crypto::HexCase::Upper));
    EXPECT_EQ(server->Server().Looks().Picture(reply.LookId), png);

    // Once it has its picture, or for another player, or for no look, the upload is refused.
    EXPECT_THROW(upload(reply.LookId, png), Platform::Net::HubException);
    // A well-formed id that belongs to no look, so the refusal is about the look and not about the
    // format.
    EXPECT_THROW(upload(Platform::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e"), png),
                 Platform::Net::HubException);
    // Comes last because the hub now speaks for a new account and no longer for the look's owner.
    SignIn();
    EXPECT_THROW(upload(reply.LookId, png), Platform::Net::HubException);
}

TEST_F(LookSubmissionTest, TwoSubmissionsRaiseTheStreakToTwoWithItsRewardPaidOnce)
{
    const auto first = Submit(LookFor(Open("Sunday Brunch")));
    ASSERT_TRUE(first.UserStreak && first.UserStreak->CurrentStreak);
    EXPECT_EQ(first.UserStreak->CurrentStreak->StreakLevel, 1);
    // The first level brings no reward id; the second does.
    EXPECT_FALSE(first.StreakRewardIdToClaim);
    // Measured by the server's clock, the same one the streak's end is set by.
    EXPECT_GT(first.UserStreak->CurrentStreak->WillBeBrokenAt, Now());

    // The worn item of the first look needs renewing now: the second look wears nothing.
    auto empty = LookFor(Open("Gallery Night"));
    // An empty list is accepted as a look without clothes, which lets the streak rise without
    // renewing anything.
    empty.Clothes = std::vector<Looks::LookClothes>();
    const auto second = Submit(empty);
    ASSERT_TRUE(second.UserStreak && second.UserStreak->CurrentStreak);
    // The clock is not moved between the two looks, so the level goes from 1 to 2 through the
    // second challenge alone.
    EXPECT_EQ(second.UserStreak->CurrentStreak->StreakLevel, 2);
    ASSERT_TRUE(second.StreakRewardIdToClaim);

    // Read after both submissions, so the coins they brought are already in it and the 50 added
    // below are the streak reward alone.
    const int coins = Ledger().Balance(Balance::Currency::Coin);
    const std::string claim = R"({"UserChallengeStreakId":)" + std::to_string(*second.StreakRewardIdToClaim) + "}";
    const std::string paid = Invoke("ClaimStreakReward", claim);
    EXPECT_EQ(Ledger().Balance(Balance::Currency::Coin), coins + 50);
    // A repeated claim is not refused: it gives the same reply text again, and the balance stays
    // where the first claim left it.
    EXPECT_EQ(Invoke("ClaimStreakReward", claim), paid);
    EXPECT_EQ(Ledger().Balance(Balance::Currency::Coin), coins + 50);
}

} // namespace

namespace
{

// Once the clock passes the challenge's completion the look has its result in a group of ten; the
// rewards it reached pay once, to their owner only, and the viewed mark takes only the caller's own.
TEST_F(LookSubmissionTest, AFinishedChallengeGivesEachLookItsGroupAndPaysEachRewardOnce)
{
    const ChallengeModel brunch = Open("Sunday Brunch");
    server->Server().Ledger().SetBalance(player, Balance::Currency::Key, 10, *server->Server().Catalogue(), Now());
    const auto submitted = Submit(LookFor(brunch));
    // Both rewards reached (at 2.5 and 4 stars).
    server->Server().Challenges().SetStars(player, brunch.Id, 4.2);
    // Lands one minute past completion however far off that is: with two hours to go the clock
    // moves by 2 h 01 min.
    server->Server().Clock().FastForward((brunch.CompletionDate - Now()) + Platform::TimeSpan::FromMinutes(1));

    const auto all = Json::Deserialize<Rewards::Responses::AllChallengesResponse>(
        Invoke("GetAllChallenges", R"({"LoadTutorial":false})"));
    EXPECT_TRUE(all.WaitingForResults->empty());
    ASSERT_EQ(all.Unclaimed->size(), 1u);
    // A reference into all, which must therefore outlive the checks below.
    const auto& result = *all.Unclaimed->front().Result();
    EXPECT_TRUE(result.ResultsCalculated);
    EXPECT_FALSE(result.IsViewed);
    EXPECT_EQ(result.LookUid, submitted.LookId);
    EXPECT_DOUBLE_EQ(result.Stars, 4.2);
    const auto& rivals = result.RelatedUserChallengeResults.Get();
    // Nine rivals and the player's own look make the group of ten.
    ASSERT_EQ(rivals.size(), 9u);
    int ahead = 0;
    bool unnamed = false;
    bool withoutProfile = false;
    for (size_t i = 0; i < rivals.size(); ++i)
    {
        EXPECT_GE(rivals[i].Stars, 0.0);
        EXPECT_LE(rivals[i].Stars, 5.0);
        // Stars come in tenths: 3.7 * 10 is 37 and passes, 3.75 * 10 is 37.5 and fails.
        EXPECT_DOUBLE_EQ(rivals[i].Stars * 10, std::round(rivals[i].Stars * 10));
        if (i > 0)
        {
            // Rivals must be listed from the best down; equal stars may stand side by side.
            EXPECT_GE(rivals[i - 1].Stars, rivals[i].Stars);
        }
        // Place counts the rivals in front, so it starts at 0, and a tie goes to the rival. With
        // 4.2 stars against 4.9, 4.2 and 3.0, two are ahead and Place is 2.
        ahead += rivals[i].Stars >= result.Stars ? 1 : 0;
        // The group must hold at least one rival without a name and at least one without a profile
        // id, so that a client meets both; they need not be the same rival.
        unnamed = unnamed || rivals[i].ProfileName.IsNull() || rivals[i].ProfileName.Get().empty();
        withoutProfile = withoutProfile || !rivals[i].ProfileId;
    }
    EXPECT_EQ(result.Place, ahead);
    EXPECT_TRUE(unnamed);
    EXPECT_TRUE(withoutProfile);
    std::vector<int> ids;
    int coins = 0;
    // The expected sum comes from the challenge's own reward table: coin rewards whose threshold
    // is within 4.2 stars are added, rewards in another currency are left out.
    for (const auto& byStars : *brunch.Rewards)
        if (byStars.StarsThreshold <= result.Stars && byStars.Reward->Currency == Balance::Currency::Coin)
            coins += byStars.Reward->CurrencyAmount.value_or(0);
    for (const auto& reward : result.UserRewardModels.Get())
    {
        EXPECT_FALSE(reward.Claimed);
        ids.push_back(reward.Id);
    }
    // One entry for each reward of the challenge, which holds here because 4.2 stars reach both
    // thresholds.
    EXPECT_EQ(ids.size(), brunch.Rewards->size());
    // With a sum of 0 the balance checks below would pass even if nothing were paid.
    EXPECT_GT(coins, 0);

    // Another player's claim of these ids pays nothing and its viewed mark is refused.
    const std::string mine = token;
    SignIn();
    Invoke("InitializeClient", "{}");
    std::string idList;
    for (int id : ids)
        idList += (idList.empty() ? "" : ",") + std::to_string(id);
    const std::string claim = R"({"ChallengeRewardIds":[)" + idList + "]}";
    const auto foreign = Json::Deserialize<Events::DrapoEvents>(Invoke("ClaimChallengeRewards", claim));
    // Either form of "no change" is accepted: the list left out, or present and empty.
    EXPECT_TRUE(!foreign.BalanceUpdates.HasValue() || foreign.BalanceUpdates->empty());
    EXPECT_FALSE(Refusal("MarkChallengeViewed", R"({"Id":)" + std::to_string(brunch.Id) + "}").empty());
    Connect(mine);

    // Ledger() reads the first player throughout, so this is the owner's balance after the other
    // account's attempt.
    const int before = Ledger().Balance(Balance::Currency::Coin);
    const auto paid = Json::Deserialize<Events::DrapoEvents>(Invoke("ClaimChallengeRewards", claim));
    EXPECT_EQ(Ledger().Balance(Balance::Currency::Coin), before + coins);
    ASSERT_TRUE(paid.BalanceUpdates.HasValue());
    EXPECT_EQ(paid.BalanceUpdates->size(), 2u) << "the coins and the diamonds";
    // One claim is counted for each reward id, and none for the ids sent twice.
    EXPECT_EQ(server->Server().Challenges().ClaimCount(player), static_cast<int>(ids.size()));
    // A second claim (a new request) pays nothing.
    Invoke("ClaimChallengeRewards", claim);
    EXPECT_EQ(Ledger().Balance(Balance::Currency::Coin), before + coins);

    const auto viewed = Json::Deserialize<Rewards::Responses::UserChallengeResultModel>(
        Invoke("MarkChallengeViewed", R"({"Id":)" + std::to_string(brunch.Id) + "}"));
    EXPECT_TRUE(viewed.IsViewed);
    const auto later = Json::Deserialize<Rewards::Responses::AllChallengesResponse>(
        Invoke("GetAllChallenges", R"({"LoadTutorial":false})"));
    EXPECT_TRUE(later.Unclaimed->empty());
    // Must hold before front() is used on the next lines.
    ASSERT_FALSE(later.Viewed->empty());
    EXPECT_EQ(later.Viewed->front().Id(), brunch.Id);
    for (const auto& reward : later.Viewed->front().Result()->UserRewardModels.Get())
        EXPECT_TRUE(reward.Claimed);
}

TEST_F(LookSubmissionTest, TheTutorialsLookGetsItsGroupsResultAtOnceListedUnclaimedAndInTheTutorialReply)
{
    // Asks again on each call and for the account the hub is on, so the same lambda shows the
    // state before the look, after it, once viewed, and for another player.
    const auto tutorial = [&]
    {
        return Json::Deserialize<Compressed<Users::Responses::TutorialInitializationResponse>>(
                   Invoke("InitializeTutorial", "{}"))
            .Value()
            ->TutorialData.Get();
    };
    const auto before = tutorial();
    EXPECT_FALSE(before.Result);
    ASSERT_TRUE(before.LookPreviewPath && !before.LookPreviewPath->empty());
    const ChallengeModel challenge = before.TutorialChallenge.Get();
    ASSERT_EQ(challenge.Id, DevServer::ChallengeStore::TutorialChallengeId);

    // Distinct clothes of the catalogue, the thresholds rising, every one within the look's stars.
    const auto& catalogue = server->Server().Catalogue()->Clothes.Clothes.Get();
    std::vector<int> rewardClothes;
    // Starting from 0 and compared strictly, so the first threshold must be above 0 and no two may
    // be equal.
    double threshold = 0;
    for (const auto& byStars : challenge.Rewards.value())
    {
        ASSERT_TRUE(byStars.Reward->ClothesId);
        const int id = *byStars.Reward->ClothesId;
        EXPECT_TRUE(std::ranges::any_of(catalogue, [id](const auto& item) { return item.Id == id; })) << id;
        // Counted before the id is added, so any hit is a reward that came earlier in the list.
        EXPECT_EQ(std::ranges::count(rewardClothes, id), 0) << id;
        EXPECT_GT(byStars.StarsThreshold, threshold);
        // With every threshold within reach, the result must list as many rewards as the challenge
        // has, which is checked further down.
        EXPECT_LE(byStars.StarsThreshold, DevServer::ChallengeStore::TutorialStars);
        threshold = byStars.StarsThreshold;
        rewardClothes.push_back(id);
    }
    EXPECT_EQ(rewardClothes.size(), static_cast<size_t>(DevServer::ChallengeStore::TutorialRewards));
    // The picture is one the server draws.
    const auto metadata = Json::Deserialize<Compressed<Users::Responses::InitializationResponse>>(
                              Invoke("InitializeClient", "{}"))
                              .Value()
                              ->LooksMetadata.value();
    EXPECT_EQ(Status(*metadata.BaseUrl + *before.LookPreviewPath), 200);

    // A free challenge: clothes of its categories the player does not own.
    SubmitChallengeLookModel look;
    look.ChallengeId = challenge.Id;
    std::vector<Looks::LookClothes> clothes;
    // Takes the first catalogue item of category 1 and then of category 2; the break leaves the
    // inner loop alone, so the look wears one of each.
    for (int category : {1, 2})
        for (const auto& item : catalogue)
            if (item.CategoryId == category)
            {
                clothes.push_back({item.Id, false});
                break;
            }
    look.Clothes = clothes;
    look.StickerIds = std::vector<int>();
    look.TattooIds = std::vector<int>();
    const auto submitted = Submit(look);
    EXPECT_FALSE(Refusal("SubmitCompressedLook", Compress(look)).empty()) << "one tutorial look per player";

    const auto all = Json::Deserialize<Rewards::Responses::AllChallengesResponse>(
        Invoke("GetAllChallenges", R"({"LoadTutorial":true})"));
    // The clock has not been moved, so the look must skip the waiting list and stand among the
    // unclaimed results straight away.
    EXPECT_TRUE(all.WaitingForResults->empty());
    for (const auto& entry : all.Actual.Get())
        EXPECT_NE(entry.Id(), challenge.Id);
    ASSERT_EQ(all.Unclaimed->size(), 1u);
    EXPECT_EQ(all.Unclaimed->front().Id(), challenge.Id);
    const auto& result = *all.Unclaimed->front().Result();
    EXPECT_TRUE(result.ResultsCalculated);
    EXPECT_FALSE(result.IsViewed);
    EXPECT_EQ(result.LookUid, submitted.LookId);
    EXPECT_DOUBLE_EQ(result.Stars, DevServer::ChallengeStore::TutorialStars);
    ASSERT_EQ(result.RelatedUserChallengeResults->size(), 9u);
    std::string rivalPicture = *metadata.LookIconImageFormat;
    // Puts the rival's look id in place of the three characters {0}. If the format lacked them,
    // find would give npos and replace would throw, which fails the test.
    rivalPicture.replace(rivalPicture.find("{0}"), 3, result.RelatedUserChallengeResults->front().LookUid.ToString());
    EXPECT_EQ(Status(rivalPicture), 200);
    std::string idList;
    for (const auto& reward : result.UserRewardModels.Get())
    {
        EXPECT_FALSE(reward.Claimed);
        idList += (idList.empty() ? "" : ",") + std::to_string(reward.Id);
    }
    EXPECT_EQ(result.UserRewardModels->size(), rewardClothes.size());
    // The tutorial reply (a restart after the look) carries the same result.
    const auto after = tutorial();
    ASSERT_TRUE(after.Result);
    // Comparing the serialized text covers each field at once, the rivals and the reward ids
    // included, so the two replies must share one stored result and not draw a new group each
    // time.
    EXPECT_EQ(Json::Serialize(*after.Result), Json::Serialize(result));

    Invoke("ClaimChallengeRewards", R"({"ChallengeRewardIds":[)" + idList + "]}");
    // These rewards are clothes, so the proof of payment is in the player's wardrobe and not in a
    // balance.
    for (int id : rewardClothes)
        EXPECT_TRUE(std::ranges::any_of(Ledger().Clothes, [id](const auto& owned) { return owned.ClothesId == id; }))
            << id;
    Invoke("MarkChallengeViewed", R"({"Id":)" + std::to_string(challenge.Id) + "}");
    const auto later = Json::Deserialize<Rewards::Responses::AllChallengesResponse>(
        Invoke("GetAllChallenges", R"({"LoadTutorial":true})"));
    EXPECT_TRUE(later.Unclaimed->empty());
    ASSERT_EQ(later.Viewed->size(), 1u);
    EXPECT_EQ(later.Viewed->front().Id(), challenge.Id);
    // The viewed mark must show in the tutorial reply as well as in the challenge lists.
    EXPECT_TRUE(tutorial().Result->IsViewed);

    // Another player's lists know nothing of it; its table is still made and found.
    SignIn();
    const auto theirs = Json::Deserialize<Rewards::Responses::AllChallengesResponse>(
        Invoke("GetAllChallenges", R"({"LoadTutorial":true})"));
    EXPECT_TRUE(theirs.Unclaimed->empty() && theirs.Viewed->empty());
    EXPECT_FALSE(theirs.Actual->empty());
    // The hub is on the new account now, which has entered no look, so its tutorial reply carries
    // no result.
    EXPECT_FALSE(tutorial().Result);
}

} // namespace
