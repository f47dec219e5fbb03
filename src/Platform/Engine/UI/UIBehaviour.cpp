#include "Platform/Engine/UI/UIBehaviour.h"

#include "Platform/Core/Assert.h"
#include "Platform/Engine/UI/RectTransform.h"

namespace Platform::Engine
{

RectTransform& UIBehaviour::GetRectTransform() const
{
    // Asked for every element of every frame: the role, not a run-time type test.
    Transform& transform = GetTransform();
    PLATFORM_ASSERT(transform.GetCanvasRole() == Detail::CanvasRole::RectTransform,
                    "a UI component sits on an object made with a RectTransform");
    return static_cast<RectTransform&>(transform);
}

} // namespace Platform::Engine
