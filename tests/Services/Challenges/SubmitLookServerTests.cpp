// The look's submission end to end against the local server, over the hub and over REST: the hub
// sends the look without its picture and uploads the picture after it in confirmed 32 KiB chunks;
// REST carries the picture inside the look; either way the server keeps the look with the PNG
// sent, serves it at the look's address and marks the worn clothes worn. An upload dropped twice
// fails after the server took the look: the reply is still returned and the failure logged.

#include "API/RecordingLog.h"
#include "API/RestTestSupport.h"
#include "FixtureGenerator.h"
#include "Framework/Device/NullMemoryInfoService.h"
#include "LookImageUpload.h"
#include "LookStore.h"
#include "PlayerLedger.h"
#include "Platform/Crypto/Base64.h"
#include "Platform/Net/HttpClient.h"
#include "ServerClock.h"
#include "Services/API/ClientProxy.h"
#include "Services/Challenges/SubmitLookService.h"
#include "Services/DressUp/Look.h"
#include "Support/Fakes/Analytics/FakeGameEvents.h"
#include "Support/Fakes/Client/FakeApiProvider.h"
#include "Support/Fakes/FeatureFlag/FakeFeatureFlagService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

namespace ServiceTests
{
namespace
{

namespace Models = Drapo::Shared::Models;
using Drapo::ApplicationLayer::Challenges::SubmitLookService;

// A noisy picture, so that its PNG stays larger than two chunks.
std::string NoisyPng()
{
    // The fixed seed gives the same picture on each run. The raw pixels take 110 * 110 * 4 =
    // 48,400 bytes and noise hardly compresses, so the PNG passes one chunk of 32,768 bytes and
    // its rest fits in a second.
    std::mt19937 random(11);
    std::string rgba(110 * 110 * 4, '\0');
    for (auto& byte : rgba)
        byte = static_cast<char>(random() & 0xFF);
    return DevServer::EncodePng(110, 110, rgba);
}

// Runs the real submission service and client proxy against the local server, with fakes for the
// flags, the events and the API provider. A test calls SignIn first, since the ledger helpers read
// by the player id it stores, then submits through the service and compares the server's own state
// with what was sent.
class SubmitLookServerTest : public RestTest
{
protected:
    ~SubmitLookServerTest() override
    {
        // The service shares ownership of the proxy, so it goes first; only then can the second
        // reset drop the fixture's last hold on it. The frames run here, in the body, while the
        // base fixture's loop still exists.
        service.reset();
        proxy.reset();
        Support::PumpFrames(loop, 2);
    }

    // Replaces the proxy and the service with a pair for the given connection kind. It can be
    // called again, as SignIn does to go from no token to the new account's token.
    void Open(const std::string& connection, const std::optional<std::string>& token)
    {
        service.reset();
        if (proxy)
            Support::PumpFrames(loop, 2);
        proxy = MakeClientProxy(Origin(), connection, errorHandle, reachability, logger);
        // The token is set before connecting, so the connection is made with it.
        Await(proxy->SetAccessToken(token));
        Await(proxy->Connect(server.BaseUrl()));
        api->connection = connection;
        // The flag is on for both connection kinds, yet the REST test expects no separate upload:
        // the flag alone doesn't cause one.
        flags->uploadLookImage = true;
        service = std::make_shared<SubmitLookService>(nullptr, proxy, proxy, flags, logger, events,
                                                      std::make_shared<Framework::Device::NullMemoryInfoService>(),
                                                      reachability, api);
    }
    // Opens twice: creating the account needs a connection but has no token yet, and the second
    // connection carries the token that the creation returned.
    void SignIn(const std::string& connection)
    {
        Open(connection, std::nullopt);
        Models::Account::Requests::CreateNewAccountRequest account;
        account.DeviceType = Models::Users::Bidirectional::DeviceType::Android;
        const std::string token = Await(proxy->CreateNewAccount(account)).AccessToken;
        Open(connection, token);
        player = Await(proxy->InitializeClient(Models::Users::Requests::InitializationRequest()))
                     .Value()
                     ->FullUserDetails->ProfileId();
    }
    // Reads the server's ledger anew on each call, so a check after a submission sees its effect
    // and not an earlier copy.
    DevServer::LedgerState Ledger()
    {
        return server.Server().Ledger().Read(player, *server.Server().Catalogue(), server.Server().Clock().UtcNow());
    }
    Models::Rewards::Responses::ChallengeModel Challenge(const std::string& name)
    {
        Models::Rewards::Requests::AllChallengesRequest request;
        const auto all = Await(proxy->GetAllChallenges(request));
        for (const auto& entry : all.Actual.Get())
            if (entry.Challenge().Get().Name == name)
                return entry.Challenge().Get();
        // ASSERT macros can't be used in a function that returns a value, so a missing challenge
        // is recorded as a failure and the test goes on with an empty one.
        ADD_FAILURE() << "no challenge " << name;
        return {};
    }
    // The player's fresh clothes item.
    ::Network::Data::Look Look()
    {
        ::Network::Data::Look look;
        for (const auto& owned : Ledger().Clothes)
            if (!owned.IsWorn)
            {
                auto item = std::make_shared<Models::Dressup::Bidirectional::ShortClothesModel>();
                item->Id = owned.ClothesId;
                item->SubCategoryId = 1;
                look.Add(std::shared_ptr<const Models::Dressup::Bidirectional::ShortClothesModel>(item));
                // Remembered so that the test can ask about this very item after the submission.
                // If nothing unworn is found, the look stays empty and the id stays 0.
                wornId = owned.ClothesId;
                break;
            }
        return look;
    }
    // Also false for an item the player doesn't own.
    bool Worn(int clothesId)
    {
        for (const auto& owned : Ledger().Clothes)
            if (owned.ClothesId == clothesId)
                return owned.IsWorn;
        return false;
    }
    // Fetches the picture over plain HTTP, past the proxy. The status isn't checked; an error
    // reply shows up as a body that differs from the PNG.
    std::string Served(const Platform::Guid& lookId)
    {
        Platform::Net::HttpRequest request;
        request.Url = server.BaseUrl() + "content/looks/" + lookId.ToString() + ".png";
        Platform::Net::HttpClient http;
        return Await(http.SendAsync(request)).Body;
    }

    std::shared_ptr<Drapo::ApplicationLayer::API::ClientProxy> proxy;
    std::shared_ptr<Support::Fakes::FakeFeatureFlagService> flags =
        std::make_shared<Support::Fakes::FakeFeatureFlagService>();
    std::shared_ptr<Support::Fakes::FakeGameEvents> events = std::make_shared<Support::Fakes::FakeGameEvents>();
    std::shared_ptr<Support::Fakes::FakeApiProvider> api = std::make_shared<Support::Fakes::FakeApiProvider>();
    std::shared_ptr<SubmitLookService> service;
    int player = 0;
    int wornId = 0;
    // Must stay declared before the Base64 text, which is made from it: members are initialised in
    // declaration order.
    const std::string png = NoisyPng();
    const std::string base64 = Platform::Crypto::Base64Encode(std::string_view(png));
};

TEST_F(SubmitLookServerTest, OverTheHubThePictureFollowsTheLookInConfirmedChunks)
{
    // Guards the chunk sizes expected below: with a smaller picture the unsigned subtraction would
    // wrap round to a huge number.
    ASSERT_GT(png.size(), 32768u);
    SignIn("Hubrix");
    server.Server().Uploads().Reset();
    const auto reply = Await(service->SaveAsync(Challenge("Sunday Brunch"), Look(), base64));

    ASSERT_NE(reply.LookId, Platform::Guid());
    EXPECT_EQ(server.Server().Uploads().Uploads(), 1);
    // One full chunk and then the remainder, so a PNG of 48,600 bytes would arrive as 32,768 and
    // 15,832.
    EXPECT_EQ(server.Server().Uploads().LastChunks(), (std::vector<size_t>{32768, png.size() - 32768}));
    EXPECT_EQ(server.Server().Looks().Picture(reply.LookId), png);
    EXPECT_EQ(Served(reply.LookId), png);
    EXPECT_TRUE(Worn(wornId));
    EXPECT_EQ(events->calls.Count("TrackUploadingImageLook"), 1);
    EXPECT_TRUE(log->Of("Error").empty()) << log->Text();
}

TEST_F(SubmitLookServerTest, OverRestThePictureRidesInTheLook)
{
    SignIn("Rest");
    server.Server().Uploads().Reset();
    const auto reply = Await(service->SaveAsync(Challenge("Sunday Brunch"), Look(), base64));

    // No separate upload took place, so the picture served below can only have come with the look
    // itself.
    EXPECT_EQ(server.Server().Uploads().Uploads(), 0);
    EXPECT_EQ(Served(reply.LookId), png);
    EXPECT_TRUE(Worn(wornId));
    EXPECT_EQ(events->calls.Count("TrackUploadingImageLook"), 0);
    EXPECT_TRUE(log->Of("Error").empty()) << log->Text();
}

TEST_F(SubmitLookServerTest, AnUploadDroppedTwiceStillReturnsTheAcceptedReply)
{
    SignIn("Hubrix");
    // Both faults are queued before the submission, one for each attempt; the upload must fail for
    // good, not recover on a second try.
    server.Server().Uploads().Next(DevServer::UploadFault::Drop, 1000);
    server.Server().Uploads().Next(DevServer::UploadFault::Drop, 1000);
    const auto reply = Await(service->SaveAsync(Challenge("Sunday Brunch"), Look(), base64));

    ASSERT_TRUE(reply.UserChallenge);
    EXPECT_TRUE(reply.UserStreak.has_value());
    // The look was accepted and its clothes are worn, but no picture is stored: the two steps
    // succeed or fail separately.
    EXPECT_FALSE(server.Server().Looks().Picture(reply.LookId));
    EXPECT_TRUE(Worn(wornId));
    EXPECT_EQ(events->calls.Count("TrackUploadingImageLook"), 0);
    const auto errors = log->Of("Error");
    // Stops the test here if nothing was logged, since back() on an empty list is undefined.
    ASSERT_FALSE(errors.empty());
    EXPECT_THAT(errors.back(), testing::HasSubstr("An error occurred in method: "));
}

} // namespace
} // namespace ServiceTests
