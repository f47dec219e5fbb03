// The daily gift button and the daily bonus dialog: the counter's text and the two looks, which
// taps open the dialog (also after a claim that is claimable again at once), each stage flow's
// claim against its animations on stepped frames, a failed claim, the back key, a reward that is
// not a currency, and the frames the player sees.

#include "Drapo/Shared/Models/Events/ClaimDailyGiftResponse.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Support/BankViewServices.h"
#include "Support/Fakes/Rewards/FakeExtraRewardsFlowService.h"
#include "Support/Fakes/Sync/FakeSyncService.h"
#include "Support/RewardViewTestSupport.h"
#include "Views/Bank/DailyGift/DailyGiftTemplates.h"
#include "Views/Gifts/Dialogs/DailyBonusDialog.h"


#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ViewTests
{
namespace
{

using Drapo::PresentationLayer::Views::Advertising::AdvertisingTemplates;
using Drapo::PresentationLayer::Views::Bank::Views::DailyGift::DailyGiftTemplates;
using Drapo::PresentationLayer::Views::Bank::Views::DailyGift::DailyGiftView;
using Drapo::PresentationLayer::Views::Gifts::Dialogs::DailyBonusDialog;
using Drapo::Shared::Models::Rewards::Responses::GiftResponse;
using Drapo::Shared::Models::Rewards::Responses::GiftType;
using Drapo::Shared::Models::Rewards::Responses::RewardModel;
using EventType = Framework::Advertising::AdvertisingService::RewardedVideoEventType;
using StageInfo = Sources::Drapo::PresentationLayer::Presenters::Bank::DailyGift::DailyBonusStageInfo;
using StageType = Sources::Drapo::PresentationLayer::Presenters::Bank::DailyGift::DailyBonusStageType;

// Leaves the reward's other fields at their defaults, so it carries a currency and an amount but
// no item id.
RewardModel Reward(Currency currency, int amount)
{
    RewardModel reward;
    reward.Currency = currency;
    reward.CurrencyAmount = amount;
    return reward;
}

// The order is fixed: the normal list goes first as Daily, the boosted list second as
// DailyWithSubscription. Both vectors are taken by value and moved on, so a caller may pass
// temporaries or its own copies.
std::vector<GiftResponse> GiftsOf(std::vector<RewardModel> normal, std::vector<RewardModel> boosted)
{
    return {GiftResponse(std::move(normal), GiftType::Daily, std::nullopt),
            GiftResponse(std::move(boosted), GiftType::DailyWithSubscription, std::nullopt)};
}

// The usual day: 50 coins normally, or 100 coins and 2 diamonds boosted. The boosted list has two
// rewards, one for each of the boosted stage's views.
std::vector<GiftResponse> DayGifts()
{
    return GiftsOf({Reward(Currency::Coin, 50)}, {Reward(Currency::Coin, 100), Reward(Currency::Diamond, 2)});
}

// A flow on stepped frames: the row's start, what the player does, and where the claim falls
// against the stage's own closing animation (before it, after it, or with none).
enum class Act
{
    // Taps the simple stage's collect button in a Simple flow and the boosted stage's in the
    // others.
    Collect,
    // In a Simple flow this is two taps: collect first, which brings up the video stage, then the
    // video button on that stage's card.
    VideoButton,
    Skip,
    // No tap at all: the ads provider reports a closed video while the stage waits, which is why
    // its row expects no ShowAd call.
    VideoClosed,
};
// RunFlows checks this twice: by the number of claims right after the act, before another frame
// runs, and by the measured stage's opacity at the moment of the claim.
enum class Claim
{
    // One claim is already counted when the act returns, and the stage was at opacity 1 when it
    // was made.
    BeforeStageAnimation,
    // No claim is counted when the act returns; it comes during the next second, with the stage
    // faded to 0.
    AfterStageAnimation,
    // Checked like BeforeStageAnimation: claimed within the act, at opacity 1.
    WithoutStageAnimation,
};
struct FlowCase
{
    const char* name;
    // Scripts the fake rewards service. Without a direct stage it also decides the expected one,
    // and in a Simple flow it decides whether the video stage follows.
    bool canShowAds;
    // The start the dialog is given directly (the presenter starts the boosted stage only).
    std::optional<StageType> direct;
    Act act;
    Claim claim;
    // How many ShowAd calls the provider must have received by the end of the row.
    int videos;
};

// Holds the fakes that the container hands to the views, so a test can script a service and then
// read what was called on that same object. Tests move time by stepping frames, and the
// scheduler's times are set relative to the bank's time sync.
class DailyGiftTest : public RewardViewTest
{
protected:
    DailyGiftTest()
    {
        // All bindings are made before Start, and the dialogs system is resolved after it.
        container.Bind<Drapo::Api::Rewards::IExtraRewardsFlowService>().FromInstance(extraRewards);
        container.Bind<Drapo::ApplicationLayer::Sync::ISyncService>().FromInstance(sync);
        bank.BindInto(container, *rewards.pools, rewards.localization, Support::EngineLoop::StartUtc(), loop.Clock());
        container.Start();
        dialogs = container.Resolve<Framework::Dialogs::DialoguesSystem>();
        // Assigned as a whole, so the English sheet holds these two texts. The counter tests read
        // their expected wording from the first.
        rewards.localization->sheet["En"] = {{DailyGiftTemplates::CounterKey, "Next gift in {0}"},
                                             {"UI/GetFreeGems", "Get {0} free gems"}};
        bank.adsProvider->infos[AdvertisingTemplates::ExtraRewardPlacement] = {AdvertisingTemplates::ExtraRewardPlacement,
                                                                               "Diamonds", 5};
        // Events that are present but empty stand for a claim that succeeded: the dialog still
        // passes them to the sync service once. The failed claim's test puts null here instead.
        bank.dailyClaims->events = std::make_shared<const Drapo::Shared::Models::Events::DrapoEvents>();
    }
    // The body runs before the members and the base fixture are destroyed, so the loop and the
    // container can still serve the dialog while it closes.
    ~DailyGiftTest() override
    {
        // Settled and closed first: a clear during its show would cut its animations short.
        if (auto* dialog = dialogs->Loaded<DailyBonusDialog>(); dialog != nullptr && dialog->GetGameObject().ActiveSelf())
        {
            // One second is the time the tests give a show to settle before they act on the
            // dialog.
            Seconds(1.0);
            dialog->Hide();
        }
        Frames(3);
        dialogs->ClearAll();
    }

    // Steps 10 ms frames, a hundred to the second. Adding 0.5 rounds to the nearest frame: 0.8
    // gives 80, and a product that lands just under a whole number, as 0.29 * 100 does in binary,
    // does not lose its last frame to the cast.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 100.0 + 0.5), 10); }
    // Runs two frames before handing the button over, so tests change the scheduler and the gifts
    // on a button that has already been through its first frames.
    DailyGiftView& MakeButton()
    {
        DailyGiftView& button = Make(DailyGiftTemplates::Button());
        Frames(2);
        return button;
    }
    // Reads the result without stepping the loop, so the dialog's load has to finish within the
    // call. The check is an EXPECT because an ASSERT returns without a value, which a function
    // returning a reference cannot do.
    DailyBonusDialog& Dialog()
    {
        auto got = dialogs->Get<DailyBonusDialog>();
        EXPECT_TRUE(got.IsCompletedSuccessfully());
        return *got.Result().Get();
    }
    // Null both when the dialog has not been loaded and when it is loaded but hidden, so tests can
    // ask before the first opening as well as after a close.
    DailyBonusDialog* Shown() const
    {
        auto* dialog = dialogs->Loaded<DailyBonusDialog>();
        return dialog != nullptr && dialog->IsShowing() ? dialog : nullptr;
    }
    void PushGifts(std::vector<GiftResponse> gifts) { bank.dailyGifts->UpdateGiftModel(std::move(gifts)); }
    // Looks at the whole hierarchy: a label that is switched on under a switched-off parent counts
    // as hidden, and so does an unset reference.
    static bool Active(const Ref<Label>& label) { return label && label->GetGameObject().ActiveInHierarchy(); }
    // The two looks demand opposite states of the claim label, the timer and the button, so both
    // can't hold at once, but a half-switched button fits neither. A false result here therefore
    // does not prove the counter look.
    static bool ClaimLook(const DailyGiftView& view)
    {
        return Active(view.claimLabel) && Active(view.readyLabel) && !Active(view.timerLabel) && view.button->Interactable();
    }
    static bool CounterLook(const DailyGiftView& view)
    {
        return !Active(view.claimLabel) && Active(view.counterLabel) && Active(view.timerLabel) && !view.button->Interactable();
    }
    void RunFlows(const std::vector<FlowCase>& cases);
    // The reset is raised last, so whoever listens finds the gift already unavailable and the new
    // time in place. The time is counted from the time sync's now, not from the machine's clock.
    void CountTo(double seconds)
    {
        bank.dailyScheduler->available.SetValue(false);
        bank.dailyScheduler->timeToClaim = bank.timeSync->TimeUtcNow() + Platform::TimeSpan::FromSeconds(seconds);
        bank.dailyScheduler->RaiseTimeReset();
    }

    // The fakes are made by their initialisers before the constructor's body runs, which is what
    // lets that body bind them.
    std::shared_ptr<Support::Fakes::FakeExtraRewardsFlowService> extraRewards =
        std::make_shared<Support::Fakes::FakeExtraRewardsFlowService>();
    std::shared_ptr<Support::Fakes::FakeSyncService> sync = std::make_shared<Support::Fakes::FakeSyncService>();
    BankViewServices bank;
    // Filled in the constructor once the container has started; the destructor relies on it being
    // set.
    std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialogs;
};

TEST_F(DailyGiftTest, TheCounterShowsTheHoursOfTheDayAndItsEndShowsTheClaimLookThatATapIgnoresUntilClaimable)
{
    DailyGiftView& button = MakeButton();
    PushGifts(DayGifts());
    struct Case
    {
        const char* name;
        double seconds;
        const char* text;
    };
    // The extra half second keeps the shown second steady over the frame stepped before the text
    // is read: 3725.5 s is 1 h, 2 min and 5 s with half a second to spare. The second row is
    // 90600.5 s, one day and 01:10:00, and the day is dropped.
    const std::vector<Case> cases{
        {"an hour, two minutes and five seconds", 3725.5, "Next gift in 01:02:05"},
        {"more than a day: the hours of the day only", 25 * 3600.0 + 600.0 + 0.5, "Next gift in 01:10:00"},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.name);
        CountTo(row.seconds);
        // The look changes within the reset itself; the text is read after one more frame.
        EXPECT_TRUE(CounterLook(button));
        Step();
        EXPECT_EQ(button.timerLabel->Text(), row.text);
    }
    // The button's countdown ends before the scheduler says so: the claim look, but no dialog.
    CountTo(2.5);
    // Three seconds run past the 2.5 s countdown, while the scheduler's availability stays false
    // as CountTo left it.
    Seconds(3.0);
    EXPECT_TRUE(ClaimLook(button));
    button.button->OnClick().Invoke();
    Step();
    EXPECT_EQ(Shown(), nullptr);
    // A refused tap gives no vibration either, so the player gets no sign that something opened.
    EXPECT_EQ(bank.vibration->calls.Count("LightTouch"), 0);
}

// Which taps open the dialog: each row is the gift list, the availability and whether a tap opens.
TEST_F(DailyGiftTest, ATapOpensTheDialogOnlyWithAGiftListWhileTheGiftIsClaimable)
{
    DailyGiftView& button = MakeButton();
    struct Case
    {
        const char* name;
        bool list;
        bool available;
        bool opens;
    };
    // The rows share one button and one scheduler, so their order matters. A pushed list stays, so
    // the row without one comes first; the opening row comes last because the dialog then stays up
    // and its vibration stays counted.
    const std::vector<Case> cases{
        {"no list yet", false, true, false},
        {"not claimable", true, false, false},
        {"a list and claimable", true, true, true},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.name);
        if (row.list)
            PushGifts(DayGifts());
        bank.dailyScheduler->available.SetValue(row.available);
        bank.dailyScheduler->RaiseTimeReset();
        // The look follows availability alone: in the first row the button looks claimable
        // although it has no list, and the tap still opens nothing.
        EXPECT_EQ(ClaimLook(button), row.available);
        // The click event is invoked directly, not through a pointer, so the row tests what the
        // handler itself demands and not just the button's interactable state.
        button.button->OnClick().Invoke();
        Step();
        EXPECT_EQ(Shown() != nullptr, row.opens);
        EXPECT_EQ(bank.vibration->calls.Count("LightTouch"), row.opens ? 1 : 0);
    }
}

TEST_F(DailyGiftTest, AClaimTurnsToTheCounterUnlessItsReplyIsClaimableAgainAtOnce)
{
    DailyGiftView& button = MakeButton();
    PushGifts(DayGifts());
    bank.dailyScheduler->available.SetValue(true);
    bank.dailyScheduler->RaiseTimeReset();
    // The reply counts toward the next day: the counter, and not claimable.
    bank.dailyScheduler->timeToClaim = bank.timeSync->TimeUtcNow() + Platform::TimeSpan::FromHours(24.0);
    // Availability was set to true above, so the false read below can only come from how the
    // claim's completion was handled.
    bank.dailyClaims->RaiseClaimComplete();
    EXPECT_TRUE(CounterLook(button));
    EXPECT_FALSE(bank.dailyScheduler->available.Value());
    // The reply is due at once: the gift stays claimable and a tap opens the dialog.
    bank.dailyScheduler->available.SetValue(true);
    // The smallest date lies before any current time, so the next gift counts as due the moment
    // the reply arrives.
    bank.dailyScheduler->timeToClaim = Platform::DateTime::MinValue();
    bank.dailyClaims->RaiseClaimComplete();
    EXPECT_TRUE(bank.dailyScheduler->available.Value());
    EXPECT_TRUE(ClaimLook(button));
    button.button->OnClick().Invoke();
    Step();
    EXPECT_NE(Shown(), nullptr);
}

// Plays each row as a full opening: show the dialog, bring up the row's stage, act, then check the
// claim's timing, the closing and the end of the showing. The rows share one fixture, so whatever
// is counted per row is reset between them.
void DailyGiftTest::RunFlows(const std::vector<FlowCase>& cases)
{
    using Case = FlowCase;
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.name);
        // Set before Show, because the dialog asks once per opening and settles its stage from
        // that answer.
        extraRewards->canShowAds = row.canShowAds;
        bank.adsProvider->calls.Clear();
        bank.dailyClaims->claims = 0;
        auto& dialog = Dialog();
        // The task is kept to prove at the end that the showing finishes through the flow itself,
        // without a Hide from the test.
        Platform::Task<> shown = dialog.Show(std::make_shared<const std::vector<GiftResponse>>(DayGifts()));
        Seconds(1.0);
        // The stage the row should be on: the direct one if given, otherwise the boosted one, with
        // ads or without according to canShowAds.
        const StageType type = row.direct.value_or(row.canShowAds ? StageType::BoostedWithAds : StageType::Boosted);
        if (row.direct)
        {
            // The presenter starts the boosted stage only: the other flows are the dialog's to run.
            dialog.ActivateStage(StageInfo(*row.direct, {Reward(Currency::Coin, 50)}, {Reward(Currency::Coin, 100)}))
                .Forget();
            Seconds(1.0);
        }
        auto* simple = dialog.simpleStage.Get();
        auto* boosted = dialog.boostedStage.Get();
        auto* ads = dialog.adsStage.Get();
        // The stages are different types, and a conditional expression needs one common type,
        // hence the casts to Behaviour.
        Behaviour* stage = type == StageType::Simple ? static_cast<Behaviour*>(simple)
                           : type == StageType::Ads  ? static_cast<Behaviour*>(ads)
                                                     : static_cast<Behaviour*>(boosted);
        ASSERT_TRUE(stage->GetGameObject().ActiveSelf());
        // Boosted and BoostedWithAds share one stage object; the collect button tells them apart,
        // as it is on for Boosted and off when the video card takes its place.
        if (type == StageType::Boosted || type == StageType::BoostedWithAds)
            EXPECT_EQ(boosted->collectButton->GetGameObject().ActiveSelf(), type == StageType::Boosted);
        // The stage whose closing animation the claim is measured against.
        Behaviour* measured = type == StageType::Simple && row.canShowAds ? static_cast<Behaviour*>(ads)
                                                                           : static_cast<Behaviour*>(stage);
        // The opacity read here is the stage's fade, so the measured stage must carry a canvas
        // group. A Simple flow with ads is measured on the video stage, the last one to close.
        auto* group = measured->GetGameObject().GetComponent<Platform::Engine::CanvasGroup>();
        ASSERT_NE(group, nullptr);
        // Outside the 0 to 1 range, so if no claim happens both opacity checks below fail instead
        // of passing on a leftover value.
        double alphaAtClaim = -1.0;
        // Runs inside the claim and so catches the opacity at that exact moment. It holds
        // references to this row's locals, which is why it is taken off again before the row ends.
        bank.dailyClaims->onClaim = [&] { alphaAtClaim = group->Alpha(); };
        // The Simple flow uses the video stage's card because its own stage leads there; the
        // boosted stage has a card of its own.
        Drapo::PresentationLayer::Views::Advertising::RewardedVideoWithCardView* card =
            type == StageType::Ads || type == StageType::Simple ? ads->adsView.Get() : boosted->adsView.Get();
        switch (row.act)
        {
        case Act::Collect:
            (type == StageType::Simple ? simple->collectButton : boosted->collectButton)->OnClick().Invoke();
            break;
        case Act::VideoButton:
            if (type == StageType::Simple)
            {
                simple->collectButton->OnClick().Invoke();
                // Long enough for the simple stage to go and the video stage to come up, with the
                // claim still to be made.
                Seconds(0.8);
                EXPECT_EQ(bank.dailyClaims->claims, 0) << "the video stage before the claim";
                ASSERT_TRUE(ads->GetGameObject().ActiveSelf());
            }
            card->rewardedVideoButton->OnClick().Invoke();
            break;
        case Act::Skip:
            card->skipClickButton->OnClick().Invoke();
            break;
        case Act::VideoClosed:
            // The provider's event arrives without a tap on the card, as when a video ends while
            // the stage is still waiting for the player.
            bank.adsProvider->changes.OnNext({EventType::Closed, AdvertisingTemplates::ExtraRewardPlacement});
            break;
        }
        // No frame runs between the act and this check, so a claim counted here was made inside
        // the act's own call.
        if (row.claim == Claim::AfterStageAnimation)
            EXPECT_EQ(bank.dailyClaims->claims, 0);
        else
            EXPECT_EQ(bank.dailyClaims->claims, 1);
        // Lets the closing animations finish, and gives a second claim the time to show up if
        // there were one.
        Seconds(1.0);
        EXPECT_EQ(bank.dailyClaims->claims, 1) << "one claim per opening";
        if (row.claim == Claim::AfterStageAnimation)
            EXPECT_NEAR(alphaAtClaim, 0.0, 1e-3) << "claimed once the stage had gone";
        else
            EXPECT_NEAR(alphaAtClaim, 1.0, 1e-3) << "claimed with the stage still there";
        EXPECT_EQ(bank.adsProvider->calls.Count("ShowAd"), row.videos);
        EXPECT_FALSE(dialog.GetGameObject().ActiveSelf());
        EXPECT_FALSE(dialog.IsShowing());
        EXPECT_EQ(sync->synced.size(), 1u) << "the events applied";
        // Emptied for the next row, whose check expects exactly one entry.
        sync->synced.clear();
        EXPECT_TRUE(shown.IsCompletedSuccessfully()) << "the showing ends with its flow";
        bank.dailyClaims->onClaim = nullptr;
    }
    // This count is not cleared between rows, so the total must equal the number of openings. Rows
    // with a direct stage count too, since they also go through Show.
    EXPECT_EQ(extraRewards->calls.Count("CanShowAds"), static_cast<int>(cases.size())) << "once per opening";
}


TEST_F(DailyGiftTest, EachBoostedFlowClaimsOnceBeforeItsStageAnimationAndCloses)
{
    // No row names a stage, so the presenter chooses: false gives the collect button, true the
    // video card. The last row claims from the provider's event alone.
    RunFlows({
        {"Boosted: Collect", false, std::nullopt, Act::Collect, Claim::BeforeStageAnimation, 0},
        {"BoostedWithAds: the video button", true, std::nullopt, Act::VideoButton, Claim::BeforeStageAnimation, 1},
        {"BoostedWithAds: skip", true, std::nullopt, Act::Skip, Claim::BeforeStageAnimation, 0},
        {"BoostedWithAds: a video closed while it waits", true, std::nullopt, Act::VideoClosed,
         Claim::WithoutStageAnimation, 0},
    });
}

TEST_F(DailyGiftTest, TheSimpleAndTheVideoFlowsClaimOnceAfterTheirStageAnimationAndClose)
{
    // Each row starts its stage directly. With canShowAds false the simple stage claims after its
    // own fade; with true it hands over to the video stage, and the claim waits for that one's
    // fade.
    RunFlows({
        {"Simple without a video", false, StageType::Simple, Act::Collect, Claim::AfterStageAnimation, 0},
        {"Simple, then the video stage", true, StageType::Simple, Act::VideoButton, Claim::AfterStageAnimation, 1},
        {"Ads: the video button", true, StageType::Ads, Act::VideoButton, Claim::AfterStageAnimation, 1},
        {"Ads: skip", true, StageType::Ads, Act::Skip, Claim::AfterStageAnimation, 0},
    });
}

TEST_F(DailyGiftTest, AFailedClaimAppliesNothingAndTheDialogStillCloses)
{
    // Null events are how the fake reports a failed claim. The claim is still counted, but nothing
    // may reach the sync service.
    bank.dailyClaims->events = nullptr;
    auto& dialog = Dialog();
    Platform::Task<> shown = dialog.Show(std::make_shared<const std::vector<GiftResponse>>(DayGifts()));
    Seconds(1.0);
    dialog.boostedStage->collectButton->OnClick().Invoke();
    Seconds(1.0);
    EXPECT_EQ(bank.dailyClaims->claims, 1);
    EXPECT_TRUE(sync->synced.empty());
    EXPECT_FALSE(dialog.GetGameObject().ActiveSelf());
    // The showing has to end here too, or whoever awaits it would wait on after a failure.
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
}

TEST_F(DailyGiftTest, TheBackKeyClosesTheDialogAtOnceAndThatOpeningClaimsNothing)
{
    DailyGiftView& button = MakeButton();
    PushGifts(DayGifts());
    bank.dailyScheduler->available.SetValue(true);
    bank.dailyScheduler->RaiseTimeReset();
    button.button->OnClick().Invoke();
    Seconds(1.0);
    DailyBonusDialog* dialog = Shown();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialogs->HideLast());
    // Checked without stepping a frame: the back key skips the closing animation.
    EXPECT_FALSE(dialog->GetGameObject().ActiveSelf());
    EXPECT_EQ(dialog->CurrentPresenter(), nullptr);
    // Taps a button of the closed dialog on purpose; with its presenter gone the tap has nothing
    // to claim through. The second that follows would reveal a delayed claim.
    dialog->boostedStage->collectButton->OnClick().Invoke();
    Seconds(1.0);
    EXPECT_EQ(bank.dailyClaims->claims, 0);
    EXPECT_TRUE(ClaimLook(button));
    // The next opening claims as usual.
    button.button->OnClick().Invoke();
    Seconds(1.0);
    // The same dialog pointer serves the second opening. Both taps fall in one frame, so the
    // second arrives while the first one's flow is still running.
    dialog->boostedStage->collectButton->OnClick().Invoke();
    dialog->boostedStage->collectButton->OnClick().Invoke();
    Seconds(1.0);
    EXPECT_EQ(bank.dailyClaims->claims, 1) << "a second tap does nothing";
}

// The boosted rewards on the stage's two views: each row is the gift's rewards and the amounts
// the views then show (a reward that is not a currency left out with one warning).
TEST_F(DailyGiftTest, TheStageShowsTheCurrencyRewardsInOrderOnItsViews)
{
    // Has an item id but no currency, so the currency views have nothing to show for it.
    RewardModel clothes;
    clothes.ClothesId = 7;
    struct Case
    {
        const char* name;
        std::vector<RewardModel> boosted;
        std::vector<std::string> shown;
        int warnings;
    };
    // The rows run on one dialog, and the order counts: the second row's "2" is the diamond amount
    // the first row left on the second view.
    const std::vector<Case> cases{
        {"three rewards, two views", {Reward(Currency::Coin, 100), Reward(Currency::Diamond, 2), Reward(Currency::Coin, 9)},
         {"100", "2"}, 0},
        {"one reward: the second view keeps its earlier content", {Reward(Currency::Coin, 30)}, {"30", "2"}, 0},
        {"a reward without a currency is left out", {clothes, Reward(Currency::Coin, 40), Reward(Currency::Diamond, 3)},
         {"40", "3"}, 1},
    };
    auto& dialog = Dialog();
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.name);
        // The log is kept across rows, so each row compares against the count it started with.
        const int before = CountLogged("left out");
        Platform::Task<> shown =
            dialog.Show(std::make_shared<const std::vector<GiftResponse>>(GiftsOf({Reward(Currency::Coin, 50)}, row.boosted)));
        Seconds(1.0);
        // These are the stage's views, not the rewards: there are two in every row, whether the
        // gift has one reward or three. The size is asserted because the loop indexes the expected
        // texts with it.
        const auto& items = dialog.boostedStage->boostedRewards;
        ASSERT_EQ(items.size(), row.shown.size());
        for (std::size_t index = 0; index < items.size(); ++index)
            EXPECT_EQ(items[index]->rewardCard->currencyAmount->Text(), row.shown[index]) << index;
        EXPECT_EQ(CountLogged("left out") - before, row.warnings);
        // Collecting closes the dialog, so the next row's Show starts from a closed one.
        dialog.boostedStage->collectButton->OnClick().Invoke();
        Seconds(1.0);
        EXPECT_TRUE(shown.IsCompletedSuccessfully()) << "the flow goes on";
    }
    EXPECT_EQ(bank.dailyClaims->claims, static_cast<int>(cases.size()));
}

TEST_F(DailyGiftTest, TheFramesOfTheButtonsTwoLooksAndOfTheBoostedStage)
{
    DailyGiftView& button = MakeButton();
    PushGifts(DayGifts());
    bank.dailyScheduler->available.SetValue(true);
    bank.dailyScheduler->RaiseTimeReset();
    EXPECT_TRUE(LooksLike("ButtonClaim"));
    // The same half-second margin as in the counter test, so the frame shows 01:02:05 after the
    // step.
    CountTo(3725.5);
    Step();
    EXPECT_TRUE(LooksLike("ButtonCounter"));
    // Removed so that the button does not appear in the dialog's frames below.
    Object::Destroy(button.GetGameObject());
    for (const auto& [canShowAds, name] : {std::pair{false, "BoostedStageCollect"}, std::pair{true, "BoostedStageVideoCard"}})
    {
        SCOPED_TRACE(name);
        extraRewards->canShowAds = canShowAds;
        auto& dialog = Dialog();
        // Let go without waiting, because this test ends the showing with Hide and not through a
        // claim.
        dialog.Show(std::make_shared<const std::vector<GiftResponse>>(DayGifts())).Forget();
        Seconds(1.0);
        EXPECT_TRUE(LooksLike(name));
        dialog.Hide();
        // A few frames for the hidden dialog before the next round shows it again with the other
        // answer.
        Frames(3);
    }
}

} // namespace
} // namespace ViewTests
