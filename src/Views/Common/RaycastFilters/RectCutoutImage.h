#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectTransform.h"

#include <vector>

namespace Sources::Drapo::PresentationLayer::Views::Common::RaycastFilters
{

// An image with holes: a touch inside its rectangle hits it, unless it lies inside one of the
// cutout rectangles, where it passes to what is beneath (a dark overlay that lets the player tap
// only through its holes).
class RectCutoutImage : public Platform::Engine::Image
{
public:
    std::vector<Platform::Engine::Ref<Platform::Engine::RectTransform>> cutoutRaycastRects;

    const std::vector<Platform::Engine::Ref<Platform::Engine::RectTransform>>& RaycastZones() const
    {
        return cutoutRaycastRects;
    }

    bool IsRaycastLocationValid(Platform::Engine::Vector2 screenPoint) const override;
};

} // namespace Sources::Drapo::PresentationLayer::Views::Common::RaycastFilters
