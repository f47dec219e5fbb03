// The checkout dialog's logic: the item strip of a priced look, the get-it and bank buttons per
// checkout type, a pack bought in the store that closes the dialog, shows the rewards and goes on
// with the look, and a dialog destroyed while the bank, the store or the rewards are awaited,
// which is not called after it.

#include "DressUp/DressUpTestSupport.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Rx/Subject.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Presenters/Checkout/CheckOutPresenter.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Services/Checkout/CheckoutIAPService.h"
#include "Support/Checkout/FakeCheckoutRouters.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/GameObject.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/Engine/EngineTestSupport.h"
#include "Framework/Wallet/Wallet.h"
#include "Platform/Sdk/Store/StoreBilling.h"
#include "Services/Iap/StorePurchaseService.h"
#include "StoreStandIn.h"
#include "Support/Fakes/Bank/FakeStorePurchaseService.h"
#include "Support/Fakes/Bank/HubServerBalance.h"
#include "Support/Fakes/Device/FakeVibrationService.h"
#include "Support/Fakes/User/FakeUserData.h"
#include "Support/Net/TestDevServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace DressUpTests;
using Drapo::ApplicationLayer::IProgress;
using Drapo::ApplicationLayer::API::UrlPathUtils;
using Drapo::ApplicationLayer::Bank::BankPurchaseModel;
using Drapo::ApplicationLayer::Bank::PurchaseResponse;
using Drapo::ApplicationLayer::Checkout::CheckoutModel;
using Drapo::ApplicationLayer::Checkout::CheckoutType;
using Drapo::ApplicationLayer::DressUpServices::CheckoutLook;
using Drapo::PresentationLayer::CheckOut::CheckoutItemModel;
using Drapo::PresentationLayer::CheckOut::CheckOutPresenter;
using Drapo::PresentationLayer::CheckOut::ICheckOutView;
using testing::ElementsAre;

namespace
{

// What the dialog was asked, kept apart from it so that a test can read it, and complete the
// bank's appearance, once the dialog is destroyed.
struct ViewCalls
{
    // One list for all methods, so the order between different calls can be checked, such as
    // "bank" before "hide".
    std::vector<std::string> steps;
    Platform::TaskCompletionSource<> bankShown;
};

// The dialog: an engine object, as the real one, so that it can be destroyed under its presenter.
class FakeView final : public Platform::Engine::Behaviour, public ICheckOutView
{
public:
    Platform::Rx::Observable<CheckoutModel> OnModelUpdate() const override { return models.AsObservable(); }
    // Each strip replaces the last one, so items holds just the latest.
    void ShowCheckoutItems(std::vector<CheckoutItemModel> shown) override { items = std::move(shown); }
    void Hide() override { calls->steps.push_back("hide"); }
    Platform::Task<> ShowBankDialog() override
    {
        calls->steps.push_back("bank");
        return calls->bankShown.Task();
    }
    void ShowProgress(float) override { calls->steps.push_back("progress"); }
    void HideProgress() override { calls->steps.push_back("hide progress"); }

    Platform::Rx::Subject<CheckoutModel> models;
    std::vector<CheckoutItemModel> items;
    // Shared, so that a test holding a copy of this pointer can still read the steps after the
    // view is destroyed.
    std::shared_ptr<ViewCalls> calls = std::make_shared<ViewCalls>();
};

using Routers = CheckoutFakes::CheckoutRouting;

// Offers an empty purchase model, which is enough to build the checkout's purchase service without
// a store.
class NoStore final : public Drapo::ApplicationLayer::Bank::IIapService
{
public:
    Drapo::ApplicationLayer::Bank::IapModel GetAppPurchases() const override { return {}; }
};

class CheckOutPresenterTest : public Support::EngineLoopTest
{
protected:
    CheckOutPresenterTest()
    {
        // Each kind of item gets its own prefix, so a cell's URL tells which kind it came from:
        // clothes with id 1 become "c/1_" followed by the icon format, a sticker with id 40
        // becomes "s/40".
        Drapo::Shared::Models::Dressup::Bidirectional::DressupImagesUrls urls;
        urls.ClothesImage = "c/{0}_{1}";
        urls.HairImage = "h/{0}_{1}";
        urls.MakeupImage = "m/{0}_{1}";
        urls.StickerIcon = "s/{0}";
        urls.TattooIcon = "t/{0}";
        // The URL templates are static state shared by the whole process, which is why the
        // destructor resets them.
        UrlPathUtils::SetImageUrls(urls);
        presenter.OnStart();
    }
    ~CheckOutPresenterTest() override
    {
        // The presenter ends while the view and the URL templates are still in place.
        presenter.End();
        UrlPathUtils::Reset();
    }

    // The look is copied when this is called, so a test must fill in the look's fields first;
    // assigning to them later does not change a model already made.
    CheckoutModel Model(CheckoutType type)
    {
        CheckoutModel model;
        model.CheckoutType = type;
        model.CheckoutLook = std::make_shared<CheckoutLook>(look);
        return model;
    }

    // The game object owns the component and the fixture keeps a reference. It is declared before
    // the presenter, whose constructor takes its address.
    FakeView& view = Platform::Engine::GameObject::Create("CheckoutDialog").AddComponent<FakeView>();
    std::shared_ptr<ViewCalls> viewCalls = view.calls;
    std::shared_ptr<Routers> routers = std::make_shared<Routers>();
    // A purchase from this store stays pending until the test sets a result on store->pending.
    std::shared_ptr<Support::Fakes::FakeStorePurchaseService> store =
        Support::Fakes::FakeStorePurchaseService::Holding();
    std::shared_ptr<Support::Fakes::FakeVibrationService> vibration =
        std::make_shared<Support::Fakes::FakeVibrationService>();
    std::shared_ptr<FakeUserClothes> clothes = std::make_shared<FakeUserClothes>();
    // The presenter takes its router and store when it is built. A test that puts new ones into
    // routers or store must build its own presenter, since this one keeps the old ones.
    CheckOutPresenter presenter{
        &view,
        nullptr,
        routers->router,
        vibration,
        routers->checkout,
        store,
        nullptr,
        std::make_shared<Drapo::ApplicationLayer::Checkout::CheckoutIAPService>(std::make_shared<NoStore>()),
        clothes,
        Platform::DefaultLoggerShared()};
    CheckoutLook look;
};

TEST_F(CheckOutPresenterTest, TheStripShowsClothesHairMakeUpTheKeysStickersAndTattoosInThatOrder)
{
    look.Items = {Clothes(1), Clothes(2)};
    // Marks the clothes with id 2, so the second cell alone is expected with its flag set to true.
    clothes->dirty = {2};
    look.Hair = Item<HairModel>(20);
    look.MakeUp = Item<MakeupModel>(30);
    look.Stickers = {Item<StickerModel>(40)};
    look.Tattoos = {Item<TattooModel>(50)};
    // Three tickets still give a single cell, the one without an image in the expected strip.
    look.TicketsNeeded = 3;

    view.models.OnNext(Model(CheckoutType::Exchange));

    // The ids rise by kind (1 and 2, 20, 30, 40, 50), so a cell out of place shows up at once in
    // the failure text.
    EXPECT_THAT(view.items,
                ElementsAre(CheckoutItemModel{"c/1_" + UrlPathUtils::GetImageFormat(DressupImageType::Icon), false},
                            CheckoutItemModel{"c/2_" + UrlPathUtils::GetImageFormat(DressupImageType::Icon), true},
                            CheckoutItemModel{"h/20_" + UrlPathUtils::GetImageFormat(DressupImageType::Icon), false},
                            CheckoutItemModel{"m/30_" + UrlPathUtils::GetImageFormat(DressupImageType::Icon), false},
                            CheckoutItemModel{std::nullopt, false}, CheckoutItemModel{"s/40", false},
                            CheckoutItemModel{"t/50", false}));

    // Without keys to buy there is no keys' cell.
    look.TicketsNeeded = 0;
    look.Stickers.clear();
    look.Tattoos.clear();
    view.models.OnNext(Model(CheckoutType::Spend));
    // Two clothes, the hair and the make-up make 4; a cell for the keys would make it 5.
    EXPECT_EQ(view.items.size(), 4u);
}

TEST_F(CheckOutPresenterTest, GetItSpendsOrExchangesWithTheDialogAsSpinnerAndDoesNothingForAPurchase)
{
    presenter.OnGetItClick(Model(CheckoutType::Spend));
    presenter.OnGetItClick(Model(CheckoutType::Exchange));
    presenter.OnGetItClick(Model(CheckoutType::Purchase));

    // Three clicks leave two routes: the purchase type goes nowhere from this button.
    EXPECT_THAT(routers->routes, ElementsAre("Spend(set, look)", "Exchange(set, look)"));
    // The touch feedback comes for each click, the purchase one included.
    EXPECT_EQ(vibration->touches, 3);
}

TEST_F(CheckOutPresenterTest, TheBankReplacesTheCheckoutOnlyOnceItHasAppeared)
{
    auto click = presenter.OnPowerUpsClick();
    // The bank's appearance is still pending, so the absence of "hide" shows that the checkout
    // waits for it.
    EXPECT_THAT(viewCalls->steps, ElementsAre("bank"));
    viewCalls->bankShown.SetResult();
    // The click completes within SetResult, as no frame is run in between.
    EXPECT_TRUE(click.IsCompletedSuccessfully());
    EXPECT_THAT(viewCalls->steps, ElementsAre("bank", "hide"));
}

TEST_F(CheckOutPresenterTest, AGrantedPackClosesTheDialogShowsTheRewardsThenExchangesOrSpends)
{
    struct Case
    {
        // An amount above zero in either of the two fields leads to the exchange; with both at
        // zero the look is spent for directly.
        int coinsExchange;
        int ticketsExchange;
        const char* next;
    };
    for (const Case& c : {Case{10, 0, "Exchange(set, look)"}, Case{0, 4, "Exchange(set, look)"},
                          Case{0, 0, "Spend(set, look)"}})
    {
        // Each row needs new routers and a new store: the routes must start empty, and the sources
        // completed by the previous row cannot be completed again.
        routers = std::make_shared<Routers>();
        store = Support::Fakes::FakeStorePurchaseService::Holding();
        viewCalls->steps.clear();
        // Built after the replacements above so that it uses them. It shares the fixture's view
        // and is not started, so the purchase path here runs without OnStart.
        CheckOutPresenter local{&view, nullptr, routers->router, vibration, routers->checkout,
                                store, nullptr, nullptr,         clothes,   Platform::DefaultLoggerShared()};
        look.DiamondsForCoinsExchange = c.coinsExchange;
        look.DiamondsForTicketsExchange = c.ticketsExchange;
        BankPurchaseModel pack;
        pack.Amount = 200;

        auto click = local.OnPurchaseClick(Model(CheckoutType::Purchase), pack);
        EXPECT_THAT(store->calls.All(), ElementsAre("Purchase(200)"));
        // A response that is not null stands for a granted pack; its contents are left at their
        // defaults.
        store->pending->SetResult(std::make_shared<PurchaseResponse>());
        EXPECT_THAT(viewCalls->steps, ElementsAre("hide progress"));
        // The rewards are still showing, so neither the exchange nor the spend may have been
        // routed yet.
        EXPECT_THAT(routers->routes, ElementsAre("TryShowPurchaseRewards(set)"));
        routers->rewardsShown.SetResult();
        EXPECT_THAT(routers->routes, ElementsAre("TryShowPurchaseRewards(set)", c.next));
        // The cast matters because the view has several bases: the IProgress part may lie at
        // another address than the view itself, and the pointers are compared as IProgress.
        EXPECT_EQ(routers->checkout->lastProgress.Get(), static_cast<IProgress*>(&view)) << "the dialog is the spinner";
        EXPECT_TRUE(click.IsCompletedSuccessfully());
        local.End();
    }
}

TEST_F(CheckOutPresenterTest, APackTheStoreDoesNotGrantEndsThereAndAModelWithoutALookFailsFirst)
{
    auto declined = presenter.OnPurchaseClick(Model(CheckoutType::Purchase), BankPurchaseModel{});
    // A null response is how the store reports that nothing was granted. The click then ends
    // normally, with no step on the dialog and no route.
    store->pending->SetResult(nullptr);
    EXPECT_TRUE(declined.IsCompletedSuccessfully());
    EXPECT_TRUE(viewCalls->steps.empty());
    EXPECT_TRUE(routers->routes.empty());

    // Capturing starts after the declined purchase, so the lines read below belong to the second
    // click.
    Support::LogCapture log;
    CheckoutModel withoutLook;
    // The failure arrives in the returned task instead of being thrown out of the call, so the
    // test checks the task first and then has Result throw it again.
    auto failed = presenter.OnPurchaseClick(withoutLook, BankPurchaseModel{});
    ASSERT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.Result(), Platform::ArgumentException);
    bool logged = false;
    for (const auto& line : log.Lines())
        logged =
            logged || (line.type == Platform::LogType::Error && line.text == "Model.CheckoutLook is null");
    EXPECT_TRUE(logged);
    // The one entry is from the declined pack, whose default amount is 0. The click without a look
    // added none, so the look is checked before the store is asked.
    EXPECT_THAT(store->calls.All(), ElementsAre("Purchase(0)"));
}

// The dialog ends (its presenter, then the dialog itself) while its awaited work is pending; the
// work then completes. Nothing is asked of the dialog afterwards (under ASan a call would be a
// use of freed memory), and nothing goes on for it.
TEST_F(CheckOutPresenterTest, ADialogDestroyedWhileItsWorkIsAwaitedIsNotCalledAfterIt)
{
    struct Case
    {
        const char* name;
        // Starts the work; returns its task.
        std::function<Platform::Task<>(CheckOutPresenter&)> start;
        // Completes what the work waits for, once the dialog is gone.
        std::function<void()> complete;
        // The steps recorded by the time the dialog ends; the same list must still stand after the
        // awaited work completes.
        std::vector<std::string> stepsBefore;
        std::vector<std::string> routed;
        // Whether the click's task ends as cancelled. The third row expects a task that completes
        // without being cancelled, since its purchase had already been granted.
        bool canceled;
    };
    BankPurchaseModel pack;
    pack.Amount = 200;
    auto granted = std::make_shared<PurchaseResponse>();
    // Declared outside the table because the lambdas capture it by reference; the loop points it
    // at the current row's dialog before any of them runs.
    std::shared_ptr<ViewCalls> calls;
    const std::vector<Case> cases{
        {"the bank's appearance",
         [](CheckOutPresenter& p) { return p.OnPowerUpsClick(); },
         [&] { calls->bankShown.SetResult(); },
         {"bank"},
         {},
         true},
        {"the store's purchase",
         [&](CheckOutPresenter& p) { return p.OnPurchaseClick(Model(CheckoutType::Purchase), pack); },
         [&] { store->pending->SetResult(granted); },
         {},
         {},
         true},
        // The grant closed the dialog; the dialog is destroyed while the rewards show, so the
        // checkout does not go on.
        {"the rewards of a granted pack",
         [&](CheckOutPresenter& p)
         {
             // The grant is given inside the start step, so what remains pending when the dialog
             // ends is the showing of the rewards.
             auto click = p.OnPurchaseClick(Model(CheckoutType::Purchase), pack);
             store->pending->SetResult(granted);
             return click;
         },
         [this] { routers->rewardsShown.SetResult(); },
         {"hide progress"},
         {"TryShowPurchaseRewards(set)"},
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        routers = std::make_shared<Routers>();
        store = Support::Fakes::FakeStorePurchaseService::Holding();
        // Each row destroys its dialog, so it creates one of its own and leaves the fixture's view
        // alone.
        auto& dialog = Platform::Engine::GameObject::Create("CheckoutDialog").AddComponent<FakeView>();
        // This copy keeps the record, and the bank's pending source, alive past the dialog.
        calls = dialog.calls;
        // Held by a pointer so that the presenter can be freed in the middle of the row, before
        // the awaited work completes.
        auto ended =
            std::make_unique<CheckOutPresenter>(&dialog, nullptr, routers->router, vibration, routers->checkout, store, nullptr,
                                                nullptr, clothes, Platform::DefaultLoggerShared());
        ended->OnStart();
        auto work = c.start(*ended);
        // Guards the row itself: work that had already finished would prove nothing about a dialog
        // destroyed while waiting.
        EXPECT_FALSE(work.IsCompleted());

        // The order is the point of the test. The presenter ends while its dialog still exists,
        // then the dialog is destroyed, then the presenter is freed, and after that the awaited
        // work completes with neither of them left.
        ended->End();
        Platform::Engine::Object::DestroyImmediate(dialog.GetGameObject());
        ended.reset();
        c.complete();
        // Gives continuations that were put off to a later frame the chance to run, so a late call
        // would be recorded before the checks.
        loop.Frames(2);

        // Read through the shared record, as the dialog itself no longer exists.
        EXPECT_EQ(calls->steps, c.stepsBefore) << "no call on the dialog after its end";
        EXPECT_EQ(routers->routes, c.routed) << "nothing goes on for a dialog that is gone";
        EXPECT_EQ(work.IsCanceled(), c.canceled);
        EXPECT_TRUE(work.IsCompleted());
    }
}

// The real store purchase under the checkout's presenter, against the local server playing the
// store's servers and the game server: only a purchase the server credited closes the dialog,
// shows the rewards and pays the look; the others read nothing and leave the dialog as it was.
TEST_F(CheckOutPresenterTest, OverTheStoreOnlyAPurchaseTheServerCreditedClosesTheDialogAndPays)
{
    using Platform::Sdk::Store::SheetOutcome;
    Support::InProcessDevServer server;
    auto balance = std::make_shared<Support::Fakes::HubServerBalance>([this] { loop.Step(); }, server.HubUrl());
    // The billing is pointed at the local server's "store/" path, so the purchase and the balance
    // are served by the same process.
    auto billing = std::make_shared<Platform::Sdk::Store::StoreBilling>(
        Platform::Sdk::Store::StoreOptions{server.BaseUrl() + "store/"});
    billing->SetAutoAnswer(true);
    auto userData = std::make_shared<Support::Fakes::FakeUserData>();
    // The user gets the profile id of the balance, so the purchase is made for the same profile
    // whose diamonds are counted below.
    userData->profile =
        std::make_shared<Drapo::Shared::Models::Users::Responses::FullUserDetailsResponse>(balance->profileId, false);
    auto wallet = std::make_shared<Framework::Wallet::Wallet>();
    auto service = std::make_shared<Drapo::ApplicationLayer::Iap::StorePurchaseService>(
        billing, balance, wallet, userData, Platform::DefaultLoggerShared());
    BankPurchaseModel pack;
    // The pack and its product carry the same name, while the product's id is a separate value.
    pack.ProductName = "diamonds_50";
    pack.Amount = 50;
    Drapo::ApplicationLayer::Bank::IapProduct product;
    product.Id = "com.drapo.diamonds50";
    product.Name = "diamonds_50";
    pack.Product = std::make_shared<const Drapo::ApplicationLayer::Bank::IapProduct>(product);

    struct Case
    {
        const char* name;
        SheetOutcome outcome;
        bool neverCredit;
        // How often the balance is read in the row. A purchased sheet costs one read even if no
        // credit follows; the other outcomes cost none.
        int reads;
        // Differs from the sheet's outcome in the last row: the sheet says purchased, but the
        // server never credits it, so it counts as not granted.
        bool granted;
    };
    for (const Case& c : {Case{"purchased", SheetOutcome::Purchased, false, 1, true},
                          Case{"cancelled", SheetOutcome::Cancelled, false, 0, false},
                          Case{"failed", SheetOutcome::Failed, false, 0, false},
                          Case{"pending", SheetOutcome::Pending, false, 0, false},
                          Case{"no gain", SheetOutcome::Purchased, true, 1, false}})
    {
        SCOPED_TRACE(c.name);
        routers = std::make_shared<Routers>();
        // Completed in advance, so a granted row runs through the rewards without a further step
        // from the test.
        routers->rewardsShown.SetResult();
        viewCalls->steps.clear();
        // The balance is shared by all rows, so its counter starts again for each.
        balance->reads = 0;
        billing->SetSheetOutcome(c.outcome);
        server.Server().Store().SetNeverCredit(c.neverCredit);
        // Diamonds credited in one row stay for the next: the first row leaves 50 more than it
        // found. The check below is therefore made against this figure and not against a fixed
        // total.
        const int before = balance->Diamonds();
        // Brings the wallet level with the server, so that each row starts with no difference
        // between the two.
        wallet->Set(Drapo::Shared::Models::Balance::Currency::Diamond, before);
        CheckOutPresenter local{&view, nullptr, routers->router, vibration, routers->checkout,
                                service, nullptr, nullptr,         clothes,   Platform::DefaultLoggerShared()};
        auto click = local.OnPurchaseClick(Model(CheckoutType::Purchase), pack);
        // The limit keeps a purchase that never ends from hanging the test. With at least a
        // millisecond of sleep per turn it allows about three seconds or more, after which the
        // assertion below fails.
        for (int frame = 0; frame < 3000 && !click.IsCompleted(); ++frame)
        {
            // The answers come over a local connection in real time, so stepping the loop without
            // a pause could use up the turns before they arrive.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            loop.Step();
        }
        // A cancelled, failed or pending purchase also ends the click successfully; the difference
        // shows in the reads, the balance and the routes.
        ASSERT_TRUE(click.IsCompletedSuccessfully());
        EXPECT_EQ(balance->reads, c.reads);
        // In the granted row the total must rise by exactly the pack's 50, which also rules out a
        // second credit.
        EXPECT_EQ(balance->Diamonds(), before + (c.granted ? 50 : 0));
        if (c.granted)
        {
            EXPECT_THAT(viewCalls->steps, ElementsAre("hide progress"));
            // The look keeps its default exchange amounts in this test, so the checkout goes on
            // with Spend and not Exchange.
            EXPECT_THAT(routers->routes, ElementsAre("TryShowPurchaseRewards(set)", "Spend(set, look)"));
        }
        else
        {
            EXPECT_TRUE(viewCalls->steps.empty());
            EXPECT_TRUE(routers->routes.empty());
        }
        // Ended before it leaves scope, while the fixture's view it points to is still there for
        // the next row.
        local.End();
    }
}

} // namespace
