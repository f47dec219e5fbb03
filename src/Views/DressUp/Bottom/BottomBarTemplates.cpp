/*
 * Builds the bottom bar's object trees in code and wires their view components to the parts just
 * made. Fixed entries and category buttons share one builder for face, icon and caption, and the
 * lockable ones get a lock overlay on top. The bar places its fixed entries in a scrolling row,
 * then hands that same row to its view as the parent for further buttons. Parts travel between the
 * helpers as plain pointers and are stored in the components as `Ref`s.
 */
#include "Views/DressUp/Bottom/BottomBarTemplates.h"

#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/ContentSizeFitter.h"
#include "Platform/Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Platform/Engine/UI/RectMask2D.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Views/Common/Icons.h"
#include "Views/Common/TemplateParts.h"

namespace Drapo::DressUp::Views::Bottom
{

using namespace Platform::Engine;
using namespace PresentationLayer::Views::Common::TemplateParts;
using PresentationLayer::Views::Common::Lock::LockView;

namespace
{

// The first four colour the faces, texts and lock badges; the rest each tint the disc icon of one
// fixed entry.
const Color Face{0.99f, 0.97f, 0.98f, 1.0f};
const Color Ink{0.3f, 0.12f, 0.25f, 1.0f};
const Color Muted{0.62f, 0.55f, 0.6f, 1.0f};
const Color Badge{0.86f, 0.25f, 0.52f, 1.0f};
const Color HairColor{0.55f, 0.33f, 0.2f, 1.0f};
const Color MakeUpColor{0.9f, 0.35f, 0.5f, 1.0f};
const Color SkinColor{0.93f, 0.76f, 0.62f, 1.0f};
const Color StickerColor{0.45f, 0.7f, 0.9f, 1.0f};
const Color TattooColor{0.35f, 0.35f, 0.45f, 1.0f};
const Color SaleColor{0.96f, 0.66f, 0.25f, 1.0f};

// Non-owning pointers into the object just built, meant for wiring during construction; the game
// objects own the parts.
struct EntryParts
{
    RectTransform* rect = nullptr;
    Button* button = nullptr;
    Image* icon = nullptr;
    Label* label = nullptr;
};

// One button of the bar: its face, the icon above, the caption below.
EntryParts Entry(GameObject& root)
{
    EntryParts parts;
    RectTransform& rect = RectOf(root);
    rect.SetSizeDelta({BottomBarTemplates::ButtonWidth, BottomBarTemplates::ButtonHeight});
    Fill(rect, Face, true);
    parts.rect = &rect;
    parts.button = &root.AddComponent<Button>();
    RectTransform& iconRect = Place(Child("Icon", rect), {0.5f, 1.0f}, {120.0f, 120.0f}, {0.0f, -20.0f});
    // White leaves a sprite's own colours unchanged, which suits category icons; `FixedEntry`
    // replaces it with a tint.
    parts.icon = &Fill(iconRect, Color::White());
    RectTransform& labelRect = Place(Child("Label", rect), {0.5f, 0.0f}, {BottomBarTemplates::ButtonWidth - 10.0f, 60.0f},
                                     {0.0f, 16.0f});
    parts.label = &Text(labelRect, 30.0f, Ink);
    // The label is 170 - 10 = 160 wide; without wrapping, a longer caption stays on one line
    // instead of breaking into a second.
    parts.label->SetWordWrapping(false);
    return parts;
}

// A fixed entry under `row`: a round icon in `color` with its caption.
EntryParts FixedEntry(const char* name, RectTransform& row, const char* caption, Color color)
{
    // Entries are created directly under the row, so the order of the calls in `Bar` sets their
    // order from left to right.
    GameObject& object = GameObject::CreateWithTransform<RectTransform>(name, &row);
    EntryParts parts = Entry(object);
    parts.icon->SetSprite(PresentationLayer::Views::Common::Icons::Disc());
    parts.icon->SetColor(color);
    parts.label->SetText(caption);
    return parts;
}

// The level badge in the button's top right corner (hidden until locked), with the unlock hint
// that a tap on the badge flashes.
LockView& LockBadge(RectTransform& button)
{
    // The overlay stretches over the whole button and is made after the icon and caption, so it
    // draws above them as a translucent white veil. Its tap button sits on this stretched rect, so
    // the tap area is the full face and not just the 64 by 64 badge.
    RectTransform& rect = Stretch(Child("Lock", button));
    Fill(rect, {1.0f, 1.0f, 1.0f, 0.35f}, true);
    auto& tap = rect.GetGameObject().AddComponent<Button>();
    RectTransform& badge = Place(Child("Badge", rect), {1.0f, 1.0f}, {64.0f, 64.0f}, {-6.0f, -6.0f});
    Image& face = Fill(badge, Badge);
    face.SetSprite(PresentationLayer::Views::Common::Icons::Disc());
    Label& level = Text(Stretch(Child("Level", badge)), 34.0f);
    level.SetFontStyle(FontStyle::Bold);
    // The hint is wider than the button it hangs on: 400 against 170, so it reaches 115 past each
    // side.
    RectTransform& hint = Place(Child("Hint", rect), {0.5f, 1.0f}, {400.0f, 50.0f}, {0.0f, 50.0f});
    auto& hintGroup = hint.GetGameObject().AddComponent<CanvasGroup>();
    // Starts transparent, so the hint stays unseen until the tween group below changes the alpha.
    hintGroup.SetAlpha(0.0f);
    Label& hintText = Text(hint, 30.0f, Ink);
    auto& flash = FadeGroup("HintTween", rect, hintGroup, 1.0f, 0.0f, 0.5f);
    auto& lock = rect.GetGameObject().AddComponent<LockView>();
    lock.lockModel.Color = Badge;
    // Lists the badge disc alone; the veil is not handed to the lock view.
    lock.graphics = {Ref<Graphic>(face)};
    lock.text = Ref<Label>(level);
    lock.hintText = Ref<Label>(hintText);
    lock.button = Ref<Button>(tap);
    lock.tweenGroup = Ref<PresentationLayer::Views::Common::Tweeners::TweenGroup>(flash);
    // Switching off this one object takes away veil, badge, hint and tap button together, so taps
    // on an unlocked entry reach the entry's own button.
    rect.GetGameObject().SetActive(false);
    return lock;
}

// `TEntry` has to be a component with the five members set below; a type lacking one fails to
// compile. The lock overlay is added after the entry's own parts, which keeps it on top of them.
template <typename TEntry> TEntry& LockableEntry(const char* name, RectTransform& row, const char* caption, Color color)
{
    EntryParts parts = FixedEntry(name, row, caption, color);
    auto& entry = parts.rect->GetGameObject().AddComponent<TEntry>();
    entry.button = Ref<Button>(*parts.button);
    entry.lockView = Ref<LockView>(LockBadge(*parts.rect));
    entry.textGraphic = Ref<Label>(*parts.label);
    entry.unlockedTextColor = Ink;
    entry.lockedTextColor = Muted;
    return entry;
}

} // namespace

TypedTemplate<BottomSelectorItemView> BottomBarTemplates::CategoryButton()
{
    return TypedTemplate<BottomSelectorItemView>(Template::WithTransform<RectTransform>(
        "BottomSelectorItemView",
        [](GameObject& root)
        {
            // Neither sprite nor caption is set here; the item view receives references to both
            // parts instead.
            EntryParts parts = Entry(root);
            RectTransform& rect = *parts.rect;
            // Both anchors are the same point, so the size set in `Entry` stays the real size, 170
            // by 220, whatever the parent's size. With the pivot also at the left middle, position
            // 0 puts the button's left edge on the parent's left edge, centred vertically.
            rect.SetAnchorMin({0.0f, 0.5f});
            rect.SetAnchorMax({0.0f, 0.5f});
            rect.SetPivot({0.0f, 0.5f});
            auto& item = root.AddComponent<BottomSelectorItemView>();
            item.icon = Ref<Image>(*parts.icon);
            item.button = Ref<Button>(*parts.button);
            item.label = Ref<Label>(*parts.label);
            item.lockView = Ref<LockView>(LockBadge(rect));
            item.unlockedTextColor = Ink;
            item.lockedTextColor = Muted;
        }));
}

TypedTemplate<BottomSelectorView> BottomBarTemplates::Bar()
{
    return TypedTemplate<BottomSelectorView>(Template::WithTransform<RectTransform>(
        "BottomSelector",
        [](GameObject& root)
        {
            RectTransform& rect = Stretch(RectOf(root));
            RectTransform& scroller = Stretch(Child("Scroller", rect));
            auto [scroll, content] = SidewaysScroller(scroller);
            auto& row = content.GetGameObject().AddComponent<HorizontalLayoutGroup>();
            row.SetPadding({16, 16, 0, 0});
            row.SetSpacing(12.0f);
            row.SetChildAlignment(TextAnchor::MiddleLeft);
            // The row only positions its children: they keep the size `Entry` gave them, and spare
            // width is not shared out between them, so the gaps stay at 12.
            row.SetChildControlWidth(false);
            row.SetChildControlHeight(false);
            row.SetChildForceExpandWidth(false);
            row.SetChildForceExpandHeight(false);
            // Makes the content as wide as its row, so the scroll range grows with each added
            // button. The six fixed entries need 16 + 6 * 170 + 5 * 12 + 16 = 1112, and each
            // category button adds 170 + 12 = 182.
            content.GetGameObject().AddComponent<ContentSizeFitter>().SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
            scroll.SetContent(&content);

            EntryParts hair = FixedEntry("Hair", content, "Hair", HairColor);
            hair.rect->GetGameObject().AddComponent<HairSelectorItemView>().button = Ref<Button>(*hair.button);
            EntryParts makeUp = FixedEntry("MakeUp", content, "Make-up", MakeUpColor);
            makeUp.rect->GetGameObject().AddComponent<MakeUpSelectorItemView>().button = Ref<Button>(*makeUp.button);
            FixedEntry("SkinTone", content, "Skin", SkinColor).rect->GetGameObject().AddComponent<SkinToneSelector>();
            LockableEntry<StickerSelectorItemView>("Stickers", content, "Stickers", StickerColor);
            LockableEntry<TattooSelectorView>("Tattoos", content, "Tattoos", TattooColor);
            EntryParts sale = FixedEntry("FlashSale", content, "Sale", SaleColor);
            // Unlike the hair and make-up entries, the sale view also gets the caption label, not
            // just the button.
            auto& saleEntry = sale.rect->GetGameObject().AddComponent<FlashSaleSelectorView>();
            saleEntry.button = Ref<Button>(*sale.button);
            saleEntry.text = Ref<Label>(*sale.label);

            auto& bar = root.AddComponent<BottomSelectorView>();
            // This is the row that already holds the fixed entries, so buttons parented here later
            // are laid out and scrolled together with them, after the sale entry when appended.
            bar.bottomDressUpParent = Ref<Transform>(content);
        }));
}

ChangeCategoryButtonView& BottomBarTemplates::BackButton(RectTransform& strip, ApplicationLayer::UserServices::ViewType goTo)
{
    // Built straight under `strip` rather than as a template: anchored to the left middle, 150 by
    // 84, 20 in from the edge. The returned reference points to a component owned by the button's
    // object, so it is valid only while that object lives.
    Button& button = CaptionedButton("Back", strip, {0.0f, 0.5f}, {150.0f, 84.0f}, {20.0f, 0.0f}, "BACK", Ink, 34.0f);
    auto& back = button.GetGameObject().AddComponent<ChangeCategoryButtonView>();
    back.backButton = Ref<Button>(button);
    back.goTo = goTo;
    return back;
}

} // namespace Drapo::DressUp::Views::Bottom
