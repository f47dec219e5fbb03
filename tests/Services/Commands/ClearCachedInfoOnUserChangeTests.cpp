// The clean-up before the game restarts under another account: what it forgets, what it keeps
// (other features' settings and the server access token), and a second run that finds nothing
// left to do.

#include "Api/DressUp/ISaveLookService.h"
#include "Framework/Core/Commands/CommandExecutor.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Texture2D.h"
#include "Services/Commands/ClearCachedInfoOnUserChangeCommand.h"
#include "Services/User/UserProfile.h"
#include "User/UserTestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using Drapo::ApplicationLayer::Commands::ClearCachedInfoOnUserChangeCommand;
using Drapo::ApplicationLayer::UserServices::IUserData;
using Drapo::ApplicationLayer::UserServices::UserProfile;
using Drapo::DressUpServices::ISaveLookService;
using Drapo::Shared::Models::Users::Responses::FullUserDetailsResponse;
using Platform::Engine::PlayerPrefs;

namespace
{

// Keeps its looks under the same key the real service does.
class StoredLooks final : public ISaveLookService
{
public:
    // Only the deletion is looked at here.
    void Save(int, const Network::Data::Look&) override {}
    Platform::Rx::Observable<int> Saved() const override { return Platform::Rx::Observable<int>::Never(); }
    std::optional<Drapo::DressUpServices::SafeLookInfo> Load(int) const override { return std::nullopt; }
    void DeleteSavedLooks() override
    {
        ++deletions;
        PlayerPrefs::DeleteKey("SavedLooks");
    }

    int deletions = 0;
};

// Keys of other features and of the sign-in, with the values they must still hold afterwards.
const std::vector<std::pair<std::string, std::string>> SurvivingStrings{
    {"AccessToken:http://127.0.0.1:5000", "marker-access-token"},
    {"DeviceIdForAnalytics", "0b7e4c3a-1f2d-4e5f-8a9b-0c1d2e3f4a5b"},
};
const std::vector<std::pair<std::string, int>> SurvivingInts{
    {"CancelCounterKey", 2},                 // rate-us
    {"StartCounterKey", 5},                  // rate-us
    {"CrossPromoShowed", 1},                 // cross-promotion mark
    {"IsLegacyAccessTokenStoredToReinstallProofStorage:http://127.0.0.1:5000/", 1},
    {"TuttorialStep", 9},
};
const std::vector<std::string> ForgottenKeys{"ProfileId", "SpecialOffer_LastShowTime_ojiuom09jmcw",
                                             "SpecialOffer_ChallengeCount", "StreakIsBroken", "SavedLooks"};

class ClearCachedInfoOnUserChangeTest : public Support::StoredSettingsTest
{
protected:
    ClearCachedInfoOnUserChangeTest()
    {
        profile->Construct(storage, std::make_shared<Support::RecordingCrashlyticsLogger>());
        container.Bind<ISaveLookService>().FromInstance(looks);
        container.Bind<Framework::Storage::IApplicationStorage>().FromInstance(storage);
        container.Bind<IUserData>().FromInstance(profile);

        for (const auto& [key, value] : SurvivingStrings)
            PlayerPrefs::SetString(key, value);
        for (const auto& [key, value] : SurvivingInts)
            PlayerPrefs::SetInt(key, value);
        PlayerPrefs::SetString("SavedLooks", R"({"1024":{"MakeUp":3,"Hair":4,"SkinTone":1}})");
        PlayerPrefs::SetString("SpecialOffer_LastShowTime_ojiuom09jmcw", R"("2026-12-27T10:00:00Z")");
        PlayerPrefs::SetInt("SpecialOffer_ChallengeCount", 2);
        PlayerPrefs::SetInt("StreakIsBroken", 1);
        profile->UpdateInfo(FullUserDetailsResponse(42, false)); // stores "ProfileId"
    }

    // Runs the command as its callers do, through the executor; true when its stream completed.
    bool Run()
    {
        bool completed = false;
        auto run = executor.Execute<ClearCachedInfoOnUserChangeCommand>().Subscribe(
            [](Platform::Unit) {}, nullptr, [&] { completed = true; });
        run.Dispose();
        return completed;
    }

    void ExpectOnlyTheOtherKeysLeft()
    {
        for (const auto& key : ForgottenKeys)
            EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
        for (const auto& [key, value] : SurvivingStrings)
            EXPECT_EQ(PlayerPrefs::GetString(key), value) << key;
        for (const auto& [key, value] : SurvivingInts)
            EXPECT_EQ(PlayerPrefs::GetInt(key, -100), value) << key;
        EXPECT_EQ(profile->Profile(), nullptr);
        EXPECT_EQ(profile->CachedProfileId(), std::nullopt);
    }

    std::shared_ptr<StoredLooks> looks = std::make_shared<StoredLooks>();
    std::shared_ptr<UserProfile> profile = std::make_shared<UserProfile>();
    Platform::DI::DiContainer container;
    Framework::Core::Commands::CommandExecutor executor{container};
};

TEST_F(ClearCachedInfoOnUserChangeTest, ForgetsThePlayerAndKeepsTheOtherKeysAndTheAccessToken)
{
    auto picture = std::make_shared<Platform::Engine::Texture2D>(4, 4);
    profile->SetProfileCachedImage(picture);

    EXPECT_TRUE(Run());

    ExpectOnlyTheOtherKeysLeft();
    EXPECT_EQ(looks->deletions, 1);
    EXPECT_TRUE(picture->IsDestroyed());
}

TEST_F(ClearCachedInfoOnUserChangeTest, ASecondRunFindsNothingLeftAndChangesNothing)
{
    EXPECT_TRUE(Run()); // no picture: skipped
    ExpectOnlyTheOtherKeysLeft();

    EXPECT_TRUE(Run());
    ExpectOnlyTheOtherKeysLeft();
}

TEST_F(ClearCachedInfoOnUserChangeTest, LeavesAPictureOfTheApplicationsOwnAlone)
{
    // Loaded as non-readable: the renderer's copy of a picture the application ships with.
    auto bundled = std::make_shared<Platform::Engine::Texture2D>(4, 4);
    bundled->LoadImage(std::make_shared<Platform::Engine::Texture2D>(2, 2)->EncodeToPNG(), true);
    profile->SetProfileCachedImage(bundled);

    EXPECT_TRUE(Run());

    EXPECT_FALSE(bundled->IsDestroyed());
    EXPECT_EQ(profile->Profile(), nullptr);
}

} // namespace
