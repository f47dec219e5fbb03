// The open-challenge cards of the home screen: one card per open challenge in step with the lists,
// taps and deep links that open a challenge, pulling past the top to reload, the background behind
// the upcoming row and the names of a new language.

#include "HomeScreenTestSupport.h"

namespace HomeScreenTests
{
namespace
{

// Fixture for tests that drive the whole list through the shared fakes: ShowOpen and ShowUpcoming
// publish lists, and the tests then read the cards, the router's recorded calls and the log.
class CardListTest : public HomeScreenTest
{
protected:
    // The recorded calls add up over a test, so a size of 2 means two openings since the start or
    // since the last Clear, not two from the latest action.
    std::vector<std::string> Opened() const { return router->calls.Of("OpenDetailedInfo"); }
    // Feeds a scroll position straight to the list's handler. 1 is the top of the content, so a
    // value above 1 stands for a pull past it.
    void Pull(float position) { List().scrollRect->OnValueChanged().Invoke({0.0f, position}); }
    // Lets the hiding pass of a replaced list play out.
    void PlayHides() { loop.Frames(40, 20); }
};

// Three lists run in turn, {1, 3}, then {2, 3}, then {4, 2, 3}. Between them a card leaves, a card
// is kept with a new model, and a pooled card is used again.
TEST_F(CardListTest, ALeavingChallengesCardGoesBackToThePoolAndTheRouterFindsTheNewOnesCard)
{
    LoadScreen();
    EXPECT_TRUE(CardIds().empty()) << "nothing before the first list";
    const ChallengePtr a = Make({.id = 1, .name = "A"});
    const ChallengePtr c = Make({.id = 3, .name = "C"});
    ShowOpen({a, c});
    EXPECT_EQ(CardIds(), (std::vector<int>{1, 3}));
    // The addresses are kept because ids and texts can't show whether a card object was reused or
    // newly made.
    CardChallengeView* cardOfA = &CardOf(1);
    CardChallengeView* cardOfC = &CardOf(3);

    const ChallengePtr b = Make({.id = 2, .name = "B"});
    // A copy under the same id, so the list receives a different model object. Renaming the first
    // one in place would not show that the card takes over a new model.
    auto renamedC = std::make_shared<ChallengeModel>(*c);
    renamedC->Name = "C again";
    ShowOpen({b, renamedC});
    // This has to be checked before the frames run, as the card is returned to the pool once its
    // animation ends.
    EXPECT_TRUE(cardOfA->Hiding()) << "A's card plays its hide animation";
    PlayHides();
    EXPECT_EQ(CardIds(), (std::vector<int>{3, 2})) << "a card already shown keeps its place, a new one goes after";
    EXPECT_EQ(&CardOf(3), cardOfC);
    EXPECT_EQ(cardOfC->mainTitleText->Text(), "C again") << "it takes the new model";
    EXPECT_FALSE(cardOfA->GetGameObject().ActiveSelf()) << "A's card is back in the pool";
    EXPECT_EQ(cardsContext->FindActiveCard(1), nullptr);
    ASSERT_NE(cardsContext->FindActiveCard(2), nullptr);
    // The context hands out the interface pointer, so the view is cast to that interface and both
    // sides compare as the same type.
    EXPECT_EQ(cardsContext->FindActiveCard(2), static_cast<Drapo::ApplicationLayer::ChallengeScreen::IChallengeCardsContext::ICardView*>(&CardOf(2)));

    const ChallengePtr d = Make({.id = 4, .name = "D"});
    ShowOpen({d, b, renamedC});
    PlayHides();
    // Only A's card had been released by now, so the new challenge must get exactly that object.
    EXPECT_EQ(&CardOf(4), cardOfA) << "the pooled card comes back for another challenge";
    EXPECT_EQ(cardOfA->mainTitleText->Text(), "D");
    // The list put 4 first, yet its card comes last: cards stand in the order they were first
    // shown, not in the order of the latest list.
    EXPECT_EQ(CardIds(), (std::vector<int>{3, 2, 4}));
}

TEST_F(CardListTest, ADuplicateIdIsWarnedAndShownOnceWithItsFirstModel)
{
    LoadScreen();
    // The second 5 comes after 6, so a list that let the later model win would show "Second", and
    // one that did not filter would show three cards.
    ShowOpen({Make({.id = 5, .name = "First"}), Make({.id = 6}), Make({.id = 5, .name = "Second"})});
    EXPECT_EQ(CardIds(), (std::vector<int>{5, 6}));
    EXPECT_EQ(CardOf(5).mainTitleText->Text(), "First");
    EXPECT_EQ(CountLogged("CardChallengeListView: Challenges with ids 5 have already been added to active list"), 1);
}

TEST_F(CardListTest, ATapOpensTheChallengeWithAnEventAndATouchButOnlyTracksWhileOneIsSelected)
{
    tutorial->challengePanelEnabled = true;
    LoadScreen();
    const ChallengePtr open = Make({.id = 11});
    ShowOpen({open});
    loop.Step();
    Tap(static_cast<RectTransform&>(CardOf(11).GetTransform()));
    EXPECT_EQ(Opened(), std::vector<std::string>{"OpenDetailedInfo(set)"});
    EXPECT_EQ(gameEvents->cardClicks, std::vector<int>{11});
    EXPECT_EQ(vibration->touches, 1);
    EXPECT_EQ(tutorialEvents->calls.All(), std::vector<std::string>{"TrackMainScreenTutorialChallengeClick(true)"});

    // With a challenge selected, a tap stops before the router, the card event and the vibration.
    // The tutorial's tracking is outside that check, so its count alone goes from 1 to 2.
    selected->SetSelectedChallenge(open);
    Tap(static_cast<RectTransform&>(CardOf(11).GetTransform()));
    EXPECT_EQ(Opened().size(), 1u) << "a challenge is being opened already";
    EXPECT_EQ(gameEvents->cardClicks.size(), 1u);
    EXPECT_EQ(vibration->touches, 1);
    EXPECT_EQ(tutorialEvents->calls.All().size(), 2u) << "the tutorial's click is sent always";

    // The selection is cleared first, otherwise it would block the tap and the tutorial's own
    // effect could not be seen.
    selected->SetSelectedChallenge(nullptr);
    tutorial->available = true;
    Tap(static_cast<RectTransform&>(CardOf(11).GetTransform()));
    EXPECT_EQ(Opened().size(), 2u);
    EXPECT_EQ(gameEvents->cardClicks.size(), 1u) << "no card event inside the tutorial";
}

TEST_F(CardListTest, ALinkOpensAnOpenChallengeThePlayerHasReachedOnEveryListThatHoldsIt)
{
    struct Case
    {
        const char* name;
        std::string link;
        std::optional<int> unlocksAtLevel;
        int level;
        bool opens;
    };
    // The player's level must be at least the unlock level: 3 against 3 opens, 2 against 3 does
    // not. A missing unlock level doesn't open even at level 9. "042" would parse to 42, so its
    // refusal shows that the link is compared as text.
    const Case cases[] = {
        {"42 at its level", "42", 3, 3, true},
        {"42 above the player's level", "42", 3, 2, false},
        {"42 without an unlock level", "42", std::nullopt, 9, false},
        {"not the id's decimal text", "042", 3, 3, false},
        {"not a number", "4x2", 3, 3, false},
    };
    for (const Case& test : cases)
    {
        // A fresh screen each: a link's watch lasts as long as the screen.
        LoadScreen();
        // Each case expects 0 or 1 openings, so those of earlier cases must not be counted.
        router->calls.Clear();
        profile->level = test.level;
        // Challenge 7 is there so that opening the first card, whatever the link says, would not
        // go unnoticed in the cases that expect nothing.
        ShowOpen({Make({.id = 7}), Make({.id = 42, .unlocksAtLevel = test.unlocksAtLevel})});
        deepLinks->Open(test.link);
        EXPECT_EQ(Opened().size(), test.opens ? 1u : 0u) << test.name;
        UnloadScreen();
        // The link outlives the screen. Left in place, it would be picked up by the next case's
        // screen, since a link set before loading opens as soon as a list holds its challenge.
        deepLinks->Open(std::nullopt);
    }
}

// The reverse order of the test above: here the link is waiting before the screen exists, and each
// arriving list is matched against it.
TEST_F(CardListTest, ALinkBeforeTheListOpensOnArrivalAndAgainOnALaterListWhileNothingIsSelected)
{
    profile->level = 5;
    deepLinks->Open("42");
    LoadScreen();
    EXPECT_TRUE(Opened().empty()) << "no list yet";
    const ChallengePtr linked = Make({.id = 42, .unlocksAtLevel = 1});
    ShowOpen({linked});
    EXPECT_EQ(Opened().size(), 1u) << "opened when the list arrives";

    // The linked challenge is still in the next list, so only the selection can be what keeps the
    // count at 1.
    selected->SetSelectedChallenge(linked);
    ShowOpen({linked, Make({.id = 1})});
    EXPECT_EQ(Opened().size(), 1u) << "selected: only the tutorial's click";
    selected->SetSelectedChallenge(nullptr);
    ShowOpen({Make({.id = 1}), linked});
    // The link is not used up by its first opening; it stays in force for later lists on the same
    // screen.
    EXPECT_EQ(Opened().size(), 2u) << "a later list opens it again";
}

TEST_F(CardListTest, APullPastTheThresholdReloadsOnceUntilTheNextListArrives)
{
    LoadScreen();
    // Taller than the screen, so that the scroll area has a top to go back to.
    ShowOpen({Make({.id = 1}), Make({.id = 2}), Make({.id = 3}), Make({.id = 4})});
    // The reply is held open so that the reload is still running while the further pull is tried.
    Platform::TaskCompletionSource<> reply;
    cards->onFetch = [&] { return reply.Task(); };
    // Loading the screen may fetch as well, so the record is emptied to count pulls alone.
    cards->calls.Clear();

    // The two positions enclose the threshold: 1.02 must not reload, 1.03 must.
    Pull(1.02f);
    EXPECT_EQ(cards->calls.Count("Fetch"), 0) << "1.02 is not past the threshold";
    EXPECT_TRUE(List().IsFetchFinished());
    Pull(1.03f);
    EXPECT_EQ(cards->calls.Count("Fetch"), 1);
    EXPECT_FALSE(List().IsFetchFinished());
    EXPECT_FALSE(List().scrollRect->Enabled()) << "the scroll area waits for its way back";
    // 20 frames of 20 ms give the scroll area 400 ms to return to the top and be enabled again.
    loop.Frames(20, 20);
    EXPECT_TRUE(List().scrollRect->Enabled());
    EXPECT_NEAR(List().scrollRect->VerticalNormalizedPosition(), 1.0f, 1e-3f) << "back at the top";
    Pull(1.5f);
    EXPECT_EQ(cards->calls.Count("Fetch"), 1) << "one reload until a list arrives";

    // Here the reply and the list both arrive before the next pull. The following test separates
    // them: a fetch that ends without a list does not allow another pull.
    reply.SetResult();
    ShowOpen({Make({.id = 1}), Make({.id = 2}), Make({.id = 3}), Make({.id = 4})});
    EXPECT_TRUE(List().IsFetchFinished());
    Pull(1.03f);
    EXPECT_EQ(cards->calls.Count("Fetch"), 2);
}

TEST_F(CardListTest, AFailedPullReloadBlocksFurtherPullsUntilAListArrives)
{
    expectedErrors.push_back("refused");
    LoadScreen();
    ShowOpen({Make({.id = 1})});
    // The task has already failed when it is returned, so the reload is over at once and only the
    // missing list can hold back the second pull.
    cards->onFetch = [] { return Platform::Task<>::FromException(std::make_exception_ptr(Platform::InvalidOperationException("refused"))); };
    cards->calls.Clear();
    Pull(1.1f);
    loop.Frames(20, 20);
    Pull(1.1f);
    EXPECT_EQ(cards->calls.Count("Fetch"), 1);
    EXPECT_FALSE(List().IsFetchFinished());
    // The list alone lifts the block; no successful fetch is needed in between.
    ShowOpen({Make({.id = 1})});
    EXPECT_TRUE(List().IsFetchFinished());
}

TEST_F(CardListTest, TheBackgroundReachesBehindTheUpcomingRowOnlyWhenThereIsOne)
{
    LoadScreen();
    RectTransform& background = *List().background.Get();
    // The height delta switches between -550 and 0, so the background is 550 units shorter without
    // an upcoming row.
    EXPECT_FLOAT_EQ(background.SizeDelta().y, -550.0f) << "before the first list: short";
    ShowUpcoming({Make({.id = 20, .startIn = Platform::TimeSpan::FromHours(5)})});
    EXPECT_FLOAT_EQ(background.SizeDelta().y, 0.0f);
    // Taken while the row is shown, to prove that shrinking the background again changes the
    // height only.
    const float width = background.SizeDelta().x;
    ShowUpcoming({});
    EXPECT_FLOAT_EQ(background.SizeDelta().y, -550.0f);
    EXPECT_FLOAT_EQ(background.SizeDelta().x, width) << "the width stays";
}

TEST_F(CardListTest, ALanguageChangeReloadsAndTheCardsTakeTheNewNames)
{
    // The new language needs a sheet of its own before the change; a copy will do, because the
    // names under test come from the challenge models.
    localization->sheet["Fr"] = localization->sheet["En"];
    LoadScreen();
    ShowOpen({Make({.id = 1, .name = "Beach"}), Make({.id = 2, .name = "Party"})});
    cards->onFetch = [&]
    {
        // The reply in the new language arrives before the reload ends.
        ShowOpen({Make({.id = 1, .name = "Plage"}), Make({.id = 2, .name = "Fete"})});
        return Platform::Task<>::CompletedTask();
    };
    cards->calls.Clear();
    auto changed = localization->Change("Fr");
    // The fake fetch returns a finished task, so the whole change, cards included, is done when
    // Change returns and no frames have to run.
    EXPECT_TRUE(changed.IsCompletedSuccessfully());
    EXPECT_EQ(cards->calls.Count("Fetch"), 1);
    EXPECT_EQ(CardOf(1).mainTitleText->Text(), "Plage");
    EXPECT_EQ(CardOf(2).mainTitleText->Text(), "Fete");

    // Both the list's own message and the text of the exception are expected in the log, so both
    // are announced beforehand.
    expectedErrors.push_back("Failed to update localization on Challenge cards");
    expectedErrors.push_back("offline");
    cards->onFetch = [] { return Platform::Task<>::FromException(std::make_exception_ptr(Platform::InvalidOperationException("offline"))); };
    auto failed = localization->Change("En");
    // The list catches and logs the failed fetch, so the caller changing the language still sees
    // success.
    EXPECT_TRUE(failed.IsCompletedSuccessfully()) << "the failure is the list's own";
    EXPECT_GE(CountLogged("Failed to update localization on Challenge cards"), 1);
    // No list came with the failed reload, so the cards keep the models they had, French names
    // included.
    EXPECT_EQ(CardOf(1).mainTitleText->Text(), "Plage") << "the cards keep their texts";
}

} // namespace
} // namespace HomeScreenTests
