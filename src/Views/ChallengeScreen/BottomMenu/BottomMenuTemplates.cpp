/*
 * Assembles the bottom menu from objects and components. Styles makes one read-only table of icons
 * and colours by state; Item wires a button's images, fades and that table into its
 * BottomMenuItemView; AddMenu lays out the bar and hands its inner row to a BottomMenuView as the
 * parent for buttons. AddMenu creates no buttons itself: the view takes them from its pool when a
 * model arrives.
 */
#include "Views/ChallengeScreen/BottomMenu/BottomMenuTemplates.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Platform/Engine/UI/LayoutElement.h"
#include "Views/ChallengeScreen/BottomMenu/BottomMenuView.h"
#include "Views/Common/Icons.h"
#include "Views/Common/TemplateParts.h"

namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu
{

using namespace Platform::Engine;
using namespace Common::TemplateParts;
using Api::Navigation::NavigationState;

namespace
{

const Color Bar{1.0f, 1.0f, 1.0f, 1.0f};
const Color Highlight{0.99f, 0.86f, 0.92f, 1.0f};
const Color Accent{0.86f, 0.25f, 0.52f, 1.0f};
const Color Badge{0.95f, 0.2f, 0.25f, 1.0f};
constexpr float ItemSize = 160.0f;

} // namespace

std::shared_ptr<const BottomMenuStyleDictionary> BottomMenuTemplates::Styles()
{
    // Built on the first call and then shared by the buttons, which is why it is const: a change
    // made for one button would show on the others.
    static const std::shared_ptr<const BottomMenuStyleDictionary> styles = []
    {
        auto dictionary = std::make_shared<BottomMenuStyleDictionary>();
        const std::pair<NavigationState, Sprite> icons[] = {
            {NavigationState::Home, Common::Icons::Disc()},      {NavigationState::StarPass, Common::Icons::Crown(Color::White())},
            {NavigationState::Voting, Common::Icons::Check()},   {NavigationState::Feed, Common::Icons::Spark()},
            {NavigationState::Streak, Common::Icons::Renew()},   {NavigationState::Profile, Common::Icons::Hanger()},
        };
        // Both looks use the same icon and differ only in tint, white against Accent. A state left
        // out of the list above has no entry in the table.
        for (const auto& [state, icon] : icons)
            dictionary->styles[state] = BottomItemStyle{icon, Color::White(), icon, Accent};
        return dictionary;
    }();
    return styles;
}

TypedTemplate<BottomMenuItemView> BottomMenuTemplates::Item()
{
    return TypedTemplate<BottomMenuItemView>(Template::WithTransform<RectTransform>(
        "BottomMenuItem",
        [](GameObject& root)
        {
            RectTransform& rect = RectOf(root);
            rect.SetSizeDelta({ItemSize, ItemSize});
            root.AddComponent<LayoutElement>().SetPreferredWidth(ItemSize);
            // Fully transparent and stretched over the whole 160 by 160 button, so it covers far
            // more than the 76 wide icon without being seen.
            Fill(Stretch(Child("Hit", rect)), {1.0f, 1.0f, 1.0f, 0.0f}, true);
            // No sprite is set here, because the icon depends on the state; the style table holds
            // it.
            Image& normalImage = Fill(Place(Child("Icon", rect), {0.5f, 0.5f}, {76.0f, 76.0f}, {0.0f, 0.0f}), Color::White());
            // The highlight over it: a round back and the accent icon, faded in when selected.
            RectTransform& active = Stretch(Child("Active", rect));
            // One group over the back and the icon, so that a single alpha fades both together.
            auto& activeGroup = active.GetGameObject().AddComponent<CanvasGroup>();
            Fill(Place(Child("Back", active), {0.5f, 0.5f}, {140.0f, 140.0f}, {0.0f, 0.0f}), Highlight)
                .SetSprite(Common::Icons::Disc());
            Image& activeImage = Fill(Place(Child("Icon", active), {0.5f, 0.5f}, {76.0f, 76.0f}, {0.0f, 0.0f}), Accent);
            // The badge: a red dot at the top right, faded in when set.
            RectTransform& badge = Place(Child("Badge", rect), {0.5f, 0.5f}, {36.0f, 36.0f}, {44.0f, 44.0f});
            auto& badgeGroup = badge.GetGameObject().AddComponent<CanvasGroup>();
            Fill(badge, Badge).SetSprite(Common::Icons::Disc());
            auto& view = root.AddComponent<BottomMenuItemView>();
            view.normalImage = Ref<Image>(normalImage);
            view.activeImage = Ref<Image>(activeImage);
            view.activationTweens = Ref<Common::Tweeners::TweenGroup>(FadeGroup("Activation", rect, activeGroup, 0.0f, 1.0f, 0.2f));
            view.notificationTweens = Ref<Common::Tweeners::TweenGroup>(FadeGroup("Notification", rect, badgeGroup, 0.0f, 1.0f, 0.2f));
            view.button = Ref<Button>(root.AddComponent<Button>());
            view.styles = Styles();
            // Both groups begin at 0, the value their fades start from, so a new button shows
            // neither highlight nor badge.
            activeGroup.SetAlpha(0.0f);
            badgeGroup.SetAlpha(0.0f);
        }));
}

BottomMenuView& BottomMenuTemplates::AddMenu(RectTransform& screen)
{
    RectTransform& bar = Child("BottomMenu", screen);
    // Anchored to both bottom corners with the pivot on the lower edge: the width follows the
    // screen, and BarHeight extends upwards from its foot.
    bar.SetAnchorMin({0.0f, 0.0f});
    bar.SetAnchorMax({1.0f, 0.0f});
    bar.SetPivot({0.5f, 0.0f});
    bar.SetSizeDelta({0.0f, BarHeight});
    bar.SetAnchoredPosition({0.0f, 0.0f});
    Fill(bar, Bar, true);
    RectTransform& items = Stretch(Child("Items", bar));
    auto& row = items.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    row.SetChildAlignment(TextAnchor::MiddleCenter);
    // With all six states shown the row needs 6 * 160 + 5 * 8 = 1000 units of width.
    row.SetSpacing(8.0f);
    // The row only positions the buttons; they keep the 160 by 160 size that Item gives them.
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    auto& view = bar.GetGameObject().AddComponent<BottomMenuView>();
    view.itemContainer = Ref<Transform>(items);
    return view;
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu
