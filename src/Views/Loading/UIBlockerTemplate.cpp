/*
 * Makes the template whose callback stretches the root over its whole parent, then adds a clear
 * image and the blocker component.
 */
#include "Views/Loading/UIBlockerTemplate.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectTransform.h"

namespace Drapo::PresentationLayer::Views::Loading
{

using namespace Platform::Engine;

TypedTemplate<UIBlocker> UIBlockerTemplate::Create()
{
    return TypedTemplate<UIBlocker>(Template::WithTransform<RectTransform>(
        "UIBlocker",
        [](GameObject& root)
        {
            auto& rect = static_cast<RectTransform&>(root.GetTransform());
            rect.SetAnchorMin({0.0f, 0.0f});
            rect.SetAnchorMax({1.0f, 1.0f});
            rect.SetSizeDelta({0.0f, 0.0f});
            // Zero alpha hides the image but does not stop it from catching taps; without an image
            // there would be nothing for a tap to hit.
            root.AddComponent<Image>().SetColor({0.0f, 0.0f, 0.0f, 0.0f});
            root.AddComponent<UIBlocker>().ignoreNavigation = true;
        }));
}

} // namespace Drapo::PresentationLayer::Views::Loading
