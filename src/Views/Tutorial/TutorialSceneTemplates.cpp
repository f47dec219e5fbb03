/*
 * Builds the whole tutorial scene in code and wires it up as it goes. Scene wraps a builder that
 * puts the flow component on the root, makes the canvas and calls one function per panel. Each
 * panel function makes its child objects first, then stores references to them in the panel
 * component and returns it, so the flow receives panels whose references are set. The small
 * helpers at the top keep titles, challenge cards and colour conversion the same across the
 * panels. Positions are fixed numbers in canvas units, so sizes, gaps and counts have to be
 * changed together.
 */
#include "Views/Tutorial/TutorialSceneTemplates.h"

#include "Platform/Engine/Object.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Views/Bank/RewardCard/RewardCardTemplates.h"
#include "Views/ChallengeScreen/BottomMenu/BottomMenuTemplates.h"
#include "Views/ChallengeScreen/ChallengeScreenTemplates.h"
#include "Views/Common/Icons.h"
#include "Views/Common/TemplateParts.h"
#include "Views/Tutorial/TutorialResultsOpener.h"

#include <string>

namespace Drapo::PresentationLayer::Views::Tutorial
{

using namespace Platform::Engine;
using namespace Common::TemplateParts;
namespace Sequences = Common::Tweeners::BaseTweenSequence;

namespace
{

const Color Backdrop{0.99f, 0.93f, 0.96f, 1.0f};
const Color Ink{0.2f, 0.12f, 0.16f, 1.0f};
const Color Accent{0.86f, 0.25f, 0.52f, 1.0f};
const Color Muted{0.86f, 0.8f, 0.84f, 1.0f};
const Color Yellow{1.0f, 0.83f, 0.25f, 1.0f};
constexpr float ConceptCardScale = 0.62f;

// Adding 0.5 before the cast rounds to the nearest step instead of cutting down: 0.25 gives 63.75,
// then 64.25, so 64. Channels must lie between 0 and 1; 1.0 gives 255.5 and still ends as 255,
// while a larger value would not fit the byte.
Color32 ToColor32(Color color)
{
    const auto channel = [](float value) { return static_cast<uint8_t>(value * 255.0f + 0.5f); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

// The anchor is the middle of the panel's top edge, so y is negative to move the title down into
// the panel.
Label& Title(RectTransform& panel, const char* text, float y)
{
    Label& label = Text(Place(Child("Title", panel), {0.5f, 1.0f}, {1000.0f, 160.0f}, {0.0f, y}), 64.0f, Ink);
    label.SetText(text);
    return label;
}

// Both anchors are set to the same point, so the card keeps its own size however large the parent
// is. With the pivot in the centre, the position is that of the card's middle and scaling does not
// shift it: the concept card at 0.62 stays centred where it was put.
Challenges::Cards::CardChallengeView& Card(RectTransform& parent, Vector2 anchor, Vector2 position, float scale)
{
    auto& card = Object::Instantiate(ChallengeScreen::ChallengeScreenTemplates::Card(), &parent);
    auto& rect = static_cast<RectTransform&>(card.GetTransform());
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition(position);
    rect.SetLocalScale({scale, scale, 1.0f});
    return card;
}

TutorialGameConceptShowPanel& ConceptPanel(RectTransform& canvas)
{
    RectTransform& rect = Stretch(Child("ConceptPanel", canvas));
    // The group sits on the panel's own object so that the fade set up at the end covers
    // everything in the panel at once.
    auto& group = rect.GetGameObject().AddComponent<CanvasGroup>();
    auto& panel = rect.GetGameObject().AddComponent<TutorialGameConceptShowPanel>();
    Title(rect, "Dress up, get votes, win clothes", -60.0f);

    // The game in three steps, coloured one after the other.
    auto& steps = Place(Child("Steps", rect), {0.5f, 1.0f}, {1000.0f, 110.0f}, {0.0f, -230.0f})
                      .GetGameObject()
                      .AddComponent<Sequences::ChangeListColorsByOrder>();
    // Each name serves both as the object's name and as its caption.
    const char* names[] = {"Dress up", "Vote", "Win"};
    for (int i = 0; i < 3; ++i)
    {
        // Steps start 330 apart and are 300 wide, which leaves gaps of 30: x is 20, 350 and 680.
        // Three steps, two gaps and a margin of 20 at each end fill the row's 1000.
        RectTransform& step = Place(Child(names[i], steps.GetGameObject().GetTransform()), {0.0f, 0.5f}, {300.0f, 100.0f},
                                    {20.0f + 330.0f * static_cast<float>(i), 0.0f});
        Image& back = Fill(step, Muted);
        back.SetSprite(Common::Icons::Disc());
        Text(Stretch(Child("Caption", step)), 44.0f, Ink).SetText(names[i]);
        // Entries are added in step order because the colouring goes through them in turn. Each
        // step starts muted; the first two turn to the accent colour and the last, i == 2, to
        // yellow.
        steps.settings.push_back({Ref<Image>(back), ToColor32(i == 2 ? Yellow : Accent), 0.3f});
    }
    steps.delayToStartAnimations = 0.1f;

    RectTransform& girlRect = Place(Child("Girl", rect), {0.5f, 1.0f}, {520.0f, 780.0f}, {0.0f, -380.0f});
    Fill(girlRect, Muted);
    // The picture starts with alpha 0, so the muted plate behind it is what shows until the alpha
    // is raised.
    Image& girl = Fill(Stretch(Child("Look", girlRect)), {1.0f, 1.0f, 1.0f, 0.0f});

    RectTransform& rewardsRect = Place(Child("Rewards", rect), {0.5f, 1.0f}, {1040.0f, 300.0f}, {0.0f, -1190.0f});
    auto& rewards = rewardsRect.GetGameObject().AddComponent<RewardsContainer>();
    for (int i = 0; i < TutorialSceneTemplates::RewardCards; ++i)
    {
        // Four cards of 240, three gaps of 20 and two margins of 10 make exactly the row's 1040,
        // so a change to RewardCards needs new sizes here as well.
        RectTransform& slot = Place(Child(("Reward" + std::to_string(i)).c_str(), rewardsRect), {0.0f, 0.5f}, {240.0f, 300.0f},
                                    {10.0f + 260.0f * static_cast<float>(i), 0.0f});
        auto& card = Bank::RewardCard::RewardCardTemplates::Build(slot, {240.0f, 300.0f}, true);
        rewards.rewardCards.push_back(Ref<Bank::RewardCard::BaseRewardCard>(card));
        // Only the card is switched off, not its slot. The container already holds a reference to
        // it and can reach it while it is inactive.
        card.GetGameObject().SetActive(false);
    }

    auto& card = Card(rect, {0.5f, 0.0f}, {0.0f, 560.0f}, ConceptCardScale);
    Button& start = CaptionedButton("Start", rect, {0.5f, 0.0f}, {600.0f, 150.0f}, {0.0f, 80.0f}, "START", Accent, 60.0f);

    panel.girlImage = Ref<Image>(girl);
    panel.rewardsContainer = Ref<RewardsContainer>(rewards);
    panel.changeListColorsByOrder = Ref<Sequences::ChangeListColorsByOrder>(steps);
    panel.cardChallengeView = Ref<Challenges::Cards::CardChallengeView>(card);
    panel.showSequence.tweenGroups = {Ref<Common::Tweeners::TweenGroup>(FadeGroup("Show", rect, group, 0.0f, 1.0f, 0.4f))};
    panel.finishStepButton = Ref<Button>(start);
    return panel;
}

TutorialChallengePanel& ChallengePanel(RectTransform& canvas)
{
    RectTransform& rect = Stretch(Child("ChallengePanel", canvas));
    auto& panel = rect.GetGameObject().AddComponent<TutorialChallengePanel>();
    RectTransform& backRect = Stretch(Child("Backing", rect));
    Fill(backRect, Backdrop, true);
    auto& backButton = backRect.GetGameObject().AddComponent<Button>();
    RectTransform& yellowRect = Place(Child("Yellow", rect), {0.5f, 0.5f}, {1125.0f, 900.0f}, {0.0f, 0.0f});
    // The band has the same colour as the backing and cannot be told from it until the flash
    // changes its colour. The flash's initial colour has to stay equal to this one, or the band
    // would jump when it starts.
    Image& yellow = Fill(yellowRect, Backdrop);
    auto& flash = yellowRect.GetGameObject().AddComponent<Sequences::ColorTweenSequenceWithWaitForEnd>();
    flash.image = Ref<Image>(yellow);
    flash.initialColor = ToColor32(Backdrop);
    flash.finishColor = ToColor32(Yellow);
    Title(rect, "Your first challenge", -360.0f);
    auto& card = Card(rect, {0.5f, 0.5f}, {0.0f, 0.0f}, 1.0f);
    auto& bounce = card.GetGameObject().AddComponent<Sequences::BounceTween>();
    // The bounce ends at scale 1, the scale passed to Card just above; the two values belong
    // together.
    bounce.startScale = {1.03f, 1.03f, 1.0f};
    bounce.endScale = {1.0f, 1.0f, 1.0f};
    bounce.duration = 0.6f;
    bounce.tweenDelay = 0.4f;
    bounce.loopCount = 3;
    Text(Place(Child("Hint", rect), {0.5f, 0.0f}, {1000.0f, 120.0f}, {0.0f, 420.0f}), 48.0f, Ink).SetText("Tap the card to dress up");

    panel.backgroundButton = Ref<Button>(backButton);
    panel.cardChallengeView = Ref<Challenges::Cards::CardChallengeView>(card);
    panel.yellowBackgroundComponent = Ref<Sequences::ColorTweenSequenceWithWaitForEnd>(flash);
    panel.mainScreenTween = Ref<Sequences::BounceTween>(bounce);
    return panel;
}

TutorialResultsPanel& ResultsPanel(RectTransform& canvas)
{
    RectTransform& rect = Stretch(Child("ResultsPanel", canvas));
    auto& group = rect.GetGameObject().AddComponent<CanvasGroup>();
    auto& panel = rect.GetGameObject().AddComponent<TutorialResultsPanel>();
    Fill(Stretch(Child("Backing", rect)), Backdrop, true);
    Title(rect, "Your group's looks", -80.0f);

    RectTransform& looksRect = Place(Child("Looks", rect), {0.5f, 1.0f}, {1050.0f, 1650.0f}, {0.0f, -270.0f});
    // A second group, separate from the panel's own, lets the looks fade in after loading without
    // touching the title or the menu.
    auto& looksGroup = looksRect.GetGameObject().AddComponent<CanvasGroup>();
    auto& loader = looksRect.GetGameObject().AddComponent<TutorialLooksLoader>();
    constexpr float Width = 330.0f;
    constexpr float Height = 530.0f;
    for (int i = 0; i < TutorialSceneTemplates::GroupLooks; ++i)
    {
        // The remainder gives the column and the quotient the row. Look 5 is in column 2 of row 1,
        // so x is 10 + 350 * 2 = 710 and y is -10 - 550 = -560. Three columns fill the area's 1050
        // and three rows its 1650; a tenth look would start at -1660, below the area.
        const float x = 10.0f + (Width + 20.0f) * static_cast<float>(i % 3);
        const float y = -10.0f - (Height + 20.0f) * static_cast<float>(i / 3);
        RectTransform& slot = Place(Child(("Look" + std::to_string(i)).c_str(), looksRect), {0.0f, 1.0f}, {Width, Height}, {x, y});
        Fill(slot, Muted);
        Image& picture = Fill(Stretch(Child("Picture", slot)), Color::White());
        auto& load = slot.GetGameObject().AddComponent<ChallengeScreen::Streaks::Dialogs::ImageLoadComponent>();
        load.image = Ref<Image>(picture);
        loader.imageLoadComponents.push_back(Ref<ChallengeScreen::Streaks::Dialogs::ImageLoadComponent>(load));
    }
    // The fade starts from 0.3, so the looks are faint rather than hidden when it begins.
    loader.finishLoadSequence.tweenGroups = {
        Ref<Common::Tweeners::TweenGroup>(FadeGroup("LooksIn", rect, looksGroup, 0.3f, 1.0f, 0.3f))};

    // The scene's bottom menu with its info band: the band's tap opens the results.
    constexpr float InfoHeight = 150.0f;
    // The menu object is made taller than the bar by the height of the info band, which leaves
    // room for both without overlap.
    const float menuHeight = ChallengeScreen::BottomMenu::BottomMenuTemplates::BarHeight + InfoHeight;
    RectTransform& menu = Child("TutorialBottomMenu", rect);
    // Anchors at the two bottom corners with a width delta of 0 make the menu as wide as the
    // panel, and the bottom pivot makes its height grow upwards from the lower edge.
    menu.SetAnchorMin({0.0f, 0.0f});
    menu.SetAnchorMax({1.0f, 0.0f});
    menu.SetPivot({0.5f, 0.0f});
    menu.SetSizeDelta({0.0f, menuHeight});
    menu.SetAnchoredPosition({0.0f, 0.0f});
    ChallengeScreen::BottomMenu::BottomMenuTemplates::AddMenu(menu);
    RectTransform& info = Child("InfoPanel", menu);
    // The band hangs from the menu's top edge and takes the upper 150, which leaves BarHeight free
    // below it.
    info.SetAnchorMin({0.0f, 1.0f});
    info.SetAnchorMax({1.0f, 1.0f});
    info.SetPivot({0.5f, 1.0f});
    info.SetSizeDelta({0.0f, InfoHeight});
    info.SetAnchoredPosition({0.0f, 0.0f});
    Fill(info, Accent, true);
    Text(Stretch(Child("Caption", info)), 52.0f).SetText("Results are in: tap to see them");
    auto& opener = info.GetGameObject().AddComponent<TutorialResultsOpener>();
    opener.button = Ref<Button>(info.GetGameObject().AddComponent<Button>());

    // Show and hide fade the same group in opposite directions, so both must not run at once.
    panel.showSequence.tweenGroups = {Ref<Common::Tweeners::TweenGroup>(FadeGroup("Show", rect, group, 0.0f, 1.0f, 0.3f))};
    panel.hideSequence.tweenGroups = {Ref<Common::Tweeners::TweenGroup>(FadeGroup("Hide", rect, group, 1.0f, 0.0f, 0.3f))};
    panel.tutorialLooksLoader = Ref<TutorialLooksLoader>(loader);
    // This object contains the info band too, so switching it on or off takes the bar and the band
    // together.
    panel.tutorialBottomMenu = Ref<GameObject>(menu.GetGameObject());
    return panel;
}

} // namespace

TypedTemplate<TutorialSceneFlow> TutorialSceneTemplates::Scene()
{
    return TypedTemplate<TutorialSceneFlow>(Template(
        "Tutorial",
        [](GameObject& root)
        {
            auto& flow = root.AddComponent<TutorialSceneFlow>();
            GameObject& canvasObject = GameObject::CreateWithTransform<RectTransform>("Canvas", &root.GetTransform());
            canvasObject.AddComponent<Canvas>();
            RectTransform& canvas = Stretch(RectOf(canvasObject));
            Fill(Stretch(Child("Backdrop", canvas)), Backdrop);
            // Children made later lie over earlier ones, so the backdrop comes first and the
            // concept panel ends on top. All three panels are left switched on here; choosing
            // which one shows is the flow's task.
            flow.tutorialResultsPanel = Ref<TutorialResultsPanel>(ResultsPanel(canvas));
            flow.tutorialChallengePanel = Ref<TutorialChallengePanel>(ChallengePanel(canvas));
            flow.conceptShowPanel = Ref<TutorialGameConceptShowPanel>(ConceptPanel(canvas));
        }));
}

} // namespace Drapo::PresentationLayer::Views::Tutorial
