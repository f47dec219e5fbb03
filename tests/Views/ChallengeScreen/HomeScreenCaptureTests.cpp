// The home screen as the player sees it at 450x974, drawn headless: the level badge with its
// ring and the level progress bar with the next level's rewards, the upcoming row with two
// challenges counting down, a daily card with its badge and the saved look's progress, a card
// locked by level and a free one, under the top menu; compared with its golden picture.

#include "HomeScreenTestSupport.h"

#include "Platform/Engine/Instantiator.h"
#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Platform/Engine/Texture2D.h"
#include "Support/GoldenFrame/GoldenFrame.h"
#include "Support/RewardViewTestSupport.h"
#include "Support/Text/CultureScope.h"
#include "Views/ChallengeScreen/BottomMenu/InfoPanel/ChallengeNotifierView.h"
#include "Views/ChallengeScreen/BottomMenu/InfoPanel/StreakNotifierView.h"
#include "Views/DressUp/TopBar/CurrencyBarTemplates.h"

#include <cmath>

namespace HomeScreenTests
{
namespace
{

class HomeScreenCaptureTest : public HomeScreenTest
{
protected:
    ~HomeScreenCaptureTest() override { renderer.reset(); }

    // The picture a card would have taken from the cache: a diagonal blend of two colours.
    static Sprite Picture(Color32 from, Color32 to)
    {
        constexpr int Width = 64;
        constexpr int Height = 48;
        auto texture = std::make_shared<Texture2D>(Width, Height);
        std::vector<Color32> pixels(static_cast<std::size_t>(Width * Height));
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
            {
                const int t = (x + y) * 255 / (Width + Height - 2);
                auto mix = [t](std::uint8_t a, std::uint8_t b)
                { return static_cast<std::uint8_t>((a * (255 - t) + b * t) / 255); };
                pixels[static_cast<std::size_t>(y * Width + x)] = {mix(from.r, to.r), mix(from.g, to.g),
                                                                    mix(from.b, to.b), 255};
            }
        texture->SetPixels32(pixels);
        return Sprite::Create(texture, Rect{0.0f, 0.0f, static_cast<float>(Width), static_cast<float>(Height)},
                              {0.5f, 0.5f});
    }
    template <typename Card> void GivePicture(Card& card, Color32 from, Color32 to)
    {
        card.challengeImage->SetSprite(Picture(from, to));
        card.aspectRatioFitter->SetAspectRatio(64.0f / 48.0f);
        if constexpr (requires { card.imageShowTweens; })
            card.imageShowTweens->RunAll();
        card.loader->HideProgress();
    }

    // The frame's pixel on the level ring's band, `degrees` clockwise from the top.
    static Color32 OnRing(const Texture2D& frame, const RectTransform& ring, float degrees)
    {
        const auto corners = ring.GetWorldCorners();
        const float radius = (corners[2].x - corners[0].x) * 0.44f;
        const Vector2 centre = ViewTests::ScreenCentre(ring);
        const float angle = degrees * 3.14159265f / 180.0f;
        return frame.GetPixel(static_cast<int>(centre.x + radius * std::sin(angle)),
                              static_cast<int>(centre.y + radius * std::cos(angle)));
    }
    static bool Near(Color32 a, Color32 b)
    {
        return std::abs(a.r - b.r) <= 8 && std::abs(a.g - b.g) <= 8 && std::abs(a.b - b.b) <= 8;
    }

    std::unique_ptr<FrameRenderer> renderer = std::make_unique<FrameRenderer>(loop.Engine());
};

TEST_F(HomeScreenCaptureTest, TheHomeScreenWithUpcomingChallengesAndThreeOpenCards)
{
    localization->sheet["En"]["UI/Daily"] = "Daily";
    levelTable->levels = {{1, {0, {}}},
                          {2, {400, {}}},
                          {3, {1000, {}}},
                          {4, {3000, {ViewTests::Coins(150), ViewTests::Diamonds(5)}}}};
    profile->level = 3;
    profile->closetValue = 1999;
    // The first challenge's saved look holds one item; the others have none.
    Drapo::Shared::Models::Dressup::Bidirectional::ShortClothesModel dress;
    dress.Id = 1;
    catalogue->Put(catalogue->clothes, dress);
    Drapo::DressUpServices::SafeLookInfo look;
    look.Clothes = std::vector<int>{1};
    savedLooks->looks[1] = look;
    dressCode->onProgress = [](const auto& shown, auto, int) { return shown.Count() > 0 ? 0.625f : 0.0f; };
    LoadScreen();
    ShowUpcoming({Make({.id = 20, .name = "Gala night", .startIn = Platform::TimeSpan::FromMinutes(42)}),
                  Make({.id = 21, .name = "Ski chalet", .startIn = Platform::TimeSpan::FromHours(6)})});
    ShowOpen({Make({.id = 1, .name = "Beach day", .tag = "Daily", .votingIn = Platform::TimeSpan::FromHours(5),
                    .requirements = {2, 1}, .glamourPoints = 50}),
              Make({.id = 2, .name = "Red carpet", .tag = "Weekly", .votingIn = Platform::TimeSpan::FromDays(3),
                    .unlocksAtLevel = 5}),
              Make({.id = 3, .name = "Free style", .votingIn = Platform::TimeSpan::FromDays(2)})});
    loop.Frames(5, 20);
    GivePicture(CardOf(1), {255, 190, 120, 255}, {90, 160, 230, 255});
    GivePicture(CardOf(2), {200, 40, 70, 255}, {60, 20, 40, 255});
    GivePicture(CardOf(3), {120, 210, 170, 255}, {250, 240, 200, 255});
    GivePicture(*UpcomingRow()->Cards().at(0), {40, 30, 90, 255}, {230, 180, 60, 255});
    GivePicture(*UpcomingRow()->Cards().at(1), {230, 240, 255, 255}, {120, 150, 200, 255});
    loop.Frames(40, 20);

    ASSERT_EQ(CardIds(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(CardOf(2).lockView->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(TextOf(CardOf(1).status), "62%");
    EXPECT_FALSE(CardOf(2).status->GetGameObject().ActiveInHierarchy()) << "no saved look, no progress";
    ASSERT_NE(UpcomingRow(), nullptr);
    EXPECT_EQ(UpcomingRow()->Cards().size(), 2u);
    // The ring filled to 49 %: clockwise from the top to just short of its foot.
    const auto frame = renderer->CaptureFrame();
    const RectTransform& ring = RectNamed("Ring");
    const Color32 filled{219, 64, 133, 255};
    const Color32 empty{242, 209, 227, 255};
    for (float degrees : {20.0f, 90.0f, 120.0f})
        EXPECT_TRUE(Near(OnRing(*frame, ring, degrees), filled)) << degrees << " degrees";
    for (float degrees : {240.0f, 270.0f, 340.0f})
        EXPECT_TRUE(Near(OnRing(*frame, ring, degrees), empty)) << degrees << " degrees";
    // The level badge with its ring, the bar at 1,999 of 3,000 with the next level's coins and
    // diamonds; the row of two upcoming cards with their countdowns; the daily badge, hangers, 50
    // glam and 62% under the first card's tinted picture; the level lock over the second; the
    // third below the fold.
    EXPECT_TRUE(Support::MatchesGolden(*frame, "home-screen", {.maxChannelDifference = 8, .maxDifferingPixels = 60}));
}

TEST_F(HomeScreenCaptureTest, TheFootOfTheHomeScreenWithTheSeasonsNumbersAndAQuote)
{
    localization->sheet["En"]["UI/HomeStats_Looks"] = "{0} looks";
    localization->sheet["En"]["UI/HomeStats_Stars"] = "{0} stars";
    for (int n = 1; n <= 5; ++n)
        localization->sheet["En"]["UI/Compliment" + std::to_string(n)] = "Your style is one of a kind!";
    auto running = std::make_shared<Drapo::Shared::Models::Rewards::Responses::StarPassSeasonModel>();
    running->Id = 4;
    running->Name = std::string("Summer heat");
    starPass->season = running;
    Drapo::Shared::Models::Rewards::Responses::StarPassSeasonModel record;
    record.Id = 4;
    record.ClaimedUserStars = 12.6;
    record.SubmittedLooks = 8;
    record.AverageStars = 4.26;
    serverStarPass->seasons.Seasons = std::vector{record};
    LoadScreen();
    ShowOpen({Make({.id = 3, .name = "Free style", .votingIn = Platform::TimeSpan::FromDays(2)})});
    loop.Frames(5, 20);
    GivePicture(CardOf(3), {120, 210, 170, 255}, {250, 240, 200, 255});
    Named<ScrollRect>("Scroller").SetNormalizedPosition({0.0f, 0.0f});
    loop.Frames(40, 20);

    EXPECT_EQ(TextOf(Named<Label>("SeasonTitle")), "Summer heat");
    // The season's title over its looks, stars and score; the default quote (no quote texts) and
    // the compliment under it.
    EXPECT_TRUE(Support::MatchesGolden(*renderer->CaptureFrame(), "home-screen-foot",
                                       {.maxChannelDifference = 8, .maxDifferingPixels = 60}));
}

TEST_F(HomeScreenCaptureTest, TheCurrencyBarOverTheHomeScreenWithItsBadgeAndAGrowingBalance)
{
    Support::ScopedCulture culture("en-US");
    wallet->Set(Drapo::Shared::Models::Balance::Currency::Coin, 12'480);
    wallet->Set(Drapo::Shared::Models::Balance::Currency::Diamond, 95);
    dailyBonus->available.SetValue(true);
    LoadScreen();
    ShowOpen({Make({.id = 3, .name = "Free style", .votingIn = Platform::TimeSpan::FromDays(2)})});
    // As the root scene makes it, over the scenes' canvases.
    Instantiator(container).InstantiateTemplate(
        Drapo::PresentationLayer::Views::DressUp::Views::TopBar::CurrencyBarTemplates::Layer());
    loop.Frames(5, 20);
    GivePicture(CardOf(3), {120, 210, 170, 255}, {250, 240, 200, 255});
    // Diamonds bought: the capture is taken halfway through the count, in the increase colour.
    wallet->Set(Drapo::Shared::Models::Balance::Currency::Diamond, 1'095);
    loop.Frames(25, 20);

    const std::string diamonds = TextOf(Named<Label>("DiamondsLabel"));
    EXPECT_NE(diamonds.find("<color=#73E6FF>"), std::string::npos) << diamonds;
    EXPECT_EQ(TextOf(Named<Label>("CoinsLabel")), "<sprite=0 tint><color=#FFFFFF>12,480</color>");
    EXPECT_TRUE(Named<Image>("NotifierIcon").GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(Support::MatchesGolden(*renderer->CaptureFrame(), "home-screen-currency-bar",
                                       {.maxChannelDifference = 8, .maxDifferingPixels = 60}));
}

TEST_F(HomeScreenCaptureTest, TheInfoPanelWithTwoResultsToCollectAndTheStreakCountdown)
{
    localization->sheet["En"]["UI/BottomMenu_StreakNotifierFormat"] = "{0} {1} {2}";
    streaks->SetCurrent(3, Now() + Platform::TimeSpan::FromHours(5));
    streaks->timeLeft = Platform::TimeSpan::FromHours(4) + Platform::TimeSpan::FromMinutes(12);
    auto waiting = [](int id, bool viewed, bool claimed)
    {
        ChallengeModel challenge;
        challenge.Id = id;
        Drapo::Shared::Models::Rewards::Responses::UserChallengeResultModel result;
        result.ResultsCalculated = true;
        result.IsViewed = viewed;
        Drapo::Shared::Models::Rewards::Responses::UserRewardModel reward;
        reward.Claimed = claimed;
        result.UserRewardModels = std::vector{reward};
        return std::make_shared<Drapo::Shared::Models::Rewards::Responses::UserChallengeResponse>(challenge, result,
                                                                                                  std::nullopt);
    };
    cards->completed.OnNext(std::make_shared<const Support::Fakes::FakeChallengeCardsService::CompletedList>(
        Support::Fakes::FakeChallengeCardsService::CompletedList{waiting(1, false, false), waiting(2, true, true),
                                                                 waiting(3, true, false)}));
    LoadScreen();
    // Enough cards to keep the results below the fold.
    ShowOpen({Make({.id = 1, .name = "Beach day", .votingIn = Platform::TimeSpan::FromHours(5)}),
              Make({.id = 3, .name = "Free style", .votingIn = Platform::TimeSpan::FromDays(2)}),
              Make({.id = 4, .name = "Gala night", .votingIn = Platform::TimeSpan::FromDays(3)})});
    loop.Frames(5, 20);
    GivePicture(CardOf(1), {255, 190, 120, 255}, {90, 160, 230, 255});
    GivePicture(CardOf(3), {120, 210, 170, 255}, {250, 240, 200, 255});
    GivePicture(CardOf(4), {200, 40, 70, 255}, {60, 20, 40, 255});
    loop.Frames(40, 20);

    using namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu::InfoPanel;
    EXPECT_EQ(TextOf(Named<ChallengeNotifierView>("ChallengeNotifier").rewardNumber), "2");
    EXPECT_EQ(TextOf(Named<StreakNotifierView>("StreakNotifier").streakTimer->timerText).substr(0, 3), "4h ");
    // The results notifier with its 2 and the streak warning with its countdown, side by side
    // under the top menu, over the list.
    EXPECT_TRUE(Support::MatchesGolden(*renderer->CaptureFrame(), "home-screen-info-panel",
                                       {.maxChannelDifference = 8, .maxDifferingPixels = 60}));
}

} // namespace
} // namespace HomeScreenTests
