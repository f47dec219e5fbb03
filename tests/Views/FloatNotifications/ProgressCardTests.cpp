// The progress cards as the player meets them: the real cards' layer with its presenter and the
// two progress services over fakes of the player, the level table and the season pass, on the
// virtual clock stepped frame by frame. A card's fills are read off the update it shows, frame by
// frame; its close button is tapped where the player would tap it.

#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Framework/ViewPool/PoolService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Instantiator.h"
#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Services/FloatNotifications/FloatNotificationInstaller.h"
#include "Support/Fakes/Levels/FakeLevelUpService.h"
#include "Support/Fakes/StarPass/FakeStarPassService.h"
#include "Support/Fakes/User/FakeUserProfile.h"
#include "Support/GoldenFrame/GoldenFrame.h"
#include "Support/Levels/LevelFakes.h"
#include "Support/ViewTestSupport.h"
#include "Views/FloatNotifications/FloatNotificationTemplates.h"

#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace ViewTests
{
namespace
{

using namespace Drapo::PresentationLayer::Views::FloatNotifications;
using Drapo::ApplicationLayer::FloatNotifications::IProgressNotificationService;
using Drapo::ApplicationLayer::FloatNotifications::LevelUpdateModel;
using Drapo::ApplicationLayer::FloatNotifications::ProgressNotificationModel;
using Drapo::ApplicationLayer::FloatNotifications::ProgressStyle;
using SeasonLevel = Drapo::Shared::Models::Rewards::Responses::StarPassSeasonLevelModel;

// `starsNeeded` is a running threshold and not the cost of one level: with 10, 20 and 30, level 2
// spans the stars from 10 to 20. The id is kept apart from the level number, so mixing them up
// would show.
SeasonLevel Level(int level, int starsNeeded)
{
    SeasonLevel model;
    model.Id = 100 + level;
    model.Level = level;
    model.StarsNeeded = starsNeeded;
    return model;
}

// What one card showed, frame by frame.
struct Seen
{
    // Gains an entry only when the update changes, so its length is the number of different fills
    // shown in a row.
    std::vector<LevelUpdateModel> updates;
    // True if the glow was lit on at least one frame, even if it is off again at the end.
    bool glowed = false;
    // One width for each frame with a card on screen: front() is the first frame watched, back()
    // the last before the card left.
    std::vector<float> fillWidths;
};

// Runs both progress services, the pool and the layer for real. Tests either ask a service for a
// notification or hand the layer an update directly, then step the clock with Watch.
class ProgressCardTest : public ViewTest
{
protected:
    ProgressCardTest()
    {
        container.Bind<Framework::Core::Builders::PresenterBuilder>().AsSingle();
        container.Bind<Platform::ILogger>().FromInstance(Platform::DefaultLoggerShared());
        container.Bind<Drapo::ApplicationLayer::Levels::ILevelUpService>().FromInstance(levelUps);
        container.Bind<Drapo::ApplicationLayer::UserServices::IUserProfile>().FromInstance(profile);
        container.Bind<Drapo::ApplicationLayer::Levels::ILevelProgressionConfig>().FromInstance(levels);
        container.Bind<Drapo::ApplicationLayer::StarPass::IStarPassService>().FromInstance(starPass);
        container.Install<Drapo::ApplicationLayer::FloatNotifications::FloatNotificationInstaller>();
        auto pools =
            std::make_shared<Drapo::PresentationLayer::Views::ViewPool::PoolService>(Instantiator(container));
        // The pool and the card's template are bound before the layer is made, since the layer
        // takes its cards from that pool.
        container.Bind<Drapo::ApplicationLayer::ViewPool::IPoolService>().FromInstance(pools);
        pools->Bind(FloatNotificationTemplates::ValueCloseView());
        layer = &Instantiator(container).InstantiateTemplateForComponent(FloatNotificationTemplates::Layer(),
                                                                         nullptr);
        // Both services share one interface and are told apart by the id they are bound under.
        closet = container.Resolve<IProgressNotificationService>(
            IProgressNotificationService::LevelNotificationId);
        stars = container.Resolve<IProgressNotificationService>(
            IProgressNotificationService::StarsNotificationId);
        // Experience thresholds: a user at level 1 fills the range from 500 to 1000, on the way to
        // level 2.
        levels->levels = {{1, {500, {}}}, {2, {1000, {}}}};
        // Star thresholds, so the season's ranges are 0 to 10, 10 to 20 and 20 to 30.
        starPass->SetSeason({Level(1, 10), Level(2, 20), Level(3, 30)});
        // The layer starts (and listens) on its first frame.
        Step();
    }

    // Steps frames for `seconds`, noting what the first card on screen shows.
    Seen Watch(double seconds)
    {
        Seen seen;
        const double until = Now() + seconds;
        while (Now() < until)
        {
            Step();
            // Asked again on each frame, because a card may arrive or leave during any step.
            const auto cards = layer->Cards();
            // The clock runs on without a card, so the full time passes and a card that came later
            // would still be seen.
            if (cards.empty())
                continue;
            // Only the first card is noted; cards stacked below it leave no trace in the result.
            FloatNotificationValueCloseView& card = *cards.front();
            // An update is kept on screen for many frames and noted once. Two equal fills in a row
            // would therefore count as one.
            if (seen.updates.empty() || !(seen.updates.back() == card.CurrentUpdate()))
                seen.updates.push_back(card.CurrentUpdate());
            seen.glowed = seen.glowed || card.levelGlow->GetGameObject().ActiveSelf();
            seen.fillWidths.push_back(FillWidth(card));
        }
        return seen;
    }

    // The width after layout, in the same units as BarWidth, so the two can be compared directly.
    static float FillWidth(const FloatNotificationValueCloseView& card)
    {
        return static_cast<const RectTransform&>(card.fill->GetTransform()).Rect().width;
    }
    static float BarWidth(const FloatNotificationValueCloseView& card)
    {
        return card.background->Rect().width;
    }
    // Measured from the layer's anchor, so places further down the screen are more negative.
    static float Y(const FloatNotificationValueCloseView& card)
    {
        return card.rectTransform->AnchoredPosition().y;
    }

    Platform::DI::DiContainer container;
    std::shared_ptr<Support::Fakes::FakeLevelUpService> levelUps =
        std::make_shared<Support::Fakes::FakeLevelUpService>();
    std::shared_ptr<Support::Fakes::FakeUserProfile> profile =
        std::make_shared<Support::Fakes::FakeUserProfile>();
    std::shared_ptr<Support::Levels::FakeLevelTable> levels =
        std::make_shared<Support::Levels::FakeLevelTable>();
    std::shared_ptr<Support::Fakes::FakeStarPassService> starPass =
        std::make_shared<Support::Fakes::FakeStarPassService>();
    // Set once in the constructor; the layer object itself belongs to the engine's scene.
    FloatNotificationDialog* layer = nullptr;
    std::shared_ptr<IProgressNotificationService> closet;
    std::shared_ptr<IProgressNotificationService> stars;
};

// A whole showing: in, one fill (0.5 + 0.5 + 0.5 + 0.5 s), the glow, out.
constexpr double OneFill = 4.5;

TEST_F(ProgressCardTest, AClosetRiseFillsToTheFullBarGlowsAndAsksForTheLevelUpOnce)
{
    profile->level = 1;
    // The service sets its own style whatever it is told.
    closet->ShowProgressNotification(950.0f, 1100.0f, ProgressStyle::StarsValue);
    // The card is there as soon as the service is called, before any frame is stepped.
    ASSERT_EQ(layer->Cards().size(), 1u);
    FloatNotificationValueCloseView* card = layer->Cards().front();
    // The card names the level being worked towards, one above the user's own.
    EXPECT_EQ(card->userLevel->Text(), "2");

    const Seen seen = Watch(OneFill);
    ASSERT_EQ(seen.updates.size(), 1u) << "one fill";
    // The fields are from, to, the range's start and end, and the level shown. The asked 1100 is
    // cut to 1000, the end of level 1's range, and no second fill follows.
    EXPECT_EQ(seen.updates[0], (LevelUpdateModel{950.0f, 1000.0f, 500.0f, 1000.0f, 2.0f}));
    // The card has left by now but is only pooled, not destroyed, so its texts can still be read
    // through the old pointer.
    EXPECT_EQ(card->experience->Text(), "1,000 / 1,000");
    EXPECT_TRUE(seen.glowed);
    // The bar stays full for many frames, yet the request goes out a single time.
    EXPECT_EQ(levelUps->calls.Count("TryAutoLevelUp"), 1);
    EXPECT_FLOAT_EQ(seen.fillWidths.back(), BarWidth(*card)) << "a full bar";
    EXPECT_TRUE(layer->Cards().empty()) << "it left by itself";
    EXPECT_FALSE(card->GetGameObject().ActiveSelf()) << "back in the pool";
}

TEST_F(ProgressCardTest, StarsFillWithinTheLevelsTheyCrossAndNeverAskForTheLevelUp)
{
    struct Case
    {
        const char* name;
        float from;
        float to;
        std::vector<LevelUpdateModel> fills;
        bool glows;
    };
    // The level shown is one above the level whose threshold ends the range, so 10 to 20 shows 3.
    // From 12 to 25 crosses 20 and is split there: 12 to 20 within 10 to 20, then 20 to 25 within
    // 20 to 30. Stars past the last threshold are cut, so 40 becomes 30. The glow belongs to the
    // cases that reach a threshold.
    const Case cases[] = {
        {"inside one level", 12.0f, 15.0f, {{12.0f, 15.0f, 10.0f, 20.0f, 3.0f}}, false},
        {"up to the level's stars", 15.0f, 20.0f, {{15.0f, 20.0f, 10.0f, 20.0f, 3.0f}}, true},
        {"across two levels",
         12.0f,
         25.0f,
         {{12.0f, 20.0f, 10.0f, 20.0f, 3.0f}, {20.0f, 25.0f, 20.0f, 30.0f, 4.0f}},
         true},
        {"beyond the last level", 25.0f, 40.0f, {{25.0f, 30.0f, 20.0f, 30.0f, 4.0f}}, true},
        {"from the season's start", 0.0f, 5.0f, {{0.0f, 5.0f, 0.0f, 10.0f, 2.0f}}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Passes the other style on purpose; the stars service has to use its own.
        stars->ShowProgressNotification(c.from, c.to, ProgressStyle::ClosetValue);
        ASSERT_EQ(layer->Cards().size(), 1u);
        // A second fill on the same card needs more time, so cases with two get 3 s on top.
        const Seen seen = Watch(OneFill + (c.fills.size() > 1 ? 3.0 : 0.0));
        EXPECT_EQ(seen.updates, c.fills);
        EXPECT_EQ(seen.glowed, c.glows);
        EXPECT_TRUE(layer->Cards().empty());
    }
    // Counted over all the cases above, including those that filled the bar and glowed.
    EXPECT_EQ(levelUps->calls.Count("TryAutoLevelUp"), 0) << "a stars card only glows";

    struct Without
    {
        const char* name;
        std::function<void()> arrange;
    };
    const Without without[] = {
        {"no levels map", [&] { starPass->levelsMap = nullptr; }},
        {"a season without levels", [&] { starPass->SetSeason({}); }},
        {"a season without a level list",
         [&]
         {
             // A season object that never had its list of levels set, which differs from one with
             // an empty list.
             auto season = std::make_shared<Support::Fakes::FakeStarPassService::SeasonModel>();
             starPass->season = season;
         }},
        {"no season", [&] { starPass->season = nullptr; }},
    };
    for (const Without& w : without)
    {
        SCOPED_TRACE(w.name);
        // Puts a working one-level season back first, so that the case then takes something away
        // from a known start.
        starPass->SetSeason({Level(1, 10)});
        w.arrange();
        stars->ShowProgressNotification(2.0f, 5.0f, ProgressStyle::StarsValue);
        // Without levels there is no range to fill, and the service shows no card at all instead
        // of an empty one.
        EXPECT_TRUE(layer->Cards().empty());
    }
}

TEST_F(ProgressCardTest, TheBarShowsAtLeastItsOverlayOffsetAndAnEmptyRangeAsFull)
{
    // A float cannot hold INT_MAX exactly and rounds it up to 2147483648, which is why the last
    // case's text ends in 648 and not 647.
    const float huge = static_cast<float>(INT_MAX);
    struct Case
    {
        const char* name;
        LevelUpdateModel update;
        // The fill's width at the start and at the end, as parts of the bar (48 units: -1).
        float startsAt;
        // The part is (value - start) / (end - start): 750 between 500 and 1000 is 0.5, and 900
        // and 600 are 0.8 and 0.2.
        float endsAt;
        const char* text;
    };
    const Case cases[] = {
        {"from the level's start", {500.0f, 750.0f, 500.0f, 1000.0f, 2.0f}, -1.0f, 0.5f, "750 / 1,000"},
        {"backwards within the level", {900.0f, 600.0f, 500.0f, 1000.0f, 2.0f}, 0.8f, 0.2f, "600 / 1,000"},
        // Two season levels with one threshold, or the top of the level table: mended to a full bar.
        {"an empty range", {1000.0f, 1000.0f, 1000.0f, 1000.0f, 3.0f}, 1.0f, 1.0f, "1,000 / 1,000"},
        {"the top of the table", {5000.0f, 6000.0f, huge, huge, 31.0f}, 1.0f, 1.0f, "6,000 / 2,147,483,648"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Goes to the layer directly, because these updates, such as a backward one or an empty
        // range, must be shown exactly as given and not trimmed by a service.
        layer->ShowDialog({c.update, std::nullopt, ProgressStyle::ClosetValue});
        FloatNotificationValueCloseView& card = *layer->Cards().front();
        const float bar = BarWidth(card);
        // Just past the 2 s of a single fill: the last width noted is the settled one, and the
        // card is still on screen.
        const Seen seen = Watch(2.1);
        // Turns a case's part into units; a negative part stands for the smallest width the bar
        // shows.
        auto expected = [&](float part)
        { return part < 0.0f ? FloatNotificationValueCloseView::OverlayOffset : part * bar; };
        // front() and back() below are undefined on an empty vector, so the test stops here if no
        // frame was noted.
        ASSERT_FALSE(seen.fillWidths.empty());
        // An empty range divides zero by zero unless it is handled, and the NaN would then reach
        // the layout.
        for (float width : seen.fillWidths)
            ASSERT_FALSE(std::isnan(width));
        EXPECT_NEAR(seen.fillWidths.front(), expected(c.startsAt), 0.01f);
        EXPECT_NEAR(seen.fillWidths.back(), expected(c.endsAt), 0.01f);
        EXPECT_EQ(card.experience->Text(), c.text);
        // Together with the 2.1 s above this passes a whole showing of 4.5 s, so the next case
        // finds the layer empty.
        Watch(2.5);
    }
}

TEST_F(ProgressCardTest, CardsStackDownwardsAndCloseUpWhenOneLeaves)
{
    // Different starting values keep the three updates apart, while the range is the same for all.
    for (float from : {100.0f, 200.0f, 300.0f})
        layer->ShowDialog(
            {{from, from + 50.0f, 0.0f, 1000.0f, 2.0f}, std::nullopt, ProgressStyle::ClosetValue});
    Watch(0.6);
    // A copy of the list, so the pointers to all three cards stay at hand after the first has left
    // the layer.
    auto cards = layer->Cards();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_NEAR(Y(*cards[0]), -20.0f, 1e-3f);
    // Places are 226 units apart, going down from -20: -246 for the second and -472 for the third.
    EXPECT_NEAR(Y(*cards[1]), -246.0f, 1e-3f);
    EXPECT_NEAR(Y(*cards[2]), -472.0f, 1e-3f);

    Tap(static_cast<const RectTransform&>(cards[0]->closeButton->GetTransform()));
    // The card is marked as closed at the tap itself; it leaves the layer only in the frames that
    // follow.
    EXPECT_TRUE(cards[0]->AlreadyDisabled());
    Watch(1.1);
    const auto left = layer->Cards();
    ASSERT_EQ(left.size(), 2u);
    // The second card keeps its identity and moves up into the first place, and the third takes
    // the second.
    EXPECT_EQ(left[0], cards[1]);
    EXPECT_NEAR(Y(*left[0]), -20.0f, 1e-3f);
    EXPECT_NEAR(Y(*left[1]), -246.0f, 1e-3f);
    EXPECT_FALSE(cards[0]->GetGameObject().ActiveSelf());

    // A disabled layer gives every card back at once.
    layer->GetGameObject().SetActive(false);
    // Read without a step in between, so the cards must be given back inside the SetActive call.
    EXPECT_TRUE(layer->Cards().empty());
    EXPECT_FALSE(left[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(left[1]->GetGameObject().ActiveSelf());
}

TEST_F(ProgressCardTest, ACardClosedMidwayAndTakenAgainShowsOnlyItsNewModel)
{
    // Would end in a full bar, a glow and a level-up request if it were left to run.
    closet->ShowProgressNotification(950.0f, 1100.0f, ProgressStyle::ClosetValue);
    FloatNotificationValueCloseView* first = layer->Cards().front();
    // 0.7 s is after the card's entry and before the end of its fill, so work of the first showing
    // is still pending when it is closed.
    Watch(0.7);
    Tap(static_cast<const RectTransform&>(first->closeButton->GetTransform()));
    Watch(0.6);
    ASSERT_TRUE(layer->Cards().empty());

    stars->ShowProgressNotification(12.0f, 15.0f, ProgressStyle::StarsValue);
    // Reusing the same object is what the test needs: only then could leftovers of the first
    // showing appear in the second.
    ASSERT_EQ(layer->Cards().front(), first) << "the pool hands the same card out again";
    const Seen seen = Watch(OneFill);
    // Nothing from the closet fill may turn up during the second showing, neither its update nor
    // its glow.
    EXPECT_EQ(seen.updates, (std::vector<LevelUpdateModel>{{12.0f, 15.0f, 10.0f, 20.0f, 3.0f}}));
    EXPECT_FALSE(seen.glowed) << "the closet fill never reached its end";
    // A step of the first showing that outlived the close would send its request by now.
    EXPECT_EQ(levelUps->calls.Count("TryAutoLevelUp"), 0);
    EXPECT_EQ(first->experience->Text(), "15 / 20");
}

TEST_F(ProgressCardTest, TwoStackedCardsMidFill)
{
    FrameRenderer renderer(loop.Engine());
    // A pale screen of the game under the cards.
    Add<Image>(Root()).SetColor({0.93f, 0.9f, 0.95f, 1.0f});
    closet->ShowProgressNotification(600.0f, 900.0f, ProgressStyle::ClosetValue);
    // 12 to 18 lies within the range from 10 to 20, so the bar runs from 0.2 to 0.8 of its width
    // and is plainly part-filled in the picture.
    stars->ShowProgressNotification(12.0f, 18.0f, ProgressStyle::StarsValue);
    // In their places, the highlight up, the fills half way.
    Watch(1.12);
    // The comparison leaves room for small drawing differences: a channel may be off by up to 8,
    // and no more than 60 pixels may differ.
    EXPECT_TRUE(Support::MatchesGolden(*renderer.CaptureFrame(), "two-cards-mid-fill",
                                       {.maxChannelDifference = 8, .maxDifferingPixels = 60}));
}

} // namespace
} // namespace ViewTests
