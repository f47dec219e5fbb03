// The last place's result dialog: its opening's time and fill, the plain Collect without a video,
// and the video card's skip, watch and failed video, none of which answers before the opening ends.

#include "ChallengeResultDialogTestSupport.h"
#include "Platform/Engine/GameObject.h"
#include "Support/Fakes/Advertising/FakeAdvertisingService.h"
#include "Support/Fakes/Device/FakeVibrationService.h"
#include "Views/Advertising/AdvertisingTemplates.h"

namespace ViewTests
{
namespace
{

using ResultDialogs::TenthPlaceChallengeResultDialog;
using EventType = Framework::Advertising::AdvertisingService::RewardedVideoEventType;
using Advertising = Drapo::PresentationLayer::Views::Advertising::AdvertisingTemplates;

// Only the last place's prefab is started here. The fakes stay reachable as fields, so a test can
// change the advertising state before a showing and read the wallet and the server's claims after
// it.
class TenthPlaceDialogTest : public ChallengeResultDialogTest
{
protected:
    // The services, the offer's text and its reward are all in place before StartDialogs, so the
    // dialog system starts with everything the video card draws on.
    TenthPlaceDialogTest()
    {
        container.Bind<Framework::Device::IVibrationService>().FromInstance(vibration);
        container.Bind<Framework::Advertising::AdvertisingService::IAdvertisingService>().FromInstance(advertising);
        rewards.localization->sheet["En"] = {{"UI/GetFreeGems", "Get {0} free gems"}};
        // The amount 5 fills the {0} of the text above, which is how the card comes to read "Get 5
        // free gems".
        ads->infos[Advertising::ExtraRewardPlacement] = {Advertising::ExtraRewardPlacement, "Diamonds", 5};
        StartDialogs({Framework::Dialogs::DialogPrefab::Of(ResultDialogs::ChallengeResultDialogTemplates::TenthPlace())});
    }
    // This name hides the base's Dialog template, so the call has to name the base class
    // explicitly.
    TenthPlaceChallengeResultDialog& Dialog() { return ChallengeResultDialogTest::Dialog<TenthPlaceChallengeResultDialog>(); }
    // An empty reference counts as inactive, and so does an object whose parent is switched off.
    static bool Active(const Ref<GameObject>& object) { return object && object->ActiveInHierarchy(); }
    void Raise(EventType type) { ads->changes.OnNext({type, Advertising::ExtraRewardPlacement}); }
    // Compares the whole balance, not a difference, so a test that claims more than once must set
    // the coins back to 0 between claims.
    bool Claimed() const { return claim.wallet->GetAmountOf(Drapo::Shared::Models::Balance::Currency::Coin) == 150; }

    // Both fakes are created by their initialisers before the constructor's body runs, so they
    // already exist when it binds them.
    std::shared_ptr<Support::Fakes::FakeVibrationService> vibration = std::make_shared<Support::Fakes::FakeVibrationService>();
    std::shared_ptr<Support::Fakes::FakeAdvertisingService> advertising = std::make_shared<Support::Fakes::FakeAdvertisingService>();
};

TEST_F(TenthPlaceDialogTest, TheOpeningFollowsThePlayersStarsAndTheBarFillsToThem)
{
    auto& dialog = Dialog();
    // The opening's length doesn't grow in step with the fill: 3.5 stars fill for 3.5 s of a 3.6 s
    // opening, while half a star fills for 0.5 s of a 2.4 s one.
    for (const auto& [stars, total] : {std::pair{3.5, 3.6}, std::pair{0.5, 2.4}})
    {
        SCOPED_TRACE(stars);
        const double start = Now();
        auto shown = dialog.Show(Result(9, stars));
        // The time is already known when Show returns, before a single frame has been stepped.
        EXPECT_FLOAT_EQ(dialog.animationGroup->AnimationTime, static_cast<float>(total));
        auto& slider = *dialog.animationGroup->progress->Slider()->slider;
        // The small margin keeps float rounding at the end of the fill from holding the wait until
        // its frame limit.
        ASSERT_TRUE(loop.RunUntil([&] { return slider.Value() >= static_cast<float>(stars) - 1e-4f; }, 1000, 10));
        // At one star a second, 3.5 stars take 3.5 s; the tolerance is three 10 ms frames.
        EXPECT_NEAR(Now() - start, stars, 0.03) << "the fill takes stars / speed";
        ASSERT_GE(SecondsUntil(shown), 0.0);
        ASSERT_EQ(dialog.animationGroup->progress->Slider()->Markers().size(), 1u);
        Tap(dialog.collectButton->GetRectTransform());
        ASSERT_TRUE(loop.RunUntil([&] { return !dialog.GetGameObject().ActiveSelf(); }, 1000, 10));
        // The same dialog is shown again in the next pass, where a marker left behind would make
        // the count 2 instead of 1.
        EXPECT_TRUE(dialog.animationGroup->progress->Slider()->Markers().empty());
    }
}

TEST_F(TenthPlaceDialogTest, WithoutAVideoOneTapOnCollectClaims)
{
    // Set before Show, since this answer decides which of the two blocks the opening ends with.
    ads->canShow = false;
    auto& dialog = Dialog();
    auto shown = dialog.Show(Result(9, 1.5));
    // Taken before any tap, so the test can see that the early tap doesn't complete it and the
    // later one does.
    auto closed = dialog.WaitForClosed();
    // Places count from zero in the result, so place 9 is shown as 10.
    EXPECT_EQ(dialog.placeLabel->userPlace->Text(), "10");
    // The tenth place takes the default style, which has no crown.
    EXPECT_EQ(dialog.placeLabel->userPlace->Color(), dialog.placeLabel->stylesData->GetStyle(0).color);
    EXPECT_FALSE(dialog.placeLabel->crown->Enabled());
    // These 20 frames are 0.2 s, far inside the opening, which lasts 2.4 s even for half a star.
    loop.Frames(20, 10);
    Tap(dialog.collectButton->GetRectTransform());
    EXPECT_FALSE(closed.IsCompleted()) << "nothing answers during the opening";
    ASSERT_GE(SecondsUntil(shown), 0.0);
    EXPECT_TRUE(Active(dialog.animationGroup->noAdsBlock));
    EXPECT_FALSE(Active(dialog.animationGroup->adsBlock));
    EXPECT_TRUE(dialog.collectButton->Interactable());
    Tap(dialog.collectButton->GetRectTransform());
    ASSERT_GE(SecondsUntil(closed), 0.0);
    ASSERT_TRUE(loop.RunUntil([&] { return !dialog.GetGameObject().ActiveSelf(); }, 1000, 10));
    EXPECT_TRUE(Claimed());
    // Two taps were made, and the one during the opening must not have been kept for later: a
    // single claim reaches the server.
    EXPECT_EQ(server->challengeClaims.size(), 1u);
}

TEST_F(TenthPlaceDialogTest, TheVideoCardClaimsOnSkipAfterAWatchedVideoOrWhenTheVideoCannotBeShown)
{
    ads->canShow = true;
    enum class Choice
    {
        Skip,
        Watch,
        Fails
    };
    // The three ways out run in one test against one server, so its list of claims grows by one
    // each round and ends at three.
    for (Choice choice : {Choice::Skip, Choice::Watch, Choice::Fails})
    {
        SCOPED_TRACE(static_cast<int>(choice));
        // Without this the 150 coins of the round before would satisfy Claimed, or add up past it.
        claim.wallet->Set(Drapo::Shared::Models::Balance::Currency::Coin, 0);
        // Cleared so that the count of ShowAd below covers this round alone.
        ads->calls.Clear();
        auto& dialog = Dialog();
        auto shown = dialog.Show(Result(9, 2.0));
        auto closed = dialog.WaitForClosed();
        auto& card = *dialog.adsView;
        loop.Frames(20, 10);
        // The click event is raised directly instead of through a pointer tap, so a missed tap
        // can't be the reason the skip has no effect.
        card.skipClickButton->OnClick().Invoke();
        loop.Frames(3, 10);
        EXPECT_FALSE(closed.IsCompleted()) << "the card answers only after the opening";
        ASSERT_GE(SecondsUntil(shown), 0.0);
        EXPECT_TRUE(Active(dialog.animationGroup->adsBlock));
        EXPECT_FALSE(Active(dialog.animationGroup->noAdsBlock));
        EXPECT_EQ(card.getText->Text(), "Get 5 free gems");
        if (choice == Choice::Skip)
            card.skipClickButton->OnClick().Invoke();
        else
        {
            // From here the claim depends on the video's events: starting the video doesn't close
            // the dialog by itself.
            card.rewardedVideoButton->OnClick().Invoke();
            EXPECT_EQ(ads->calls.Count("ShowAd"), 1) << "the video starts";
            loop.Frames(20, 10);
            EXPECT_FALSE(closed.IsCompleted()) << "the claim waits for the video";
            if (choice == Choice::Watch)
            {
                // Opened followed by Closed is enough for the claim. In the other branch
                // ShowFailed alone leads to the same claim, so a player whose video can't be shown
                // still gets the reward.
                Raise(EventType::Opened);
                Raise(EventType::Closed);
            }
            else
                Raise(EventType::ShowFailed);
        }
        ASSERT_GE(SecondsUntil(closed), 0.0);
        ASSERT_TRUE(loop.RunUntil([&] { return !dialog.GetGameObject().ActiveSelf(); }, 1000, 10));
        EXPECT_TRUE(Claimed());
    }
    EXPECT_EQ(server->challengeClaims.size(), 3u) << "one claim per showing";
}

} // namespace
} // namespace ViewTests
