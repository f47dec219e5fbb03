/*
 * Sets up what the result dialog and the enlarged looks need to run without a server or device.
 * The constructor fills the picture cache and the text sheet, binds the fakes into the caller's
 * container and then builds the dialog system and the router's adapter over it. Response() makes
 * matching data: its look and challenge ids are those the pictures are stored under. Tests steer
 * and inspect the views through the public fields, which share their objects with the container.
 * The destructor clears the dialogs while those services still exist.
 */
#pragma once

// What the result dialog and the enlarged looks take from the container: their services, the
// dialog registry with the result dialog and the three enlarged look dialogs, the router's
// dialog adapter, pictures for a group of ten in the picture cache, and a finished challenge's
// response. Free of the test framework, so that benchmarks use it too.

#include "Framework/ApplicationLayer/Links.h"
#include "Framework/Dialogs/DialogCanvasTemplate.h"
#include "Framework/Dialogs/SettingsDialoguesSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/RichText.h"
#include "Support/Economy/FakeTutorialEvents.h"
#include "Support/Fakes/Analytics/FakeGameEvents.h"
#include "Support/Fakes/Device/FakeVibrationService.h"
#include "Support/Fakes/Routing/FakeRouters.h"
#include "Support/Fakes/Screenshot/FakeScreenshotService.h"
#include "Support/Fakes/Sharing/FakeSharingService.h"
#include "Support/Fakes/Tutorial/FakeTutorialService.h"
#include "Support/Fakes/User/FakeUserData.h"
#include "Support/RewardViewServices.h"
#include "Views/ChallengeResult/ChallengeResultDialog.h"
#include "Views/ChallengeResult/ChallengeResultTemplates.h"
#include "Views/ChallengeResult/EnlargedLookTemplates.h"
#include "Views/Routing/ChallengeDialogs.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ViewTests
{

using namespace Drapo::PresentationLayer::Views::ChallengeResult;
using Drapo::ApplicationLayer::ChallengeScreen::ChallengeResultDialogModel;
using Drapo::Shared::Models::Rewards::Responses::ChallengeModel;
using Drapo::Shared::Models::Rewards::Responses::RelatedUserChallengeResult;
using Drapo::Shared::Models::Rewards::Responses::UserChallengeResponse;
using Drapo::Shared::Models::Rewards::Responses::UserChallengeResultModel;
using Drapo::Shared::Models::Rewards::Responses::UserRewardModel;

// A repeatable id that differs only in its last byte. Adding one keeps LookId(0) apart from an
// all-zero id; n has to stay within 0 to 254, since 255 would wrap round to zero.
inline Platform::Guid LookId(int n)
{
    std::array<uint8_t, 16> bytes{};
    bytes[15] = static_cast<uint8_t>(n + 1);
    return Platform::Guid(bytes);
}

class ResultViewServices
{
public:
    // Binds the services into `into` (which already holds the reward views' services of `views`)
    // and makes the dialog system over it; the engine must run.
    ResultViewServices(Platform::DI::DiContainer& into, RewardViewServices& views)
    {
        using Drapo::ApplicationLayer::API::UrlPathUtils;
        // The formats are set through static functions, so they are not tied to this object;
        // constructing another one sets them again.
        UrlPathUtils::SetChallengeCardImageFormat("pic://challenge/{0}");
        UrlPathUtils::SetChallengeBackgroundImageFormat("pic://background/{0}");
        auto metadata = std::make_shared<Drapo::Shared::Models::Looks::LooksMetadata>();
        metadata->LookSmallIconImageFormat = std::string("pic://look/{0}");
        metadata->LookIconImageFormat = std::string("pic://bigLook/{0}");
        metadata->UserLookIconImageFormat = std::string("pic://profile/{0}");
        // Has to come before the pictures are stored, because the look addresses below are built
        // from these formats.
        UrlPathUtils::SetLooksMetadata(metadata);
        views.pictures->Store("pic://challenge/7", {120, 170, 230, 255}, 200, 90);
        // Look 0 is the player's and 1 to 9 belong to the others. The colour shifts with n, from
        // (60, 90, 200) at 0 to (240, 90, 80) at 10, so neighbouring looks can be told apart and
        // no channel leaves the range of a byte.
        for (int n = 0; n <= 10; ++n)
            views.pictures->Store(UrlPathUtils::SmallIconLookUrl(LookId(n)),
                                  {static_cast<uint8_t>(60 + n * 18), 90, static_cast<uint8_t>(200 - n * 12), 255},
                                  40, 60);
        // The only background stored, so a look of any other challenge meets a failing load. Its
        // 60 by 100 size against the looks' 40 by 60 gives a shared picture of 36 by 60.
        views.pictures->Store("pic://background/7", {250, 220, 180, 255}, 60, 100);
        // The large pictures have their own colours, (214, 92, 100) for look 0, which tells them
        // from the small icons of the same looks.
        for (int n = 0; n <= 10; ++n)
            views.pictures->Store(UrlPathUtils::LookUrl(LookId(n)), {214, 92, static_cast<uint8_t>(100 + n * 10), 255},
                                  40, 60);
        // Stored under the id that the player's profile carries below, so the profile icon can be
        // recognised by its colour.
        views.pictures->Store(*UrlPathUtils::ProfileLookUrl(LookId(50)), {90, 200, 120, 255}, 32, 32);
        views.localization->sheet["En"] = {
            {"Gameplay/ShareAnother", "Look at this!"},
            {ChallengeResultDialog::TitleKey, "Results of {0}"},
            {"Gameplay/ShareScore1", "I got {value} stars!"},
            {"Gameplay/ShareScore2", "I got {value} stars!"},
            {"Gameplay/ShareScore3", "I got {value} stars!"},
        };
        // The tutorial starts out finished; a test that needs it running sets `available` itself.
        tutorial->Finish();
        // The 5 is the player's profile id, which the profile button of the player's own look
        // passes to the router.
        auto profile = std::make_shared<Drapo::Shared::Models::Users::Responses::FullUserDetailsResponse>(5, false);
        profile->Name = std::string("Me");
        Drapo::Shared::Models::Looks::UserLookResponse own;
        own.Uid = LookId(50);
        profile->Look = own;
        userData->profile = profile;

        views.pools->Bind(ChallengeResultTemplates::Look());
        // Each fake is bound as the very object its field holds, so a change made through the
        // field reaches the views and their calls can be read back there.
        into.Bind<Framework::Screenshot::IScreenshotService>().FromInstance(shots);
        into.Bind<Framework::Sharing::ISharingService>().FromInstance(sharing);
        into.Bind<Drapo::ApplicationLayer::Tutorial::ITutorialService>().FromInstance(tutorial);
        into.Bind<Drapo::Api::Analytics::IGameEventsService>().FromInstance(gameEvents);
        into.Bind<Framework::Device::IVibrationService>().FromInstance(vibration);
        into.Bind<Drapo::ApplicationLayer::UserServices::IUserData>().FromInstance(userData);
        into.Bind<Drapo::Api::Analytics::ITutorialEventsService>().FromInstance(tutorialEvents);
        into.Bind<Drapo::ApplicationLayer::Routing::IProfileRouter>().FromInstance(profileRouter);
        prefabs->prefabs = {Framework::Dialogs::DialogPrefab::Of(ChallengeResultTemplates::Dialog()),
                            Framework::Dialogs::DialogPrefab::Of(EnlargedLookTemplates::Look()),
                            Framework::Dialogs::DialogPrefab::Of(EnlargedLookTemplates::LookWithProfile()),
                            Framework::Dialogs::DialogPrefab::Of(EnlargedLookTemplates::NotCalculated())};
        dialogues = std::make_shared<Framework::Dialogs::SettingsDialoguesSystem>(
            into, prefabs, Framework::Dialogs::DialogCanvasTemplate::Create(), Platform::DefaultLoggerShared());
        // Bound under the base type that its users ask for; the field keeps the derived type, and
        // both are one object.
        into.Bind<Framework::Dialogs::DialoguesSystem>().FromInstance(
            std::static_pointer_cast<Framework::Dialogs::DialoguesSystem>(dialogues));
        adapter = std::make_shared<Drapo::PresentationLayer::Views::Routing::ChallengeDialogs>(
            std::static_pointer_cast<Framework::Dialogs::DialoguesSystem>(dialogues), Platform::DefaultLoggerShared(),
            nullptr);
    }
    // Runs before any member is destroyed, so the dialogs are cleared while the services they use
    // are still there.
    ~ResultViewServices() { dialogues->ClearAll(); }
    // A copy would share the same dialog system, and the first of the two to be destroyed would
    // clear it under the other.
    ResultViewServices(const ResultViewServices&) = delete;
    ResultViewServices& operator=(const ResultViewServices&) = delete;

    // A group of ten: the player's 4.2 shares the second value with an unnamed look; the server
    // puts the player at place 1 (the badge shows 2) while the strip shows the player third.
    static std::shared_ptr<UserChallengeResponse> Response(bool unclaimed = true)
    {
        ChallengeModel challenge;
        challenge.Id = 7;
        challenge.Name = std::string("Garden <b>party</b>");
        UserChallengeResultModel result;
        result.ChallengeId = 7;
        result.LookUid = LookId(0);
        result.Stars = 4.2;
        // Counted from zero. It is set apart from the stars on purpose, so that a place worked out
        // from the ranking would give a different badge.
        result.Place = 1;
        // Listed out of order so that the strip has to sort them. The unnamed ones sit at 2, 4 and
        // 6, the positions by which they take their placeholder names.
        const std::vector<std::pair<double, std::string>> others{
            {3.1, "Mila"}, {4.8, "<b>Zoe</b>"}, {4.2, ""}, {2.0, "Ines"}, {3.9, ""},
            {1.4, "Lea"},  {0.7, ""},          {2.6, "Ada"}, {3.3, "Noa"}};
        std::vector<RelatedUserChallengeResult> related;
        for (size_t i = 0; i < others.size(); ++i)
        {
            RelatedUserChallengeResult look;
            look.Stars = others[i].first;
            look.ProfileName = others[i].second;
            // Shifted by one because LookId(0) is the player's own look.
            look.LookUid = LookId(static_cast<int>(i) + 1);
            // Positions 2, 5 and 8 get no profile id: the unnamed look with 4.2, Lea and Noa.
            // Opening one of them enlarged leads to the dialog without a profile icon; the others
            // get 100 plus their position.
            if (i % 3 != 2)
                look.ProfileId = 100 + static_cast<int>(i);
            related.push_back(look);
        }
        result.RelatedUserChallengeResults = related;
        UserRewardModel reward;
        reward.Id = 4;
        reward.Claimed = !unclaimed;
        result.UserRewardModels = std::vector<UserRewardModel>{reward};
        return std::make_shared<UserChallengeResponse>(challenge, result, std::nullopt);
    }

    std::shared_ptr<Support::Fakes::FakeScreenshotService> shots = std::make_shared<Support::Fakes::FakeScreenshotService>();
    std::shared_ptr<Support::Fakes::FakeSharingService> sharing = std::make_shared<Support::Fakes::FakeSharingService>();
    std::shared_ptr<Support::Fakes::FakeTutorialService> tutorial = std::make_shared<Support::Fakes::FakeTutorialService>();
    std::shared_ptr<Support::Fakes::FakeGameEvents> gameEvents = std::make_shared<Support::Fakes::FakeGameEvents>();
    std::shared_ptr<Support::Fakes::FakeVibrationService> vibration =
        std::make_shared<Support::Fakes::FakeVibrationService>();
    std::shared_ptr<Support::Fakes::FakeUserData> userData = std::make_shared<Support::Fakes::FakeUserData>();
    std::shared_ptr<Support::FakeTutorialEvents> tutorialEvents = std::make_shared<Support::FakeTutorialEvents>();
    std::shared_ptr<Support::Fakes::FakeProfileRouter> profileRouter = std::make_shared<Support::Fakes::FakeProfileRouter>();
    std::shared_ptr<Framework::Dialogs::DialoguesPrefabMap> prefabs =
        std::make_shared<Framework::Dialogs::DialoguesPrefabMap>();
    // This and the adapter are empty until the constructor's body makes them, after the services
    // have been bound.
    std::shared_ptr<Framework::Dialogs::SettingsDialoguesSystem> dialogues;
    std::shared_ptr<Drapo::PresentationLayer::Views::Routing::ChallengeDialogs> adapter;
};

} // namespace ViewTests
