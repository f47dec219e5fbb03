// The tutorial scene over the home screen's services: which panel the steps passed at its creation
// show, the moves between panels as steps complete (down to the challenges scene replacing it),
// the concept panel's reward cards and button, the challenge panel's placement and the results
// panel's group looks, the wait for a submit dialog still showing and the results panel's bottom
// menu opening the result; headless frames of the concept and results panels.

#include "ChallengeScreen/HomeScreenTestSupport.h"
#include "Framework/Core/Commands/CommandExecutor.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Services/Scenes/SceneLoader.h"
#include "Support/Fakes/Cache/FakeLooksMetadataService.h"
#include "Support/Fakes/FeatureFlag/FakeFeatureFlagService.h"
#include "Support/Fakes/Scenes/FakeSceneService.h"
#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Support/GoldenFrame/GoldenFrame.h"
#include "Support/Net/TestDevServer.h"
#include "Support/Fakes/DressUp/FakeImageCache.h"
#include "Support/Fakes/Rewards/FakeChallengeResultsService.h"
#include "Support/Fakes/Rewards/FakeExtraRewardsFlowService.h"
#include "Support/Fakes/Timers/FakeChallengeNotificationService.h"
#include "Views/ChallengeScreen/BottomMenu/BottomMenuView.h"
#include "Views/ChallengeScreen/Submit/SubmitDialog.h"
#include "Views/Tutorial/TutorialResultsOpener.h"
#include "Views/Tutorial/TutorialScene.h"
#include "Views/Tutorial/TutorialSceneTemplates.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace HomeScreenTests
{
namespace
{

using namespace Drapo::PresentationLayer::Views::Tutorial;
using Guided = Drapo::Shared::Models::Users::Bidirectional::OnboardingSteps;
using Drapo::Shared::Models::Rewards::Responses::ChallengeModel;
using Drapo::Shared::Models::Rewards::Responses::ChallengeRewardModel;
using Drapo::Shared::Models::Rewards::Responses::RewardModel;
using Drapo::Shared::Models::Rewards::Responses::UserChallengeResponse;
using Drapo::Shared::Models::Rewards::Responses::UserChallengeResultModel;

// Loads the tutorial scene with its own flow on top of fake services and follows it by the panels
// that are active and the calls the fakes recorded. The constructor prepares the services and a
// default challenge in `data`; a test adjusts these and the passed steps, and LoadTutorial then
// hands the data over, because the panel is picked when the scene is created. Complete passes a
// step through the fake service, which announces it to the scene, and frames have to run before
// the next panel can be checked. Two tests build the scene's template directly and destroy it
// themselves.
class TutorialSceneTest : public HomeScreenTest
{
protected:
    TutorialSceneTest()
    {
        tutorial->everyStepCompleted = false;
        tutorial->available = true;
        tutorial->step = Guided::GameConceptShow;
        tutorial->conceptPanelEnabled = true;
        tutorial->challengePanelEnabled = true;
        // The fake only records a completion; this passes it on to `stepCompleted`, which is what
        // moves the scene from panel to panel.
        tutorial->onCompleteStep = [this](Guided step) { tutorial->stepCompleted.OnNext(step); };
        auto metadata = std::make_shared<Drapo::Shared::Models::Looks::LooksMetadata>();
        metadata->BaseUrl = "pic://";
        looks->metadata = metadata;
        // The group's pictures bypass the picture store: the local server draws them.
        auto groupLooks = std::make_shared<Drapo::Shared::Models::Looks::LooksMetadata>();
        groupLooks->BaseUrl = pictureServer.BaseUrl() + "content/";
        groupLooks->LookIconImageFormat = pictureServer.BaseUrl() + "content/looks/{0}.png?size=150x240";
        // Set through the utility itself and not through the container, so it has to be set again
        // for each fixture, whose picture server has its own address.
        Drapo::ApplicationLayer::API::UrlPathUtils::SetLooksMetadata(groupLooks);
        container.Bind<Drapo::ApplicationLayer::Cache::ILooksMetadataService>().FromInstance(looks);
        // The loader is the real one and the service below it a fake: scenes do change in the
        // loop, while the calls to the service are recorded.
        container.Bind<Drapo::ApplicationLayer::Scenes::ISceneLoader>().To<Drapo::ApplicationLayer::Scenes::SceneLoader>().AsSingle();
        container.Bind<Drapo::ApplicationLayer::Scenes::ISceneService>().FromInstance(scenes);
        // The loop finds scenes by name, so the scene has to be registered before LoadTutorial.
        loop.Scenes().RegisterScene(TutorialScene::SceneName, TutorialScene::Setup());
        pictures->Store("pic://tutorial/look.png", {236, 120, 170, 255}, 90, 140);

        data.LookPreviewPath = std::string("tutorial/look.png");
        ChallengeModel challenge;
        challenge.Id = 1;
        challenge.Name = std::string("First date");
        // Started an hour ago with voting five hours ahead, so the challenge is running during the
        // test.
        challenge.StartDate = Now() - Platform::TimeSpan::FromHours(1);
        challenge.VotingDate = Now() + Platform::TimeSpan::FromHours(5);
        challenge.CompletionDate = Now() + Platform::TimeSpan::FromDays(1);
        std::vector<ChallengeRewardModel> rewards;
        for (int id : {501, 502, 503, 504, 505})
            rewards.push_back(ClothesReward(id));
        challenge.Rewards = rewards;
        data.TutorialChallenge = challenge;
        // 502 and 504 share the price 900 to test the order of equals, and 505 is the cheapest of
        // five rewards for four cards, so it is the one left out.
        for (auto [id, price] : std::vector<std::pair<int, int>>{{501, 100}, {502, 900}, {503, 400}, {504, 900}, {505, 50}})
            Clothes(id, price);
    }
    // Unloads the scene while the fixture's services and renderer still exist, since members are
    // destroyed after this body. A test that has already left the scene skips it.
    ~TutorialSceneTest() override
    {
        if (loop.Scenes().IsLoaded(TutorialScene::SceneName))
        {
            auto unloaded = loop.Scenes().UnloadSceneAsync(TutorialScene::SceneName);
            loop.RunUntil([&] { return unloaded.IsCompleted(); }, 10);
        }
    }

    // Sets only the clothes id, which is what makes the reward one for clothes; a currency reward
    // leaves it empty.
    static ChallengeRewardModel ClothesReward(int id)
    {
        RewardModel reward;
        reward.ClothesId = id;
        ChallengeRewardModel entry;
        entry.Reward = reward;
        return entry;
    }
    // Puts an item into the fake catalogue. A reward whose id was not put there counts as unknown.
    void Clothes(int id, int price)
    {
        Drapo::Shared::Models::Dressup::Bidirectional::ShortClothesModel item;
        item.Id = id;
        item.Price = price;
        item.Name = "Item " + std::to_string(id);
        DressUpFakes::FakeCatalogue::Put(catalogue->clothes, item);
    }

    // Changes to `data` must be made before this call. A failed ASSERT in here ends only this
    // helper, so the test itself would go on.
    void LoadTutorial()
    {
        tutorial->data = data;
        auto loading = loop.Scenes().LoadSceneAsync(TutorialScene::SceneName);
        ASSERT_TRUE(loop.RunUntil([&] { return loading.IsCompleted(); }, 10));
        ASSERT_TRUE(loading.IsCompletedSuccessfully());
        // One more frame with the scene in place before the test looks at it.
        loop.Step();
    }
    // Looks the flow up at each call, because a test may load the scene more than once. The scene
    // must be loaded, as the result is dereferenced unchecked.
    TutorialSceneFlow& Flow() const { return *GameObject::Find("Tutorial")->GetComponent<TutorialSceneFlow>(); }
    // Which of the three panels are active: "concept", "challenge", "results".
    std::set<std::string> Shown() const
    {
        std::set<std::string> shown;
        TutorialSceneFlow& flow = Flow();
        if (flow.conceptShowPanel->GetGameObject().ActiveSelf())
            shown.insert("concept");
        if (flow.tutorialChallengePanel->GetGameObject().ActiveSelf())
            shown.insert("challenge");
        if (flow.tutorialResultsPanel->GetGameObject().ActiveSelf())
            shown.insert("results");
        return shown;
    }
    void Complete(Guided step) { tutorial->CompleteStep(step); }
    // The clothes ids of the active cards in card order. Each active card must hold a clothes
    // reward, as the id is read without a check.
    std::vector<int> CardClothes() const
    {
        std::vector<int> ids;
        for (const auto& card : Flow().conceptShowPanel->rewardsContainer->rewardCards)
            if (card->GetGameObject().ActiveSelf())
                ids.push_back(*card->Reward()->ClothesId);
        return ids;
    }
    // Captures the scene as it stands without stepping a frame, so the caller has to let
    // animations finish first.
    testing::AssertionResult LooksLike(const std::string& name)
    {
        auto frame = renderer->CaptureFrame();
        // A missing frame becomes a failed assertion instead of a null dereference.
        if (!frame)
            return testing::AssertionFailure() << "no frame";
        // Up to 60 pixels may differ by more than 8 in a channel, which leaves room for rounding
        // at the edges of text.
        return Support::MatchesGolden(*frame, name, {.maxChannelDifference = 8, .maxDifferingPixels = 60});
    }

    // A member, so it is already running when the constructor's body asks for its address.
    Support::InProcessDevServer pictureServer;
    std::shared_ptr<Support::Fakes::FakeLooksMetadataService> looks = std::make_shared<Support::Fakes::FakeLooksMetadataService>();
    std::unique_ptr<Platform::Engine::FrameRenderer> renderer = std::make_unique<Platform::Engine::FrameRenderer>(loop.Engine());
    // The home screen's services' own.
    std::shared_ptr<Support::Fakes::FakeFeatureFlagService>& flags = featureFlags;
    std::shared_ptr<Support::Fakes::FakeSceneService> scenes = std::make_shared<Support::Fakes::FakeSceneService>();
    // The test's working copy; the scene sees it only after LoadTutorial has assigned it to the
    // fake service.
    Drapo::Shared::Models::Users::Responses::TutorialData data;
};

// One row of the start table: the passed steps and the two panel switches go in, and the active
// panels, the tracked events in order and the number of openings of the challenge's details come
// out.
struct StartCase
{
    const char* name;
    std::set<Guided> passed;
    bool conceptEnabled;
    bool challengeEnabled;
    std::set<std::string> shown;
    std::vector<std::string> events;
    int opened;
};

TEST_F(TutorialSceneTest, TheStepsPassedAtCreationPickThePanel)
{
    // A panel that is switched off is passed over by the flow itself: its click event carries
    // false, and with the challenge panel off the details open at once. With both off, the two
    // skips happen in one go and one opening follows. The row with only the rewards step passed
    // expects all three panels active.
    const std::vector<StartCase> cases{
        {"submitted", {Guided::GameConceptShow, Guided::TutorialSubmitLook}, true, true, {"results"},
         {"TrackTutorialResultsReadyScreenOpen()"}, 0},
        {"concept passed", {Guided::GameConceptShow}, true, true, {"challenge"}, {}, 0},
        {"concept passed, challenge panel off: no card", {Guided::GameConceptShow}, true, false, {},
         {"TrackMainScreenTutorialChallengeClick(false)"}, 1},
        {"rewards only", {Guided::TutorialRewardsShow}, true, true, {"concept", "challenge", "results"}, {}, 0},
        {"none", {}, true, true, {"concept"}, {"TrackMainScreenOpen(true)"}, 0},
        {"none, concept panel off", {}, false, true, {"challenge"},
         {"TrackTutorialStartButtonClick(false)", "TrackTutorialCardChallengeOpen(true)", "TrackMainScreenOpen(false)"}, 0},
        {"none, both panels off", {}, false, false, {},
         {"TrackTutorialStartButtonClick(false)", "TrackMainScreenTutorialChallengeClick(false)",
          "TrackTutorialCardChallengeOpen(false)", "TrackMainScreenOpen(false)"},
         1},
    };
    for (const StartCase& each : cases)
    {
        SCOPED_TRACE(each.name);
        // All of this is set before the load, because the scene reads it at its creation.
        tutorial->completed = each.passed;
        tutorial->conceptPanelEnabled = each.conceptEnabled;
        tutorial->challengePanelEnabled = each.challengeEnabled;
        // Cleared for each row, or the counts would include the rows before it.
        tutorialEvents->calls.Clear();
        router->calls.Clear();
        LoadTutorial();
        Frames(100, 10);
        EXPECT_EQ(Shown(), each.shown);
        std::vector<std::string> events;
        // The prefix test (rfind at position 0) leaves the dress-up screen's opening events out of
        // the comparison, so the table does not list them.
        for (const auto& call : tutorialEvents->calls.All())
            if (call.rfind("TrackTutorialDressUpScreenOpen", 0) != 0)
                events.push_back(call);
        EXPECT_EQ(events, each.events);
        EXPECT_EQ(router->calls.Count("OpenDetailedInfo"), each.opened);
        // The next row loads a scene of the same name, and Flow finds its object by name, so the
        // old one has to be gone first.
        auto unloaded = loop.Scenes().UnloadSceneAsync(TutorialScene::SceneName);
        ASSERT_TRUE(loop.RunUntil([&] { return unloaded.IsCompleted(); }, 10));
    }
}

// Follows one player through the whole scene, with each panel reached by what the player does on
// the one before it.
TEST_F(TutorialSceneTest, ANewPlayerGoesFromTheConceptToTheChallengeToTheResultsAndOnToTheHomeScreen)
{
    LoadTutorial();
    // The scene's canvas is the home screen's, which the way into a challenge switches off.
    ASSERT_NE(canvasService->ChallengesCanvas(), nullptr);
    // The argument true includes inactive children, so the canvas is found even if it is switched
    // off.
    EXPECT_EQ(canvasService->ChallengesCanvas(), GameObject::Find("Tutorial")->GetComponentInChildren<Canvas>(true));
    // 1.5 s is enough for the concept panel's animation, after which its button can be pressed.
    Frames(150, 10);
    ASSERT_EQ(Shown(), std::set<std::string>{"concept"});
    // Prices 900, 900, 400 and 100; 505 at 50 finds no free card.
    EXPECT_EQ(CardClothes(), (std::vector<int>{502, 504, 503, 501})) << "the most expensive first, equal prices in order";
    auto& concept_ = *Flow().conceptShowPanel;
    EXPECT_TRUE(concept_.finishStepButton->Interactable()) << "once the animation is over";
    EXPECT_EQ(concept_.girlImage->Color().a, 1.0f) << "the look's picture is in";
    EXPECT_TRUE(LooksLike("concept-panel"));

    Tap(static_cast<const RectTransform&>(concept_.finishStepButton->GetGameObject().GetTransform()));
    // The second tap must not complete the step again: one call is expected for two taps.
    Tap(static_cast<const RectTransform&>(concept_.finishStepButton->GetGameObject().GetTransform()));
    EXPECT_EQ(tutorial->calls.Of("CompleteStep"), std::vector<std::string>{"CompleteStep(GameConceptShow)"});
    Frames(100, 10);
    EXPECT_EQ(Shown(), std::set<std::string>{"challenge"});
    EXPECT_EQ(tutorialEvents->calls.Count("TrackTutorialCardChallengeOpen"), 1);

    auto& card = *Flow().tutorialChallengePanel->cardChallengeView;
    // Invokes the click directly, so this part does not depend on where the card lies on the
    // screen.
    card.buttonView->OnClick().Invoke();
    ASSERT_EQ(router->calls.Count("OpenDetailedInfo"), 1);
    // The flag is true for a real click, where the skipped panel in the start table reports false.
    EXPECT_EQ(tutorialEvents->calls.Of("TrackMainScreenTutorialChallengeClick"),
              std::vector<std::string>{"TrackMainScreenTutorialChallengeClick(true)"});
    EXPECT_EQ(vibration->touches, 1);

    // The look is submitted (no submit dialog is showing): the results follow.
    auto result = std::make_shared<UserChallengeResponse>(data.TutorialChallenge, UserChallengeResultModel{}, std::nullopt);
    // A result counts as ready only once it is calculated; the loader passes over one that is not.
    result->Result()->ResultsCalculated = true;
    // Twelve looks are more than the nine pictures the panel holds, so the cut is tested too.
    std::vector<Drapo::Shared::Models::Rewards::Responses::RelatedUserChallengeResult> group(12);
    for (std::size_t i = 0; i < group.size(); ++i)
    {
        std::array<uint8_t, 16> bytes{};
        // Gives each look its own id, 1 to 12 in the last byte, so a wrong order or a repeated
        // picture shows up in the addresses.
        bytes[15] = static_cast<uint8_t>(i + 1);
        group[i].LookUid = Platform::Guid(bytes);
    }
    result->Result()->RelatedUserChallengeResults = group;
    cards->completed.OnNext(std::make_shared<const Drapo::ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService::CompletedList>(
        std::vector<std::shared_ptr<UserChallengeResponse>>{result}));
    Complete(Guided::TutorialSubmitLook);
    auto& looksLoader = *Flow().tutorialResultsPanel->tutorialLooksLoader;
    // A component without a loader has not begun yet and counts as loading; otherwise the wait
    // could end before the first load starts.
    const auto loading = [&]
    {
        for (const auto& component : looksLoader.imageLoadComponents)
            if (component->Loader() == nullptr || component->Loader()->IsLoading())
                return true;
        return false;
    };
    // The pictures come from a server and not from the virtual clock, so the limit on frames is
    // generous.
    ASSERT_TRUE(loop.RunUntil([&] { return !loading(); }, 3000, 10));
    // Lets the looks' closing animation play out before the golden picture is compared.
    Frames(60, 10);
    // One picture per component, the group's first nine in order.
    for (std::size_t i = 0; i < looksLoader.imageLoadComponents.size(); ++i)
        EXPECT_EQ(looksLoader.imageLoadComponents[i]->Loader()->Url(),
                  Drapo::ApplicationLayer::API::UrlPathUtils::LookUrl(group[i].LookUid));
    EXPECT_EQ(Shown(), std::set<std::string>{"results"});
    EXPECT_EQ(tutorialEvents->calls.Count("TrackTutorialResultsReadyScreenOpen"), 1);
    EXPECT_TRUE(LooksLike("results-panel"));

    // Collected: the challenges scene takes the tutorial's place.
    Complete(Guided::TutorialRewardsShow);
    // The change of scene takes several frames, so the test waits for the tutorial scene to be
    // gone and then checks the other one.
    ASSERT_TRUE(loop.RunUntil([&] { return !loop.Scenes().IsLoaded(TutorialScene::SceneName); }, 200, 10));
    EXPECT_TRUE(loop.Scenes().IsLoaded(ChallengesScene::SceneName));
    // The challenges scene (1) recorded, then the tutorial scene (6) gone.
    EXPECT_EQ(scenes->calls.All(), (std::vector<std::string>{"Load(1)", "Unload(6)"}));
}

// The look is in while the submit dialog still shows: the results wait for its close.
TEST_F(TutorialSceneTest, TheResultsWaitForASubmitDialogStillShowingUntilItCloses)
{
    // These three services are bound in this test alone, before the submit dialog is requested.
    container.Bind<Drapo::ApplicationLayer::DressUpServices::IImageCacheService>().FromInstance(
        std::make_shared<Support::Fakes::FakeImageCache>());
    container.Bind<Framework::Timers::IChallengeNotificationService>().FromInstance(
        std::make_shared<Support::Fakes::FakeChallengeNotificationService>());
    container.Bind<Drapo::Api::Rewards::IExtraRewardsFlowService>().FromInstance(
        std::make_shared<Support::Fakes::FakeExtraRewardsFlowService>());
    // The flow asks the dialog only whether it shows and for its close: a bare one does.
    using Drapo::PresentationLayer::Views::ChallengeScreen::Submit::SubmitDialog;
    // The template makes an object with nothing but the dialog component, which is enough for its
    // showing state and its close.
    dialogPrefabs->prefabs.push_back(Framework::Dialogs::DialogPrefab::Of(Platform::Engine::TypedTemplate<SubmitDialog>(
        Platform::Engine::Template("SubmitDialog", [](GameObject& root) { root.AddComponent<SubmitDialog>(); }))));
    auto got = dialogues->Get<SubmitDialog>();
    ASSERT_TRUE(loop.RunUntil([&] { return got.IsCompleted(); }, 10));
    ASSERT_TRUE(got.IsCompletedSuccessfully());
    SubmitDialog& submit = *got.Result().Get();
    // Sets the flag directly, so the dialog counts as showing without having been played in.
    submit.SetIsShowing(true);

    // With the concept passed, the scene starts on the challenge panel, one step short of the
    // results.
    tutorial->completed = {Guided::GameConceptShow};
    LoadTutorial();
    Frames(100, 10);
    ASSERT_EQ(Shown(), std::set<std::string>{"challenge"});
    Complete(Guided::TutorialSubmitLook);
    // A full second passes, so an empty set means the results are really waiting and not just
    // slow.
    Frames(100, 10);
    EXPECT_EQ(Shown(), std::set<std::string>{}) << "the card is gone, the results wait";
    EXPECT_EQ(tutorialEvents->calls.Count("TrackTutorialResultsReadyScreenOpen"), 0);

    // Closing is the only thing that happens here: the step is not completed again, so the flow
    // must have kept the results pending.
    submit.HideWithoutAnimation();
    Frames(100, 10);
    EXPECT_EQ(Shown(), std::set<std::string>{"results"});
    EXPECT_EQ(tutorialEvents->calls.Count("TrackTutorialResultsReadyScreenOpen"), 1);
}

// The results panel's bottom menu is the game's; its info band opens the open result (not one
// viewed with every reward claimed) through the results opening.
TEST_F(TutorialSceneTest, TheBottomMenusInfoBandOpensTheOpenResult)
{
    // The home screen services' results (`results`).
    const auto entry = [&](bool viewed)
    {
        auto response = std::make_shared<UserChallengeResponse>(data.TutorialChallenge, UserChallengeResultModel{}, std::nullopt);
        response->Result()->ResultsCalculated = true;
        response->Result()->IsViewed = viewed;
        // An empty reward list leaves nothing to claim, so `viewed` alone decides whether the
        // result counts as finished.
        response->Result()->UserRewardModels = std::vector<Drapo::Shared::Models::Rewards::Responses::UserRewardModel>();
        return response;
    };
    auto done = entry(true);
    auto open = entry(false);
    // The finished result comes first, so taking the first entry of the list would open the wrong
    // one.
    cards->completed.OnNext(std::make_shared<const Drapo::ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService::CompletedList>(
        std::vector<std::shared_ptr<UserChallengeResponse>>{done, open}));
    // Both steps passed, so the scene starts on the results panel.
    tutorial->completed = {Guided::GameConceptShow, Guided::TutorialSubmitLook};
    LoadTutorial();
    Frames(60, 10);
    ASSERT_EQ(Shown(), std::set<std::string>{"results"});
    auto& menu = *Flow().tutorialResultsPanel->tutorialBottomMenu;
    auto* bar = menu.GetComponentInChildren<Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu::BottomMenuView>();
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(bar->Item(Drapo::Api::Navigation::NavigationState::Home), nullptr);
    auto* opener = menu.GetComponentInChildren<TutorialResultsOpener>();
    ASSERT_NE(opener, nullptr);

    // No gift dialog here: the opening fails, is logged, and the next tap tries again.
    expectedErrors = {"TutorialChallengeGiftDialog", "Failed to open the tutorial's results"};
    Tap(static_cast<const RectTransform&>(opener->GetGameObject().GetTransform()));
    Frames(20, 10);
    // The result is selected before the dialog is asked for, so the selection stands although the
    // opening fails.
    EXPECT_EQ(results->selected, open);
    EXPECT_EQ(results->calls.Count("SetSelectedResults"), 1);
    // The flag that marks an opening in progress has to be cleared after a failure too, or the
    // next tap would be ignored.
    EXPECT_FALSE(opener->IsOpening());
    Tap(static_cast<const RectTransform&>(opener->GetGameObject().GetTransform()));
    Frames(20, 10);
    EXPECT_EQ(results->calls.Count("SetSelectedResults"), 2);
}

// Two kinds of reward get no card: one without clothes and one whose clothes the catalogue does
// not know.
TEST_F(TutorialSceneTest, RewardCardsLeaveOutUnknownClothesAndFewerRewardsLeaveCardsHidden)
{
    std::vector<ChallengeRewardModel> rewards{ClothesReward(501), ClothesReward(999), ClothesReward(503)};
    RewardModel coins;
    coins.CurrencyAmount = 50;
    ChallengeRewardModel currency;
    currency.Reward = coins;
    // The currency goes to the front, so the list reads coins, 501, 999, 503, and the unusable
    // entries lie before and between the good ones.
    rewards.insert(rewards.begin(), currency);
    data.TutorialChallenge.Edit().Rewards = rewards;
    // No error text is expected, so the line about clothes 999 has to be logged below error level,
    // or TearDown fails the test.
    expectedErrors.clear();
    LoadTutorial();
    Frames(100, 10);
    // 503 costs 400 and 501 costs 100; the other cards stay inactive.
    EXPECT_EQ(CardClothes(), (std::vector<int>{503, 501}));
    EXPECT_EQ(CountLogged("the catalogue has no clothes 999"), 1);
}

TEST_F(TutorialSceneTest, TheLooksFinishEvenWhenPicturesFailAndAListWithoutAnOpenResultChangesNothing)
{
    // Built straight from the template without a parent, outside the scene loader, so the
    // fixture's destructor will not remove it.
    auto& flow = Platform::Engine::Instantiator(container).InstantiateTemplateForComponent(TutorialSceneTemplates::Scene(), nullptr);
    auto& looksLoader = *flow.tutorialResultsPanel->tutorialLooksLoader;
    // The closing animation ends with this group's alpha at 1, which serves as the sign that the
    // loader has finished.
    auto* finished = looksLoader.GetGameObject().GetComponent<CanvasGroup>();
    // Both loads are meant to fail. The loader counts a failed picture as done, or the animation
    // would never start.
    looksLoader.LoadLooks({"http://127.0.0.1:1/nowhere.png", "http://127.0.0.1:1/either.png"});
    ASSERT_TRUE(loop.RunUntil([&] { return finished->Alpha() == 1.0f; }, 3000, 10)) << "the finish plays after failed loads";
    // Two addresses use the components 0 and 1, so the third has no loader.
    EXPECT_EQ(looksLoader.imageLoadComponents[2]->Loader(), nullptr) << "only as many loads as addresses";

    // Claimed and viewed, or not calculated: nothing is loaded.
    const auto completed = [](bool calculated, bool viewed)
    {
        auto response = std::make_shared<UserChallengeResponse>(Platform::Nullable<ChallengeModel>(ChallengeModel{}),
                                                                UserChallengeResultModel{}, std::nullopt);
        response->Result()->ResultsCalculated = calculated;
        response->Result()->IsViewed = viewed;
        // Each result has one related look, so a result taken by mistake would start a load and
        // replace the loader checked below.
        response->Result()->RelatedUserChallengeResults = std::vector<Drapo::Shared::Models::Rewards::Responses::RelatedUserChallengeResult>(1);
        return response;
    };
    // Called by hand here, as Destroy is below; between the two, the loader follows the lists of
    // completed challenges.
    looksLoader.Initialize();
    // One result is not calculated yet and the other is calculated, viewed and without rewards to
    // claim, so neither is open.
    cards->completed.OnNext(std::make_shared<const Drapo::ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService::CompletedList>(
        std::vector<std::shared_ptr<UserChallengeResponse>>{completed(false, false), completed(true, true)}));
    loop.Step();
    // The first component still holds the address from the earlier call, which shows that no new
    // load replaced it.
    EXPECT_EQ(looksLoader.imageLoadComponents[0]->Loader()->Url(), "http://127.0.0.1:1/nowhere.png");
    // A null list has to be accepted as well as one without an open result.
    cards->completed.OnNext(nullptr);
    loop.Step();
    looksLoader.Destroy();
    Object::Destroy(flow.GetGameObject());
    loop.Step();
    // The failures were logged long before, but TearDown reads this list only at the end.
    expectedErrors.push_back("nowhere.png");
    expectedErrors.push_back("either.png");
}

// The card's designed height above the centre is scaled to the actual screen, so it takes up the
// same share on every size.
TEST_F(TutorialSceneTest, TheChallengeCardKeepsItsShareOfTheScreensHeight)
{
    tutorial->completed = {Guided::GameConceptShow};
    tutorial->data = data;
    auto& flow = Platform::Engine::Instantiator(container).InstantiateTemplateForComponent(TutorialSceneTemplates::Scene(), nullptr);
    auto& panel = *flow.tutorialChallengePanel;
    auto& card = static_cast<RectTransform&>(panel.cardChallengeView->GetGameObject().GetTransform());
    // Placed before the first frame, because the panel takes this position as its starting point
    // when it adjusts the card.
    card.SetLocalPosition({5.0f, 200.0f, 0.0f});
    const float height = card.Rect().height;
    loop.Step();
    // The new y is the old one times the rectangle's height over 779.22: a height of half that,
    // 389.61, would turn 200 into 100. Only y is scaled.
    EXPECT_NEAR(card.LocalPosition().y, 200.0f * height / 779.22f, 1e-3f);
    EXPECT_EQ(card.LocalPosition().x, 5.0f);
    // The template was made outside the scene loader, so the test removes it and steps a frame to
    // let the removal take effect.
    Object::Destroy(flow.GetGameObject());
    loop.Step();
}

} // namespace
} // namespace HomeScreenTests
