/*
 * Builds the popup layer's canvas and the four popup views as templates whose callbacks add the
 * child objects and components in code. Each callback also fills the public references of the view
 * it adds, which is how the view reaches its buttons, labels and background later. The three
 * blocking kinds share one layout and differ in the component, the action label's colour and, for
 * one of them, an extra button. The popups are left inactive at the end of their construction,
 * while the layer's canvas is not.
 */
#include "Views/Popup/PopupTemplates.h"

#include "Platform/Engine/Font.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Views/Common/TemplateParts.h"

namespace Drapo::PresentationLayer::Views::Popup
{

using namespace Platform::Engine;
using namespace Common::TemplateParts;

namespace
{

// What a coloured popup starts with before its scheme paints it, and the fixed colours of the
// game-processing look.
const Color Panel{0.98f, 0.96f, 0.97f, 1.0f};
// The text colour of all four popups, also used for the blocker's action label and the back
// button's arrow.
const Color Ink{0.2f, 0.12f, 0.16f, 1.0f};
// Marks the action label in the game-processing and challenge-over looks.
const Color Accent{0.86f, 0.25f, 0.52f, 1.0f};
// The buttons' ground: a light veil over the popup's background, whatever its colour; the close
// button's cross reads on both schemes.
const Color Veil{1.0f, 1.0f, 1.0f, 0.35f};
const Color Cross{0.55f, 0.52f, 0.55f, 1.0f};

// Relies on the label being the first child of a button made by CaptionedButton. Both results are
// dereferenced, so a child placed before the label, or a button without one, breaks this.
Label& Caption(Button& button)
{
    return *button.GetTransform().GetChild(0).GetGameObject().GetComponent<Label>();
}

// Builds the shared look under the root and wires it into the popup. The component must already be
// on the root, since its references are filled here, and TPopup needs an `explanation` label
// besides the PopupBase fields.
template <typename TPopup>
void BlockingLayout(GameObject& root, TPopup& popup, Color panelColor, Color textColor, Color actionColor)
{
    RectTransform& rect = Stretch(RectOf(root));
    // Nothing beneath a blocking popup can be touched.
    Fill(Stretch(Child("Backdrop", rect)), {0.0f, 0.0f, 0.0f, 0.6f}, true);
    // Made after the backdrop and as its sibling, so it is drawn over the dimming. The texts and
    // buttons are children of the panel and keep their places relative to it.
    RectTransform& panel = Place(Child("Panel", rect), {0.5f, 0.5f}, {960.0f, 880.0f}, {0.0f, 0.0f});
    Image& bg = Fill(panel, panelColor, true);

    Label& description =
        Text(Place(Child("Description", panel), {0.5f, 1.0f}, {820.0f, 200.0f}, {0.0f, -110.0f}), 72.0f,
             textColor);
    description.SetFontStyle(FontStyle::Bold);
    description.SetWordWrapping(true);
    Label& explanation = Text(
        Place(Child("Explanation", panel), {0.5f, 0.5f}, {820.0f, 260.0f}, {0.0f, 20.0f}), 48.0f, textColor);
    explanation.SetWordWrapping(true);

    // The caption starts empty because the action text belongs to the model and is written when
    // the popup is shown.
    Button& action = CaptionedButton("ActionButton", panel, {0.5f, 0.0f}, {560.0f, 150.0f}, {0.0f, 80.0f}, "",
                                     Veil, 60.0f);
    Label& actionLabel = Caption(action);
    actionLabel.SetColor(actionColor);
    Button& close = CaptionedButton("CloseButton", panel, {1.0f, 1.0f}, {110.0f, 110.0f}, {-20.0f, -20.0f},
                                    "X", Veil, 56.0f);
    Caption(close).SetColor(Cross);

    // This is the full-screen root and not the panel, so moving it carries the backdrop along.
    // `bg` below is the panel's own image, so a scheme colours the panel and leaves the dimming
    // alone.
    popup.rectTransform = Ref<RectTransform>(rect);
    popup.closeButton = Ref<Button>(close);
    popup.actionButton = Ref<Button>(action);
    popup.description = Ref<Label>(description);
    popup.explanation = Ref<Label>(explanation);
    popup.action = Ref<Label>(actionLabel);
    popup.bg = Ref<Image>(bg);
    // Done last, once everything is wired; the popup stays out of sight until it is activated.
    root.SetActive(false);
}

} // namespace

TypedTemplate<PopupDialog> PopupTemplates::Layer()
{
    return TypedTemplate<PopupDialog>(Template::WithTransform<RectTransform>(
        "PopupCanvas",
        [](GameObject& root)
        {
            RectTransform& rect = RectOf(root);
            // The canvas sits on the same object as the layer and has its own sorting order, so
            // popups stack against other canvases by this number and not by their place in the
            // scene.
            root.AddComponent<Canvas>().SetSortingOrder(CanvasSortingOrder);
            RectTransform& content = Stretch(Child("Content", rect));
            auto& dialog = root.AddComponent<PopupDialog>();
            // The pool places popups under this transform, so it must be set before the first
            // show.
            dialog.content = Ref<RectTransform>(content);
        }));
}

TypedTemplate<FloatPopup> PopupTemplates::Float()
{
    return TypedTemplate<FloatPopup>(Template::WithTransform<RectTransform>(
        "FloatPopup",
        [](GameObject& root)
        {
            RectTransform& rect = RectOf(root);
            // The anchors span the whole top edge and the pivot is the strip's top centre. With
            // stretched anchors the width is the parent's plus the delta: under a parent 1080 wide
            // the strip is 1040, 20 free on each side. The height is a plain 230, as both anchors
            // share the same y.
            rect.SetAnchorMin({0.0f, 1.0f});
            rect.SetAnchorMax({1.0f, 1.0f});
            rect.SetPivot({0.5f, 1.0f});
            // Across the screen with a margin on each side.
            rect.SetSizeDelta({-40.0f, 230.0f});
            Image& bg = Fill(rect, Panel, true);

            Label& description =
                Text(Place(Child("Description", rect), {0.0f, 0.5f}, {640.0f, 190.0f}, {40.0f, 0.0f}), 46.0f,
                     Ink, TextAnchor::MiddleLeft);
            description.SetWordWrapping(true);
            // Set further in from the right edge than the close button (110 against 10), which
            // leaves the corner to that button.
            Button& action = CaptionedButton("ActionButton", rect, {1.0f, 0.5f}, {300.0f, 130.0f},
                                             {-110.0f, 0.0f}, "", Veil, 48.0f);
            Label& actionLabel = Caption(action);
            Button& close = CaptionedButton("CloseButton", rect, {1.0f, 1.0f}, {80.0f, 80.0f},
                                            {-10.0f, -10.0f}, "X", Color::Clear(), 44.0f);
            Caption(close).SetColor(Cross);

            auto& popup = root.AddComponent<FloatPopup>();
            popup.rectTransform = Ref<RectTransform>(rect);
            popup.closeButton = Ref<Button>(close);
            popup.actionButton = Ref<Button>(action);
            popup.description = Ref<Label>(description);
            popup.action = Ref<Label>(actionLabel);
            popup.bg = Ref<Image>(bg);
            root.SetActive(false);
        }));
}

TypedTemplate<BlockerPopup> PopupTemplates::Blocker()
{
    return TypedTemplate<BlockerPopup>(
        Template::WithTransform<RectTransform>("BlockerPopup",
                                               [](GameObject& root)
                                               {
                                                   auto& popup = root.AddComponent<BlockerPopup>();
                                                   // The action label begins in the same ink as the
                                                   // texts; the model's scheme paints over these
                                                   // colours.
                                                   BlockingLayout(root, popup, Panel, Ink, Ink);
                                               }));
}

TypedTemplate<GameProcessingPopup> PopupTemplates::GameProcessing()
{
    return TypedTemplate<GameProcessingPopup>(
        Template::WithTransform<RectTransform>("GameProcessingPopup",
                                               [](GameObject& root)
                                               {
                                                   auto& popup = root.AddComponent<GameProcessingPopup>();
                                                   BlockingLayout(root, popup, Panel, Ink, Accent);
                                               }));
}

TypedTemplate<ChallengeOverNotificationPopup> PopupTemplates::ChallengeOver()
{
    return TypedTemplate<ChallengeOverNotificationPopup>(Template::WithTransform<RectTransform>(
        "ChallengeOverNotificationPopup",
        [](GameObject& root)
        {
            auto& popup = root.AddComponent<ChallengeOverNotificationPopup>();
            BlockingLayout(root, popup, Panel, Ink, Accent);
            // The background image sits on the panel, so its transform is the panel's. This needs
            // BlockingLayout to have run, as `bg` is set there.
            Transform& panel = popup.bg->GetTransform();
            // Mirrors the close button: the same size and inset, with the anchor and the x offset
            // switched to the left corner.
            Button& back = CaptionedButton("BackButton", panel, {0.0f, 1.0f}, {110.0f, 110.0f},
                                           {20.0f, -20.0f}, "<", Veil, 56.0f);
            Caption(back).SetColor(Ink);
            popup.backButton = Ref<Button>(back);
        }));
}

} // namespace Drapo::PresentationLayer::Views::Popup
