// The result dialog as the results flow and the router show it: the title, the badge at the
// server's place, the big star, the strip of ten looks snapped to the player's own, the share of
// the part between the markers, the close order with the tutorial's last step, and how it looks.

#include "Framework/ApplicationLayer/Links.h"
#include "Framework/Dialogs/DialogCanvasTemplate.h"
#include "Framework/Dialogs/SettingsDialoguesSystem.h"
#include "Platform/Engine/RichText.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/UI/RectTransformUtility.h"
#include "Support/Economy/FakeTutorialEvents.h"
#include "Support/Fakes/Analytics/FakeGameEvents.h"
#include "Support/Fakes/Device/FakeVibrationService.h"
#include "Support/Fakes/Screenshot/FakeScreenshotService.h"
#include "Support/Fakes/Sharing/FakeSharingService.h"
#include "Support/Fakes/Tutorial/FakeTutorialService.h"
#include "Support/Fakes/User/FakeUserData.h"
#include "Support/RewardViewTestSupport.h"
#include "Support/Text/CultureScope.h"
#include "Views/ChallengeResult/ChallengeResultDialog.h"
#include "Views/ChallengeResult/ChallengeResultTemplates.h"
#include "Views/Routing/ChallengeDialogs.h"

namespace ViewTests
{
namespace
{

using namespace Drapo::PresentationLayer::Views::ChallengeResult;
using Drapo::ApplicationLayer::ChallengeScreen::ChallengeResultDialogModel;
using Drapo::Shared::Models::Rewards::Responses::ChallengeModel;
using Drapo::Shared::Models::Rewards::Responses::RelatedUserChallengeResult;
using Drapo::Shared::Models::Rewards::Responses::UserChallengeResponse;
using Drapo::Shared::Models::Rewards::Responses::UserChallengeResultModel;
using Drapo::Shared::Models::Rewards::Responses::UserRewardModel;
using Step = Drapo::ApplicationLayer::Tutorial::ITutorialService::Step;

Platform::Guid LookId(int n)
{
    std::array<uint8_t, 16> bytes{};
    bytes[15] = static_cast<uint8_t>(n);
    return Platform::Guid(bytes);
}

class ResultDialogTest : public RewardViewTest
{
protected:
    ResultDialogTest()
    {
        using Drapo::ApplicationLayer::API::UrlPathUtils;
        UrlPathUtils::SetChallengeCardImageFormat("pic://challenge/{0}");
        UrlPathUtils::SetChallengeBackgroundImageFormat("pic://background/{0}");
        auto metadata = std::make_shared<Drapo::Shared::Models::Looks::LooksMetadata>();
        metadata->LookSmallIconImageFormat = std::string("pic://look/{0}");
        metadata->LookIconImageFormat = std::string("pic://bigLook/{0}");
        UrlPathUtils::SetLooksMetadata(metadata);
        rewards.pictures->Store("pic://challenge/7", {120, 170, 230, 255}, 200, 90);
        for (int n = 0; n <= 10; ++n)
            rewards.pictures->Store(UrlPathUtils::SmallIconLookUrl(LookId(n)),
                                    {static_cast<uint8_t>(60 + n * 18), 90, static_cast<uint8_t>(200 - n * 12), 255},
                                    40, 60);
        rewards.localization->sheet["En"] = {
            {ChallengeResultDialog::TitleKey, "Results of {0}"},
            {"Gameplay/ShareScore1", "I got {value} stars!"},
            {"Gameplay/ShareScore2", "I got {value} stars!"},
            {"Gameplay/ShareScore3", "I got {value} stars!"},
        };
        tutorial->Finish();
        auto profile = std::make_shared<Drapo::Shared::Models::Users::Responses::FullUserDetailsResponse>(5, false);
        profile->Name = std::string("Me");
        userData->profile = profile;

        rewards.pools->Bind(ChallengeResultTemplates::Look());
        container.Bind<Framework::Screenshot::IScreenshotService>().FromInstance(shots);
        container.Bind<Framework::Sharing::ISharingService>().FromInstance(sharing);
        container.Bind<Drapo::ApplicationLayer::Tutorial::ITutorialService>().FromInstance(tutorial);
        container.Bind<Drapo::Api::Analytics::IGameEventsService>().FromInstance(gameEvents);
        container.Bind<Framework::Device::IVibrationService>().FromInstance(vibration);
        container.Bind<Drapo::ApplicationLayer::UserServices::IUserData>().FromInstance(userData);
        container.Bind<Drapo::Api::Analytics::ITutorialEventsService>().FromInstance(tutorialEvents);
        prefabs->prefabs = {Framework::Dialogs::DialogPrefab::Of(ChallengeResultTemplates::Dialog())};
        dialogues = std::make_shared<Framework::Dialogs::SettingsDialoguesSystem>(
            container, prefabs, Framework::Dialogs::DialogCanvasTemplate::Create(), Platform::DefaultLoggerShared());
        container.Bind<Framework::Dialogs::DialoguesSystem>().FromInstance(
            std::static_pointer_cast<Framework::Dialogs::DialoguesSystem>(dialogues));
        adapter = std::make_shared<Drapo::PresentationLayer::Views::Routing::ChallengeDialogs>(
            std::static_pointer_cast<Framework::Dialogs::DialoguesSystem>(dialogues), Platform::DefaultLoggerShared(),
            nullptr);
        loop.Step();
    }
    ~ResultDialogTest() override { dialogues->ClearAll(); }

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
        result.Place = 1;
        const std::vector<std::pair<double, std::string>> others{
            {3.1, "Mila"}, {4.8, "<b>Zoe</b>"}, {4.2, ""}, {2.0, "Ines"}, {3.9, ""},
            {1.4, "Lea"},  {0.7, ""},          {2.6, "Ada"}, {3.3, "Noa"}};
        std::vector<RelatedUserChallengeResult> related;
        for (size_t i = 0; i < others.size(); ++i)
        {
            RelatedUserChallengeResult look;
            look.Stars = others[i].first;
            look.ProfileName = others[i].second;
            look.LookUid = LookId(static_cast<int>(i) + 1);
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

    ChallengeResultDialog& Show(std::shared_ptr<UserChallengeResponse> response)
    {
        auto shown = adapter->ShowChallengeResultDialog(
            std::make_shared<ChallengeResultDialogModel>(ChallengeResultDialogModel{std::move(response)}));
        EXPECT_GE(SecondsUntil(shown), 0.39) << "the dialog slides in";
        loop.Frames(5, 16);
        return Dialog();
    }
    ChallengeResultDialog& Dialog()
    {
        auto got = dialogues->Get<ChallengeResultDialog>();
        EXPECT_TRUE(got.IsCompletedSuccessfully());
        return *got.Result().Get();
    }
    static std::vector<std::string> Names(const LooksView& looks)
    {
        std::vector<std::string> names;
        for (const auto& row : looks.Rows())
            names.push_back(row->nameLabel->Text());
        return names;
    }

    std::shared_ptr<Support::Fakes::FakeScreenshotService> shots = std::make_shared<Support::Fakes::FakeScreenshotService>();
    std::shared_ptr<Support::Fakes::FakeSharingService> sharing = std::make_shared<Support::Fakes::FakeSharingService>();
    std::shared_ptr<Support::Fakes::FakeTutorialService> tutorial = std::make_shared<Support::Fakes::FakeTutorialService>();
    std::shared_ptr<Support::Fakes::FakeGameEvents> gameEvents = std::make_shared<Support::Fakes::FakeGameEvents>();
    std::shared_ptr<Support::Fakes::FakeVibrationService> vibration =
        std::make_shared<Support::Fakes::FakeVibrationService>();
    std::shared_ptr<Support::Fakes::FakeUserData> userData = std::make_shared<Support::Fakes::FakeUserData>();
    std::shared_ptr<Support::FakeTutorialEvents> tutorialEvents = std::make_shared<Support::FakeTutorialEvents>();
    std::shared_ptr<Framework::Dialogs::DialoguesPrefabMap> prefabs =
        std::make_shared<Framework::Dialogs::DialoguesPrefabMap>();
    std::shared_ptr<Framework::Dialogs::SettingsDialoguesSystem> dialogues;
    std::shared_ptr<Drapo::PresentationLayer::Views::Routing::ChallengeDialogs> adapter;
};

TEST_F(ResultDialogTest, TheDialogShowsTheServersPlaceTheStarsAndTheRankingSnappedToThePlayer)
{
    Support::ScopedCulture german("de-DE");
    auto& dialog = Show(Response());

    EXPECT_EQ(dialog.challengeName->Text(), "Results of " + Platform::Engine::RichText::Escape("Garden <b>party</b>"));
    EXPECT_EQ(dialog.placeLabel->userPlace->Text(), "2") << "the server's place, not the row in the strip";
    EXPECT_EQ(dialog.starComponent->totalValueLabel->Text(), "4.2") << "labels write a point in any culture";
    EXPECT_EQ(dialog.starComponent->bonusStars[0]->title->Text(), "Voting");
    EXPECT_TRUE(dialog.getRewardButton->Interactable()) << "one reward is still unclaimed";

    LooksView& looks = *dialog.looksView;
    ASSERT_EQ(looks.Rows().size(), 10u);
    // The tied unnamed look (the third of the group) comes before the player and takes the third
    // placeholder name; the other unnamed ones take theirs by their position.
    EXPECT_EQ(Names(looks), (std::vector<std::string>{Platform::Engine::RichText::Escape("<b>Zoe</b>"),
                                                      PlaceholderNames[2], "Me", PlaceholderNames[4], "Noa", "Mila",
                                                      "Ada", "Ines", "Lea", PlaceholderNames[6]}));
    EXPECT_EQ(looks.Rows()[1]->score->Text(), "4.2");
    for (size_t row = 0; row < looks.Rows().size(); ++row)
        EXPECT_EQ(looks.Rows()[row]->border->ActiveSelf(), row == 2) << row;
    EXPECT_TRUE(looks.Rows()[2]->girl->Enabled()) << "the picture shows once it has loaded";

    // Snapped to the player's row (index 2) with the padding from the strip's width.
    const float width = static_cast<RectTransform&>(looks.scroll->GetTransform()).Rect().width;
    EXPECT_FLOAT_EQ(looks.ItemWidth(), ChallengeResultTemplates::LookSize.x);
    EXPECT_EQ(looks.Padding(), StripPadding(width, ChallengeResultTemplates::LookSize.x));
    EXPECT_EQ(looks.layoutGroup->Padding().left, looks.Padding());
    EXPECT_FLOAT_EQ(looks.scroll->Content()->AnchoredPosition().x,
                    SnapPosition(ChallengeResultTemplates::LookSize.x, 2, ChallengeResultTemplates::LookSpacing,
                                 looks.Padding()));

    // The router's handle reads the dialog while it lives.
    auto handle = adapter->GetChallengeResultDialog();
    ASSERT_TRUE(handle.IsCompletedSuccessfully());
    EXPECT_TRUE(handle.Result()->IsShowing());
    EXPECT_EQ(handle.Result()->Model()->Response, dialog.Response());
}

TEST_F(ResultDialogTest, ABadgeTakesItsPlacesStyleOrTheDefaultAndAClaimedResultDisablesTheGift)
{
    auto& dialog = Show(Response(false));
    EXPECT_FALSE(dialog.getRewardButton->Interactable());
    const auto styles = ChallengeResultTemplates::PlaceStyles();
    PlaceLabel& badge = *dialog.placeLabel;
    for (const auto& [place, key] : std::vector<std::pair<int, int>>{{1, 1}, {3, 3}, {4, 0}, {10, 0}})
    {
        badge.SetPlace(place);
        EXPECT_EQ(badge.userPlace->Text(), std::to_string(place));
        EXPECT_EQ(badge.userPlace->Color(), styles->styles.at(key).color) << place;
        EXPECT_EQ(badge.crown->Color(), styles->styles.at(key).color) << place;
        EXPECT_EQ(badge.crown->Sprite().has_value(), styles->styles.at(key).crown.has_value()) << place;
        EXPECT_EQ(badge.laurels[1]->Color(), styles->styles.at(key).color) << place;
    }
}

TEST_F(ResultDialogTest, SharingTakesThePartBetweenTheMarkersWithTheStarsInTheDevicesFormat)
{
    Support::ScopedCulture german("de-DE");
    auto& dialog = Show(Response());
    Tap(static_cast<RectTransform&>(dialog.shareButton->GetTransform()));
    const float low = Platform::Engine::RectTransformUtility::WorldToScreenPoint(dialog.lowPoint->Position()).y;
    const float high = Platform::Engine::RectTransformUtility::WorldToScreenPoint(dialog.highPoint->Position()).y;
    loop.Frames(2, 16);

    ASSERT_EQ(sharing->shared.size(), 1u);
    const auto& share = sharing->shared[0];
    EXPECT_EQ(share.model.Description, std::string("I got 4,2 stars!\n") + Drapo::ApplicationLayer::Links::AppLink);
    EXPECT_TRUE(share.model.Title.empty());
    ASSERT_TRUE(share.pictureAlive);
    EXPECT_EQ(share.model.Picture->Width(), Platform::Engine::Screen::Width());
    EXPECT_EQ(share.model.Picture->Height(), static_cast<int>(high - low));
    EXPECT_GT(high - low, 300.0f);
    EXPECT_TRUE(share.model.Picture->IsDestroyed()) << "the texture is freed after the share";
    EXPECT_EQ(gameEvents->calls.Of("TrackShare"), (std::vector<std::string>{"TrackShare(challenge_result, 7)"}));
}

TEST_F(ResultDialogTest, ClosingSlidesOutGivesTheRowsBackAndEndsTheTutorialOnlyWhileItRuns)
{
    for (const bool tutorialRuns : {true, false})
    {
        SCOPED_TRACE(tutorialRuns);
        tutorial->completed.clear();
        tutorial->available = tutorialRuns;
        auto& dialog = Show(Response());
        auto closed = dialog.WaitForClosed();
        const int touches = vibration->touches;
        Tap(static_cast<RectTransform&>(dialog.okButton->GetTransform()));
        EXPECT_EQ(vibration->touches, touches + 1) << "the OK button plays a light tap";
        EXPECT_TRUE(dialog.GetGameObject().ActiveSelf()) << "it slides out first";
        EXPECT_EQ(tutorialEvents->calls.Count("TrackTutorialVotingResultsClose"), tutorialRuns ? 0 : 1);

        EXPECT_GE(SecondsUntil(closed), 0.39);
        EXPECT_FALSE(dialog.IsShowing());
        EXPECT_FALSE(dialog.GetGameObject().ActiveSelf());
        EXPECT_TRUE(dialog.looksView->Rows().empty()) << "the rows went back to the pool";
        EXPECT_EQ(tutorialEvents->calls.Count("TrackTutorialVotingResultsClose"), tutorialRuns ? 1 : 2);
        EXPECT_EQ(tutorial->completed.contains(Step::TutorialComplete), tutorialRuns);
        auto handle = adapter->GetChallengeResultDialog();
        EXPECT_FALSE(handle.Result()->IsShowing());
        EXPECT_EQ(handle.Result()->Model(), nullptr);
    }
}

TEST_F(ResultDialogTest, TheDialogAsThePlayerSeesIt)
{
    Show(Response());
    loop.Frames(20, 16);
    EXPECT_TRUE(LooksLike("result-dialog-ten-looks"));
}

} // namespace
} // namespace ViewTests
