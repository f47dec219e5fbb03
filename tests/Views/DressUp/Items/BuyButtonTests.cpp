// The buy button of the item cards: its four situations for the general and the clothes button,
// the open and locked states, and a purchase through the shop with the blocker, the spinner and
// the purchase dialog when the wallet cannot pay; the sticker button's uses left and its one more
// copy for sale, and the uses badge.

#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Framework/Dialogs/DialogCanvasTemplate.h"
#include "Framework/Dialogs/SettingsDialogSystemInstaller.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Instantiator.h"
#include "Platform/Engine/RichText.h"
#include "Support/Fakes/Shop/FakeShop.h"
#include "Support/ViewTestSupport.h"
#include "Framework/Wallet/Wallet.h"
#include "Support/Fakes/Bank/FakeStorePurchaseService.h"
#include "Support/Fakes/Checkout/FakeCheckoutIapService.h"
#include "Support/Fakes/Device/FakeVibrationService.h"
#include "Support/Fakes/DressUp/FakeExchangeCoefficients.h"
#include "Support/Fakes/Localization/FakeLocalization.h"
#include "Support/Fakes/User/FakeUserItems.h"
#include "Support/Fakes/Routing/FakeRouters.h"
#include "Views/Bank/PurchaseDialog.h"
#include "Views/DressUp/Items/BuyClothesItemButtonView.h"
#include "Views/DressUp/Items/ItemCardTemplates.h"
#include "Views/DressUp/Sticker/StickerButtons.h"
#include "Views/DressUp/Sticker/StickerTemplates.h"
#include "Views/Loading/UIBlocker.h"
#include "Views/Loading/UIBlockerTemplate.h"

#include <gtest/gtest.h>

namespace
{

using namespace Platform::Engine;
using namespace Drapo::DressUp::Views::Clothes;
using Drapo::DressUp::Views::Clothes::Clothes::BuyClothesItemButtonView;
using Drapo::PresentationLayer::Views::Bank::PurchaseDialog;
using Drapo::PresentationLayer::Views::Loading::UIBlocker;

// A plain item that is not a sticker, so it takes the general purchase path. Tests compare it by
// pointer, which shows that the very same item reaches the shop and the dialog.
class TestItem final : public Framework::Shop::ShopItem
{
public:
    TestItem() : ShopItem(Drapo::Shared::Models::Balance::Currency::Coin, 1200) {}
    std::string TypeName() const override { return "TestItem"; }
};

// An empty root with just the dialog component: enough to tell whether the dialog is showing and
// which item it was given.
TypedTemplate<PurchaseDialog> PurchaseDialogTemplate()
{
    return TypedTemplate<PurchaseDialog>(Template::WithTransform<RectTransform>(
        "PurchaseDialog", [](GameObject& root) { root.AddComponent<PurchaseDialog>(); }));
}

// Runs the buttons against the real dialog system and a fake shop, so a test can follow a tap
// through to the blocker or the purchase dialog. The shop, the stickers, the localization and the
// dialog system are kept as members for tests to steer or inspect.
class BuyButtonTest : public ViewTests::ViewTest
{
protected:
    // The flag leaves the purchase dialog's template out of the prefab map, which makes showing
    // that dialog fail. The blocker's template is registered either way.
    explicit BuyButtonTest(bool withPurchaseDialog = true)
    {
        auto prefabs = std::make_shared<Framework::Dialogs::DialoguesPrefabMap>();
        prefabs->prefabs = {Framework::Dialogs::DialogPrefab::Of(Drapo::PresentationLayer::Views::Loading::UIBlockerTemplate::Create())};
        if (withPurchaseDialog)
            prefabs->prefabs.push_back(Framework::Dialogs::DialogPrefab::Of(PurchaseDialogTemplate()));
        container.Bind<Platform::ILogger>().FromInstance(Platform::DefaultLoggerShared());
        container.Bind<Framework::Core::Builders::PresenterBuilder>().AsSingle();
        container.Bind<Framework::Shop::IShop>().FromInstance(shop);
        // What the purchase dialog and its presenter take.
        container.Bind<Framework::Device::IVibrationService>().FromInstance(std::make_shared<Support::Fakes::FakeVibrationService>());
        container.Bind<Drapo::ApplicationLayer::Bank::IStorePurchaseService>().FromInstance(
            std::make_shared<Support::Fakes::FakeStorePurchaseService>());
        container.Bind<Drapo::ApplicationLayer::Routing::ICheckoutRouter>().FromInstance(
            std::make_shared<Support::Fakes::FakeCheckoutRouter>());
        container.Bind<Drapo::ApplicationLayer::Routing::IRouter>().FromInstance(std::make_shared<Support::Fakes::FakeRouter>());
        container.Bind<Framework::Wallet::IWallet>().FromInstance(std::make_shared<Framework::Wallet::Wallet>());
        container.Bind<Drapo::ApplicationLayer::DressUpServices::IExchangeCoefficients>().FromInstance(
            std::make_shared<Support::Fakes::FakeExchangeCoefficients>());
        container.Bind<Drapo::ApplicationLayer::Checkout::ICheckoutIAPService>().FromInstance(
            std::make_shared<Support::Fakes::FakeCheckoutIapService>());
        container.Bind<Drapo::ApplicationLayer::UserServices::IUserStickersService>().FromInstance(userStickers);
        container.Bind<Drapo::Api::Localization::ILocalization>().FromInstance(localization);
        // The angle brackets in the first text are deliberate: they look like a rich text tag and
        // show whether the button escapes what it displays.
        localization->sheet["En"] = {{"UI/UsesLeft", "{0} uses <left>"}, {"UI/UseItems", "Use {0}"}};
        Framework::Dialogs::SettingsDialogSystemInstaller installer;
        // The installer has to hold its prefab map and canvas before it is installed, and the
        // dialog system is resolved once the container has started.
        installer.settings = prefabs;
        installer.canvasPrefab = Framework::Dialogs::DialogCanvasTemplate::Create();
        container.Install(installer);
        container.Start();
        dialogs = container.Resolve<Framework::Dialogs::DialoguesSystem>();
    }
    // Takes down dialogs a test left open while the container and the fakes they use still exist:
    // members are destroyed after this body.
    ~BuyButtonTest() override { dialogs->ClearAll(); }

    // The flag picks the template, but the result is the base type; a test that needs the clothes
    // button's own fields casts it down. Without the step there would be no presenter yet to
    // receive a model or a tap.
    BuyItemButtonView& Make(bool clothes)
    {
        GameObject& strip = Instantiator(container).InstantiateTemplate(ItemCardTemplates::BuyButton(clothes), &Root());
        Step(); // started: the presenter stands
        auto* view = strip.GetComponentInChildren<BuyItemButtonView>();
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // Past every width tween.
    void Settle() { Step(500); }

    // The order of the checks matters: the result is read once the lookup has completed
    // successfully, and a lookup without a dialog counts as not showing. A blocker that was never
    // opened therefore reads as false and not as an error.
    template <typename TDialog> bool Showing()
    {
        auto got = dialogs->Get<TDialog>();
        return got.IsCompletedSuccessfully() && got.Result() && got.Result()->IsShowing();
    }

    // Reads sizeDelta, the value the width tween changes, so it can be compared at any moment of
    // the growth.
    static float Width(const Ref<RectTransform>& rect) { return rect->SizeDelta().x; }

    Platform::DI::DiContainer container;
    // Tests steer the shop through a few fields: held keeps the answer back until the test sets
    // it, bought = false refuses the purchase, fails makes it end in an error, and asked lists the
    // requested items in order.
    std::shared_ptr<Support::Fakes::FakeShop> shop = std::make_shared<Support::Fakes::FakeShop>();
    std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialogs;
    std::shared_ptr<const Framework::Shop::ShopItem> item = std::make_shared<TestItem>();
    std::shared_ptr<Support::Fakes::FakeUserStickers> userStickers = std::make_shared<Support::Fakes::FakeUserStickers>();
    std::shared_ptr<Support::Fakes::FakeLocalization> localization = std::make_shared<Support::Fakes::FakeLocalization>();
};

// Hidden stands for an inactive image, and also for a texture that matches none of the known
// icons, so an unexpected sprite fails the comparison where an icon is expected.
enum class Icon
{
    Plus,
    Renew,
    Check,
    Hidden,
};

// One row of inputs with the expected look of both buttons. Tappable has a single column because
// the two buttons agree on it, while widths and icons may differ, as for an item owned and worn.
struct Situation
{
    const char* what;
    bool owned, worn, dirty;
    // The general button, then the clothes button.
    float width, clothesWidth;
    float labels, clothesLabels;
    Icon icon, clothesIcon;
    bool tappable;
};

// The same two buttons go through all rows in turn, so a row also proves that nothing of the
// previous situation stays behind. Dirty occurs here together with owned.
TEST_F(BuyButtonTest, EachSituationGivesItsWidthsIconColoursAndTapArea)
{
    // Tappable exactly while worn and not owned, or worn and dirty, for both buttons.
    const Situation situations[] = {
        {"not owned, not worn", false, false, false, 0.0f, 0.0f, 429.0f, 429.0f, Icon::Plus, Icon::Hidden, false},
        {"owned, not worn", true, false, false, 18.0f, 18.0f, 429.0f, 429.0f, Icon::Plus, Icon::Hidden, false},
        {"worn to buy", false, true, false, 136.75f, 136.75f, 294.0f, 294.0f, Icon::Plus, Icon::Plus, true},
        {"owned and worn", true, true, false, 18.0f, 136.75f, 429.0f, 294.0f, Icon::Plus, Icon::Check, false},
        {"dirty and worn", true, true, true, 136.75f, 136.75f, 294.0f, 294.0f, Icon::Renew, Icon::Renew, true},
        {"dirty, not worn", true, false, true, 18.0f, 18.0f, 429.0f, 429.0f, Icon::Renew, Icon::Hidden, false},
    };
    BuyItemButtonView& general = Make(false);
    // The cast holds because the clothes template carries the derived button.
    auto& clothes = static_cast<BuyClothesItemButtonView&>(Make(true));
    // Activity is checked first, since an inactive image can still carry a sprite from an earlier
    // state. The rest compares textures, and the check mark is looked for on the clothes button
    // alone, as the general one has no such field.
    auto iconOf = [](const BuyItemButtonView& view) -> Icon
    {
        if (!view.buttonImage->GetGameObject().ActiveSelf())
            return Icon::Hidden;
        const auto texture = view.buttonImage->Sprite()->Texture();
        if (texture == view.renewIcon->Texture())
            return Icon::Renew;
        if (texture == view.plusSprite->Texture())
            return Icon::Plus;
        auto* clothesView = dynamic_cast<const BuyClothesItemButtonView*>(&view);
        if (clothesView && texture == clothesView->checkmarkSprite->Texture())
            return Icon::Check;
        return Icon::Hidden;
    };
    for (const auto& s : situations)
    {
        SCOPED_TRACE(s.what);
        // The three flags are owned, worn and dirty, in that order. Neighbouring booleans are easy
        // to swap, and the compiler would not notice.
        general.SetModel(item, s.owned, s.worn, s.dirty);
        clothes.SetModel(item, s.owned, s.worn, s.dirty);
        Settle();
        EXPECT_FLOAT_EQ(Width(general.rect), s.width);
        EXPECT_FLOAT_EQ(Width(clothes.rect), s.clothesWidth);
        EXPECT_FLOAT_EQ(Width(general.labels), s.labels);
        EXPECT_FLOAT_EQ(Width(clothes.labels), s.clothesLabels);
        EXPECT_EQ(iconOf(general), s.icon);
        EXPECT_EQ(iconOf(clothes), s.clothesIcon);
        for (BuyItemButtonView* view : {&general, static_cast<BuyItemButtonView*>(&clothes)})
        {
            // The tap state lives in three places that have to agree: the view's own answer, the
            // button and the raycast area. If the area kept its target while the button was off,
            // it would swallow taps meant for the card.
            EXPECT_EQ(view->IsInteractable(), s.tappable);
            EXPECT_EQ(view->buyButton->Interactable(), s.tappable);
            EXPECT_EQ(view->area->RaycastTarget(), s.tappable) << "taps fall through to the card otherwise";
            EXPECT_EQ(view->ShopItem(), item);
        }
        const bool ownedAndClean = s.owned && !s.dirty;
        // The general button has its wearing colour only for an item that is worn, owned and
        // clean. "Worn to buy" and "dirty and worn" both keep the plain colour.
        EXPECT_EQ(general.back->Color(), s.worn && ownedAndClean ? general.ownedWearingColor : general.ownedColor);
        // On the clothes button dirty decides first and worn then picks between the two dirty
        // colours. A clean item gets the plain colour whether or not it is worn.
        const Color clothesBack = s.dirty ? (s.worn ? clothes.wearingDirtyColor : clothes.dirtyColor) : clothes.ownedColor;
        EXPECT_EQ(clothes.back->Color(), clothesBack);
        // The icon's tint depends on dirty alone and is checked even in rows where the icon is
        // hidden.
        EXPECT_EQ(clothes.buttonImage->Color(), s.dirty ? clothes.renewIconColor : clothes.simpleIconColor);
        // The size is checked for worn items, whose icon is visible: 100 for the check mark of an
        // owned, clean item and 90 for the plus or renew icon.
        if (s.worn)
            EXPECT_FLOAT_EQ(clothes.buttonImage->GetRectTransform().SizeDelta().x, ownedAndClean ? 100.0f : 90.0f);
    }
}

// Settles at width 0 first, so the growth starts from a known point. 200 ms is halfway through the
// 400 ms, and another 210 ms makes 410, just past the end.
TEST_F(BuyButtonTest, TheButtonGrowsOverFourTenthsOfASecondWhenTheItemIsPutOn)
{
    BuyItemButtonView& view = Make(false);
    view.SetModel(item, false, false, false);
    Settle();
    view.SetModel(item, false, true, false);
    Step(200);
    EXPECT_GT(Width(view.rect), 0.0f);
    EXPECT_LT(Width(view.rect), 136.75f) << "still growing";
    Step(210);
    EXPECT_FLOAT_EQ(Width(view.rect), 136.75f);
}

// Close and Open set widths directly and leave the model alone. Closing disables the button
// component but not the interactable state, and these are two separate flags.
TEST_F(BuyButtonTest, LockedShowsTheLevelAndOpenIsThePlainTab)
{
    BuyItemButtonView& view = Make(false);
    view.SetModel(item, false, true, false);
    // Called without settling after SetModel, so the width tween towards 136.75 is still running.
    // Close has to stop it and set the width itself, which the check after Settle confirms.
    view.Close(15);
    EXPECT_EQ(view.levelLabel->Text(), "15");
    EXPECT_FALSE(view.buyButton->Enabled());
    EXPECT_FLOAT_EQ(Width(view.rect), 136.75f) << "at once";
    EXPECT_FLOAT_EQ(Width(view.labels), 294.0f);
    EXPECT_EQ(view.buttonImage->Sprite()->Texture(), view.closeSprite->Texture());
    EXPECT_EQ(view.back->Color(), view.closedColor);
    EXPECT_TRUE(view.IsInteractable()) << "the tap state stays as it was";
    Settle();
    EXPECT_FLOAT_EQ(Width(view.rect), 136.75f) << "no tween of the earlier state runs on";

    // The item is still worn and not owned, which would normally mean a wide button. Open shows
    // the narrow 18 tab regardless, until a model is set again.
    view.Open();
    EXPECT_TRUE(view.buyButton->Enabled());
    EXPECT_TRUE(view.buyButton->Interactable());
    EXPECT_EQ(view.levelLabel->Text(), "");
    EXPECT_FLOAT_EQ(Width(view.rect), 18.0f);
    EXPECT_FLOAT_EQ(Width(view.labels), 429.0f);
}

// Holds the shop's answer back to look at the time in between, which an immediate answer would
// pass through within one step.
TEST_F(BuyButtonTest, APurchaseBlocksTheScreenAndSpinsUntilTheShopAnswers)
{
    BuyItemButtonView& view = Make(true);
    view.SetModel(item, false, true, false);
    // Has to be set before the tap: the request reaches the shop during the tap itself, as the
    // check before the first step shows.
    shop->held.emplace();
    Tap(view.buyButton->GetRectTransform());
    ASSERT_EQ(shop->asked.size(), 1u);
    EXPECT_EQ(shop->asked[0], item);
    // The request is already out, but the blocker is a dialog and needs a step to appear.
    Step();
    EXPECT_TRUE(Showing<UIBlocker>());
    EXPECT_FALSE(view.buyButton->Interactable());
    EXPECT_TRUE(view.loader->GetGameObject().ActiveSelf());

    // True means bought, so the blocker goes and no purchase dialog follows. The button's state
    // returns without a new model.
    shop->held->SetResult(true);
    Step();
    EXPECT_FALSE(Showing<UIBlocker>());
    EXPECT_FALSE(Showing<PurchaseDialog>());
    EXPECT_TRUE(view.buyButton->Interactable()) << "back to its state (the shop's events redraw the card)";
    EXPECT_FALSE(view.loader->GetGameObject().ActiveSelf());
}

// Nothing is held, so the shop refuses straight away and one step covers the whole course: blocker
// up, answer, blocker down, dialog shown.
TEST_F(BuyButtonTest, ARefusedPurchaseOpensThePurchaseDialogWithTheItem)
{
    BuyItemButtonView& view = Make(false);
    view.SetModel(item, false, true, false);
    shop->bought = false;
    Tap(view.buyButton->GetRectTransform());
    Step();
    ASSERT_TRUE(Showing<PurchaseDialog>());
    // The dialog must offer the very item that was refused, compared by pointer.
    EXPECT_EQ(dialogs->Get<PurchaseDialog>().Result()->Item(), item);
    EXPECT_FALSE(Showing<UIBlocker>());
    EXPECT_FALSE(view.loader->GetGameObject().ActiveSelf());
}

// An error is not a refusal: refusing opens the purchase dialog, while an error is logged and
// opens nothing. Both have to restore the button and remove the blocker and the spinner.
TEST_F(BuyButtonTest, AFailedPurchaseOpensNothingAndTakesTheBlockerDown)
{
    BuyItemButtonView& view = Make(false);
    view.SetModel(item, false, true, false);
    shop->fails = true;
    // Named before the tap, because the tap sets off the purchase that logs it.
    expectedErrors = {"The shop refused the purchase."};
    Tap(view.buyButton->GetRectTransform());
    Step();
    EXPECT_FALSE(Showing<PurchaseDialog>());
    EXPECT_FALSE(Showing<UIBlocker>());
    EXPECT_TRUE(view.buyButton->Interactable());
    EXPECT_FALSE(view.loader->GetGameObject().ActiveSelf());
}

// The blocker covers the whole screen and belongs to the dialog system, so it would outlive the
// button that asked for it unless the button's end also takes it down.
TEST_F(BuyButtonTest, AButtonDestroyedMidPurchaseTakesItsBlockerDown)
{
    BuyItemButtonView& view = Make(false);
    view.SetModel(item, false, true, false);
    shop->held.emplace();
    Tap(view.buyButton->GetRectTransform());
    Step();
    ASSERT_TRUE(Showing<UIBlocker>());
    Object::Destroy(view.GetGameObject());
    Step();
    EXPECT_FALSE(Showing<UIBlocker>()) << "the screen is not left blocked";
    // False would make a living button open the purchase dialog. The late answer finds the button
    // gone and must pass without effect.
    shop->held->SetResult(false);
    Step();
    EXPECT_FALSE(Showing<PurchaseDialog>()) << "nobody is left to offer it";
}

// The test framework creates fixtures without arguments, so choosing the other constructor value
// takes a class of its own.
class BuyButtonWithoutDialogTest : public BuyButtonTest
{
protected:
    BuyButtonWithoutDialogTest() : BuyButtonTest(false) {}
};

// The refusal still tries to show the dialog, and its missing template must end in log entries,
// not in a blocked screen. The second message carries the dialog's full dotted type name.
TEST_F(BuyButtonWithoutDialogTest, WithoutThePurchaseDialogsTemplateTheShowIsLogged)
{
    BuyItemButtonView& view = Make(false);
    view.SetModel(item, false, true, false);
    shop->bought = false;
    expectedErrors = {"Failed to show PurchaseDialog dialog", "Failed to find dialog"};
    Tap(view.buyButton->GetRectTransform());
    Step();
    EXPECT_GE(CountLogged("Failed to show PurchaseDialog dialog"), 1);
    EXPECT_GE(CountLogged("Failed to find dialog by 'Drapo.PresentationLayer.Views.Bank.PurchaseDialog'"), 1);
    EXPECT_FALSE(Showing<UIBlocker>());
}

} // namespace

namespace
{

using Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Sticker::BuyStickerItemButtonView;
using Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Sticker::StickerStateComponent;

// Adds the sticker button and its items to the general fixture. The uses left are kept in
// userStickers under the sticker's id, separate from the item that is sold.
class StickerBuyButtonTest : public BuyButtonTest
{
protected:
    BuyStickerItemButtonView& MakeSticker()
    {
        GameObject& strip = Instantiator(container).InstantiateTemplate(
            Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Sticker::StickerTemplates::BuyButton(), &Root());
        Step();
        return *strip.GetComponentInChildren<BuyStickerItemButtonView>();
    }

    // Id and price are all these tests set. The id must match the key used in userStickers->uses,
    // or the button would find no uses for the sticker.
    std::shared_ptr<const Drapo::PresentationLayer::Presenters::Shop::StickerShopItem> StickerItem(int id)
    {
        auto record = std::make_shared<Drapo::Shared::Models::Dressup::Bidirectional::StickerModel>();
        record->Id = id;
        record->Price = 40;
        return std::make_shared<Drapo::PresentationLayer::Presenters::Shop::StickerShopItem>(std::move(record));
    }
};

// The uses come from the stickers service, and zero turns the button into an offer of one more
// copy. With 3 uses and the sticker worn, the text still says 3 while the counter says 3 - 1 = 2.
// With none, "+1" fills the "Use {0}" text as well as the counter.
TEST_F(StickerBuyButtonTest, TheButtonShowsTheUsesLeftOrOffersOneMoreCopy)
{
    struct Case
    {
        const char* what;
        int uses;
        bool worn;
        const char* counter;
        const char* usage;
        bool tappable;
        float width, labels;
        bool plus;
    };
    // Owned means a use left; 0 uses reads as none. The text carries every copy, the counter not
    // the worn one.
    const Case cases[] = {
        {"3 uses, not worn", 3, false, "3", "3 uses <left>", false, 136.75f, 294.0f, false},
        {"3 uses, worn", 3, true, "2", "3 uses <left>", false, 136.75f, 294.0f, true},
        {"none, worn", 0, true, "+1", "Use +1", true, 136.75f, 294.0f, true},
        {"none, not worn", 0, false, "+1", "Use +1", false, 0.0f, 429.0f, false},
    };
    auto& view = MakeSticker();
    auto sticker = StickerItem(7);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // SetModel passes the owned flag but no number, so the service must hold the count before
        // the call.
        userStickers->uses[7] = c.uses;
        // Owned is asked of the service and not listed in the table, so it cannot disagree with
        // the uses.
        const bool owned = userStickers->ItemOwned(*sticker->StickerModel());
        view.SetModel(sticker, owned, c.worn, false);
        Settle();
        EXPECT_EQ(view.counter->propsAmount->Text(), c.counter);
        // The expected text is escaped the same way, so "<left>" has to appear as written and not
        // act as a tag.
        EXPECT_EQ(view.usageText->Text(), Platform::Engine::RichText::Escape(c.usage));
        EXPECT_EQ(view.IsInteractable(), c.tappable);
        // The sticker button switches Enabled along with its tap state, whereas the general button
        // changes Interactable and keeps Enabled for locking.
        EXPECT_EQ(view.buyButton->Enabled(), c.tappable);
        EXPECT_EQ(view.area->RaycastTarget(), c.tappable);
        // Unlike the general button, an owned sticker that is not worn stays at full width, as its
        // counter has to remain readable. The button closes to 0 when there is neither a use left
        // nor a worn copy.
        EXPECT_FLOAT_EQ(Width(view.rect), c.width);
        EXPECT_FLOAT_EQ(Width(view.labels), c.labels);
        EXPECT_EQ(view.buttonImage->GetGameObject().ActiveSelf(), c.plus);
        // The colour follows the uses and not the wearing: a sticker without a use left has the
        // wearing colour even when it is not worn.
        EXPECT_EQ(view.back->Color(), owned ? view.ownedColor : view.ownedWearingColor);
    }
}

// Calls the click handler directly, without the tap area, so the decision to buy is tested apart
// from whether the button can be tapped.
TEST_F(StickerBuyButtonTest, ATapBuysOnlyAStickerWithoutAUseLeft)
{
    auto& view = MakeSticker();
    auto sticker = StickerItem(7);
    view.SetModel(sticker, false, true, false);
    view.OnItemBuyClick();
    ASSERT_EQ(shop->asked.size(), 1u);
    EXPECT_EQ(shop->asked[0], sticker);
    // Lets the first purchase finish, so that the next click is turned down because of the new use
    // and not because a purchase is still running.
    Step();

    // A use arrived meanwhile (the card not yet redrawn): nothing more is bought.
    userStickers->uses[7] = 1;
    // The view was told the sticker is not owned and has not heard otherwise. The handler
    // therefore has to ask the service at the moment of the click.
    view.OnItemBuyClick();
    EXPECT_EQ(shop->asked.size(), 1u);

    // Any other item goes through the general purchase.
    view.SetModel(item, false, true, false);
    // The use left for sticker 7 has no bearing on an item that is not a sticker.
    view.OnItemBuyClick();
    ASSERT_EQ(shop->asked.size(), 2u);
    EXPECT_EQ(shop->asked[1], item);
}

// The worn copy is taken off first, then the result is kept between 0 and the cap. 10 worn gives
// 10 - 1 = 9 and reads "9", while 10 not worn is above nine and reads "9+". 0 worn would be -1 and
// reads "0", as does a negative count.
TEST(StickerStateComponentTest, TheBadgeLeavesOutTheWornCopyAndCapsAtNine)
{
    struct Case
    {
        int count;
        bool worn;
        const char* text;
    };
    for (const Case& c : {Case{0, true, "0"}, Case{1, true, "0"}, Case{12, false, "9+"}, Case{10, true, "9"}, Case{10, false, "9+"},
                          Case{9, false, "9"}, Case{-2, false, "0"}})
        EXPECT_EQ(StickerStateComponent::Text(c.count, c.worn), c.text) << c.count << (c.worn ? " worn" : "");
}

} // namespace
