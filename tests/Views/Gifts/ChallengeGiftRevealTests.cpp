// The result dialogs' opening and reveal on stepped frames: the time T of a showing and its parts,
// the gifts' order, sides and places, the bar's fills with a marker each and the counter, the
// collection's timing, a failing reveal that still enables Collect, and the tutorial's events.

#include "ChallengeResultDialogTestSupport.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Views/Common/Tweeners/CanvasFadeTweener.h"
#include "Views/Common/Tweeners/ScaleTweener.h"

#include "Platform/Text/Formatter.h"

#include <regex>

namespace ViewTests
{
namespace
{

using ResultDialogs::ChallengeGiftView;
using ResultDialogs::CommonChallengeGiftDialog;
using ResultDialogs::TutorialChallengeGiftDialog;
using Drapo::Api::Rewards::GiftRotationSide;
using Drapo::Api::Rewards::GiftViewModel;

// Registers the common and the tutorial dialog up front, so a test only asks for the one it needs
// by type. The static helpers read the animated values straight from the tweens' targets, which
// lets a test sample them between stepped frames.
class ChallengeGiftRevealTest : public ChallengeResultDialogTest
{
protected:
    ChallengeGiftRevealTest()
    {
        StartDialogs({Framework::Dialogs::DialogPrefab::Of(ResultDialogs::ChallengeResultDialogTemplates::Common()),
                      Framework::Dialogs::DialogPrefab::Of(ResultDialogs::ChallengeResultDialogTemplates::Tutorial())});
    }
    // Taps Collect once it answers and waits for the dialog to be put away.
    template <typename TDialog> void CollectAndClose(TDialog& dialog)
    {
        // A failing ASSERT leaves only this helper, not the test that called it, so the caller
        // carries on with a dialog that may still be open. The wait matters because a tap during
        // the reveal does nothing.
        ASSERT_TRUE(loop.RunUntil([&] { return dialog.collectButton->Interactable(); }, 3000, 10));
        Tap(dialog.collectButton->GetRectTransform());
        // Waits for the deactivation rather than the end of the tap, because the hide still plays
        // after it and the next showing of the same dialog must start from a closed one.
        ASSERT_TRUE(loop.RunUntil([&] { return !dialog.GetGameObject().ActiveSelf(); }, 1000, 10));
    }
    // Needs fullShowRatingStar to hold a ScaleTweener. Only x is read, standing for the whole
    // scale.
    static float StarScale(CommonChallengeGiftDialog& dialog)
    {
        auto* full = dynamic_cast<Drapo::PresentationLayer::Views::Common::Tweeners::ScaleTweener*>(
            dialog.animationGroup->fullShowRatingStar.Get());
        return full->target->LocalScale().x;
    }
    // Needs showBlackBg to hold a CanvasFadeTweener. The result is the alpha reached at this
    // frame, not the tween's end value.
    static float BlackAlpha(CommonChallengeGiftDialog& dialog)
    {
        auto* fade = dynamic_cast<Drapo::PresentationLayer::Views::Common::Tweeners::CanvasFadeTweener*>(
            dialog.animationGroup->showBlackBg.Get());
        return fade->target->Alpha();
    }
};

// T is the highest threshold held between the two limits, plus one per gift, times 0.8. Threshold
// 6 is cut to 5 and two gifts make 7, so T is 5.6 s; a lone threshold of 1 is raised to 2, so T is
// 2.4 s. The stars reached do not enter into it: the first case has 4 stars and still counts 5.
TEST_F(ChallengeGiftRevealTest, TheOpeningTakesAQuarterOfTAndTheStarAndDarkFlashEndAtT)
{
    struct Case
    {
        const char* name;
        // Each reward is paired with the star threshold that reveals it.
        std::vector<std::pair<RewardModel, double>> gifts;
        double stars;
        double total;
    };
    // minAnimationTime 2, maxAnimationTime 5, speed 1.
    const std::vector<Case> cases = {
        {"thresholds 3 and 6: (5 + 2) x 0.8", {{ViewTests::Coins(50), 3}, {Diamonds(5), 6}}, 4.0, 5.6},
        {"one gift below the minimum: (2 + 1) x 0.8", {{ViewTests::Coins(50), 1}}, 1.5, 2.4},
        {"no gift: 2 x 0.8", {}, 0.5, 1.6},
    };
    auto& dialog = Dialog<CommonChallengeGiftDialog>();
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        // Taken before Show, since the star's and the flash's times count from the call and not
        // from the end of the opening.
        const double start = Now();
        auto shown = dialog.Show(Result(2, test.stars, 9, test.gifts));
        // The quarters are 1.4, 0.6 and 0.4 s for the three cases.
        EXPECT_NEAR(SecondsUntil(shown), test.total / 4.0, 0.03);
        EXPECT_FLOAT_EQ(dialog.animationGroup->AnimationTime, static_cast<float>(test.total));
        EXPECT_GT(BlackAlpha(dialog), 0.5f) << "the dark flash at its height";
        // The star: a part and a bounce of 2/3 s each, then the rest of T.
        ASSERT_TRUE(loop.RunUntil([&] { return Now() - start >= 4.0 / 3.0 - 0.02; }, 1000, 10));
        // The two parts of 2/3 s peak at about 1.33 s. In the 5.6 s case the opening alone has
        // lasted 1.4 s, so the wait above is already met and the star is read just after its peak,
        // while it settles slowly over the remaining 4.2 s.
        EXPECT_GT(StarScale(dialog), 1.05f) << "the bounce's height";
        ASSERT_TRUE(loop.RunUntil([&] { return Now() - start >= test.total - 0.05; }, 1000, 10));
        EXPECT_LT(StarScale(dialog), 1.1f);
        EXPECT_GT(BlackAlpha(dialog), 0.0f) << "the flash clears over the rest of T";
        // Eight frames of 10 ms carry the clock from 50 ms before T to just past it, where both
        // tweens must rest exactly on their end values.
        loop.Frames(8, 10);
        EXPECT_FLOAT_EQ(StarScale(dialog), 1.0f);
        EXPECT_FLOAT_EQ(BlackAlpha(dialog), 0.0f);
        CollectAndClose(dialog);
    }
    EXPECT_EQ(server->challengeClaims.size(), cases.size()) << "one claim per showing";
}

TEST_F(ChallengeGiftRevealTest, GiftsComeInByThresholdEachAfterItsFillWithAMarkerPerFillAndTheCounterInOneDecimal)
{
    auto& dialog = Dialog<CommonChallengeGiftDialog>();
    auto& grid = *dialog.giftsView;
    // Three different offsets, set before any showing lays out its gifts, so that a mixed-up
    // offset shows in the expected places.
    grid.offsetX = 200.0f;
    grid.offsetBetweenRows = 150.0f;
    grid.offsetBetweenItemsInRow = 40.0f;
    auto& slider = *dialog.animationGroup->progress->Slider();
    // Matched against the whole text: "4.5" passes, while "4" and "4.50" do not.
    const std::regex oneDecimal(R"(\d\.\d)");

    struct Case
    {
        const char* name;
        std::vector<std::pair<RewardModel, double>> gifts;
        double stars;
        std::vector<float> thresholds;     // in reveal order
        // One place per threshold. Gifts alternate left and right at 200 from the middle, the
        // right one 40 further along y, and each pair starts 150 after the one before: the third
        // gift is at (-200, 150). A single gift is centred instead.
        std::vector<Platform::Engine::Vector3> places;
        // One marker per fill. Stars of 4.5 beyond the last threshold of 4 add a fourth fill and
        // marker; stars of 3 on a threshold of 3 add none.
        std::vector<float> markers;
    };
    const std::vector<Case> cases = {
        {"thresholds 4, 1 and 2 as 1, 2, 4, a last fill to the stars",
         {{ViewTests::Coins(50), 4}, {Diamonds(5), 1}, {Clothes(11), 2}},
         4.5,
         {1.0f, 2.0f, 4.0f},
         {{-200.0f, 0.0f, 0.0f}, {200.0f, 40.0f, 0.0f}, {-200.0f, 150.0f, 0.0f}},
         {1.0f, 2.0f, 4.0f, 4.5f}},
        {"the stars on the last threshold: no extra fill", {{ViewTests::Coins(50), 3}}, 3.0, {3.0f}, {{0.0f, 0.0f, 0.0f}}, {3.0f}},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        // On the second pass this also shows that the bar, left at 4.5 by the first showing, has
        // been put back.
        EXPECT_FLOAT_EQ(slider.slider->Value(), 0.0f) << "the first fill starts from the minimum";
        auto shown = dialog.Show(Result(2, test.stars, 9, test.gifts));
        const auto& views = grid.ActiveGifts();
        // Fatal on a mismatch, because the loop below indexes the expected lists by the views'
        // count.
        ASSERT_EQ(views.size(), test.thresholds.size());
        for (std::size_t index = 0; index < views.size(); ++index)
        {
            EXPECT_FLOAT_EQ(static_cast<float>(views[index]->CurrentViewModel().Stars), test.thresholds[index]);
            EXPECT_EQ(views[index]->CurrentViewModel().GiftRotationSide,
                      index % 2 == 0 ? GiftRotationSide::Left : GiftRotationSide::Right);
            ExpectNear(views[index]->GetTransform().LocalPosition(), test.places[index]);
            EXPECT_FALSE(views[index]->GetGameObject().ActiveSelf()) << "hidden until revealed";
        }
        // Each gift appears only once the bar has reached its threshold; the counter always shows
        // one decimal.
        bool counterRight = true;
        // Both flags gather over every check of the wait's condition and stay false after one
        // miss, so a fault in a single frame is still caught once the reveal has ended. The small
        // tolerance absorbs float rounding when the bar stops right on a threshold.
        bool orderRight = true;
        ASSERT_TRUE(loop.RunUntil(
            [&]
            {
                counterRight = counterRight && std::regex_match(slider.counter->Text(), oneDecimal);
                for (const auto& view : views)
                    if (view->GetGameObject().ActiveSelf())
                        orderRight = orderRight && slider.slider->Value() + 1e-4f >= view->CurrentViewModel().Stars;
                return dialog.collectButton->Interactable();
            },
            3000, 10));
        EXPECT_TRUE(counterRight);
        EXPECT_TRUE(orderRight);
        const auto& markers = slider.Markers();
        ASSERT_EQ(markers.size(), test.markers.size());
        const float width = slider.dividingLinesParent->Rect().width;
        for (std::size_t index = 0; index < markers.size(); ++index)
            EXPECT_NEAR(static_cast<Platform::Engine::RectTransform&>(markers[index]->GetTransform()).AnchoredPosition().x,
                        width * test.markers[index] / slider.slider->MaxValue(), 0.01f);
        EXPECT_EQ(slider.counter->Text(), Platform::Text::ToString(static_cast<float>(test.stars), "0.0"));
        // Hiding puts the gifts back in the pool and destroys the markers.
        auto firstView = views[0];
        // Copied before closing, since the lists are emptied by then. The two ends differ: the
        // view is only deactivated for reuse, the marker is destroyed.
        auto firstMarker = markers[0];
        CollectAndClose(dialog);
        EXPECT_TRUE(grid.ActiveGifts().empty());
        EXPECT_FALSE(firstView->GetGameObject().ActiveSelf());
        EXPECT_FALSE(firstMarker.IsAlive());
        // The result's place counts from zero, so 2 reads as "3".
        EXPECT_EQ(dialog.placeLabel->userPlace->Text(), "3");
    }
}

TEST_F(ChallengeGiftRevealTest, CurrencyGiftsLeaveATenthOfASecondApartAndLandAfterTheirLongestMotion)
{
    auto& dialog = Dialog<CommonChallengeGiftDialog>();
    // The gifts leave at 0, 100 and 200 ms, so after the last departure 0.8 s remain when turning
    // and 0.5 s when not.
    for (const auto& [rotation, seconds] : {std::pair{true, 1.0}, std::pair{false, 0.7}})
    {
        SCOPED_TRACE(rotation ? "turning" : "not turning");
        auto shown = dialog.Show(Result(2, 3.0, 9, {{ViewTests::Coins(50), 1}, {ViewTests::Coins(70), 2}, {Diamonds(5), 3}}));
        ASSERT_TRUE(loop.RunUntil([&] { return dialog.collectButton->Interactable(); }, 3000, 10));
        EXPECT_FALSE(dialog.giftsView->ContainsPresents()) << "nothing flies to the wardrobe";
        // Set in both passes, because a view reused from the pool may still carry the previous
        // pass's value.
        for (const auto& view : dialog.giftsView->ActiveGifts())
            view->animateRotation = rotation;
        auto collected = dialog.RunGiftCollection();
        loop.Frames(11, 10);
        // 100 ms apart: the third has not left yet, the second has.
        const auto& views = dialog.giftsView->ActiveGifts();
        const auto target = dialog.giftsView->currencyHidePoint->Position();
        EXPECT_NE(views[2]->GetTransform().Position().x, target.x);
        // The 0.11 s already stepped in the 11 frames above is added back to get the whole
        // duration.
        EXPECT_NEAR(SecondsUntil(collected) + 0.11, seconds, 0.03);
        for (const auto& view : views)
            ExpectNear(view->GetTransform().Position(), target, 0.5f);
        // The collection was run directly instead of through Collect, so the test hides the dialog
        // itself before the next pass.
        ASSERT_GE(SecondsUntil(dialog.HideAsync()), 0.0);
    }
    EXPECT_EQ(tutorialEvents->resultsRewardCollects.size(), 2u);
}

TEST_F(ChallengeGiftRevealTest, TheTutorialDialogSendsItsOpeningEventAndHasNoPlace)
{
    auto& dialog = Dialog<TutorialChallengeGiftDialog>();
    auto shown = dialog.Show(Result(0, 4.5));
    // Checked before any frame is stepped: the event goes out within Show itself, not after the
    // opening.
    EXPECT_EQ(tutorialEvents->resultsRewardOpens, 1);
    ASSERT_GE(SecondsUntil(shown), 0.0);
    CollectAndClose(dialog);
    ASSERT_EQ(tutorialEvents->resultsRewardCollects.size(), 1u);
    EXPECT_EQ(tutorialEvents->resultsRewardCollects[0].size(), 3u);
    EXPECT_EQ(claim.wallet->GetAmountOf(Drapo::Shared::Models::Balance::Currency::Coin), 150);
}

// Uses the base fixture, because ChallengeGiftRevealTest has already started its dialogs in the
// constructor and this test needs StartDialogs with the extra true.
TEST_F(ChallengeResultDialogTest, ARevealThatFailsIsLoggedAndStillEnablesCollect)
{
    expectedErrors = {"Challenge gift dialog reveal failed", "no slide"};
    StartDialogs({Framework::Dialogs::DialogPrefab::Of(ResultDialogs::ChallengeResultDialogTemplates::Common())}, true);
    auto& dialog = Dialog<CommonChallengeGiftDialog>();
    auto shown = dialog.Show(Result(2, 4.5));
    ASSERT_TRUE(loop.RunUntil([&] { return dialog.collectButton->Interactable(); }, 3000, 10));
    EXPECT_GT(CountLogged("Challenge gift dialog reveal failed"), 0);
    EXPECT_FALSE(dialog.giftsView->ActiveGifts()[1]->GetGameObject().ActiveSelf()) << "the reveal stopped at the first gift";
    Tap(dialog.collectButton->GetRectTransform());
    ASSERT_TRUE(loop.RunUntil([&] { return !dialog.GetGameObject().ActiveSelf(); }, 1000, 10));
    // The reward arrives although two gifts were never revealed, since the claim does not depend
    // on the reveal.
    EXPECT_EQ(claim.wallet->GetAmountOf(Drapo::Shared::Models::Balance::Currency::Coin), 150);
}

} // namespace
} // namespace ViewTests
