/*
 * Builds the object trees of the two streak dialogs and the two kinds of level point in code. Each
 * template wraps a builder that gets an empty root, adds the children, and then adds the main
 * component and points its fields at them. Both points share ComposePoint, so their badges, checks
 * and glows match. The flow dialog also carries the timer, the row of levels and the coming
 * rewards, and tells the dialog which objects each flow step switches on and off.
 */
#include "Views/ChallengeScreen/Streaks/StreakTemplates.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/ContentSizeFitter.h"
#include "Platform/Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Platform/Engine/UI/LayoutElement.h"
#include "Platform/Engine/UI/RectMask2D.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Views/Bank/RewardCard/RewardCardTemplates.h"
#include "Views/ChallengeScreen/Streaks/FutureStreakView.h"
#include "Views/ChallengeScreen/Streaks/StreakPanel.h"
#include "Views/ChallengeScreen/Streaks/StreakTimer.h"
#include "Views/Common/TemplateParts.h"

namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks
{

using namespace Platform::Engine;
using namespace Common::TemplateParts;

namespace
{

const Color Backdrop{0.16f, 0.07f, 0.2f, 0.85f};
const Color Panel{0.98f, 0.9f, 0.94f, 1.0f};
const Color Accent{0.86f, 0.25f, 0.52f, 1.0f};
const Color Ink{0.3f, 0.12f, 0.25f, 1.0f};
const Color Ember{0.95f, 0.45f, 0.2f, 1.0f};

} // namespace

// Composes the tree from the back to the front: backdrop, panel with its contents, then the
// blocker. The dialog component comes last, when the objects its fields refer to exist.
TypedTemplate<Dialogs::BrokenStreakDialog> StreakTemplates::BrokenDialog()
{
    return TypedTemplate<Dialogs::BrokenStreakDialog>(Template::WithTransform<RectTransform>(
        "BrokenStreakDialog",
        [](GameObject& root)
        {
            RectTransform& rect = Stretch(RectOf(root));
            // The group sits on the root, so the fades below take the backdrop and the panel
            // together.
            auto& group = root.AddComponent<CanvasGroup>();
            Fill(rect, Backdrop, true);
            RectTransform& panel = Place(Child("Panel", rect), {0.5f, 0.5f}, {900.0f, 900.0f}, {0.0f, 0.0f});
            Fill(panel, Panel, true);
            RectTransform& flame = Place(Child("BrokenFlame", panel), {0.5f, 1.0f}, {180.0f, 180.0f}, {0.0f, -110.0f});
            Fill(flame, Ember);
            // The crack is a child of the flame and tilts with it. It is 230 long on a 180 square,
            // so it passes both edges by 25, and in the panel's colour it reads as a gap that
            // splits the flame.
            flame.SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
            RectTransform& crack = Place(Child("Crack", flame), {0.5f, 0.5f}, {24.0f, 230.0f}, {0.0f, 0.0f});
            Fill(crack, Panel);
            Text(Place(Child("Title", panel), {0.5f, 1.0f}, {800.0f, 100.0f}, {0.0f, -360.0f}), 68.0f, Ink)
                .SetText("Your streak is broken");
            Text(Place(Child("Message", panel), {0.5f, 1.0f}, {780.0f, 200.0f}, {0.0f, -470.0f}), 44.0f, Ink)
                .SetText("Submit a look to a challenge to start a new one.");
            Button& ok = CaptionedButton("OkButton", panel, {0.5f, 0.0f}, {420.0f, 120.0f}, {0.0f, 70.0f}, "OK", Accent,
                                         56.0f);
            // Comes after the panel, so it lies over the button as a later sibling. It is fully
            // transparent and starts inactive, which leaves the button free until the blocker is
            // activated.
            RectTransform& blocker = Stretch(Child("Blocker", rect));
            Fill(blocker, {0.0f, 0.0f, 0.0f, 0.0f}, true);
            blocker.GetGameObject().SetActive(false);

            auto& dialog = root.AddComponent<Dialogs::BrokenStreakDialog>();
            dialog.closeButton = Ref<Button>(ok);
            dialog.blocker = Ref<GameObject>(blocker.GetGameObject());
            // Both fades drive the same group in opposite directions, so the hide starts at the
            // alpha where the show ends.
            dialog.showAnimation = Ref<Common::Tweeners::TweenGroup>(FadeGroup("Show", rect, group, 0.0f, 1.0f, FadeSeconds));
            dialog.hideAnimation = Ref<Common::Tweeners::TweenGroup>(FadeGroup("Hide", rect, group, 1.0f, 0.0f, FadeSeconds));
        }));
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks

namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks
{

using namespace Platform::Engine;
using namespace Common::TemplateParts;
using Presenters::Streaks::StreakFlowSteps;

namespace
{

// Unnamed namespaces inside the same namespace of one source file are one and the same, so these
// names must differ from the colours declared above.
const Color Badge{0.99f, 0.78f, 0.35f, 1.0f};
const Color Claimed{0.3f, 0.72f, 0.45f, 1.0f};
const Color Pale{0.88f, 0.78f, 0.86f, 1.0f};
const Color Deep{0.3f, 0.12f, 0.25f, 1.0f};

// The parts both points share on `root`.
template <typename TPoint> TPoint& ComposePoint(GameObject& root, float height)
{
    RectTransform& rect = RectOf(root);
    // The row in FlowDialog does not control the size of its children, so the point has to bring
    // its own size. The layout element states the same numbers as preferred sizes, and the two
    // must be changed together.
    rect.SetSizeDelta({StreakTemplates::PointWidth, height});
    auto& element = root.AddComponent<LayoutElement>();
    element.SetPreferredWidth(StreakTemplates::PointWidth);
    element.SetPreferredHeight(height);
    RectTransform& badge = Place(Child("Badge", rect), {0.5f, 0.0f}, {96.0f, 96.0f}, {0.0f, 20.0f});
    Fill(badge, Pale);
    // The check has a group of its own, so fading it leaves the badge and the number alone. Alpha
    // 0 is where the activation fade starts, which makes a new point look unclaimed. The level
    // label is added after it and so stays readable on top of the check.
    RectTransform& check = Stretch(Child("Claimed", badge));
    auto& checkGroup = check.GetGameObject().AddComponent<CanvasGroup>();
    checkGroup.SetAlpha(0.0f);
    Fill(check, Claimed);
    Label& level = Text(Stretch(Child("Level", badge)), 44.0f, Deep);
    // One glow serves both transitions: moving to a point fades it from 0 to 1, moving away from
    // it fades it from 1 to 0. It starts dark, as a point that is not current.
    RectTransform& glow = Place(Child("Glow", rect), {0.5f, 0.0f}, {112.0f, 8.0f}, {0.0f, 4.0f});
    auto& glowGroup = glow.GetGameObject().AddComponent<CanvasGroup>();
    glowGroup.SetAlpha(0.0f);
    Fill(glow, Badge);

    // `TPoint` must have the fields of StreakPoint. The component is returned by its own type, so
    // RewardPoint can go on to fill in the reward fields.
    auto& point = root.AddComponent<TPoint>();
    point.levelLabel = Ref<Label>(level);
    point.activationTween = Ref<Common::Tweeners::TweenGroup>(FadeGroup("Activation", rect, checkGroup, 0.0f, 1.0f, 0.2f));
    point.transitionToTween = Ref<Common::Tweeners::TweenGroup>(FadeGroup("TransitionTo", rect, glowGroup, 0.0f, 1.0f, 0.3f));
    point.transitionFromTween = Ref<Common::Tweeners::TweenGroup>(FadeGroup("TransitionFrom", rect, glowGroup, 1.0f, 0.0f, 0.3f));
    return point;
}

// A sequence of one fade of `group`, or none.
Common::Tweeners::TweenSequence Fade(const char* name, RectTransform& parent, CanvasGroup& group, float from, float to)
{
    Common::Tweeners::TweenSequence sequence;
    // The sequence gets a single group, so a flow step that uses it plays just this fade.
    sequence.tweenGroups.push_back(Ref<Common::Tweeners::TweenGroup>(FadeGroup(name, parent, group, from, to, 0.25f)));
    return sequence;
}

// Each pointer is dereferenced, so none may be null; the callers below take the addresses of live
// objects.
Dialogs::StepObjectCollection Objects(std::initializer_list<GameObject*> objects)
{
    Dialogs::StepObjectCollection collection;
    for (GameObject* object : objects)
        collection.Objects.push_back(Ref<GameObject>(*object));
    return collection;
}

} // namespace

// Has the same height as the reward point. The badge hangs on the bottom edge, so points of both
// kinds show their numbers at one level in the row.
TypedTemplate<StreakPoint> StreakTemplates::Point()
{
    return TypedTemplate<StreakPoint>(Template::WithTransform<RectTransform>(
        "StreakPoint", [](GameObject& root) { ComposePoint<StreakPoint>(root, 300.0f); }));
}

TypedTemplate<StreakRewardPoint> StreakTemplates::RewardPoint()
{
    return TypedTemplate<StreakRewardPoint>(Template::WithTransform<RectTransform>(
        "StreakRewardPoint",
        [](GameObject& root)
        {
            auto& point = ComposePoint<StreakRewardPoint>(root, 300.0f);
            RectTransform& rect = RectOf(root);
            // The card has its own container, so tilting or fading it leaves the badge below
            // upright and visible. In the height of 300 the card takes 20 to 160 from the top and
            // the badge 184 to 280, which leaves 24 between them.
            RectTransform& container = Place(Child("Reward", rect), {0.5f, 1.0f}, {108.0f, 140.0f}, {0.0f, -20.0f});
            auto& group = container.GetGameObject().AddComponent<CanvasGroup>();
            auto& card = Bank::RewardCard::RewardCardTemplates::Build(container, {108.0f, 140.0f}, false);
            // An invisible area over the whole card, added after it, gives the button on the
            // container a surface to be tapped.
            Fill(Stretch(Child("HintArea", container)), {0.0f, 0.0f, 0.0f, 0.0f}, true);
            auto& hint = container.GetGameObject().AddComponent<Button>();
            point.rewardCard = Ref<Bank::RewardCard::BaseRewardCard>(card);
            point.rewardContainer = Ref<RectTransform>(container);
            point.hintButton = Ref<Button>(hint);
            // Hide and show work on the one group of the container, which is why HideReward and
            // ShowReward each stop the other tween first.
            point.hideRewardTween = Ref<Common::Tweeners::TweenGroup>(FadeGroup("HideReward", rect, group, 1.0f, 0.0f, 0.2f));
            point.showRewardTween = Ref<Common::Tweeners::TweenGroup>(FadeGroup("ShowReward", rect, group, 0.0f, 1.0f, 0.2f));
        }));
}

// Places the streak, the row, the reward, the coming rewards and the broken message as separate
// children of the panel, so that the flow steps can switch them one by one. The ok and later
// buttons belong to none of these groups and stay in place when a step switches a group off.
TypedTemplate<Dialogs::StreaksFlowDialog> StreakTemplates::FlowDialog()
{
    return TypedTemplate<Dialogs::StreaksFlowDialog>(Template::WithTransform<RectTransform>(
        "StreaksFlowDialog",
        [](GameObject& root)
        {
            RectTransform& rect = Stretch(RectOf(root));
            Fill(rect, Backdrop, true);
            RectTransform& panel = Place(Child("Panel", rect), {0.5f, 0.5f}, {1000.0f, 1560.0f}, {0.0f, 0.0f});
            // Unlike in BrokenDialog, the group sits on the panel, so DialogShow and DialogHide
            // fade the panel while the backdrop keeps its alpha.
            auto& panelGroup = panel.GetGameObject().AddComponent<CanvasGroup>();
            Fill(panel, Panel, true);

            // The streak: its number with the previous one, its label and the countdown.
            RectTransform& streak = Stretch(Child("StreakGroup", panel));
            Text(Place(Child("Title", streak), {0.5f, 1.0f}, {900.0f, 90.0f}, {0.0f, -40.0f}), 60.0f, Ink)
                .SetText("Challenge streak");
            RectTransform& badge = Place(Child("Number", streak), {0.5f, 1.0f}, {220.0f, 220.0f}, {0.0f, -150.0f});
            Fill(badge, Ember);
            Label& current = Text(Stretch(Child("Current", badge)), 110.0f);
            // Stands to the left of the badge: its right edge is at -230 + 70 = -160 and the badge
            // begins at -110, so 50 is left between them.
            Label& previous = Text(Place(Child("Previous", streak), {0.5f, 1.0f}, {140.0f, 120.0f}, {-230.0f, -200.0f}),
                                   64.0f, Pale);
            Label& challenges = Text(Place(Child("Challenges", streak), {0.5f, 1.0f}, {900.0f, 70.0f}, {0.0f, -390.0f}),
                                     44.0f, Ink);
            RectTransform& timerRect = Place(Child("Timer", streak), {0.5f, 1.0f}, {600.0f, 60.0f}, {0.0f, -460.0f});
            Label& timerText = Text(timerRect, 44.0f, Accent);

            // The row of levels.
            RectTransform& scroller = Place(Child("Row", panel), {0.5f, 1.0f}, {960.0f, 300.0f}, {0.0f, -540.0f});
            auto [scroll, content] = SidewaysScroller(scroller);
            auto& row = content.GetGameObject().AddComponent<HorizontalLayoutGroup>();
            row.SetSpacing(16.0f);
            // The points keep the size ComposePoint gave them; the layout just sets them side by
            // side with the spacing.
            row.SetChildControlWidth(false);
            row.SetChildControlHeight(false);
            row.SetChildForceExpandWidth(false);
            row.SetChildForceExpandHeight(false);
            // Makes the content as wide as its points, which gives the scroll its range. With the
            // panel's default of 7 preview levels there are up to 7 + 6 = 13 points: 13 * 120 + 12
            // * 16 = 1752 before any padding, against a view of 960.
            content.GetGameObject().AddComponent<ContentSizeFitter>().SetHorizontalFit(
                ContentSizeFitter::FitMode::PreferredSize);
            scroll.SetContent(&content);
            // Covers the row alone, apart from the blocker of the whole dialog. It starts without
            // catching taps, so the row can be used until StreakPanel::SetInteraction turns it on.
            RectTransform& rowBlocker = Stretch(Child("RowBlocker", scroller));
            auto& rowBlockerImage = Fill(rowBlocker, {0.0f, 0.0f, 0.0f, 0.0f}, false);

            // The current level's reward.
            RectTransform& reward = Place(Child("RewardGroup", panel), {0.5f, 1.0f}, {600.0f, 220.0f}, {0.0f, -860.0f});
            // The picture has its own rect beside the caption, and the dialog gets it as
            // `rewardTransform`; whatever is done to that rect leaves the caption where it is.
            RectTransform& rewardRect = Place(Child("RewardPicture", reward), {0.5f, 0.5f}, {140.0f, 150.0f}, {-150.0f, 0.0f});
            RectTransform& item = Stretch(Child("CurrencyItem", rewardRect));
            auto& currencyItem = item.GetGameObject().AddComponent<Bank::SmallCurrencyItemView>();
            currencyItem.rewardCard = Ref<Bank::RewardCard::BaseRewardCard>(
                Bank::RewardCard::RewardCardTemplates::Build(item, {140.0f, 150.0f}, false));
            Text(Place(Child("Caption", reward), {0.5f, 0.5f}, {320.0f, 120.0f}, {110.0f, 0.0f}), 44.0f, Ink)
                .SetText("Your streak reward");
            // Stays hidden until the RewardShow step, which lists this group among its objects to
            // enable.
            reward.GetGameObject().SetActive(false);

            // The coming rewards.
            RectTransform& future = Place(Child("FutureRewards", panel), {0.5f, 0.0f}, {960.0f, 260.0f}, {0.0f, 220.0f});
            auto& futureView = future.GetGameObject().AddComponent<FutureStreakView>();
            // The position below knows two places, -240 and 240, so the two blocks of 460 leave 20
            // between them. With a higher `Milestones` the third block would land on the second.
            for (int m = 0; m < Milestones; ++m)
            {
                RectTransform& milestone = Place(Child("Milestone", future), {0.5f, 0.5f}, {460.0f, 260.0f},
                                                 {m == 0 ? -240.0f : 240.0f, 0.0f});
                MilestoneReward entry;
                RectTransform& caption = Place(Child("Label", milestone), {0.5f, 1.0f}, {440.0f, 60.0f}, {0.0f, 0.0f});
                entry.label = Ref<Label>(Text(caption, 36.0f, Ink));
                // Sits on the same object as the label it belongs to.
                entry.localizer = Ref<::Drapo::Common::Installers::Localization::Localizer>(
                    caption.GetGameObject().AddComponent<::Drapo::Common::Installers::Localization::Localizer>());
                for (int c = 0; c < MilestoneCards; ++c)
                {
                    // The cards stand at -140, 0 and 140, with 20 between cards of 120. The `c -
                    // 1` centres exactly three, so another `MilestoneCards` needs another offset.
                    RectTransform& slot = Place(Child("Card", milestone), {0.5f, 0.0f}, {120.0f, 160.0f},
                                                {(c - 1) * 140.0f, 10.0f});
                    auto& card = Bank::RewardCard::RewardCardTemplates::Build(slot, {120.0f, 160.0f}, false);
                    // Starts inactive, so an unfilled card is not seen.
                    card.GetGameObject().SetActive(false);
                    entry.milestoneRewards.push_back(Ref<Bank::RewardCard::BaseRewardCard>(card));
                }
                // The entry is moved in once its label, localizer and cards are set; each pass of
                // the loop starts with a new one.
                futureView.milestones.push_back(std::move(entry));
            }

            // The broken streak.
            RectTransform& broken = Place(Child("BrokenGroup", panel), {0.5f, 1.0f}, {900.0f, 560.0f}, {0.0f, -120.0f});
            RectTransform& flame = Place(Child("BrokenFlame", broken), {0.5f, 1.0f}, {180.0f, 180.0f}, {0.0f, -40.0f});
            Fill(flame, Ember);
            flame.SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
            Fill(Place(Child("Crack", flame), {0.5f, 0.5f}, {24.0f, 230.0f}, {0.0f, 0.0f}), Panel);
            Text(Place(Child("Message", broken), {0.5f, 0.0f}, {880.0f, 120.0f}, {0.0f, 160.0f}), 56.0f, Ink)
                .SetText("Your streak is broken");
            Text(Place(Child("Hint", broken), {0.5f, 0.0f}, {820.0f, 140.0f}, {0.0f, 0.0f}), 42.0f, Ink)
                .SetText("Submit a look to a challenge to start a new one.");
            // Shares the upper part of the panel with the streak, so the two must not be active
            // together; the steps below switch one off when they switch the other on.
            broken.GetGameObject().SetActive(false);

            Button& ok = CaptionedButton("OkButton", panel, {0.5f, 0.0f}, {420.0f, 120.0f}, {0.0f, 60.0f}, "OK", Accent, 56.0f);
            Button& later = CaptionedButton("LaterButton", panel, {1.0f, 1.0f}, {100.0f, 100.0f}, {-20.0f, -20.0f}, "X",
                                            Accent, 52.0f);
            RectTransform& blocker = Stretch(Child("Blocker", rect));
            Fill(blocker, {0.0f, 0.0f, 0.0f, 0.0f}, true);

            auto& timer = timerRect.GetGameObject().AddComponent<StreakTimer>();
            timer.timerText = Ref<Label>(timerText);
            // The places are hours, minutes and seconds in that order. With the two-digit formats
            // below, 1 hour, 5 minutes and 9 seconds read 01:05:09.
            timer.timerFormat = "{0}:{1}:{2}";
            timer.hoursFormat = "00";
            timer.minutesFormat = "00";
            timer.secondsFormat = "00";

            // Lives on the scroller, the same object the steps list as the row, so disabling the
            // row disables this component too.
            auto& streakPanel = scroller.GetGameObject().AddComponent<StreakPanel>();
            streakPanel.rewardsScrollRect = Ref<ScrollRect>(scroll);
            streakPanel.content = Ref<RectTransform>(content);
            streakPanel.parentRect = Ref<RectTransform>(scroller);
            streakPanel.blocker = Ref<Graphic>(rowBlockerImage);

            auto& dialog = root.AddComponent<Dialogs::StreaksFlowDialog>();
            // The label and button fields are lists; this layout gives each of them one entry.
            dialog.challengesLabels = {Ref<Label>(challenges)};
            dialog.timer = Ref<StreakTimer>(timer);
            dialog.previousNum = {Ref<Label>(previous)};
            dialog.currentNum = {Ref<Label>(current)};
            dialog.okButtons = {Ref<Button>(ok)};
            dialog.cancelButtons = {Ref<Button>(later)};
            dialog.panel = Ref<StreakPanel>(streakPanel);
            dialog.rewardTransform = Ref<RectTransform>(rewardRect);
            dialog.blocker = Ref<GameObject>(blocker.GetGameObject());
            dialog.currencyItemView = Ref<Bank::SmallCurrencyItemView>(currencyItem);
            dialog.futureStreakView = Ref<FutureStreakView>(futureView);

            using enum StreakFlowSteps;
            // These steps have no animation here, but each still gets an empty sequence, so the
            // dictionary has an entry for it. The two steps that do animate are set just below.
            for (StreakFlowSteps step : {StreakShow, BrokenShow, RewardShow, RewardCollect, StreakHide, WaitForInput,
                                         SimpleShow, NoRewardShow, FirstShow, BrokenHide})
                dialog.streakFlowDictionary.Set(step, {});
            dialog.streakFlowDictionary.Set(DialogShow, Fade("DialogShow", rect, panelGroup, 0.0f, 1.0f));
            dialog.streakFlowDictionary.Set(DialogHide, Fade("DialogHide", rect, panelGroup, 1.0f, 0.0f));
            GameObject& streakGroup = streak.GetGameObject();
            GameObject& rewardGroup = reward.GetGameObject();
            GameObject& brokenGroup = broken.GetGameObject();
            GameObject& rowGroup = scroller.GetGameObject();
            GameObject& futureGroup = future.GetGameObject();
            // The row is not a child of the streak group, so both have to be listed to appear
            // together.
            for (StreakFlowSteps step : {StreakShow, SimpleShow, FirstShow})
            {
                dialog.enableObjects.Set(step, Objects({&streakGroup, &rowGroup}));
                dialog.disableObjects.Set(step, Objects({&brokenGroup}));
            }
            // These steps show no reward, so the reward group goes off as well. StreakShow is not
            // among them and leaves that group as it finds it.
            for (StreakFlowSteps step : {SimpleShow, FirstShow, NoRewardShow})
                dialog.disableObjects.Set(step, Objects({&brokenGroup, &rewardGroup}));
            dialog.enableObjects.Set(RewardShow, Objects({&rewardGroup}));
            dialog.enableObjects.Set(BrokenShow, Objects({&brokenGroup}));
            // The broken message takes the place of the streak, the row and both kinds of reward,
            // so all four groups go off with this step.
            dialog.disableObjects.Set(BrokenShow, Objects({&streakGroup, &rewardGroup, &rowGroup, &futureGroup}));
        }));
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks
