/*
 * Builds the guidance overlays of the dress-up screen. AddTo makes their canvas, looks up the
 * screen's own objects by name and calls Overlay for each guided control; Overlay makes the shade,
 * hole, mask, frame and label and wires them into a Microonboarding component. No control is
 * measured here: an overlay gets a RectProvider that finds the rectangle when asked. Objects that
 * are not found travel on as null: the overlays are still built, but the scroll and button wiring
 * that needs them is left out.
 */
#include "Views/Tutorial/Microonboarding/MicroonboardingTemplates.h"

#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Views/Common/TemplateParts.h"
#include "Views/Tutorial/Microonboarding/Microonboarding.h"
#include "Views/Tutorial/Microonboarding/MicroonboardingStepComponentActivator.h"
#include "Views/Tutorial/Microonboarding/MicroonboardingsController.h"
#include "Views/Tutorial/Microonboarding/OnboardingStepClickCompleter.h"

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace Drapo::PresentationLayer::Views::Tutorial::Microonboarding
{

using namespace Platform::Engine;
using namespace Common::TemplateParts;
using Step = MicroonboardingTemplates::Step;

namespace
{

const Color Shade{0.08f, 0.04f, 0.08f, 0.62f};
const Color Accent{1.0f, 0.83f, 0.25f, 1.0f};
// Must exceed the distance from a control to the furthest canvas edge, or the dark bands would end
// on screen.
constexpr float Far = 6000.0f;
constexpr float FrameWidth = 8.0f;

// The first object named `name` under `root`, depth first.
Transform* Find(Transform& root, std::string_view name)
{
    // `root` itself is not compared, and a child's whole subtree is searched before its next
    // sibling.
    for (std::size_t i = 0; i < root.ChildCount(); ++i)
    {
        Transform& child = root.GetChild(i);
        if (child.GetGameObject().Name() == name)
            return &child;
        if (Transform* found = Find(child, name))
            return found;
    }
    return nullptr;
}

// Objects found one under the other by name.
RectTransform* Path(Transform& root, std::initializer_list<std::string_view> names)
{
    // Each name is searched at any depth below the object found before, so levels in between may
    // be left out. The first match is final: when the next name is missing below it, a second
    // object of the same name is not tried.
    Transform* at = &root;
    for (std::string_view name : names)
        if (at = Find(*at, name); at == nullptr)
            return nullptr;
    // Null as well when the last object has a plain Transform.
    return dynamic_cast<RectTransform*>(at);
}

// A rectangle that an overlay lays out from the canvas's lower-left corner.
RectTransform& Laid(const char* name, Transform& parent)
{
    RectTransform& rect = Child(name, parent);
    // With both anchors on one point the size delta is the full size, and the pivot makes the
    // position that of the upper-right corner.
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({0.0f, 0.0f});
    rect.SetPivot({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    return rect;
}

// A band on one side of `rect`, reaching `Far` outwards: min and max anchors, offsets.
void Side(const char* name, RectTransform& rect, Vector2 anchorMin, Vector2 anchorMax, Vector2 offsetMin,
          Vector2 offsetMax, Color color)
{
    RectTransform& side = Child(name, rect);
    side.SetAnchorMin(anchorMin);
    side.SetAnchorMax(anchorMax);
    side.SetOffsetMin(offsetMin);
    side.SetOffsetMax(offsetMax);
    Fill(side, color);
}

// Dark everywhere around `rect` (the four sides reach past the screen).
void Surround(RectTransform& rect, float width, Color color)
{
    // With a width of 8, Top runs 8 units past both ends of the edge and is 8 high. Top and Bottom
    // own the corners while Left and Right keep to the rectangle's height; overlapping bands would
    // darken the corners of a translucent colour.
    Side("Top", rect, {0.0f, 1.0f}, {1.0f, 1.0f}, {-width, 0.0f}, {width, width}, color);
    Side("Bottom", rect, {0.0f, 0.0f}, {1.0f, 0.0f}, {-width, -width}, {width, 0.0f}, color);
    Side("Left", rect, {0.0f, 0.0f}, {0.0f, 1.0f}, {-width, 0.0f}, {0.0f, 0.0f}, color);
    Side("Right", rect, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {width, 0.0f}, color);
}

RectProvider& Reference(GameObject& holder, RectTransform* rect)
{
    auto& provider = holder.AddComponent<RectReferenceProvider>();
    provider.rect = Ref<RectTransform>(rect);
    return provider;
}

// Stores only the parent and the index. The child is looked up when Rect() is called, so rows made
// later are found, and the parent's rectangle stands in until then.
RectProvider& ChildAt(GameObject& holder, RectTransform* parent, std::size_t index)
{
    auto& provider = holder.AddComponent<RectChildProvider>();
    provider.rect = Ref<RectTransform>(parent);
    provider.useIndex = true;
    provider.index = index;
    return provider;
}

// `useIndex` stays false, which selects the lookup by name, among direct children only, unlike
// Path.
RectProvider& ChildNamed(GameObject& holder, RectTransform* parent, const char* name)
{
    auto& provider = holder.AddComponent<RectChildProvider>();
    provider.rect = Ref<RectTransform>(parent);
    provider.childName = name;
    return provider;
}

// The target scrolled into view in `scroll`'s list (the target itself without a list).
RectProvider& IntoView(GameObject& holder, RectProvider& target, ScrollRect* scroll)
{
    if (scroll == nullptr)
        return target;
    // The holder now carries two providers, this one asking `target` for the rectangle. Use the
    // returned one, or the list is not scrolled.
    auto& provider = holder.AddComponent<RectScrolledIntoViewProvider>();
    provider.target = Ref<RectProvider>(target);
    provider.scroll = Ref<ScrollRect>(scroll);
    return provider;
}

} // namespace

Microonboarding& MicroonboardingTemplates::Overlay(RectTransform& canvas, const OverlayData& data,
                                                   const std::function<RectProvider&(GameObject&)>& target)
{
    RectTransform& rect = Stretch(Child(data.name, canvas));
    GameObject& root = rect.GetGameObject();
    auto& overlay = root.AddComponent<Microonboarding>();
    RectProvider& control = target(root);

    RectTransform& body = Stretch(Child("Body", rect));
    // The nested groups keep the fades apart: HintIn and ActiveIn drive Body's alpha, HideOut
    // drives Fader's.
    auto& bodyGroup = body.GetGameObject().AddComponent<CanvasGroup>();
    RectTransform& fader = Stretch(Child("Fader", body));
    auto& faderGroup = fader.GetGameObject().AddComponent<CanvasGroup>();

    // Taps outside the hole land on the clear shade and its button.
    RectTransform& shade = Stretch(Child("Shade", fader));
    auto& image = shade.GetGameObject().AddComponent<Sources::Drapo::PresentationLayer::Views::Common::RaycastFilters::RectCutoutImage>();
    image.SetColor(Color::Clear());
    image.SetRaycastTarget(true);
    auto& button = shade.GetGameObject().AddComponent<Button>();
    button.SetTargetGraphic(&image);
    RectTransform& hole = Laid("Hole", fader);

    RectTransform& mask = Laid("Mask", fader);
    Surround(mask, Far, Shade);
    RectTransform& frame = Laid("Frame", fader);
    auto& frameGroup = frame.GetGameObject().AddComponent<CanvasGroup>();
    Surround(frame, FrameWidth, Accent);
    // Serves as both the target's anchor and the label's pivot: 0 lines up the left edges, 0.5
    // centres the label on the control.
    const float labelX = data.labelFromLeft ? 0.0f : 0.5f;
    // A side of 1 puts the target 70 units above the frame's top edge, -1 puts it 70 below the
    // bottom edge. As the frame's child it moves along with it.
    RectTransform& labelTarget = Place(Child("LabelTarget", frame), {labelX, data.labelSide > 0.0f ? 1.0f : 0.0f},
                                       {0.0f, 0.0f}, {0.0f, 70.0f * data.labelSide});
    labelTarget.SetPivot({0.5f, 0.5f});
    // A sibling of the frame, not its child, so the Highlight fade of the frame's group leaves the
    // text alone.
    RectTransform& labelRect = Place(Child("Label", fader), {0.0f, 0.0f}, {900.0f, 90.0f}, {});
    labelRect.SetPivot({labelX, 0.5f});
    auto& labelGroup = labelRect.GetGameObject().AddComponent<CanvasGroup>();
    Label& caption = Text(labelRect, 50.0f, Color::White());
    caption.SetText(data.text);
    if (data.labelFromLeft)
        caption.SetAlignment(TextAnchor::MiddleLeft);

    overlay.showAsHintAnimation.tweenGroups = {Ref<Common::Tweeners::TweenGroup>(FadeGroup("HintIn", rect, bodyGroup, 0.0f, 1.0f, 0.25f))};
    overlay.hideAnimation.tweenGroups = {Ref<Common::Tweeners::TweenGroup>(FadeGroup("HideOut", rect, faderGroup, 1.0f, 0.0f, 0.2f))};
    // Once active the hint's text has been read: it fades, the frame stays.
    overlay.showAsActiveAnimation.tweenGroups = {
        Ref<Common::Tweeners::TweenGroup>(FadeGroup("ActiveIn", rect, bodyGroup, 0.0f, 1.0f, 0.15f)),
        Ref<Common::Tweeners::TweenGroup>(FadeGroup("LabelOut", rect, labelGroup, 1.0f, 0.0f, 0.2f))};
    overlay.highlightAnimation.tweenGroups = {Ref<Common::Tweeners::TweenGroup>(FadeGroup("Highlight", rect, frameGroup, 0.2f, 1.0f, 0.4f))};

    overlay.rectCutoutImage = Ref<Sources::Drapo::PresentationLayer::Views::Common::RaycastFilters::RectCutoutImage>(image);
    overlay.button = Ref<Button>(button);
    overlay.raycastCutout = Ref<RectTransform>(hole);
    const Ref<RectProvider> provider(control);
    // Mask and frame leave 12 units of room on each side, so a 200 by 80 control shows in a 224 by
    // 104 opening. The raycast targets below get no such margin.
    overlay.maskTarget = {provider, {-12.0f, -12.0f}, {12.0f, 12.0f}};
    overlay.hintHighlightTarget = {provider, {-12.0f, -12.0f}, {12.0f, 12.0f}};
    overlay.hintRaycastTarget = {provider, {}, {}};
    overlay.activatedRaycastTarget = {provider, {}, {}};
    overlay.autoActivate = data.autoActivate;
    overlay.disableHintOnClick = data.disableHintOnClick;
    overlay.body = Ref<GameObject>(body.GetGameObject());
    overlay.mask = Ref<RectTransform>(mask);
    overlay.hint = Ref<RectTransform>(frame);
    overlay.label = Ref<Transform>(labelRect);
    overlay.labelTarget = Ref<Transform>(labelTarget);
    overlay.activeForSteps = data.steps;
    // Only Body is switched off: the root stays active with the Microonboarding and the provider
    // on it.
    body.GetGameObject().SetActive(false);
    return overlay;
}

void MicroonboardingTemplates::CompleteOnClick(Button& button, Step step)
{
    auto& completer = button.GetGameObject().AddComponent<OnboardingStepClickCompleter>();
    completer._button = Ref<Button>(button);
    completer._targetStep = step;
}

void MicroonboardingTemplates::AddTo(GameObject& dressUpRoot)
{
    Transform& screen = dressUpRoot.GetTransform();
    GameObject& canvasObject = GameObject::CreateWithTransform<RectTransform>("Microonboarding", &screen);
    canvasObject.AddComponent<Canvas>().SetSortingOrder(SortingOrder);
    RectTransform& canvas = Stretch(RectOf(canvasObject));
    // Shares the canvas's object, so when the controller switches its own object off in Awake, the
    // overlays below go with it.
    canvasObject.AddComponent<MicroonboardingsController>();

    // The lookups come before the first Overlay call, so no overlay object can be mistaken for one
    // of the screen's.
    RectTransform* rows = Path(screen, {"DressCodeList", "Rows"});
    // `Content` is looked up in two lists, so the names before it decide which one is meant.
    RectTransform* cards = Path(screen, {"ClothesList", "Scroller", "Content"});
    RectTransform* total = Path(screen, {"DressCodeTotal"});
    RectTransform* bar = Path(screen, {"BottomSelector", "Scroller", "Content"});
    RectTransform* hair = bar != nullptr ? Path(*bar, {"Hair"}) : nullptr;

    Overlay(canvas, {"DressCodeOverlay", {Step::TutorialDressCodeSelect, Step::DressCodeReminder}, "Tap a dress-code line"},
            [rows](GameObject& holder) -> RectProvider& { return ChildAt(holder, rows, 0); });
    // `cards` was found below the screen, so it has a parent. If that parent has no ScrollRect,
    // IntoView passes the plain child provider through.
    ScrollRect* cardsScroll = cards != nullptr ? cards->Parent()->GetGameObject().GetComponent<ScrollRect>() : nullptr;
    Microonboarding& item = Overlay(canvas, {"ItemOverlay", {Step::TutorialDressCodeItemSelect}, "Put this on", 1.0f, true},
                                    [cards, cardsScroll](GameObject& holder) -> RectProvider&
                                    { return IntoView(holder, ChildAt(holder, cards, 0), cardsScroll); });
    if (cardsScroll != nullptr)
    {
        item.deactivatedComponents.push_back(Ref<Behaviour>(cardsScroll));
        // Once the item is on, the list scrolls again even before the overlay has gone.
        auto& activator = item.GetGameObject().AddComponent<MicroonboardingStepComponentActivator>();
        activator._targetStep = Step::TutorialDressCodeItemSelect;
        activator._components.push_back({Ref<Behaviour>(cardsScroll), true});
    }
    Overlay(canvas, {"BackOverlay", {Step::TutorialDressCodeBackSelect}, "Back to the dress code", -1.0f},
            [total](GameObject& holder) -> RectProvider& { return Reference(holder, total); });
    ScrollRect* barScroll = bar != nullptr ? bar->Parent()->GetGameObject().GetComponent<ScrollRect>() : nullptr;
    // The two false values only fill the places of autoActivate and disableHintOnClick, to reach
    // labelFromLeft.
    Microonboarding& hairOverlay = Overlay(canvas, {"HairOverlay", {Step::TutorialHairCategorySelect}, "Now the hair", 1.0f, false, false, true},
                                           [hair, barScroll](GameObject& holder) -> RectProvider&
                                           { return IntoView(holder, Reference(holder, hair), barScroll); });
    // The button is looked up by name at each request. While the bar has no such child the
    // provider answers with the bar itself, which is returned unscrolled if it is the list's
    // content.
    Microonboarding& shoesOverlay = Overlay(canvas, {"ShoesOverlay", {Step::TutorialShoesCategorySelect}, "And the shoes"},
                                            [bar, barScroll](GameObject& holder) -> RectProvider&
                                            { return IntoView(holder, ChildNamed(holder, bar, "Shoes"), barScroll); });
    if (barScroll != nullptr)
        for (Microonboarding* overlay : {&hairOverlay, &shoesOverlay})
            overlay->deactivatedComponents.push_back(Ref<Behaviour>(barScroll));

    // Of the guided controls, only the total gets a completer here; the rows, cards and bar
    // buttons get none from this function.
    if (total != nullptr)
        if (auto* button = total->GetGameObject().GetComponent<Button>())
            CompleteOnClick(*button, Step::TutorialDressCodeBackSelect);
}

} // namespace Drapo::PresentationLayer::Views::Tutorial::Microonboarding
