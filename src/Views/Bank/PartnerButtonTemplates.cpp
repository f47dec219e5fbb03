#include "Views/Bank/PartnerButtonTemplates.h"

#include "Services/Localization/LocalizationUIComponent.h"
#include "Views/Common/TemplateParts.h"

namespace Drapo::PresentationLayer::Views::Bank
{

using namespace Platform::Engine;
using namespace Common::TemplateParts;

namespace
{

constexpr Color Teal{0.16f, 0.62f, 0.58f, 1.0f};

// The whole root is one painted button whose caption is the key's text.
Button& PartnerButton(GameObject& root, const char* key, Color color)
{
    RectTransform& rect = Place(RectOf(root), {0.5f, 0.5f}, PartnerButtonTemplates::ButtonSize, {});
    Fill(rect, color, true);
    Button& button = root.AddComponent<Button>();
    Text(Stretch(Child("Caption", rect)), 40.0f).GetGameObject().AddComponent<::Framework::Localization::LocalizationUIComponent>().key =
        key;
    return button;
}

} // namespace

TypedTemplate<TapResearchButtonView> PartnerButtonTemplates::TapResearchButton()
{
    return TypedTemplate<TapResearchButtonView>(Template::WithTransform<RectTransform>(
        "TapResearchButton",
        [](GameObject& root)
        {
            Button& button = PartnerButton(root, SurveyKey, Teal);
            auto& view = root.AddComponent<TapResearchButtonView>();
            view.analyticsPlacementName = "FreeGems";
            view.button = Ref<Button>(button);
        }));
}

} // namespace Drapo::PresentationLayer::Views::Bank
