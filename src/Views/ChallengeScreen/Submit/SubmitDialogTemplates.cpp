/*
 * Builds the submit dialog and its two row kinds as object trees in code, standing in for prefabs.
 * Each template's function creates the child objects first, then adds the view component and hands
 * it references to them. Small helpers make the pieces used more than once: the check mark, the
 * row rectangle and the scaling tweens. Creation order matters throughout, since later siblings
 * are drawn over earlier ones. Objects that belong to a later step of the dialog, such as the
 * spinner, the result fade and the video stage, are built inactive.
 */
#include "Views/ChallengeScreen/Submit/SubmitDialogTemplates.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Instantiator.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Platform/Engine/UI/LayoutElement.h"
#include "Views/Advertising/AdvertisingTemplates.h"
#include "Views/Common/Icons.h"
#include "Views/Common/TemplateParts.h"
#include "Views/Common/Tweeners/ScaleTweener.h"
#include "Views/DressUp/ClothesPanel/ClothesPanelView.h"
#include "Views/DressUp/Submit/ShareDialogButton.h"
#include "Views/Gifts/GiftTemplates.h"
#include "Views/Loading/Loader.h"

namespace Drapo::PresentationLayer::Views::ChallengeScreen::Submit
{

using namespace Platform::Engine;
using namespace Common::TemplateParts;
using Common::Tweeners::TweenGroup;

namespace
{

// The palette shared by the templates below. Some places take only the red, green and blue of an
// entry and give their own alpha, so changing Backdrop, Panel or Gold also changes those
// see-through variants.
const Color Backdrop{0.16f, 0.07f, 0.2f, 0.85f};
const Color Panel{0.99f, 0.95f, 0.97f, 1.0f};
const Color Ink{0.3f, 0.12f, 0.25f, 1.0f};
const Color Accent{0.86f, 0.25f, 0.52f, 1.0f};
const Color Gold{1.0f, 0.82f, 0.3f, 1.0f};
const Color Done{0.3f, 0.72f, 0.45f, 1.0f};
const Color Pending{0.75f, 0.7f, 0.74f, 1.0f};
const Color Frame{0.93f, 0.86f, 0.9f, 1.0f};

// The row measures feed both the rectangles and the layout elements, and the check mark's label
// width is derived from RowWidth. Changing them moves the right-anchored parts of a bonus row too.
constexpr float RowWidth = 600.0f;
constexpr float RowHeight = 64.0f;
constexpr Vector2 ViewSize{1000.0f, 1900.0f};

// A tween group on its own object under `parent`, scaling `target` from `from` to `to`.
TweenGroup& ScaleGroup(const char* name, Transform& parent, Transform& target, Vector3 from, Vector3 to, float seconds)
{
    GameObject& object = GameObject::CreateWithTransform<RectTransform>(name, &parent);
    auto& scaling = object.AddComponent<Common::Tweeners::ScaleTweener>();
    scaling.target = Ref<Transform>(target);
    scaling.initScale = from;
    // Makes the tween begin at the given scale instead of whatever scale the target has at that
    // time.
    scaling.customInitScale = true;
    scaling.destinationScale = to;
    scaling.tweenTime = seconds;
    auto& group = object.AddComponent<TweenGroup>();
    // Called by hand because the group is made in code. The tweener is already on the object and
    // fully set up at this point, so keep this call after it.
    group.OnValidate();
    return group;
}

// Builds the circle, tick and label under the given rectangle and wires them to the item. Both the
// standalone check-mark row and the one nested in a bonus row come from here, so a change shows in
// both.
void ComposeCheckMark(CheckMarkItem& item, RectTransform& rect)
{
    RectTransform& circleRect = Place(Child("Circle", rect), {0.0f, 0.5f}, {48.0f, 48.0f}, {30.0f, 0.0f});
    Image& circle = Fill(circleRect, Color::White());
    circle.SetSprite(Common::Icons::Disc());
    // The tick is a child of the circle, so it stays centred on it wherever the circle goes.
    RectTransform& tickRect = Place(Child("Tick", circleRect), {0.5f, 0.5f}, {32.0f, 32.0f}, {0.0f, 0.0f});
    Fill(tickRect, Color::White()).SetSprite(Common::Icons::Check());
    // The label starts at 80, just past the circle, which covers 30 to 78. Its width of 600 - 300
    // = 300 ends it at 380, leaving the right part of the row free for a bonus's plus, value and
    // star.
    RectTransform& labelRect = Place(Child("Label", rect), {0.0f, 0.5f}, {RowWidth - 300.0f, RowHeight}, {80.0f, 0.0f});
    Label& label = Text(labelRect, 36.0f, Ink, TextAnchor::MiddleLeft);
    label.SetWordWrapping(false);
    // The tick is held as a whole object because it is switched on and off, while the circle is
    // held as an image because it is recoloured.
    item.checkMark = Ref<GameObject>(tickRect.GetGameObject());
    item.circle = Ref<Image>(circle);
    item.finishedColor = Done;
    item.notFinishedColor = Pending;
    item.label = Ref<Label>(label);
}

// Gives a row root its fixed size, pinned to the parent's top left corner. The size is written
// twice: on the rectangle for layouts that leave child sizes alone, and on the layout element for
// those that ask for a preferred size.
RectTransform& RowRect(GameObject& root)
{
    RectTransform& rect = RectOf(root);
    rect.SetAnchorMin({0.0f, 1.0f});
    rect.SetAnchorMax({0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    rect.SetSizeDelta({RowWidth, RowHeight});
    auto& element = root.AddComponent<LayoutElement>();
    element.SetPreferredWidth(RowWidth);
    element.SetPreferredHeight(RowHeight);
    return rect;
}

// Builds the rewarded-video stage over the whole screen rectangle and returns its view, left
// inactive.
SubmitDialogAdsStage& AdsStage(RectTransform& screen)
{
    RectTransform& stage = Stretch(Child("AdsStage", screen));
    // The three fades below all drive this one group, so the dimming and the card fade together.
    auto& group = stage.GetGameObject().AddComponent<CanvasGroup>();
    Fill(Stretch(Child("Dim", stage)), {Backdrop.r, Backdrop.g, Backdrop.b, 0.6f}, true);
    RectTransform& offer = Place(Child("VideoOffer", stage), {0.5f, 0.5f}, {680.0f, 340.0f}, {0.0f, -200.0f});
    Fill(offer, Frame);
    auto& card = Object::Instantiate(Advertising::AdvertisingTemplates::Card(SubmitDialogTemplates::AnalyticPlacement), &offer);
    // The card comes from its own template, so it is placed again here to sit in the middle of the
    // offer frame.
    Place(RectOf(card.GetGameObject()), {0.5f, 0.5f}, Advertising::AdvertisingTemplates::CardSize, {0.0f, 0.0f});

    auto& view = stage.GetGameObject().AddComponent<SubmitDialogAdsStage>();
    view.adsView = Ref<Advertising::RewardedVideoWithCardView>(card);
    // Show: the stage fades in; hide and collect: it fades out.
    TweenGroup& show = FadeGroup("ShowTween", stage, group, 0.0f, 1.0f, 0.3f);
    TweenGroup& hide = FadeGroup("HideTween", stage, group, 1.0f, 0.0f, 0.3f);
    TweenGroup& collect = FadeGroup("CollectTween", stage, group, 1.0f, 0.0f, 0.3f);
    // Maps each view stage to its tween group. A stage added later needs its own entry here.
    auto& object = GameObject::CreateWithTransform<RectTransform>("StageAnimations", &stage);
    auto& animations = object.AddComponent<ViewStages::ViewStageAnimations>();
    animations.animations.Set(ViewStages::ViewStage::Show, Ref<TweenGroup>(show));
    animations.animations.Set(ViewStages::ViewStage::Hide, Ref<TweenGroup>(hide));
    animations.animations.Set(ViewStages::ViewStage::Collect, Ref<TweenGroup>(collect));
    view.stageAnimations = Ref<ViewStages::ViewStageAnimations>(animations);
    // Switched off so that the dialog opens without the video offer.
    stage.GetGameObject().SetActive(false);
    return view;
}

} // namespace

TypedTemplate<CheckMarkItem> SubmitDialogTemplates::CheckMark()
{
    return TypedTemplate<CheckMarkItem>(Template::WithTransform<RectTransform>(
        "CheckMarkItem",
        [](GameObject& root)
        {
            RectTransform& rect = RowRect(root);
            auto& item = root.AddComponent<CheckMarkItem>();
            ComposeCheckMark(item, rect);
        }));
}

TypedTemplate<BonusItem> SubmitDialogTemplates::Bonus()
{
    return TypedTemplate<BonusItem>(Template::WithTransform<RectTransform>(
        "BonusItem",
        [](GameObject& root)
        {
            RectTransform& rect = RowRect(root);
            // The nested check mark covers the whole row, so its offsets count from the same left
            // edge as in a plain check-mark row.
            RectTransform& markRect = Stretch(Child("CheckMark", rect));
            auto& mark = markRect.GetGameObject().AddComponent<CheckMarkItem>();
            ComposeCheckMark(mark, markRect);
            // The right-hand parts hang from the row's right edge. In a row 600 wide the plus
            // covers 384 to 420, the value 430 to 520 and the star 530 to 570, so they start just
            // after the label's end at 380.
            RectTransform& plusRect = Place(Child("Plus", rect), {1.0f, 0.5f}, {36.0f, 36.0f}, {-180.0f, 0.0f});
            Image& plus = Fill(plusRect, Color::White());
            plus.SetSprite(Common::Icons::Plus());
            Label& value = Text(Place(Child("Value", rect), {1.0f, 0.5f}, {90.0f, RowHeight}, {-80.0f, 0.0f}), 38.0f);
            value.SetWordWrapping(false);
            RectTransform& starRect = Place(Child("Star", rect), {1.0f, 0.5f}, {40.0f, 40.0f}, {-30.0f, 0.0f});
            Image& star = Fill(starRect, Color::White());
            star.SetSprite(Common::Icons::Spark());

            auto& item = root.AddComponent<BonusItem>();
            item.checkMarkItem = Ref<CheckMarkItem>(mark);
            item.plus = Ref<Image>(plus);
            item.star = Ref<Image>(star);
            item.value = Ref<Label>(value);
            // BonusItem::Show picks between these two. The nested mark keeps its own pair of
            // colours, set when it was composed.
            item.finishedBonus = Gold;
            item.notFinishedBonus = Pending;
        }));
}

TypedTemplate<SubmitDialog> SubmitDialogTemplates::Dialog()
{
    return TypedTemplate<SubmitDialog>(Template::WithTransform<RectTransform>(
        "SubmitDialog",
        [](GameObject& root)
        {
            RectTransform& rect = Stretch(RectOf(root));
            // This group covers everything in the dialog, the video stage included, while the
            // view's own group below covers just the panel and its contents.
            auto& dialogGroup = root.AddComponent<CanvasGroup>();
            Fill(Stretch(Child("Dim", rect)), Backdrop, true);

            RectTransform& view = Place(Child("View", rect), {0.5f, 0.5f}, ViewSize, {0.0f, 0.0f});
            auto& viewGroup = view.GetGameObject().AddComponent<CanvasGroup>();
            Fill(view, Panel, true);

            // The challenge's card picture with its name along its lower edge. (A rectangle is
            // placed by its corner or edge at the anchor it names.)
            RectTransform& header = Place(Child("Header", view), {0.5f, 1.0f}, {ViewSize.x, 340.0f}, {0.0f, 0.0f});
            RectTransform& cardRect = Stretch(Child("CardPicture", header));
            Image& card = Fill(cardRect, Frame);
            auto& fitter = cardRect.GetGameObject().AddComponent<AspectRatioFitter>();
            // The picture keeps its proportions and grows until it covers the header. In the 1000
            // by 340 header, a picture twice as wide as high becomes 1000 by 500 and reaches past
            // the header's upper and lower edges.
            fitter.SetAspectMode(AspectRatioFitter::AspectMode::EnvelopeParent);
            RectTransform& titleRect = Place(Child("Title", header), {0.5f, 0.0f}, {940.0f, 100.0f}, {0.0f, 20.0f});
            Fill(titleRect, {Backdrop.r, Backdrop.g, Backdrop.b, 0.55f});
            Label& title = Text(Stretch(Child("Text", titleRect)), 56.0f);
            title.SetWordWrapping(false);
            Button& cancel = CaptionedButton("Cancel", header, {1.0f, 1.0f}, {100.0f, 100.0f}, {-20.0f, -20.0f}, "X",
                                             Ink, 52.0f);

            // The model over the challenge's background.
            RectTransform& girl = Place(Child("Girl", view), {0.0f, 1.0f}, {440.0f, 700.0f}, {30.0f, -370.0f});
            // Created before the model's picture so that it lies behind it.
            Image& girlBackground = Fill(Stretch(Child("Background", girl)), Frame);
            RectTransform& pictureRect = Stretch(Child("Model", girl));
            auto& picture = pictureRect.GetGameObject().AddComponent<RawImage>();

            // The entering reward, the time to the results and the praise beside the model.
            RectTransform& side = Place(Child("Side", view), {1.0f, 1.0f}, {500.0f, 700.0f}, {-30.0f, -370.0f});
            // The side column is 500 wide and the model 440; with a margin of 30 at both edges
            // they fill the view's 1000 exactly. Widening one means narrowing the other.
            Label& rewardText = Text(Place(Child("Reward", side), {0.5f, 1.0f}, {500.0f, 110.0f}, {0.0f, -10.0f}), 40.0f, Ink);
            // The order must match SubmitDialogTexts::SpriteOf, which gives 0 for the coin, 1 for
            // the diamond and 2 for the key. Reordering one without the other would show the wrong
            // currency.
            rewardText.SetSpriteSheet({Common::Icons::Coin(), Common::Icons::Diamond(), Common::Icons::Key()});
            RectTransform& giftPlace = Place(Child("GiftPlace", side), {0.5f, 1.0f}, Gifts::GiftTemplates::GiftCardSize,
                                             {0.0f, -130.0f});
            auto& gift = Object::Instantiate(Gifts::GiftTemplates::Gift(), &giftPlace);
            // The gift is centred again in its place, as the instance arrives with the rectangle
            // of its own template.
            Place(RectOf(gift.GetGameObject()), {0.5f, 0.5f}, Gifts::GiftTemplates::GiftCardSize, {0.0f, 0.0f});
            Label& message = Text(Place(Child("Message", side), {0.5f, 0.0f}, {500.0f, 120.0f}, {0.0f, 110.0f}), 38.0f, Ink);
            Label& congrats = Text(Place(Child("Congrats", side), {0.5f, 0.0f}, {500.0f, 90.0f}, {0.0f, 10.0f}), 52.0f, Accent);
            // Has the same rectangle as the congratulation above, so the two texts would overlap
            // if both were visible.
            Label& greatJob = Text(Place(Child("GreatJob", side), {0.5f, 0.0f}, {500.0f, 90.0f}, {0.0f, 10.0f}), 52.0f, Accent);
            greatJob.SetText("Great job!");

            // The dress-code line, the bonuses and the look's value under them.
            RectTransform& dressCodeRect = Place(Child("DressCode", view), {0.5f, 1.0f}, {940.0f, 170.0f}, {0.0f, -1100.0f});
            Label& dressCodeHeading = Text(Place(Child("Heading", dressCodeRect), {0.0f, 1.0f}, {400.0f, 60.0f}, {0.0f, 0.0f}),
                                           42.0f, Ink, TextAnchor::MiddleLeft);
            dressCodeHeading.SetText("Dress code");
            // The conditions are written in white: they go on a dark strip.
            RectTransform& strip = Place(Child("Strip", dressCodeRect), {0.0f, 0.0f}, {940.0f, 100.0f}, {0.0f, 0.0f});
            Fill(strip, Ink);
            Label& requirements = Text(Place(Child("Requirements", strip), {0.0f, 0.5f}, {900.0f, 100.0f}, {10.0f, 0.0f}),
                                       36.0f, Gold, TextAnchor::MiddleLeft);
            // This label has a sheet of its own holding just the disc, so sprite numbers here are
            // unrelated to those of the reward label.
            requirements.SetSpriteSheet({Common::Icons::Disc()});
            auto& dressCode = dressCodeRect.GetGameObject().AddComponent<DressCodeItems>();
            // The heading and strip are hidden when there is no line. The object that carries the
            // component is not in this list: it has to stay active, or it would not be enabled
            // again to draw the next look.
            dressCode.elements = {Ref<GameObject>(dressCodeHeading.GetGameObject()), Ref<GameObject>(strip.GetGameObject())};
            dressCode.requirements = Ref<Label>(requirements);

            RectTransform& bonusesRect = Place(Child("Bonuses", view), {0.0f, 1.0f}, {RowWidth, 200.0f}, {30.0f, -1290.0f});
            auto& layout = bonusesRect.GetGameObject().AddComponent<VerticalLayoutGroup>();
            // With control and expansion off, the layout only stacks the children and leaves their
            // sizes alone. The title and two rows take 60 + 64 + 64 = 188 of the 200 height,
            // before any spacing.
            layout.SetChildControlWidth(false);
            layout.SetChildControlHeight(false);
            layout.SetChildForceExpandWidth(false);
            layout.SetChildForceExpandHeight(false);
            // The title is the first child. BonusItems moves its rows to the end, which keeps the
            // title on top of the stack.
            RectTransform& bonusTitleRect = Place(Child("Title", bonusesRect), {0.0f, 1.0f}, {RowWidth, 60.0f}, {0.0f, 0.0f});
            Text(bonusTitleRect, 42.0f, Ink, TextAnchor::MiddleLeft).SetText("Bonuses");
            auto& bonusTitleElement = bonusTitleRect.GetGameObject().AddComponent<LayoutElement>();
            bonusTitleElement.SetPreferredWidth(RowWidth);
            bonusTitleElement.SetPreferredHeight(60.0f);
            // Sits on the same object as the layout group because BonusItems parents its rows to
            // its own transform.
            auto& bonuses = bonusesRect.GetGameObject().AddComponent<BonusItems>();
            bonuses.title = Ref<GameObject>(bonusTitleRect.GetGameObject());

            RectTransform& valueRect = Place(Child("LookValue", view), {1.0f, 1.0f}, {380.0f, 90.0f}, {-30.0f, -1350.0f});
            Label& valueLabel = Text(valueRect, 46.0f, Ink, TextAnchor::MiddleRight);
            valueLabel.SetWordWrapping(false);
            // Placed on the label's own object, so the value is written again whenever that label
            // becomes active.
            auto& lookValue = valueRect.GetGameObject().AddComponent<LookValue>();
            lookValue.itemValuedLabel = Ref<Label>(valueLabel);

            // The bottom bar: share, send (with its spinner and the tutorial's waves).
            RectTransform& bottom = Place(Child("Bottom", view), {0.5f, 0.0f}, {ViewSize.x, 220.0f}, {0.0f, 20.0f});
            // Separate from the view's group, so the bottom bar can be faded or blocked without
            // touching the rest of the panel.
            auto& bottomGroup = bottom.GetGameObject().AddComponent<CanvasGroup>();
            // Created before the send button so that it lies behind it. At 520 by 200 around a 440
            // by 150 button, the ring shows 40 at each side and 25 above and below.
            RectTransform& wavesRect = Place(Child("TutorialWaves", bottom), {0.5f, 0.5f}, {520.0f, 200.0f}, {0.0f, 0.0f});
            Fill(wavesRect, {Gold.r, Gold.g, Gold.b, 0.6f}).SetSprite(Common::Icons::Ring());
            wavesRect.GetGameObject().SetActive(false);
            Button& send = CaptionedButton("Submit", bottom, {0.5f, 0.5f}, {440.0f, 150.0f}, {0.0f, 0.0f}, "SEND", Accent, 56.0f);
            // A child of the send button, so it moves with it and sits inside its right edge.
            RectTransform& spinnerRect = Place(Child("Spinner", send.GetTransform()), {1.0f, 0.5f}, {64.0f, 64.0f}, {-30.0f, 0.0f});
            Fill(spinnerRect, Color::White()).SetSprite(Common::Icons::Renew());
            auto& spinner = spinnerRect.GetGameObject().AddComponent<Loading::Loader>();
            spinnerRect.GetGameObject().SetActive(false);
            auto& submit = send.GetGameObject().AddComponent<::Drapo::DressUp::Views::Clothes::SubmitButton>();
            // The submit button gets the spinner by reference, and the spinner's object starts
            // inactive.
            submit.loader = Ref<Loading::Loader>(spinner);
            Button& share = CaptionedButton("Share", bottom, {0.0f, 0.5f}, {200.0f, 120.0f}, {30.0f, 0.0f}, "Share", Ink, 40.0f);
            share.GetGameObject().AddComponent<::Drapo::DressUp::Views::Submit::ShareDialogButton>();

            // After an accepted submission: the fade over the view with the result text and the
            // continue button (the way on when no video is offered).
            RectTransform& fadeRect = Stretch(Child("FadeBg", view));
            Fill(fadeRect, {Panel.r, Panel.g, Panel.b, 0.8f}, true);
            RectTransform& resultRect = Place(Child("SubmitResult", fadeRect), {0.5f, 0.5f}, {900.0f, 160.0f}, {0.0f, 120.0f});
            Text(resultRect, 64.0f, Accent).SetText("Your look is in!");
            // The text is off separately from the fade around it, so activating the fade alone
            // brings up the continue button without the text.
            resultRect.GetGameObject().SetActive(false);
            Button& continueButton = CaptionedButton("Continue", fadeRect, {0.5f, 0.5f}, {440.0f, 130.0f}, {0.0f, -100.0f},
                                                     "Continue", Done, 52.0f);
            fadeRect.GetGameObject().SetActive(false);

            // Parented to the dialog's root and not to the view: it is drawn over the panel, and
            // the panel's scaling and canvas group do not affect it.
            SubmitDialogAdsStage& ads = AdsStage(rect);

            // Show and hide are mirror images on the whole view, between 0.9 and full size.
            // Displace shrinks the model alone: its rectangle is held by the top left corner, so
            // 440 by 700 becomes 396 by 630 with that corner staying put.
            TweenGroup& show = ScaleGroup("ShowTweens", rect, view, {0.9f, 0.9f, 1.0f}, Vector3::One(), AnimSpeed);
            TweenGroup& displace = ScaleGroup("DisplaceTweens", rect, girl, Vector3::One(), {0.9f, 0.9f, 1.0f}, AnimSpeed);
            TweenGroup& hide = ScaleGroup("HideTweens", rect, view, Vector3::One(), {0.9f, 0.9f, 1.0f}, AnimSpeed);

            // Added last, when every object it refers to exists. A new part of the dialog has to
            // be built above and then wired here.
            auto& dialog = root.AddComponent<SubmitDialog>();
            dialog.cancelButton = Ref<Button>(cancel);
            // The continue button from the result fade serves as the dialog's animate button.
            dialog.animateButton = Ref<Button>(continueButton);
            dialog.title = Ref<Label>(title);
            dialog.reward = Ref<Label>(rewardText);
            dialog.girlRawImage = Ref<RawImage>(picture);
            dialog.girlBg = Ref<Image>(girlBackground);
            dialog.bgImage = Ref<Image>(card);
            dialog.aspectRatioFitter = Ref<AspectRatioFitter>(fitter);
            dialog.giftView = Ref<Gifts::GiftView>(gift);
            dialog.message = Ref<Label>(message);
            dialog.congratsText = Ref<Label>(congrats);
            dialog.greatJobText = Ref<Label>(greatJob);
            // The same duration as the three scale tweens, which keeps the dialog's own timing in
            // step with them.
            dialog.animSpeed = AnimSpeed;
            dialog.dialogCanvasGroup = Ref<CanvasGroup>(dialogGroup);
            dialog.viewCanvasGroup = Ref<CanvasGroup>(viewGroup);
            dialog.bottomCanvasGroups = {Ref<CanvasGroup>(bottomGroup)};
            dialog.fadeBg = Ref<GameObject>(fadeRect.GetGameObject());
            dialog.submitResultText = Ref<GameObject>(resultRect.GetGameObject());
            dialog.showTweens = Ref<TweenGroup>(show);
            dialog.displaceTweens = Ref<TweenGroup>(displace);
            dialog.hideTweens = Ref<TweenGroup>(hide);
            dialog.adsStage = Ref<SubmitDialogAdsStage>(ads);
            dialog.tutorialWaves = Ref<GameObject>(wavesRect.GetGameObject());
        }));
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::Submit
