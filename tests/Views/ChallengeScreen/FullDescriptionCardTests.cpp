// The opened challenge's full-description card as the transitions show and hide it through the
// dialog registry: what it draws of a challenge, the reward grid following the scroll, the scroll
// and taps that send it away into dressing, its drop back in, its close, and how it looks.

#include "Framework/Dialogs/DialogCanvasTemplate.h"
#include "Framework/Dialogs/SettingsDialoguesSystem.h"
#include "Framework/Timers/TimeConvertorService.h"
#include "Platform/Engine/Input/PointerEventData.h"
#include "Platform/Engine/RichText.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Services/Cache/RewardConverterService.h"
#include "Services/User/DressViewService.h"
#include "Support/Economy/FakeTutorialEvents.h"
#include "Support/Fakes/CurrencyView/FakeCurrencyViewService.h"
#include "Support/Fakes/DressUp/FakeDressCodeService.h"
#include "Support/Fakes/DressUp/FakeDressUpService.h"
#include "Support/Fakes/Routing/FakeRouters.h"
#include "Support/Fakes/TimeSynchronizer/FakeTimeSync.h"
#include "Support/Fakes/Tutorial/FakeTutorialService.h"
#include "Support/RewardViewTestSupport.h"
#include "Views/ChallengeScreen/Cards/ChallengeFullDescriptionCardView.h"
#include "Views/ChallengeScreen/Cards/FullDescriptionCardTemplates.h"
#include "Views/Routing/ChallengeDialogs.h"

#include <stdexcept>

namespace ViewTests
{
namespace
{

using Drapo::ApplicationLayer::CurrencyView::CurrencyViewState;
using Drapo::ApplicationLayer::UserServices::ViewType;
using Drapo::Challenges::Cards::ChallengeFullDescriptionCardView;
using Drapo::Challenges::Cards::FullDescriptionCardTemplates;
using Drapo::Shared::Models::Rewards::Responses::ChallengeModel;
using Drapo::Shared::Models::Rewards::Responses::ChallengeRewardModel;
using ChallengePtr = std::shared_ptr<const ChallengeModel>;

// Pairs a prize with the number of stars that earns it.
ChallengeRewardModel At(double stars, RewardModel reward)
{
    ChallengeRewardModel entry;
    entry.Reward = std::move(reward);
    entry.StarsThreshold = stars;
    return entry;
}

// The card runs in the real dialog registry with the real time convertor, reward converter and
// dress view service; the router, tutorial, currency view and clock are fakes. Tests show it
// through the adapter, as the transitions do, then step frames past a move and check where the
// card ended. Two flags recur: IsHiding, set while the card is sent away, closes or drops in, and
// AlreadyShown, which chooses between a drop from the top and a slide from the right for the next
// show.
class FullDescriptionCardTest : public RewardViewTest
{
protected:
    FullDescriptionCardTest()
    {
        Drapo::ApplicationLayer::API::UrlPathUtils::SetChallengeCardImageFormat("pic://challenge/{0}");
        // A picture is stored for challenge 7 alone; the failed-picture test relies on 8 having
        // none.
        rewards.pictures->Store("pic://challenge/7", {120, 170, 230, 255}, 131, 100);
        rewards.AddClothes(11, "Silk dress", 4, "Maison Rose", 120);
        rewards.localization->sheet["En"] = {
            {"Time/DayLeft", "{value} d left"},     {"Time/HourLeft", "{value} h left"},
            {"Time/MinuteLeft", "{value} min left"}, {"Time/SecondLeft", "{value} s left"},
            {"Time/DayPlural", "{value} d"},         {"Time/HourPlural", "{value} h"},
            {"Time/MinutePlural", "{value} min"},    {"Time/SecondPlural", "{value} s"},
        };
        timeConvertor->Initialize();
        // The usual state is a finished tutorial; the tutorial test turns this back before it
        // shows the card.
        tutorial->Finish();
        timeSync->FollowClock(Start, loop.Clock());
        container.BindInterfacesTo<Drapo::ApplicationLayer::Cache::RewardConverterService>().AsSingle();
        container.Bind<Framework::Timers::ITimeConvertorService>().FromInstance(timeConvertor);
        container.Bind<Framework::Core::TimeSynchronizer::ITimeSync>().FromInstance(timeSync);
        container.Bind<Drapo::Api::Analytics::ITutorialEventsService>().FromInstance(tutorialEvents);
        container.Bind<Drapo::ApplicationLayer::Tutorial::ITutorialService>().FromInstance(tutorial);
        container.Bind<Drapo::ApplicationLayer::CurrencyView::ICurrencyViewService>().FromInstance(currencyView);
        container.Bind<Drapo::ApplicationLayer::UserServices::IDressUpViewService>().FromInstance(dressUpView);
        container.Bind<Drapo::ApplicationLayer::Routing::IRouter>().FromInstance(router);
        prefabs->prefabs = {Framework::Dialogs::DialogPrefab::Of(FullDescriptionCardTemplates::Card())};
        dialogues = std::make_shared<Framework::Dialogs::SettingsDialoguesSystem>(
            container, prefabs, Framework::Dialogs::DialogCanvasTemplate::Create(), Platform::DefaultLoggerShared());
        // The adapter works on the same registry that Card() reads, so both reach the same card.
        adapter = std::make_shared<Drapo::PresentationLayer::Views::Routing::ChallengeDialogs>(
            std::static_pointer_cast<Framework::Dialogs::DialoguesSystem>(dialogues), Platform::DefaultLoggerShared(),
            nullptr);
        // Records every change of the model's view in order; tests clear the list to look at a
        // single move.
        dressUpView->ViewTypeChanged().Subscribe([this](ViewType type) { viewTypes.push_back(type); }).AddTo(subscriptions);
        loop.Step();
    }
    ~FullDescriptionCardTest() override
    {
        // A destructor's body runs before the members are destroyed, so the dialogs are cleared
        // while the services they use still exist.
        dialogues->ClearAll();
        timeConvertor->Dispose();
    }


    // The dates count from Start and not from the current time, so the frames already run shorten
    // the time left. The name carries markup on purpose, for the check that it shows as plain
    // text.
    ChallengePtr Challenge(int glamourPoints = 30, int entering = 50, std::vector<ChallengeRewardModel> prizes = {})
    {
        auto challenge = std::make_shared<ChallengeModel>();
        challenge->Id = 7;
        challenge->Name = std::string("Garden <b>party</b>");
        challenge->FullDescription = std::string("Flowers, light fabrics and a hat for the sun.");
        challenge->GlamourPoints = glamourPoints;
        challenge->EnteringRewardAmount = entering;
        challenge->EnteringRewardCurrency = Currency::Diamond;
        challenge->Rewards = std::move(prizes);
        const Platform::DateTimeOffset now(Start);
        challenge->StartDate = now - Platform::TimeSpan::FromHours(1);
        challenge->VotingDate = now + Platform::TimeSpan::FromHours(5);
        challenge->CompletionDate = now + Platform::TimeSpan::FromDays(1);
        return challenge;
    }

    // Shown through the transitions' adapter, the slide or the drop in played out.
    ChallengeFullDescriptionCardView& Show(ChallengePtr challenge)
    {
        auto shown = adapter->ShowFullDescriptionCard(std::move(challenge));
        // The task completes when the show has begun, not when the move has ended, which is why
        // the frames follow.
        EXPECT_TRUE(shown.IsCompletedSuccessfully());
        // One second, longer than the 0.8 s of the drop in.
        loop.Frames(100, 10);
        return Card();
    }
    ChallengeFullDescriptionCardView& Card()
    {
        // Hiding the card switches its object off and keeps it, so a reference taken earlier still
        // reaches the card after a later show. Several tests rely on that.
        auto got = dialogues->Get<ChallengeFullDescriptionCardView>();
        EXPECT_TRUE(got.IsCompletedSuccessfully());
        return *got.Result().Get();
    }
    // A reference that is not set counts as inactive.
    static bool Active(const Platform::Engine::Ref<GameObject>& object) { return object && object->ActiveSelf(); }
    // 1 is the top, where a shown card rests, and 0 the bottom.
    static float Position(ChallengeFullDescriptionCardView& card) { return card.scrollRect->VerticalNormalizedPosition(); }
    // Press and Click call the handlers directly, so a test can give one without the other; a real
    // tap delivers both.
    void Press(ChallengeFullDescriptionCardView& card)
    {
        PointerEventData data(0);
        card.OnPointerDown(data);
    }
    void Click(ChallengeFullDescriptionCardView& card)
    {
        PointerEventData data(0);
        card.OnPointerClick(data);
    }
    // Sends the shown card away by a tap below the tap threshold and lets the move end.
    void SendAway(ChallengeFullDescriptionCardView& card)
    {
        // The press makes the click count even with the card scrolled to the top.
        Press(card);
        Click(card);
        // 1.7 s, a little more than the 1.5 s of the move up.
        loop.Frames(170, 10);
    }

    const Platform::DateTime Start{2026, 5, 1, 12, 0, 0, Platform::DateTimeKind::Utc};
    // Uses rewards from the base class, which is complete before these members are initialised.
    std::shared_ptr<Framework::Timers::TimeConvertorService> timeConvertor =
        std::make_shared<Framework::Timers::TimeConvertorService>(rewards.localization);
    std::shared_ptr<Support::Fakes::FakeTimeSync> timeSync = std::make_shared<Support::Fakes::FakeTimeSync>();
    std::shared_ptr<Support::FakeTutorialEvents> tutorialEvents = std::make_shared<Support::FakeTutorialEvents>();
    std::shared_ptr<Support::Fakes::FakeTutorialService> tutorial = std::make_shared<Support::Fakes::FakeTutorialService>();
    std::shared_ptr<Support::Fakes::FakeCurrencyViewService> currencyView =
        std::make_shared<Support::Fakes::FakeCurrencyViewService>();
    std::shared_ptr<Support::Fakes::FakeDressCodeService> dressCode = std::make_shared<Support::Fakes::FakeDressCodeService>();
    // Takes dressCode, so it must stay declared after it.
    std::shared_ptr<Drapo::ApplicationLayer::UserServices::DressViewService> dressUpView =
        std::make_shared<Drapo::ApplicationLayer::UserServices::DressViewService>(
            dressCode, std::make_shared<Support::Fakes::FakeDressUpService>());
    std::shared_ptr<Support::Fakes::FakeRouter> router = std::make_shared<Support::Fakes::FakeRouter>();
    std::shared_ptr<Framework::Dialogs::DialoguesPrefabMap> prefabs = std::make_shared<Framework::Dialogs::DialoguesPrefabMap>();
    std::shared_ptr<Framework::Dialogs::SettingsDialoguesSystem> dialogues;
    std::shared_ptr<Drapo::PresentationLayer::Views::Routing::ChallengeDialogs> adapter;
    std::vector<ViewType> viewTypes;
    Platform::Rx::CompositeDisposable subscriptions;
};

TEST_F(FullDescriptionCardTest, TheCardDrawsTheChallengeItsEntranceItsRewardsAndTheTimeLeft)
{
    struct Case
    {
        const char* name;
        int glamourPoints;
        int entering;
        std::vector<ChallengeRewardModel> prizes;
        bool entrance;
        const char* price;
        bool heading;
        std::vector<double> stars; // of the grid's cards in order
    };
    // In the first case the entrance part is hidden although its price label still reads 0. In the
    // second the prizes are passed as 3.0 and 1.5 stars and must appear in ascending order, after
    // the entering reward, which comes first with -1 stars.
    const std::vector<Case> cases = {
        {"no glam points, nothing to win", 0, 0, {}, false, "<sprite=0 tint>0", false, {}},
        {"30 glam points, an entering reward and two prizes", 30, 50,
         {At(3.0, Clothes(11)), At(1.5, Coins(250))}, true, "<sprite=0 tint>30", true, {-1.0, 1.5, 3.0}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        // The second case is shown over the first without a hide between them, so the card has to
        // replace what it drew before.
        auto& card = Show(Challenge(test.glamourPoints, test.entering, test.prizes));
        EXPECT_EQ(card.topMainTitle->Text(), Platform::Engine::RichText::Escape("Garden <b>party</b>"))
            << "the server's name shows as plain text";
        EXPECT_EQ(card.description->Text(), "Flowers, light fabrics and a hat for the sun.");
        EXPECT_EQ(Active(card.entrancePart), test.entrance);
        EXPECT_EQ(card.entrancePrice->Text(), test.price);
        EXPECT_EQ(Active(card.rewardsTitle), test.heading);
        const auto& gifts = card.gridView->Active();
        // Stops the test on a wrong count, because the loop below indexes both lists.
        ASSERT_EQ(gifts.size(), test.stars.size());
        for (std::size_t index = 0; index < gifts.size(); ++index)
            EXPECT_EQ(gifts[index]->CurrentViewModel().Stars, test.stars[index]) << index;
        if (!gifts.empty())
        {
            const auto& entering = gifts[0]->CurrentViewModel().Reward;
            EXPECT_EQ(entering.Currency, Currency::Diamond);
            EXPECT_EQ(entering.CurrencyAmount, 50);
        }
        // The voting date is 5 h after Start and a second or more has gone by, so less than five
        // full hours remain and the text rounds down to 4.
        EXPECT_EQ(card.scheduleTime->timerText->Text(), "4 h left") << "4 h 59 min";
        EXPECT_TRUE(card.hardCloseButton->GetGameObject().ActiveSelf());
    }
}

TEST_F(FullDescriptionCardTest, DuringTheTutorialTheCardHasNoCloseButtonAndShowsTwelveMinutes)
{
    // Undoes the finished tutorial of the constructor; it must happen before Show, when the card
    // decides what to display.
    tutorial->everyStepCompleted = false;
    tutorial->available = true;
    auto& card = Show(Challenge());
    EXPECT_FALSE(card.hardCloseButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(card.scheduleTime->timerText->Text(), "12 min left");
    // Two more seconds: a running countdown would have fallen below twelve full minutes and,
    // rounded down, read 11.
    loop.Frames(200, 10);
    EXPECT_EQ(card.scheduleTime->timerText->Text(), "12 min left") << "no countdown runs";
}

TEST_F(FullDescriptionCardTest, TheRewardGridSpreadsAndTurnsWithTheScrollPosition)
{
    auto& card = Show(Challenge(30, 50, {At(2.0, Coins(100))}));
    struct Case
    {
        float position;
        float scale;
        float rotation;
    };
    // Up to 0.4 the grid keeps scale 1 and 15 degrees; from there to 1.0 both grow linearly to 4
    // and 45. At 0.7 the way is (0.7 - 0.4) / 0.6 = 0.5, giving 1 + 0.5 * 3 = 2.5 and 15 + 0.5 *
    // 30 = 30.
    const Case cases[] = {{0.0f, 1.0f, 15.0f}, {0.4f, 1.0f, 15.0f}, {0.7f, 2.5f, 30.0f}, {1.0f, 4.0f, 45.0f}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.position);
        card.UpdateGrid(test.position);
        EXPECT_NEAR(card.gridView->GridScale(), test.scale, 1e-4f);
        EXPECT_NEAR(card.gridView->Rotation(), test.rotation, 1e-4f);
        // Index 1 is the coin prize, as the entering reward takes index 0. Its own angle shows
        // that the new rotation reached the cards and was not just stored in the grid.
        EXPECT_NEAR(card.gridView->Active()[1]->GetTransform().LocalEulerAngles().z, test.rotation, 1e-3f)
            << "the cards are laid out again";
    }
}

TEST_F(FullDescriptionCardTest, ScrollingBelowTheThresholdSendsTheCardAwayOnce)
{
    auto& card = Show(Challenge());
    // Showing the card has already recorded FullGirlLook; clearing leaves just what the scroll
    // causes.
    viewTypes.clear();
    card.scrollRect->SetVerticalNormalizedPosition(0.59f);
    loop.Step();
    EXPECT_TRUE(card.IsHiding());
    // Further changes while it moves start nothing.
    card.scrollRect->OnValueChanged().Invoke({0.0f, 0.3f});
    card.scrollRect->OnValueChanged().Invoke({0.0f, 0.1f});
    loop.Frames(170, 10);
    // The exact list has one pair of views; a second start would have added another.
    EXPECT_EQ(viewTypes, (std::vector<ViewType>{ViewType::CategorySelect, ViewType::DressCode}));
    EXPECT_EQ(tutorialEvents->calls.Count("TrackTutorialDressUpScreenOpen"), 1);
    EXPECT_FALSE(card.GetGameObject().ActiveSelf());
}

TEST_F(FullDescriptionCardTest, ATapSendsTheCardAwayAfterAPressOrBelowTheTapThreshold)
{
    auto& card = Show(Challenge());
    // The first click is meant to fail because the card is at the top, so that position is made
    // certain.
    ASSERT_NEAR(Position(card), 1.0f, 1e-4f);

    Click(card);
    loop.Step();
    EXPECT_FALSE(card.IsHiding()) << "at the top a click without a press does nothing";
    EXPECT_TRUE(card.GetGameObject().ActiveSelf());

    // A press that a scroll cancels leaves the click without effect too.
    Press(card);
    // 0.9 is too high to send the card away by scrolling; what it does is cancel the press. Invoke
    // tells the listeners of a position without moving the content.
    card.scrollRect->OnValueChanged().Invoke({0.0f, 0.9f});
    Click(card);
    EXPECT_FALSE(card.IsHiding());

    // A real tap on the card: its press, then its click.
    Tap(ScreenCentre(*card.panel));
    // Unlike the helpers, this tap goes through the screen position, so it also shows that the
    // card receives pointer input at its centre.
    EXPECT_TRUE(card.IsHiding());
    loop.Frames(170, 10);
    EXPECT_FALSE(card.GetGameObject().ActiveSelf());

    // Shown again and scrolled a little down: a click alone sends it away.
    auto& again = Show(Challenge());
    // Low enough for a click without a press, yet not so low that the scroll itself sends the card
    // away.
    again.scrollRect->SetVerticalNormalizedPosition(0.8f);
    Click(again);
    EXPECT_TRUE(again.IsHiding());
}

TEST_F(FullDescriptionCardTest, SentAwayTheCardMovesUpIntoDressingAndDropsBackInFromTheTop)
{
    auto& card = Show(Challenge());
    EXPECT_EQ(viewTypes, std::vector<ViewType>{ViewType::FullGirlLook});
    EXPECT_EQ(currencyView->states, std::vector<CurrencyViewState>{CurrencyViewState::Full});
    EXPECT_EQ(tutorialEvents->calls.Count("TrackTutorialChallengeReqOpen"), 1);
    // Keeps the views recorded by the show apart from those of the move checked next.
    viewTypes.clear();

    Press(card);
    Click(card);
    // The screen dresses at once: category selection, the dress code while it is incomplete.
    EXPECT_EQ(viewTypes, (std::vector<ViewType>{ViewType::CategorySelect, ViewType::DressCode}));
    EXPECT_EQ(currencyView->states.back(), CurrencyViewState::WithoutTickets);
    EXPECT_EQ(tutorialEvents->calls.Count("TrackTutorialDressUpScreenOpen"), 1) << "when the move starts";
    // The move drives the scroll position itself, so scrolling by hand is off until the card has
    // dropped back in.
    EXPECT_FALSE(card.scrollRect->Enabled());
    // 1.5 s with a quadratic ease-in: a quarter of the way at half the time.
    loop.Frames(75, 10);
    // 0.75 s of 1.5 s is half the time, and 0.5 squared is 0.25, so the position has gone from 1
    // to 0.75.
    EXPECT_NEAR(Position(card), 0.75f, 0.02f);
    EXPECT_TRUE(card.GetGameObject().ActiveSelf());
    // 75 + 80 frames make 1.55 s, just past the end of the move.
    loop.Frames(80, 10);
    EXPECT_FALSE(card.GetGameObject().ActiveSelf());
    // Set by being sent away; it makes the next show a drop from the top instead of a slide.
    EXPECT_TRUE(card.AlreadyShown());
    EXPECT_FALSE(card.IsHiding());
    EXPECT_FALSE(card.challengeImage->Sprite().has_value()) << "the picture is let go";

    // The dress-up screen's exit shows it again: it drops in from the top in 0.8 s, the model in
    // full view.
    viewTypes.clear();
    // Calls the adapter directly, because the Show helper would play the drop to its end before
    // its start could be checked.
    auto shown = adapter->ShowFullDescriptionCard(Challenge());
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_EQ(viewTypes, std::vector<ViewType>{ViewType::FullGirlLook});
    EXPECT_TRUE(card.GetGameObject().ActiveSelf());
    // The flag covers the drop in as well, so the card counts as moving until it has landed.
    EXPECT_TRUE(card.IsHiding());
    EXPECT_FALSE(card.scrollRect->Enabled());
    EXPECT_NEAR(static_cast<RectTransform&>(card.GetTransform()).AnchoredPosition().x, 0.0f, 1e-3f)
        << "no slide from the right";
    // 0.75 s, still inside the 0.8 s drop; the ten frames after it bring the total to 0.85 s.
    loop.Frames(75, 10);
    EXPECT_TRUE(card.IsHiding());
    loop.Frames(10, 10);
    EXPECT_FALSE(card.IsHiding());
    EXPECT_NEAR(Position(card), 1.0f, 1e-3f);
    EXPECT_TRUE(card.scrollRect->Enabled());
}

TEST_F(FullDescriptionCardTest, TheCloseLeavesForTheHomeScreenFirstThenSlidesTheCardOut)
{
    auto& card = Show(Challenge());
    // Holds the router's exit open until the test completes it, so the order of exit and slide can
    // be seen.
    Platform::TaskCompletionSource<> exit;
    router->onExitToMenu = [&] { return exit.Task(); };

    card.hardCloseButton->OnClick().Invoke();
    EXPECT_EQ(router->calls.Count("ExitToMenu"), 1);
    // 0.6 s is as long as the wait given to the slide further down; a card that did not wait for
    // the router would be gone by now.
    loop.Frames(60, 10);
    EXPECT_TRUE(card.IsShowing()) << "the card waits for the router";
    EXPECT_TRUE(card.GetGameObject().ActiveSelf());

    exit.SetResult();
    loop.Step();
    // The card stops counting as shown as soon as the exit completes, while its object stays
    // active until the slide is over.
    EXPECT_FALSE(card.IsShowing());
    loop.Frames(60, 10);
    EXPECT_FALSE(card.GetGameObject().ActiveSelf());
    // The end of the close also empties the reward grid and clears both flags, so the next show
    // starts as the first one did.
    EXPECT_TRUE(card.gridView->Active().empty());
    EXPECT_FALSE(card.IsHiding());
    EXPECT_FALSE(card.AlreadyShown());
}

TEST_F(FullDescriptionCardTest, TheTransitionsHideSlidesTheCardOutWithoutAskingForTheWayHome)
{
    // The submission and the challenge's end leave the dress-up screen themselves.
    for (bool sentAway : {false, true})
    {
        SCOPED_TRACE(sentAway ? "sent away" : "shown");
        // In the second round this shows the same card again after the hide of the first, so a
        // flag left behind would carry over into it.
        auto& card = Show(Challenge());
        // A card that was sent away is already inactive but remembers it; the hide has to clear
        // that memory even though there is nothing left to slide out.
        if (sentAway)
            SendAway(card);
        EXPECT_TRUE(adapter->HideFullDescriptionCard().IsCompletedSuccessfully());
        loop.Frames(60, 10);
        // The count runs over both rounds, so it has to stay at zero throughout.
        EXPECT_EQ(router->calls.Count("ExitToMenu"), 0);
        EXPECT_FALSE(card.IsShowing());
        EXPECT_FALSE(card.GetGameObject().ActiveSelf());
        EXPECT_FALSE(card.AlreadyShown()) << "the next show slides in from the right";
        EXPECT_FALSE(card.IsHiding());
    }
}

TEST_F(FullDescriptionCardTest, AFailedCloseIsLoggedAndLeavesTheCardUntilItsNextMove)
{
    // The first text is logged by the dialog code, the second is the message of the exception the
    // router returns below.
    expectedErrors = {"Failed to Hide dialog", "no way home"};
    auto& card = Show(Challenge());
    // The returned task has already failed, so the close breaks off before the card slides out.
    router->onExitToMenu = [] { return Platform::Task<>::FromException(std::make_exception_ptr(std::runtime_error("no way home"))); };

    card.hardCloseButton->OnClick().Invoke();
    loop.Frames(5, 10);
    EXPECT_GE(CountLogged("Failed to Hide dialog"), 1);
    // The close sets the mark before it asks the router, and the failure does not take it back.
    // While it stands, another close and a scroll below the threshold are both ignored.
    EXPECT_TRUE(card.IsHiding()) << "the mark stays";
    card.hardCloseButton->OnClick().Invoke();
    card.scrollRect->OnValueChanged().Invoke({0.0f, 0.2f});
    EXPECT_EQ(router->calls.Count("ExitToMenu"), 1) << "a second close does nothing";

    // A tap after a press still sends the card away, which clears the mark.
    SendAway(card);
    EXPECT_FALSE(card.IsHiding());
    EXPECT_FALSE(card.GetGameObject().ActiveSelf());

    // After the next drop-in the close works again.
    router->onExitToMenu = nullptr;
    Show(Challenge());
    card.hardCloseButton->OnClick().Invoke();
    loop.Frames(60, 10);
    // The failed exit and this one; the ignored second close added nothing.
    EXPECT_EQ(router->calls.Count("ExitToMenu"), 2);
    EXPECT_FALSE(card.GetGameObject().ActiveSelf());
}

TEST_F(FullDescriptionCardTest, TheEndOfTheCountdownMakesTheNextShowSlideInFromTheRight)
{
    // Challenge() returns a pointer to a const model, so the test copies it in order to change the
    // voting date.
    auto challenge = std::make_shared<ChallengeModel>(*Challenge());
    challenge->VotingDate = Platform::DateTimeOffset(Start) + Platform::TimeSpan::FromSeconds(5);
    auto& card = Show(challenge);
    SendAway(card);
    // Dropped back in, the card counts down the last seconds of the challenge.
    Show(challenge);
    ASSERT_TRUE(card.AlreadyShown());
    EXPECT_EQ(card.scheduleTime->timerText->Text(), "1 s left");
    // Three more seconds carry the clock well past the voting date.
    loop.Frames(300, 10);
    EXPECT_FALSE(card.AlreadyShown()) << "the status ended";
    EXPECT_FALSE(card.IsHiding());

    viewTypes.clear();
    // Started through the adapter and followed by one frame, so the card is caught at the
    // beginning of its slide.
    auto shown = adapter->ShowFullDescriptionCard(challenge);
    loop.Step();
    EXPECT_GT(static_cast<RectTransform&>(card.GetTransform()).AnchoredPosition().x, 1.0f) << "sliding in";
    // A slide from the right does not set the flag, unlike the drop from the top.
    EXPECT_FALSE(card.IsHiding());
    EXPECT_EQ(viewTypes, std::vector<ViewType>{ViewType::FullGirlLook});
}

TEST_F(FullDescriptionCardTest, AFailedPictureLeavesTheImageEmptyAndTheCardUsable)
{
    // The failed download is reported with the picture's path, formed from the format set in the
    // constructor and Id 8.
    expectedErrors = {"pic://challenge/8"};
    auto challenge = std::make_shared<ChallengeModel>(*Challenge());
    challenge->Id = 8;
    auto& card = Show(challenge);
    EXPECT_FALSE(card.challengeImage->Sprite().has_value());
    // Being sent away lets go of the picture, so this also runs that step with no picture loaded.
    SendAway(card);
    EXPECT_TRUE(card.AlreadyShown());
}

TEST_F(FullDescriptionCardTest, TheCardAsThePlayerSeesIt)
{
    // One entering reward, one clothes prize and one coin prize put the different kinds of gift
    // into a single picture.
    Show(Challenge(30, 50, {At(3.0, Clothes(11)), At(1.5, Coins(250))}));
    // About half a second beyond the finished slide, so the picture is compared at rest.
    loop.Frames(30, 16);
    EXPECT_TRUE(LooksLike("full-description-card"));
}

} // namespace
} // namespace ViewTests
