// The currency bar of the top bar: the wallet's coins and diamonds counted on every change and
// flashed while they grow, the dim look of a low balance, the slide the screens ask for, the
// badge of the pending daily bonus or offer, and the tap that opens the bank.

#include "HomeScreenTestSupport.h"

#include "Platform/Engine/Instantiator.h"
#include "Support/Text/CultureScope.h"
#include "Views/Bank/BankDialog.h"
#include "Views/DressUp/TopBar/CurrencyBarTemplates.h"

namespace HomeScreenTests
{
namespace
{

using Drapo::Api::SpecialOffers::TimedSpecialOffer;
using Drapo::ApplicationLayer::CurrencyView::CurrencyViewState;
using Drapo::PresentationLayer::Views::DressUp::Views::TopBar::CurrenciesView;
using Drapo::PresentationLayer::Views::DressUp::Views::TopBar::CurrencyBarTemplates;
using Drapo::PresentationLayer::Views::DressUp::Views::TopBar::NotifierType;
using Drapo::Shared::Models::Balance::Currency;

// Each test sets the fake wallet, calls Make, then moves time on with Seconds and reads the bar
// back through the small helpers below. The fakes the tests poke (wallet, tutorial, currencyView,
// dailyBonus, offers) come from HomeScreenTest and are shared with the bar, so a change made
// before Make is its starting state and one made after is an update.
class CurrencyBarTest : public HomeScreenTest
{
protected:
    CurrencyBarTest()
    {
        // 10 + 500 lies above the low-balance limit, which the threshold test places at 400, so
        // the other tests start with the normal look.
        wallet->Set(Currency::Coin, 10);
        wallet->Set(Currency::Diamond, 500);
    }

    // Makes the bar under the test's canvas and runs the frame in which it starts.
    CurrenciesView& Make()
    {
        auto& object = Instantiator(container).InstantiateTemplate(CurrencyBarTemplates::Bar().GetTemplate(),
                                                                   &Root());
        bar = object.GetComponent<CurrenciesView>();
        // Without this frame the bar has not started, and the labels and the badge would be read
        // too early.
        loop.Step();
        return *bar;
    }
    void Seconds(double seconds)
    {
        // Adding 0.5 rounds to the nearest millisecond, so a product such as 0.3 * 1000 that lands
        // just under 300 still gives 300. Seconds(0.25) runs 25 frames of 10 ms.
        for (int ms = 0; ms < static_cast<int>(seconds * 1000.0 + 0.5); ms += 10)
            loop.Step(10);
    }
    std::string Coins() const { return bar->coinsLabel->Text(); }
    std::string Diamonds() const { return bar->diamondsLabel->Text(); }
    float X() const { return ViewTests::RectOf(bar->GetGameObject()).AnchoredPosition().x; }
    // The lookup goes by object name, so just one bar may be alive when it is read.
    Color Pill() const { return GameObject::Find("Content")->GetComponent<Image>()->Color(); }

    // The expected texts group thousands with a comma ("1,250"), so the culture is pinned instead
    // of taken from the machine.
    Support::ScopedCulture culture{"en-US"};
    // Null until Make has run; the helpers above dereference it without a check.
    CurrenciesView* bar = nullptr;
};

TEST_F(CurrencyBarTest, ShowsTheWalletAtOnceThenCountsEachChangeOfCoinsDiamondsAndKeysOnly)
{
    wallet->Set(Currency::Key, 3);
    Make();
    // A single frame has run, so the full amounts here mean that the first display skips the
    // count.
    EXPECT_EQ(Coins(), "<sprite=0 tint><color=#FFFFFF>10</color>");
    EXPECT_EQ(Diamonds(), "<sprite=1 tint><color=#FFFFFF>500</color>");
    EXPECT_EQ(bar->ShownKeys(), 3);

    wallet->Set(Currency::Key, 5);
    wallet->Set(Currency::IronSource, 99); // a partner credit: not the bar's
    // A little longer than the one-second count, so the amounts read below are final.
    Seconds(1.1);
    EXPECT_EQ(bar->ShownKeys(), 5);
    EXPECT_EQ(bar->ShownCash(), 10);
    EXPECT_EQ(bar->ShownDiamonds(), 500);
}

TEST_F(CurrencyBarTest, AGainCountsUpInTheIncreaseColourForOneSecondThenFadesToWhiteInHalfOne)
{
    Make();
    wallet->Set(Currency::Coin, 1250);
    // Half of the count from 10 to 1250. The exact amount is left open, so the test does not
    // depend on the easing.
    Seconds(0.5);
    EXPECT_GT(bar->ShownCash(), 10);
    EXPECT_LT(bar->ShownCash(), 1250);
    EXPECT_EQ(bar->CashColor(), bar->cashIncreaseColor);
    EXPECT_EQ(bar->DiamondsColor(), Color::White());
    Seconds(0.5);
    EXPECT_EQ(bar->ShownCash(), 1250);
    // One second in, the count has just ended and the fade has not visibly begun: the final amount
    // still has the full increase colour.
    EXPECT_EQ(Coins(), "<sprite=0 tint><color=#FFD64D>1,250</color>");
    // 1.25 s after the gain is the middle of the half-second fade, so the colour must equal
    // neither end.
    Seconds(0.25);
    EXPECT_NE(bar->CashColor(), Color::White()); // fading
    EXPECT_NE(bar->CashColor(), bar->cashIncreaseColor);
    // 1.55 s in total, just past the 1.5 s that count and fade take together.
    Seconds(0.3);
    EXPECT_EQ(bar->CashColor(), Color::White());
    EXPECT_EQ(Coins(), "<sprite=0 tint><color=#FFFFFF>1,250</color>");

    // A loss counts down in the colour it has.
    wallet->Set(Currency::Diamond, 40);
    Seconds(0.5);
    EXPECT_GT(bar->ShownDiamonds(), 40);
    EXPECT_LT(bar->ShownDiamonds(), 500);
    EXPECT_EQ(bar->DiamondsColor(), Color::White());
    Seconds(0.6);
    EXPECT_EQ(Diamonds(), "<sprite=1 tint><color=#FFFFFF>40</color>");
}

TEST_F(CurrencyBarTest, ANewBalanceDuringACountTakesOverFromTheAmountReached)
{
    Make();
    wallet->Set(Currency::Coin, 1000);
    Seconds(0.5);
    // Read before the new balance arrives, as the upper limit for the next frame: a count that
    // began again from 1000, or went on rising, would exceed it.
    const int reached = bar->ShownCash();
    wallet->Set(Currency::Coin, 200);
    loop.Step(10);
    EXPECT_LE(bar->ShownCash(), reached);
    // The first count would have had half a second left. Waiting past its end shows that it no
    // longer writes its 1000 over the 200.
    Seconds(1.1);
    EXPECT_EQ(bar->ShownCash(), 200); // not pulled back up by the first count
}

TEST_F(CurrencyBarTest, CoinsAndDiamondsUpToTheThresholdHoldTheLowBalanceLook)
{
    struct Case
    {
        int coins;
        int diamonds;
        bool low;
    };
    // The limit applies to the sum: 300 + 100 = 400 is still low, 301 + 100 = 401 is not. The last
    // pair adds up to 4,000,000,000, more than a 32-bit int holds; a wrapped, negative sum would
    // wrongly look low.
    const Case cases[] = {{300, 100, true}, {301, 100, false}, {0, 0, true}, {2'000'000'000, 2'000'000'000, false}};
    for (const Case& c : cases)
    {
        wallet->Set(Currency::Coin, c.coins);
        wallet->Set(Currency::Diamond, c.diamonds);
        Make();
        EXPECT_EQ(bar->VisualsEnabled(), !c.low) << c.coins << " + " << c.diamonds;
        // Gives the pill time to reach its colour; the flag above is already right after the first
        // frame.
        Seconds(0.3);
        // The normal colour is compared exactly, while the low look just has to differ from it.
        EXPECT_EQ(Pill() != (Color{0.22f, 0.13f, 0.2f, 0.92f}), c.low) << c.coins << " + " << c.diamonds;
        // Pill finds its object by name, so the old bar must be gone before the next case makes
        // another.
        Object::DestroyImmediate(bar->GetGameObject());
        loop.Step();
    }
    // A gain that passes it releases the look during the count.
    wallet->Set(Currency::Coin, 300);
    wallet->Set(Currency::Diamond, 100);
    Make();
    wallet->Set(Currency::Coin, 301);
    Seconds(1.1);
    EXPECT_TRUE(bar->VisualsEnabled());
}

TEST_F(CurrencyBarTest, DuringTheTutorialAZeroBalanceHidesItsLabel)
{
    wallet->Set(Currency::Coin, 0);
    Make();
    EXPECT_TRUE(bar->coinsLabel->GetGameObject().ActiveSelf()); // outside the tutorial
    // Switching the tutorial on does not touch the labels by itself; the diamond change below
    // triggers the update, which hides the unchanged zero coins as well.
    tutorial->available = true;
    wallet->Set(Currency::Diamond, 0);
    Seconds(1.1);
    EXPECT_FALSE(bar->coinsLabel->GetGameObject().ActiveSelf());
    EXPECT_FALSE(bar->diamondsLabel->GetGameObject().ActiveSelf());
    wallet->Set(Currency::Coin, 5);
    // A tenth of the count is enough: the label returns while the amount is still rising.
    Seconds(0.1);
    EXPECT_TRUE(bar->coinsLabel->GetGameObject().ActiveSelf());
}

TEST_F(CurrencyBarTest, SlidesOutAtOnceOrOverAThirdOfASecondAndIgnoresARepeatedState)
{
    Make();
    const float width = CurrencyBarTemplates::Width;
    EXPECT_EQ(X(), 0.0f);
    currencyView->StateUpdate(CurrencyViewState::Hide);
    // No frame runs between the request and this check, so Hide has to move the bar inside the
    // call.
    EXPECT_EQ(X(), width);

    currencyView->StateUpdate(CurrencyViewState::OnlyCoins);
    Seconds(0.15);
    EXPECT_GT(X(), 0.0f);
    EXPECT_LT(X(), width);
    // 0.15 + 0.2 = 0.35 s, just over the third of a second that the slide takes.
    Seconds(0.2);
    EXPECT_EQ(X(), 0.0f);

    currencyView->StateUpdate(CurrencyViewState::HideAnimated);
    Seconds(0.15);
    const float halfway = X();
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, width);
    currencyView->StateUpdate(CurrencyViewState::HideAnimated); // does not restart the slide
    // Again 0.35 s from the first request. Had the repeated one restarted the slide at 0.15 s, it
    // would end near 0.48 s and the bar would still be short of its width here.
    Seconds(0.2);
    EXPECT_EQ(X(), width);

    // A label update in the hidden state leaves the bar where it is.
    wallet->Set(Currency::Coin, 20);
    Seconds(1.1);
    EXPECT_EQ(X(), width);
}

TEST_F(CurrencyBarTest, TheBadgeShowsThePendingNotifierOfHighestPriorityAndOnATieTheFirst)
{
    Make();
    EXPECT_EQ(bar->ShownNotifier(), NotifierType::None);
    EXPECT_FALSE(bar->notifierIcon->GetGameObject().ActiveSelf());

    dailyBonus->available.SetValue(true);
    EXPECT_EQ(bar->ShownNotifier(), NotifierType::Daily);
    EXPECT_TRUE(bar->notifierIcon->GetGameObject().ActiveSelf());
    EXPECT_EQ(bar->notifierBackground->Color(), bar->notifierPresets.at(NotifierType::Daily).BackgroundColor);

    TimedSpecialOffer withProduct;
    withProduct.StoreProductId = "pack.offer";
    TimedSpecialOffer noProduct;
    // Copied from the offer that has a product, so the one-time configuration is the sole reason
    // it is passed over.
    TimedSpecialOffer oneTime = withProduct;
    oneTime.Config.OneTimeOffer.emplace(std::string("pack.first"), 0, true);
    offers->offers.OnNext({noProduct, oneTime});
    EXPECT_EQ(bar->ShownNotifier(), NotifierType::Daily); // neither counts
    offers->offers.OnNext({noProduct, withProduct});
    EXPECT_EQ(bar->ShownNotifier(), NotifierType::Offer); // priority 2 over 1
    dailyBonus->available.SetValue(false);
    EXPECT_EQ(bar->ShownNotifier(), NotifierType::Offer);
    offers->offers.OnNext({});
    EXPECT_EQ(bar->ShownNotifier(), NotifierType::None);
    EXPECT_FALSE(bar->notifierIcon->GetGameObject().ActiveSelf());

    // Equal priorities: the one that became pending first stays.
    bar->notifierPresets.at(NotifierType::Offer).Priority = 1;
    offers->offers.OnNext({withProduct});
    dailyBonus->available.SetValue(true);
    EXPECT_EQ(bar->ShownNotifier(), NotifierType::Offer);
    // Withdrawing the offer gives up its place: when it returns, the daily bonus has been pending
    // longer and wins the tie.
    offers->offers.OnNext({});
    offers->offers.OnNext({withProduct});
    EXPECT_EQ(bar->ShownNotifier(), NotifierType::Daily);
}

// A bare dialog without any of the bank's content; its object name is what bankShows searches for.
TypedTemplate<Drapo::PresentationLayer::Views::Bank::BankDialog> BankTemplate()
{
    return TypedTemplate<Drapo::PresentationLayer::Views::Bank::BankDialog>(Template::WithTransform<RectTransform>(
        "BankDialog", [](GameObject& root) { root.AddComponent<Drapo::PresentationLayer::Views::Bank::BankDialog>(); }));
}

TEST_F(CurrencyBarTest, ATapOpensTheBankWithATouchOnlyWhenItIsLoadedUnlockedAndNotShowing)
{
    dialogPrefabs->prefabs.push_back(Framework::Dialogs::DialogPrefab::Of(BankTemplate()));
    Make();
    const auto tap = [&]
    {
        Tap(ViewTests::RectOf(bar->GetGameObject()));
        // Ten frames leave the dialog time to open before the test looks for it.
        loop.Frames(10, 16);
    };
    const auto bankShows = []
    {
        // The object does not exist until the bank is first opened, hence the null check.
        GameObject* bank = GameObject::Find("BankDialog");
        return bank != nullptr && bank->ActiveInHierarchy();
    };

    tap(); // the bank's catalogue is not loaded
    // Locked before the catalogue is marked as loaded, so the lock alone refuses the second tap.
    bankButton->disableInteract = true;
    bankCurrency->modelInitialized = true;
    tap(); // locked
    EXPECT_EQ(vibration->touches, 0);
    EXPECT_FALSE(bankShows());

    bankButton->disableInteract = false;
    tap();
    EXPECT_EQ(vibration->touches, 1);
    EXPECT_TRUE(bankShows());
    tap(); // already showing
    EXPECT_EQ(vibration->touches, 1);
}

} // namespace
} // namespace HomeScreenTests
