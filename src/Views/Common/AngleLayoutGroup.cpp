/*
 * Sets each child's rotation outright after layout, so repeated passes do not add up to a larger
 * tilt.
 */
#include "Views/Common/AngleLayoutGroup.h"

#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/UI/RectTransform.h"

namespace Drapo::PresentationLayer::Views
{

void AngleLayoutGroup::OnChildrenLaidOut()
{
    const auto& children = RectChildren();
    for (std::size_t i = 0; i < children.size(); ++i)
    {
        // Without a footer index 0 tilts by 15 degrees too.
        const bool upright = i == 0 && _isContainFooter;
        children[i]->SetRotation(
            Platform::Engine::Quaternion::Euler(0.0f, 0.0f, upright ? 0.0f : TiltDegrees));
    }
}

} // namespace Drapo::PresentationLayer::Views
