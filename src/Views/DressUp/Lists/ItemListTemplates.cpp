/*
 * Builds the rectangles and components that dress-up lists share: the header strip, the masked
 * scroller, the inactive sample row, and a card's scale and hint. `List` calls the first three
 * while it fills a new list's root, then connects the buttons, caption and sample they yield to
 * its view. `Card` applies the last two to each card. Nothing is kept between calls, so the
 * results live only in the objects built.
 */
#include "Views/DressUp/Lists/ItemListTemplates.h"

#include "Platform/Engine/UI/CanvasGroup.h"
#include "Views/DressUp/Cards/CardHint.h"

namespace Drapo::DressUp::Views::Clothes
{

using namespace Platform::Engine;
using namespace PresentationLayer::Views::Common::TemplateParts;

namespace
{

const Color HeaderColor{0.95f, 0.82f, 0.89f, 1.0f};
const Color Ink{0.3f, 0.12f, 0.25f, 1.0f};

} // namespace

// `owned` and `shop` are written only when `ownedAndShop` is set, so the caller must pass them in
// as null to tell whether the buttons exist.
Label* ItemListTemplates::BuildHeader(RectTransform& rect, const Header& header, Button*& owned, Button*& shop)
{
    RectTransform& strip = Child("Header", rect);
    strip.SetAnchorMin({0.0f, 1.0f});
    strip.SetAnchorMax({1.0f, 1.0f});
    strip.SetPivot({0.5f, 1.0f});
    strip.SetSizeDelta({0.0f, HeaderHeight});
    Fill(strip, HeaderColor);
    if (header.back)
        Bottom::BottomBarTemplates::BackButton(strip, *header.back);
    Label* caption = nullptr;
    if (!header.caption.empty())
    {
        caption = &Text(Place(Child("Caption", strip), {0.5f, 0.5f}, {300.0f, 70.0f}, {0.0f, 0.0f}), 40.0f, Ink);
        caption->SetText(header.caption);
    }
    if (!header.ownedAndShop)
        return caption;
    // A back button takes the strip's left end, so the owned button then starts at 190 instead of
    // 20.
    const float ownedFrom = header.back ? 190.0f : 20.0f;
    owned = &CaptionedButton("Owned", strip, {0.0f, 0.5f}, {200.0f, 70.0f}, {ownedFrom, 0.0f}, "MINE", Ink, 34.0f);
    shop = &CaptionedButton("Shop", strip, {1.0f, 0.5f}, {200.0f, 70.0f}, {-20.0f, 0.0f}, "SHOP", Ink, 34.0f);
    return caption;
}

RectTransform& ItemListTemplates::BuildScroller(RectTransform& scroller)
{
    Fill(scroller, {1.0f, 1.0f, 1.0f, 0.0f}, true);
    scroller.GetGameObject().AddComponent<RectMask2D>();
    auto& scroll = scroller.GetGameObject().AddComponent<ScrollRect>();
    scroll.SetHorizontal(false);
    RectTransform& content = Child("Content", scroller);
    // Anchored and pivoted at the top edge, the content grows downwards as its height is set. The
    // zero size delta gives it the scroller's width and no height yet.
    content.SetAnchorMin({0.0f, 1.0f});
    content.SetAnchorMax({1.0f, 1.0f});
    content.SetPivot({0.5f, 1.0f});
    content.SetSizeDelta({0.0f, 0.0f});
    scroll.SetContent(&content);
    return content;
}

RectTransform& ItemListTemplates::SampleRect(RectTransform& scroller)
{
    RectTransform& rect = Child("RowPrefab", scroller);
    // Scale 1 sets only the anchors and pivot here; the reduction is in the size itself, 0.75 of a
    // card's width and height.
    Scale(rect, 1.0f);
    rect.SetSizeDelta({ItemCardTemplates::CardWidth * CardScale, ItemCardTemplates::CardHeight * CardScale});
    return rect;
}

void ItemListTemplates::Scale(RectTransform& rect, float scale)
{
    rect.SetAnchorMin({0.0f, 1.0f});
    rect.SetAnchorMax({0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    // With the pivot at the top left the card shrinks towards that corner: at 0.75, one 400 units
    // wide covers 300.
    if (scale != 1.0f)
        rect.SetLocalScale({scale, scale, 1.0f});
}

PresentationLayer::Views::DressUp::Views::Clothes::CardHint& ItemListTemplates::Hint(RectTransform& card)
{
    RectTransform& rect = Place(Child("Hint", card), {0.5f, 1.0f}, {ItemCardTemplates::CardWidth - 40.0f, 110.0f}, {0.0f, -150.0f});
    Fill(rect, {0.3f, 0.12f, 0.25f, 0.85f});
    auto& group = rect.GetGameObject().AddComponent<CanvasGroup>();
    Label& text = Text(Stretch(Child("Text", rect)), 40.0f);
    auto& hint = rect.GetGameObject().AddComponent<PresentationLayer::Views::DressUp::Views::Clothes::CardHint>();
    hint.label = Ref<Label>(text);
    hint.canvasGroup = Ref<CanvasGroup>(group);
    // Inactive from the start, so a new card shows no hint.
    rect.GetGameObject().SetActive(false);
    return hint;
}

} // namespace Drapo::DressUp::Views::Clothes
