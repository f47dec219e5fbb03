/*
 * Assembles the splash's object tree in code and hands its widgets to the SplashDialog component.
 * Small helpers make a rectangle, paint it or give it text, and Build nests them: root, cover,
 * then the tip, bar, button and version on the cover. The references are filled in last, before
 * the splash is returned to be injected.
 */
#include "Views/Loading/SplashDialogBuilder.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectTransform.h"

namespace Drapo::PresentationLayer::Views::Loading
{

using namespace Platform::Engine;

namespace
{

// With a zero size delta the rectangle spans exactly its anchors, as fractions of the parent:
// {0.1, 0.3} to {0.9, 0.32} is 80% of the width and 2% of the height.
RectTransform& MakeRect(const char* name, Transform& parent, Vector2 anchorMin, Vector2 anchorMax)
{
    auto& rect =
        static_cast<RectTransform&>(GameObject::CreateWithTransform<RectTransform>(name, &parent).GetTransform());
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetSizeDelta({0.0f, 0.0f});
    return rect;
}

// Taps pass through unless asked for, so decoration never takes a press meant for the button.
Image& Paint(RectTransform& rect, Color color, bool catchesTaps = false)
{
    auto& image = rect.GetGameObject().AddComponent<Image>();
    image.SetColor(color);
    image.SetRaycastTarget(catchesTaps);
    return image;
}

Label& Text(RectTransform& rect, float size)
{
    auto& text = rect.GetGameObject().AddComponent<Label>();
    text.SetFontSize(size);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetColor(Color::White());
    return text;
}

} // namespace

SplashDialog& SplashDialogBuilder::Build(Transform& canvas)
{
    RectTransform& root = MakeRect("SplashDialog", canvas, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto& splash = root.GetGameObject().AddComponent<SplashDialog>();

    RectTransform& cover = MakeRect("Block", root, {0.0f, 0.0f}, {1.0f, 1.0f});
    Paint(cover, {0.98f, 0.86f, 0.9f, 1.0f}, true); // the cover takes every tap behind it

    RectTransform& tip = MakeRect("Tip", cover, {0.08f, 0.34f}, {0.92f, 0.42f});
    Label& tipText = Text(tip, 48.0f);
    tipText.SetColor({0.3f, 0.12f, 0.25f, 1.0f});
    tipText.SetWordWrapping(true);

    RectTransform& bar = MakeRect("Progress", cover, {0.1f, 0.3f}, {0.9f, 0.32f});
    Paint(bar, {0.85f, 0.7f, 0.78f, 1.0f});
    RectTransform& area = MakeRect("FillArea", bar, {0.0f, 0.0f}, {1.0f, 1.0f});
    // Both x anchors are 0, so the fill starts with no width; the slider stretches it as the value
    // grows.
    RectTransform& fill = MakeRect("Fill", area, {0.0f, 0.0f}, {0.0f, 1.0f});
    Paint(fill, {0.86f, 0.25f, 0.52f, 1.0f});
    auto& slider = bar.GetGameObject().AddComponent<Slider>();
    // The bar only shows progress: a drag by the player must not move it.
    slider.SetInteractable(false);
    slider.SetFillRect(&fill);
    // Must match the end value of the fill tween in SplashDialog, or a finished fill would not
    // meet the end of the bar.
    slider.SetMaxValue(SplashDialog::BarMaximum);

    RectTransform& button = MakeRect("ContactUsButton", cover, {0.3f, 0.2f}, {0.7f, 0.25f});
    Paint(button, {0.86f, 0.25f, 0.52f, 1.0f}, true);
    auto& contact = button.GetGameObject().AddComponent<Button>();
    Text(MakeRect("Label", button, {0.0f, 0.0f}, {1.0f, 1.0f}), 44.0f).SetText("Support");

    RectTransform& version = MakeRect("Version", cover, {0.0f, 0.02f}, {1.0f, 0.05f});
    Label& versionText = Text(version, 36.0f);
    versionText.SetColor({0.3f, 0.12f, 0.25f, 1.0f});

    splash.block = Ref<GameObject>(cover.GetGameObject());
    splash.progress = Ref<Slider>(slider);
    splash.label = Ref<Label>(tipText);
    splash.contactUsButton = Ref<Button>(contact);
    splash.versionLabel = Ref<Label>(versionText);
    // Only the cover is hidden. The splash component sits on the root, which stays active so that
    // it can start, subscribe and later show the cover.
    cover.GetGameObject().SetActive(false);
    return splash;
}

} // namespace Drapo::PresentationLayer::Views::Loading
