/*
 * Describes the start-up scene as a build callback that creates a canvas, a backdrop and a
 * progress bar. The bar's slider is then handed to a SceneProgressLoader on the canvas, which
 * moves it and loads the next scene.
 */
#include "Views/Loading/StartUpScene.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Slider.h"
#include "Views/Loading/SceneProgressLoader.h"

namespace Drapo::PresentationLayer::Views::Loading
{

using namespace Platform::Engine;

namespace
{

// The parent is a pointer because the canvas root is held as a plain Transform. The zero size
// delta makes the rectangle fill exactly the space between its anchors.
RectTransform& MakeRect(const char* name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax)
{
    auto& rect = static_cast<RectTransform&>(GameObject::CreateWithTransform<RectTransform>(name, parent).GetTransform());
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetSizeDelta({0.0f, 0.0f});
    return rect;
}

Image& Fill(RectTransform& rect, Color color)
{
    auto& image = rect.GetGameObject().AddComponent<Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

} // namespace

SceneSetup StartUpScene::Setup()
{
    SceneSetup setup;
    // Setup creates no objects itself; they come into being when this callback runs. It captures
    // nothing, so it can outlive the call to Setup.
    setup.build = [](Scene&, Platform::DI::DiContainer&)
    {
        GameObject& canvasObject = GameObject::CreateWithTransform<RectTransform>("StartUpCanvas");
        canvasObject.AddComponent<Canvas>();
        Transform* root = &canvasObject.GetTransform();
        Fill(MakeRect("Backdrop", root, {0.0f, 0.0f}, {1.0f, 1.0f}), {0.13f, 0.09f, 0.16f, 1.0f});

        RectTransform& bar = MakeRect(BarName, root, {0.1f, 0.3f}, {0.9f, 0.32f});
        Fill(bar, {0.35f, 0.3f, 0.4f, 1.0f});
        RectTransform& area = MakeRect("FillArea", &bar, {0.0f, 0.0f}, {1.0f, 1.0f});
        // Starts with no width, as both x anchors are 0; the slider widens it with its value.
        RectTransform& fill = MakeRect("Fill", &area, {0.0f, 0.0f}, {0.0f, 1.0f});
        Fill(fill, {0.93f, 0.36f, 0.62f, 1.0f});

        auto& slider = bar.GetGameObject().AddComponent<Slider>();
        slider.SetInteractable(false);
        slider.SetFillRect(&fill);

        auto& loader = canvasObject.AddComponent<SceneProgressLoader>();
        // The index has to be set before the loader starts, since its start begins the load.
        loader.loadingSceneIndex = 0;
        loader.progress = Ref<Slider>(slider);
    };
    return setup;
}

} // namespace Drapo::PresentationLayer::Views::Loading
