/*
 * Builds the popup area and its two views in code. Each template holds a lambda that fills in a
 * root object, using small helpers for rectangles, labels and buttons. Within a view's lambda the
 * parts come first, then the view component that refers to them, then the transition that animates
 * them. The config made by `Area` lists the view templates by class, which is how the area finds
 * the one to instantiate.
 */
#include "Framework/InGamePopup/InGamePopupTemplates.h"

#include "Framework/Dialogs/SiblingIndexSetter.h"
#include "Framework/InGamePopup/DialogAreaTransition.h"
#include "Framework/InGamePopup/PopupViewTransition.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Label.h"

#include <memory>

namespace Framework::InGamePopup
{

using namespace Platform::Engine;

namespace
{

const Color BodyColor{0.98f, 0.95f, 0.97f, 1.0f};
const Color AcceptColor{0.86f, 0.25f, 0.52f, 1.0f};
const Color CancelColor{0.55f, 0.55f, 0.6f, 1.0f};
const Color TextColor{0.15f, 0.1f, 0.15f, 1.0f};

// The cast is unchecked: the object must have been made with a RectTransform, as `Child` and the
// templates' `WithTransform<RectTransform>` do.
RectTransform& Rect(GameObject& object)
{
    return static_cast<RectTransform&>(object.GetTransform());
}

// Makes the object directly under `parent`; later children of the same parent come after it, so
// call order is also sibling order.
RectTransform& Child(const char* name, Transform& parent, Vector2 size, Vector2 position)
{
    RectTransform& rect = Rect(GameObject::CreateWithTransform<RectTransform>(name, &parent));
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

Label& Text(const char* name, Transform& parent, Vector2 size, Vector2 position, float fontSize, Color color)
{
    RectTransform& rect = Child(name, parent, size, position);
    auto& label = rect.GetGameObject().AddComponent<Label>();
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(TextAnchor::MiddleCenter);
    // Lets a tap on a caption reach the button's image behind it.
    label.SetRaycastTarget(false);
    return label;
}

// What a view template needs from a button: the rectangle for the transition, the button for its
// clicks and the label for its text. The pointers don't own anything and are meant for use only
// while the template is being filled in.
struct ButtonParts
{
    RectTransform* rect;
    Button* button;
    Label* label;
};

ButtonParts MakeButton(const char* name, Transform& parent, Vector2 size, Vector2 position, Color color)
{
    RectTransform& rect = Child(name, parent, size, position);
    auto& image = rect.GetGameObject().AddComponent<Image>();
    image.SetColor(color);
    auto& button = rect.GetGameObject().AddComponent<Button>();
    // The image is the button's face and, as the target graphic, the one the button drives.
    button.SetTargetGraphic(&image);
    // The caption is as large as the button, so its centred text sits in the button's middle.
    Label& label = Text("Title", rect, size, {}, 48.0f, Color::White());
    return {&rect, &button, &label};
}

// The body of a popup view with its transition; `elements` in showing order.
RectTransform& Body(GameObject& root, Vector2 size)
{
    RectTransform& body = Child("Body", root.GetTransform(), size, {});
    body.GetGameObject().AddComponent<Image>().SetColor(BodyColor);
    return body;
}

// Puts the transition on the root, where the callers then look it up with `GetComponent`. The
// order of `elements` is kept in the stored list.
void Transition(GameObject& root, RectTransform& body, std::vector<RectTransform*> elements)
{
    auto& transition = root.AddComponent<PopupViewTransition>();
    transition.bodyContent = Ref<RectTransform>(body);
    for (RectTransform* element : elements)
        transition.elenentContents.emplace_back(element);
}

} // namespace

TypedTemplate<InGamePopupAreaDialog> InGamePopupTemplates::Area()
{
    auto config = std::make_shared<InGamePopupConfig>();
    // `FetchPrefab` compares exact classes and takes the first match, so a view class absent from
    // this list makes `CreatePopup` throw.
    config->_views = {PopupViewPrefab::Of(Alert()), PopupViewPrefab::Of(Confirm())};
    return Area(std::move(config));
}

TypedTemplate<InGamePopupAreaDialog> InGamePopupTemplates::Area(std::shared_ptr<InGamePopupConfig> config)
{
    // The lambda captures the shared pointer by value, so the config lives as long as the template
    // does, and the areas made from it share that one config.
    return TypedTemplate<InGamePopupAreaDialog>(Template::WithTransform<RectTransform>(
        "InGamePopupArea",
        [config](GameObject& root)
        {
            RectTransform& rect = Rect(root);
            // Anchors on opposite corners with a zero size delta stretch the area over its whole
            // parent.
            rect.SetAnchorMin({0.0f, 0.0f});
            rect.SetAnchorMax({1.0f, 1.0f});
            rect.SetSizeDelta({0.0f, 0.0f});
            auto& group = root.AddComponent<CanvasGroup>();
            // The canvas group's alpha multiplies this opacity: halfway through a fade from 0 to 1
            // the backdrop shows at 0.5 * 0.55 = 0.275.
            root.AddComponent<Image>().SetColor({0.0f, 0.0f, 0.0f, 0.55f});
            RectTransform& content = Child("Content", rect, {0.0f, 0.0f}, {});
            // `Child` has already set a zero size delta, so the anchors alone make the content
            // fill the area.
            content.SetAnchorMin({0.0f, 0.0f});
            content.SetAnchorMax({1.0f, 1.0f});
            auto& transition = root.AddComponent<DialogAreaTransition>();
            // Without this link the area's fades only log a warning.
            transition.canvasGroup = Ref<CanvasGroup>(group);
            auto& area = root.AddComponent<InGamePopupAreaDialog>();
            area.ignoreNavigation = true;
            // Over every dialog shown before the popup.
            auto& order = root.AddComponent<::Framework::Dialogs::SiblingIndexSetter>();
            order.siblingIndex = 0;
            order.isLast = true;
            area.config = config;
            area.content = Ref<RectTransform>(content);
            area.transition = Ref<BaseViewTransition>(transition);
        }));
}

TypedTemplate<AlertView> InGamePopupTemplates::Alert()
{
    return TypedTemplate<AlertView>(Template::WithTransform<RectTransform>(
        "AlertView",
        [](GameObject& root)
        {
            // Taking positions as centres, the title spans 170 to 290, the message -100 to 160 and
            // the button -300 to -160, all inside the body's -350 to 350. A taller message needs
            // the others moved.
            RectTransform& body = Body(root, {900.0f, 700.0f});
            Label& title = Text("Title", body, {800.0f, 120.0f}, {0.0f, 230.0f}, 64.0f, TextColor);
            Label& message = Text("Message", body, {800.0f, 260.0f}, {0.0f, 30.0f}, 44.0f, TextColor);
            ButtonParts ok = MakeButton("OkButton", body, {500.0f, 140.0f}, {0.0f, -230.0f}, AcceptColor);
            auto& view = root.AddComponent<AlertView>();
            view.title = Ref<Label>(title);
            view.message = Ref<Label>(message);
            view.buttonTitle = Ref<Label>(*ok.label);
            view.okButton = Ref<Button>(*ok.button);
            Transition(root, body, {&Rect(title.GetGameObject()), &Rect(message.GetGameObject()), ok.rect});
            // Must follow the `Transition` call, which adds the component looked up here.
            view.transition = Ref<BaseViewTransition>(root.GetComponent<PopupViewTransition>());
        }));
}

TypedTemplate<ConfirmView> InGamePopupTemplates::Confirm()
{
    return TypedTemplate<ConfirmView>(Template::WithTransform<RectTransform>(
        "ConfirmView",
        [](GameObject& root)
        {
            RectTransform& body = Body(root, {900.0f, 700.0f});
            Label& title = Text("Title", body, {800.0f, 120.0f}, {0.0f, 230.0f}, 64.0f, TextColor);
            Label& message = Text("Message", body, {800.0f, 260.0f}, {0.0f, 30.0f}, 44.0f, TextColor);
            // The two buttons share the row: cancel spans -380 to -20 and accept 20 to 380,
            // leaving 40 between them and 70 to each edge of the 900 wide body.
            ButtonParts cancel =
                MakeButton("CancelButton", body, {360.0f, 140.0f}, {-200.0f, -230.0f}, CancelColor);
            ButtonParts accept =
                MakeButton("AcceptButton", body, {360.0f, 140.0f}, {200.0f, -230.0f}, AcceptColor);
            auto& view = root.AddComponent<ConfirmView>();
            view.title = Ref<Label>(title);
            view.message = Ref<Label>(message);
            view.acceptTitle = Ref<Label>(*accept.label);
            view.cancelTitle = Ref<Label>(*cancel.label);
            view.acceptButton = Ref<Button>(*accept.button);
            view.cancelButton = Ref<Button>(*cancel.button);
            // Cancel is listed before accept, so the elements follow the layout from top to bottom
            // and left to right.
            Transition(
                root, body,
                {&Rect(title.GetGameObject()), &Rect(message.GetGameObject()), cancel.rect, accept.rect});
            view.transition = Ref<BaseViewTransition>(root.GetComponent<PopupViewTransition>());
        }));
}

} // namespace Framework::InGamePopup
