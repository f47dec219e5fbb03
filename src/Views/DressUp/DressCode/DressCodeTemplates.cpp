/*
 * Builds the dress-code widgets in code: the total pill with its blinker, one condition row, the
 * list that stacks rows, and the glam points bar. Each template's lambda creates the graphics
 * first and then adds the view, which gets references to them. `Populate` puts just the pill and
 * the bar into a given place; the list and its rows are separate templates. The row relies on the
 * list's layout group for its width and height, so sizing changes have to be made with both in
 * mind.
 */
#include "Views/DressUp/DressCode/DressCodeTemplates.h"

#include "Platform/Engine/Object.h"
#include "Platform/Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Platform/Engine/UI/LayoutElement.h"
#include "Platform/Engine/UI/Slider.h"
#include "Views/Common/Icons.h"
#include "Views/Common/TemplateParts.h"
#include "Views/Common/Tweeners/ColorTweener.h"
#include "Views/Tutorial/Microonboarding/MicroonboardingTemplates.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::DressCode
{

using namespace Platform::Engine;
using namespace Common::TemplateParts;
using ::Drapo::DressUp::Views::DressCode::DressCodeItemView;
using ::Drapo::DressUp::Views::DressCode::DressCodeTotalView;
using ::Drapo::DressUp::Views::DressCode::DressCodeView;
using GlamPoints::GlamPointsView;
using GlamPoints::ProgressBarView;

namespace
{

constexpr Color Ink{0.3f, 0.12f, 0.25f, 1.0f};
// Used as the pill's fill, as the blink's start colour and as the blinker's initial colour. The
// three have to agree, or the pill would jump in colour when a blink starts or ends.
constexpr Color Pill{0.36f, 0.22f, 0.31f, 1.0f};
constexpr Color Blink{0.86f, 0.25f, 0.52f, 1.0f};
constexpr Color Done{0.3f, 0.62f, 0.42f, 1.0f};
constexpr Color Row{1.0f, 0.93f, 0.96f, 1.0f};
constexpr Color Track{0.86f, 0.78f, 0.83f, 1.0f};
constexpr Color GlamFill{0.95f, 0.7f, 0.2f, 1.0f};

} // namespace

TypedTemplate<DressCodeTotalView> DressCodeTemplates::Total()
{
    return TypedTemplate<DressCodeTotalView>(Template::WithTransform<RectTransform>(
        "DressCodeTotal",
        [](GameObject& root)
        {
            RectTransform& rect = Place(RectOf(root), {0.5f, 1.0f}, {240.0f, 86.0f}, {0.0f, -18.0f});
            Image& pill = Fill(rect, Pill, true);
            auto& button = root.AddComponent<Button>();
            button.SetTargetGraphic(&pill);
            Image& icon = Fill(Place(Child("Icon", rect), {0.0f, 0.5f}, {52.0f, 52.0f}, {16.0f, 0.0f}), Color::White());
            icon.SetSprite(Common::Icons::Hanger());
            // The icon ends at 16 + 52 = 68 and the text box starts at 240 - 12 - 160 = 68, so the
            // two fill the pill without overlapping. A wider text box would run under the icon.
            Label& text = Text(Place(Child("Text", rect), {1.0f, 0.5f}, {160.0f, 80.0f}, {-12.0f, 0.0f}), 42.0f);
            text.SetWordWrapping(false);

            auto& view = root.AddComponent<DressCodeTotalView>();
            view.openDressCode = Ref<Button>(button);
            view.text = Ref<Label>(text);

            // The blinker: at every look change while the dress code is incomplete the pill blinks
            // in the accent colour; once it is complete it turns green.
            auto& blinkObject = GameObject::CreateWithTransform<RectTransform>("Blinker", &rect);
            auto& tween = blinkObject.AddComponent<Common::Tweeners::ColorTweener>();
            // The tween sits on the child object but colours the pill on the root.
            tween.target = Ref<Graphic>(pill);
            tween.fromInitColor = true;
            tween.customInitColor = Pill;
            tween.destinationColor = Blink;
            // Two blinks, back to the pill's colour at the end.
            tween.tweenTime = 2.0f;
            // Over 2 seconds the colour peaks at 0.5 s and 1.5 s and is back at the start at 1 s
            // and 2 s. The last key has to be 0, otherwise the pill would be left tinted.
            tween.easingCurve = AnimationCurve(
                {{0.0f, 0.0f}, {0.25f, 1.0f}, {0.5f, 0.0f}, {0.75f, 1.0f}, {1.0f, 0.0f}});
            auto& group = blinkObject.AddComponent<Common::Tweeners::TweenGroup>();
            // The group is given no reference to the tween here, so this call has to come after
            // the tween has been added to the same object.
            group.OnValidate();
            auto& blinker = blinkObject.AddComponent<Blinker::DressCodeAnimationView>();
            blinker.graphics = {Ref<Graphic>(pill)};
            blinker.initColor = Pill;
            blinker.finishedColor = Done;
            blinker.tweenGroup = Ref<Common::Tweeners::TweenGroup>(group);
        }));
}

TypedTemplate<DressCodeItemView> DressCodeTemplates::Item()
{
    return TypedTemplate<DressCodeItemView>(Template::WithTransform<RectTransform>(
        "DressCodeItem",
        [](GameObject& root)
        {
            RectTransform& rect = RectOf(root);
            rect.SetSizeDelta({0.0f, RowHeight});
            // `List` lets its layout group control the children's height, and the group takes it
            // from this preferred height. The size delta above counts only where no such group
            // drives the row.
            root.AddComponent<LayoutElement>().SetPreferredHeight(RowHeight);
            Image& hit = Fill(rect, Row, true);
            auto& button = root.AddComponent<Button>();
            button.SetTargetGraphic(&hit);
            ::Drapo::PresentationLayer::Views::Tutorial::Microonboarding::MicroonboardingTemplates::CompleteOnClick(
                button, Shared::Models::Users::Bidirectional::OnboardingSteps::TutorialDressCodeSelect);
            RectTransform& back = Stretch(Child("Back", rect));
            Fill(back, {1.0f, 1.0f, 1.0f, 0.6f});
            Image& mark = Fill(Place(Child("Checkmark", rect), {0.0f, 0.5f}, {76.0f, 76.0f}, {30.0f, 0.0f}), Track);
            mark.SetSprite(Common::Icons::Disc());
            // A child of the disc, so it stays centred on it. The view gets both parts separately:
            // the disc as an image to colour, the tick as an object to switch.
            RectTransform& tick = Place(Child("Galka", mark.GetRectTransform()), {0.5f, 0.5f}, {52.0f, 52.0f}, {});
            Fill(tick, Color::White()).SetSprite(Common::Icons::Check());
            Label& label = Text(Stretch(Child("Label", rect)), 44.0f, Ink, TextAnchor::MiddleLeft);
            // The disc ends at 30 + 76 = 106, so an inset of 136 leaves a gap of 30 before the
            // text. Adjust it when the disc's size or offset changes.
            label.GetRectTransform().SetOffsetMin({136.0f, 0.0f});
            label.SetWordWrapping(false);

            auto& pulse = root.AddComponent<Common::Tweeners::BaseTweenSequence::BounceTween>();
            pulse.startScale = {1.04f, 1.04f, 1.0f};
            // Ends at the normal scale, so a finished bounce leaves the row at its laid out size.
            pulse.endScale = {1.0f, 1.0f, 1.0f};
            pulse.duration = 0.4f;
            pulse.tweenDelay = 0.2f;
            pulse.loopCount = -1;

            auto& view = root.AddComponent<DressCodeItemView>();
            view.label = Ref<Label>(label);
            view.checkmark = Ref<Image>(mark);
            view.galka = Ref<GameObject>(tick.GetGameObject());
            view.back = Ref<GameObject>(back.GetGameObject());
            view.button = Ref<Button>(button);
            view.pulseTween = Ref<Common::Tweeners::BaseTweenSequence::BounceTween>(pulse);
            view.finishedColor = Done;
            // The same colour the disc is filled with above, so a fresh row already looks
            // unfinished.
            view.notFinishedColor = Track;
        }));
}

TypedTemplate<DressCodeView> DressCodeTemplates::List()
{
    return TypedTemplate<DressCodeView>(Template::WithTransform<RectTransform>(
        "DressCodeList",
        [](GameObject& root)
        {
            RectTransform& rect = Stretch(RectOf(root));
            RectTransform& rows = Stretch(Child("Rows", rect));
            auto& layout = rows.GetGameObject().AddComponent<VerticalLayoutGroup>();
            // With the spacing below, n rows need 60 + n × `RowHeight` + (n - 1) × 16 in height;
            // three rows need 92 plus their own heights.
            layout.SetPadding({30, 30, 30, 30});
            layout.SetSpacing(16.0f);
            layout.SetChildControlWidth(true);
            layout.SetChildControlHeight(true);
            layout.SetChildForceExpandWidth(true);
            // Keeps rows at their preferred height; with expansion on, a short list would stretch
            // its rows to fill the whole area.
            layout.SetChildForceExpandHeight(false);
            auto& view = root.AddComponent<DressCodeView>();
            // The template holds no rows itself; this is the container for them.
            view.parent = Ref<Transform>(rows);
        }));
}

TypedTemplate<GlamPointsView> DressCodeTemplates::Glam()
{
    return TypedTemplate<GlamPointsView>(Template::WithTransform<RectTransform>(
        "GlamPoints",
        [](GameObject& root)
        {
            RectTransform& rect = Place(RectOf(root), {0.5f, 0.0f}, {240.0f, 90.0f}, {0.0f, 12.0f});
            // An invisible graphic over the full 240 by 90 area, so that the button reacts between
            // the label and the bar as well.
            Image& hit = Fill(rect, Color::Clear(), true);
            auto& button = root.AddComponent<Button>();
            button.SetTargetGraphic(&hit);

            RectTransform& barRect = Stretch(Child("Bar", rect));
            RectTransform& track = Place(Child("Slider", barRect), {0.5f, 0.0f}, {240.0f, 26.0f}, {0.0f, 4.0f});
            Fill(track, Track);
            RectTransform& area = Stretch(Child("FillArea", track));
            RectTransform& fill = Child("Fill", area);
            fill.SetAnchorMin({0.0f, 0.0f});
            // The slider moves the fill's right anchor with its value. Both x anchors at 0 and a
            // zero size delta make the bar start empty, with no leftover width at value 0.
            fill.SetAnchorMax({0.0f, 1.0f});
            fill.SetSizeDelta({0.0f, 0.0f});
            Fill(fill, GlamFill);
            auto& slider = track.GetGameObject().AddComponent<Slider>();
            // The slider only displays progress; dragging it must not change the value.
            slider.SetInteractable(false);
            slider.SetFillRect(&fill);
            // The label takes the upper 50 of the 90 units and the track spans 4 to 30 from the
            // bottom, which leaves 10 between them.
            Label& label = Text(Place(Child("Label", barRect), {0.5f, 1.0f}, {240.0f, 50.0f}, {0.0f, 0.0f}), 36.0f, Ink);
            label.SetWordWrapping(false);
            auto& bar = barRect.GetGameObject().AddComponent<ProgressBarView>();
            bar.slider = Ref<Slider>(slider);
            bar.label = Ref<Label>(label);

            auto& view = root.AddComponent<GlamPointsView>();
            view.progressBar = Ref<ProgressBarView>(bar);
            view.button = Ref<Button>(button);
        }));
}

// The pill hangs from the top edge and the bar stands on the bottom edge, so neither depends on
// the other's position. They stay apart if the place is at least 18 + 86 + 90 + 12 = 206 high.
// Each call adds another pair, so call it once per place.
void DressCodeTemplates::Populate(Transform& dressCodePlace)
{
    Object::Instantiate(Total(), &dressCodePlace);
    Object::Instantiate(Glam(), &dressCodePlace);
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::DressCode
