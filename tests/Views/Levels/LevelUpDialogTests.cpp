/*
 * Takes the level-up dialog through showing, collecting and hiding, and checks the order in which
 * its grid lays out gifts. A show plays its tweens and then brings the gifts in one by one; a
 * collect or a hide starts a one-second fade, and only at its end does the level leave the
 * recording queue. Because of this the tests step frames and wait on conditions instead of
 * checking at once. The ordering test works on a bare grid without the dialog.
 */
#include "LevelViewTestSupport.h"
#include "Views/Levels/LevelDialogTemplates.h"
#include "Views/Levels/LevelUpGiftsGridView.h"

namespace ViewTests
{
namespace
{

using namespace Drapo::PresentationLayer::Views::Levels;
using ::Drapo::Api::Rewards::GiftViewModel;
using ::Drapo::Api::Rewards::GiftDialogModel;

// Keeps the rewards in the order given, so any sorting seen later was done by the grid. An empty
// list gives a model with no gifts.
GiftDialogModel LevelModel(int level, const std::vector<RewardModel>& rewards)
{
    GiftDialogModel model;
    model.Level = level;
    for (const auto& reward : rewards)
        model.Gifts.push_back({reward, -1});
    return model;
}

class LevelUpDialogTest : public LevelViewTest
{
protected:
    // Can be made in the member's initialiser because the base class's constructor has already
    // bound the services it needs.
    LevelUpDialog& dialog = Make(LevelDialogTemplates::LevelUp());

    // A failed ASSERT in here ends this helper but not the test that called it.
    void ShowLevel7()
    {
        loop.Step();
        // Deliberately out of display order: the grid is expected to turn coins, make-up, clothes,
        // diamonds into clothes, coins, diamonds, make-up.
        auto shown = dialog.Show(LevelModel(7, {Coins(250), MakeUp(3), Clothes(11), Diamonds(5)}));
        ASSERT_GT(SecondsUntil(shown), 0.0) << "the level's show tweens play first";
    }

    RectTransform& Rect(Component& component) { return static_cast<RectTransform&>(component.GetTransform()); }
};

TEST_F(LevelUpDialogTest, ShowingPutsTheLevelTheGiftsInKindOrderAndTheSparkles)
{
    ShowLevel7();
    EXPECT_TRUE(dialog.IsShowing());
    EXPECT_TRUE(dialog.GetGameObject().ActiveSelf());
    EXPECT_EQ(dialog.levelLabel->Text(), "7");
    // Held by reference, so the wait below sees the list grow as gifts arrive.
    const auto& gifts = dialog.gridView->Active();
    ASSERT_TRUE(loop.RunUntil([&] { return gifts.size() == 4; }, 200, 10)) << "the gifts appear one by one";
    EXPECT_TRUE(gifts[0]->rewardCard->Reward()->ClothesId) << "clothes first";
    EXPECT_EQ(gifts[1]->rewardCard->currencyAmount->Text(), "250");
    EXPECT_EQ(gifts[2]->rewardCard->currencyAmount->Text(), "5");
    EXPECT_TRUE(gifts[3]->rewardCard->Reward()->MakeupId) << "make-up last";
    EXPECT_TRUE(dialog.particleSystems[0]->IsEmitting());
    EXPECT_TRUE(levelUps->removed.empty());
}

TEST_F(LevelUpDialogTest, TheLevelLeavesTheQueueExactlyWhenTheOneSecondFadeEnds)
{
    ShowLevel7();
    auto closed = dialog.WaitForClosed();
    // Starts at an impossible time, so if the removal never happens the check of the one-second
    // gap fails.
    double removedAt = -1.0;
    // Notes the time inside the removal itself, not when the test next looks at the queue.
    levelUps->onRemovedClaimedReward = [&] { removedAt = Now(); };

    const double start = Now();
    dialog.Hide();
    EXPECT_FALSE(dialog.particleSystems[0]->IsEmitting()) << "the sparkles stop as the fade starts";
    EXPECT_FALSE(dialog.particleSystems[0]->subEmitters[0]->IsEmitting()) << "children included";
    // Stops about two 10 ms frames short of the fade's end, which pins down that the level is
    // still queued until then.
    loop.RunUntil([&] { return Now() - start >= 0.98; }, 200, 10);
    EXPECT_TRUE(levelUps->removed.empty()) << "not before the fade has ended";
    EXPECT_TRUE(dialog.IsShowing());

    ASSERT_TRUE(loop.RunUntil([&] { return closed.IsCompleted(); }, 10, 10));
    // The tolerance is one 10 ms frame and a little rounding.
    EXPECT_NEAR(removedAt - start, 1.0, 0.011);
    EXPECT_EQ(levelUps->removed, std::vector<int>{7});
    EXPECT_FALSE(dialog.IsShowing());
    EXPECT_FALSE(dialog.GetGameObject().ActiveSelf());

    dialog.Hide();
    // 1.2 s is longer than the fade, so a second removal set off by this hide would have shown up
    // by now.
    loop.Frames(120, 10);
    EXPECT_EQ(levelUps->removed, std::vector<int>{7}) << "a hide while hidden removes nothing";
}

TEST_F(LevelUpDialogTest, EitherButtonCollectsOnceWithALightTouchAndTheDialogCanShowAgain)
{
    ShowLevel7();
    auto collected = dialog.WaitForCollect();
    EXPECT_FALSE(collected.IsCompleted());

    Tap(Rect(*dialog.collectButton.Get()));
    EXPECT_EQ(touches->touches, 1);
    EXPECT_FALSE(dialog.closeButton->Interactable()) << "the close button is off while collecting";
    // A second tap and a TryHide arrive while the first collect is still fading; neither may add a
    // touch or a removal.
    Tap(Rect(*dialog.collectButton.Get()));
    dialog.TryHide();
    EXPECT_EQ(touches->touches, 1) << "a second collect does nothing";
    ASSERT_TRUE(loop.RunUntil([&] { return !levelUps->removed.empty(); }, 300, 10));
    EXPECT_TRUE(collected.IsCompletedSuccessfully());
    // Another 1.5 s, longer than a whole fade, gives a wrongly started second collect the time to
    // reach the queue.
    loop.Frames(150, 10);
    EXPECT_EQ(levelUps->removed, std::vector<int>{7});

    // The same dialog is used again, so the show must undo what the collect left: the disabled
    // close button, the faded canvas group and the four old gifts.
    auto again = dialog.Show(LevelModel(8, {Coins(10)}));
    ASSERT_GT(SecondsUntil(again), 0.0);
    EXPECT_TRUE(dialog.closeButton->Interactable());
    EXPECT_FLOAT_EQ(dialog.canvasGroup->Alpha(), 1.0f);
    EXPECT_EQ(dialog.gridView->Active().size(), 1u);
    Tap(Rect(*dialog.closeButton.Get()));
    ASSERT_TRUE(loop.RunUntil([&] { return levelUps->removed.size() == 2; }, 300, 10));
    EXPECT_EQ(levelUps->removed.back(), 8) << "the close button collects too";
    EXPECT_EQ(touches->touches, 2);
}

TEST_F(LevelUpDialogTest, GiftsAreOrderedByKindKeepingTheirOrderWithinAKind)
{
    struct Case
    {
        const char* name;
        std::vector<RewardModel> gifts;
        // Clothes and stickers both come out as Undefined, the kind that sorts first.
        std::vector<GiftsOrder> expected;
        std::vector<int> amounts; // of the currency gifts, in the expected order
    };
    // In the first case coins 1, make-up, clothes, hair, coins 5 become clothes, coins 1, coins 5,
    // hair, make-up. The amounts {1, 5} prove that the two coin gifts kept their order, which the
    // kinds alone couldn't show.
    const std::vector<Case> cases = {
        {"the mixed level", {Coins(1), MakeUp(2), Clothes(3), Hair(4), Coins(5)},
         {GiftsOrder::Undefined, GiftsOrder::Currency, GiftsOrder::Currency, GiftsOrder::Hair, GiftsOrder::Makeup},
         {1, 5}},
        {"stickers count as clothes, tattoos sit between currencies and hair",
         {Hair(1), Tattoo(2), Sticker(3, 2), Diamonds(4), Clothes(5)},
         {GiftsOrder::Undefined, GiftsOrder::Undefined, GiftsOrder::Currency, GiftsOrder::Tattoo, GiftsOrder::Hair},
         {4}},
        {"nothing", {}, {}, {}},
    };
    // Added directly, not made through the container: the ordering needs none of the injected
    // services.
    auto& grid = GameObject::CreateWithTransform<RectTransform>("Grid", &Root()).AddComponent<LevelUpGiftsGridView>();
    for (const auto& test : cases)
    {
        std::vector<GiftViewModel> gifts;
        for (const auto& reward : test.gifts)
            gifts.push_back({reward, -1});
        const auto ordered = grid.GetOrderedGifts(gifts);
        std::vector<GiftsOrder> kinds;
        std::vector<int> amounts;
        for (const auto& gift : ordered)
        {
            kinds.push_back(LevelUpGiftsGridView::KindOf(gift.Reward));
            // The amount is optional and absent for gifts that aren't currency, so those leave no
            // entry in the list.
            if (gift.Reward.CurrencyAmount)
                amounts.push_back(*gift.Reward.CurrencyAmount);
        }
        EXPECT_EQ(kinds, test.expected) << test.name;
        EXPECT_EQ(amounts, test.amounts) << test.name;
    }
    // A sticker and clothes share a kind, so only the sticker's id can tell that the first of them
    // stayed first.
    std::vector<GiftViewModel> stickers{{Sticker(3, 2), -1}, {Clothes(5), -1}};
    EXPECT_TRUE(grid.GetOrderedGifts(stickers)[0].Reward.StickerId) << "the first clothes-like gift stays first";
}

TEST_F(LevelUpDialogTest, TheDialogAsThePlayerSeesItAtLevelSevenWithFourGifts)
{
    // These ids are the ones ShowLevel7 gives out, and they are registered before the show so that
    // the cards have their details when they are drawn.
    rewards.AddClothes(11, "Silk dress", 4, "Maison Rose", 120);
    rewards.AddMakeUp(3, "Coral lips", 40);
    ShowLevel7();
    // About 1.9 s, enough for the tweens and for all four gifts; the count on the next line keeps
    // a picture with a gift missing from being compared.
    loop.Frames(120, 16);
    ASSERT_EQ(dialog.gridView->Active().size(), 4u);
    // The four gifts placed and tilted (the dress, the coins, the diamonds, the lipstick), the
    // level badge and the collect button over the backdrop.
    EXPECT_TRUE(LooksLike("level-up-dialog"));
}

} // namespace
} // namespace ViewTests
