// The bank and its two small dialogs: the bank's one open event per opening and its scroll back
// to the top, the exchange packs on their cards (a reused card holding one handler), a tapped
// pack confirmed in the player's language and exchanged by the server (or the out-of-cash notice
// when the wallet cannot pay), the close listeners told in order while the handler follows the
// boot's dialog, the notice leading to the bank, the purchase dialog's two modes, the free
// diamonds' video button under the packs; and the frames the player sees.

#include "Framework/Shop/ShopItem.h"
#include "Platform/Text/Formatter.h"
#include "Services/Localization/GlossoLocalizationService.h"
#include "Support/BankViewServices.h"
#include "Support/RewardViewTestSupport.h"
#include "Views/Bank/BankDialogHandler.h"
#include "Views/Bank/ExchangeItemsView.h"
#include "Views/Common/TemplateParts.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ViewTests
{
namespace
{

using Drapo::Api::Bank::ExchangePackList;
using Drapo::PresentationLayer::Presenters::Bank::ExchangePresenter;
using Drapo::PresentationLayer::Views::Bank::BankDialog;
using Drapo::PresentationLayer::Views::Bank::BankDialogHandler;
using Drapo::PresentationLayer::Views::Bank::ExchangeItem;
using Drapo::PresentationLayer::Views::Bank::ExchangeItemsView;
using Drapo::PresentationLayer::Views::Bank::PurchaseDialog;
using Drapo::PresentationLayer::Views::Common::Dialogs::OutOfCashDialog;
using Drapo::Shared::Models::Balance::MerchandiseModel;

// The first currency and number are what the player gives, the second pair what he gets: Pack(1,
// Coin, 1000, Diamond, 10) is 1000 coins for 10 diamonds.
MerchandiseModel Pack(int id, Currency paid, int price, Currency received, int amount)
{
    MerchandiseModel pack;
    pack.Id = id;
    pack.Currency = paid;
    pack.Price = price;
    pack.MerchandiseCurrency = received;
    pack.MerchandiseAmount = amount;
    return pack;
}

// The tests pick packs by position, so the order counts. The first costs exactly the 1000 coins
// the exchange test puts in the wallet, and the second, at 4500, is beyond it.
const std::vector<MerchandiseModel> FourPacks = {
    Pack(1, Currency::Coin, 1000, Currency::Diamond, 10), Pack(2, Currency::Coin, 4500, Currency::Diamond, 50),
    Pack(3, Currency::Key, 5, Currency::Diamond, 20), Pack(4, Currency::Coin, 120, Currency::Diamond, 1)};

// Wraps the packs in the reply the bank's pack list is initialized from, with nothing but the
// merchandise filled in.
Drapo::Shared::Models::Users::Responses::InitializationResponse Reply(const std::vector<MerchandiseModel>& packs)
{
    Drapo::Shared::Models::Users::Responses::InitializationResponse reply;
    reply.Merchandises = packs;
    return reply;
}

// Listeners made over the same vector write their names into it, so its contents give both the
// number of closes and the order in which the listeners were told.
class CountingCloses final : public Drapo::Api::Bank::IBankDialogCloseListener
{
public:
    CountingCloses(std::string name, std::vector<std::string>& journal, bool fails = false)
        : _name(std::move(name)), _journal(journal), _fails(fails)
    {
    }
    void BankDialogClose() override
    {
        // The name is written before the throw, so a failing listener still shows that it was
        // reached.
        _journal.push_back(_name);
        if (_fails)
            throw std::runtime_error("listener failed");
    }

private:
    std::string _name;
    // Held by reference: the vector must outlive the listener, so the tests declare it before the
    // handler that owns the listeners.
    std::vector<std::string>& _journal;
    bool _fails;
};

// Something to buy, made through the base's own constructors: TestItem(Currency::Coin, 150) costs
// 150 coins.
class TestItem final : public Framework::Shop::ShopItem
{
public:
    using ShopItem::ShopItem;
    std::string TypeName() const override { return "Item"; }
};

// Runs the real dialogs through the dialog system over faked bank services. Showing and hiding
// take frames, so a test lets them run with Settle() before it looks at the outcome, or looks at
// once when the point is what happens at the tap itself.
class BankDialogTest : public RewardViewTest
{
protected:
    BankDialogTest()
    {
        // The services must be bound before the container starts, and the dialog system is
        // resolved after that.
        bank.BindInto(container, *rewards.pools, rewards.localization, Support::EngineLoop::StartUtc(), loop.Clock());
        container.Start();
        dialogs = container.Resolve<Framework::Dialogs::DialoguesSystem>();
        // Placeholders are filled by number: in the exchange message {0} and {1} are the price and
        // its currency, {2} and {3} the amount and currency received. Coin, gem and key each have
        // a singular and a plural entry.
        rewards.localization->sheet["En"] = {{"UI/ConfirmPurchase", "Confirm purchase"},
                                             {"UI/ExchangeMessage", "Exchange {0} {1} for {2} {3}?"},
                                             {"UI/Confirm", "Confirm"},
                                             {"UI/Cancel", "Cancel"},
                                             {"Common/Coin", "coin"},
                                             {"Common/Coins", "coins"},
                                             {"Common/Gem", "gem"},
                                             {"Common/Gems", "gems"},
                                             {"Common/Key", "key"},
                                             {"Common/Keys", "keys"},
                                             {"UI/OutOfMoney", "Out of money"},
                                             {"Bank/OutOfCashMessage", "Get more in the bank!"},
                                             {"UI/PurchaseTitle", "Purchase"},
                                             {"Bank/ExchangeCoinsMessage", "Get the missing {0} coins for {1} gems?"},
                                             {"Bank/PurchaseGemsMessage", "Get {0} more gems to buy this item."},
                                             {"UI/FreeDiamonds", "Free diamonds"},
                                             {"UI/WatchVideo", "Watch a video"},
                                             {"UI/NextVideoIn", "Next video in"},
                                             {"Bank/FreeGemsButton", "Free gems"}};
    }
    // The dialogs are cleared in the body, while the fake services they work with are still alive
    // as members.
    ~BankDialogTest() override { dialogs->ClearAll(); }

    // Expects the dialog to be ready without waiting and reads the result straight away. The tests
    // also use it to look at a dialog opened by the code under test, counting on the system to
    // hand back that same dialog.
    template <typename T> T& Dialog()
    {
        auto got = dialogs->Get<T>();
        EXPECT_TRUE(got.IsCompletedSuccessfully());
        return *got.Result().Get();
    }
    // Does not wait for the task of Show() but runs forty frames, enough for the dialog to slide
    // in. A test that needs packs initializes them before calling this.
    BankDialog& OpenBank()
    {
        auto& dialog = Dialog<BankDialog>();
        dialog.Show().Forget();
        Frames(40);
        return dialog;
    }
    // Reads the cards from the hierarchy at the moment of the call, so a list taken earlier has to
    // be fetched again after the bank was reopened or its packs changed.
    std::vector<ExchangeItem*> Items(BankDialog& dialog)
    {
        return dialog.GetGameObject().GetComponentsInChildren<ExchangeItem>();
    }
    void Settle() { Frames(40); }

    BankViewServices bank;
    std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialogs;
};

// Uses the localization service's own English sheet instead of the fixture's, so the entries are
// checked along with the choice between singular and plural.
TEST(ExchangeMessageTest, NamesEachCurrencyForItsCountFromTheEnglishSheet)
{
    Framework::Localization::GlossoLocalizationService english;
    english.Initialize();
    struct Case
    {
        MerchandiseModel pack;
        std::string message;
    };
    // Counts above one take the plural; 1 and also 0 take the singular, hence "0 gem". Tapjoy and
    // IronSource read the same for any count. The last pack's currencies have no name, and the
    // empty places leave two spaces after the 5 and one before the question mark.
    const std::vector<Case> cases = {
        {Pack(1, Currency::Coin, 1000, Currency::Diamond, 10), "Exchange 1000 coins for 10 gems?"},
        {Pack(2, Currency::Coin, 1, Currency::Diamond, 1), "Exchange 1 coin for 1 gem?"},
        {Pack(3, Currency::Key, 2, Currency::Diamond, 2), "Exchange 2 keys for 2 gems?"},
        {Pack(4, Currency::Key, 1, Currency::Diamond, 0), "Exchange 1 key for 0 gem?"},
        {Pack(5, Currency::Diamond, 3, Currency::Coin, 300), "Exchange 3 gems for 300 coins?"},
        {Pack(6, Currency::Tapjoy, 2, Currency::IronSource, 2), "Exchange 2 Tapjoy for 2 IronSource?"},
        {Pack(7, Currency::ZUDA, 5, Currency::TapResearch, 1), "Exchange 5  for 1 ?"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.message);
        EXPECT_EQ(ExchangePresenter::ExchangeMessage(english, test.pack), test.message);
    }
}

// Goes through three openings with one handler: an ordinary one, one asked for twice, and one
// after a reboot. The event count and the list of closes are running totals, so each check builds
// on those before it.
TEST_F(BankDialogTest, AnOpeningSendsOneOpenEventScrollsToTheTopAndTheCloseTellsTheListenersInOrder)
{
    std::vector<std::string> closes;
    BankDialogHandler handler(dialogs, {std::make_shared<CountingCloses>("first", closes),
                                        std::make_shared<CountingCloses>("second", closes)});
    Platform::Task<> attached = handler.InitializeAsync();
    // The handler attaches to the dialog within the call, so it is already listening when the bank
    // opens below.
    ASSERT_TRUE(attached.IsCompletedSuccessfully());

    BankDialog& dialog = OpenBank();
    EXPECT_TRUE(dialog.IsShowing());
    // 0 is the bottom of the list and 1 the top. Moving to the bottom makes a return to the top
    // visible.
    dialog.scrollRect->SetVerticalNormalizedPosition(0.0f);
    // Again while showing, and again while it slides in after a hide: one event each opening.
    dialog.Show().Forget();
    Settle();
    EXPECT_EQ(bank.events->calls.Count("TrackOpenShop"), 1);
    // Still at the bottom: asking to show a bank that is already showing must not move the
    // player's place in the list.
    EXPECT_NEAR(dialog.scrollRect->VerticalNormalizedPosition(), 0.0f, 1e-3f);

    dialog.Hide();
    Settle();
    EXPECT_FALSE(dialog.IsShowing());
    EXPECT_EQ(closes, (std::vector<std::string>{"first", "second"}));
    dialog.Show().Forget();
    dialog.Show().Forget();
    Settle();
    // Two in all, one for each opening, though Show() has been called four times by now.
    EXPECT_EQ(bank.events->calls.Count("TrackOpenShop"), 2);
    EXPECT_NEAR(dialog.scrollRect->VerticalNormalizedPosition(), 1.0f, 1e-3f) << "back at the top";

    // A reboot detaches the handler; the next boot's initialization attaches it again.
    handler.OnAppReboot();
    // After the reboot the handler has let go of its dialog, so the close that follows reaches no
    // listener and the total stays at 2.
    EXPECT_EQ(handler.Dialog(), nullptr);
    dialog.Hide();
    Settle();
    EXPECT_EQ(closes.size(), 2u);
    handler.InitializeAsync().Forget();
    dialog.Show().Forget();
    Settle();
    dialog.Hide();
    Settle();
    // Two more closes and not four: the second initialization left one subscription on the dialog,
    // so each listener heard this close once.
    EXPECT_EQ(closes.size(), 4u);
}

TEST_F(BankDialogTest, AFailingCloseListenerStopsTheRound)
{
    std::vector<std::string> closes;
    // The listener's exception does not come out in the test body; its text is announced here as
    // an error this test provokes on purpose.
    expectedErrors.push_back("listener failed");
    BankDialogHandler handler(dialogs, {std::make_shared<CountingCloses>("first", closes, true),
                                        std::make_shared<CountingCloses>("second", closes)});
    handler.InitializeAsync().Forget();
    BankDialog& dialog = OpenBank();
    dialog.Hide();
    Settle();
    // The listeners are told one after another and the first failure ends the round, so "second"
    // is missing from the list.
    EXPECT_EQ(closes, std::vector<std::string>{"first"});
}

// Checks the cards on first opening, on reopening, and then with an empty and a null list. The
// cards must come in the order of the reply, since they are compared with FourPacks index by
// index.
TEST_F(BankDialogTest, ThePacksShowInOrderOnTheirCardsAndAnEmptyListHidesTheHeading)
{
    bank.packs->Initialize(Reply(FourPacks));
    BankDialog& dialog = OpenBank();
    auto items = Items(dialog);
    ASSERT_EQ(items.size(), 4u);
    for (std::size_t index = 0; index < items.size(); ++index)
    {
        SCOPED_TRACE(index);
        const MerchandiseModel& pack = FourPacks[index];
        EXPECT_EQ(items[index]->Model()->Id, pack.Id);
        const auto& reward = items[index]->rewardCard->Reward();
        ASSERT_TRUE(reward);
        EXPECT_EQ(reward->Currency, pack.MerchandiseCurrency);
        EXPECT_EQ(reward->CurrencyAmount, pack.MerchandiseAmount);
        // The number is searched for inside the label, with its thousands grouped as {0:N0} writes
        // them, so whatever else the label holds does not matter.
        EXPECT_NE(items[index]->price->priceLabel->Text().find(Platform::Text::Format("{0:N0}", pack.Price)), std::string::npos);
    }
    auto* list = dialog.GetGameObject().GetComponentInChildren<ExchangeItemsView>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->heading->ActiveSelf());

    // Shown again (the bank closed and opened): the same cards, one handler each.
    dialog.Hide();
    Settle();
    OpenBank();
    // Fetched again after the reopening, then checked for a single handler on each card. A card
    // that kept its old handler and gained another would answer one tap with two confirmations.
    items = Items(dialog);
    ASSERT_EQ(items.size(), 4u);
    for (auto* item : items)
        EXPECT_EQ(item->Click().ListenerCount(), 1u);
    items[0]->button->OnClick().Invoke();
    EXPECT_EQ(bank.popups->confirms.size(), 1u) << "one tap, one confirmation";

    // An empty list takes the cards and the heading away. The null list after it must be accepted
    // as well and leave the heading hidden.
    list->Show(std::make_shared<const std::vector<MerchandiseModel>>());
    EXPECT_FALSE(list->heading->ActiveSelf());
    EXPECT_TRUE(Items(dialog).empty());
    list->Show(nullptr);
    EXPECT_FALSE(list->heading->ActiveSelf());
}

// Takes two packs through the same path of tap, confirmation and answer. The wallet is checked
// after the answer, and what it holds decides between a server call and the notice. The coins stay
// at 1000 throughout, as the dialog takes nothing from them itself.
TEST_F(BankDialogTest, AConfirmedPackIsExchangedByTheServerOrOpensTheNoticeWhenTheWalletCannotPay)
{
    bank.packs->Initialize(Reply(FourPacks));
    // Exactly the price of the first pack, so the test stands on the border where the wallet still
    // passes.
    bank.wallet->Set(Currency::Coin, 1000);
    BankDialog& dialog = OpenBank();
    auto items = Items(dialog);
    ASSERT_EQ(items.size(), 4u);

    // The price equal to the balance passes the wallet's test; the server decides.
    items[0]->button->OnClick().Invoke();
    ASSERT_EQ(bank.popups->confirms.size(), 1u);
    EXPECT_EQ(bank.popups->confirms[0].title, "Confirm purchase");
    EXPECT_EQ(bank.popups->confirms[0].message, "Exchange 1000 coins for 10 gems?");
    EXPECT_EQ(bank.popups->confirms[0].accept.Title, "Confirm");
    EXPECT_EQ(bank.popups->confirms[0].cancel.Title, "Cancel");
    EXPECT_EQ(bank.vibration->touches, 1);
    // The tap on the pack is tracked with its id as soon as the confirmation is up, before the
    // player has answered it.
    EXPECT_EQ(bank.events->calls.All(), (std::vector<std::string>{"TrackOpenShop()", "TrackShopClickExchange(1)"}));
    // The popup fake keeps the confirmation, so the same one can be cancelled first and accepted
    // afterwards.
    bank.popups->Cancel();
    EXPECT_TRUE(bank.server->calls.Empty()) << "a cancel does nothing";
    bank.popups->Accept();
    EXPECT_EQ(bank.server->calls.All(), std::vector<std::string>{"BuyMerchandise(1)"});
    EXPECT_EQ(bank.wallet->GetAmountOf(Currency::Coin), 1000) << "nothing is charged here";

    // A refusal ends the exchange without its tracking.
    bank.server->purchases[0].TrySetException(std::make_exception_ptr(std::runtime_error("Not enough Coin")));
    // Lets the refused exchange run on to its end, so the missing event below is a result and not
    // just a matter of time.
    Step();
    EXPECT_EQ(bank.events->calls.Count("TrackShopExchange"), 0);
    EXPECT_EQ(bank.wallet->GetAmountOf(Currency::Coin), 1000);

    // Dearer than the wallet: the notice, no call.
    items[1]->button->OnClick().Invoke();
    // 4500 coins against the 1000 in the wallet: the accepted pack stops at the wallet's check.
    // The server's count stays at the 1 left by the first pack.
    bank.popups->Accept();
    Settle();
    EXPECT_EQ(bank.server->calls.Count("BuyMerchandise"), 1);
    EXPECT_TRUE(Dialog<OutOfCashDialog>().IsShowing());
}

TEST_F(BankDialogTest, TheNoticesBankButtonHidesItBeforeTheBankShows)
{
    auto& notice = Dialog<OutOfCashDialog>();
    notice.Show().Forget();
    Settle();
    ASSERT_TRUE(notice.IsShowing());
    EXPECT_TRUE(notice.fade->ActiveSelf());
    bool hiddenFirst = false;
    auto hook = Dialog<BankDialog>().Close().AddListener([] {});
    notice.bankButton->OnClick().Invoke();
    // Read straight after the tap with no frame in between, so the notice has to start hiding
    // within the click itself and not once the bank has come up.
    hiddenFirst = !notice.fade->ActiveSelf();
    EXPECT_TRUE(hiddenFirst) << "the notice goes at the tap";
    Settle();
    EXPECT_FALSE(notice.GetGameObject().ActiveSelf());
    EXPECT_TRUE(Dialog<BankDialog>().IsShowing());
    hook.Dispose();
}

// Shows the same dialog twice with different items. What the wallet lacks decides the mode:
// missing coins are offered for gems, missing gems are offered as packs to buy. Hiding drops the
// presenter, so the second item is worked out afresh.
TEST_F(BankDialogTest, ThePurchaseDialogsGetHidesAtOnceAndAPackWaitsBehindTheLoader)
{
    // Exchange mode: 100 coins short, diamonds enough.
    bank.wallet->Set(Currency::Coin, 50);
    bank.wallet->Set(Currency::Diamond, 500);
    // The item costs 150 and the wallet has 50, so 100 coins are missing. At 2 gems a coin that
    // makes 200, which the 500 diamonds cover.
    bank.rates->rate = 2;
    auto& dialog = Dialog<PurchaseDialog>();
    dialog.Show(std::make_shared<TestItem>(Currency::Coin, 150)).Forget();
    Settle();
    ASSERT_NE(dialog.Presenter(), nullptr);
    EXPECT_TRUE(dialog.get->GetGameObject().ActiveSelf());
    EXPECT_EQ(dialog.message->Text(), "Get the missing 100 coins for 200 gems?") << "coins first, gems second";
    EXPECT_EQ(dialog.title->Text(), "Purchase");
    dialog.get->OnClick().Invoke();
    EXPECT_FALSE(dialog.IsShowing()) << "hidden at the tap";
    EXPECT_EQ(dialog.Presenter(), nullptr);
    // 150 is the item's price and 100 the missing part; the gems are not in the call.
    EXPECT_EQ(bank.checkoutRouter->calls.All(), std::vector<std::string>{"Exchange(null, 150, 100)"});
    Settle();
    EXPECT_FALSE(dialog.GetGameObject().ActiveSelf());

    // Purchase mode: a new presenter works out the new item; a pack waits behind the loader.
    Drapo::ApplicationLayer::Bank::BankPurchaseModel pack;
    // The second item costs 900 diamonds and the wallet has 500, so 400 are missing and a pack of
    // 600 is enough.
    pack.Amount = 600;
        bank.checkoutIap->packs = {pack};
    // Keeps the store's purchase open until the test gives it a result. Without it there would be
    // no waiting time in which to see the loader.
    bank.store->pending.emplace();
    dialog.Show(std::make_shared<TestItem>(Currency::Diamond, 900)).Forget();
    Settle();
    EXPECT_FALSE(dialog.get->GetGameObject().ActiveSelf());
    EXPECT_EQ(dialog.message->Text(), "Get 400 more gems to buy this item.");
    ASSERT_EQ(dialog.purchase->Items().size(), 1u);
    dialog.purchase->Items()[0]->button->OnClick().Invoke();
    Settle();
    auto& loader = Dialog<Drapo::PresentationLayer::Views::Common::Dialogs::WaitingFullScreenLoader>();
    EXPECT_TRUE(loader.IsShowing());
    // While the store has not answered, the purchase dialog stays up behind the loader.
    EXPECT_TRUE(dialog.IsShowing());
    EXPECT_EQ(bank.store->calls.All(), std::vector<std::string>{"Purchase(600)"});
    bank.store->pending->TrySetResult(nullptr); // not granted
    Settle();
    EXPECT_FALSE(loader.IsShowing());
    // The loader and the dialog both go once the answer is in, even though nothing was granted.
    EXPECT_FALSE(dialog.IsShowing());
}

// Takes the video button through the whole bank: the wait it starts has to go on while the dialog
// is closed, and reopening must not make the button active early.
TEST_F(BankDialogTest, TheFreeDiamondsButtonUnderThePacksAsksForTheBanksVideoAndWaitsAcrossAReopening)
{
    using Drapo::PresentationLayer::Presenters::Advertising::RewardedVideoStateType;
    using Drapo::PresentationLayer::Views::Advertising::FreeDiamondsBlock;
    using EventType = Framework::Advertising::AdvertisingService::RewardedVideoEventType;
    BankDialog& dialog = OpenBank();
    auto* block = dialog.GetGameObject().GetComponentInChildren<FreeDiamondsBlock>();
    ASSERT_NE(block, nullptr);
    auto& view = *block->rewardedVideoView;
    EXPECT_EQ(view.State(), RewardedVideoStateType::Active);
    EXPECT_TRUE(block->text->ActiveSelf());

    Tap(Drapo::PresentationLayer::Views::Common::TemplateParts::RectOf(view.GetGameObject()));
    EXPECT_EQ(bank.adsProvider->calls.Of("ShowAd"), std::vector<std::string>{"ShowAd(BankFreeDiamonds, Bank, IronSource)"});
    bank.adsProvider->changes.OnNext({EventType::Opened, "BankFreeDiamonds"});
    bank.adsProvider->changes.OnNext({EventType::Closed, "BankFreeDiamonds"});
    EXPECT_EQ(view.State(), RewardedVideoStateType::Inactive);

    // Closed and opened again 20 s later: still waiting, the rest of the minute on the timer.
    dialog.Hide();
    Settle();
    // The time passes in a single long step while the bank is hidden, so the countdown has to be
    // worked out from the clock and cannot rest on being ticked each second.
    Step(20000);
    OpenBank();
    EXPECT_EQ(view.State(), RewardedVideoStateType::Inactive);
    // 60 less the 20 seconds would be 40; the frames run by Settle() and OpenBank() take time too,
    // so the timer already shows 39.
    EXPECT_EQ(view.timerTextSettings.text->Text(),
              "Next video in<color=#FFD600> " + bank.convertor->ConvertTimeForBank(39, true, true, true, true) + "</color>");
    Tap(Drapo::PresentationLayer::Views::Common::TemplateParts::RectOf(view.GetGameObject()));
    EXPECT_EQ(bank.adsProvider->calls.Count("ShowAd"), 1) << "ignored while waiting";
}

// Each dialog is hidden and settled before the next one is shown, so a picture holds one dialog.
// The wallet is set as in the purchase test, which makes the same two items lead to the exchange
// mode and the packs mode.
TEST_F(BankDialogTest, TheBankWithFourPacksTheConfirmationTheNoticeAndThePurchaseDialogLookRight)
{
    bank.packs->Initialize(Reply(FourPacks));
    bank.wallet->Set(Currency::Coin, 50);
    bank.wallet->Set(Currency::Diamond, 500);
    BankDialog& dialog = OpenBank();
    // Thirty frames more than an opening normally gets, so that the picture is taken with the
    // cards at rest.
    Frames(30);
    EXPECT_TRUE(LooksLike("BankWithFourPacks"));
    dialog.Hide();
    Settle();

    auto& notice = Dialog<OutOfCashDialog>();
    notice.Show().Forget();
    Settle();
    EXPECT_TRUE(LooksLike("OutOfCashNotice"));
    notice.Hide();
    Settle();

    auto& purchase = Dialog<PurchaseDialog>();
    purchase.Show(std::make_shared<TestItem>(Currency::Coin, 150)).Forget();
    Settle();
    EXPECT_TRUE(LooksLike("PurchaseDialogExchange"));
    purchase.Hide();
    Settle();
    Drapo::ApplicationLayer::Bank::BankPurchaseModel pack;
    pack.Amount = 600;
        pack.IsMostPopular = true;
    // The pack is put in place before Show(), since the dialog builds its list of packs for the
    // item while it is being shown. 900 diamonds against 500 in the wallet bring up the packs
    // mode.
    bank.checkoutIap->packs = {pack};
    purchase.Show(std::make_shared<TestItem>(Currency::Diamond, 900)).Forget();
    Settle();
    EXPECT_TRUE(LooksLike("PurchaseDialogPacks"));
}

} // namespace
} // namespace ViewTests
