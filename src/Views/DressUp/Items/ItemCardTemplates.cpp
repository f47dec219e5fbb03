/*
 * Builds the object trees of item cards, buy buttons and price tags in code and wires the created
 * parts into their views. `BuildCard` lays out a whole card and uses `BuildPrice` and
 * `BuildBuyButton` for its inner pieces, while the `Template` functions wrap the same builders so
 * that a button or a price can be made alone. An `AddButtonView` function chooses which button
 * view class is added, and the shared wiring follows it. Marks, timers, spinners and lines start
 * switched off and wait for the views to show them.
 */
#include "Views/DressUp/Items/ItemCardTemplates.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Views/Common/Icons.h"
#include "Views/Common/TemplateParts.h"

namespace Drapo::DressUp::Views::Clothes
{

using namespace Platform::Engine;
using namespace PresentationLayer::Views::Common::TemplateParts;
using PresentationLayer::Views::Common::Icons;
using PresentationLayer::Views::Common::LineDrawer;

namespace
{

// The palette shared by the builders below. `Sale` and `Accent` hold equal values but are applied
// to different parts, so either can change alone; `TimerBack` is `Ink` at 0.85 opacity.
const Color Ink{0.3f, 0.12f, 0.25f, 1.0f};
const Color Sale{0.86f, 0.25f, 0.52f, 1.0f};
const Color Owned{0.95f, 0.82f, 0.89f, 1.0f};
const Color OwnedWearing{0.55f, 0.8f, 0.62f, 1.0f};
const Color Closed{0.62f, 0.6f, 0.66f, 1.0f};
const Color Dirty{0.98f, 0.86f, 0.6f, 1.0f};
const Color WearingDirty{0.96f, 0.66f, 0.25f, 1.0f};
const Color RenewIcon{0.55f, 0.3f, 0.05f, 1.0f};
const Color SimpleIcon{1.0f, 1.0f, 1.0f, 1.0f};
const Color CardBack{1.0f, 1.0f, 1.0f, 1.0f};
const Color Accent{0.86f, 0.25f, 0.52f, 1.0f};
const Color Muted{0.55f, 0.45f, 0.52f, 1.0f};
const Color TimerBack{0.3f, 0.12f, 0.25f, 0.85f};

// Sets only anchors and pivot and returns the same rectangle for chaining; size and position are
// left to the caller. Where the two anchors differ on an axis, the size delta set later is added
// to the parent's size on that axis; where they are equal, it is the size itself.
RectTransform& Anchored(RectTransform& rect, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot)
{
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetPivot(pivot);
    return rect;
}

// The strip alone: the text block on the left, `ItemCardTemplates::StripHeight` tall.
RectTransform& Strip(GameObject& root, RectTransform*& labels)
{
    // Hands the text block back through `labels`, because the buy button must be given the
    // rectangle it widens and narrows.
    RectTransform& strip = RectOf(root);
    strip.SetSizeDelta({ItemCardTemplates::CardWidth, ItemCardTemplates::StripHeight});
    labels = &Anchored(Child("Labels", strip), {0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f});
    labels->SetSizeDelta({BuyItemButtonView::ExpandedLabelSize, 0.0f});
    return strip;
}

} // namespace

// Puts the old price, the strike line and the discount price side by side under a new child of
// `parent`. The discount and the line start hidden, so a fresh view looks like a plain price.
ItemCostWithAtlasView& ItemCardTemplates::BuildPrice(RectTransform& parent)
{
    RectTransform& rect = Child("Price", parent);
    auto& view = rect.GetGameObject().AddComponent<ItemCostWithAtlasView>();

    RectTransform& priceRect = Anchored(Child("PriceLabel", rect), {0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f});
    // Fixed 200 wide and as tall as the parent: the y anchors run from 0 to 1, so a height delta
    // of 0 adds nothing.
    priceRect.SetSizeDelta({200.0f, 0.0f});
    Label& price = Text(priceRect, 44.0f, Ink, TextAnchor::MiddleLeft);
    price.SetWordWrapping(false);
    // The coin, diamond and key icons are given to the label as its sprite sheet, so that currency
    // signs can stand within the price text.
    price.SetSpriteSheet({Icons::Coin(), Icons::Diamond(), Icons::Key()});

    // The strike line across the old price, shown a frame after a discount arrives.
    RectTransform& from = Anchored(Child("StrikeFrom", rect), {0.0f, 0.5f}, {0.0f, 0.5f}, {0.5f, 0.5f});
    // The two end points lie at x 50 and x 190, so the strike spans 140 of the price label's 200
    // and runs level at half height.
    from.SetAnchoredPosition({50.0f, 0.0f});
    RectTransform& to = Anchored(Child("StrikeTo", rect), {0.0f, 0.5f}, {0.0f, 0.5f}, {0.5f, 0.5f});
    to.SetAnchoredPosition({190.0f, 0.0f});
    RectTransform& lineRect = Child("StrikeLine", rect);
    Fill(lineRect, Sale);
    auto& line = lineRect.GetGameObject().AddComponent<LineDrawer>();
    line.point1 = Ref<RectTransform>(from);
    line.point2 = Ref<RectTransform>(to);
    line.rectTransform = Ref<RectTransform>(lineRect);
    line.lineThickness = 5.0f;
    lineRect.GetGameObject().SetActive(false);

    RectTransform& discountRect = Anchored(Child("DiscountLabel", rect), {0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f});
    discountRect.SetSizeDelta({160.0f, 0.0f});
    // Starts 10 to the right of the 200 wide price label and ends at 370, still inside the wide
    // text block of 429.
    discountRect.SetAnchoredPosition({210.0f, 0.0f});
    Label& discount = Text(discountRect, 44.0f, Sale, TextAnchor::MiddleLeft);
    discount.SetFontStyle(FontStyle::Bold);
    discount.SetWordWrapping(false);
    discountRect.GetGameObject().SetActive(false);

    view.priceLabel = Ref<Label>(price);
    view.discountPriceLabel = Ref<Label>(discount);
    view.lineDrawer = Ref<LineDrawer>(line);
    return view;
}

// Gives back a function that adds the right view class to an object. Colours and the check mark
// that only the clothes view has are set there, because `BuildBuyButton` sees the result as the
// base class.
ItemCardTemplates::AddButtonView ItemCardTemplates::ButtonView(bool clothes)
{
    return [clothes](GameObject& object) -> BuyItemButtonView&
    {
        // The plain view needs nothing extra; its shared fields are filled in by `BuildBuyButton`.
        if (!clothes)
            return object.AddComponent<BuyItemButtonView>();
        auto& clothesView = object.AddComponent<Clothes::BuyClothesItemButtonView>();
        clothesView.dirtyColor = Dirty;
        clothesView.wearingDirtyColor = WearingDirty;
        clothesView.renewIconColor = RenewIcon;
        clothesView.simpleIconColor = SimpleIcon;
        clothesView.checkmarkSprite = Icons::Check();
        return clothesView;
    };
}

BuyItemButtonView& ItemCardTemplates::BuildBuyButton(RectTransform& strip, RectTransform& labels, bool clothes)
{
    return BuildBuyButton(strip, labels, ButtonView(clothes));
}

BuyItemButtonView& ItemCardTemplates::BuildBuyButton(RectTransform& strip, RectTransform& labels, const AddButtonView& addView)
{
    // Anchors and pivot sit on the strip's right edge, so the button grows to the left when its
    // width is tweened. It starts at width 0, the look of an item neither owned nor worn.
    RectTransform& rect = Anchored(Child("BuyButton", strip), {1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f});
    rect.SetSizeDelta({0.0f, 0.0f});
    // The area that catches taps over the button, only while it is tappable.
    Image& area = Fill(Stretch(Child("Area", rect)), {1.0f, 1.0f, 1.0f, 0.0f});
    // Area, back and level are stretched over the button, so they follow each step of the width
    // tween without code of their own.
    Image& back = Fill(Stretch(Child("Back", rect)), Owned);
    auto& button = back.GetGameObject().AddComponent<Button>();
    back.SetRaycastTarget(true);
    // The icon has a fixed size of 90, equal to `RegularButtonImageSize`, and stays centred while
    // the width changes.
    Image& icon = Fill(Place(Child("Icon", rect), {0.5f, 0.5f}, {90.0f, 90.0f}, {0.0f, 0.0f}), SimpleIcon);
    Label& level = Text(Stretch(Child("Level", rect)), 52.0f, Color::White());
    level.SetFontStyle(FontStyle::Bold);
    // Moves the lower edge of the level's rectangle 70 below the button's, so the text area
    // reaches past the bottom.
    level.GetRectTransform().SetOffsetMin({0.0f, -70.0f});
    RectTransform& spinnerRect = Place(Child("Spinner", rect), {0.5f, 0.5f}, {70.0f, 70.0f}, {0.0f, 0.0f});
    Image& spinnerImage = Fill(spinnerRect, Color::White());
    spinnerImage.SetSprite(Icons::Renew());
    auto& spinner = spinnerRect.GetGameObject().AddComponent<PresentationLayer::Views::Loading::Loader>();
    // Kept off until `ShowItems(false)` switches it on for a running purchase.
    spinnerRect.GetGameObject().SetActive(false);

    // The view goes on the button's root, after its children exist; the base class fields are then
    // filled in the same way for whichever class `addView` chose.
    BuyItemButtonView* view = &addView(rect.GetGameObject());
    view->ownedColor = Owned;
    view->ownedWearingColor = OwnedWearing;
    view->closedColor = Closed;
    view->loader = Ref<PresentationLayer::Views::Loading::Loader>(spinner);
    view->buyButton = Ref<Button>(button);
    view->back = Ref<Image>(back);
    view->area = Ref<Image>(area);
    view->buttonImage = Ref<Image>(icon);
    view->closeSprite = Icons::Lock();
    view->plusSprite = Icons::Plus();
    view->renewIcon = Icons::Renew();
    view->levelLabel = Ref<Label>(level);
    // This rectangle lies outside the button: the view resizes the neighbouring text block
    // together with itself, so both must belong to the same card.
    view->labels = Ref<RectTransform>(labels);
    view->rect = Ref<RectTransform>(rect);
    return *view;
}

ItemCardTemplates::CardParts ItemCardTemplates::BuildCard(GameObject& root, bool clothesButton)
{
    return BuildCard(root, ButtonView(clothesButton));
}

// Builds a card in two layers: `Content`, with its own canvas group, holds the picture, texts and
// price, while marks, lines and the buy button are direct children of the card. The created parts
// are returned in `CardParts` for the caller to wire into its card view.
ItemCardTemplates::CardParts ItemCardTemplates::BuildCard(GameObject& root, const AddButtonView& addView)
{
    CardParts parts;
    RectTransform& card = RectOf(root);
    card.SetSizeDelta({CardWidth, CardHeight});
    // The whole card takes the taps that wear its item; the buy button's area sits above it.
    Image& background = Fill(card, CardBack, true);
    parts.itemButton = &root.AddComponent<Button>();
    (void)background;

    RectTransform& content = Stretch(Child("Content", card));
    parts.canvasGroup.push_back(&content.GetGameObject().AddComponent<CanvasGroup>());

    RectTransform& iconRect = Place(Child("Icon", content), {0.5f, 1.0f}, {360.0f, 360.0f}, {0.0f, -30.0f});
    parts.clothesIcon = &iconRect.GetGameObject().AddComponent<Image>();
    // The picture takes no raycasts, so a tap on it reaches the card's own button.
    parts.clothesIcon->SetRaycastTarget(false);
    // Centred on the picture: 165 plus half of 90 is 210 below the top, the same as 30 plus half
    // of 360.
    RectTransform& spinnerRect = Place(Child("Loader", content), {0.5f, 1.0f}, {90.0f, 90.0f}, {0.0f, -165.0f});
    Fill(spinnerRect, Accent).SetSprite(Icons::Renew());
    parts.loader = &spinnerRect.GetGameObject().AddComponent<PresentationLayer::Views::Loading::Loader>();
    spinnerRect.GetGameObject().SetActive(false);

    RectTransform& strip = Anchored(Child("Strip", content), {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f});
    strip.SetSizeDelta({0.0f, StripHeight});
    RectTransform& labels = Anchored(Child("Labels", strip), {0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f});
    labels.SetSizeDelta({BuyItemButtonView::ExpandedLabelSize, 0.0f});
    // Inset by 20, so the text block covers x 20 to 449 when wide and 20 to 314 when narrowed to
    // 294.
    labels.SetAnchoredPosition({20.0f, 0.0f});
    RectTransform& brandRect = Anchored(Child("Brand", labels), {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f});
    // A width delta of -20 on stretched anchors leaves 10 free on each side: 409 wide in the block
    // of 429, and 274 once it narrows to 294. The name line below uses the same rule.
    brandRect.SetSizeDelta({-20.0f, 50.0f});
    brandRect.SetAnchoredPosition({0.0f, -8.0f});
    parts.brandName = &Text(brandRect, 34.0f, Muted, TextAnchor::MiddleLeft);
    parts.brandName->SetWordWrapping(false);
    RectTransform& nameRect = Anchored(Child("Name", labels), {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f});
    nameRect.SetSizeDelta({-20.0f, 56.0f});
    // Measured from the top of the strip, the brand covers 8 to 58 and the name 56 to 112; the
    // price is placed from the bottom edge instead.
    nameRect.SetAnchoredPosition({0.0f, -56.0f});
    parts.clothesName = &Text(nameRect, 40.0f, Ink, TextAnchor::MiddleLeft);
    parts.clothesName->SetWordWrapping(false);
    RectTransform& priceHolder = Anchored(Child("PriceHolder", labels), {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f});
    priceHolder.SetSizeDelta({0.0f, 56.0f});
    priceHolder.SetAnchoredPosition({0.0f, 4.0f});
    parts.itemCostView = &BuildPrice(priceHolder);
    // `BuildPrice` leaves its root unanchored, so it is stretched here to fill the holder; its
    // labels take their height from it.
    Stretch(RectOf(parts.itemCostView->GetGameObject()));

    // Above the content: the marks and the button are not faded with a lock.
    RectTransform& saleRect = Place(Child("SaleLabel", card), {0.0f, 1.0f}, {130.0f, 60.0f}, {16.0f, -16.0f});
    Fill(saleRect, Sale);
    Text(Stretch(Child("Text", saleRect)), 34.0f, Color::White()).SetText("SALE");
    parts.saleLabel = &saleRect.GetGameObject();
    saleRect.GetGameObject().SetActive(false);

    RectTransform& timerRect = Place(Child("SaleTimer", card), {1.0f, 1.0f}, {190.0f, 60.0f}, {-16.0f, -16.0f});
    Fill(timerRect, TimerBack);
    parts.saleTimer = &timerRect.GetGameObject().AddComponent<PresentationLayer::Views::DressUp::Views::Clothes::Clothes::FlashSaleTimer>();
    Label& timerText = Text(Stretch(Child("Text", timerRect)), 34.0f, Color::White());
    timerText.SetWordWrapping(false);
    parts.saleTimer->timerText = Ref<Label>(timerText);
    parts.saleTimer->updateRateSeconds = 1.0f;
    parts.saleTimer->wholeHours = true;
    // Hours are written without padding, minutes and seconds with two digits: 1, 5 and 9 come out
    // as 1, 05 and 09.
    parts.saleTimer->hoursFormat = "{0:0}";
    parts.saleTimer->minutesFormat = "{0:00}";
    parts.saleTimer->secondsFormat = "{0:00}";
    timerRect.GetGameObject().SetActive(false);

    // Sits under the timer in the same corner: the timer ends 76 below the top (16 + 60) and this
    // mark starts at 90, so both can show at once.
    RectTransform& draftRect = Place(Child("DraftMark", card), {1.0f, 1.0f}, {120.0f, 56.0f}, {-16.0f, -90.0f});
    Fill(draftRect, Muted);
    Text(Stretch(Child("Text", draftRect)), 30.0f, Color::White()).SetText("DRAFT");
    parts.draftMark = &draftRect.GetGameObject();
    draftRect.GetGameObject().SetActive(false);

    // A bar 12 wide down the full left edge of the card, hidden until the card is to be marked.
    RectTransform& lineRect = Anchored(Child("WornLine", card), {0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f});
    lineRect.SetSizeDelta({12.0f, 0.0f});
    Fill(lineRect, Accent);
    parts.line = &lineRect.GetGameObject();
    lineRect.GetGameObject().SetActive(false);

    RectTransform& borderRect = Anchored(Child("BorderLine", card), {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f});
    // Spans the full card width, 8 tall, along the top edge.
    borderRect.SetSizeDelta({0.0f, 8.0f});
    Fill(borderRect, Muted);
    parts.borderLine = &borderRect.GetGameObject();
    borderRect.GetGameObject().SetActive(false);

    // A second strip with the same anchors and height as the one in `Content`, so the button lines
    // up with the texts although it has another parent. The button still resizes `labels` in the
    // first strip.
    RectTransform& buttonStrip = Anchored(Child("ButtonStrip", card), {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f});
    buttonStrip.SetSizeDelta({0.0f, StripHeight});
    parts.buyButton = &BuildBuyButton(buttonStrip, labels, addView);
    return parts;
}

// Makes the button without a card, with a text block beside it so that the width changes have
// something to act on.
Template ItemCardTemplates::BuyButton(bool clothes)
{
    return Template::WithTransform<RectTransform>(clothes ? "ClothesBuyButtonStrip" : "BuyButtonStrip",
                                                  [clothes](GameObject& root)
                                                  {
                                                      RectTransform* labels = nullptr;
                                                      RectTransform& strip = Strip(root, labels);
                                                      BuildBuyButton(strip, *labels, clothes);
                                                  });
}

// The open form for other button views: `addView` picks the class and `more`, which may be empty,
// runs last, when the view's shared fields are already set and can be changed or added to.
Template ItemCardTemplates::BuyButton(std::string name, AddButtonView addView,
                                      std::function<void(BuyItemButtonView&, RectTransform& labels)> more)
{
    // Both functions are moved into the builder, so the template owns them and does not depend on
    // the caller's copies.
    return Template::WithTransform<RectTransform>(std::move(name),
                                                  [addView = std::move(addView), more = std::move(more)](GameObject& root)
                                                  {
                                                      RectTransform* labels = nullptr;
                                                      RectTransform& strip = Strip(root, labels);
                                                      auto& view = BuildBuyButton(strip, *labels, addView);
                                                      if (more)
                                                          more(view, *labels);
                                                  });
}

Template ItemCardTemplates::Price()
{
    // The price alone, on a strip as wide as a card and 80 tall.
    return Template::WithTransform<RectTransform>(
        "PriceStrip",
        [](GameObject& root)
        {
            RectTransform& strip = RectOf(root);
            strip.SetSizeDelta({CardWidth, 80.0f});
            BuildPrice(strip);
        });
}

} // namespace Drapo::DressUp::Views::Clothes
