/*
 * Builds the info panel at the top of the scroll area with its three notifiers. Notifier makes the
 * common face and attaches the view, Caption adds text beside the icon, and AddPanel fills in what
 * each kind needs: a scroll target for the results, a timer and the scroll rect for the streak.
 * The finished views go to the panel view as a list. Each notifier is built switched off, and
 * BaseNotifierView's Show turns it on.
 */
#include "Views/ChallengeScreen/BottomMenu/InfoPanel/InfoPanelTemplates.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Platform/Engine/UI/LayoutElement.h"
#include "Views/ChallengeScreen/BottomMenu/InfoPanel/StarPassRewardsNotifierView.h"
#include "Views/ChallengeScreen/BottomMenu/InfoPanel/StreakNotifierView.h"
#include "Views/Common/Icons.h"
#include "Views/Common/TemplateParts.h"

namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu::InfoPanel
{

using namespace Platform::Engine;
using namespace Common::TemplateParts;

namespace
{

const Color Results{0.42f, 0.16f, 0.5f, 1.0f};
const Color Season{0.98f, 0.72f, 0.2f, 1.0f};
const Color Warning{0.93f, 0.33f, 0.24f, 1.0f};

// A notifier's face: the pill, its icon on the left, its hidden state and its fade.
template <typename TView> TView& Notifier(const char* name, Transform& row, float width, Color color, Sprite icon)
{
    RectTransform& rect = Child(name, row);
    rect.SetSizeDelta({width, InfoPanelTemplates::NotifierHeight});
    auto& layout = rect.GetGameObject().AddComponent<LayoutElement>();
    // The row sets its children's sizes, so the width has to be given as a preferred size too; the
    // size delta alone would not hold.
    layout.SetPreferredWidth(width);
    layout.SetPreferredHeight(InfoPanelTemplates::NotifierHeight);
    auto& group = rect.GetGameObject().AddComponent<CanvasGroup>();
    // Matches the start of the fade below, so the notifier does not flash at full opacity when
    // Show switches its object on.
    group.SetAlpha(0.0f);
    Fill(rect, color, true);
    auto& button = rect.GetGameObject().AddComponent<Button>();
    RectTransform& badge = Place(Child("Icon", rect), {0.0f, 0.5f}, {96.0f, 96.0f}, {18.0f, 0.0f});
    Fill(badge, Color::White()).SetSprite(Common::Icons::Disc());
    // The glyph has the pill's own colour on the white disc, so it looks cut out of it.
    Fill(Place(Child("Glyph", badge), {0.5f, 0.5f}, {60.0f, 60.0f}, {0.0f, 0.0f}), color).SetSprite(icon);
    auto& view = rect.GetGameObject().AddComponent<TView>();
    view.button = Ref<Button>(button);
    view.showAnimation = Ref<Common::Tweeners::TweenGroup>(FadeGroup("ShowTween", rect, group, 0.0f, 1.0f, 0.25f));
    // Hide returns at once while the object is off, so a notifier that has not been shown has
    // nothing to play backwards.
    rect.GetGameObject().SetActive(false);
    return view;
}

Label& Caption(RectTransform& notifier, const char* name, float left, float fontSize = 46.0f)
{
    RectTransform& rect = Child(name, notifier);
    // Stretched over the pill and then inset: in a 330 wide pill with `left` 134 the text gets 330
    // - 134 - 24 = 172 units. Callers choose `left` to clear the icon, whose offset and width add
    // up to 18 + 96 = 114.
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetOffsetMin({left, 0.0f});
    rect.SetOffsetMax({-24.0f, 0.0f});
    Label& label = Text(rect, fontSize, Color::White(), TextAnchor::MiddleLeft);
    label.SetFontStyle(FontStyle::Bold);
    label.SetWordWrapping(false);
    return label;
}

} // namespace

ChallengeNotifierView& InfoPanelTemplates::AddChallengeNotifier(Transform& row, Transform* resultsTarget)
{
    auto& view = Notifier<ChallengeNotifierView>("ChallengeNotifier", row, 330.0f, Results, Common::Icons::Check());
    RectTransform& rect = RectOf(view.GetGameObject());
    // The number starts at 134 and the word beside it at 210, which leaves 76 units before a long
    // number runs into the word.
    Label& number = Caption(rect, "Count", 134.0f, 60.0f);
    number.SetWordWrapping(false);
    Caption(rect, "Text", 210.0f, 40.0f).SetText("New");
    view.rewardNumber = Ref<Label>(number);
    // `resultsTarget` may be null; a tap outside the tutorial then gives only the haptic touch.
    view.scrollTarget = Ref<Transform>(resultsTarget);
    view.scrollOffset = ScrollOffset;
    return view;
}

NotificationPanelView& InfoPanelTemplates::AddPanel(RectTransform& scrollArea, ScrollRect& scroll, Transform& resultsTarget)
{
    RectTransform& panel = Child("NotificationPanel", scrollArea);
    // Anchored to both top corners with the pivot on the upper edge: as wide as the scroll area,
    // NotifierHeight tall and hanging 24 units below its top.
    panel.SetAnchorMin({0.0f, 1.0f});
    panel.SetAnchorMax({1.0f, 1.0f});
    panel.SetPivot({0.5f, 1.0f});
    panel.SetSizeDelta({0.0f, NotifierHeight});
    panel.SetAnchoredPosition({0.0f, -24.0f});
    // RunShow rebuilds the layout from two levels above a notifier, which with this nesting is the
    // panel. Another level in between would change what gets rebuilt.
    RectTransform& row = Stretch(Child("Row", panel));
    auto& layout = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    layout.SetPadding({50, 50, 0, 0});
    layout.SetSpacing(24.0f);
    layout.SetChildAlignment(TextAnchor::MiddleLeft);
    // Widths come from each notifier's preferred size and are not expanded to fill the row. All
    // three together take 330 + 330 + 400 + 2 * 24 = 1108 units, or 1208 with the side padding.
    layout.SetChildControlWidth(true);
    layout.SetChildControlHeight(true);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);

    ChallengeNotifierView& results = AddChallengeNotifier(row, &resultsTarget);

    auto& season = Notifier<StarPassRewardsNotifierView>("StarPassRewardsNotifier", row, 330.0f, Season,
                                                          Common::Icons::Crown(Color::White()));
    Caption(RectOf(season.GetGameObject()), "Text", 134.0f, 40.0f).SetText("Rewards");

    auto& streak = Notifier<StreakNotifierView>("StreakNotifier", row, 400.0f, Warning, Common::Icons::Renew());
    RectTransform& streakRect = RectOf(streak.GetGameObject());
    Label& countdown = Caption(streakRect, "Timer", 134.0f, 44.0f);
    // The timer sits on the label's own object and is given that label as its text.
    auto& timer = countdown.GetGameObject().AddComponent<Streaks::StreakTimer>();
    timer.timerText = Ref<Label>(countdown);
    // Until the sheet's format comes: hours, minutes and seconds with their units.
    timer.timerFormat = "{0} {1} {2}";
    timer.hoursFormat = "0h";
    timer.minutesFormat = "00m";
    timer.secondsFormat = "00s";
    streak.streakTimer = Ref<Streaks::StreakTimer>(timer);
    streak.scrollRect = Ref<ScrollRect>(scroll);
    streak.showDelayInMinutes = ShowDelayInMinutes;

    auto& view = panel.GetGameObject().AddComponent<NotificationPanelView>();
    // The same order as in the row. A new notifier has to be added here as well, since this list
    // is what hands the notifiers to the panel view.
    view.priorityList = {Ref<BaseNotifierView>(results), Ref<BaseNotifierView>(season), Ref<BaseNotifierView>(streak)};
    return view;
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu::InfoPanel
