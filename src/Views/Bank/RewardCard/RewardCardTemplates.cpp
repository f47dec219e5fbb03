/*
 * Builds reward cards and their count badges from nested rectangles. Build and Card both lead to
 * Compose, the first with a caller's parent and size, the second with a template root of fixed
 * size. Compose creates the parts from back to front, then adds the card component and gives it
 * references to them. Most measures are fractions of the size passed in, so cards of different
 * sizes keep similar proportions.
 */
#include "Views/Bank/RewardCard/RewardCardTemplates.h"

#include "Platform/Engine/Color32.h"
#include "Platform/Engine/Font.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Texture2D.h"
#include "Platform/Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Platform/Engine/UI/LayoutElement.h"
#include "Views/Common/TemplateParts.h"
#include "Views/Common/Tweeners/ScaleTweener.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Drapo::PresentationLayer::Views::Bank::RewardCard
{

using namespace Platform::Engine;
using namespace Common::TemplateParts;

namespace
{

const Color Ink{0.3f, 0.12f, 0.25f, 1.0f};
const Color Accent{0.86f, 0.25f, 0.52f, 1.0f};
const Color Soft{0.55f, 0.42f, 0.5f, 1.0f};

// The count badge: a round main frame with the count over a back frame peeking out behind it;
// the main frame sits at its single place for one, a little to the right for more.
Rewards::PropsCounter& Badge(RectTransform& parent, float side)
{
    RectTransform& rect = Place(Child("Counter", parent), {0.0f, 0.5f}, {side * 1.4f, side}, {8.0f, 0.0f});
    auto& counter = rect.GetGameObject().AddComponent<Rewards::PropsCounter>();
    // The two empty markers hold the main frame's places. With a side of 48 the back frame spans
    // about -32 to 11; the main frame spans -34 to 14 at the single place and covers it, but -22
    // to 26 at the plural place, leaving about 10 units of the back frame visible on the left.
    RectTransform& single = Place(Child("SinglePosition", rect), {0.5f, 0.5f}, {0.0f, 0.0f}, {-side * 0.2f, 0.0f});
    RectTransform& plural = Place(Child("PluralPosition", rect), {0.5f, 0.5f}, {0.0f, 0.0f}, {side * 0.05f, 0.0f});
    RectTransform& back = Place(Child("BackFrame", rect), {0.5f, 0.5f}, {side * 0.9f, side * 0.9f}, {-side * 0.22f, 0.0f});
    Fill(back, {0.98f, 0.72f, 0.84f, 1.0f});
    // Created after the back frame so that it is drawn over it.
    RectTransform& main = Place(Child("MainFrame", rect), {0.5f, 0.5f}, {side, side}, {0.0f, 0.0f});
    Fill(main, Accent);
    Label& amount = Text(Stretch(Child("Amount", main)), side * 0.5f);
    amount.SetFontStyle(FontStyle::Bold);
    counter.mainFrame = Ref<Transform>(main);
    counter.backFrame = Ref<GameObject>(back.GetGameObject());
    counter.singlePosition = Ref<Transform>(single);
    counter.pluralPosition = Ref<Transform>(plural);
    counter.propsAmount = Ref<Label>(amount);
    return counter;
}

Label& Line(const char* name, RectTransform& parent, float size, Color color, bool bold)
{
    Label& label = Text(Child(name, parent), size, color, TextAnchor::MiddleLeft);
    label.SetOverflowMode(TextOverflowModes::Truncate);
    if (bold)
        label.SetFontStyle(FontStyle::Bold);
    // Lines start hidden; RewardDescriptionView::Build turns on those with content.
    label.GetGameObject().SetActive(false);
    return label;
}

RewardDescriptionView& Description(RectTransform& parent, Vector2 size, float bottom)
{
    RectTransform& rect = Child("Description", parent);
    // Fills the card's width and its lowest `bottom` share, less the insets. On the pooled card
    // that is 0.38 × 300 = 114 high, 108 after the lower inset of 6, and 240 - 12 = 228 wide.
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, bottom});
    rect.SetOffsetMin({6.0f, 6.0f});
    rect.SetOffsetMax({-6.0f, 0.0f});
    auto& layout = rect.GetGameObject().AddComponent<VerticalLayoutGroup>();
    layout.SetChildControlWidth(true);
    layout.SetChildControlHeight(true);
    layout.SetChildForceExpandWidth(true);
    layout.SetChildForceExpandHeight(true);
    layout.SetChildAlignment(TextAnchor::MiddleLeft);
    // Only the left value changes later: each Build of the view replaces it to make room for the
    // badge, and keeps the other three.
    layout.SetPadding({RewardDescriptionView::DefaultPadding, 8, 4, 6});
    auto& view = rect.GetGameObject().AddComponent<RewardDescriptionView>();
    // Text sizes follow the card's height: 300 gives 21 for the subtitle and price and 23.1 for
    // the title.
    const float line = size.y * 0.07f;
    view.layoutGroup = Ref<LayoutGroup>(layout);
    view.title = Ref<Label>(Line("Title", rect, line * 1.1f, Ink, true));
    view.subTitle = Ref<Label>(Line("SubTitle", rect, line, Ink, false));
    view.currencyAmount = Ref<Label>(Line("Price", rect, line, Soft, true));
    // A height of 300 gives a side of 48; the cap is reached at 400. At the cap the badge ends at
    // 8 + 1.4 × 64 = 97.6, still left of the texts, which start at CounterPadding.
    auto& badge = Badge(rect, std::min(size.y * 0.16f, 64.0f));
    // The badge is a child of the layout group's object; without this it would be stacked as a
    // fourth line and lose its place at the left.
    badge.GetGameObject().AddComponent<LayoutElement>().SetIgnoreLayout(true);
    badge.GetGameObject().SetActive(false);
    view.counter = Ref<Rewards::PropsCounter>(badge);
    return view;
}

} // namespace

Rewards::PropsCounter& RewardCardTemplates::CountBadge(RectTransform& parent, float side)
{
    // Gives the bare badge: unlike the one in a description, it starts active and does not ignore
    // a layout group.
    return Badge(parent, side);
}

Sprite RewardCardTemplates::SpinnerPicture()
{
    constexpr int Size = 48;
    auto texture = std::make_shared<Texture2D>(Size, Size);
    // Starts fully transparent, so pixels skipped below stay clear. White lets the image's own
    // colour tint the ring.
    std::vector<Color32> pixels(static_cast<std::size_t>(Size * Size), Color32{255, 255, 255, 0});
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
        {
            // The half moves from the pixel's corner to its centre: x = 0 gives -23.5 and x = 47
            // gives 23.5, so the ring is centred.
            const float dx = static_cast<float>(x) + 0.5f - Size * 0.5f;
            const float dy = static_cast<float>(y) + 0.5f - Size * 0.5f;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float angle = std::atan2(dy, dx);
            // Three quarters of the ring: the quarter between 0 and 90 degrees stays open.
            if (r < Size * 0.32f || r > Size * 0.48f || (angle > 0.0f && angle < std::numbers::pi_v<float> / 2.0f))
                continue;
            // Opacity follows the angle. It is 63 from -180 to -90 degrees, where the clamp holds
            // it at a quarter, rises to about 127 at 0, and goes from about 191 past the gap to
            // 255 at 180.
            const auto alpha = static_cast<std::uint8_t>(std::clamp((angle + std::numbers::pi_v<float>) /
                                                                        (2.0f * std::numbers::pi_v<float>),
                                                                    0.25f, 1.0f) *
                                                         255.0f);
            pixels[static_cast<std::size_t>(y * Size + x)] = {255, 255, 255, alpha};
        }
    texture->SetPixels32(pixels);
    return Sprite::Create(texture, {0.0f, 0.0f, static_cast<float>(Size), static_cast<float>(Size)}, {0.5f, 0.5f});
}

BaseRewardCard& RewardCardTemplates::Build(Transform& parent, Vector2 size, bool withDescription)
{
    return Compose(Place(Child("RewardCard", parent), {0.5f, 0.5f}, size, {0.0f, 0.0f}), size, withDescription);
}

BaseRewardCard& RewardCardTemplates::Compose(RectTransform& root, Vector2 size, bool withDescription)
{
    const float bottom = withDescription ? 0.38f : 0.26f;
    // The frame covers the whole card and the panel lies over it, inset by `border`, so only a rim
    // of the reward's tint shows.
    Image& frame = Fill(Stretch(Child("Frame", root)), Color::White());
    RectTransform& panel = Stretch(Child("Panel", root));
    // A width of 240 gives 6; below 120 the floor of 3 keeps the rim visible.
    const float border = std::max(3.0f, size.x * 0.025f);
    panel.SetOffsetMin({border, border});
    panel.SetOffsetMax({-border, -border});
    Fill(panel, {1.0f, 1.0f, 1.0f, 0.97f});

    // The smaller limit wins so that the square fits both ways. On the pooled card width allows
    // 192 and height 300 × 0.62 × 0.86, about 160. With the top margin of 0.07 the picture takes
    // at most 93 percent of the upper part.
    const float side = std::min(size.x * 0.8f, size.y * (1.0f - bottom) * 0.86f);
    RectTransform& picture =
        Place(Child("Image", root), {0.5f, 1.0f}, {side, side}, {0.0f, -size.y * (1.0f - bottom) * 0.07f});
    Image& pictureImage = Fill(picture, Color::White());
    pictureImage.SetPreserveAspect(true);

    // A child of the picture, so it lies over it and scales with it during the tween.
    RectTransform& spinner = Place(Child("Loader", picture), {0.5f, 0.5f}, {side * 0.4f, side * 0.4f}, {0.0f, 0.0f});
    Image& spinnerImage = Fill(spinner, Soft);
    spinnerImage.SetSprite(SpinnerPicture());
    auto& loader = spinner.GetGameObject().AddComponent<Loading::Loader>();
    spinner.GetGameObject().SetActive(false);

    RectTransform& amount = Stretch(Child("Amount", root));
    // Takes the same area as the description. They do not show together: the amount is on only for
    // a currency, for which this card's description is empty and hidden.
    amount.SetAnchorMax({1.0f, bottom});
    Label& amountLabel = Text(amount, size.y * 0.13f, Ink);
    amountLabel.SetFontStyle(FontStyle::Bold);
    amount.GetGameObject().SetActive(false);

    RewardDescriptionView* description = withDescription ? &Description(root, size, bottom) : nullptr;

    GameObject& tweenObject = GameObject::CreateWithTransform<RectTransform>("ImageTween", &root);
    auto& pop = tweenObject.AddComponent<Common::Tweeners::ScaleTweener>();
    pop.target = Ref<Transform>(picture);
    pop.customInitScale = true;
    pop.initScale = {0.85f, 0.85f, 1.0f};
    pop.tweenTime = ImageTweenSeconds;
    auto& tween = tweenObject.AddComponent<Common::Tweeners::TweenGroup>();
    tween.OnValidate();

    auto& card = root.GetGameObject().AddComponent<BaseRewardCard>();
    card.image = Ref<Image>(pictureImage);
    card.loader = Ref<Loading::Loader>(loader);
    card.coloredGraphics = {Ref<Graphic>(frame)};
    card.currencyAmount = Ref<Label>(amountLabel);
    // SetSize therefore resizes the whole card. The frame, panel, amount and description are
    // anchored to the root and follow, while the picture, spinner and text sizes keep what was
    // worked out here.
    card.rewardTransform = Ref<RectTransform>(root);
    card.imageTween = Ref<Common::Tweeners::TweenGroup>(tween);
    if (description != nullptr)
        card.description = Ref<RewardDescriptionView>(*description);
    return card;
}

TypedTemplate<BaseRewardCard> RewardCardTemplates::Card()
{
    return TypedTemplate<BaseRewardCard>(Template::WithTransform<RectTransform>(
        "BaseRewardCard",
        [](GameObject& root)
        {
            RectTransform& rect = RectOf(root);
            // Set here as well as passed on, because Compose works from its argument and neither
            // reads nor sets the root's size.
            rect.SetSizeDelta(PooledCardSize);
            Compose(rect, PooledCardSize, true);
        }));
}

} // namespace Drapo::PresentationLayer::Views::Bank::RewardCard
