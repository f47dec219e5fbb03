/*
 * Builds the top bar's pieces and the hint popups as templates, then puts them into a scene. Each
 * builder lays out its rectangles, adds the graphics and buttons, and passes them by reference to
 * the view it adds to the root. `Populate` looks up named places among the bar's children and
 * fills those it finds, while the bonus panel and the hint cards are added whether or not the
 * places exist.
 */
#include "Views/DressUp/TopBar/TopBarTemplates.h"

#include "Platform/Engine/Object.h"
#include "Views/Common/Icons.h"
#include "Views/Common/TemplateParts.h"
#include "Views/DressUp/ClothesPanel/BonusesTemplates.h"
#include "Views/DressUp/DressCode/DressCodeTemplates.h"

#include <string>

namespace Drapo::PresentationLayer::Views::DressUp::Views::TopBar
{

using namespace Platform::Engine;
using namespace Common::TemplateParts;
using ::Drapo::ApplicationLayer::DressUpServices::Hints::HintType;
using ::Drapo::DressUp::Views::DressCodeButton;
using ::Drapo::DressUp::Views::HintView;
using ::Drapo::DressUp::Views::SimpleMessage;
using ::Drapo::DressUp::Views::TopBar::CheckerView;
using ::Drapo::DressUp::Views::TopBar::ExitButtonView;
using ::Drapo::DressUp::Views::TopBar::TuckView;

namespace
{

constexpr Color Track{0.86f, 0.78f, 0.83f, 1.0f};
constexpr Color Ring{0.86f, 0.25f, 0.52f, 1.0f};
constexpr Color Inner{0.96f, 0.5f, 0.7f, 1.0f};
constexpr Color Idle{0.36f, 0.22f, 0.31f, 1.0f};
constexpr Color Ready{0.35f, 0.05f, 0.22f, 1.0f};
constexpr Color Card{1.0f, 0.93f, 0.96f, 1.0f};
constexpr Color Ink{0.22f, 0.13f, 0.2f, 1.0f};

// The sprite alone gives the round shape; the rectangle keeps its size and place. The image is
// returned so that a caller can go on to set its fill, raycast or enabled state.
Image& Round(RectTransform& rect, Color color, const Sprite& sprite)
{
    Image& image = Fill(rect, color);
    image.SetSprite(sprite);
    return image;
}

// The child of `parent` named `name`, or null.
Transform* ChildNamed(Transform& parent, const char* name)
{
    // Looks at direct children only, and the first match wins, so a place nested deeper is not
    // found.
    for (std::size_t i = 0; i < parent.ChildCount(); ++i)
        if (parent.GetChild(i).GetGameObject().Name() == name)
            return &parent.GetChild(i);
    return nullptr;
}

// The result names the root of the hint's template. With no `default` in the switch, a compiler
// can warn about a new enumerator; the last return serves values outside the listed ones.
const char* HintName(HintType type)
{
    switch (type)
    {
    case HintType::DressUpIssue: return "HintDressUpIssue";
    case HintType::NotEnoughGlamPoints: return "HintNotEnoughGlamPoints";
    case HintType::CannotGlamUp: return "HintCannotGlamUp";
    case HintType::GlamHint: return "HintGlamHint";
    }
    return "Hint";
}

} // namespace

TypedTemplate<CheckerView> TopBarTemplates::Checker()
{
    return TypedTemplate<CheckerView>(Template::WithTransform<RectTransform>(
        "Checker",
        [](GameObject& root)
        {
            RectTransform& rect = Place(RectOf(root), {0.5f, 0.5f}, {CheckerSide, CheckerSide}, {});
            const Vector2 centre{0.5f, 0.5f};
            // Track and radial ring share this size, so the ring runs exactly over its track. Face
            // and fill are 30 smaller, which leaves a 15-unit rim on each side for the ring to
            // show.
            const float out = CheckerView::ProgressOutSize;

            RectTransform& waves = Place(Child("Waves", rect), centre, {CheckerSide, CheckerSide}, {});
            Round(waves, {1.0f, 1.0f, 1.0f, 0.6f}, Common::Icons::Ring());
            waves.GetGameObject().SetActive(false);

            // Starts at zero size, so nothing of it is seen until the view enlarges it.
            Image& glow = Round(Place(Child("Glow", rect), centre, {0.0f, 0.0f}, {}), Color::White(), Common::Icons::Disc());
            Round(Place(Child("Track", rect), centre, {out, out}, {}), Track, Common::Icons::Ring());
            Round(Place(Child("Face", rect), centre, {out - 30.0f, out - 30.0f}, {}), Idle, Common::Icons::Disc());
            // Hidden twice over at the start: the colour takes `Inner`'s red, green and blue with
            // zero alpha, and the image is disabled. Showing it takes both a visible alpha and an
            // enabled image.
            Image& fill = Round(Place(Child("Fill", rect), centre, {out - 30.0f, out - 30.0f}, {}),
                                {Inner.r, Inner.g, Inner.b, 0.0f}, Common::Icons::Disc());
            fill.SetEnabled(false);
            Image& radial = Round(Place(Child("Radial", rect), centre, {out, out}, {}), Ring, Common::Icons::Ring());
            // The fill method, origin and amount act only on an image of the `Filled` type. Amount
            // 0 leaves the bare track showing; 0.25 would draw a quarter of the ring.
            radial.SetType(Image::Type::Filled);
            radial.SetFillMethod(Image::FillMethod::Radial360);
            radial.SetFillOrigin(2);
            radial.SetFillClockwise(true);
            radial.SetFillAmount(0.0f);
            Label& caption = Text(Place(Child("Caption", rect), centre, {150.0f, 80.0f}, {}), 56.0f, Color::White());
            caption.SetText("OK");

            // The tap area: the whole button.
            Image& hit = Round(Stretch(Child("Hit", rect)), Color::Clear(), Common::Icons::Disc());
            // The image is fully transparent but still has to catch the taps for the button on the
            // root.
            hit.SetRaycastTarget(true);
            auto& button = root.AddComponent<Button>();
            button.SetTargetGraphic(&hit);

            auto& view = root.AddComponent<CheckerView>();
            view.checkLookButton = Ref<Button>(button);
            view.radial = Ref<Image>(radial);
            view.glow = Ref<Image>(glow);
            view.fill = Ref<Image>(fill);
            view.okText = Ref<Label>(caption);
            view.okButtonActiveColor = Ready;
            view.frameZone = Ref<GameObject>(waves.GetGameObject());
            view._glowScaleSize = {800.0f, 800.0f};
        }));
}

TypedTemplate<TuckView> TopBarTemplates::Tuck()
{
    return TypedTemplate<TuckView>(Template::WithTransform<RectTransform>(
        "Tuck",
        [](GameObject& root)
        {
            RectTransform& rect = Place(RectOf(root), {0.5f, 0.5f}, {120.0f, 120.0f}, {0.0f, 0.0f});
            Round(Stretch(Child("Back", rect)), Idle, Common::Icons::Disc());
            RectTransform& face = Place(Child("Face", rect), {0.5f, 0.5f}, {84.0f, 84.0f}, {});
            // The first picture is the same one given below as `untuckSprite`, so the two must
            // change together.
            Image& picture = Round(face, Color::White(), Common::Icons::Tuck(false));
            picture.SetRaycastTarget(true);
            auto& button = face.GetGameObject().AddComponent<Button>();
            button.SetTargetGraphic(&picture);
            auto& view = root.AddComponent<TuckView>();
            view.tuck = Ref<Button>(button);
            view.tuckSprite = Common::Icons::Tuck(true);
            view.untuckSprite = Common::Icons::Tuck(false);
        }));
}

TypedTemplate<ExitButtonView> TopBarTemplates::Exit()
{
    return TypedTemplate<ExitButtonView>(Template::WithTransform<RectTransform>(
        "Exit",
        [](GameObject& root)
        {
            RectTransform& rect = Place(RectOf(root), {0.0f, 1.0f}, {260.0f, 90.0f}, {16.0f, -14.0f});
            Image& back = Fill(rect, Idle, true);
            auto& button = root.AddComponent<Button>();
            button.SetTargetGraphic(&back);
            Text(Place(Child("Arrow", rect), {0.0f, 0.5f}, {50.0f, 80.0f}, {8.0f, 0.0f}), 48.0f).SetText("<");
            Label& label = Text(Place(Child("Label", rect), {0.0f, 0.5f}, {196.0f, 80.0f}, {56.0f, 0.0f}), 34.0f,
                                Color::White(), TextAnchor::MiddleLeft);
            // The challenge's name can be of any length while the label stays 196 wide; masking
            // cuts off what does not fit.
            label.SetOverflowMode(TextOverflowModes::Masking);
            auto& view = root.AddComponent<ExitButtonView>();
            view.label = Ref<Label>(label);
        }));
}

// `type` is captured by value because the builder may run after this function has returned.
TypedTemplate<HintView> TopBarTemplates::Hint(HintType type)
{
    return TypedTemplate<HintView>(Template::WithTransform<RectTransform>(
        HintName(type),
        [type](GameObject& root)
        {
            RectTransform& rect = Stretch(RectOf(root));
            // Hidden below the place's bottom edge; the slide brings it up by its height.
            RectTransform& popup = Child("Popup", rect);
            // The anchors span the parent's bottom edge and the pivot is the popup's top, so at
            // position 0 the popup hangs wholly below. The width is the parent's less 60: a
            // 1080-wide parent gives 1020, with 30 free on each side.
            popup.SetAnchorMin({0.0f, 0.0f});
            popup.SetAnchorMax({1.0f, 0.0f});
            popup.SetPivot({0.5f, 1.0f});
            popup.SetSizeDelta({-60.0f, HintHeight});
            popup.SetAnchoredPosition({0.0f, 0.0f});
            Fill(popup, Card, true);
            RectTransform& edge = Child("Edge", popup);
            edge.SetAnchorMin({0.0f, 1.0f});
            edge.SetAnchorMax({1.0f, 1.0f});
            edge.SetPivot({0.5f, 1.0f});
            edge.SetSizeDelta({0.0f, 10.0f});
            Fill(edge, Ring);

            Label& title = Text(Place(Child("Title", popup), {0.5f, 1.0f}, {900.0f, 90.0f}, {0.0f, -30.0f}), 52.0f, Ink);
            Label& message = Text(Place(Child("Message", popup), {0.5f, 1.0f}, {900.0f, 150.0f}, {0.0f, -130.0f}), 40.0f, Ink);
            Button& closeButton = CaptionedButton("Close", popup, {1.0f, 1.0f}, {80.0f, 80.0f}, {-20.0f, -20.0f}, "x", Ring);
            Button& okButton = CaptionedButton("Ok", popup, {0.5f, 0.0f}, {300.0f, 90.0f}, {170.0f, 30.0f}, "OK", Ring);

            auto& message_ = popup.GetGameObject().AddComponent<SimpleMessage>();
            // Both buttons go into one list, so the corner cross and the OK button dismiss the
            // popup alike.
            message_.close = {Ref<Button>(closeButton), Ref<Button>(okButton)};
            message_.titleLabel = Ref<Label>(title);
            message_.messageLabel = Ref<Label>(message);
            if (type == HintType::DressUpIssue)
            {
                Button& show = CaptionedButton("DressCode", popup, {0.5f, 0.0f}, {420.0f, 90.0f}, {-200.0f, 30.0f}, "",
                                               Idle, 36.0f);
                auto& dressCode = show.GetGameObject().AddComponent<DressCodeButton>();
                dressCode.button = Ref<GameObject>(show.GetGameObject());
                // Relies on `CaptionedButton` making the caption its first child, with a `Label`
                // on it; the pointer is dereferenced at once, so a change to that layout must be
                // followed here.
                dressCode.title = Ref<Label>(*show.GetGameObject().GetTransform().GetChild(0).GetGameObject().GetComponent<Label>());
                show.GetGameObject().SetActive(false);
                message_.dressCodeButton = Ref<DressCodeButton>(dressCode);
            }
            // Only the popup is switched off. The view goes on the root, which stays active, so it
            // can be running while its popup is hidden.
            popup.GetGameObject().SetActive(false);

            auto& view = root.AddComponent<HintView>();
            view.hintType = type;
            view.simpleMessage = Ref<SimpleMessage>(message_);
        }));
}

// Meant to run once for a bar: nothing checks for pieces already there, so a second call would add
// duplicates. A missing place is skipped without an error, and its pieces are not made.
void TopBarTemplates::Populate(RectTransform& topBar, RectTransform& hints)
{
    if (auto* place = ChildNamed(topBar, "UndoRedoPlace"))
    {
        Object::Instantiate(Exit(), place);
        Object::Instantiate(ClothesPanel::BonusesTemplates::Story(), place);
    }
    // The bonus sliders hang under the bar's left end, beside the model.
    auto& bonuses = static_cast<RectTransform&>(
        Object::Instantiate(ClothesPanel::BonusesTemplates::Panel(), &topBar).GetTransform());
    // Replaces the panel's own layout. Anchored to the bar's bottom left corner with its pivot at
    // the top left, it starts 16 below the bar and, being 110 high, ends 126 below it.
    bonuses.SetAnchorMin({0.0f, 0.0f});
    bonuses.SetAnchorMax({0.0f, 0.0f});
    bonuses.SetPivot({0.0f, 1.0f});
    bonuses.SetSizeDelta({400.0f, 110.0f});
    bonuses.SetAnchoredPosition({16.0f, -16.0f});
    if (auto* place = ChildNamed(topBar, "DressCodePlace"))
        DressCode::DressCodeTemplates::Populate(*place);
    if (auto* place = ChildNamed(topBar, "CurrencyBarPlace"))
        Object::Instantiate(Tuck(), place);
    if (auto* place = ChildNamed(topBar, "CheckerPlace"))
        Object::Instantiate(Checker(), place);
    // A new hint type must be added to this list as well as to `HintName`, or it gets no card.
    for (HintType type : {HintType::DressUpIssue, HintType::NotEnoughGlamPoints, HintType::CannotGlamUp, HintType::GlamHint})
        Object::Instantiate(Hint(type), &hints);
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::TopBar
