/*
 * Draws alerts and toasts as game objects under one shared canvas, with everything it tracks held
 * in a single static State. ShowAlert and ShowToast call Canvas() before they touch that state,
 * because Canvas() wipes it whenever the canvas reference is dead. Open alerts form a list with
 * the newest at the back; a button, a tap on the blocker and the back key all end in Close, which
 * drops the entry and destroys the objects. A toast is not in that list: one reference and one
 * tween hold it, fade it and destroy it.
 */
#include "Platform/Sdk/NativePopup/NativePopupPlugin.h"

#include "Platform/Core/MainThread.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input/EventInterfaces.h"
#include "Platform/Engine/Input/Input.h"
#include "Platform/Engine/RichText.h"
#include "Platform/Engine/Tweens/Tweens.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Engine/UI/RectTransform.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

namespace Platform::Sdk::NativePopup
{

using namespace Platform::Engine;

namespace
{

constexpr float ToastFadeSeconds = 0.3f;
const Color PanelColor{0.97f, 0.97f, 0.97f, 1.0f};
const Color TextColor{0.13f, 0.13f, 0.13f, 1.0f};
const Color ButtonTextColor{0.0f, 0.47f, 0.42f, 1.0f};

struct OpenAlert
{
    // Tests false once the object is gone, whoever destroyed it, so the list is swept of such
    // entries before it is counted or used for the back key.
    Ref<GameObject> root;
    bool cancelable = false;
};

struct State
{
    // Must be disposed before the state is overwritten, as Canvas() and Reset() do, so that two
    // hooks never compete for the same key press.
    Rx::Disposable backKeyHook;
    Ref<GameObject> canvas;
    std::vector<OpenAlert> alerts;
    Ref<GameObject> toast;
    Tween toastFade;
};

State& TheState()
{
    static State state;
    return state;
}

// `alert` must not refer to an element of `state.alerts`: the erase below moves or destroys
// elements, and the reference is read again afterwards.
void Close(const Ref<GameObject>& alert)
{
    State& state = TheState();
    // The entry goes before the object does, so whatever runs during destruction no longer finds
    // this alert in the list. Closing an alert that is already gone only sweeps dead entries.
    std::erase_if(state.alerts, [&](const OpenAlert& open) { return open.root == alert || !open.root; });
    if (GameObject* object = alert.Get())
        Object::DestroyImmediate(*object);
}

// Takes the back key for the top alert, before the game reads it.
void OnEventsDelivered()
{
    State& state = TheState();
    // Swept first, so an alert destroyed elsewhere cannot swallow a back key press meant for the
    // game.
    std::erase_if(state.alerts, [](const OpenAlert& open) { return !open.root; });
    if (state.alerts.empty())
        return;
    // The press is taken before `cancelable` is looked at: an alert that is not cancelable still
    // keeps the key from the game, it just stays open.
    if (!Input::TakeKeyDown(Input::BackKey))
        return;
    // A copy, because Close erases this entry from the list while still using the reference passed
    // to it. Only the newest alert is considered, so two cancelable alerts need two presses.
    const OpenAlert top = state.alerts.back();
    if (top.cancelable)
        Close(top.root);
}

GameObject& Canvas()
{
    State& state = TheState();
    if (GameObject* canvas = state.canvas.Get())
        return *canvas;
    // No canvas: first use, or a new engine (what the old one showed went with it).
    state.toastFade.Kill(false);
    state.backKeyHook.Dispose();
    // Assigns into the same static object, so a State reference taken earlier stays valid but now
    // sees empty lists and references.
    state = State{};
    Platform::Engine::Engine& engine = Platform::Engine::Engine::Require();
    // The hook runs only while this engine runs and reads the plugin's own static state, which
    // outlives it.
    state.backKeyHook = engine.AddFrameHook(FramePhase::PlatformEventsDelivered, [] { OnEventsDelivered(); });
    GameObject& made = GameObject::CreateWithTransform<RectTransform>("NativePopupCanvas");
    made.AddComponent<Platform::Engine::Canvas>().SetSortingOrder(NativePopupPlugin::SortingOrder);
    Object::DontDestroyOnLoad(made);
    state.canvas = Ref<GameObject>(made);
    return made;
}

RectTransform& RectOf(GameObject& object)
{
    // The cast holds only for objects created with a RectTransform, as those passed here are.
    return static_cast<RectTransform&>(object.GetTransform());
}

RectTransform& Child(const char* name, Transform& parent)
{
    return RectOf(GameObject::CreateWithTransform<RectTransform>(name, &parent));
}

// With the anchors on the parent's corners, the size delta is the difference from the parent's
// size, so zero means an exact fit: under a 240 by 120 button the rectangle is also 240 by 120.
RectTransform& Stretched(const char* name, Transform& parent)
{
    RectTransform& rect = Child(name, parent);
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    return rect;
}

Label& Text(RectTransform& rect, const std::string& text, float size, Color color, TextAnchor alignment)
{
    auto& label = rect.GetGameObject().AddComponent<Label>();
    // Escaped so that markup characters in a caller's text show as typed instead of being read as
    // tags.
    label.SetText(RichText::Escape(text));
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(alignment);
    // The label must not catch the tap itself; it belongs to the graphic behind, such as the
    // button's image.
    label.SetRaycastTarget(false);
    return label;
}

// The blocker's answer to a tap outside the panel.
class OutsideTap final : public Behaviour, public IPointerClickHandler
{
public:
    explicit OutsideTap(Ref<GameObject> alert) : _alert(std::move(alert)) {}

    void OnPointerClick(PointerEventData&) override
    {
        State& state = TheState();
        // Whether the alert may be closed is looked up in the list at the time of the tap; an
        // alert that is no longer listed ignores it.
        for (const auto& open : state.alerts)
            if (open.root == _alert && open.cancelable)
            {
                // Close changes the list being walked and destroys the alert this component sits
                // in, so the method returns at once and touches neither the loop nor its members
                // again.
                Close(_alert);
                return;
            }
    }

private:
    Ref<GameObject> _alert;
};

} // namespace

// Builds the alert from back to front: a stretched root, the dimming blocker, then the panel with
// its texts and buttons. The root is what gets listed and destroyed; the rest goes with it as its
// children.
void NativePopupPlugin::ShowAlert(std::string title, std::string message, bool cancelableOnTouchOutside,
                                  std::vector<AlertButton> buttons)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    GameObject& canvas = Canvas();
    RectTransform& root = Stretched("NativeAlert", canvas.GetTransform());
    const Ref<GameObject> alert(root.GetGameObject());

    RectTransform& blocker = Stretched("Blocker", root);
    blocker.GetGameObject().AddComponent<Image>().SetColor({0.0f, 0.0f, 0.0f, 0.5f});
    blocker.GetGameObject().AddComponent<OutsideTap>(alert);

    RectTransform& panel = Child("Panel", root);
    panel.SetSizeDelta({960.0f, 620.0f});
    panel.GetGameObject().AddComponent<Image>().SetColor(PanelColor);

    RectTransform& titleRect = Child("Title", panel);
    titleRect.SetSizeDelta({860.0f, 100.0f});
    titleRect.SetAnchoredPosition({0.0f, 220.0f});
    Text(titleRect, title, 56.0f, TextColor, TextAnchor::MiddleLeft).SetFontStyle(FontStyle::Bold);

    RectTransform& messageRect = Child("Message", panel);
    messageRect.SetSizeDelta({860.0f, 260.0f});
    messageRect.SetAnchoredPosition({0.0f, 30.0f});
    Text(messageRect, message, 44.0f, TextColor, TextAnchor::UpperLeft);

    // One button per role, the later of a repeated role kept; laid out neutral, negative,
    // positive from left to right; empty titles are not drawn.
    std::array<std::optional<AlertButton>, 3> byRole;
    // Maps a role to its place from the left. Given Positive "OK", Negative "No" and Positive
    // "Yes", slot 2 first holds "OK" and then "Yes", slot 1 holds "No" and slot 0 stays empty, so
    // only "No" and "Yes" are drawn.
    auto slot = [](AlertButtonRole role) {
        return role == AlertButtonRole::Neutral ? 0 : role == AlertButtonRole::Negative ? 1 : 2;
    };
    for (auto& button : buttons)
        byRole[static_cast<std::size_t>(slot(button.role))] = std::move(button);
    // Positions belong to the roles, not to the buttons present: a missing button leaves its place
    // free and the others do not move.
    const float xs[3] = {-300.0f, 100.0f, 330.0f};
    for (std::size_t i = 0; i < byRole.size(); ++i)
    {
        if (!byRole[i] || byRole[i]->title.empty())
            continue;
        static const char* names[] = {"NeutralButton", "NegativeButton", "PositiveButton"};
        RectTransform& rect = Child(names[i], panel);
        rect.SetSizeDelta({240.0f, 120.0f});
        rect.SetAnchoredPosition({xs[i], -230.0f});
        auto& image = rect.GetGameObject().AddComponent<Image>();
        image.SetColor(PanelColor);
        auto& control = rect.GetGameObject().AddComponent<Button>();
        control.SetTargetGraphic(&image);
        RectTransform& labelRect = Stretched("Text", rect);
        Text(labelRect, byRole[i]->title, 44.0f, ButtonTextColor, TextAnchor::MiddleCenter)
            .SetFontStyle(FontStyle::Bold);
        // A listener of the button's own making: it lives as long as the button, which goes with
        // the alert.
        control.OnClick()
            .AddTemplateListener(
                [alert, callback = byRole[i]->onClick]
                {
                    Close(alert);
                    // A button may come without a callback; calling an empty std::function would
                    // throw.
                    if (callback)
                        callback();
                })
            .LivesAsLongAsItsSource();
    }
    // Listed only once it is completely built, and at the back, which makes it the alert the back
    // key acts on.
    TheState().alerts.push_back({alert, cancelableOnTouchOutside});
}

void NativePopupPlugin::ShowToast(std::string message, ToastLength length)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    GameObject& canvas = Canvas();
    State& state = TheState();
    // The running fade is stopped before its toast is destroyed, since its setter throws when the
    // toast is gone.
    state.toastFade.Kill(false);
    if (GameObject* old = state.toast.Get())
        Object::DestroyImmediate(*old);

    RectTransform& toast = Child("NativeToast", canvas.GetTransform());
    // Both anchors sit at the middle of the canvas's bottom edge, so the position below counts 300
    // units up from there.
    toast.SetAnchorMin({0.5f, 0.0f});
    toast.SetAnchorMax({0.5f, 0.0f});
    toast.SetSizeDelta({900.0f, 150.0f});
    toast.SetAnchoredPosition({0.0f, 300.0f});
    auto& group = toast.GetGameObject().AddComponent<CanvasGroup>();
    // Taps pass through the toast to whatever lies beneath it.
    group.SetBlocksRaycasts(false);
    toast.GetGameObject().AddComponent<Image>().SetColor({0.2f, 0.2f, 0.2f, 0.9f});
    Text(Stretched("Text", toast), message, 44.0f, Color::White(), TextAnchor::MiddleCenter);
    const Ref<GameObject> made(toast.GetGameObject());
    state.toast = made;
    const Ref<CanvasGroup> faded(group);
    const float shown = length == ToastLength::Long ? LongToastSeconds : ShortToastSeconds;
    // The delay keeps the toast at full alpha, then the fade runs on top of it: a long toast stays
    // 3.5 s, fades for 0.3 s and is gone after about 3.8 s. The lambdas hold references that can
    // be tested, not pointers, because the toast may be destroyed while the tween is still
    // waiting.
    state.toastFade = Tweens::To<float>([faded] { return faded ? faded->Alpha() : 0.0f; },
                                        [faded](float alpha)
                                        {
                                            if (!faded)
                                                throw ObjectDisposedException("The toast was destroyed.");
                                            faded->SetAlpha(alpha);
                                        },
                                        0.0f, ToastFadeSeconds)
                          .SetDelay(shown)
                          .SetEase(Ease::Linear)
                          .SetTarget(&group)
                          .OnComplete(
                              [made]
                              {
                                  if (GameObject* object = made.Get())
                                      Object::Destroy(*object);
                              });
}

int NativePopupPlugin::OpenAlertCount()
{
    State& state = TheState();
    // Alerts destroyed without going through Close are dropped here, so they are not counted.
    std::erase_if(state.alerts, [](const OpenAlert& open) { return !open.root; });
    return static_cast<int>(state.alerts.size());
}

void NativePopupPlugin::Reset()
{
    // Forgets the objects without destroying them; the next alert or toast finds no canvas
    // reference and builds a new canvas.
    State& state = TheState();
    state.toastFade.Kill(false);
    state.backKeyHook.Dispose();
    state = State{};
}

} // namespace Platform::Sdk::NativePopup
