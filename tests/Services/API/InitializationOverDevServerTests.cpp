// The start-up data service against a local server, with the real hub client, catalogue,
// environments and profile: a new player's tutorial reply, a returning player's full reply that
// verifies without downloading, and a changed set that comes alone.

#include "API/InitializationFakes.h"
#include "API/RecordingLog.h"
#include "Cache/CatalogueTestSupport.h"
#include "Drapo/Shared/Models/Account/Requests/CreateNewAccountRequest.h"
#include "CatalogueState.h"
#include "StartUpOperations.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace
{

using namespace InitializationTests;

class InitializationOverDevServerTest : public CatalogueTests::DevServerCatalogueTest
{
protected:
    InitializationOverDevServerTest()
    {
        std::string token =
            Support::Await(loop, client->CreateNewAccount(Drapo::Shared::Models::Account::Requests::CreateNewAccountRequest{}))
                .AccessToken;
        Support::Await(loop, client->SetAccessToken(token));
    }

    std::shared_ptr<InitializationApiService> Make()
    {
        return std::make_shared<InitializationApiService>(
            logger, client, std::make_shared<Offers>(), cache, session, std::make_shared<Launches>(), device, client,
            environment, tutorial, profile, userData, std::make_shared<Wallet>(journal), std::make_shared<Languages>(journal),
            std::make_shared<DressCode>(journal), std::make_shared<RecordingEvents>(),
            std::vector<std::shared_ptr<Drapo::ApplicationLayer::API::IInitServicesCommandListener>>{},
            std::vector<std::shared_ptr<Drapo::ApplicationLayer::API::IInitializeResponseListener>>{},
            std::make_shared<DeviceFacts>(), std::make_shared<Sales>(journal));
    }

    // A full start: the request, then the player's part.
    void Start()
    {
        auto service = Make();
        Run(service->RequestInitializationAsync());
        Run(service->InitializeUserAsync());
    }

    Journal journal;
    std::shared_ptr<Platform::ILogger> logger =
        std::make_shared<Platform::Logger>(std::make_shared<ServiceTests::RecordingLog>());
    std::shared_ptr<AnalyticsTests::FakeSession> session = std::make_shared<AnalyticsTests::FakeSession>();
    std::shared_ptr<AnalyticsTests::FakeDevice> device = std::make_shared<AnalyticsTests::FakeDevice>();
    std::shared_ptr<AnalyticsTests::FakeUserData> userData = std::make_shared<AnalyticsTests::FakeUserData>();
};

TEST_F(InitializationOverDevServerTest, ANewPlayerGetsTheTutorialChallengeWithItsEnvironmentAndContent)
{
    tutorial->available = true;
    auto service = Make();
    Run(service->RequestTutorialInitializationAsync());
    Run(service->InitializeUserAsync());

    const auto& data = *service->Data();
    const auto& challenge = data.Challenges->TutorialChallenge->Challenge();
    ASSERT_FALSE(challenge.IsNull());
    ASSERT_EQ(challenge->Requirements->size(), 1u) << "the category 2 requirement is dropped";
    EXPECT_EQ(challenge->Requirements->at(0).Filter->CategoryId, 1);
    EXPECT_EQ(challenge->Tag, "");
    ASSERT_TRUE(challenge->EnvironmentContentId.has_value());
    const auto stored = environment->GetChallengeEnvironmentById(*challenge->EnvironmentContentId);
    ASSERT_TRUE(stored.has_value());
    EXPECT_FALSE(stored->ContentIds->ClothesIds->empty());
    EXPECT_TRUE(data.Challenges->Unclaimed->empty());
    EXPECT_EQ(cache->Clothes()->Count(), server.Server().Catalogue()->Clothes.Clothes.size());
    ASSERT_TRUE(data.DressupMetadata.has_value());
    EXPECT_EQ(data.DressupMetadata->ImageUrls->ClothesImage.Get().rfind(server.BaseUrl() + "content/", 0), 0u);
    EXPECT_EQ(GetterCalls(), std::vector<std::string>{});
}

TEST_F(InitializationOverDevServerTest, AReturningPlayerVerifiesTheSavedSetsWithoutADownload)
{
    Start();
    Restart();
    Start();
    EXPECT_EQ(GetterCalls(), std::vector<std::string>{});
    EXPECT_EQ(cache->Clothes()->Count(), server.Server().Catalogue()->Clothes.Clothes.size());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "wallet 1=0"), 0) << "the fan-out is not run here";
}

TEST_F(InitializationOverDevServerTest, ASetChangedOnTheServerComesAloneAndTheOthersStay)
{
    Start();
    server.Server().ChangeCatalogue({DevServer::CatalogueSet::Colors, 1, 1});
    Restart();
    Start();
    const auto calls = GetterCalls();
    for (const auto& call : calls)
        EXPECT_EQ(call.rfind("GetColors=", 0), 0u) << call;
    EXPECT_EQ(cache->Clothes()->Count(), server.Server().Catalogue()->Clothes.Clothes.size());
}

TEST_F(InitializationOverDevServerTest, ACorruptOrFailedReplyFailsTheRequest)
{
    server.Server().StartUp().CorruptNextReplies(1);
    auto service = Make();
    EXPECT_NE(FailureOf(service->RequestInitializationAsync()), nullptr);
    Switches("InitializeClient").FailNext("down", 1);
    EXPECT_NE(FailureOf(service->RequestInitializationAsync()), nullptr);
    EXPECT_EQ(service->Data(), nullptr);
    Run(service->RequestInitializationAsync());
    EXPECT_NE(service->Data(), nullptr);
}

} // namespace
