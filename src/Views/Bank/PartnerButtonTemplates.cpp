/*
 * Each of the three methods pairs a template name with a callback that fills in a root object: it
 * paints a button, captions it through a localization key, adds the partner's view and hands that
 * view a reference to the button. The survey button is painted on the root itself, while the other
 * two sit on a child of a root of the same size.
 */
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
constexpr Color Violet{0.45f, 0.3f, 0.78f, 1.0f};
constexpr Color Amber{0.93f, 0.6f, 0.18f, 1.0f};

// `rect` painted as one button whose caption is the key's text.
Button& PartnerButton(RectTransform& rect, const char* key, Color color)
{
    Place(rect, {0.5f, 0.5f}, PartnerButtonTemplates::ButtonSize, {});
    Fill(rect, color, true);
    Button& button = rect.GetGameObject().AddComponent<Button>();
    // The label gets no text here; only the key is set, on a localization component that shares
    // the caption's object.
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
            // Button and view share the root object, so deactivating the button's object would
            // deactivate the view too.
            Button& button = PartnerButton(RectOf(root), SurveyKey, Teal);
            auto& view = root.AddComponent<TapResearchButtonView>();
            view.analyticsPlacementName = "FreeGems";
            view.button = Ref<Button>(button);
        }));
}

TypedTemplate<TapJoyView> PartnerButtonTemplates::TapJoyButton()
{
    return TypedTemplate<TapJoyView>(Template::WithTransform<RectTransform>(
        "TapJoyButton",
        [](GameObject& root)
        {
            // The view stays on the root and the button goes on a child, so the child can be
            // switched off while the view's object stays active.
            Place(RectOf(root), {0.5f, 0.5f}, ButtonSize, {});
            Button& button = PartnerButton(Child("TapJoySelectButton", RectOf(root)), OfferWallKey, Violet);
            auto& view = root.AddComponent<TapJoyView>();
            view.place = "FreeGems";
            view.selectButton = Ref<Button>(button);
        }));
}

TypedTemplate<ZUDAMarketplaceButtonView> PartnerButtonTemplates::ZUDAMarketplaceButton()
{
    return TypedTemplate<ZUDAMarketplaceButtonView>(Template::WithTransform<RectTransform>(
        "ZUDAMarketplaceButton",
        [](GameObject& root)
        {
            Place(RectOf(root), {0.5f, 0.5f}, ButtonSize, {});
            Button& button = PartnerButton(Child("ZUDAMarketplaceSelectButton", RectOf(root)), MarketplaceKey, Amber);
            auto& view = root.AddComponent<ZUDAMarketplaceButtonView>();
            view.place = "FreeGems";
            view.selectButton = Ref<Button>(button);
        }));
}

} // namespace Drapo::PresentationLayer::Views::Bank
