/*
 * Builds the free gems menu: a button that slides in from beside the edge, with a column of four
 * offers that unfolds above it. The root stays in place and carries the two slide tweeners, while
 * the menu below it is what moves. The column is scaled between zero and full size by two tween
 * groups. All of these are handed to FreeGemsView at the end, which has to come after the parts
 * exist because it stores references to them.
 */
#include "Views/FreeGems/FreeGemsTemplates.h"

#include "Services/Localization/LocalizationUIComponent.h"
#include "Views/Advertising/AdvertisingTemplates.h"
#include "Views/Bank/PartnerButtonTemplates.h"
#include "Views/Common/TemplateParts.h"
#include "Views/Common/Tweeners/AnchorTweener.h"
#include "Views/Common/Tweeners/ScaleTweener.h"

namespace Drapo::PresentationLayer::Views::FreeGems
{

using namespace Platform::Engine;
using namespace Common::TemplateParts;
using Advertising::ActiveStateNotifier;
using Common::Tweeners::AnchorTweener;
using Common::Tweeners::ScaleTweener;
using Common::Tweeners::TweenGroup;

namespace
{

constexpr Color Gold{0.98f, 0.74f, 0.2f, 1.0f};
constexpr Color Ink{0.3f, 0.12f, 0.25f, 1.0f};
// In units; Menu converts it to a fraction of the button's width, since the slide works on
// anchors.
constexpr float AwayDistance = 400.0f;
constexpr float EntryStep = 115.0f;

// Moves `target`'s anchor point to `anchor` of its parent.
AnchorTweener& Move(GameObject& on, RectTransform& target, Vector2 anchor)
{
    // Each call adds another tweener to the object, so the root ends up with one per direction,
    // told apart by the references in the view.
    auto& move = on.AddComponent<AnchorTweener>();
    move.target = Ref<RectTransform>(target);
    // Both anchors get the same point, so the menu moves without being stretched.
    move.destinationMinAnchor = anchor;
    move.destinationMaxAnchor = anchor;
    move.tweenTime = FreeGemsTemplates::MoveSeconds;
    return move;
}

TweenGroup& ScaleGroup(const char* name, RectTransform& parent, RectTransform& target, Vector3 scale)
{
    // Each group has an object of its own, which keeps the expanding and collapsing tweeners of
    // the same target apart.
    GameObject& object = GameObject::CreateWithTransform<RectTransform>(name, &parent);
    auto& scaling = object.AddComponent<ScaleTweener>();
    scaling.target = Ref<Transform>(target);
    scaling.destinationScale = scale;
    scaling.tweenTime = FreeGemsTemplates::ExpandSeconds;
    auto& group = object.AddComponent<TweenGroup>();
    // Called by hand, after the scale tweener has been added to the same object.
    group.OnValidate();
    return group;
}

// Places an entry in the column and gives the object that shows and hides it its notifier.
ActiveStateNotifier& Entry(GameObject& entry, int index, GameObject& shown)
{
    // Centres four entries on the column: indexes 0 to 3 land at 172.5, 57.5, -57.5 and -172.5.
    // Another entry would need a new 1.5 here and a new 4 in the column's height.
    RectOf(entry).SetAnchoredPosition({0.0f, (1.5f - static_cast<float>(index)) * EntryStep});
    return shown.AddComponent<ActiveStateNotifier>();
}

} // namespace

TypedTemplate<FreeGemsView> FreeGemsTemplates::Menu()
{
    return TypedTemplate<FreeGemsView>(Template::WithTransform<RectTransform>(
        "FreeGemsMenu",
        [](GameObject& root)
        {
            // The root is the menu's place; the menu moves by its anchor, from beside the edge.
            RectTransform& rect = Place(RectOf(root), {1.0f, 0.0f}, MenuButtonSize, {});
            const Vector2 inPlace{0.5f, 0.5f};
            // Anchors are fractions of the parent, so the distance is divided by the width. For a
            // width of 200 this would be 0.5 + 2 = 2.5, which puts the centre 400 units to the
            // right of its place.
            const Vector2 away{0.5f + AwayDistance / MenuButtonSize.x, 0.5f};
            RectTransform& menu = Place(Child("GemMenu", rect), away, MenuButtonSize, {});
            menu.SetPivot({0.5f, 0.5f});

            RectTransform& entries = Child("Entries", menu);
            entries.SetAnchorMin({1.0f, 1.0f});
            entries.SetAnchorMax({1.0f, 1.0f});
            // The pivot is the column's lower right corner, set at the menu's upper right one, so
            // it unfolds upwards and to the left from there.
            entries.SetPivot({1.0f, 0.0f});
            entries.SetSizeDelta({Bank::PartnerButtonTemplates::ButtonSize.x, 4.0f * EntryStep});
            entries.SetAnchoredPosition({0.0f, 30.0f});
            // Starts collapsed by scale alone; the entries themselves are not deactivated here.
            entries.SetLocalScale(Vector3::Zero());

            auto& ads = Object::Instantiate(Advertising::AdvertisingTemplates::IncentivizedAdsButton(), &entries);
            auto& offerWall = Object::Instantiate(Bank::PartnerButtonTemplates::TapJoyButton(), &entries);
            auto& surveys = Object::Instantiate(Bank::PartnerButtonTemplates::TapResearchButton(), &entries);
            auto& marketplace = Object::Instantiate(Bank::PartnerButtonTemplates::ZUDAMarketplaceButton(), &entries);
            // The notifier goes on the object that is switched on and off, which differs by entry:
            // an inner button for three of them, the entry's own root for the surveys.
            std::vector<Ref<ActiveStateNotifier>> notifiers = {
                Ref<ActiveStateNotifier>(Entry(ads.GetGameObject(), 0, *ads.adsButton)),
                Ref<ActiveStateNotifier>(Entry(offerWall.GetGameObject(), 1, offerWall.selectButton->GetGameObject())),
                Ref<ActiveStateNotifier>(Entry(surveys.GetGameObject(), 2, surveys.GetGameObject())),
                Ref<ActiveStateNotifier>(Entry(marketplace.GetGameObject(), 3, marketplace.selectButton->GetGameObject())),
            };

            RectTransform& buttonRect = Stretch(Child("GemMenuButton", menu));
            Fill(buttonRect, Gold, true);
            Button& button = buttonRect.GetGameObject().AddComponent<Button>();
            Label& caption = Text(Stretch(Child("Caption", buttonRect)), 44.0f, Ink);
            caption.SetFontStyle(FontStyle::Bold);
            // No caption text is set here; the label gets a localization key instead.
            caption.GetGameObject().AddComponent<::Framework::Localization::LocalizationUIComponent>().key = ButtonKey;

            AnchorTweener& bringIn = Move(root, menu, inPlace);
            AnchorTweener& takeAway = Move(root, menu, away);
            // The groups hang under the root rather than the column, so the scaling they drive
            // does not apply to them.
            TweenGroup& expand = ScaleGroup("ExpandTweens", rect, entries, Vector3::One());
            TweenGroup& collapse = ScaleGroup("CollapseTweens", rect, entries, Vector3::Zero());

            auto& view = root.AddComponent<FreeGemsView>();
            view.gemMenu = Ref<GameObject>(menu.GetGameObject());
            view.gemMenuButton = Ref<Button>(button);
            view.gemMenuPositionTweener = Ref<Common::Tweeners::BaseTweener>(bringIn);
            view.gemMenuHideTweener = Ref<Common::Tweeners::BaseTweener>(takeAway);
            view.expandButtonTweens = Ref<TweenGroup>(expand);
            view.collapseButtonTweens = Ref<TweenGroup>(collapse);
            view.adsButton = Ref<Advertising::IncentivizedAdsButtonView>(ads);
            view.tapJoyButton = Ref<Bank::TapJoyView>(offerWall);
            // Holds all four notifiers in column order. This is the local vector's last use, so it
            // can be moved.
            view.buttons = std::move(notifiers);
        }));
}

} // namespace Drapo::PresentationLayer::Views::FreeGems
