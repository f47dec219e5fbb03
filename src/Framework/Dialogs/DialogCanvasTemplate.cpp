/*
 * Describes in code the canvas that holds the dialogs; a canvas comes to exist only when the
 * returned template is instantiated.
 */
#include "Framework/Dialogs/DialogCanvasTemplate.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/RectTransform.h"

namespace Framework::Dialogs
{

Platform::Engine::Template DialogCanvasTemplate::Create()
{
    // The sorting order is set on the root itself, so each canvas made from this template carries
    // it.
    return Platform::Engine::Template::WithTransform<Platform::Engine::RectTransform>(
        "DialogCanvas", [](Platform::Engine::GameObject& root)
        { root.AddComponent<Platform::Engine::Canvas>().SetSortingOrder(SortingOrder); });
}

} // namespace Framework::Dialogs
