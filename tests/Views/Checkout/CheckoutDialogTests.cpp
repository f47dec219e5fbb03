// The checkout dialog over its presenter: the buttons and packs of each checkout type on a
// captured frame, the item strip of pooled cells, and the dialog as the transitions show, hide
// and wait for it through the registry.

#include "Framework/Dialogs/DialogCanvasTemplate.h"
#include "Framework/Dialogs/SettingsDialoguesSystem.h"
#include "Framework/ViewPool/PoolService.h"
#include "Levels/LevelViewTestSupport.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Services/Checkout/CheckoutIAPService.h"
#include "Support/Checkout/FakeCheckoutRouters.h"
#include "Support/DressUp/FakeCatalogue.h"
#include "Support/Fakes/Bank/FakeStorePurchaseService.h"
#include "Support/Fakes/CurrencyView/FakeCurrencyViewService.h"
#include "Views/DressUp/Dialogs/Checkout/CheckoutDialogTemplates.h"
#include "Views/Routing/CheckoutDialogs.h"
#include "Platform/Sdk/Store/StoreBilling.h"
#include "Services/Iap/IapService.h"
#include "Services/Iap/StorePriceService.h"
#include "Support/Fakes/User/FakeUserData.h"
#include "Support/Net/TestDevServer.h"
#include "Views/Bank/Purchases/PurchaseTemplates.h"

#include <chrono>
#include <thread>

namespace ViewTests
{
namespace
{

using namespace Drapo::PresentationLayer::Views::DressUp::Dialogs::Checkout;
using Drapo::ApplicationLayer::IProgress;
using Drapo::ApplicationLayer::API::UrlPathUtils;
using Drapo::ApplicationLayer::Bank::BankPurchaseModel;
using Drapo::ApplicationLayer::Bank::PurchaseResponse;
using Drapo::ApplicationLayer::Checkout::CheckoutIAPModel;
using Drapo::ApplicationLayer::Checkout::CheckoutModel;
using Drapo::ApplicationLayer::Checkout::CheckoutType;
using Drapo::ApplicationLayer::DressUpServices::CheckoutLook;
namespace Bidirectional = Drapo::Shared::Models::Dressup::Bidirectional;

using Routers = CheckoutFakes::CheckoutRouting;

// The product name follows from the amount: Pack(200) is named "diamonds_200". The price test
// names its store products by the same pattern, so the two must change together or a card loses
// its price.
BankPurchaseModel Pack(int amount)
{
    BankPurchaseModel pack;
    pack.ProductName = "diamonds_" + std::to_string(amount);
    pack.Amount = amount;
    return pack;
}

// Built as a mutable object so the id can be set, then handed out as a pointer to const. The id
// ends up in the picture's URL: clothes with id 1 load "c/1_" followed by the icon format.
template <typename T> std::shared_ptr<const T> Item(int id)
{
    auto item = std::make_shared<T>();
    item->Id = id;
    return item;
}

// Fixture that holds a dialog wired to real checkout, price and store services, with fakes for
// routing, clothes, purchases and currency. Tests change the shared services through the fields
// below and then show a model.
class CheckoutDialogTest : public LevelViewTest
{
protected:
    // The dialog is made last, once the services and pools it works with are bound. The fields
    // below are already initialised when this body runs.
    CheckoutDialogTest()
    {
        Bidirectional::DressupImagesUrls urls;
        urls.ClothesImage = "c/{0}_{1}";
        urls.HairImage = "h/{0}_{1}";
        urls.MakeupImage = "m/{0}_{1}";
        urls.StickerIcon = "s/{0}";
        urls.TattooIcon = "t/{0}";
        // These templates are static state shared by the whole process, which is why the
        // destructor resets them.
        UrlPathUtils::SetImageUrls(urls);
        // The format takes the second placeholder of the clothes and make-up templates, while
        // stickers have only an id. The pictures stored next cover the ids the tests use: clothes
        // 1 and 2, make-up 30, stickers 40 and 41.
        const std::string icon = UrlPathUtils::GetImageFormat(Bidirectional::DressupImageType::Icon);
        for (const std::string& picture : {"c/1_" + icon, "c/2_" + icon, "m/30_" + icon, std::string("s/40"), std::string("s/41")})
            rewards.pictures->Store(picture, {210, 120, 170, 255});

        CheckoutIAPModel offer;
        offer.NumToShow = 2;
        // The index counts from zero among the packs that are shown, not in the list below: entry
        // 1 of Purchases is the 50 pack, yet with a need of 120 the marked one is 500.
        offer.HighlightIndex = 1;
        offer.Purchases = {Pack(500), Pack(50), Pack(200), Pack(100)};
        iap->UpdateModel(offer);

        // The registry shares the `prefabs` pointer, so a test can fill the map after this point
        // and the registry will find the template.
        dialogues = std::make_shared<Framework::Dialogs::SettingsDialoguesSystem>(
            container, prefabs,
            Framework::Dialogs::DialogCanvasTemplate::Create(), Platform::DefaultLoggerShared());
        // Bound under the base type, so a request for DialoguesSystem gets the same registry that
        // the tests hold as `dialogues`.
        container.Bind<Framework::Dialogs::DialoguesSystem>().FromInstance(
            std::static_pointer_cast<Framework::Dialogs::DialoguesSystem>(dialogues));
        // Both routers belong to one Routers object, and its `routes` list tells the tests which
        // call a tapped button made.
        container.Bind<Drapo::ApplicationLayer::Routing::IRouter>().FromInstance(routers->router);
        container.Bind<Drapo::ApplicationLayer::Routing::ICheckoutRouter>().FromInstance(routers->checkout);
        container.Bind<Drapo::ApplicationLayer::Bank::IStorePurchaseService>().FromInstance(
            std::make_shared<Support::Fakes::FakeStorePurchaseService>());
        container.Bind<Drapo::ApplicationLayer::CurrencyView::ICurrencyViewService>().FromInstance(
            std::make_shared<Support::Fakes::FakeCurrencyViewService>());
        // This is the object held in `iap`, so an offer a test sets later with UpdateModel reaches
        // a dialog that already exists.
        container.Bind<Drapo::ApplicationLayer::Checkout::ICheckoutIAPService>().FromInstance(iap);
        container.Bind<Drapo::DressUpServices::IUserClothesService>().FromInstance(clothes);
        // The strip's cells and the pack cards are separate pools. The cards are bound under the
        // pool name that their list view declares.
        rewards.pools->Bind(CheckoutDialogTemplates::Item());
        rewards.pools->Bind(Drapo::PresentationLayer::Views::Bank::Purchases::PurchaseTemplates::Item(),
                            Drapo::PresentationLayer::Views::Bank::Purchases::CheckoutPurchaseItemsView::PoolName);
        // The store was given this same price service, so prices updated through the field are the
        // ones the cards show.
        container.Bind<Drapo::ApplicationLayer::Bank::IStorePriceService>().FromInstance(
            std::static_pointer_cast<Drapo::ApplicationLayer::Bank::IStorePriceService>(prices));
        dialogObject = &Make(CheckoutDialogTemplates::Dialog());
        // No texture cache here: the pictures' loads end in their error placeholder.
        expectedErrors.push_back("Texture cache service has not been set yet");
    }
    // Without the reset, the URL templates would carry over into whichever test runs next in the
    // process.
    ~CheckoutDialogTest() override { UrlPathUtils::Reset(); }

    // The look is copied here, at the moment of the call. Fill `look` first: later changes to it,
    // even clearing it, do not touch a model that was already made.
    CheckoutModel Model(CheckoutType type)
    {
        CheckoutModel model;
        model.CheckoutType = type;
        model.Title = "Get the look";
        model.Message = "Some items are missing";
        model.CheckoutLook = std::make_shared<CheckoutLook>(look);
        return model;
    }

    // Shows the model and lets the slide in end.
    void ShowAndSettle(CheckoutModel model)
    {
        loop.Step();
        // A failed ASSERT leaves only this helper and not the calling test, which then goes on to
        // its own checks with the dialog not shown.
        ASSERT_TRUE(dialog().Show(std::move(model)).IsCompletedSuccessfully());
        // The frames have to outlast the slide, since captures and taps that follow depend on
        // where the dialog comes to rest.
        loop.Frames(60, 10);
    }

    // The cast is unchecked, so pass only components that sit on a RectTransform, as the buttons
    // and cards here do.
    static RectTransform& Rect(Component& component) { return static_cast<RectTransform&>(component.GetTransform()); }
    // A null component counts as not active, and so does one whose own object is on but whose
    // parent is off. A button inside a hidden group is therefore reported as not offered.
    static bool Active(Component* component) { return component && component->GetGameObject().ActiveInHierarchy(); }

    CheckoutDialog& dialog() { return *dialogObject; }

    // Members are initialised in the order they are declared, and some feed the next: `prices`
    // goes into `store`, and `store` into `iap`. Keep that order, or a service is built from a
    // pointer that does not exist yet.
    std::shared_ptr<Routers> routers = std::make_shared<Routers>();
    std::shared_ptr<DressUpFakes::FakeUserClothes> clothes = std::make_shared<DressUpFakes::FakeUserClothes>();
    std::shared_ptr<Drapo::ApplicationLayer::Iap::StorePriceService> prices =
        std::make_shared<Drapo::ApplicationLayer::Iap::StorePriceService>();
    // The store's products; no store's servers here unless a test starts the local server.
    std::shared_ptr<Drapo::ApplicationLayer::Iap::IapService> store = std::make_shared<Drapo::ApplicationLayer::Iap::IapService>(
        std::make_shared<Platform::Sdk::Store::StoreBilling>(Platform::Sdk::Store::StoreOptions{}), prices,
        std::make_shared<Support::Fakes::FakeUserData>(), Platform::DefaultLoggerShared());
    std::shared_ptr<Drapo::ApplicationLayer::Checkout::CheckoutIAPService> iap =
        std::make_shared<Drapo::ApplicationLayer::Checkout::CheckoutIAPService>(store);
    // Empty unless a test gives the registry the dialog's template.
    std::shared_ptr<Framework::Dialogs::DialoguesPrefabMap> prefabs = std::make_shared<Framework::Dialogs::DialoguesPrefabMap>();
    std::shared_ptr<Framework::Dialogs::SettingsDialoguesSystem> dialogues;
    // Points at the dialog that the constructor made directly, outside the registry. The fixture
    // does not own it through this pointer.
    CheckoutDialog* dialogObject = nullptr;
    // The working copy that tests fill in before they call Model.
    CheckoutLook look;
};

// One dialog goes through all three types in turn, so each round also checks that nothing of the
// round before is left on it.
TEST_F(CheckoutDialogTest, EachCheckoutTypeShowsItsOwnButtons)
{
    struct Case
    {
        CheckoutType type;
        int ticketsNeeded;
        // These say which controls must be visible: `bank` is checked against powerUps, `packs`
        // against the purchase list and `voting` against keyVoting.
        bool getIt, bank, packs, voting;
        // May be null only where getIt is false, because it is turned into a std::string when the
        // button has been tapped.
        const char* action;
        const char* name;
    };
    // In these rows the voting button goes together with missing tickets: 0 hides it, while 2 and
    // 1 show it.
    const Case cases[] = {
        {CheckoutType::Spend, 0, true, false, false, false, "Spend(set, look)", "spend"},
        {CheckoutType::Exchange, 2, true, true, false, true, "Exchange(set, look)", "exchange"},
        {CheckoutType::Purchase, 1, false, true, true, true, nullptr, "purchase"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        look = {};
        look.Items = {Item<Bidirectional::ShortClothesModel>(1)};
        look.TicketsNeeded = c.ticketsNeeded;
        look.DiamondsToPurchase = 120;
        // The exchange round ends with a voting route in the list. Clearing it lets the later
        // comparison see this round's calls alone.
        routers->routes.clear();
        ShowAndSettle(Model(c.type));

        EXPECT_EQ(dialog().title->Text(), "Get the look");
        EXPECT_EQ(dialog().message->Text(), "Some items are missing");
        EXPECT_TRUE(dialog().fade->ActiveSelf());
        EXPECT_EQ(Active(dialog().getIt.Get()), c.getIt);
        EXPECT_EQ(Active(dialog().powerUps.Get()), c.bank);
        EXPECT_EQ(Active(dialog().keyVoting.Get()), c.voting);
        EXPECT_EQ(Active(dialog().purchase.Get()), c.packs);

        // The offered buttons in their colours, the others' places plain panel.
        EXPECT_TRUE(LooksLike(std::string("checkout-dialog-") + c.name));
        // Packs smaller than the need drop out, here 50 and 100, and the rest are shown in rising
        // order although the offer lists 500 first.
        if (c.packs)
        {
            // Need 120 of 50, 100, 200 and 500, two shown: 200, then 500 marked as the popular one.
            const auto& packs = dialog().purchase->Packs();
            // An ASSERT, so that a wrong count ends the test before the indexing below reads past
            // the end.
            ASSERT_EQ(packs.size(), 2u);
            EXPECT_EQ(packs[0].Amount, 200);
            EXPECT_FALSE(packs[0].IsMostPopular);
            EXPECT_EQ(packs[1].Amount, 500);
            EXPECT_TRUE(packs[1].IsMostPopular);
            const auto& items = dialog().purchase->Items();
            ASSERT_EQ(items.size(), 2u);
            // The label holds rich text: a sprite tag stands directly before the amount, with no
            // space between.
            EXPECT_EQ(items[1]->amount->Text(), "<sprite=0 tint=1>500");
        }

        if (c.getIt)
        {
            Tap(Rect(*dialog().getIt.Get()));
            // Comparing the whole list also proves that one tap makes exactly one route call.
            ASSERT_EQ(routers->routes, std::vector<std::string>{c.action});
            // The cast converts to the dialog's IProgress part before the addresses are compared,
            // as a base part may lie at another address than the whole object.
            EXPECT_EQ(routers->checkout->lastProgress.Get(), static_cast<IProgress*>(&dialog()))
                << "the dialog is the spinner";
        }
        if (c.voting)
        {
            // In the exchange round the list still holds the route of the tap above, so it is
            // emptied before this second button is tried.
            routers->routes.clear();
            Tap(Rect(*dialog().keyVoting.Get()));
            EXPECT_EQ(routers->routes, std::vector<std::string>{"OpenVotingScreenFromDressup()"});
        }

        // The payment's end hides the spinner, which closes the dialog after its slide out.
        dialog().HideProgress();
        // The fade goes off within the call itself, whereas the dialog object stays active until
        // the slide has run through the frames below.
        EXPECT_FALSE(dialog().fade->ActiveSelf());
        loop.Frames(60, 10);
        EXPECT_FALSE(dialog().GetGameObject().ActiveSelf());
        EXPECT_FALSE(dialog().IsShowing());
        // This tells most in the purchase round, where two cards were out. The next round starts
        // from this empty state.
        EXPECT_TRUE(dialog().purchase->Items().empty()) << "the pack list cleared while hidden";
    }
}

TEST_F(CheckoutDialogTest, TheStripPutsTheKeysBetweenMakeUpAndStickersAndReusesItsCells)
{
    // Two clothes, one make-up, one sticker and the keys make five cells. The three tickets share
    // a single cell and do not get one each.
    look.Items = {Item<Bidirectional::ShortClothesModel>(1), Item<Bidirectional::ShortClothesModel>(2)};
    // Marks the clothes with id 2 as the ones to renew, so the second cell must carry the tag.
    clothes->dirty = {2};
    look.MakeUp = Item<Bidirectional::MakeupModel>(30);
    look.Stickers = {Item<Bidirectional::StickerModel>(40)};
    look.TicketsNeeded = 3;
    ShowAndSettle(Model(CheckoutType::Exchange));

    const auto& cells = dialog().items->Shown();
    ASSERT_EQ(cells.size(), 5u);
    std::vector<std::string> urls;
    // A cell without a loader is written as an empty string, which is how the keys' cell can be
    // located in the expected list.
    for (const auto& cell : cells)
        urls.push_back(cell->Loader() ? cell->Loader()->Url() : "");
    const std::string icon = UrlPathUtils::GetImageFormat(Bidirectional::DressupImageType::Icon);
    EXPECT_EQ(urls, (std::vector<std::string>{"c/1_" + icon, "c/2_" + icon, "m/30_" + icon, "", "s/40"}));
    std::vector<bool> renewed;
    for (const auto& cell : cells)
        renewed.push_back(cell->renewTag->ActiveSelf());
    EXPECT_EQ(renewed, (std::vector<bool>{false, true, false, false, false}));
    // Strictly rising positions: two cells lying on top of each other would fail here too. The
    // frames run by ShowAndSettle have given the row its layout.
    for (std::size_t index = 1; index < cells.size(); ++index)
        EXPECT_GT(cells[index]->GetTransform().Position().x, cells[index - 1]->GetTransform().Position().x);

    // The cells in a row, the second tagged as renewed.
    EXPECT_TRUE(LooksLike("checkout-dialog-strip"));

    // A later show gives its cells back first: the renewed cell comes back plain for a keys' cell.
    CheckoutItem* renewedCell = cells[1].Get();
    // Id 2 is still marked for renewal in `clothes`, but the new look has no clothes, so no tag
    // may appear.
    look = {};
    look.TicketsNeeded = 1;
    look.Stickers = {Item<Bidirectional::StickerModel>(41)};
    // Shown again without a hide in between, so the dialog has to give back its five cells itself.
    // The new look needs two: one for the keys and one for the sticker.
    ASSERT_TRUE(dialog().Show(Model(CheckoutType::Purchase)).IsCompletedSuccessfully());
    ASSERT_EQ(dialog().items->Shown().size(), 2u);
    for (const auto& cell : dialog().items->Shown())
        EXPECT_FALSE(cell->renewTag->ActiveSelf());
    // The old cell may be back in the row or resting in the pool, and either is fine. What must
    // not happen is that it is visible and still tagged. Reading it relies on the pool keeping its
    // cells alive.
    EXPECT_FALSE(renewedCell->GetGameObject().ActiveSelf() && renewedCell->renewTag->ActiveSelf());

    // The cells are checked only after the slide out has had its frames, not straight after the
    // call.
    dialog().Hide();
    loop.Frames(60, 10);
    EXPECT_TRUE(dialog().items->Shown().empty()) << "every cell back in the pool";
}

TEST_F(CheckoutDialogTest, TheTransitionsShowHideAndWaitForTheRegisteredDialog)
{
    using Drapo::PresentationLayer::Views::Routing::CheckoutDialogs;
    // The show without a template logs an error that names the dialog, and that error is part of
    // this test.
    expectedErrors.push_back("CheckoutDialog");
    {
        // A registry of its own with an empty map, apart from `dialogues`. The inner scope ends
        // both it and the transitions built on it before the main part starts.
        auto without = std::make_shared<Framework::Dialogs::SettingsDialoguesSystem>(
            container, std::make_shared<Framework::Dialogs::DialoguesPrefabMap>(),
            Framework::Dialogs::DialogCanvasTemplate::Create(), Platform::DefaultLoggerShared());
        CheckoutDialogs missing(without, Platform::DefaultLoggerShared());
        // The task succeeds although nothing was shown, so a caller that awaits it is not stopped;
        // the failure can be seen in the log alone.
        EXPECT_TRUE(missing.ShowCheckoutDialog(Model(CheckoutType::Spend)).IsCompletedSuccessfully())
            << "no template: logged, and the transition goes on";
        int logged = 0;
        for (const auto& line : logs.Lines())
            logged += line.text.find("Failed to show CheckoutDialog dialog") != std::string::npos ? 1 : 0;
        // At least one line is enough, so extra log output around the failure does not break the
        // test.
        EXPECT_GE(logged, 1);
    }

    // The map is filled in place: the registry from the constructor holds the same one and can now
    // build the dialog.
    prefabs->prefabs = {Framework::Dialogs::DialogPrefab::Of(CheckoutDialogTemplates::Dialog())};
    CheckoutDialogs checkout(dialogues, Platform::DefaultLoggerShared());
    // A wait begun while nothing is open must not hang, as no later close would come to end it.
    EXPECT_TRUE(checkout.WaitCheckoutDialogClose().IsCompletedSuccessfully()) << "not showing: at once";
    look.Items = {Item<Bidirectional::ShortClothesModel>(1)};
    loop.Step();
    ASSERT_TRUE(checkout.ShowCheckoutDialog(Model(CheckoutType::Exchange)).IsCompletedSuccessfully());
    // Asks the registry for its dialog in order to inspect the very instance that the transition
    // has just shown.
    auto got = dialogues->Get<CheckoutDialog>();
    ASSERT_TRUE(got.IsCompletedSuccessfully());
    CheckoutDialog& shown = *got.Result();
    EXPECT_NE(&shown, dialogObject) << "the registry's own instance";
    EXPECT_TRUE(shown.IsShowing());
    EXPECT_EQ(shown.title->Text(), "Get the look");
    EXPECT_TRUE(Active(shown.powerUps.Get())) << "the exchange's bank button";
    EXPECT_EQ(shown.items->Shown().size(), 1u);
    loop.Frames(60, 10);

    // The wait starts while the dialog is open and is kept as a task, so the steps below can check
    // at which moment it ends.
    auto closed = checkout.WaitCheckoutDialogClose();
    loop.Frames(10, 10);
    EXPECT_FALSE(closed.IsCompleted()) << "open until something hides it";
    EXPECT_TRUE(checkout.HideCheckoutDialog().IsCompletedSuccessfully()) << "the hide does not wait for the slide";
    EXPECT_FALSE(closed.IsCompleted()) << "closed only once the slide out has ended";
    // The limit of 120 frames turns a wait that never ends into a failure and not a test that
    // hangs.
    ASSERT_TRUE(loop.RunUntil([&] { return closed.IsCompleted(); }, 120, 10));
    EXPECT_TRUE(closed.IsCompletedSuccessfully());
    EXPECT_FALSE(shown.IsShowing());
    EXPECT_FALSE(shown.GetGameObject().ActiveSelf());
    // By the time the wait is over, the cells have been given back as well.
    EXPECT_TRUE(shown.items->Shown().empty());
}

// The pack cards: the store's price once it has answered (the default price in US dollars
// before), the most-popular mark and the discount badge, and a tap that names the pack and its
// place; then the store's own sheet over the list.
TEST_F(CheckoutDialogTest, ThePackCardsShowTheirPriceMarkAndBadgeAndTheStoresSheetComesOverThem)
{
    using Drapo::ApplicationLayer::Bank::BankPurchaseModelWithPlace;
    using Drapo::ApplicationLayer::Bank::DiscountModel;
    using Drapo::ApplicationLayer::Bank::IapProduct;
    using Drapo::ApplicationLayer::Bank::PurchasePlace;
    // Products exist for 50, 100 and 200 only. The 500 pack needs none, because it is not among
    // the three shown.
    Drapo::ApplicationLayer::Bank::IapModel products;
    for (const auto& [amount, price] : std::vector<std::pair<int, float>>{{50, 0.99f}, {100, 1.99f}, {200, 3.49f}})
    {
        IapProduct product;
        // Two keys are in play: a pack carries the product's Name, "diamonds_200", while the
        // store's prices and the billing flow go by its Id, "com.drapo.diamonds200". The product
        // joins the two.
        product.Id = "com.drapo.diamonds" + std::to_string(amount);
        product.Name = "diamonds_" + std::to_string(amount);
        product.DefaultPrice = price;
        products.Products.Edit().push_back(product);
    }
    store->UpdateModel(products);
    // Replaces the offer that the constructor set.
    CheckoutIAPModel offer;
    offer.NumToShow = 3;
    offer.HighlightIndex = 1;
    // The highlighted pack's discount ends in false, and its card is expected to carry the popular
    // mark but no badge. The 200 pack's discount ends in true and gives "-15%".
    offer.HighlightDiscount = DiscountModel{"UI/BestValue", 20, "#FF4F8B", false};
    auto discounted = Pack(200);
    discounted.Discount = DiscountModel{"UI/Sale", 15, "#2E9BFF", true};
    offer.Purchases = {Pack(500), Pack(50), discounted, Pack(100)};
    iap->UpdateModel(offer);
    look.Items = {Item<Bidirectional::ShortClothesModel>(1)};
    // With a need of 30 the packs 50, 100 and 200 all cover it, and the limit of three leaves 500
    // out. Index 1 among them is the 100 pack.
    look.DiamondsToPurchase = 30;
    ShowAndSettle(Model(CheckoutType::Purchase));

    const auto& cards = dialog().purchase->Items();
    ASSERT_EQ(cards.size(), 3u);
    struct Shown
    {
        std::string amount;
        std::string price;
        bool popular;
        bool badge;
    };
    // Reads the labels afresh on every call, so the same cards can be compared before and after
    // the prices arrive.
    auto shown = [&]
    {
        std::vector<std::string> lines;
        for (const auto& card : cards)
            lines.push_back(card->amount->Text() + " " + card->price->Text() + (card->mostPopular->ActiveSelf() ? " popular" : "") +
                            (card->discount->ActiveSelf() ? " " + card->discountText->Text() : ""));
        return lines;
    };
    EXPECT_EQ(shown(), (std::vector<std::string>{"<sprite=0 tint=1>50 US$0.99", "<sprite=0 tint=1>100 US$1.99 popular",
                                                 "<sprite=0 tint=1>200 US$3.49 -15%"}));
    // The number after the text is the price in millionths: 1890000 stands for 1.89. The 100 and
    // 200 packs differ from their default prices, so a card that kept the old amount would be
    // noticed.
    prices->Update({{"com.drapo.diamonds50", "50 Diamonds", "$0.99", 990000, "USD"},
                    {"com.drapo.diamonds100", "100 Diamonds", "$1.89", 1890000, "USD"},
                    {"com.drapo.diamonds200", "200 Diamonds", "$3.29", 3290000, "USD"}});
    EXPECT_EQ(shown(), (std::vector<std::string>{"<sprite=0 tint=1>50 $0.99", "<sprite=0 tint=1>100 $1.89 popular",
                                                 "<sprite=0 tint=1>200 $3.29 -15%"}))
        << "the store's prices as soon as they arrive";
    // Three cards in a row, the middle one under its ribbon, the last with its badge.
    EXPECT_TRUE(LooksLike("checkout-dialog-packs"));

    // The dialog's own handler runs too; this registry has no waiting loader to show.
    expectedErrors.push_back("WaitingFullScreenLoader");
    std::vector<BankPurchaseModelWithPlace> clicks;
    // A second subscriber beside the dialog's own. It writes to a local vector by reference, so it
    // is disposed of before that vector goes away.
    auto recording = dialog().purchase->PurchaseClick().Subscribe([&](const BankPurchaseModelWithPlace& c) { clicks.push_back(c); });
    // Card 2 is the third one, the 200 pack.
    Tap(Rect(*cards[2].Get()));
    loop.Frames(5, 10);
    ASSERT_EQ(clicks.size(), 1u);
    // The pack is optional in the event, so its presence is asserted before it is read.
    ASSERT_TRUE(clicks[0].BankModel.has_value());
    EXPECT_EQ(clicks[0].BankModel->Amount, 200);
    EXPECT_EQ(clicks[0].Place, PurchasePlace::Bulk_Purchase);
    recording.Dispose();

    // The store's sheet for the pack, over everything, until the player decides.
    Support::InProcessDevServer server;
    // A separate billing client pointed at the local server; the one inside the fixture's `store`
    // was built with default options.
    Platform::Sdk::Store::StoreBilling billing(Platform::Sdk::Store::StoreOptions{server.BaseUrl() + "store/"});
    // The server answers in real time, so stepping frames alone would not do. Each turn sleeps for
    // a millisecond and then steps once, up to 3000 turns, which leaves at least three seconds.
    // The final call reports whether the condition was met.
    auto pump = [&](const std::function<bool()>& until)
    {
        for (int frame = 0; frame < 3000 && !until(); ++frame)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            loop.Step();
        }
        return until();
    };
    auto connected = billing.StartConnection();
    ASSERT_TRUE(pump([&] { return connected.IsCompleted(); }));
    ASSERT_TRUE(connected.Result().Ok());
    // The flow stays open while the sheet waits for the player, so the task is kept and checked
    // after the tap.
    auto flow = billing.LaunchBillingFlow("com.drapo.diamonds200", "1");
    ASSERT_TRUE(pump([&] { return billing.IsSheetShowing(); }));
    loop.Frames(2, 10);
    EXPECT_TRUE(LooksLike("store-sheet-over-packs"));
    // The sheet is not part of the dialog, so its button is looked up by name in the scene, once
    // the sheet is showing.
    auto* cancel = Platform::Engine::GameObject::Find(Platform::Sdk::Store::StoreBilling::CancelButtonName);
    ASSERT_NE(cancel, nullptr);
    Tap(static_cast<RectTransform&>(cancel->GetTransform()));
    ASSERT_TRUE(pump([&] { return flow.IsCompleted(); }));
    // Cancelling is an ordinary result with its own code: the task completes and does not fail.
    EXPECT_EQ(flow.Result().result.responseCode, Platform::Sdk::Store::BillingResponseCode::UserCanceled);
    loop.Frames(2, 10);
    EXPECT_FALSE(billing.IsSheetShowing());
}

} // namespace
} // namespace ViewTests
