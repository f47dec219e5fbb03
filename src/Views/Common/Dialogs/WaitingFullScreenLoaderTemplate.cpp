/*
 * Builds the loader's object tree in code and wires the component to it. The function handed to
 * the template receives the root, dresses it as the backdrop, hangs the shapes and the tween
 * object under it, and adds the loader component once those parts exist, since it refers to them.
 * The fade drives the root's canvas group, so the backdrop and the shapes appear together.
 */
#include "Views/Common/Dialogs/WaitingFullScreenLoaderTemplate.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Views/Common/Tweeners/CanvasFadeTweener.h"
#include "Views/Common/Tweeners/TweenGroup.h"

namespace Drapo::PresentationLayer::Views::Common::Dialogs
{

using namespace Platform::Engine;

namespace
{

// Makes the rect follow its parent's: the anchors sit on opposite corners, and a zero size delta
// adds nothing to the span between them.
RectTransform& Stretch(RectTransform& rect)
{
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    return rect;
}

Image& Shape(const char* name, Transform& parent, float size, Color color)
{
    GameObject& object = GameObject::CreateWithTransform<RectTransform>(name, &parent);
    static_cast<RectTransform&>(object.GetTransform()).SetSizeDelta({size, size});
    auto& image = object.AddComponent<Image>();
    image.SetColor(color);
    // Keeps the shapes out of hit testing, so a tap on them falls to the backdrop.
    image.SetRaycastTarget(false);
    return image;
}

} // namespace

TypedTemplate<WaitingFullScreenLoader> WaitingFullScreenLoaderTemplate::Create()
{
    return TypedTemplate<WaitingFullScreenLoader>(Template::WithTransform<RectTransform>(
        "WaitingFullScreenLoader",
        [](GameObject& root)
        {
            Stretch(static_cast<RectTransform&>(root.GetTransform()));
            auto& group = root.AddComponent<CanvasGroup>();
            root.AddComponent<Image>().SetColor({0.0f, 0.0f, 0.0f, 0.6f});

            Image& circle = Shape("Circle", root.GetTransform(), 260.0f, {1.0f, 1.0f, 1.0f, 0.35f});
            Image& outer = Shape("Outer", root.GetTransform(), 120.0f, Color::White());
            // Stands the square on its corner: a side of 120 then spans about 170 (120 × 1.414),
            // within the circle's 260. The inner shape is this one's child and turns with it.
            outer.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
            Image& inner = Shape("Inner", outer.GetTransform(), 60.0f, Color::White());

            GameObject& tweens =
                GameObject::CreateWithTransform<RectTransform>("ShowTween", &root.GetTransform());
            auto& fade = tweens.AddComponent<Tweeners::CanvasFadeTweener>();
            fade.target = Ref<CanvasGroup>(group);
            fade.startFade = 0.0f;
            fade.destinationFade = 1.0f;
            fade.tweenTime = FadeInSeconds;
            auto& showTween = tweens.AddComponent<Tweeners::TweenGroup>();

            auto& loader = root.AddComponent<WaitingFullScreenLoader>();
            loader.ignoreNavigation = true;
            loader.inner = Ref<Image>(inner);
            loader.outer = Ref<Image>(outer);
            loader.circle = Ref<RectTransform>(static_cast<RectTransform&>(circle.GetTransform()));
            loader.showTween = Ref<Tweeners::TweenGroup>(showTween);
            showTween.OnValidate();
        }));
}

} // namespace Drapo::PresentationLayer::Views::Common::Dialogs
