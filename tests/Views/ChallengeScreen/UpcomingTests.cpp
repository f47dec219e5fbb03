// The row of upcoming challenges: each list replaces the cards, the row hides while there is none,
// and each card counts down to its challenge's start (plus up to 15 random seconds) before it
// hands the challenge back to the cards service.

#include "HomeScreenTestSupport.h"

#include <algorithm>

namespace HomeScreenTests
{
namespace
{

// Drives the row through the lists it is given and reads the outcome from its cards and from the
// calls recorded by the fake cards service. A test loads the screen first, pushes a list, then
// steps the loop so that the cards' countdowns advance. The helpers look the row up afresh on each
// call, and times are measured from the fixture's start so they compare directly with a
// challenge's startIn.
class UpcomingTest : public HomeScreenTest
{
protected:
    std::vector<std::string> Titles() const
    {
        std::vector<std::string> titles;
        for (UpcomingChallengeCard* card : UpcomingRow()->Cards())
            titles.push_back(card->title->Text());
        return titles;
    }
    bool RowShows() const { return UpcomingRow()->GetGameObject().ActiveInHierarchy(); }
    double Seconds() const { return (Now() - Platform::DateTimeOffset(Start())).TotalSeconds(); }
};

TEST_F(UpcomingTest, EachListReplacesTheCardsAndTheRowHidesWhileThereIsNone)
{
    LoadScreen();
    ASSERT_NE(UpcomingRow(), nullptr);
    EXPECT_FALSE(RowShows()) << "no list yet";
    const auto hour = Platform::TimeSpan::FromHours(1);
    ShowUpcoming({Make({.id = 1, .name = "Beach", .startIn = hour}), Make({.id = 2, .name = "Ski", .startIn = hour})});
    EXPECT_TRUE(RowShows());
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Beach", "Ski"}));
    // Kept only to compare addresses later: these two cards are replaced by the next list, so
    // their contents are not read again.
    std::vector<UpcomingChallengeCard*> made = UpcomingRow()->Cards();

    ShowUpcoming({Make({.id = 3, .name = "Gala", .startIn = hour, .isDraft = true})});
    EXPECT_EQ(Titles(), std::vector<std::string>{"Gala"});
    EXPECT_TRUE(Shows(UpcomingRow()->Cards()[0]->draftMark));
    ShowUpcoming({});
    EXPECT_FALSE(RowShows());
    EXPECT_TRUE(UpcomingRow()->Cards().empty());
    // A null list is published directly and must count as no challenges, just like the empty list
    // before it.
    cards->upcoming.OnNext(nullptr);
    EXPECT_FALSE(RowShows());
    ShowUpcoming({Make({.id = 4, .name = "Opera", .startIn = hour})});
    EXPECT_TRUE(RowShows()) << "a later list shows the row again";
    UpcomingChallengeCard* again = UpcomingRow()->Cards()[0];
    EXPECT_NE(std::find(made.begin(), made.end(), again), made.end()) << "from the pool";
    EXPECT_FALSE(Shows(again->draftMark)) << "the pooled card's draft mark follows its new challenge";
}

TEST_F(UpcomingTest, ACardCountsDownInMinutesThenSecondsAndHandsTheChallengeBackWithinFifteenSecondsOfItsStart)
{
    LoadScreen();
    ShowUpcoming({Make({.id = 9, .name = "Soon", .startIn = Platform::TimeSpan::FromSeconds(90)})});
    UpcomingChallengeCard& card = *UpcomingRow()->Cards()[0];
    loop.Step();
    // Whole minutes are shown, rounded down: 90 seconds, or 105 with the longest delay, both give
    // 1.
    EXPECT_EQ(card.schedule->Text(), "Live in 1 min");
    double handedBackAt = -1.0;
    std::string lastText = card.schedule->Text();
    // The 120 steps outlast the latest hand-back allowed below. If none comes, handedBackAt stays
    // at -1 and the lower bound fails instead of the loop running on.
    for (int second = 0; second < 120 && handedBackAt < 0.0; ++second)
    {
        // Read before the step, so after the loop it still holds the text that preceded the
        // hand-back.
        lastText = card.schedule->Text();
        loop.Step(1000);
        if (cards->calls.Count("RemoveReadyUpcomingChallenge") > 0)
            handedBackAt = Seconds();
    }
    EXPECT_EQ(cards->calls.Of("RemoveReadyUpcomingChallenge"), std::vector<std::string>{"RemoveReadyUpcomingChallenge(9)"});
    EXPECT_GE(handedBackAt, 90.0);
    // 90 seconds to the start plus at most 15 of delay makes 105; one more allows for the
    // one-second steps.
    EXPECT_LE(handedBackAt, 106.0);
    EXPECT_EQ(lastText.rfind("Live in ", 0), 0u) << lastText;
    EXPECT_NE(lastText.find(" s"), std::string::npos) << "seconds in the last minute: " << lastText;
}

TEST_F(UpcomingTest, AChallengeWhoseStartAndDelayHavePassedIsHandedBackAtOnceWithoutText)
{
    LoadScreen();
    // Twenty seconds past the start exceeds the longest delay of 15, so the result does not depend
    // on the random draw.
    ShowUpcoming({Make({.id = 5, .startIn = Platform::TimeSpan::FromSeconds(-20)})});
    UpcomingChallengeCard& card = *UpcomingRow()->Cards()[0];
    loop.Step();
    EXPECT_EQ(cards->calls.Of("RemoveReadyUpcomingChallenge"), std::vector<std::string>{"RemoveReadyUpcomingChallenge(5)"});
    EXPECT_EQ(card.schedule->Text(), "");
}

} // namespace
} // namespace HomeScreenTests
