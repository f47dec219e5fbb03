/*
 * Builds the templates of the gift card, the bar's marker line and the three result dialogs,
 * creating their object trees and wiring the components in code. `Compose` makes what the dialogs
 * share, `ComposeGiftDialog` adds the gift grid, place and button for two of them, and the tenth
 * place dialog adds its own blocks. Tweeners sit on objects of their own under "Tweens" and reach
 * their targets through `Ref`s, so several can drive one target. Parts that come in later are
 * built at alpha 0 or scale 0, which must agree with the start value of the tweener that shows
 * them.
 */
#include "Views/Gifts/Dialogs/ChallengeResultDialogTemplates.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Tweens/AnimationCurve.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Views/Advertising/AdvertisingTemplates.h"
#include "Views/ChallengeResult/ChallengeResultTemplates.h"
#include "Views/Common/Icons.h"
#include "Views/Common/TemplateParts.h"
#include "Views/Common/Tweeners/CanvasFadeTweener.h"
#include "Views/Common/Tweeners/ScaleTweener.h"
#include "Views/FloatNotifications/FloatNotificationTemplates.h"
#include "Views/Gifts/GiftTemplates.h"

#include <initializer_list>

namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
{

using namespace Platform::Engine;
using namespace Common::TemplateParts;
using Common::Tweeners::BaseTweener;
using Common::Tweeners::CanvasFadeTweener;
using Common::Tweeners::ScaleTweener;
using Common::Tweeners::TweenGroup;

namespace
{

// The colours are opaque; how much of a background is seen is set by the fades of its canvas
// group.
const Color Dark{0.02f, 0.01f, 0.05f, 1.0f};
const Color Blue{0.12f, 0.16f, 0.45f, 1.0f};
const Color BarBack{0.07f, 0.09f, 0.27f, 1.0f};
const Color Gold{1.0f, 0.82f, 0.3f, 1.0f};
const Color Accent{0.86f, 0.25f, 0.52f, 1.0f};
const Color Leaf{0.45f, 0.78f, 0.42f, 1.0f};
const Color Ink{0.3f, 0.12f, 0.25f, 1.0f};

// The tweener gets an object of its own under `parent` instead of sitting on the target, so one
// canvas group can have a fade in and a fade out.
CanvasFadeTweener& Fade(const char* name, Transform& parent, CanvasGroup& target, float from, float to, float seconds)
{
    auto& object = GameObject::CreateWithTransform<RectTransform>(name, &parent);
    auto& fade = object.AddComponent<CanvasFadeTweener>();
    fade.target = Ref<CanvasGroup>(target);
    fade.startFade = from;
    fade.destinationFade = to;
    fade.tweenTime = seconds;
    return fade;
}

// Scales all three axes alike. The start is given outright through `customInitScale`, so `from`
// should match the scale the target is built with when the tweener is the first to show it.
ScaleTweener& Scale(const char* name, Transform& parent, Transform& target, float from, float to, float seconds)
{
    auto& object = GameObject::CreateWithTransform<RectTransform>(name, &parent);
    auto& scale = object.AddComponent<ScaleTweener>();
    scale.target = Ref<Transform>(target);
    scale.customInitScale = true;
    scale.initScale = {from, from, from};
    scale.destinationScale = {to, to, to};
    scale.tweenTime = seconds;
    scale.easingCurve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    return scale;
}

// The group only refers to the tweeners, which live on their own objects. Each pointer is
// dereferenced, so none may be null.
TweenGroup& Group(const char* name, Transform& parent, std::initializer_list<BaseTweener*> tweeners)
{
    auto& object = GameObject::CreateWithTransform<RectTransform>(name, &parent);
    auto& group = object.AddComponent<TweenGroup>();
    for (BaseTweener* tweener : tweeners)
        group.tweens.emplace_back(*tweener);
    return group;
}

// The callers here pass 0, so the part stays out of sight until a fade raises its group's alpha.
CanvasGroup& Faded(RectTransform& rect, float alpha)
{
    auto& group = rect.GetGameObject().AddComponent<CanvasGroup>();
    group.SetAlpha(alpha);
    return group;
}

Levels::ParticleEffect& Sparkles(const char* name, Transform& parent, Vector2 anchor)
{
    // With no offset and the pivot in the middle, the 56 by 56 square is centred on the anchor, so
    // half of it reaches past the bar's end.
    RectTransform& rect = Place(Child(name, parent), anchor, {56.0f, 56.0f}, {0.0f, 0.0f});
    rect.SetPivot({0.5f, 0.5f});
    auto& effect = rect.GetGameObject().AddComponent<Levels::ParticleEffect>();
    RectTransform& shape = Stretch(Child("Sparkle", rect));
    Fill(shape, Gold).SetSprite(Common::Icons::Spark());
    // The shape starts switched off, and the effect gets it by `Ref`.
    shape.GetGameObject().SetActive(false);
    effect.sparkles = Ref<GameObject>(shape.GetGameObject());
    return effect;
}

// The place badge: the place number in a dark disc, the laurel wreath's two branches beside it and
// the crown over it, drawn in the place's style. The number and the wreath scale in apart.
struct Badge
{
    // These point into the built tree and own nothing. They stay null until `PlaceBadge` fills
    // them.
    Views::ChallengeResult::PlaceLabel* label = nullptr;
    // The whole disc with the number on it, not the text alone, so one scale brings in both.
    Transform* number = nullptr;
    // The holder of both branches and the crown, so the three scale as one.
    RectTransform* laurels = nullptr;
};

// The holder has no size and serves as a centre point: the wreath and the disc are placed around
// it with sizes of their own.
Badge PlaceBadge(RectTransform& parent, Vector2 position)
{
    Badge badge;
    RectTransform& holder = Place(Child("PlaceLabel", parent), {0.5f, 0.5f}, {0.0f, 0.0f}, position);
    auto& label = holder.GetGameObject().AddComponent<Views::ChallengeResult::PlaceLabel>();

    RectTransform& laurels = Place(Child("LaurelsAndCrown", holder), {0.5f, 0.5f}, {420.0f, 260.0f}, {0.0f, 0.0f});
    // Mirrors one branch: side -1 stands at x = -150 turned by 18 degrees, side 1 at x = 150
    // turned by -18.
    for (float side : {-1.0f, 1.0f})
    {
        RectTransform& branch = Place(Child(side < 0 ? "LeftLaurel" : "RightLaurel", laurels), {0.5f, 0.5f},
                                      {70.0f, 200.0f}, {side * 150.0f, -10.0f});
        label.laurels.emplace_back(Fill(branch, Leaf));
        branch.SetLocalEulerAngles({0.0f, 0.0f, side * -18.0f});
    }
    label.crown = Ref<Image>(Fill(Place(Child("Crown", laurels), {0.5f, 1.0f}, {120.0f, 90.0f}, {0.0f, 10.0f}), Gold));
    // Scale 0 hides the wreath, and the disc below likewise. Both need a tweener to appear, so a
    // dialog with a badge has to wire one for each.
    laurels.SetLocalScale({0.0f, 0.0f, 0.0f});

    RectTransform& disc = Place(Child("Disc", holder), {0.5f, 0.5f}, {170.0f, 170.0f}, {0.0f, 0.0f});
    Fill(disc, BarBack).SetSprite(Common::Icons::Disc());
    Label& number = Text(Stretch(Child("Place", disc)), 90.0f, Gold);
    number.SetFontStyle(FontStyle::Bold);
    disc.SetLocalScale({0.0f, 0.0f, 0.0f});
    label.userPlace = Ref<Label>(number);
    label.stylesData = Views::ChallengeResult::ChallengeResultTemplates::PlaceStyles();

    badge.label = &label;
    badge.number = &disc;
    badge.laurels = &laurels;
    return badge;
}

// The parts every result dialog shares, on the dialog's root.
struct Shared
{
    // `content` holds the star, the bar and `bottom`, so fading `content` takes them all along.
    // `backgrounds` lies beside it and has to be hidden on its own.
    RectTransform* content = nullptr;
    RectTransform* bottom = nullptr;
    Transform* tweens = nullptr;
    CanvasGroup* backgrounds = nullptr;
};

// Fills the fields of the base animation and leaves those of the derived one to the caller. The
// star is built before the bar because the bar's `ProgressSlider` needs the counter that sits on
// the star.
Shared Compose(RectTransform& rect, BaseChallengeResultDialogAnimation& animation)
{
    Shared parts;
    RectTransform& backgrounds = Stretch(Child("Backgrounds", rect));
    // Fading works on two levels: each background has a group of its own to come in by, and this
    // one above them takes both out at once.
    parts.backgrounds = &backgrounds.GetGameObject().AddComponent<CanvasGroup>();
    RectTransform& blue = Stretch(Child("BlueBg", backgrounds));
    Fill(blue, Blue, true);
    CanvasGroup& blueGroup = Faded(blue, 0.0f);
    RectTransform& black = Stretch(Child("BlackBg", backgrounds));
    Fill(black, Dark, true);
    CanvasGroup& blackGroup = Faded(black, 0.0f);

    RectTransform& content = Stretch(Child("Content", rect));
    // At alpha 0 the whole content is unseen, whatever its children show, until
    // `showProgressAndRating` plays.
    CanvasGroup& contentGroup = Faded(content, 0.0f);
    parts.content = &content;
    Transform& tweens = Child("Tweens", rect);
    parts.tweens = &tweens;

    // The big star with the stars counter on it.
    RectTransform& star = Place(Child("RatingStar", content), {0.5f, 1.0f}, {380.0f, 380.0f}, {0.0f, -150.0f});
    Fill(star, Gold).SetSprite(FloatNotifications::FloatNotificationTemplates::StarIcon());
    // The counter is a child of the star, so it stays hidden and grows together with it.
    star.SetLocalScale({0.0f, 0.0f, 0.0f});
    Label& counter = Text(Place(Child("Counter", star), {0.5f, 0.5f}, {300.0f, 120.0f}, {0.0f, -20.0f}), 84.0f, Ink);
    counter.SetFontStyle(FontStyle::Bold);
    counter.SetText("0.0");

    // The star bar with its markers and sparkles at both ends.
    RectTransform& barHolder = Place(Child("Progress", content), {0.5f, 1.0f}, ChallengeResultDialogTemplates::BarSize,
                                     {0.0f, -570.0f});
    // This group keeps its alpha, since the bar comes in with `content` and the group serves only
    // the bar's own fade out.
    CanvasGroup& barGroup = barHolder.GetGameObject().AddComponent<CanvasGroup>();
    RectTransform& bar = Stretch(Child("Slider", barHolder));
    Fill(bar, BarBack);
    RectTransform& area = Stretch(Child("FillArea", bar));
    RectTransform& fill = Child("Fill", area);
    // Both anchors lie on the left edge and span the full height, so the fill has no width at
    // value 0. The slider widens it from there.
    fill.SetAnchorMin({0.0f, 0.0f});
    fill.SetAnchorMax({0.0f, 1.0f});
    fill.SetSizeDelta({0.0f, 0.0f});
    Fill(fill, Gold);
    auto& slider = bar.GetGameObject().AddComponent<Slider>();
    // The bar only displays progress, so the player must not be able to drag it.
    slider.SetInteractable(false);
    slider.SetFillRect(&fill);
    slider.SetMinValue(0.0f);
    // The scale runs from 0 to 5 stars, so 2.5 stars fill half the bar.
    slider.SetMaxValue(5.0f);
    slider.SetValue(0.0f);
    RectTransform& markers = Stretch(Child("Markers", barHolder));
    // With the pivot on the left edge, local x runs from 0 at the bar's start to the bar's width
    // at its end, which suits markers anchored on the left.
    markers.SetPivot({0.0f, 0.5f});
    auto& progressSlider = barHolder.GetGameObject().AddComponent<ProgressSlider>();
    progressSlider.slider = Ref<Slider>(slider);
    progressSlider.counter = Ref<Label>(counter);
    progressSlider.dividingLinesParent = Ref<RectTransform>(markers);
    progressSlider.curve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    auto& progress = barHolder.GetGameObject().AddComponent<ProgressSliderAnimation>();
    progress.progressSlider = Ref<ProgressSlider>(progressSlider);
    progress.stars = {Ref<Levels::ParticleEffect>(Sparkles("StartSparkles", barHolder, {0.0f, 0.5f})),
                      Ref<Levels::ParticleEffect>(Sparkles("EndSparkles", barHolder, {1.0f, 0.5f}))};
    // Fades the bar with its markers and sparkles, while the star and the bottom part stay.
    progress.hideProgress = Ref<BaseTweener>(Fade("HideProgress", tweens, barGroup, 1.0f, 0.0f, 0.3f));

    // Lies inside `content`, so what is put here needs both `content` and its own group or scale
    // to be visible.
    parts.bottom = &Place(Child("Bottom", content), {0.5f, 0.0f}, {1080.0f, 560.0f}, {0.0f, 0.0f});

    // These three equal the defaults in the class, so changing only the class leaves the dialogs
    // with the timing set here.
    animation.minAnimationTime = 2.0f;
    animation.maxAnimationTime = 5.0f;
    animation.speed = 1.0f;
    // Stops at 0.9, so a tenth of what lies behind still shows through.
    animation.showBlackBg = Ref<BaseTweener>(Fade("ShowBlackBg", tweens, blackGroup, 0.0f, 0.9f, 0.5f));
    // Its own time is 0, so played without another time it shows at once.
    animation.showBlueBg = Ref<BaseTweener>(Fade("ShowBlueBg", tweens, blueGroup, 0.0f, 1.0f, 0.0f));
    // Brings in the bar, but not yet the star, which is still at scale 0.
    animation.showProgressAndRating =
        Ref<TweenGroup>(Group("ShowProgressAndRating", tweens, {&Fade("ShowContent", tweens, contentGroup, 0.0f, 1.0f, 0.4f)}));
    // Three tweeners drive the same star: to 0.7, past full size to 1.15, and to 1. As they share
    // its scale they have to play one after another, and the last one leaves it at full size.
    animation.partShowRatingStar = Ref<BaseTweener>(Scale("PartShowRatingStar", tweens, star, 0.0f, 0.7f, 0.6f));
    animation.showRatingStarBounds =
        Ref<TweenGroup>(Group("ShowRatingStarBounds", tweens, {&Scale("StarBounce", tweens, star, 0.0f, 1.15f, 0.6f)}));
    animation.fullShowRatingStar = Ref<BaseTweener>(Scale("FullShowRatingStar", tweens, star, 0.0f, 1.0f, 1.0f));
    animation.progress = Ref<ProgressSliderAnimation>(progress);
    return parts;
}

// The button comes disabled, so a tap during the opening does nothing. Whoever uses it has to
// enable it.
Button& CollectButton(RectTransform& parent, Vector2 position)
{
    Button& collect = CaptionedButton("CollectButton", parent, {0.5f, 0.0f}, {560.0f, 140.0f}, position, "Collect", Accent, 56.0f);
    collect.SetInteractable(false);
    return collect;
}

// The gift dialogs' grid, its place and its flight ends; the tweens of the gift dialogs.
struct GiftParts
{
    // Handed out so that a dialog can add tweeners of its own beside the shared ones.
    Transform* tweens = nullptr;
    // Filled only when `withPlace` is true; otherwise its pointers stay null and must not be read.
    Badge place;
};

// Expects `dialog` to sit on `root` already and adds the animation itself. `TAnimation` has to
// derive from `ChallengeGiftDialogAnimation`, because the dialog keeps it as that type.
template <typename TDialog, typename TAnimation>
TAnimation& ComposeGiftDialog(GameObject& root, TDialog& dialog, bool withPlace, GiftParts& out)
{
    RectTransform& rect = Stretch(RectOf(root));
    auto& animation = root.AddComponent<TAnimation>();
    Shared parts = Compose(rect, animation);

    // A point without size, 190 above the middle, from which the grid's offsets count. It lies in
    // `content`, so the gifts fade out with the star and the bar.
    RectTransform& gifts = Place(Child("Gifts", *parts.content), {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 190.0f});
    auto& grid = gifts.GetGameObject().AddComponent<ChallengeGiftsGridView>();
    grid.parent = Ref<Transform>(gifts);
    // The order and the three offsets repeat the grid's defaults, so a change to the defaults
    // alone does not reach these dialogs.
    grid.horizontalOrder = HorizontalOrder::FirstLeft;
    grid.offsetX = 200.0f;
    grid.offsetBetweenRows = -330.0f;
    grid.offsetBetweenItemsInRow = -40.0f;
    auto [currency, items] = GiftTemplates::AddFlightTargets(rect);
    grid.currencyHidePoint = Ref<Transform>(currency);
    grid.presentsHidePoint = Ref<Transform>(items);

    RectTransform& placeAndButton = Stretch(Child("PlaceAndButton", *parts.bottom));
    // One group covers the badge and the button, so a single fade brings in both. The badge's
    // number and wreath still wait for their own scales.
    CanvasGroup& placeGroup = Faded(placeAndButton, 0.0f);
    if (withPlace)
    {
        RectTransform& badge = Place(Child("Badge", placeAndButton), {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, -160.0f});
        out.place = PlaceBadge(badge, {0.0f, 0.0f});
    }
    Button& collect = CollectButton(placeAndButton, {0.0f, 60.0f});

    Transform& tweens = *parts.tweens;
    out.tweens = &tweens;
    animation.showPlaceAndButton =
        Ref<TweenGroup>(Group("ShowPlaceAndButton", tweens, {&Fade("ShowPlaceAndButtonFade", tweens, placeGroup, 0.0f, 1.0f, 0.3f)}));
    // Fades all of `content`: star, bar, gifts, place and button. The group is looked up on the
    // object and dereferenced, which relies on `Compose` having added it there.
    animation.hideRatingAndPlace = Ref<TweenGroup>(Group(
        "HideRatingAndPlace", tweens,
        {&Fade("HideContent", tweens, *parts.content->GetGameObject().GetComponent<CanvasGroup>(), 1.0f, 0.0f, 0.3f)}));
    // Works on the group above both backgrounds, so their own alphas keep the values the opening
    // gave them.
    animation.hideBg = Ref<BaseTweener>(Fade("HideBg", tweens, *parts.backgrounds, 1.0f, 0.0f, 0.3f));
    // Only reset: it puts the place and the button out of sight for the next showing.
    animation.hideRating = Ref<BaseTweener>(Fade("HideRating", tweens, placeGroup, 0.0f, 0.0f, 0.0f));

    dialog.collectButton = Ref<Button>(collect);
    dialog.animationGroup = Ref<ChallengeGiftDialogAnimation>(animation);
    dialog.giftsView = Ref<ChallengeGiftsGridView>(grid);
    dialog.ignoreNavigation = true;
    return animation;
}

} // namespace

TypedTemplate<ChallengeGiftView> ChallengeResultDialogTemplates::ChallengeGift()
{
    return TypedTemplate<ChallengeGiftView>(Template::WithTransform<RectTransform>(
        "ChallengeGiftView",
        [](GameObject& root)
        {
            auto& view = root.AddComponent<ChallengeGiftView>();
            GiftTemplates::Compose(view, RectOf(root), GiftTemplates::GiftCardSize);
            view.easingCurve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
            view.isShowStarsThreshold = true;
            view.animateRotation = true;
            // Replaces the class's range of -10 to 10. From 4 to 10 the random angle is never near
            // zero and has one sign, so the gift's side alone decides which way the card leans.
            view.randomFromAngleZ = 4.0f;
            view.randomToAngleZ = 10.0f;
        }));
}

TypedTemplate<DividingLine> ChallengeResultDialogTemplates::Marker()
{
    return TypedTemplate<DividingLine>(Template::WithTransform<RectTransform>(
        "DividingLine",
        [](GameObject& root)
        {
            RectTransform& rect = RectOf(root);
            // Anchored to the parent's left edge with the pivot in the middle, so the line is
            // centred on its x: at x = 100 it covers 96 to 104.
            rect.SetAnchorMin({0.0f, 0.5f});
            rect.SetAnchorMax({0.0f, 0.5f});
            rect.SetPivot({0.5f, 0.5f});
            rect.SetSizeDelta({8.0f, 64.0f});
            Fill(rect, Color::White());
            root.AddComponent<DividingLine>();
        }));
}

TypedTemplate<CommonChallengeGiftDialog> ChallengeResultDialogTemplates::Common()
{
    return TypedTemplate<CommonChallengeGiftDialog>(Template::WithTransform<RectTransform>(
        "CommonChallengeGiftDialog",
        [](GameObject& root)
        {
            auto& dialog = root.AddComponent<CommonChallengeGiftDialog>();
            GiftParts parts;
            // Has to run before the tweeners below, as it fills `parts`. Passing true for the
            // place is what makes `parts.place` usable.
            auto& animation = ComposeGiftDialog<CommonChallengeGiftDialog, CommonChallengeGiftDialogAnimation>(
                root, dialog, true, parts);
            Transform& tweens = *parts.tweens;
            // The number and the wreath get separate tweeners, so the animation can bring them in
            // at different moments. Both targets are built at scale 0, where these start.
            animation.showPlaceText = Ref<BaseTweener>(Scale("ShowPlaceText", tweens, *parts.place.number, 0.0f, 1.0f, 0.3f));
            animation.showLaurelsAndCrown = Ref<TweenGroup>(
                Group("ShowLaurelsAndCrown", tweens, {&Scale("LaurelsIn", tweens, *parts.place.laurels, 0.0f, 1.0f, 0.4f)}));
            dialog.placeLabel = Ref<Views::ChallengeResult::PlaceLabel>(*parts.place.label);
        }));
}

TypedTemplate<TutorialChallengeGiftDialog> ChallengeResultDialogTemplates::Tutorial()
{
    return TypedTemplate<TutorialChallengeGiftDialog>(Template::WithTransform<RectTransform>(
        "TutorialChallengeGiftDialog",
        [](GameObject& root)
        {
            auto& dialog = root.AddComponent<TutorialChallengeGiftDialog>();
            GiftParts parts;
            // Without a place the badge pointers stay null, and nothing here reads them. The
            // returned animation needs no further wiring.
            ComposeGiftDialog<TutorialChallengeGiftDialog, TutorialChallengeGiftDialogAnimation>(root, dialog, false, parts);
        }));
}

// Has no gift grid, so it builds on `Compose` directly. The bottom holds two blocks, one with a
// video offer and one with Collect, and both start out of sight.
TypedTemplate<TenthPlaceChallengeResultDialog> ChallengeResultDialogTemplates::TenthPlace()
{
    return TypedTemplate<TenthPlaceChallengeResultDialog>(Template::WithTransform<RectTransform>(
        "TenthPlaceChallengeResultDialog",
        [](GameObject& root)
        {
            RectTransform& rect = Stretch(RectOf(root));
            auto& dialog = root.AddComponent<TenthPlaceChallengeResultDialog>();
            auto& animation = root.AddComponent<TenthPlaceChallengeResultDialogAnimation>();
            Shared parts = Compose(rect, animation);
            Transform& tweens = *parts.tweens;
            RectTransform& bottom = *parts.bottom;

            // One badge for both variants: each brings its laurels in and out.
            Badge place = PlaceBadge(*parts.content, {0.0f, 40.0f});
            RectTransform& laurels = *place.laurels;

            // With a video: the card.
            RectTransform& ads = Stretch(Child("AdsBlock", bottom));
            CanvasGroup& adsGroup = Faded(ads, 0.0f);
            RectTransform& offer = Place(Child("VideoOffer", ads), {0.5f, 0.0f}, {680.0f, 340.0f}, {0.0f, 120.0f});
            // The card is created under `offer`, then placed in its middle at the card's own size,
            // which is separate from the 680 by 340 of the holder.
            auto& card = Object::Instantiate(Advertising::AdvertisingTemplates::Card(AnalyticPlacement), &offer);
            Place(RectOf(card.GetGameObject()), {0.5f, 0.5f}, Advertising::AdvertisingTemplates::CardSize, {0.0f, 0.0f});

            // Without: Collect.
            RectTransform& noAds = Stretch(Child("NoAdsBlock", bottom));
            Button& collect = CollectButton(noAds, {0.0f, 60.0f});
            // This block has no canvas group. The button is hidden by its scale and appears
            // through `collectButtonShow`.
            collect.GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});

            animation.showPlaceText = Ref<BaseTweener>(Scale("ShowPlaceText", tweens, *place.number, 0.0f, 1.0f, 0.3f));
            // Fades in the ads block; the place number has its own tweener above. `hideAdsBlock`
            // is the way back on the same group.
            animation.showPlaceTweenGroup =
                Ref<TweenGroup>(Group("ShowPlace", tweens, {&Fade("ShowAds", tweens, adsGroup, 0.0f, 1.0f, 0.3f)}));
            animation.hideAdsBlock =
                Ref<TweenGroup>(Group("HideAdsBlock", tweens, {&Fade("HideAds", tweens, adsGroup, 1.0f, 0.0f, 0.3f)}));
            // Takes out the badge and both blocks too, since they all lie in `content`.
            animation.hideRatingAndPlace = Ref<TweenGroup>(Group(
                "HideRatingAndPlace", tweens,
                {&Fade("HideContent", tweens, *parts.content->GetGameObject().GetComponent<CanvasGroup>(), 1.0f, 0.0f, 0.3f)}));
            // Covers the backgrounds only, so `hideRatingAndPlace` is needed as well to clear the
            // dialog.
            animation.hideAll =
                Ref<TweenGroup>(Group("HideAll", tweens, {&Fade("HideBg", tweens, *parts.backgrounds, 1.0f, 0.0f, 0.3f)}));
            // The animation gets the block objects besides their tweeners, so it can handle each
            // block as a whole.
            animation.adsBlock = Ref<GameObject>(ads.GetGameObject());
            animation.noAdsBlock = Ref<GameObject>(noAds.GetGameObject());
            // Four groups drive the one wreath: in over 0.4 s and out over 0.3 s, once for each
            // variant. Only one of them should run at a time, as they all write the same scale.
            animation.showAdsLaurelsAndCrown = Ref<TweenGroup>(
                Group("ShowAdsLaurelsAndCrown", tweens, {&Scale("AdsLaurelsIn", tweens, laurels, 0.0f, 1.0f, 0.4f)}));
            animation.hideAdsLaurelsAndCrown = Ref<TweenGroup>(
                Group("HideAdsLaurelsAndCrown", tweens, {&Scale("AdsLaurelsOut", tweens, laurels, 1.0f, 0.0f, 0.3f)}));
            animation.showNoAdsLaurelsAndCrown = Ref<TweenGroup>(
                Group("ShowNoAdsLaurelsAndCrown", tweens, {&Scale("NoAdsLaurelsIn", tweens, laurels, 0.0f, 1.0f, 0.4f)}));
            animation.hideNoAdsLaurelsAndCrown = Ref<TweenGroup>(Group(
                "HideNoAdsLaurelsAndCrown", tweens, {&Scale("NoAdsLaurelsOut", tweens, laurels, 1.0f, 0.0f, 0.3f)}));
            // The pair mirrors itself, 0 to 1 and 1 to 0 in 0.3 s, so hiding leaves the button at
            // the scale it was built with, ready to be shown again.
            animation.collectButtonShow = Ref<TweenGroup>(
                Group("CollectButtonShow", tweens, {&Scale("CollectIn", tweens, collect.GetTransform(), 0.0f, 1.0f, 0.3f)}));
            animation.collectButtonHide = Ref<TweenGroup>(
                Group("CollectButtonHide", tweens, {&Scale("CollectOut", tweens, collect.GetTransform(), 1.0f, 0.0f, 0.3f)}));

            dialog.animationGroup = Ref<TenthPlaceChallengeResultDialogAnimation>(animation);
            dialog.placeLabel = Ref<Views::ChallengeResult::PlaceLabel>(*place.label);
            dialog.adsView = Ref<Advertising::RewardedVideoWithCardView>(card);
            dialog.collectButton = Ref<Button>(collect);
            dialog.ignoreNavigation = true;
        }));
}

} // namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
