#include "Views/ChallengeScreen/Streaks/StreakTemplates.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Views/Common/TemplateParts.h"

namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks
{

using namespace Platform::Engine;
using namespace Common::TemplateParts;

namespace
{

const Color Backdrop{0.16f, 0.07f, 0.2f, 0.85f};
const Color Panel{0.98f, 0.9f, 0.94f, 1.0f};
const Color Accent{0.86f, 0.25f, 0.52f, 1.0f};
const Color Ink{0.3f, 0.12f, 0.25f, 1.0f};
const Color Ember{0.95f, 0.45f, 0.2f, 1.0f};

} // namespace

TypedTemplate<Dialogs::BrokenStreakDialog> StreakTemplates::BrokenDialog()
{
    return TypedTemplate<Dialogs::BrokenStreakDialog>(Template::WithTransform<RectTransform>(
        "BrokenStreakDialog",
        [](GameObject& root)
        {
            RectTransform& rect = Stretch(RectOf(root));
            auto& group = root.AddComponent<CanvasGroup>();
            Fill(rect, Backdrop, true);
            RectTransform& panel = Place(Child("Panel", rect), {0.5f, 0.5f}, {900.0f, 900.0f}, {0.0f, 0.0f});
            Fill(panel, Panel, true);
            RectTransform& flame = Place(Child("BrokenFlame", panel), {0.5f, 1.0f}, {180.0f, 180.0f}, {0.0f, -110.0f});
            Fill(flame, Ember);
            flame.SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
            RectTransform& crack = Place(Child("Crack", flame), {0.5f, 0.5f}, {24.0f, 230.0f}, {0.0f, 0.0f});
            Fill(crack, Panel);
            Text(Place(Child("Title", panel), {0.5f, 1.0f}, {800.0f, 100.0f}, {0.0f, -360.0f}), 68.0f, Ink)
                .SetText("Your streak is broken");
            Text(Place(Child("Message", panel), {0.5f, 1.0f}, {780.0f, 200.0f}, {0.0f, -470.0f}), 44.0f, Ink)
                .SetText("Submit a look to a challenge to start a new one.");
            Button& ok = CaptionedButton("OkButton", panel, {0.5f, 0.0f}, {420.0f, 120.0f}, {0.0f, 70.0f}, "OK", Accent,
                                         56.0f);
            RectTransform& blocker = Stretch(Child("Blocker", rect));
            Fill(blocker, {0.0f, 0.0f, 0.0f, 0.0f}, true);
            blocker.GetGameObject().SetActive(false);

            auto& dialog = root.AddComponent<Dialogs::BrokenStreakDialog>();
            dialog.closeButton = Ref<Button>(ok);
            dialog.blocker = Ref<GameObject>(blocker.GetGameObject());
            dialog.showAnimation = Ref<Common::Tweeners::TweenGroup>(FadeGroup("Show", rect, group, 0.0f, 1.0f, FadeSeconds));
            dialog.hideAnimation = Ref<Common::Tweeners::TweenGroup>(FadeGroup("Hide", rect, group, 1.0f, 0.0f, FadeSeconds));
        }));
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks
