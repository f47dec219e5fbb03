// Opening a finished challenge's results: a viewed, fully claimed result goes straight to the
// ranking; otherwise the gift dialog of the right kind comes first, with only the unclaimed
// rewards, the level-up held back until it closes and the lists fetched again in the tutorial;
// the ranking always follows and the viewed event is raised; a failure lets the level-up go.

#include "ChallengeResult/ResultViewsTest.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Rx/TaskObservable.h"
#include "Support/Fakes/ChallengeScreen/FakeChallengeCardsService.h"
#include "Support/Fakes/Levels/FakeLevelUpService.h"
#include "Support/Fakes/Rewards/FakeChallengeResultsListener.h"
#include "Support/Fakes/Rewards/FakeChallengeResultsService.h"
#include "Views/ChallengeResult/OpenResultsCommand.h"
#include "Views/Gifts/Dialogs/IChallengeResultDialog.h"

namespace ViewTests
{
namespace
{

using Drapo::ApplicationLayer::ChallengeScreen::ChallengeReward::ChallengeRewardDialogModel;
using Drapo::Shared::Models::Rewards::Responses::ChallengeRewardModel;
using Drapo::Shared::Models::Rewards::Responses::RewardModel;

// A gift dialog that records its showings and closes when told.
class FakeGiftDialog : public Framework::Dialogs::BaseDialog,
                       public Drapo::PresentationLayer::Views::Gifts::Dialogs::IChallengeResultDialog
{
public:
    bool IsShowing() const override { return showing; }
    void SetIsShowing(bool value) override { showing = value; }
    // Completes at once and only keeps the model, so a command that awaits Show goes straight on
    // to waiting for the close, which the test decides with Hide.
    Platform::Task<> Show(ChallengeRewardDialogModel model) override
    {
        shown.push_back(std::move(model));
        showing = true;
        return Platform::Task<>::CompletedTask();
    }
    // Passes the interface's wait on to the base class, whose Hide ends it.
    Platform::Task<> WaitForClosed() override { return BaseDialog::WaitForClosed(); }
    void Hide() override
    {
        // The flag falls before the base class ends the wait, so code resumed by the close already
        // sees the dialog as not showing.
        showing = false;
        BaseDialog::Hide();
    }

    bool showing = false;
    std::vector<ChallengeRewardDialogModel> shown;
};

// The command with its gift dialog handed over by the test; the kinds asked for are kept.
class TestOpenResultsCommand final : public OpenResultsCommand
{
public:
    using OpenResultsCommand::OpenResultsCommand;

    std::vector<GiftDialogKind> kinds;
    // Must be set before the command runs; the fixture's constructor does it.
    Platform::Engine::Ref<Framework::Dialogs::BaseDialog> dialog;
    bool fail = false;

protected:
    Platform::Task<Platform::Engine::Ref<Framework::Dialogs::BaseDialog>> GetGiftDialog(GiftDialogKind kind) override
    {
        // Recorded before the failure branch, so a failed request leaves its kind here too.
        kinds.push_back(kind);
        // The failure travels in a faulted task and is not thrown from the call, as it would be
        // with a dialog that fails to load asynchronously.
        if (fail)
            return Platform::Task<Platform::Engine::Ref<Framework::Dialogs::BaseDialog>>::FromException(
                std::make_exception_ptr(Platform::InvalidOperationException("no gift dialog")));
        return Platform::Task<Platform::Engine::Ref<Framework::Dialogs::BaseDialog>>::FromResult(dialog);
    }
};

// Adds the command and its collaborators to the result views' fixture. The ranking dialog is the
// real one from the dialog system; only the gift dialog is a fake, so a test can hold the command
// between the two by leaving the gift open.
class OpenResultsCommandTest : public ResultViewsTest
{
protected:
    OpenResultsCommandTest()
    {
        container.Bind<Drapo::ApplicationLayer::Levels::ILevelUpService>().FromInstance(levelUp);
        container.Bind<Framework::Core::Commands::CommandExecutor>().FromInstance(executor);
        command->dialog = Platform::Engine::Ref<Framework::Dialogs::BaseDialog>(gift);
        gift.GetGameObject().SetActive(false);
        // Some tests compare the whole list of level-up calls, so it has to start empty.
        levelUp->calls.Clear();
    }

    // Runs the command; the result dialog's slide played out.
    Platform::Task<Platform::Unit> Open(std::shared_ptr<UserChallengeResponse> response)
    {
        // The returned task may still be pending: it stays so while the gift dialog is open and
        // completes once that has closed and the ranking has followed. A test that needs the end
        // must call gift.Hide() and run more frames.
        auto outcome = command->Execute(std::move(response));
        auto task = Platform::Rx::ToTask(outcome);
        loop.Frames(5, 16);
        return task;
    }
    ChallengeResultDialog* ResultDialog() const { return dialogues->Loaded<ChallengeResultDialog>(); }
    // A ranking dialog that was never loaded gives a null pointer and counts as not showing, so
    // asking does not load it.
    bool RankingShows() const { return ResultDialog() && ResultDialog()->IsShowing(); }

    // Edits the given response in place and returns the same pointer; it must hold a result. Each
    // flag in `claimed` makes one reward, won and offered under the same reward id. {true, false}
    // gives 10 coins as reward 1, won as 40 and claimed, with a threshold of 1 star, and 20 coins
    // as reward 2, won as 41 and unclaimed, with a threshold of 2.
    static std::shared_ptr<UserChallengeResponse> WithRewards(std::shared_ptr<UserChallengeResponse> response,
                                                              bool viewed, std::vector<bool> claimed)
    {
        auto& result = *response->Result();
        result.IsViewed = viewed;
        std::vector<UserRewardModel> rewards;
        std::vector<ChallengeRewardModel> offered;
        for (size_t i = 0; i < claimed.size(); ++i)
        {
            RewardModel reward = Coins(10 * static_cast<int>(i + 1));
            reward.Id = static_cast<int>(i) + 1;
            UserRewardModel won;
            won.Id = 40 + static_cast<int>(i);
            won.Claimed = claimed[i];
            won.Reward = reward;
            rewards.push_back(won);
            ChallengeRewardModel challengeReward;
            challengeReward.Reward = reward;
            challengeReward.StarsThreshold = static_cast<double>(i + 1);
            offered.push_back(challengeReward);
        }
        // Replaces the single reward that Response() put there, so the flags alone decide what is
        // unclaimed.
        result.UserRewardModels = rewards;
        response->Challenge().Edit().Rewards = offered;
        return response;
    }

    std::shared_ptr<Support::Fakes::FakeChallengeResultsService> results =
        std::make_shared<Support::Fakes::FakeChallengeResultsService>();
    std::shared_ptr<Support::Fakes::FakeLevelUpService> levelUp = std::make_shared<Support::Fakes::FakeLevelUpService>();
    std::shared_ptr<Support::Fakes::FakeChallengeResultsListener> listener =
        std::make_shared<Support::Fakes::FakeChallengeResultsListener>();
    std::shared_ptr<Support::Fakes::FakeChallengeCardsService> cards =
        std::make_shared<Support::Fakes::FakeChallengeCardsService>();
    std::shared_ptr<Framework::Core::Commands::CommandExecutor> executor =
        std::make_shared<Framework::Core::Commands::CommandExecutor>(container);
    // Members are initialised in the order they are declared, so the command has to stay below the
    // services and the executor passed to it here.
    std::shared_ptr<TestOpenResultsCommand> command = std::make_shared<TestOpenResultsCommand>(
        std::static_pointer_cast<Framework::Dialogs::DialoguesSystem>(dialogues), results, levelUp, tutorial, executor,
        listener, cards);
    // The game object owns the component; the fixture keeps only a reference to it.
    FakeGiftDialog& gift = GameObject::Create("Gift").AddComponent<FakeGiftDialog>();
};

// Both conditions have to hold for the short way: the result is viewed and no reward is left
// unclaimed.
TEST_F(OpenResultsCommandTest, AViewedResultWithEveryRewardClaimedGoesStraightToTheRanking)
{
    auto response = WithRewards(Response(), true, {true, true});
    auto opened = Open(response);
    loop.Frames(40, 16);
    EXPECT_TRUE(opened.IsCompletedSuccessfully());
    EXPECT_TRUE(command->kinds.empty()) << "no gift dialog";
    EXPECT_TRUE(levelUp->calls.All().empty()) << "the level-up is not touched";
    EXPECT_EQ(results->selected, response);
    EXPECT_TRUE(RankingShows());
    // UpdateViewed is called even though the result was already marked as viewed.
    EXPECT_EQ(results->calls.All(), (std::vector<std::string>{"SetSelectedResults()", "UpdateViewed()"}));
}

TEST_F(OpenResultsCommandTest, AnUnclaimedRewardGoesThroughTheGiftDialogFirstAndTheRankingFollowsItsClose)
{
    int claimedEvents = 0;
    // Subscribed before the command starts so that no event can be missed.
    auto subscription = listener->ChallengeResultsClaimed().Subscribe([&](Platform::Unit) { ++claimedEvents; });
    auto opened = Open(WithRewards(Response(), true, {true, false}));
    // One unclaimed reward is enough to bring up the gift dialog, although the result has been
    // viewed. The player's place of 1 among ten makes it the common kind.
    ASSERT_EQ(command->kinds, (std::vector<GiftDialogKind>{GiftDialogKind::Common}));
    ASSERT_EQ(gift.shown.size(), 1u);
    ASSERT_TRUE(gift.shown[0].GiftModels);
    EXPECT_EQ(gift.shown[0].GiftModels->size(), 1u) << "only the unclaimed reward";
    EXPECT_EQ(levelUp->calls.All(), (std::vector<std::string>{"SetSuppressAutoLevelUp(true)"}));
    EXPECT_FALSE(RankingShows()) << "the ranking waits for the gift dialog's close";
    EXPECT_FALSE(opened.IsCompleted());

    gift.Hide();
    loop.Frames(40, 16);
    ASSERT_TRUE(opened.IsCompletedSuccessfully());
    EXPECT_TRUE(RankingShows());
    EXPECT_EQ(levelUp->calls.Of("SetSuppressAutoLevelUp").back(), "SetSuppressAutoLevelUp(false)");
    EXPECT_EQ(levelUp->calls.Count("TryShowLevelUp"), 1) << "the level reached shows now";
    EXPECT_EQ(claimedEvents, 1);
    EXPECT_EQ(cards->calls.Count("Fetch"), 0) << "no fetch outside the tutorial";
    EXPECT_EQ(results->calls.Of("UpdateViewed").size(), 1u);
    // The handler holds a reference to the local counter, so the subscription ends before the
    // counter does.
    subscription.Dispose();
}

TEST_F(OpenResultsCommandTest, TheDialogIsTheTutorialsWhileItRunsElseTheLastPlacesOnlyForTheTenthOfTen)
{
    struct Case
    {
        bool tutorial;
        // Counted from zero, so 9 is the tenth place; `others` leaves out the player, so 9 of them
        // make a group of ten.
        int place;
        size_t others;
        GiftDialogKind kind;
    };
    // The first two cases differ only in the tutorial flag, which shows that the tutorial outranks
    // the last place. The third has place 9 in a group of nine, and the fourth a player alone in
    // first place; both get the common dialog.
    for (const Case& c : std::vector<Case>{{true, 9, 9, GiftDialogKind::Tutorial},
                                           {false, 9, 9, GiftDialogKind::LastPlace},
                                           {false, 9, 8, GiftDialogKind::Common},
                                           {false, 0, 0, GiftDialogKind::Common}})
    {
        // Gives each case its own number in a failure message: 1909, 909, 908 and 0.
        SCOPED_TRACE(c.place * 100 + static_cast<int>(c.others) + (c.tutorial ? 1000 : 0));
        command->kinds.clear();
        cards->calls.Clear();
        tutorial->available = c.tutorial;
        auto response = WithRewards(Response(), false, {false});
        response->Result()->Place = c.place;
        auto& related = response->Result()->RelatedUserChallengeResults.Edit();
        // Cuts the nine related looks down to the case's number; 9 leaves them as they are.
        related.resize(c.others);
        auto opened = Open(response);
        gift.Hide();
        loop.Frames(40, 16);
        ASSERT_TRUE(opened.IsCompletedSuccessfully());
        EXPECT_EQ(command->kinds, (std::vector<GiftDialogKind>{c.kind}));
        EXPECT_EQ(cards->calls.Count("Fetch"), c.tutorial ? 1 : 0) << "the tutorial's lists are fetched again";
        // The ranking is closed and its slide run out, so the next case starts with no dialog
        // showing.
        ResultDialog()->Hide();
        loop.Frames(40, 16);
    }
}

TEST_F(OpenResultsCommandTest, AFailedOpeningLetsTheLevelUpGoAndShowsNoRanking)
{
    command->fail = true;
    auto opened = Open(WithRewards(Response(), false, {false}));
    ASSERT_TRUE(opened.IsFaulted());
    // The whole list is compared: the hold on the level-up is released, but TryShowLevelUp is not
    // called as it is after a normal close.
    EXPECT_EQ(levelUp->calls.All(),
              (std::vector<std::string>{"SetSuppressAutoLevelUp(true)", "SetSuppressAutoLevelUp(false)"}));
    EXPECT_FALSE(RankingShows());
    EXPECT_EQ(results->calls.Count("UpdateViewed"), 0);
}

} // namespace
} // namespace ViewTests
