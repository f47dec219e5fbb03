// The gift dialog over the real grid: five gifts placed as the player sees them and each hide's own
// collect and fade; the balance-gain dialog's gifts and its show through the dialog system; and
// the transitions' adapter over the dialog.

#include "Framework/Dialogs/DialogCanvasTemplate.h"
#include "Framework/Dialogs/SettingsDialogSystemInstaller.h"
#include "Platform/Engine/GameObject.h"
#include "Support/RewardViewTestSupport.h"
#include "Views/Gifts/Dialogs/RewardDialog.h"
#include "Views/Routing/RewardDialogs.h"

namespace ViewTests
{
namespace
{

using Drapo::Api::Rewards::GiftDialogModel;
using Drapo::Api::Rewards::GiftViewModel;
using Drapo::PresentationLayer::Views::Gifts::GiftTemplates;
using Drapo::PresentationLayer::Views::Gifts::Dialogs::GiftDialog;
using Drapo::PresentationLayer::Views::Gifts::Dialogs::RewardDialog;
using Drapo::PresentationLayer::Views::Routing::RewardDialogs;
using Drapo::Shared::Models::Events::BalanceUpdateEvent;

// A gain is `to` minus `from`, so Update(Currency::Coin, 100, 600) stands for 500 coins won, and a
// `to` below or equal to `from` stands for a loss or no change.
BalanceUpdateEvent Update(Currency currency, int from, int to)
{
    BalanceUpdateEvent update;
    update.Currency = currency;
    update.From = from;
    update.To = to;
    return update;
}

// The ids only mean something with the catalogue that GiftDialogTest fills: dress 11, hair 301 of
// group 30 and sticker 5. The order matters too, as all five carry the same stars, -1 for no
// threshold, and so keep this order when the grid places them.
GiftDialogModel FiveGifts()
{
    GiftDialogModel model;
    model.Header = "Well done!";
    model.Body = "Here is what you won";
    for (const auto& reward : {Coins(500), Diamonds(30), Clothes(11), Hair(301), Sticker(5, 3)})
        model.Gifts.push_back({reward, -1});
    return model;
}

class GiftDialogTest : public RewardViewTest
{
protected:
    // Fills the catalogue for the ids in FiveGifts and the two texts that the balance-gain dialog
    // looks up by key. A test that wants other texts replaces the whole "En" sheet before it shows
    // a dialog.
    GiftDialogTest()
    {
        rewards.AddClothes(11, "Silk dress", 4, "Maison Rose", 120);
        rewards.AddHairGroup(30, "Long waves", {301, 302});
        rewards.AddSticker(5, "Heart", 15);
        rewards.localization->sheet["En"] = {{"Bank/ZUDARewardHeader", "Rewards!"}, {"Bank/ZUDARewardBody", "Spend them well"}};
        loop.Step();
    }

    // The dialog system, with the gift dialog's template when asked.
    void StartDialogs(bool withTemplate)
    {
        // Without the template the map stays empty, so the system has nothing to make a GiftDialog
        // from. That is how the adapter's failure test gets a show that fails.
        auto prefabs = std::make_shared<Framework::Dialogs::DialoguesPrefabMap>();
        if (withTemplate)
            prefabs->prefabs = {Framework::Dialogs::DialogPrefab::Of(GiftTemplates::Dialog())};
        // The installer gets its map and canvas before the container installs it, and the system
        // is resolved only after the container has started.
        Framework::Dialogs::SettingsDialogSystemInstaller installer;
        installer.settings = prefabs;
        installer.canvasPrefab = Framework::Dialogs::DialogCanvasTemplate::Create();
        container.Install(installer);
        container.Start();
        dialogs = container.Resolve<Framework::Dialogs::DialoguesSystem>();
    }
    // Expects the system to hand the dialog out at once, so callers first show it and run the
    // loop. It is the same dialog that was shown: hiding it is what completes the tasks the tests
    // wait for.
    GiftDialog& Shown()
    {
        auto got = dialogs->Get<GiftDialog>();
        EXPECT_TRUE(got.IsCompletedSuccessfully());
        return *got.Result();
    }

    // Null until StartDialogs has run; tests that make their dialog directly from the template
    // leave it so.
    std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialogs;
};

TEST_F(GiftDialogTest, FiveGiftsPlacedAsThePlayerSeesThem)
{
    GiftDialog& dialog = Make(GiftTemplates::Dialog());
    ASSERT_TRUE(dialog.Show(FiveGifts()).IsCompletedSuccessfully());
    // 150 frames of 16 ms are 2.4 seconds, long enough for the five gifts to appear one after
    // another and come to rest before the picture is compared.
    loop.Frames(150, 16);
    ASSERT_EQ(dialog.gridView->Active().size(), 5u);
    EXPECT_EQ(dialog.headerDescription->Text(), "Well done!");
    EXPECT_EQ(dialog.bodyDescription->Text(), "Here is what you won");
    // Three gifts above (the coins on the right, the diamonds upright in the middle, the dress on
    // the left) and the hair group and the three stickers below, neighbours tilted opposite ways,
    // under the header and body, over the collect button.
    EXPECT_TRUE(LooksLike("gift-dialog"));
}

// Two hides overlap here. The first sends the gifts flying and would fade only afterwards; the
// second, 50 ms later, clears the grid and fades at once. Neither cancels the other, so Close is
// raised once for each.
TEST_F(GiftDialogTest, ASecondHideWhileTheFirstRunsFadesAtOnceAndEachEndsOnItsOwn)
{
    GiftDialog& dialog = Make(GiftTemplates::Dialog());
    int closes = 0;
    auto listening = dialog.Close().AddListener([&] { ++closes; });
    ASSERT_TRUE(dialog.Show(FiveGifts()).IsCompletedSuccessfully());
    loop.Frames(150, 16);
    // Collecting must be enabled before the first hide. While gifts still appear, a collect
    // completes at once with nothing flying, and there would be no running flight for the second
    // hide to overtake.
    ASSERT_TRUE(dialog.gridView->CollectEnabled());
    auto collecting = dialog.WaitForCollect();
    EXPECT_FALSE(collecting.IsCompleted());

    const double start = Now();
    dialog.Hide();
    EXPECT_TRUE(collecting.IsCompletedSuccessfully()) << "collecting starts with the hide";
    // Five frames of 10 ms put the second hide 0.05 seconds after the first, which is the 0.05
    // added to the fade's length below.
    loop.Frames(5, 10);
    dialog.Hide();
    EXPECT_TRUE(dialog.gridView->Active().empty()) << "the second clears the grid as its fade begins";
    ASSERT_TRUE(loop.RunUntil([&] { return closes == 1; }, 300, 10));
    EXPECT_NEAR(Now() - start, 0.05 + GiftDialog::FadeSeconds, 0.03) << "the second's fade, at once";
    EXPECT_FALSE(dialog.GetGameObject().ActiveSelf());
    ASSERT_TRUE(loop.RunUntil([&] { return closes == 2; }, 300, 10)) << "the first ends in its own fade";
    // One more second of frames shows that no third close follows once both hides have ended.
    loop.Frames(100, 10);
    EXPECT_EQ(closes, 2);
    // The listener holds `closes` by reference, so it is removed before that local goes out of
    // scope.
    listening.Dispose();
}

TEST(RewardDialogGiftsTest, EachGainIsAGiftAndALoneGainAbove100MakesTwoPiles)
{
    struct Case
    {
        const char* name;
        std::vector<BalanceUpdateEvent> updates;
        std::vector<std::pair<Currency, int>> gifts;
    };
    // The split looks at the gain, not at the new balance: 10 to 260 is a gain of 250 and makes
    // 125 and 125. The first pile is the half rounded down and the second takes the rest, so 201
    // gives 100 and 101 and no coin is lost. Only gains count towards being alone, so a loss
    // beside a gain does not stop the split.
    const std::vector<Case> cases = {
        {"two gains in their order",
         {Update(Currency::Diamond, 0, 30), Update(Currency::Coin, 100, 600)},
         {{Currency::Diamond, 30}, {Currency::Coin, 500}}},
        {"250 alone: two halves", {Update(Currency::Coin, 10, 260)}, {{Currency::Coin, 125}, {Currency::Coin, 125}}},
        {"201 alone: 100 and the rest", {Update(Currency::Coin, 0, 201)}, {{Currency::Coin, 100}, {Currency::Coin, 101}}},
        {"150 alone stays one", {Update(Currency::Diamond, 0, 150)}, {{Currency::Diamond, 150}}},
        {"100 alone stays one", {Update(Currency::Coin, 0, 100)}, {{Currency::Coin, 100}}},
        {"a lone gain among losses is split", {Update(Currency::Diamond, 50, 20), Update(Currency::Coin, 0, 250)},
         {{Currency::Coin, 125}, {Currency::Coin, 125}}},
        {"losses and unchanged balances show nothing",
         {Update(Currency::Coin, 500, 200), Update(Currency::Diamond, 30, 30)},
         {}},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        std::vector<std::pair<Currency, int>> gifts;
        for (const GiftViewModel& gift : RewardDialog::GiftsOf(test.updates))
        {
            EXPECT_EQ(gift.Stars, -1);
            // The fallbacks are a currency that no case expects and an amount of 0, so a gift
            // lacking either value fails the comparison below with its case's name.
            gifts.emplace_back(gift.Reward.Currency.value_or(Currency::Tapjoy), gift.Reward.CurrencyAmount.value_or(0));
        }
        EXPECT_EQ(gifts, test.gifts);
    }
}

TEST_F(GiftDialogTest, TheBalanceGainDialogShowsItsTextsAndCompletesOnceClosed)
{
    StartDialogs(true);
    RewardDialog rewardDialog(dialogs, rewards.localization);
    // Coins going from 500 to 200 are a loss, so the dialog opens with its texts and an empty
    // grid. The two strings are keys, which the localization turns into the texts checked below.
    auto shown = rewardDialog.Show(std::vector<BalanceUpdateEvent>{Update(Currency::Coin, 500, 200)},
                                   "Bank/ZUDARewardHeader", "Bank/ZUDARewardBody");
    loop.Frames(20, 16);
    GiftDialog& dialog = Shown();
    EXPECT_TRUE(dialog.IsShowing());
    EXPECT_EQ(dialog.headerDescription->Text(), "Rewards!");
    EXPECT_EQ(dialog.bodyDescription->Text(), "Spend them well");
    EXPECT_TRUE(dialog.gridView->Active().empty()) << "only a loss: no gift";
    EXPECT_FALSE(shown.IsCompleted()) << "open until closed";
    dialog.Hide();
    // With no gift to fly, the hide is the fade alone. The task of RewardDialog::Show ends with
    // the close, not with the opening.
    EXPECT_NEAR(SecondsUntil(shown), GiftDialog::FadeSeconds, 0.03);
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
}

// The web marketplace's reward as the player sees it on the home screen: +40 diamonds and +10
// coins, the marketplace's credit going to 0 showing nothing.
TEST_F(GiftDialogTest, TheMarketplaceRewardAsThePlayerSeesIt)
{
    // Replaces the fixture's texts before the show, so that the picture carries the marketplace's
    // wording.
    rewards.localization->sheet["En"] = {{"Bank/ZUDARewardHeader", "Reward"},
                                         {"Bank/ZUDARewardBody", "Your marketplace reward has arrived."}};
    StartDialogs(true);
    RewardDialog rewardDialog(dialogs, rewards.localization);
    // Two of the three updates are gains, 60 - 20 = 40 diamonds and 110 - 100 = 10 coins, so
    // neither is a lone gain that could be split.
    auto shown = rewardDialog.Show(std::vector<BalanceUpdateEvent>{Update(Currency::Diamond, 20, 60),
                                                                   Update(Currency::Coin, 100, 110),
                                                                   Update(Currency::ZUDA, 40, 0)},
                                   "Bank/ZUDARewardHeader", "Bank/ZUDARewardBody");
    loop.Frames(150, 16);
    GiftDialog& dialog = Shown();
    ASSERT_EQ(dialog.gridView->Active().size(), 2u);
    EXPECT_TRUE(LooksLike("marketplace-reward-dialog"));
    EXPECT_FALSE(shown.IsCompleted()) << "open until closed";
}

TEST_F(GiftDialogTest, TheTransitionsAdapterShowsTheDialogAndWaitsForItsCollectAndClose)
{
    StartDialogs(true);
    RewardDialogs adapter(dialogs, Platform::DefaultLoggerShared());
    // With no dialog open the wait is over at once, so a transition that waits without having
    // shown anything is not held up.
    EXPECT_TRUE(adapter.WaitGiftDialogClose().IsCompletedSuccessfully()) << "nothing showing";
    auto shown = adapter.ShowGiftDialog(FiveGifts());
    // The adapter's show completes once the dialog is up, unlike RewardDialog::Show, which stays
    // open until the close. Collecting and closing therefore have waits of their own.
    ASSERT_GE(SecondsUntil(shown), 0.0);
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    GiftDialog& dialog = Shown();
    EXPECT_TRUE(dialog.IsShowing());
    // Both waits are taken before the hide, and 2.4 seconds of frames must not complete them: only
    // the hide does.
    auto collected = adapter.WaitForCollect();
    auto closed = adapter.WaitGiftDialogClose();
    loop.Frames(150, 16);
    EXPECT_FALSE(collected.IsCompleted());
    EXPECT_FALSE(closed.IsCompleted());
    dialog.Hide();
    // One step is enough for the first wait, because it ends when collecting starts and not when
    // the gifts have landed.
    loop.Step();
    EXPECT_TRUE(collected.IsCompletedSuccessfully());
    EXPECT_FALSE(closed.IsCompleted()) << "the gifts fly, then the dialog fades";
    // Strictly longer than the fade, since the flights come before it.
    ASSERT_GT(SecondsUntil(closed), GiftDialog::FadeSeconds);
    EXPECT_TRUE(closed.IsCompletedSuccessfully());
    EXPECT_FALSE(dialog.GetGameObject().ActiveSelf());
}

TEST_F(GiftDialogTest, TheAdapterLogsAShowThatFailsAndGoesOn)
{
    // Names the error that this test provokes on purpose, so that the logged failure counts as
    // expected.
    expectedErrors = {"GiftDialog"};
    StartDialogs(false);
    RewardDialogs adapter(dialogs, Platform::DefaultLoggerShared());
    auto shown = adapter.ShowGiftDialog(FiveGifts());
    ASSERT_TRUE(loop.RunUntil([&] { return shown.IsCompleted(); }, 50, 10));
    // The adapter keeps the failure to itself: its task succeeds, so a transition waiting for it
    // goes on, and the log entry is what remains of the error.
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_GE(CountLogged("Failed to show GiftDialog dialog"), 1);
}

} // namespace
} // namespace ViewTests
