/*
 * Builds the pack card in code: a framed button with picture, amount and price inside, and a
 * ribbon and a discount badge attached to the outer frame. The callback creates the parts first
 * and then adds BankPurchaseItem and hands it references to them. The texts, pictures and marks
 * that depend on a pack are left for that component's Show.
 */
#include "Views/Bank/Purchases/PurchaseTemplates.h"

#include "Platform/Engine/GameObject.h"
#include "Views/Common/Icons.h"
#include "Views/Common/TemplateParts.h"

namespace Drapo::PresentationLayer::Views::Bank::Purchases
{

using namespace Platform::Engine;
using namespace Common::TemplateParts;

namespace
{

const Color Card{1.0f, 1.0f, 1.0f, 1.0f};
const Color Frame{0.36f, 0.62f, 0.95f, 1.0f};
const Color Ink{0.3f, 0.12f, 0.25f, 1.0f};
const Color PriceColor{0.1f, 0.62f, 0.38f, 1.0f};
const Color Popular{0.98f, 0.7f, 0.2f, 1.0f};
const Color Badge{0.95f, 0.3f, 0.5f, 1.0f};

} // namespace

TypedTemplate<BankPurchaseItem> PurchaseTemplates::Item()
{
    return TypedTemplate<BankPurchaseItem>(Template::WithTransform<RectTransform>(
        "BankPurchaseItem",
        [](GameObject& root)
        {
            RectTransform& rect = RectOf(root);
            // Anchors and pivot in the centre match BasePurchaseItemsView, which places cards at x
            // offsets around 0. At 310 wide and the default spacing of 340, neighbours are 30
            // apart.
            rect.SetAnchorMin({0.5f, 0.5f});
            rect.SetAnchorMax({0.5f, 0.5f});
            rect.SetPivot({0.5f, 0.5f});
            rect.SetSizeDelta({310.0f, 360.0f});

            Image& frame = Fill(rect, Frame, true);
            auto& tap = root.AddComponent<Button>();
            // The frame is the button's target graphic, so the tap area belongs to the outer
            // rectangle and not to the inner card.
            tap.SetTargetGraphic(&frame);
            RectTransform& inner = Stretch(Child("Card", rect));
            // A negative size delta on a stretched rectangle shrinks it: 310 by 360 becomes 298 by
            // 348, and the frame colour shows around it.
            inner.SetSizeDelta({-12.0f, -12.0f});
            Fill(inner, Card);

            RectTransform& pictureRect = Place(Child("PackImage", inner), {0.5f, 1.0f}, {150.0f, 150.0f}, {0.0f, -36.0f});
            Image& picture = Fill(pictureRect, Color::White());
            picture.SetPreserveAspect(true);

            Label& amount = Text(Place(Child("Amount", inner), {0.5f, 1.0f}, {290.0f, 70.0f}, {0.0f, -190.0f}), 52.0f, Ink);
            amount.SetFontStyle(FontStyle::Bold);
            // The diamond is the sheet's only entry and so has index 0, which `<sprite=0 ...>` in
            // BankPurchaseItem::AmountFormat refers to; putting another icon first would change
            // the amount's picture.
            amount.SetSpriteSheet({Common::Icons::Diamond()});

            // The coloured tag is the parent of the price text, so hiding the tag for a pack
            // without a price hides both.
            RectTransform& priceRect = Place(Child("Price", inner), {0.5f, 0.0f}, {250.0f, 74.0f}, {0.0f, 20.0f});
            Fill(priceRect, PriceColor);
            Label& price = Text(Stretch(Child("Text", priceRect)), 40.0f);
            price.SetFontStyle(FontStyle::Bold);

            RectTransform& ribbon = Place(Child("MostPopular", rect), {0.5f, 1.0f}, {260.0f, 52.0f}, {0.0f, 26.0f});
            Fill(ribbon, Popular);
            Text(Stretch(Child("Text", ribbon)), 30.0f, Ink).SetText("Most popular");
            // Starts hidden, like the badge below; Show switches each on for the packs that need
            // it.
            ribbon.GetGameObject().SetActive(false);

            RectTransform& badge = Place(Child("Discount", rect), {1.0f, 1.0f}, {110.0f, 110.0f}, {24.0f, 24.0f});
            // This colour holds until Show applies a discount's own colour.
            Image& badgeFill = Fill(badge, Badge);
            Label& badgeText = Text(Stretch(Child("Text", badge)), 36.0f);
            badgeText.SetFontStyle(FontStyle::Bold);
            badge.GetGameObject().SetActive(false);

            // `button` must be set before the card's Awake runs, because that is where the tap
            // listener is added.
            auto& item = root.AddComponent<BankPurchaseItem>();
            item.packImage = Ref<Image>(picture);
            item.amount = Ref<Label>(amount);
            item.price = Ref<Label>(price);
            item.priceTag = Ref<GameObject>(priceRect.GetGameObject());
            item.mostPopular = Ref<GameObject>(ribbon.GetGameObject());
            item.discount = Ref<GameObject>(badge.GetGameObject());
            item.discountText = Ref<Label>(badgeText);
            item.discountBackground = Ref<Image>(badgeFill);
            item.button = Ref<Button>(tap);
        }));
}

} // namespace Drapo::PresentationLayer::Views::Bank::Purchases
