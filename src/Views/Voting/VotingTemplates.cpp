/*
 * Builds the voting screen and the progress segment in code: the objects, their layout, texts,
 * tweens and the references that join them. Local helpers each make one part under a given parent;
 * the screen's builder calls them from back to front, since later children lie over earlier ones,
 * and at the end hands the parts to the screen's view. Much of it starts switched off, disabled or
 * with alpha 0, and is left for the views to bring in. Positions are offsets from an anchor, with
 * y pointing up.
 */
#include "Views/Voting/VotingTemplates.h"

#include "Platform/Engine/Font.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Platform/Engine/UI/LayoutElement.h"
#include "Views/Advertising/AdvertisingTemplates.h"
#include "Views/Bank/BankTemplates.h"
#include "Views/Bank/RewardCard/RewardCardTemplates.h"
#include "Views/ChallengeScreen/VotingEntry/VotingEntry.h"
#include "Views/Common/Icons.h"
#include "Views/Common/TemplateParts.h"
#include "Views/Common/Tweeners/CanvasFadeTweener.h"
#include "Views/Common/Tweeners/ScaleTweener.h"

namespace Drapo::PresentationLayer::Views::Voting
{

using namespace Platform::Engine;
using namespace Common::TemplateParts;
using Common::Tweeners::TweenGroup;

namespace
{

// The palette of this screen. Code that needs another opacity keeps the three channels and gives
// its own alpha, as the 0.55 Dim behind a reward stage.
const Color Backdrop{0.97f, 0.93f, 0.96f, 1.0f};
const Color Accent{0.86f, 0.25f, 0.52f, 1.0f};
const Color Ink{0.3f, 0.12f, 0.25f, 1.0f};
const Color Muted{0.55f, 0.45f, 0.52f, 1.0f};
const Color Gold{1.0f, 0.78f, 0.25f, 1.0f};
const Color Dim{0.12f, 0.04f, 0.14f, 1.0f};
const Color Panel{1.0f, 1.0f, 1.0f, 1.0f};
const Color Segment{0.95f, 0.82f, 0.89f, 1.0f};
const Color Shadow{0.3f, 0.12f, 0.25f, 0.35f};

constexpr Vector2 LookSize{500.0f, 667.0f};
// Distance of each look from the middle line: centres 530 apart with looks 500 wide leave a gap of
// 30.
constexpr float LookX = 265.0f;
constexpr float LookY = 80.0f;
constexpr Vector2 CardSize{840.0f, 1240.0f};
constexpr float BottomHeight = 200.0f;
// The length of the stage, limit panel and bottom strip tweens; only the normal stage's collecting
// has its own 0.5.
constexpr float StageSeconds = 0.3f;

const char* const VotingEndsInKey = "UI/VotingEndsIn";
const char* const NewVotesInKey = "UI/NewVotesIn";

// A tween group on its own object under `parent` that fades `group` in while `target` grows to size.
TweenGroup& FadeAndGrowGroup(const char* name, Transform& parent, CanvasGroup& group, Transform& target, float seconds)
{
    // The tweeners get an object of their own, so several groups can be built under one stage
    // without sharing components.
    auto& object = GameObject::CreateWithTransform<RectTransform>(name, &parent);
    auto& fade = object.AddComponent<Common::Tweeners::CanvasFadeTweener>();
    fade.target = Ref<CanvasGroup>(group);
    fade.startFade = 0.0f;
    fade.destinationFade = 1.0f;
    fade.tweenTime = seconds;
    auto& scale = object.AddComponent<Common::Tweeners::ScaleTweener>();
    scale.target = Ref<Transform>(target);
    // Width and height start at 0.8 and z stays 1, so a panel 860 wide opens from 688.
    scale.initScale = {0.8f, 0.8f, 1.0f};
    scale.customInitScale = true;
    scale.destinationScale = Vector3::One();
    scale.tweenTime = seconds;
    auto& tweens = object.AddComponent<TweenGroup>();
    tweens.OnValidate();
    return tweens;
}

// Wraps a single group. The sequence holds only a Ref to it, so several sequences can drive the
// same group, as the normal stage's two maps do.
Common::Tweeners::TweenSequence Sequence(TweenGroup& group)
{
    Common::Tweeners::TweenSequence sequence;
    sequence.tweenGroups = {Ref<TweenGroup>(group)};
    return sequence;
}

::Framework::Timers::TimeoutView& Countdown(RectTransform& rect, const char* key, float size, Color color)
{
    Label& text = Text(Stretch(Child("Text", rect)), size, color);
    text.SetFontStyle(FontStyle::Bold);
    text.SetWordWrapping(false);
    auto& timeout = rect.GetGameObject().AddComponent<::Framework::Timers::TimeoutView>();
    timeout.body = Ref<Label>(text);
    timeout.timeoutParameters.localizationKey = key;
    timeout.timeoutParameters.timerFormatType = ::Framework::Timers::TimerFormatType::Voting;
    // Woken (and given its model) by the screen.
    rect.GetGameObject().SetActive(false);
    return timeout;
}

// A small currency card in place (the base or the bonus of a reward).
Bank::SmallCurrencyItemView& GiftItem(const char* name, RectTransform& parent, Vector2 position)
{
    // The slot and the card built into it take the same size constant, so they cannot drift apart.
    RectTransform& rect = Place(Child(name, parent), {0.5f, 0.5f}, Bank::BankTemplates::SmallCurrencyItemSize, position);
    auto& card = Bank::RewardCard::RewardCardTemplates::Build(rect, Bank::BankTemplates::SmallCurrencyItemSize, false);
    auto& item = rect.GetGameObject().AddComponent<Bank::SmallCurrencyItemView>();
    item.rewardCard = Ref<Bank::RewardCard::BaseRewardCard>(card);
    return item;
}

// The reward of a stage: a heading, the base and the bonus with a plus between them.
struct Gifts
{
    // References to objects owned by the hierarchy, meant for use while a stage is being built;
    // what must last is turned into a Ref.
    RectTransform& panel;
    CanvasGroup& gifts;
    Bank::SmallCurrencyItemView& base;
    Bank::SmallCurrencyItemView& bonus;
};

// Builds what both reward stages share. The dim and the panel are made before the gifts, so they
// lie behind them; `height` leaves the caller room under the gifts, 620 for a button and 900 for
// the video offer.
Gifts StagePanel(RectTransform& stage, float height, float giftsY)
{
    Fill(Stretch(Child("Dim", stage)), {Dim.r, Dim.g, Dim.b, 0.55f}, true);
    RectTransform& panel = Place(Child("Panel", stage), {0.5f, 0.5f}, {860.0f, height}, {0.0f, 0.0f});
    Fill(panel, Panel);
    Label& heading = Text(Place(Child("Heading", panel), {0.5f, 1.0f}, {800.0f, 110.0f}, {0.0f, -30.0f}), 64.0f, Ink);
    heading.SetFontStyle(FontStyle::Bold);
    heading.SetText("Your reward");
    RectTransform& giftsRect = Place(Child("Gifts", panel), {0.5f, 1.0f}, {600.0f, 220.0f}, {0.0f, giftsY});
    auto& giftsGroup = giftsRect.GetGameObject().AddComponent<CanvasGroup>();
    auto& base = GiftItem("Gift", giftsRect, {-130.0f, 0.0f});
    Text(Place(Child("Plus", giftsRect), {0.5f, 0.5f}, {80.0f, 80.0f}, {0.0f, 0.0f}), 72.0f, Accent).SetText("+");
    auto& bonus = GiftItem("BoostedGift", giftsRect, {130.0f, 0.0f});
    Text(Place(Child("BonusCaption", giftsRect), {0.5f, 0.0f}, {300.0f, 50.0f}, {130.0f, -40.0f}), 34.0f, Accent)
        .SetText("Bonus");
    return {panel, giftsGroup, base, bonus};
}

// Builds the stage without a video. The canvas group on the stage's root covers the dim and the
// panel together, while the gifts have a group inside it, so they can fade on their own.
VotingNormalStage& NormalStage(RectTransform& screen)
{
    RectTransform& stage = Stretch(Child("NormalStage", screen));
    auto& group = stage.GetGameObject().AddComponent<CanvasGroup>();
    Gifts gifts = StagePanel(stage, 620.0f, -170.0f);
    Button& collect = CaptionedButton("CollectButton", gifts.panel, {0.5f, 0.0f}, {360.0f, 110.0f}, {0.0f, 40.0f},
                                      "Collect", Accent, 48.0f);
    auto& view = stage.GetGameObject().AddComponent<VotingNormalStage>();
    // No reject button is made here; the reference stays empty, which EnableInput allows for.
    view.actionButton = Ref<Button>(collect);
    view.giftView = Ref<Bank::SmallCurrencyItemView>(gifts.base);
    view.boostedGiftView = Ref<Bank::SmallCurrencyItemView>(gifts.bonus);
    // Show: the stage fades in as its panel grows to size; collect: the gifts go; hide: the
    // stage fades out.
    TweenGroup& show = FadeAndGrowGroup("ShowTween", stage, group, gifts.panel, StageSeconds);
    // Fades the gifts only, and leaves the panel and the dim up until the hide tween takes the
    // whole stage.
    TweenGroup& collectGifts = FadeGroup("CollectTween", stage, gifts.gifts, 1.0f, 0.0f, 0.5f);
    TweenGroup& hide = FadeGroup("HideTween", stage, group, 1.0f, 0.0f, StageSeconds);
    // Both maps get the same three groups. ReInit goes through stageSequences and Run plays
    // boostedStageSequences, so sharing the groups is what lets the rewinding reach the tweens
    // that are played.
    for (auto* sequences : {&view.stageSequences, &view.boostedStageSequences})
    {
        (*sequences)[VotingRewardStage::Show] = Sequence(show);
        (*sequences)[VotingRewardStage::Collect] = Sequence(collectGifts);
        (*sequences)[VotingRewardStage::Hide] = Sequence(hide);
    }
    return view;
}

// Builds the stage with the video offer on the same kind of panel as the normal stage, but driven
// by ViewStageAnimations rather than by sequences in a map.
VotingAdsStage& AdsStage(RectTransform& screen)
{
    RectTransform& stage = Stretch(Child("AdsStage", screen));
    auto& group = stage.GetGameObject().AddComponent<CanvasGroup>();
    Gifts gifts = StagePanel(stage, 900.0f, -170.0f);
    // The video offer on a band of its own under the reward.
    RectTransform& offer = Child("VideoOffer", gifts.panel);
    Fill(offer, Segment);
    // The card is made before its band is placed, because the band takes its size from the card.
    auto& card = Object::Instantiate(Advertising::AdvertisingTemplates::Card(VotingTemplates::AnalyticPlacement), &offer);
    const Vector2 cardSize = RectOf(card.GetGameObject()).SizeDelta();
    // Leaves 20 on each side of the card: a card of 600 by 300 would give a band of 640 by 340.
    Place(offer, {0.5f, 0.0f}, {cardSize.x + 40.0f, cardSize.y + 40.0f}, {0.0f, 30.0f});
    Place(RectOf(card.GetGameObject()), {0.5f, 0.5f}, cardSize, {0.0f, 0.0f});
    auto& view = stage.GetGameObject().AddComponent<VotingAdsStage>();
    view.adsView = Ref<Advertising::RewardedVideoWithCardView>(card);
    view.giftView = Ref<Bank::SmallCurrencyItemView>(gifts.base);
    view.boostedGiftView = Ref<Bank::SmallCurrencyItemView>(gifts.bonus);
    TweenGroup& show = FadeAndGrowGroup("ShowTween", stage, group, gifts.panel, StageSeconds);
    TweenGroup& collect = FadeGroup("CollectTween", stage, group, 1.0f, 0.0f, StageSeconds);
    TweenGroup& hide = FadeGroup("HideTween", stage, group, 1.0f, 0.0f, StageSeconds);
    // Two animation objects over the same three groups, one for each field of the view;
    // VotingAdsStage::Show plays the boosted one. The string_view compares the name's characters,
    // where two bare pointers would compare addresses.
    for (const char* name : {"StageAnimations", "BoostedStageAnimations"})
    {
        auto& object = GameObject::CreateWithTransform<RectTransform>(name, &stage);
        auto& animations = object.AddComponent<ViewStages::ViewStageAnimations>();
        animations.animations.Set(ViewStages::ViewStage::Show, Ref<TweenGroup>(show));
        animations.animations.Set(ViewStages::ViewStage::Collect, Ref<TweenGroup>(collect));
        animations.animations.Set(ViewStages::ViewStage::Hide, Ref<TweenGroup>(hide));
        (std::string_view(name) == "StageAnimations" ? view.stageAnimations : view.boostedStageAnimations) =
            Ref<ViewStages::ViewStageAnimations>(animations);
    }
    return view;
}

// Builds the challenge card. Order matters: the cast comes first and so lies behind the face, and
// the picture frame and the texts come after the face to lie on it.
VotingChallengeCardView& ChallengeCard(RectTransform& screen)
{
    // The view goes on this holder and not on the card, so switching the card off leaves the
    // view's own object active.
    RectTransform& holder = Stretch(Child("ChallengeCard", screen));
    RectTransform& card = Place(Child("Card", holder), {0.5f, 0.5f}, CardSize, {0.0f, 40.0f});
    Image& cast = Fill(Place(Child("Cast", card), {0.5f, 0.5f}, CardSize, {18.0f, -22.0f}), Shadow);
    // Starts with alpha 0 but keeps the tint, so only the opacity has to change to show it.
    cast.SetColor({Shadow.r, Shadow.g, Shadow.b, 0.0f});
    Image& face = Fill(Stretch(Child("Face", card)), Panel, true);
    auto& button = card.GetGameObject().AddComponent<Button>();
    // The card object has no graphic of its own, so the button takes the face as its target.
    button.SetTargetGraphic(&face);
    RectTransform& pictureFrame = Place(Child("PictureFrame", card), {0.5f, 1.0f}, {780.0f, 720.0f}, {0.0f, -30.0f});
    Fill(pictureFrame, Segment);
    Image& picture = Fill(Stretch(Child("Picture", pictureFrame)), Color::White());
    // An image with no sprite would fill the frame with plain white, so it starts disabled.
    picture.SetEnabled(false);

    RectTransform& block = Place(Child("Texts", card), {0.5f, 0.0f}, {780.0f, 460.0f}, {0.0f, 20.0f});
    auto& blockGroup = block.GetGameObject().AddComponent<CanvasGroup>();
    // Name, dress code, description and hint share this group, so one alpha hides them all.
    blockGroup.SetAlpha(0.0f);
    Label& name = Text(Place(Child("Name", block), {0.5f, 1.0f}, {780.0f, 100.0f}, {0.0f, 0.0f}), 64.0f, Ink);
    name.SetFontStyle(FontStyle::Bold);
    // Each offset down is the one above plus that line's height plus 10: the name is at 0, this at
    // 0 + 100 + 10 = 110, the description at 110 + 70 + 10 = 190.
    Label& dresscode = Text(Place(Child("Dresscode", block), {0.5f, 1.0f}, {780.0f, 70.0f}, {0.0f, -110.0f}), 42.0f, Accent);
    Label& description =
        Text(Place(Child("Description", block), {0.5f, 1.0f}, {780.0f, 170.0f}, {0.0f, -190.0f}), 40.0f, Muted);
    Text(Place(Child("Hint", block), {0.5f, 0.0f}, {780.0f, 60.0f}, {0.0f, 10.0f}), 36.0f, Muted)
        .SetText("Tap the card to start voting");

    auto& view = holder.GetGameObject().AddComponent<VotingChallengeCardView>();
    view.cardButton = Ref<Button>(button);
    view.label = Ref<Label>(name);
    view.dresscodeLabel = Ref<Label>(dresscode);
    view.descriptionLabel = Ref<Label>(description);
    view.challengeBlock = Ref<CanvasGroup>(blockGroup);
    view.cardImage = Ref<Transform>(card);
    view.image = Ref<Image>(picture);
    view.cast = Ref<Graphic>(cast);
    card.GetGameObject().SetActive(false);
    return view;
}

// Builds the panel for a batch without a reward. The countdown goes back through the reference
// parameter, because it is wired to the screen's view and not to VotingLimitView.
VotingLimitView& LimitPanel(RectTransform& screen, ::Framework::Timers::TimeoutView*& countdown)
{
    RectTransform& rect = Stretch(Child("LimitPanel", screen));
    auto& group = rect.GetGameObject().AddComponent<CanvasGroup>();
    Fill(Stretch(Child("Dim", rect)), {Dim.r, Dim.g, Dim.b, 0.6f}, true);
    RectTransform& panel = Place(Child("Panel", rect), {0.5f, 0.5f}, {860.0f, 640.0f}, {0.0f, 0.0f});
    Fill(panel, Panel);
    Label& heading = Text(Place(Child("Heading", panel), {0.5f, 1.0f}, {800.0f, 110.0f}, {0.0f, -40.0f}), 60.0f, Ink);
    heading.SetFontStyle(FontStyle::Bold);
    heading.SetText("No more rewards for now");
    Text(Place(Child("Body", panel), {0.5f, 1.0f}, {780.0f, 150.0f}, {0.0f, -160.0f}), 40.0f, Muted)
        .SetText("You have used this period's rewarded votes. You can still vote without a reward.");
    countdown = &Countdown(Place(Child("LimitTimeout", panel), {0.5f, 1.0f}, {780.0f, 70.0f}, {0.0f, -330.0f}),
                           NewVotesInKey, 46.0f, Accent);
    Button& vote = CaptionedButton("VoteButton", panel, {0.5f, 0.0f}, {420.0f, 110.0f}, {0.0f, 40.0f}, "Vote anyway",
                                   Accent, 46.0f);
    auto& view = rect.GetGameObject().AddComponent<VotingLimitView>();
    view.voteButton = Ref<Button>(vote);
    view.canvasGroup = Ref<CanvasGroup>(group);
    view.showTweens = Ref<TweenGroup>(FadeGroup("ShowTween", rect, group, 0.0f, 1.0f, StageSeconds));
    view.hideTweens = Ref<TweenGroup>(FadeGroup("HideTween", rect, group, 1.0f, 0.0f, StageSeconds));
    return view;
}

} // namespace

// Builds one progress segment: a pale track with a fill that a slider drives. Its width comes from
// the row it is put into, which is why it carries a LayoutElement.
TypedTemplate<StoryProgressView> VotingTemplates::StoryProgress()
{
    return TypedTemplate<StoryProgressView>(Template::WithTransform<RectTransform>(
        "StoryProgressView",
        [](GameObject& root)
        {
            RectTransform& rect = RectOf(root);
            rect.SetSizeDelta({150.0f, 18.0f});
            auto& element = root.AddComponent<LayoutElement>();
            element.SetFlexibleWidth(1.0f);
            element.SetPreferredHeight(18.0f);
            Fill(rect, {1.0f, 1.0f, 1.0f, 0.45f});
            RectTransform& area = Stretch(Child("FillArea", rect));
            RectTransform& fill = Child("Fill", area);
            // Anchored to the left edge over the full height with no width, so a new segment is
            // empty.
            fill.SetAnchorMin({0.0f, 0.0f});
            fill.SetAnchorMax({0.0f, 1.0f});
            fill.SetSizeDelta({0.0f, 0.0f});
            Image& front = Fill(fill, Accent);
            auto& slider = root.AddComponent<Slider>();
            // The slider only displays progress; a player must not be able to drag it.
            slider.SetInteractable(false);
            slider.SetFillRect(&fill);
            auto& view = root.AddComponent<StoryProgressView>();
            view.progress = Ref<Slider>(slider);
            view.front = Ref<Graphic>(front);
            view.progressColor = Accent;
        }));
}

// Builds the whole canvas. The order of the calls is the stacking order, so moving a block changes
// what covers what and which element a tap reaches first.
TypedTemplate<VotingView> VotingTemplates::Screen()
{
    return TypedTemplate<VotingView>(Template::WithTransform<RectTransform>(
        "VotingCanvas",
        [](GameObject& root)
        {
            RectTransform& rect = Stretch(RectOf(root));
            root.AddComponent<Canvas>();
            Fill(Stretch(Child("Backdrop", rect)), Backdrop);
            Image& back = Fill(Stretch(Child("Back", rect)), Color::White());
            back.SetEnabled(false);
            RectTransform& dim = Stretch(Child("BgBlock", rect));
            Fill(dim, Dim);
            auto& bgBlock = dim.GetGameObject().AddComponent<CanvasGroup>();
            bgBlock.SetAlpha(0.0f);
            // It spans the whole screen, so it is set to let taps through whatever its alpha.
            bgBlock.SetBlocksRaycasts(false);

            // The titles, the reward, the progress bar and the countdown at the top.
            RectTransform& titlesRect = Place(Child("Titles", rect), {0.5f, 1.0f}, {1000.0f, 200.0f}, {0.0f, -230.0f});
            auto& titlesGroup = titlesRect.GetGameObject().AddComponent<CanvasGroup>();
            Label& challengeName =
                Text(Place(Child("ChallengeName", titlesRect), {0.5f, 1.0f}, {1000.0f, 100.0f}, {0.0f, 0.0f}), 64.0f);
            challengeName.SetFontStyle(FontStyle::Bold);
            Label& instruction =
                Text(Place(Child("Instruction", titlesRect), {0.5f, 1.0f}, {1000.0f, 70.0f}, {0.0f, -100.0f}), 40.0f);
            instruction.SetText("Which look fits the challenge better?");
            auto& titles = titlesRect.GetGameObject().AddComponent<VotingTitles>();
            titles.canvasGroup = Ref<CanvasGroup>(titlesGroup);
            titles.challengeNameLabel = Ref<Label>(challengeName);
            titles.instruction = Ref<Label>(instruction);

            RectTransform& rewardRect = Place(Child("RewardTitles", rect), {0.5f, 1.0f}, {340.0f, 100.0f}, {0.0f, -450.0f});
            Image& outer = Fill(Stretch(Child("OuterCircle", rewardRect)), Gold);
            RectTransform& innerRect = Stretch(Child("InnerCircle", rewardRect));
            // An inset of 8 on every side lets the gold behind show as a rim: 340 by 100 outside,
            // 324 by 84 inside.
            innerRect.SetOffsetMin({8.0f, 8.0f});
            innerRect.SetOffsetMax({-8.0f, -8.0f});
            Image& inner = Fill(innerRect, Panel);
            Label& rewardLabel = Text(Stretch(Child("Reward", rewardRect)), 54.0f, Ink);
            rewardLabel.SetFontStyle(FontStyle::Bold);
            rewardLabel.SetWordWrapping(false);
            // The reward text names its sprite by index, so the order of this list decides which
            // currency's picture an index shows.
            rewardLabel.SetSpriteSheet({Common::Icons::Coin(), Common::Icons::Diamond(), Common::Icons::Key()});
            auto& rewardTitles = rewardRect.GetGameObject().AddComponent<RewardTitlesView>();
            rewardTitles.rewardLabel = Ref<Label>(rewardLabel);
            rewardTitles.innerCircle = Ref<Graphic>(inner);
            rewardTitles.outerCircle = Ref<Graphic>(outer);
            rewardRect.GetGameObject().SetActive(false);

            RectTransform& stories = Place(Child("Stories", rect), {0.5f, 1.0f}, {940.0f, 18.0f}, {0.0f, -580.0f});
            auto& row = stories.GetGameObject().AddComponent<HorizontalLayoutGroup>();
            row.SetSpacing(14.0f);
            row.SetChildControlWidth(true);
            row.SetChildControlHeight(true);
            // The row shares its width evenly: with 5 segments in 940, four gaps of 14 leave 884,
            // so each is 176.8 wide.
            row.SetChildForceExpandWidth(true);
            row.SetChildForceExpandHeight(true);

            auto& timeout =
                Countdown(Place(Child("Timeout", rect), {0.5f, 1.0f}, {900.0f, 60.0f}, {0.0f, -620.0f}), VotingEndsInKey,
                          40.0f, Color::White());

            // The looks and their resting places.
            RectTransform& looks = Stretch(Child("Looks", rect));
            RectTransform& leftPlace = Place(Child("LeftPlace", looks), {0.5f, 0.5f}, LookSize, {-LookX, LookY});
            RectTransform& rightPlace = Place(Child("RightPlace", looks), {0.5f, 0.5f}, LookSize, {LookX, LookY});
            std::array<Image*, 4> girls{};
            // Even indices go left and odd ones right, so 0 and 1 form one pair and 2 and 3 the
            // other.
            for (int index = 0; index < 4; ++index)
            {
                const std::string name = "Girl" + std::to_string(index);
                const float x = index % 2 == 0 ? -LookX : LookX;
                // The height is -VotingView::Offset and not the resting LookY, so a look has to be
                // moved before it stands in its place.
                RectTransform& girl = Place(Child(name.c_str(), looks), {0.5f, 0.5f}, LookSize, {x, -VotingView::Offset});
                girls[static_cast<std::size_t>(index)] = &Fill(girl, Color::White());
                girls[static_cast<std::size_t>(index)]->SetEnabled(false);
                girl.GetGameObject().SetActive(false);
            }

            // The vote buttons.
            RectTransform& buttons = Stretch(Child("Buttons", rect));
            auto& buttonGroup = buttons.GetGameObject().AddComponent<CanvasGroup>();
            buttonGroup.SetAlpha(0.0f);
            // LookY - LookSize.y / 2 is the lower edge of a resting look, 80 - 333.5 = -253.5, and
            // the buttons hang from it. This one is centred at -353.5 and, being 120 high, starts
            // 40 below the look; DrawButton follows at -503.5 and SkipButton at -633.5.
            Button& left = CaptionedButton("LeftButton", buttons, {0.5f, 0.5f}, {440.0f, 120.0f},
                                           {-LookX, LookY - LookSize.y / 2.0f - 100.0f}, "This one", Accent, 48.0f);
            Button& right = CaptionedButton("RightButton", buttons, {0.5f, 0.5f}, {440.0f, 120.0f},
                                            {LookX, LookY - LookSize.y / 2.0f - 100.0f}, "This one", Accent, 48.0f);
            Button& draw = CaptionedButton("DrawButton", buttons, {0.5f, 0.5f}, {440.0f, 110.0f},
                                           {0.0f, LookY - LookSize.y / 2.0f - 250.0f}, "Both", Gold, 44.0f);
            Button& skip = CaptionedButton("SkipButton", buttons, {0.5f, 0.5f}, {300.0f, 90.0f},
                                           {0.0f, LookY - LookSize.y / 2.0f - 380.0f}, "Skip", Muted, 40.0f);

            // The card, the reward stages and the panels over the looks.
            VotingChallengeCardView& card = ChallengeCard(rect);
            VotingNormalStage& normal = NormalStage(rect);
            VotingAdsStage& ads = AdsStage(rect);
            // Covers what has been built so far with a dim of its own, and only shows text: it has
            // no button.
            RectTransform& errorRect = Stretch(Child("Error", rect));
            Fill(errorRect, {Dim.r, Dim.g, Dim.b, 0.6f}, true);
            RectTransform& errorPanel = Place(Child("Panel", errorRect), {0.5f, 0.5f}, {860.0f, 420.0f}, {0.0f, 0.0f});
            Fill(errorPanel, Panel);
            Label& errorHeading =
                Text(Place(Child("Heading", errorPanel), {0.5f, 1.0f}, {800.0f, 110.0f}, {0.0f, -50.0f}), 60.0f, Ink);
            errorHeading.SetFontStyle(FontStyle::Bold);
            errorHeading.SetText("No voting right now");
            Text(Place(Child("Body", errorPanel), {0.5f, 1.0f}, {780.0f, 180.0f}, {0.0f, -180.0f}), 42.0f, Muted)
                .SetText("There is no challenge to vote on. Come back later!");
            ::Framework::Timers::TimeoutView* limitCountdown = nullptr;
            // Fills limitCountdown, which is dereferenced below when the view is wired, so this
            // call must come first.
            VotingLimitView& limit = LimitPanel(rect, limitCountdown);

            // The bottom strip with the way home, shown while the card is up (and over the panels).
            RectTransform& bottom = Child("Bottom", rect);
            // Anchored to the whole lower edge: a width delta of 0 means as wide as the canvas,
            // and the pivot at the bottom makes the strip reach upwards by its 200.
            bottom.SetAnchorMin({0.0f, 0.0f});
            bottom.SetAnchorMax({1.0f, 0.0f});
            bottom.SetPivot({0.5f, 0.0f});
            bottom.SetSizeDelta({0.0f, BottomHeight});
            bottom.SetAnchoredPosition({0.0f, 0.0f});
            auto& bottomGroup = bottom.GetGameObject().AddComponent<CanvasGroup>();
            Fill(bottom, Panel, true);
            RectTransform& home = Place(Child("HomeButton", bottom), {0.5f, 0.5f}, {160.0f, 160.0f}, {0.0f, 0.0f});
            // Fully transparent, so only the 84 wide icon is seen while the button's area is 160
            // by 160.
            Fill(home, {1.0f, 1.0f, 1.0f, 0.0f}, true);
            Fill(Place(Child("Icon", home), {0.5f, 0.5f}, {84.0f, 84.0f}, {0.0f, 0.0f}), Accent)
                .SetSprite(Common::Icons::Disc());
            home.GetGameObject().AddComponent<Button>();
            home.GetGameObject().AddComponent<ChallengeScreen::VotingEntry::DefaultHomeButton>();
            TweenGroup& showBottom = FadeGroup("ShowBottomTween", bottom, bottomGroup, 0.0f, 1.0f, StageSeconds);
            // The strip's object stays active but unseen until showBottomGroup fades it from 0 to
            // 1.
            bottomGroup.SetAlpha(0.0f);

            // Added last, once all it refers to exists; the lines below are what connects the
            // parts to the screen.
            auto& view = root.AddComponent<VotingView>();
            view.challengeCard = Ref<VotingChallengeCardView>(card);
            view.storiesParent = Ref<Transform>(stories);
            for (std::size_t index = 0; index < girls.size(); ++index)
                view.girls[index] = Ref<Image>(*girls[index]);
            view.leftButton = Ref<Button>(left);
            view.rightButton = Ref<Button>(right);
            view.drawButton = Ref<Button>(draw);
            view.skipButton = Ref<Button>(skip);
            view.buttonGroup = Ref<CanvasGroup>(buttonGroup);
            // Left first, in the same order as the looks, where an even index is on the left.
            view.initialPos = {Ref<Transform>(leftPlace), Ref<Transform>(rightPlace)};
            view.back = Ref<Image>(back);
            view.titles = Ref<VotingTitles>(titles);
            view.bgBlock = Ref<CanvasGroup>(bgBlock);
            view.rewardTitlesView = Ref<RewardTitlesView>(rewardTitles);
            view.error = Ref<GameObject>(errorRect.GetGameObject());
            view.votingLimitView = Ref<VotingLimitView>(limit);
            view.timeoutView = Ref<::Framework::Timers::TimeoutView>(timeout);
            view.timeoutLimitView = Ref<::Framework::Timers::TimeoutView>(*limitCountdown);
            view.adsStage = Ref<VotingAdsStage>(ads);
            view.normalStage = Ref<VotingNormalStage>(normal);
            view.enabledOnStart = {Ref<GameObject>(stories.GetGameObject()), Ref<GameObject>(bottom.GetGameObject())};
            // Neither panel is switched off while it is built, unlike the reward label and the
            // card; the view is given them in this list instead.
            view.disabledOnStart = {Ref<GameObject>(errorRect.GetGameObject()), Ref<GameObject>(limit.GetGameObject())};
            view.showBottomGroup = Ref<TweenGroup>(showBottom);
        }));
}

} // namespace Drapo::PresentationLayer::Views::Voting
