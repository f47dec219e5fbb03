// The completed looks on the home screen: a card's state follows its record (and switches at a
// viewed event), it counts down to one minute past its challenge's completion and then refetches,
// a tap opens the results or, without them, a hint and the look enlarged; the short list shows
// four cards and a see-all entry after them when there are more.

#include "CompletedLooksTestSupport.h"

#include <algorithm>
#include <string>
#include <vector>

namespace HomeScreenTests
{
namespace
{

// Exact comparison of floats is enough here, because the expected colour is one of the card's own
// two colour fields and not a computed value.
bool SameColour(const Color& a, const Color& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

TEST_F(CompletedLooksTest, ACardsStateFollowsItsRecordAndAViewedEventSwitchesItAtOnce)
{
    LoadScreen();
    // One record and what its card has to show. At most one of countdown, claim mark and stars is
    // set in a row, and the frame's colour goes with the claim mark.
    struct Case
    {
        const char* name;
        LookSpec spec;
        bool countdown;
        bool claimMark;
        bool stars;
        bool notClaimedFrame;
    };
    const auto hours = Platform::TimeSpan::FromHours(5);
    const auto longAgo = Platform::TimeSpan::FromDays(-3);
    const std::vector<Case> cases = {
        // Waiting: a countdown while the challenge runs, never stars nor the claim mark.
        {"no result, in voting", {.id = 1, .completionIn = hours, .result = false}, true, false, false, false},
        {"not calculated, in voting", {.id = 2, .completionIn = hours, .stars = 4.0}, true, false, false, false},
        {"not calculated, long finished", {.id = 3, .completionIn = longAgo}, false, false, false, false},
        // Ready: one unclaimed reward keeps the claim mark even after the result was seen.
        {"calculated, viewed, one reward unclaimed",
         {.id = 4, .completionIn = longAgo, .calculated = true, .viewed = true, .rewardsClaimed = std::vector<bool>{true, false}},
         false, true, false, true},
        {"calculated, not viewed, rewards claimed",
         {.id = 5, .completionIn = longAgo, .calculated = true, .rewardsClaimed = std::vector<bool>{true}}, false, true, false,
         true},
        // Viewed: the stars only, also when the server sent no reward list.
        {"calculated, viewed, all claimed",
         {.id = 6, .completionIn = longAgo, .calculated = true, .viewed = true, .rewardsClaimed = std::vector<bool>{true, true},
          .stars = 4.25},
         false, false, true, false},
        {"calculated, viewed, no reward list", {.id = 7, .completionIn = longAgo, .calculated = true, .viewed = true, .stars = 3.0},
         false, false, true, false},
    };
    // Each row replaces the whole list, so the card is looked up again each time and has to drop
    // whatever the row before it left showing.
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.name);
        ShowCompleted({LookOf(row.spec)});
        loop.Step();
        CompleteLookCardView& card = CardAt(0);
        EXPECT_EQ(Shows(card.timerBlock), row.countdown);
        EXPECT_EQ(Shows(card.claimCheckMark), row.claimMark);
        EXPECT_EQ(Shows(card.scoreBlock), row.stars);
        EXPECT_TRUE(SameColour(card.notClaimed->Color(), row.notClaimedFrame ? card.notClaimedColor : card.claimedColor));
        EXPECT_FALSE(Shows(Ref<GameObject>(card.loader->GetGameObject())));
    }
    // The list still holds the last row of the table, the look with 3.0 stars.
    EXPECT_EQ(TextOf(CardAt(0).score), "3.0") << "one decimal and a point";
    EXPECT_EQ(cards->calls.Count("Fetch"), 0) << "a card shown past its end fetches nothing";

    // The results flow edits the shared record, then raises the viewed event.
    LookPtr ready = LookOf({.id = 8, .completionIn = longAgo, .calculated = true, .rewardsClaimed = std::vector<bool>{false},
                            .stars = 4.75});
    // A record of its own, with both things open: not viewed and one reward unclaimed. The table
    // shows that either one alone keeps the claim mark, so both have to change for the stars to
    // appear.
    ShowCompleted({ready});
    CompleteLookCardView& card = CardAt(0);
    ASSERT_TRUE(Shows(card.claimCheckMark));
    // This edits the record the card already holds, not a copy. The card isn't told, so it keeps
    // its old look until UpdateViewed raises the event.
    ready->Result()->IsViewed = true;
    ready->Result()->UserRewardModels.Edit()[0].Claimed = true;
    EXPECT_TRUE(Shows(card.claimCheckMark)) << "nothing changes before the event";
    results->UpdateViewed();
    EXPECT_FALSE(Shows(card.claimCheckMark));
    EXPECT_TRUE(Shows(card.scoreBlock));
    // 4.75 lies exactly between 4.7 and 4.8 and is shown as 4.8. The stars were in the record from
    // the start and appear only now.
    EXPECT_EQ(TextOf(card.score), "4.8");
    EXPECT_TRUE(SameColour(card.notClaimed->Color(), card.claimedColor));
}

TEST_F(CompletedLooksTest, ACardShowsItsChallengeEscapedItsSeasonAndItsLookOnceThePictureArrives)
{
    LoadScreen();
    // The tags in the first look's name and season would be read as formatting if they reached the
    // label unescaped. Id 9 has no stored picture, so its download fails.
    ShowCompleted({LookOf({.id = 1, .name = "Gala <b>night</b>", .season = std::string("Spring <i>")}),
                   LookOf({.id = 2, .name = "Beach"}),
                   LookOf({.id = 9, .name = "No picture"})});
    CompleteLookCardView& first = CardAt(0);
    EXPECT_EQ(TextOf(first.title), Platform::Engine::RichText::Escape("Gala <b>night</b>"));
    // Only the season's name is escaped; the localised words are joined to it after one space.
    EXPECT_EQ(TextOf(first.description), Platform::Engine::RichText::Escape("Spring <i>") + " Season bonuses");
    EXPECT_EQ(TextOf(CardAt(1).description), "") << "no season";
    // The pictures load asynchronously: the labels above are right without a frame, the icons need
    // these two steps.
    loop.Step();
    loop.Step();
    EXPECT_TRUE(first.lookImage->Enabled());
    EXPECT_FALSE(CardAt(2).lookImage->Enabled()) << "a failed picture leaves the icon hidden";
    // Announces the error that the missing picture logs; its address starts with the small icon
    // format set in the fixture.
    expectedErrors.push_back("pic://look/");
}

TEST_F(CompletedLooksTest, AWaitingCardCountsDownToAMinutePastTheCompletionThenRefetchesAndComesBackInItsNewState)
{
    LoadScreen();
    // The countdown ends 60 s after the completion, so 90 s give 150 s. The label shows whole
    // minutes, cut and not rounded up: 2 min for two and a half.
    ShowCompleted({LookOf({.id = 3, .completionIn = Platform::TimeSpan::FromSeconds(90)})});
    CompleteLookCardView& card = CardAt(0);
    // Taken before any step, so the time measured below starts with the card's own countdown.
    const Platform::DateTimeOffset shownAt = Now();
    EXPECT_EQ(TextOf(card.timer), "In 2 min") << "150 s: one minute past the completion";
    ASSERT_TRUE(card.CountingDown());

    std::string lastText;
    double fetchedAfter = -1.0;
    // Steps one second at a time until the first fetch, with a limit of 200 so that a card that
    // never fetches fails the test instead of hanging it. The label is read before each step, so
    // lastText ends up as the last text shown before the fetch.
    for (int second = 0; second < 200 && fetchedAfter < 0.0; ++second)
    {
        lastText = TextOf(card.timer);
        loop.Step(1000);
        if (cards->calls.Count("Fetch") > 0)
            fetchedAfter = (Now() - shownAt).TotalSeconds();
    }
    // The countdown runs out at 150 s and shows 0 s; the fetch comes with the tick after that,
    // hence 151. The upper bound leaves room for one more step.
    EXPECT_GE(fetchedAfter, 151.0) << "one second after a minute past the completion";
    EXPECT_LE(fetchedAfter, 152.5);
    EXPECT_EQ(lastText, "In 0 s");
    EXPECT_EQ(cards->calls.Count("Fetch"), 1);
    EXPECT_TRUE(card.Fetching());
    EXPECT_TRUE(card.loader->GetGameObject().ActiveSelf()) << "the loader spins";
    EXPECT_FALSE(Shows(card.timerBlock)) << "the status turned finished";

    // A tap while the lists are fetched does nothing: no hint, no dialog.
    card.cardButton->OnClick().Invoke();
    loop.Step();
    EXPECT_FALSE(card.cardHint->GetGameObject().ActiveSelf());
    EXPECT_EQ(EnlargedLook(), nullptr);

    // The refetched list brings the calculated result.
    ShowCompleted({LookOf({.id = 3, .completionIn = Platform::TimeSpan::FromSeconds(-70), .calculated = true,
                           .rewardsClaimed = std::vector<bool>{false}})});
    // Looked up again, because a new list may put a different card at this place.
    CompleteLookCardView& again = CardAt(0);
    EXPECT_FALSE(again.Fetching());
    EXPECT_FALSE(again.loader->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Shows(again.claimCheckMark));
    // Five more seconds would be enough for a countdown started by mistake to end and fetch again.
    loop.Step(5000);
    EXPECT_EQ(cards->calls.Count("Fetch"), 1) << "shown past its end: no second fetch";
}

TEST_F(CompletedLooksTest, ATapOnALookWithResultsRunsTheResultsFlowAndAFailedFlowLetsTheListTakeTapsAgain)
{
    LoadScreen();
    // Viewed and without rewards to claim: the results flow has to open for a look already seen
    // too.
    LookPtr viewed = LookOf({.id = 4, .completionIn = Platform::TimeSpan::FromDays(-2), .calculated = true, .viewed = true});
    ShowCompleted({viewed});
    // No result dialog is registered here: the flow fails once it asks for it.
    CardAt(0).cardButton->OnClick().Invoke();
    loop.Step();
    EXPECT_EQ(results->calls.Count("SetSelectedResults"), 1);
    EXPECT_EQ(results->selected, viewed) << "the flow runs with the card's record";
    EXPECT_GE(CountLogged("Card click failed"), 1);
    // The presenter blocks further taps while it waits for a dialog. If a failure left that set,
    // the list would stay dead to taps, which the second tap below checks from the outside.
    EXPECT_FALSE(ShortList().Presenter()->WaitingForDialog());

    CardAt(0).cardButton->OnClick().Invoke();
    loop.Step();
    EXPECT_EQ(results->calls.Count("SetSelectedResults"), 2) << "the failed flow let the guard go";
    EXPECT_FALSE(CardAt(0).cardHint->GetGameObject().ActiveSelf()) << "no hint for a look with results";
    // Assigned at the end, once both taps have logged their errors: one text for the failed click,
    // one for the dialog that wasn't found.
    expectedErrors = {"Card click failed", "Failed to find dialog"};
}

TEST_F(CompletedLooksTest, ATapOnALookWithoutResultsShowsAHintForOneAndAHalfSecondsThenFadingAndTheLookEnlarged)
{
    LoadScreen();
    // Both looks are still in voting; they differ in that the first has a result not yet
    // calculated and the second has none, so there is no look to enlarge.
    ShowCompleted({LookOf({.id = 5, .name = "Picnic <b>", .completionIn = Platform::TimeSpan::FromHours(3)}),
                   LookOf({.id = 6, .completionIn = Platform::TimeSpan::FromHours(3), .result = false})});
    loop.Step();
    CompleteLookCardView& card = CardAt(0);
    card.cardButton->OnClick().Invoke();
    const auto& hint = *card.cardHint;
    // The test takes any of the three texts from the fixture, since it doesn't fix which one the
    // card shows. The text is printed if none matches.
    const std::vector<std::string> hints = {"Check back later", "Your score will be available soon", "Your look is in voting"};
    EXPECT_NE(std::find(hints.begin(), hints.end(), hint.label->Text()), hints.end()) << hint.label->Text();
    EXPECT_EQ(results->calls.Count("SetSelectedResults"), 0) << "no results flow";

    // The enlarged look opens with the challenge's name, escaped (a model without the look or its
    // background would open nothing).
    auto* enlarged = EnlargedLook();
    ASSERT_NE(enlarged, nullptr);
    EXPECT_TRUE(enlarged->IsShowing());
    EXPECT_EQ(enlarged->nameLabel->Text(), Platform::Engine::RichText::Escape("Picnic <b>"));

    // Times are counted from the tap, with no step in between: at 1400 ms the hint is still
    // opaque, at 2000 ms it is fading, and after twelve more steps of 100 ms, at 3200 ms, it is
    // switched off.
    loop.Step(1400);
    EXPECT_TRUE(hint.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(hint.canvasGroup->Alpha(), 1.0f) << "held for 1.5 s";
    loop.Step(600);
    EXPECT_LT(hint.canvasGroup->Alpha(), 1.0f) << "then fading";
    for (int i = 0; i < 12; ++i)
        loop.Step(100);
    EXPECT_FALSE(hint.GetGameObject().ActiveSelf());

    // Without a result: only the hint.
    enlarged->Hide();
    loop.Step(1000);
    CardAt(1).cardButton->OnClick().Invoke();
    EXPECT_TRUE(CardAt(1).cardHint->GetGameObject().ActiveSelf());
    loop.Step();
    EXPECT_FALSE(EnlargedLook()->IsShowing());
}

TEST_F(CompletedLooksTest, TheShortListShowsFourCardsAndTheSeeAllEntryFifthOnlyWhenThereAreMore)
{
    LoadScreen();
    // One look more than the four the short list shows.
    std::vector<LookPtr> five;
    for (int id = 1; id <= 5; ++id)
        five.push_back(LookOf({.id = id, .name = "Look " + std::to_string(id)}));
    ShowCompleted(five);
    // A copy of the card list, not a reference, so it still names the first four cards after later
    // lists have replaced the rows; the check for reuse below needs that.
    const auto shown = ShortList().Cards();
    ASSERT_EQ(shown.size(), 4u);
    for (std::size_t i = 0; i < shown.size(); ++i)
    {
        EXPECT_EQ(shown[i]->Model(), five[i]);
        // The place among the siblings has to follow the order of the list, as it sets where a
        // card stands in the row. The cards take 0 to 3 and the see-all entry 4.
        EXPECT_EQ(shown[i]->GetTransform().GetSiblingIndex(), static_cast<int>(i));
    }
    GameObject& seeAll = *ShortList().seeAllButton;
    EXPECT_TRUE(seeAll.ActiveSelf());
    EXPECT_EQ(seeAll.GetTransform().GetSiblingIndex(), 4);

    // Exactly four is the boundary: all of them fit, so the entry has to go. The braces build a
    // vector from the two iterators, not one with two elements.
    ShowCompleted({five.begin(), five.begin() + 4});
    EXPECT_EQ(ShortList().Cards().size(), 4u);
    EXPECT_FALSE(seeAll.ActiveSelf());
    EXPECT_NE(std::find(shown.begin(), shown.end(), ShortList().Cards()[0]), shown.end()) << "from the pool";

    // A missing list leaves the rows.
    cards->completed.OnNext(nullptr);
    EXPECT_EQ(ShortList().Cards().size(), 4u);
    // An empty list is an answer and clears the rows, unlike the null above, which carries none.
    ShowCompleted({});
    EXPECT_TRUE(ShortList().Cards().empty());
    EXPECT_FALSE(seeAll.ActiveSelf());
}

TEST_F(CompletedLooksTest, ALanguageChangeRebuildsTheListInTheNewLanguage)
{
    LoadScreen();
    // Copies all the English texts and changes one, so the other keys still have a text after the
    // switch.
    localization->sheet["Fr"] = localization->sheet["En"];
    localization->sheet["Fr"]["Common/In"] = "Dans ";
    ShowCompleted({LookOf({.id = 1, .completionIn = Platform::TimeSpan::FromHours(2)})});
    // Kept from before the change, to show that the list gets a new presenter and that the old one
    // was ended and not just dropped.
    const auto before = ShortList().Presenter();
    auto changed = localization->Change("Fr");
    ASSERT_TRUE(changed.IsCompletedSuccessfully());
    EXPECT_NE(ShortList().Presenter(), before);
    EXPECT_TRUE(before->HasEnded());
    // No new list was emitted after the change, so the rebuilt card has to come from the looks
    // already shown.
    ASSERT_EQ(ShortList().Cards().size(), 1u);
    // rfind with position 0 tests only whether the text starts with the new word, so the check
    // doesn't depend on how the remaining time is written.
    EXPECT_EQ(TextOf(CardAt(0).timer).rfind("Dans ", 0), 0u) << TextOf(CardAt(0).timer);
}

} // namespace
} // namespace HomeScreenTests
