/*
 * Builds the whole dialog tree in code, from the dimmed root down to the reward cards, and wires
 * each component's references as it goes. The builder in `Dialog` makes the panel first, then the
 * three stage functions each hang a stretched child on it, so the stages lie over one another in
 * the same space. A stage function follows one order: `StageRoot` gives the canvas group, the
 * captions, rewards and buttons are laid out, and the view component comes last, when what it
 * refers to exists. The small helpers return references to what they made, and those references
 * are what the callers store.
 */
#include "Views/Gifts/Dialogs/DailyBonusTemplates.h"

#include "Framework/Dialogs/SiblingIndexSetter.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Views/Advertising/AdvertisingTemplates.h"
#include "Views/Bank/BankTemplates.h"
#include "Views/Bank/RewardCard/RewardCardTemplates.h"
#include "Views/Common/TemplateParts.h"
#include "Views/Common/Tweeners/ScaleTweener.h"

#include <string>
#include <vector>

namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
{

using namespace Platform::Engine;
using namespace Common::TemplateParts;
using Common::Tweeners::TweenGroup;
using ViewStages::ViewStage;
using ViewStages::ViewStageAnimations;

namespace
{

// `Gold` is the boosted colour of every tint below; `Plain` and `Segment` are the ordinary ones,
// for the Collect buttons and the video bands. `Dim` is the one colour here that is partly
// see-through.
const Color Dim{0.12f, 0.04f, 0.14f, 0.6f};
const Color Panel{1.0f, 1.0f, 1.0f, 1.0f};
const Color Ink{0.3f, 0.12f, 0.25f, 1.0f};
const Color Accent{0.86f, 0.25f, 0.52f, 1.0f};
const Color Gold{1.0f, 0.75f, 0.2f, 1.0f};
const Color Plain{0.3f, 0.72f, 0.42f, 1.0f};
const Color Segment{0.95f, 0.82f, 0.89f, 1.0f};
const Color Flower{1.0f, 0.86f, 0.93f, 1.0f};
constexpr Vector2 PanelSize{900.0f, 1150.0f};
// Shared by all the fades and by the flower's growth: a change here retimes the dialog's and the
// stages' animations together.
constexpr float Seconds = 0.3f;

// An animation set on its own object under `parent`: the show fades `group` in, the collect and
// the hide fade it out.
ViewStageAnimations& Animations(const char* name, Transform& parent, CanvasGroup& group)
{
    // The holder keeps the three tweens of a set under one named child, so a stage can carry more
    // than one set, as the boosted stage does.
    auto& object = GameObject::CreateWithTransform<RectTransform>(name, &parent);
    auto& animations = object.AddComponent<ViewStageAnimations>();
    RectTransform& holder = RectOf(object);
    animations.animations.Set(ViewStage::Show, Ref<TweenGroup>(FadeGroup("ShowTween", holder, group, 0.0f, 1.0f, Seconds)));
    // Collect and hide are the same fade from 1 to 0, but each has its own tween object, so either
    // can be changed without touching the other.
    animations.animations.Set(ViewStage::Collect,
                              Ref<TweenGroup>(FadeGroup("CollectTween", holder, group, 1.0f, 0.0f, Seconds)));
    animations.animations.Set(ViewStage::Hide, Ref<TweenGroup>(FadeGroup("HideTween", holder, group, 1.0f, 0.0f, Seconds)));
    return animations;
}

// A stage over the whole panel, off until shown, with its canvas group.
CanvasGroup& StageRoot(RectTransform& stage)
{
    // Alpha goes to 0 as well as the object going off: once the stage is switched on, it stays
    // invisible until the show's fade raises the alpha.
    auto& group = stage.GetGameObject().AddComponent<CanvasGroup>();
    group.SetAlpha(0.0f);
    stage.GetGameObject().SetActive(false);
    return group;
}

Label& Caption(const char* name, RectTransform& parent, float y, const char* text, Color color = Ink, float size = 48.0f)
{
    // Anchored to the middle of the parent's top edge, so a negative `y` goes down: the title at
    // -50 stands above the stage headings at -170.
    Label& label = Text(Place(Child(name, parent), {0.5f, 1.0f}, {800.0f, 70.0f}, {0.0f, y}), size, color);
    label.SetText(text);
    return label;
}

// `ItemsPerList` currency views side by side, centred at `y` from the panel's top.
template <typename TItem> std::vector<Ref<TItem>> Items(const char* name, RectTransform& parent, float y)
{
    RectTransform& row = Place(Child(name, parent), {0.5f, 1.0f}, {800.0f, 160.0f}, {0.0f, y});
    std::vector<Ref<TItem>> items;
    const Vector2 size = Bank::BankTemplates::SmallCurrencyItemSize;
    for (int index = 0; index < DailyBonusTemplates::ItemsPerList; ++index)
    {
        // The name is held in a local so that `c_str()` stays valid while the child is made.
        const std::string itemName = "Item" + std::to_string(index);
        // Spreads the items evenly about the row's middle, with 40 units between neighbours. With
        // two items the middle index is 0.5, so they stand at minus and plus half of (width + 40).
        // The division must stay in floating point: in whole numbers (2 - 1) / 2 is 0, and the
        // pair would stand at 0 and one full step, off centre.
        const float x = (static_cast<float>(index) - (DailyBonusTemplates::ItemsPerList - 1) / 2.0f) * (size.x + 40.0f);
        RectTransform& rect = Place(Child(itemName.c_str(), row), {0.5f, 0.5f}, size, {x, 0.0f});
        // The card is built on the same object that takes the item view, and the view must be
        // given it here.
        auto& card = Bank::RewardCard::RewardCardTemplates::Build(rect, size, false);
        auto& item = rect.GetGameObject().AddComponent<TItem>();
        item.rewardCard = Ref<Bank::RewardCard::BaseRewardCard>(card);
        items.push_back(Ref<TItem>(item));
    }
    return items;
}

CollectButtonTint& Tint(Image& image, Color boosted, Color plain)
{
    // The tint sits on the image's own object. Callers pass as `plain` the colour the image was
    // filled with, so an untouched image and one tinted plain look the same.
    auto& tint = image.GetGameObject().AddComponent<CollectButtonTint>();
    tint.buttonImage = Ref<Image>(image);
    tint.boostedColor = boosted;
    tint.plainColor = plain;
    return tint;
}

Button& Collect(RectTransform& stage, float y)
{
    // Anchored to the bottom edge, so here a positive `y` goes up, unlike in the captions and
    // reward rows.
    return CaptionedButton("CollectButton", stage, {0.5f, 0.0f}, {520.0f, 150.0f}, {0.0f, y}, "Collect", Plain, 60.0f);
}

// The video card on a band of its own near the panel's bottom; the band takes the tint.
Advertising::RewardedVideoWithCardView& Card(RectTransform& stage, Image*& band)
{
    // `band` is an output: it is set on every call, so a caller may start from null, but must call
    // this before it uses the pointer for the tint.
    RectTransform& offer = Child("VideoOffer", stage);
    band = &Fill(offer, Segment);
    auto& card = Object::Instantiate(Advertising::AdvertisingTemplates::Card(DailyBonusTemplates::AnalyticPlacement), &offer);
    // The band can be placed only after the card exists, because its size comes from the card's:
    // 40 more each way leaves a 20 unit margin on every side. The card is then centred in it at
    // its own size.
    const Vector2 cardSize = RectOf(card.GetGameObject()).SizeDelta();
    Place(offer, {0.5f, 0.0f}, {cardSize.x + 40.0f, cardSize.y + 40.0f}, {0.0f, 60.0f});
    Place(RectOf(card.GetGameObject()), {0.5f, 0.5f}, cardSize, {0.0f, 0.0f});
    return card;
}

DailyBonusBoostedStage& BoostedStage(RectTransform& panel)
{
    RectTransform& stage = Stretch(Child("BoostedStage", panel));
    CanvasGroup& group = StageRoot(stage);
    Caption("Heading", stage, -170.0f, "Your boosted gift", Accent);
    auto items = Items<DailyBonusSmallCurrencyItemView>("BoostedRewards", stage, -270.0f);
    // The button and the video band both take the bottom of the stage, at 80 and 60 units up; a
    // showing offers one or the other.
    Button& collect = Collect(stage, 80.0f);
    Image* band = nullptr;
    auto& card = Card(stage, band);
    auto& view = stage.GetGameObject().AddComponent<DailyBonusBoostedStage>();
    view.collectButton = Ref<Button>(collect);
    // The dereference relies on `CaptionedButton` putting the button's image on the button's own
    // object.
    view.collectedColorChanger = Ref<CollectButtonTint>(Tint(*collect.GetGameObject().GetComponent<Image>(), Gold, Plain));
    view.adsColorChanger = Ref<CollectButtonTint>(Tint(*band, Gold, Segment));
    view.adsView = Ref<Advertising::RewardedVideoWithCardView>(card);
    // Both sets fade the one canvas group of the stage, so they must not run at the same time: two
    // tweens would write the same alpha.
    view.noAdsStageAnimations = Ref<ViewStageAnimations>(Animations("NoAdsStageAnimations", stage, group));
    view.adsStageAnimations = Ref<ViewStageAnimations>(Animations("AdsStageAnimations", stage, group));
    view.boostedRewards = std::move(items);
    return view;
}

DailyBonusSimpleStage& SimpleStage(RectTransform& panel)
{
    RectTransform& stage = Stretch(Child("SimpleStage", panel));
    CanvasGroup& group = StageRoot(stage);
    Caption("NormalHeading", stage, -170.0f, "Your gift");
    // Two blocks of the same shape, the second 280 units lower: headings at -170 and -450, rows at
    // -250 and -530, each row 80 below its heading. Move a heading and its row together.
    auto normal = Items<DailyBonusSmallCurrencyItemView>("NormalRewards", stage, -250.0f);
    Caption("BoostedHeading", stage, -450.0f, "Boosted", Accent);
    auto boosted = Items<DailyBonusSmallCurrencyItemView>("BoostedRewards", stage, -530.0f);
    Button& collect = Collect(stage, 80.0f);
    auto& view = stage.GetGameObject().AddComponent<DailyBonusSimpleStage>();
    view.collectButton = Ref<Button>(collect);
    view.colorChanger = Ref<CollectButtonTint>(Tint(*collect.GetGameObject().GetComponent<Image>(), Gold, Plain));
    view.stageAnimations = Ref<ViewStageAnimations>(Animations("StageAnimations", stage, group));
    view.normalRewards = std::move(normal);
    view.boostedRewards = std::move(boosted);
    return view;
}

DailyBonusAdsStage& AdsStage(RectTransform& panel)
{
    RectTransform& stage = Stretch(Child("AdsStage", panel));
    CanvasGroup& group = StageRoot(stage);
    // The flower is made before the heading, the rewards and the card, so that these later
    // siblings are drawn over it.
    RectTransform& flower = Place(Child("Flower", stage), {0.5f, 1.0f}, {420.0f, 420.0f}, {0.0f, -140.0f});
    Fill(flower, Flower);
    auto& flowerObject = GameObject::CreateWithTransform<RectTransform>("FlowerTween", &stage);
    auto& grow = flowerObject.AddComponent<Common::Tweeners::ScaleTweener>();
    grow.target = Ref<Transform>(flower);
    // Starts at a fifth of the full width and height; z stays at 1, as the flower is flat.
    grow.initScale = {0.2f, 0.2f, 1.0f};
    grow.customInitScale = true;
    grow.destinationScale = Vector3::One();
    grow.tweenTime = Seconds;
    // The group is added and validated after the tweener on the same object is set up; keep this
    // order, so that the validation finds the tweener there.
    auto& flowerTween = flowerObject.AddComponent<TweenGroup>();
    flowerTween.OnValidate();
    Caption("Heading", stage, -170.0f, "Your gift");
    // This stage takes the plain currency views, not the daily bonus ones of the other two stages;
    // that is why `Items` is a template.
    auto items = Items<Bank::SmallCurrencyItemView>("Rewards", stage, -270.0f);
    Image* band = nullptr;
    auto& card = Card(stage, band);
    auto& view = stage.GetGameObject().AddComponent<DailyBonusAdsStage>();
    view.adsView = Ref<Advertising::RewardedVideoWithCardView>(card);
    view.colorChanger = Ref<CollectButtonTint>(Tint(*band, Gold, Segment));
    view.stageAnimations = Ref<ViewStageAnimations>(Animations("StageAnimations", stage, group));
    view.flowerTween = Ref<TweenGroup>(flowerTween);
    view.items = std::move(items);
    return view;
}

} // namespace

TypedTemplate<DailyBonusDialog> DailyBonusTemplates::Dialog()
{
    // The builder captures nothing, so it depends only on the constants and helpers above and not
    // on anything that lives for the length of this call.
    return TypedTemplate<DailyBonusDialog>(Template::WithTransform<RectTransform>(
        "DailyBonusDialog",
        [](GameObject& root)
        {
            RectTransform& rect = Stretch(RectOf(root));
            // The root's group is apart from those of the stages, so the dialog's fade and a
            // stage's fade each have their own alpha.
            auto& group = root.AddComponent<CanvasGroup>();
            Fill(rect, Dim, true);
            RectTransform& panel = Place(Child("Panel", rect), {0.5f, 0.5f}, PanelSize, {0.0f, 0.0f});
            Fill(panel, Panel, true);
            // The title belongs to the panel and not to a stage, so it stays while the stages
            // change.
            Label& title = Caption("Title", panel, -50.0f, "Daily gift", Ink, 72.0f);
            title.SetFontStyle(FontStyle::Bold);

            DailyBonusBoostedStage& boosted = BoostedStage(panel);
            DailyBonusSimpleStage& simple = SimpleStage(panel);
            DailyBonusAdsStage& ads = AdsStage(panel);

            // The dialog component comes after the stages because it only refers to them; it
            // builds none itself.
            auto& dialog = root.AddComponent<DailyBonusDialog>();
            auto& order = root.AddComponent<::Framework::Dialogs::SiblingIndexSetter>();
            order.siblingIndex = 0;
            order.isLast = true;
            dialog.dialogAnimations = Ref<ViewStageAnimations>(Animations("DialogAnimations", rect, group));
            dialog.boostedStage = Ref<DailyBonusBoostedStage>(boosted);
            dialog.simpleStage = Ref<DailyBonusSimpleStage>(simple);
            dialog.adsStage = Ref<DailyBonusAdsStage>(ads);
        }));
}

} // namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
