/*
 * Builds the bank's interface templates in code. Each template pairs a root name with a builder
 * that lays out child rectangles, adds their graphics and controls, then adds the view or dialog
 * component and hands it references to the parts just made. The two bottom dialogs share the
 * helpers for a panel that starts below the screen and a fade above it, while the bank itself
 * fills the screen with a fixed bar over a scroll area. Positions are fixed offsets, so changing
 * the height of one block means moving those under it.
 */
#include "Views/Bank/BankTemplates.h"

#include "Framework/Dialogs/SiblingIndexSetter.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/GridLayoutGroup.h"
#include "Platform/Engine/UI/RectMask2D.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Views/Advertising/AdvertisingTemplates.h"
#include "Views/Bank/DailyGift/DailyGiftTemplates.h"
#include "Views/Bank/ExchangeItemsView.h"
#include "Views/Bank/RewardCard/RewardCardTemplates.h"
#include "Views/Common/TemplateParts.h"
#include "Views/FreeGems/FreeGemsTemplates.h"
#include "Views/DressUp/Items/ItemCardTemplates.h"

namespace Drapo::PresentationLayer::Views::Bank
{

using namespace Platform::Engine;
using namespace Common::TemplateParts;

namespace
{

const Color Backdrop{0.99f, 0.95f, 0.97f, 1.0f};
const Color Panel{0.99f, 0.95f, 0.97f, 1.0f};
const Color Ink{0.3f, 0.12f, 0.25f, 1.0f};
const Color TopBar{0.93f, 0.45f, 0.65f, 1.0f};
const Color PriceBand{1.0f, 1.0f, 1.0f, 1.0f};
const Color GetColor{0.3f, 0.72f, 0.42f, 1.0f};
const Color BankColor{0.36f, 0.45f, 0.9f, 1.0f};
// Used twice, for the height of the bar and for the inset of the scroll area under it, so the two
// stay joined.
constexpr float TopBarHeight = 180.0f;
// Fixed rather than measured from the children. It has to reach the end of the last block, which
// starts 1500 plus the gift button's height from the top, or the end of that block could not be
// scrolled into view.
constexpr float ContentHeight = 2600.0f;

// A fade over the whole screen above a bottom panel; hidden until the dialog shows.
GameObject& BottomFade(RectTransform& panel)
{
    // A child of the panel, so it moves along with the slide. Anchored to the panel's top edge
    // with its pivot at its own bottom, it grows upwards from there; the zero width delta keeps it
    // as wide as the panel.
    RectTransform& backdrop = Child("Fade", panel);
    backdrop.SetAnchorMin({0.0f, 1.0f});
    backdrop.SetAnchorMax({1.0f, 1.0f});
    backdrop.SetPivot({0.5f, 0.0f});
    backdrop.SetSizeDelta({0.0f, 4000.0f});
    backdrop.SetAnchoredPosition({0.0f, 0.0f});
    Fill(backdrop, {0.0f, 0.0f, 0.0f, 0.6f}, true);
    // Starts inactive; the dialogs receive this object in their `fade` field.
    backdrop.GetGameObject().SetActive(false);
    return backdrop.GetGameObject();
}

// Along the bottom edge, hanging below it until the slide brings it up by its height.
RectTransform& BottomPanel(GameObject& root, float height)
{
    RectTransform& rect = RectOf(root);
    // The anchors lie on the parent's bottom edge and the pivot on the panel's top edge, so
    // position 0 puts the whole panel just out of sight. For a height of 700, moving it up by 700
    // brings its bottom edge onto the screen's bottom edge.
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 0.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, height});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

::Drapo::Common::Installers::Localization::Localizer& Localized(GameObject& on, const char* key)
{
    // Sets the text key only. The caller hands the returned localizer to its dialog, which gets
    // the label separately.
    auto& localizer = on.AddComponent<::Drapo::Common::Installers::Localization::Localizer>();
    localizer.key = key;
    return localizer;
}

// Drawn over the dialogs shown before it whenever it shows.
void OnTopWhenShown(GameObject& root)
{
    auto& order = root.AddComponent<::Framework::Dialogs::SiblingIndexSetter>();
    order.siblingIndex = 0;
    order.isLast = true;
}

} // namespace

TypedTemplate<SmallCurrencyItemView> BankTemplates::SmallCurrencyItem()
{
    return TypedTemplate<SmallCurrencyItemView>(Template::WithTransform<RectTransform>(
        "SmallCurrencyItemView",
        [](GameObject& root)
        {
            RectTransform& rect = RectOf(root);
            rect.SetAnchorMin({0.5f, 0.5f});
            rect.SetAnchorMax({0.5f, 0.5f});
            rect.SetPivot({0.5f, 0.5f});
            rect.SetSizeDelta(SmallCurrencyItemSize);
            // The card is built straight into the root's rectangle at the same size, so the item
            // has no extra layer between itself and the card.
            auto& card = RewardCard::RewardCardTemplates::Build(rect, SmallCurrencyItemSize, false);
            auto& item = root.AddComponent<SmallCurrencyItemView>();
            item.rewardCard = Ref<RewardCard::BaseRewardCard>(card);
        }));
}

TypedTemplate<ExchangeItem> BankTemplates::ExchangeItemView()
{
    return TypedTemplate<ExchangeItem>(Template::WithTransform<RectTransform>(
        "ExchangeItem",
        [](GameObject& root)
        {
            RectTransform& rect = RectOf(root);
            rect.SetAnchorMin({0.0f, 1.0f});
            rect.SetAnchorMax({0.0f, 1.0f});
            rect.SetPivot({0.0f, 1.0f});
            rect.SetSizeDelta(ExchangeItemSize);
            // A graphic with alpha 0 over the whole item: it adds nothing to the picture but gives
            // the button one target that spans both the card and the price.
            Image& hit = Fill(rect, {1.0f, 1.0f, 1.0f, 0.0f}, true);
            auto& tap = root.AddComponent<Button>();
            tap.SetTargetGraphic(&hit);

            // The card hangs from the top edge and the price band stands on the bottom edge. Both
            // heights are fixed, so a change of `ExchangeItemSize.y` alters the gap or overlap
            // between them, not their sizes.
            RectTransform& cardPlace = Place(Child("Card", rect), {0.5f, 1.0f}, {ExchangeItemSize.x, 310.0f}, {0.0f, 0.0f});
            auto& card = RewardCard::RewardCardTemplates::Build(cardPlace, {ExchangeItemSize.x, 310.0f}, false);

            RectTransform& band = Place(Child("PriceBand", rect), {0.5f, 0.0f}, {ExchangeItemSize.x, 80.0f}, {0.0f, 0.0f});
            Fill(band, PriceBand);
            RectTransform& pricePlace = Place(Child("PricePlace", band), {0.5f, 0.5f}, {200.0f, 70.0f}, {0.0f, 0.0f});
            auto& price = ::Drapo::DressUp::Views::Clothes::ItemCardTemplates::BuildPrice(pricePlace);
            // The price view is an object of its own inside `PricePlace`; stretching it makes it
            // follow that 200 by 70 place.
            Stretch(RectOf(price.GetGameObject()));

            auto& item = root.AddComponent<ExchangeItem>();
            item.rewardCard = Ref<RewardCard::BaseRewardCard>(card);
            item.price = Ref<::Drapo::DressUp::Views::Clothes::ItemCostWithAtlasView>(price);
            item.button = Ref<Button>(tap);
        }));
}

TypedTemplate<BankDialog> BankTemplates::Dialog()
{
    return TypedTemplate<BankDialog>(Template::WithTransform<RectTransform>(
        "BankDialog",
        [](GameObject& root)
        {
            RectTransform& rect = Stretch(RectOf(root));
            Fill(rect, Backdrop, true);

            RectTransform& top = Child("TopBar", rect);
            top.SetAnchorMin({0.0f, 1.0f});
            top.SetAnchorMax({1.0f, 1.0f});
            top.SetPivot({0.5f, 1.0f});
            top.SetSizeDelta({0.0f, TopBarHeight});
            top.SetAnchoredPosition({0.0f, 0.0f});
            Fill(top, TopBar);
            Label& title = Text(Stretch(Child("Title", top)), 72.0f);
            title.SetFontStyle(FontStyle::Bold);
            title.SetText("Bank");
            Button& close = CaptionedButton("CloseButton", top, {1.0f, 0.5f}, {120.0f, 120.0f}, {-90.0f, 0.0f}, "X",
                                            Ink, 60.0f);

            RectTransform& scroller = Stretch(Child("Scroller", rect));
            // Lowers the top edge of the stretched area by the bar's height, so the content
            // scrolls below the bar and not under it.
            scroller.SetOffsetMax({0.0f, -TopBarHeight});
            Fill(scroller, {1.0f, 1.0f, 1.0f, 0.0f}, true);
            // Clips the content to the scroll area; without it the rows scrolled upwards would
            // show over the bar.
            scroller.GetGameObject().AddComponent<RectMask2D>();
            auto& scroll = scroller.GetGameObject().AddComponent<ScrollRect>();
            scroll.SetHorizontal(false);
            RectTransform& content = Child("Content", scroller);
            // Hung from the top edge with a top pivot, so the content starts at its first block
            // and extends downwards. The scroller is also the viewport, so the scroll range is the
            // content's height less the scroller's.
            content.SetAnchorMin({0.0f, 1.0f});
            content.SetAnchorMax({1.0f, 1.0f});
            content.SetPivot({0.5f, 1.0f});
            content.SetSizeDelta({0.0f, ContentHeight});
            content.SetAnchoredPosition({0.0f, 0.0f});
            scroll.SetContent(&content);
            scroll.SetViewport(&scroller);

            // From the top: the daily gift button's place, the exchange section, the free
            // diamonds' place.
            const float gift = Views::DailyGift::DailyGiftTemplates::ButtonSize.y;
            RectTransform& dailyGift = Place(Child("DailyGiftPlace", content), {0.5f, 1.0f},
                                             Views::DailyGift::DailyGiftTemplates::ButtonSize, {0.0f, -20.0f});
            Object::Instantiate(Views::DailyGift::DailyGiftTemplates::Button(), &dailyGift);
            // Leaves 40 under the gift button, which starts at 20. At 1400 high this section ends
            // at 1460 plus the button's height, and the free diamonds start at 1500 plus that
            // height, again 40 further down.
            RectTransform& exchange =
                Place(Child("Exchange", content), {0.5f, 1.0f}, {1000.0f, 1400.0f}, {0.0f, -60.0f - gift});
            RectTransform& heading = Place(Child("Heading", exchange), {0.5f, 1.0f}, {1000.0f, 90.0f}, {0.0f, 0.0f});
            Label& headingText = Text(heading, 56.0f, Ink, TextAnchor::MiddleLeft);
            headingText.SetFontStyle(FontStyle::Bold);
            headingText.SetText("Exchange");
            RectTransform& items = Child("Items", exchange);
            items.SetAnchorMin({0.0f, 1.0f});
            items.SetAnchorMax({1.0f, 1.0f});
            items.SetPivot({0.5f, 1.0f});
            items.SetSizeDelta({0.0f, 1300.0f});
            // Starts 20 below the heading, which is 90 high.
            items.SetAnchoredPosition({0.0f, -110.0f});
            auto& grid = items.GetGameObject().AddComponent<GridLayoutGroup>();
            grid.SetCellSize(ExchangeItemSize);
            // The list is as wide as its section, 1000. Three columns with two gaps of 50 leave
            // 900 for the cells, so an item wider than 300 would run over the side.
            grid.SetSpacing({50.0f, 40.0f});
            grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
            grid.SetConstraintCount(3);
            // The view sits on the section, not on the grid, so the heading is no child of
            // `itemsParent` and takes no grid cell.
            auto& list = exchange.GetGameObject().AddComponent<ExchangeItemsView>();
            list.itemsParent = Ref<Transform>(items);
            list.heading = Ref<GameObject>(heading.GetGameObject());
            RectTransform& freeDiamonds = Place(Child("FreeDiamondsPlace", content), {0.5f, 1.0f},
                                                {1000.0f, Advertising::AdvertisingTemplates::BlockSize.y},
                                                {0.0f, -1500.0f - gift});
            Object::Instantiate(Advertising::AdvertisingTemplates::FreeDiamonds(), &freeDiamonds);
            // A child of the dialog and not of the content, so the menu keeps its corner while the
            // content scrolls. The place has no size and serves as an anchor point; coming after
            // the scroller among the children, it is drawn over it.
            RectTransform& freeGems = Place(Child("FreeGemsMenuPlace", rect), {1.0f, 0.0f}, {0.0f, 0.0f}, {-40.0f, 40.0f});
            Object::Instantiate(FreeGems::FreeGemsTemplates::Menu(), &freeGems).scrollRect = Ref<ScrollRect>(scroll);

            auto& dialog = root.AddComponent<BankDialog>();
            OnTopWhenShown(root);
            // The same scroll area the free gems menu was given; `BankDialog::Show` sets it back
            // to the top on each opening.
            dialog.scrollRect = Ref<ScrollRect>(scroll);
            dialog.closeButton = Ref<Button>(close);
        }));
}

TypedTemplate<Common::Dialogs::OutOfCashDialog> BankTemplates::OutOfCash()
{
    return TypedTemplate<Common::Dialogs::OutOfCashDialog>(Template::WithTransform<RectTransform>(
        "OutOfCashDialog",
        [](GameObject& root)
        {
            // The blocks are stacked from the panel's top: title from 50 to 150, message from 180
            // to 380, bank button from 440 to 590, which leaves 110 of the 700 free at the bottom.
            RectTransform& rect = BottomPanel(root, 700.0f);
            GameObject& fade = BottomFade(rect);
            RectTransform& panel = Stretch(Child("Panel", rect));
            Fill(panel, Panel, true);
            Label& title = Text(Place(Child("Title", panel), {0.5f, 1.0f}, {1000.0f, 100.0f}, {0.0f, -50.0f}), 64.0f, Ink);
            title.SetFontStyle(FontStyle::Bold);
            auto& titleText = Localized(title.GetGameObject(), "UI/OutOfMoney");
            Label& message =
                Text(Place(Child("Message", panel), {0.5f, 1.0f}, {960.0f, 200.0f}, {0.0f, -180.0f}), 46.0f, Ink);
            auto& messageText = Localized(message.GetGameObject(), "Bank/OutOfCashMessage");
            Button& bank = CaptionedButton("BankButton", panel, {0.5f, 1.0f}, {640.0f, 150.0f}, {0.0f, -440.0f}, "Bank",
                                           BankColor, 56.0f);
            Button& close = CaptionedButton("CloseButton", panel, {1.0f, 1.0f}, {110.0f, 110.0f}, {-20.0f, -20.0f},
                                            "X", Ink, 56.0f);
            auto& dialog = root.AddComponent<Common::Dialogs::OutOfCashDialog>();
            OnTopWhenShown(root);
            dialog.bankButton = Ref<Button>(bank);
            dialog.fade = Ref<GameObject>(fade);
            dialog.closeButton = Ref<Button>(close);
            // The fade covers the area above the panel, so a button on it takes the taps outside
            // the panel. It is on the same object and is therefore inactive as long as the fade
            // is.
            dialog.outsideButton = Ref<Button>(fade.AddComponent<Button>());
            // Each label is paired with the localizer on its own object; a swapped pair would put
            // one text's key on the other label.
            dialog.texts = {{Ref<Label>(title), Ref<::Drapo::Common::Installers::Localization::Localizer>(titleText)},
                            {Ref<Label>(message), Ref<::Drapo::Common::Installers::Localization::Localizer>(messageText)}};
        }));
}

TypedTemplate<PurchaseDialog> BankTemplates::Purchase()
{
    return TypedTemplate<PurchaseDialog>(Template::WithTransform<RectTransform>(
        "PurchaseDialog",
        [](GameObject& root)
        {
            // `PanelHeight` has to be at least 840 for the lowest button, which starts at 700 and
            // is 140 high, to lie within the panel.
            RectTransform& rect = BottomPanel(root, PanelHeight);
            GameObject& fade = BottomFade(rect);
            RectTransform& panel = Stretch(Child("Panel", rect));
            Fill(panel, Panel, true);
            Label& title = Text(Place(Child("Title", panel), {0.5f, 1.0f}, {1000.0f, 100.0f}, {0.0f, -40.0f}), 64.0f, Ink);
            title.SetFontStyle(FontStyle::Bold);
            Label& message =
                Text(Place(Child("Message", panel), {0.5f, 1.0f}, {1000.0f, 120.0f}, {0.0f, -150.0f}), 44.0f, Ink);

            Button& get = CaptionedButton("Get", panel, {0.5f, 1.0f}, {640.0f, 160.0f}, {0.0f, -330.0f}, "Get",
                                          GetColor, 60.0f);
            // Starts hidden because it shares its place with the packs: the button runs from 330
            // to 490 and the packs from 290 to 670, so showing both would overlap them.
            get.GetGameObject().SetActive(false);
            RectTransform& packs = Place(Child("Purchase", panel), {0.5f, 1.0f}, {1040.0f, 380.0f}, {0.0f, -290.0f});
            auto& purchase = packs.GetGameObject().AddComponent<Purchases::PurchaseItemsView>();
            // The view's own object is also the parent for its items, so they are laid out within
            // the packs' 1040 by 380 area.
            purchase.parent = Ref<Transform>(packs);
            Button& bank = CaptionedButton("PowerUps", panel, {0.5f, 1.0f}, {640.0f, 140.0f}, {0.0f, -700.0f}, "Bank",
                                           BankColor, 52.0f);
            Button& close = CaptionedButton("CloseButton", panel, {1.0f, 1.0f}, {110.0f, 110.0f}, {-20.0f, -20.0f},
                                            "X", Ink, 56.0f);

            auto& dialog = root.AddComponent<PurchaseDialog>();
            OnTopWhenShown(root);
            dialog.get = Ref<Button>(get);
            dialog.fade = Ref<GameObject>(fade);
            dialog.powerUps = Ref<Button>(bank);
            dialog.titleLocalizer = Ref<::Drapo::Common::Installers::Localization::Localizer>(Localized(title.GetGameObject(), "UI/PurchaseTitle"));
            dialog.coinMessageLocalizer =
                Ref<::Drapo::Common::Installers::Localization::Localizer>(Localized(message.GetGameObject(), "Bank/ExchangeCoinsMessage"));
            // The message label has two possible texts but its object already carries the coin
            // text's localizer, so this one sits on the panel. The dialog tells them apart by
            // field, and neither may be taken for the panel's own text.
            dialog.purchaseMessageLocalizer =
                Ref<::Drapo::Common::Installers::Localization::Localizer>(Localized(panel.GetGameObject(), "Bank/PurchaseGemsMessage"));
            dialog.title = Ref<Label>(title);
            dialog.message = Ref<Label>(message);
            dialog.purchase = Ref<Purchases::PurchaseItemsView>(purchase);
            dialog.closeButton = Ref<Button>(close);
        }));
}

} // namespace Drapo::PresentationLayer::Views::Bank
