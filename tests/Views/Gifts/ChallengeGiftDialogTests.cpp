// The gift dialogs of a challenge's results, made by the dialog system: the opening's timing, the
// reveal, one claim per showing through Collect, the collection and the hide that ends the
// showing's presenter.

#include "ChallengeResultDialogTestSupport.h"
#include "Platform/Engine/GameObject.h"

namespace ViewTests
{
namespace
{

using ResultDialogs::ChallengeGiftView;
using ResultDialogs::CommonChallengeGiftDialog;

TEST_F(ChallengeResultDialogTest, CollectClaimsOnceAfterTheRevealThenTheGiftsFlyAndTheDialogCloses)
{
    StartDialogs({Framework::Dialogs::DialogPrefab::Of(ResultDialogs::ChallengeResultDialogTemplates::Common())});
    auto& dialog = Dialog<CommonChallengeGiftDialog>();
    Drapo::PresentationLayer::Views::Gifts::Dialogs::IChallengeResultDialog& asResult = dialog;

    auto shown = asResult.Show(Result(2, 4.5));
    auto closed = asResult.WaitForClosed();
    // T = (4 + 3 gifts) x 0.8 = 5.6 s; the dark flash takes a quarter.
    EXPECT_NEAR(SecondsUntil(shown), 1.4, 0.05);
    ASSERT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_EQ(server->challengeClaims, (std::vector<std::vector<int>>{{101, 102, 103}})) << "claimed as the dialog opens";
    EXPECT_EQ(dialog.placeLabel->userPlace->Text(), "3");
    // The badge in the third place's style, with its crown.
    const auto third = dialog.placeLabel->stylesData->GetStyle(3);
    EXPECT_EQ(dialog.placeLabel->userPlace->Color(), third.color);
    EXPECT_TRUE(dialog.placeLabel->crown->Enabled());
    ASSERT_EQ(dialog.giftsView->ActiveGifts().size(), 3u);
    EXPECT_FALSE(dialog.collectButton->Interactable());

    // A tap while the gifts come in does nothing.
    Tap(dialog.collectButton->GetRectTransform());
    loop.Frames(5, 10);
    EXPECT_FALSE(closed.IsCompleted());
    EXPECT_EQ(gameEvents->calls.Count("TrackVotingResultCollect"), 0);

    ASSERT_TRUE(loop.RunUntil([&] { return dialog.collectButton->Interactable(); }, 2000, 10)) << "the reveal ends";
    for (const auto& view : dialog.giftsView->ActiveGifts())
        EXPECT_TRUE(view->GetGameObject().ActiveSelf());
    Tap(dialog.collectButton->GetRectTransform());
    Tap(dialog.collectButton->GetRectTransform());
    ASSERT_GE(SecondsUntil(closed), 0.0);
    EXPECT_FALSE(dialog.IsShowing());
    ASSERT_TRUE(loop.RunUntil([&] { return !dialog.GetGameObject().ActiveSelf(); }, 500, 10)) << "the hide plays, then deactivates";

    EXPECT_EQ(claim.wallet->GetAmountOf(Drapo::Shared::Models::Balance::Currency::Coin), 150) << "applied once";
    EXPECT_EQ(gameEvents->calls.Count("TrackVotingResultCollect"), 1);
    ASSERT_EQ(tutorialEvents->resultsRewardCollects.size(), 1u);
    EXPECT_EQ(tutorialEvents->resultsRewardCollects[0].size(), 3u) << "every reward, in model order";
    EXPECT_EQ(tutorialEvents->resultsRewardCollects[0][0].CurrencyAmount, 50);
    EXPECT_TRUE(dialog.giftsView->ActiveGifts().empty()) << "the gifts back in the pool";
    EXPECT_EQ(dialog.Presenter(), nullptr) << "the hide ends the showing's presenter";
}

} // namespace
} // namespace ViewTests
