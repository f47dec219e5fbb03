/*
 * Builds the daily gift button's object tree and hands references to its parts to the view on the
 * root. The texts of both looks are made up front and share the same two places, so the view
 * changes look by switching objects on and off instead of moving or rewriting them. Colours that
 * depend on the look are left to the view.
 */
#include "Views/Bank/DailyGift/DailyGiftTemplates.h"

#include "Platform/Engine/GameObject.h"
#include "Views/Common/TemplateParts.h"

namespace Drapo::PresentationLayer::Views::Bank::Views::DailyGift
{

using namespace Platform::Engine;
using namespace Common::TemplateParts;

namespace
{

const Color Ink{1.0f, 1.0f, 1.0f, 1.0f};
const Color GiftBox{0.98f, 0.86f, 0.42f, 1.0f};
const Color Ribbon{0.86f, 0.25f, 0.52f, 1.0f};

// Adds one left-aligned text line to `parent`, anchored to the middle of its left edge, with `y`
// raising or lowering it from there. The returned label is owned by its game object, so callers
// keep it only to style it and wire it up.
Label& Line(const char* name, RectTransform& parent, float y, float size, const char* text)
{
    Label& label = Text(Place(Child(name, parent), {0.0f, 0.5f}, {700.0f, 80.0f}, {250.0f, y}), size, Ink,
                        TextAnchor::MiddleLeft);
    label.SetText(text);
    return label;
}

} // namespace

TypedTemplate<DailyGiftView> DailyGiftTemplates::Button()
{
    return TypedTemplate<DailyGiftView>(Template::WithTransform<RectTransform>(
        "DailyGiftButton",
        [](GameObject& root)
        {
            RectTransform& rect = RectOf(root);
            // With both anchors on one point the size delta is the whole size, 1000 by 200, and
            // the pivot at the top makes the anchored position that of the top edge.
            rect.SetAnchorMin({0.5f, 1.0f});
            rect.SetAnchorMax({0.5f, 1.0f});
            rect.SetPivot({0.5f, 1.0f});
            rect.SetSizeDelta(ButtonSize);
            // The waves: a frame around the face, in the boosted colour while claimable.
            RectTransform& wavesRect = Stretch(Child("Waves", rect));
            // White is only a starting value: the view tints the waves in the claim look and the
            // face in both looks.
            Image& waves = Fill(wavesRect, {1.0f, 1.0f, 1.0f, 1.0f});
            RectTransform& face = Stretch(Child("Face", rect));
            // The inset leaves a rim of 12 units on each side for the waves, making the face 976
            // by 176.
            face.SetOffsetMin({12.0f, 12.0f});
            face.SetOffsetMax({-12.0f, -12.0f});
            Image& image = Fill(face, {1.0f, 1.0f, 1.0f, 1.0f}, true);
            auto& tap = root.AddComponent<Platform::Engine::Button>();

            RectTransform& gift = Place(Child("Gift", face), {0.0f, 0.5f}, {140.0f, 140.0f}, {110.0f, 0.0f});
            Image& box = Fill(gift, GiftBox);
            RectTransform& bow = Place(Child("Bow", gift), {0.5f, 1.0f}, {90.0f, 50.0f}, {0.0f, 30.0f});
            Fill(bow, Ribbon);
            Fill(Place(Child("Ribbon", gift), {0.5f, 0.5f}, {30.0f, 140.0f}, {0.0f, 0.0f}), Ribbon);

            Label& claim = Line("ClaimLabel", face, 40.0f, 60.0f, "Daily gift");
            claim.SetFontStyle(FontStyle::Bold);
            Label& ready = Line("ReadyLabel", face, -40.0f, 48.0f, "Claim now!");
            // Same height and size as the claim line, so only one of the two may be shown at a
            // time; the timer and ready lines pair up likewise.
            Label& counter = Line("CounterLabel", face, 40.0f, 60.0f, "Daily gift");
            counter.SetFontStyle(FontStyle::Bold);
            Label& timer = Line("TimerLabel", face, -40.0f, 48.0f, "");
            // The localizer does not stand alone: `DailyGiftView::Tick` gives it the time and
            // copies its text to the label.
            auto& localizer = timer.GetGameObject().AddComponent<::Drapo::Common::Installers::Localization::Localizer>();
            localizer.key = CounterKey;

            auto& activation = gift.GetGameObject().AddComponent<ActivationImage>();
            // The waves are switched together with the bow, which is why the view's counter look
            // does not recolour them.
            activation.onlyActiveObjects = {Ref<GameObject>(bow.GetGameObject()), Ref<GameObject>(wavesRect.GetGameObject())};
            activation.activeGraphics = {Ref<Graphic>(box)};

            auto& view = root.AddComponent<DailyGiftView>();
            view.claimLabel = Ref<Label>(claim);
            view.readyLabel = Ref<Label>(ready);
            view.counterLabel = Ref<Label>(counter);
            view.timerLabel = Ref<Label>(timer);
            view.counterLocalizer = Ref<::Drapo::Common::Installers::Localization::Localizer>(localizer);
            view.button = Ref<Platform::Engine::Button>(tap);
            view.buttonImage = Ref<Image>(image);
            view.waves = Ref<Graphic>(waves);
            view.activationImage = Ref<ActivationImage>(activation);
            // The counter look until the presenter's first refresh.
            counter.GetGameObject().SetActive(false);
            timer.GetGameObject().SetActive(false);
        }));
}

} // namespace Drapo::PresentationLayer::Views::Bank::Views::DailyGift
