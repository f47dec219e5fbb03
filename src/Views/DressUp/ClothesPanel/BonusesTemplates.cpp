/*
 * Builds three templates in code: the panel with its two bonus sliders and "?" button, the dialog
 * that explains the bonuses, and the pair of story buttons. Each one wraps a function that fills a
 * fresh root object: it lays out the children first, then adds the view component and hands it
 * references to those children. The views do the rest at run time, so the references set here, and
 * their order in the slider list, are what connect layout and behaviour.
 */
#include "Views/DressUp/ClothesPanel/BonusesTemplates.h"

#include "Platform/Engine/UI/Slider.h"
#include "Views/Common/TemplateParts.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::ClothesPanel
{

using namespace Platform::Engine;
using namespace Common::TemplateParts;
using ::Drapo::DressUp::Views::Story::StoryView;
using ::Drapo::PresentationLayer::Views::DressUp::Dialogs::Bonuses::BonusesDialog;

namespace
{

constexpr Color Ink{0.3f, 0.12f, 0.25f, 1.0f};
constexpr Color Plum{0.36f, 0.22f, 0.31f, 1.0f};
constexpr Color Accent{0.86f, 0.25f, 0.52f, 1.0f};
constexpr Color Track{0.86f, 0.78f, 0.83f, 1.0f};
constexpr Color Card{1.0f, 0.93f, 0.96f, 1.0f};

// Makes a caption with a slider to its right and returns the slider. The track hangs under the
// label, so `y` places both; the fill is a separate rectangle that the slider sizes by its value.
Slider& BonusSlider(const char* name, RectTransform& parent, float y, const char* caption, Color color)
{
    Label& label = Text(Place(Child(name, parent), {0.0f, 1.0f}, {150.0f, 44.0f}, {14.0f, y}), 30.0f, Color::White(),
                        TextAnchor::MiddleLeft);
    label.SetText(caption);
    label.SetWordWrapping(false);
    // The offset of 150 equals the label's width, so the track begins where the caption's box
    // ends.
    RectTransform& track = Place(Child("Slider", label.GetRectTransform()), {0.0f, 0.5f}, {150.0f, 18.0f}, {150.0f, 0.0f});
    Fill(track, Track);
    RectTransform& fill = Child("Fill", Stretch(Child("FillArea", track)));
    // Both x anchors at 0 and no extra size give the fill zero width over the track's full height,
    // until the slider takes it over through SetFillRect.
    fill.SetAnchorMin({0.0f, 0.0f});
    fill.SetAnchorMax({0.0f, 1.0f});
    fill.SetSizeDelta({0.0f, 0.0f});
    Fill(fill, color);
    auto& slider = track.GetGameObject().AddComponent<Slider>();
    // For display only: the value comes from the panel's tweens, not from the player's finger.
    slider.SetInteractable(false);
    slider.SetFillRect(&fill);
    return slider;
}

} // namespace

TypedTemplate<BonusesPanel> BonusesTemplates::Panel()
{
    return TypedTemplate<BonusesPanel>(Template::WithTransform<RectTransform>(
        "Bonuses",
        [](GameObject& root)
        {
            RectTransform& rect = RectOf(root);
            Fill(rect, {Plum.r, Plum.g, Plum.b, 0.85f});
            Slider& season = BonusSlider("Season", rect, -10.0f, "Season", Accent);
            Slider& unworn = BonusSlider("Unworn", rect, -58.0f, "Unworn", {0.95f, 0.7f, 0.2f, 1.0f});
            Button& info = CaptionedButton("Info", rect, {1.0f, 0.5f}, {56.0f, 56.0f}, {-10.0f, 0.0f}, "?", Accent, 36.0f);

            auto& panel = root.AddComponent<BonusesPanel>();
            // Slider 0 is season and slider 1 is unworn. BonusesPanel matches bonuses by index, so
            // swapping these would show each value under the other caption.
            panel.bonusesSliders = {Ref<Slider>(season), Ref<Slider>(unworn)};
            auto& button = root.AddComponent<BonusButton>();
            // The component sits on the root, not on the "?" button itself, and so needs this
            // reference to find it.
            button.bonusButton = Ref<Button>(info);
        }));
}

TypedTemplate<BonusesDialog> BonusesTemplates::Dialog()
{
    return TypedTemplate<BonusesDialog>(Template::WithTransform<RectTransform>(
        "BonusesDialog",
        [](GameObject& root)
        {
            // Hidden below the screen's bottom edge; the slide brings it up by its height.
            RectTransform& rect = RectOf(root);
            rect.SetAnchorMin({0.0f, 0.0f});
            rect.SetAnchorMax({1.0f, 0.0f});
            // A pivot at the top edge, on the parent's bottom edge, puts the dialog from -900 to 0
            // before the slide.
            rect.SetPivot({0.5f, 1.0f});
            rect.SetSizeDelta({0.0f, 900.0f});
            RectTransform& fade = Stretch(Child("Fade", rect));
            // The fade is the dialog's child and rises with it, so it has to be taller than the
            // dialog: 4 times 900 is 3600 units from the dialog's bottom, 2700 of them above the
            // card.
            fade.SetAnchorMax({1.0f, 4.0f});
            Fill(fade, {0.0f, 0.0f, 0.0f, 0.5f}, true);
            // BonusesDialog::Show switches it on and the hide sequence switches it off.
            fade.GetGameObject().SetActive(false);
            RectTransform& card = Stretch(Child("Card", rect));
            Fill(card, Card, true);
            Label& title = Text(Place(Child("Title", card), {0.5f, 1.0f}, {1000.0f, 100.0f}, {0.0f, -40.0f}), 56.0f, Ink);
            title.SetText("Score bonuses");
            Label& season = Text(Place(Child("Season", card), {0.5f, 1.0f}, {1000.0f, 220.0f}, {0.0f, -170.0f}), 40.0f, Ink,
                                 TextAnchor::UpperLeft);
            season.SetText("Season bonus: up to 40% more score for a look that wears clothes.");
            Label& unworn = Text(Place(Child("Unworn", card), {0.5f, 1.0f}, {1000.0f, 220.0f}, {0.0f, -400.0f}), 40.0f, Ink,
                                 TextAnchor::UpperLeft);
            unworn.SetText("Unworn bonus: up to 60% more score for clothes you have not worn in a look before.");
            Button& close = CaptionedButton("Close", card, {0.5f, 0.0f}, {360.0f, 110.0f}, {0.0f, 60.0f}, "OK", Accent);

            auto& dialog = root.AddComponent<BonusesDialog>();
            dialog.fade = Ref<GameObject>(fade.GetGameObject());
            // The listener holds the dialog by reference; AddTo ends it together with the dialog,
            // so the reference does not outlive its object.
            close.OnClick().AddListener([&dialog] { dialog.Hide(); }).AddTo(dialog);
        }));
}

TypedTemplate<StoryView> BonusesTemplates::Story()
{
    return TypedTemplate<StoryView>(Template::WithTransform<RectTransform>(
        "Story",
        [](GameObject& root)
        {
            // At 230 wide, with a 100 wide button at each side, 30 units stay free between the
            // two.
            RectTransform& rect = Place(RectOf(root), {0.0f, 0.0f}, {230.0f, 90.0f}, {16.0f, 12.0f});
            Button& prev = CaptionedButton("Prev", rect, {0.0f, 0.5f}, {100.0f, 86.0f}, {0.0f, 0.0f}, "<<", Plum, 40.0f);
            Button& next = CaptionedButton("Next", rect, {1.0f, 0.5f}, {100.0f, 86.0f}, {0.0f, 0.0f}, ">>", Plum, 40.0f);
            auto& view = root.AddComponent<StoryView>();
            view.prev = Ref<Button>(prev);
            view.next = Ref<Button>(next);
        }));
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::ClothesPanel
