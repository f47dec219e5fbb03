// The season statistics and the quote of the home screen: the block the running season's numbers
// call for, when the numbers are asked again, what a failed or incomplete reply leaves; the quote
// and compliment keys and their fallbacks; and the season the stand-in season pass keeps from the
// start-up reply.

#include "HomeScreenTestSupport.h"

#include "CompositionRoot/Placeholders/StarPassServicePlaceholder.h"
#include "Framework/Logger/NullLoggerProvider.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/Random.h"
#include "Support/Text/CultureScope.h"
#include "Views/ChallengeScreen/MainSceneQuotes/MotivationalQuotesView.h"
#include "Views/ChallengeScreen/SeasonStats/SeasonStatsView.h"

#include <set>

namespace HomeScreenTests
{
namespace
{

using Drapo::PresentationLayer::Views::ChallengeScreen::MainSceneQuotes::MotivationalQuotesView;
using Drapo::PresentationLayer::Views::ChallengeScreen::SeasonStats::SeasonStatsView;
using Drapo::Shared::Models::Rewards::Responses::StarPassSeasonModel;

// Checks the statistics block by joining two fakes: the season pass names the running season, 7,
// and the server's reply holds one record per season, from which the view takes the one with that
// id. A test first puts the data in place with Serve and then triggers a refresh, by loading the
// screen, enabling the view, changing the language or reporting claimed results. Block then names
// what is visible, so a test compares one string. The quote test uses the same scene, while the
// season pass placeholder is tested alone with a clock set by hand.
class SeasonStatsTest : public HomeScreenTest
{
protected:
    // All of this has to stand before LoadScreen, since the view asks for its numbers while the
    // screen starts. The record served here, with no stars, looks or score, calls for the "none"
    // block.
    SeasonStatsTest()
    {
        localization->sheet["En"]["UI/HomeStats_Looks"] = "{0} looks";
        localization->sheet["En"]["UI/HomeStats_Stars"] = "{0} stars";
        auto running = std::make_shared<StarPassSeasonModel>();
        running->Id = 7;
        running->Name = std::string("Spring");
        // Differs from Name so that the label's text tells which of the two the view shows.
        running->TranslatableName = std::string("Spring bloom");
        starPass->season = running;
        Serve({Record(7, 0.0, std::nullopt, std::nullopt)});
    }

    // An empty looks or score stands for a number the server did not give, which is not the same
    // input as zero.
    static StarPassSeasonModel Record(int id, double stars, std::optional<int> looks, std::optional<double> score)
    {
        StarPassSeasonModel season;
        season.Id = id;
        season.ClaimedUserStars = stars;
        season.SubmittedLooks = looks;
        season.AverageStars = score;
        return season;
    }
    // Replaces the whole list but refreshes nothing; the view sees it with its next request.
    void Serve(std::vector<StarPassSeasonModel> seasons) { serverStarPass->seasons.Seasons = std::move(seasons); }

    SeasonStatsView& Stats()
    {
        // Kept after the first lookup because a test hides this object and then calls Stats() to
        // show it again, and a hidden object is not found by name. The first call must therefore
        // come while the view is active.
        if (stats == nullptr)
            stats = &Named<SeasonStatsView>("SeasonStats");
        return *stats;
    }
    // Not cleared by UnloadScreen, so Stats() and Block() must not be used after it.
    SeasonStatsView* stats = nullptr;
    // The block that shows: "looks", "looks and stars", "all", "none" or "" (nothing yet).
    std::string Block()
    {
        std::vector<std::string> shown;
        if (Stats().looksStatsContainer->GetGameObject().ActiveSelf())
            shown.push_back("looks");
        if (Stats().looksAndStarsContainer->GetGameObject().ActiveSelf())
            shown.push_back("looks and stars");
        if (Stats().allStatsContainer->GetGameObject().ActiveSelf())
            shown.push_back("all");
        if (Stats().noStatsContainer->ActiveSelf())
            shown.push_back("none");
        // More than one visible block gives a joined name such as "looks+none", which matches no
        // expected value, so a block left showing beside the right one fails the test.
        std::string joined;
        for (const auto& name : shown)
            joined += (joined.empty() ? "" : "+") + name;
        return joined;
    }
};

TEST_F(SeasonStatsTest, TheBlockFollowsWhatThePlayerAchievedThisSeason)
{
    struct Case
    {
        const char* name;
        double stars;
        std::optional<int> looks;
        std::optional<double> score;
        const char* block;
        // The three texts are compared only for the block that shows; an empty one marks a label
        // that block does not have.
        const char* looksText;
        const char* starsText;
        const char* scoreText;
    };
    // Stars are cut to whole numbers before the choice: 0.9 counts as 0 and gives "looks", while
    // 3.7 shows as 3. Each digit is wrapped by itself, so 10 looks become "<b>1</b><b>0</b>". The
    // score is rounded to one decimal, 4.56 to 4.6.
    const Case cases[] = {
        {"under one star", 0.9, 1, 4.2, "looks", "<b>1</b> looks", "", ""},
        {"stars without a score", 3.7, 5, std::nullopt, "looks and stars", "<b>5</b> looks", "<b>3</b> stars", ""},
        {"nothing yet", 0.0, std::nullopt, std::nullopt, "none", "", "", ""},
        {"everything", 12.0, 10, 4.56, "all", "<b>1</b><b>0</b> looks", "<b>1</b><b>2</b> stars", "4.6"},
    };
    // The score's decimal point is the invariant one whatever the player's culture.
    Support::ScopedCulture culture("de-DE");
    LoadScreen();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The record of season 3 comes first on purpose: a view that took the first record instead
        // of matching the id would show 99 looks.
        Serve({Record(3, 99.0, 99, 1.0), Record(7, c.stars, c.looks, c.score)});
        resultsListener->InvokeChallengeResultsClaimed();
        loop.Step();
        EXPECT_EQ(Block(), c.block);
        EXPECT_EQ(TextOf(Stats().currentSeason), "Spring bloom");
        if (std::string(c.block) == "looks")
            EXPECT_EQ(TextOf(Stats().looksStatsContainer->looksPerSeason), c.looksText);
        if (std::string(c.block) == "looks and stars")
        {
            EXPECT_EQ(TextOf(Stats().looksAndStarsContainer->looksPerSeason), c.looksText);
            EXPECT_EQ(TextOf(Stats().looksAndStarsContainer->starsPerSeason), c.starsText);
        }
        if (std::string(c.block) == "all")
        {
            EXPECT_EQ(TextOf(Stats().allStatsContainer->looksPerSeason), c.looksText);
            EXPECT_EQ(TextOf(Stats().allStatsContainer->starsPerSeason), c.starsText);
            // With the German culture in force, formatting by the current culture would give "4,6"
            // here.
            EXPECT_EQ(TextOf(Stats().allStatsContainer->userScore), c.scoreText);
        }
    }
}

// The request count is a running total: 2 after loading, then one more for each of re-enabling,
// the language change and the claimed results, which makes 5.
TEST_F(SeasonStatsTest, TheNumbersAreAskedAtFirstShowOnEnableOnALanguageChangeAndAfterClaimedResults)
{
    Serve({Record(7, 2.0, 2, std::nullopt)});
    LoadScreen();
    EXPECT_EQ(serverStarPass->requests, 2) << "at the start and at the first enabling";
    EXPECT_EQ(Block(), "looks and stars");

    Stats().GetGameObject().SetActive(false);
    Stats().GetGameObject().SetActive(true);
    EXPECT_EQ(serverStarPass->requests, 3);
    // The whole sheet is copied first so that the looks pattern exists in French too; only the
    // stars pattern then differs.
    localization->sheet["Fr"] = localization->sheet["En"];
    localization->sheet["Fr"]["UI/HomeStats_Stars"] = "{0} étoiles";
    ASSERT_TRUE(localization->Change("Fr").IsCompletedSuccessfully());
    EXPECT_EQ(serverStarPass->requests, 4);
    EXPECT_EQ(TextOf(Stats().looksAndStarsContainer->starsPerSeason), "<b>2</b> étoiles");
    resultsListener->InvokeChallengeResultsClaimed();
    EXPECT_EQ(serverStarPass->requests, 5);

    UnloadScreen();
    resultsListener->InvokeChallengeResultsClaimed();
    // Only the fake server's counter is read here, because the view is gone. A listener left
    // registered would raise it to 6.
    EXPECT_EQ(serverStarPass->requests, 5) << "gone with the screen";
}

TEST_F(SeasonStatsTest, AFailedOrIncompleteReplyLeavesTheBlockAsItWas)
{
    expectedErrors = {"season stats down", "holds no record of the current season 7"};
    // A first update whose season is missing from the records fails and shows nothing.
    Serve({Record(3, 5.0, 5, 4.0)});
    // There is no earlier record to fall back on at this point, so no block is switched on at all,
    // not even "none".
    LoadScreen();
    EXPECT_EQ(Block(), "");
    EXPECT_GE(CountLogged("holds no record of the current season 7"), 1);

    // Gives the view a good record to keep; the remaining steps are all measured against its 4
    // looks.
    Serve({Record(7, 0.0, 4, std::nullopt)});
    resultsListener->InvokeChallengeResultsClaimed();
    EXPECT_EQ(Block(), "looks");
    EXPECT_EQ(TextOf(Stats().looksStatsContainer->looksPerSeason), "<b>4</b> looks");

    // A later reply without the season keeps the record found before.
    Serve({Record(3, 5.0, 5, 4.0)});
    resultsListener->InvokeChallengeResultsClaimed();
    EXPECT_EQ(Block(), "looks");
    EXPECT_EQ(TextOf(Stats().looksStatsContainer->looksPerSeason), "<b>4</b> looks");

    // A failed request changes nothing.
    serverStarPass->failure = std::make_exception_ptr(Platform::InvalidOperationException("season stats down"));
    resultsListener->InvokeChallengeResultsClaimed();
    loop.Step();
    EXPECT_EQ(Block(), "looks");
    EXPECT_GE(CountLogged("season stats down"), 1);

    // No running season: a warning, the block unchanged.
    serverStarPass->failure = nullptr;
    // These numbers would call for the "all" block, so "looks" staying visible proves that they
    // were not used.
    Serve({Record(7, 9.0, 9, 4.0)});
    starPass->season = nullptr;
    resultsListener->InvokeChallengeResultsClaimed();
    EXPECT_EQ(Block(), "looks");
    EXPECT_GE(CountLogged("No current season: the season statistics stay as they are"), 1);
}

TEST_F(SeasonStatsTest, OfTwoOverlappingRefreshesTheLaterToFinishDecides)
{
    // Must be set before loading, because both requests are sent while the screen loads. Each
    // reply then waits in pending, in the order of the requests, until the test completes it.
    serverStarPass->holdReplies = true;
    LoadScreen();
    ASSERT_EQ(serverStarPass->pending.size(), 2u);
    Drapo::Shared::Models::Rewards::Responses::StarPassDataModel first;
    first.Seasons = std::vector<StarPassSeasonModel>{Record(7, 0.0, 1, std::nullopt)};
    Drapo::Shared::Models::Rewards::Responses::StarPassDataModel second;
    second.Seasons = std::vector<StarPassSeasonModel>{Record(7, 4.0, 3, 4.5)};
    // The second request is answered first: 4 stars, 3 looks and a score give "all". The first
    // request's late reply, with no stars and 1 look, then replaces it, as the order of sending
    // plays no part.
    serverStarPass->pending[1].TrySetResult(second);
    EXPECT_EQ(Block(), "all");
    serverStarPass->pending[0].TrySetResult(first);
    EXPECT_EQ(Block(), "looks");
}

TEST_F(SeasonStatsTest, TheQuoteComesFromTheNumberedKeysWithItsFallbacksAndACompliment)
{
    for (int n = 1; n <= 14; ++n)
    {
        localization->sheet["En"]["UI/RandomMainQuoteTitle" + std::to_string(n)] = "Title " + std::to_string(n);
        localization->sheet["En"]["UI/RandomMainQuoteSubtitle" + std::to_string(n)] = "Subtitle " + std::to_string(n);
    }
    // Keys 15 and 0 lie just outside the range on either side, so a draw that is off by one at an
    // end would sooner or later put this text among the titles.
    localization->sheet["En"]["UI/RandomMainQuoteTitle15"] = "Never shown";
    localization->sheet["En"]["UI/RandomMainQuoteTitle0"] = "Never shown";
    for (int n = 1; n <= 5; ++n)
        localization->sheet["En"]["UI/Compliment" + std::to_string(n)] = "Compliment " + std::to_string(n);
    LoadScreen();
    auto& quotes = Named<MotivationalQuotesView>("Quotes");
    quotes.GetGameObject().SetActive(true);
    std::set<std::string> titles;
    std::set<std::string> compliments;
    // With an even draw, the chance that one given title out of 14 is missing after 400 draws is
    // (13/14)^400, about 1 in 10^13, so the count of 14 below is stable without a fixed seed.
    for (int draw = 0; draw < 400; ++draw)
    {
        // Each enabling draws a new quote and compliment, so switching the object off and on makes
        // one draw.
        quotes.GetGameObject().SetActive(false);
        quotes.GetGameObject().SetActive(true);
        const std::string title = TextOf(quotes.motivationalTitle);
        titles.insert(title);
        // Dropping the six characters of "Title " leaves the number: "Title 12" gives "12" and
        // must stand beside "Subtitle 12".
        EXPECT_EQ(TextOf(quotes.motivationalSubtitle), "Subtitle " + title.substr(6)) << "title and subtitle agree";
        compliments.insert(TextOf(quotes.compliment));
    }
    EXPECT_EQ(titles.size(), 14u) << "numbers 1 to 14, each drawn";
    EXPECT_FALSE(titles.contains("Never shown"));
    EXPECT_EQ(compliments.size(), 5u);

    // Without translations: the default quote and an empty compliment.
    localization->sheet["En"].clear();
    // The keys are looked up on enabling, so the emptied sheet shows only after this switch.
    quotes.GetGameObject().SetActive(false);
    quotes.GetGameObject().SetActive(true);
    EXPECT_EQ(TextOf(quotes.motivationalTitle), "Create!");
    EXPECT_EQ(TextOf(quotes.motivationalSubtitle),
              "Express your passion for creativity\nwith these limited-time challenges");
    EXPECT_EQ(TextOf(quotes.compliment), "");

    quotes.UpdateQuote("Shine", "Today");
    EXPECT_EQ(TextOf(quotes.motivationalTitle), "Shine");
    EXPECT_EQ(TextOf(quotes.motivationalSubtitle), "Today");
}

TEST(StarPassPlaceholderTest, KeepsTheSeasonRunningOnTheServerClockOnly)
{
    // Shared with the placeholder, so assigning now moves the time it sees without another
    // Initialize.
    auto clock = std::make_shared<Support::Fakes::FakeTimeSync>();
    clock->now = Platform::DateTime(2024, 3, 10, 12, 0, 0, Platform::DateTimeKind::Utc);
    Drapo::CompositionRoot::Placeholders::StarPassServicePlaceholder seasons(
        std::make_shared<Framework::Logger::NullLoggerProvider>(), clock);
    Drapo::Shared::Models::Users::Responses::InitializationResponse response;
    seasons.Initialize(response);
    EXPECT_EQ(seasons.CurrentSeasonModel(), nullptr) << "no season data";

    auto season = [](int id, Platform::DateTimeOffset from, Platform::DateTimeOffset to)
    {
        StarPassSeasonModel model;
        model.Id = id;
        model.From = from;
        model.To = to;
        return model;
    };
    const Platform::DateTimeOffset march(Platform::DateTime(2024, 3, 1, 0, 0, 0, Platform::DateTimeKind::Utc));
    const Platform::DateTimeOffset april(Platform::DateTime(2024, 4, 1, 0, 0, 0, Platform::DateTimeKind::Utc));
    const Platform::DateTimeOffset may(Platform::DateTime(2024, 5, 1, 0, 0, 0, Platform::DateTimeKind::Utc));
    Drapo::Shared::Models::Rewards::Responses::StarPassDataModel data;
    // The running season given in another offset: its instants decide.
    data.Seasons = std::vector<StarPassSeasonModel>{
        season(1, march - Platform::TimeSpan::FromDays(30), march),
        season(2, march.ToOffset(Platform::TimeSpan::FromHours(5)), april.ToOffset(Platform::TimeSpan::FromHours(5))),
        season(3, april, may)};
    response.StarPassData = data;
    // A second Initialize takes the place of the first, which had left no season.
    seasons.Initialize(response);
    ASSERT_NE(seasons.CurrentSeasonModel(), nullptr);
    EXPECT_EQ(seasons.CurrentSeasonModel()->Id, 2);
    // The exact instant at which season 2 ends and season 3 begins: the end is exclusive and the
    // start inclusive. Season 2's end reads 05:00 in its own offset, so comparing clock readings
    // instead of instants would keep it running for five more hours.
    clock->now = Platform::DateTime(2024, 4, 1, 0, 0, 0, Platform::DateTimeKind::Utc);
    ASSERT_NE(seasons.CurrentSeasonModel(), nullptr);
    EXPECT_EQ(seasons.CurrentSeasonModel()->Id, 3) << "a season ends at its end";
    // Past the end of season 3 on 1 May. The last season is not kept on once it is over.
    clock->now = Platform::DateTime(2024, 6, 1, 0, 0, 0, Platform::DateTimeKind::Utc);
    EXPECT_EQ(seasons.CurrentSeasonModel(), nullptr) << "none running";
}

} // namespace
} // namespace HomeScreenTests
