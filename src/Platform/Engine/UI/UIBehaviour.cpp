#include "Platform/Engine/UI/UIBehaviour.h"

#include "Platform/Core/Assert.h"
#include "Platform/Engine/UI/RectTransform.h"

namespace Platform::Engine
{

RectTransform& UIBehaviour::GetRectTransform() const
{
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    PLATFORM_ASSERT(rect != nullptr, "a UI component sits on an object made with a RectTransform");
    return *rect;
}

} // namespace Platform::Engine
