// The home screen's scroll area: the zone in view follows the results divider against the bottom
// edge, the two animated scrolls exclude each other and the screen takes no taps while it scrolls
// to a point; the placeholder shows while no challenge is open; the screen's installer hands the
// scroller and the canvas to their services.

#include "HomeScreenTestSupport.h"

namespace HomeScreenTests
{
namespace
{

// Runs against the loaded challenges scene: a test calls LoadScreen, fills the open challenges
// through the fixture's services, then moves the scroll or taps and reads the scroller's zone and
// busy state. Zone changes are collected through a subscription made after the layout has settled,
// so the recorded list holds just what the scrolling caused. Frames are stepped by hand, which
// lets a test look into the middle of an animated scroll. The later tests use the same scene for
// the placeholder, the installer's hand-over and the settings button.
class ScrollerTest : public HomeScreenTest
{
protected:
    // Long enough to scroll: the divider lies below the visible area at the top.
    void ShowMany()
    {
        ShowOpen({Make({.id = 1}), Make({.id = 2}), Make({.id = 3}), Make({.id = 4}), Make({.id = 5})});
        loop.Frames(3);
    }
    void ScrollTo(float position)
    {
        // The normalized position is 1 at the top and 0 at the bottom. The step after it gives the
        // scroller a frame to work out its zone before a test reads it.
        Scroller().scrollRect->SetVerticalNormalizedPosition(position);
        loop.Step();
    }
    Vector2 DividerPoint() const
    {
        // Read afresh on each call, because the divider moves with the content; a point kept from
        // before a scroll would be out of date.
        const Vector3 position = RectNamed("ResultsDivider").Position();
        return {position.x, position.y};
    }
};

TEST_F(ScrollerTest, TheResultsZoneBeginsWhenTheDividerRisesPastTheBottomEdgeAndEndsWhenItGoesBack)
{
    LoadScreen();
    ShowMany();
    std::vector<Scroll::ScrollZones> zones;
    // The first move to 1.0 leaves the zone at Default and must report nothing, and neither must
    // 0.05, so four moves give two entries.
    Scroller().ScrollZoneChanged().Subscribe([&](Scroll::ScrollZones zone) { zones.push_back(zone); }).AddTo(Scroller());
    ScrollTo(1.0f);
    EXPECT_EQ(Scroller().CurrentZone(), Scroll::ScrollZones::Default);
    ScrollTo(0.0f);
    EXPECT_EQ(Scroller().CurrentZone(), Scroll::ScrollZones::ResultsZone);
    ScrollTo(0.05f);
    EXPECT_EQ(Scroller().CurrentZone(), Scroll::ScrollZones::ResultsZone) << "the divider is still in view";
    ScrollTo(1.0f);
    EXPECT_EQ(Scroller().CurrentZone(), Scroll::ScrollZones::Default);
    EXPECT_EQ(zones, (std::vector<Scroll::ScrollZones>{Scroll::ScrollZones::ResultsZone, Scroll::ScrollZones::Default}))
        << "one change each way";
}

TEST_F(ScrollerTest, AScrollToAPointShowsTheDividerTakesNoTapsAndExcludesAScrollToTheTop)
{
    LoadScreen();
    // Without the blocks under the cards the scroll stops at the content's end, with the last
    // card still in view to be tapped.
    GameObject::Find("VotingEntry")->SetActive(false);
    GameObject::Find("SeasonStats")->SetActive(false);
    GameObject::Find("Quotes")->SetActive(false);
    ShowMany();
    ScrollTo(1.0f);
    std::vector<Scroll::ScrollZones> zones;
    Scroller().ScrollZoneChanged().Subscribe([&](Scroll::ScrollZones zone) { zones.push_back(zone); }).AddTo(Scroller());

    // Not waited for: the calls below need the scroll still running, and Busy has to be true
    // before any frame has passed.
    auto scrolled = Scroller().ScrollToPoint(DividerPoint(), {0.0f, 0.0f});
    EXPECT_TRUE(Scroller().Busy());
    auto again = Scroller().ScrollToTop();
    EXPECT_TRUE(again.IsCompletedSuccessfully()) << "busy: returns at once";
    // The refused call is dropped, not queued: its task is complete at once.
    auto second = Scroller().ScrollToPoint(DividerPoint(), {0.0f, 300.0f});
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    loop.Frames(10, 20);
    // The same tap on card 5 is repeated after the scroll and then opens the details, which shows
    // that the scroll blocked this one and not the card's place on the screen.
    Tap(static_cast<RectTransform&>(CardOf(5).GetTransform()));
    EXPECT_TRUE(router->calls.Of("OpenDetailedInfo").empty()) << "no taps while it scrolls";

    // Ten frames of 20 ms, 0.2 s of the 0.22 taken off, ran before this wait began. The tolerance
    // of 0.05 s is two and a half frames.
    EXPECT_NEAR(SecondsUntil(scrolled, 200, 20), ScrollerView::Duration - 0.22, 0.05);
    EXPECT_FALSE(Scroller().Busy());
    EXPECT_EQ(zones, std::vector<Scroll::ScrollZones>{Scroll::ScrollZones::ResultsZone}) << "zone tracking follows it";
    loop.Step();
    Tap(static_cast<RectTransform&>(CardOf(5).GetTransform()));
    EXPECT_EQ(router->calls.Of("OpenDetailedInfo").size(), 1u) << "taps again afterwards";

    auto top = Scroller().ScrollToTop();
    EXPECT_TRUE(Scroller().Busy());
    // The exclusion holds the other way round too: a scroll to a point is refused while the scroll
    // to the top runs.
    EXPECT_TRUE(Scroller().ScrollToPoint(DividerPoint(), {}).IsCompletedSuccessfully());
    // The lower bound tells an animated scroll from a jump to the top.
    EXPECT_GT(SecondsUntil(top, 200, 20), 0.9);
    EXPECT_NEAR(Scroller().scrollRect->VerticalNormalizedPosition(), 1.0f, 1e-3f);
    EXPECT_EQ(Scroller().CurrentZone(), Scroll::ScrollZones::Default);
}

TEST_F(ScrollerTest, ThePlaceholderShowsExactlyWhileNoChallengeIsOpen)
{
    LoadScreen();
    auto* offset = RectNamed("Content").GetGameObject().GetComponent<Drapo::PresentationLayer::Views::ChallengeScreen::VerticalLayoutUpcomingChallengesOffset>();
    ASSERT_NE(offset, nullptr);
    GameObject& block = *offset->upcomingChallengePlaceholder.Get();
    EXPECT_FALSE(block.ActiveSelf()) << "no list yet: nothing to say";
    ShowOpen({});
    EXPECT_TRUE(block.ActiveSelf());
    ShowOpen({Make({.id = 1})});
    EXPECT_FALSE(block.ActiveSelf());
    ShowOpen({});
    EXPECT_TRUE(block.ActiveSelf());
}

TEST_F(ScrollerTest, TheScreensInstallerHandsOverTheScrollerAndTheCanvasAndMovesForTheFlashSale)
{
    LoadScreen();
    EXPECT_EQ(scrollService->ChallengeScroller(), static_cast<Scroll::IScroller*>(&Scroller()));
    ASSERT_NE(canvasService->ChallengesCanvas(), nullptr);
    EXPECT_EQ(canvasService->ChallengesCanvas()->GetGameObject().Name(), "ChallengesCanvas");
    EXPECT_EQ(CountLogged("No flash-sale announcement template"), 1);

    scrollService->MoveToFlashSalePosition();
    // The flash-sale place is 236 units down on the local y axis, and the common place is the
    // origin again.
    ViewTests::ExpectNear(Scroller().GetTransform().LocalPosition(), {0.0f, -236.0f, 0.0f});
    scrollService->MoveToCommonPosition();
    ViewTests::ExpectNear(Scroller().GetTransform().LocalPosition(), {0.0f, 0.0f, 0.0f});

    UnloadScreen();
    EXPECT_EQ(scrollService->ChallengeScroller(), nullptr) << "gone with its scene";
    // Nothing is asserted after this call: with no scroller registered it just has to return.
    scrollService->MoveToFlashSalePosition();
}

TEST_F(ScrollerTest, TheSettingsButtonAsksForTheSettingsPanelAndAFailedShowIsLogged)
{
    expectedErrors.push_back("SettingsViewDialog");
    LoadScreen();
    Tap(RectNamed("SettingsButton"));
    EXPECT_GE(CountLogged("Failed to show SettingsViewDialog dialog"), 1) << "no panel yet";
}

} // namespace
} // namespace HomeScreenTests
