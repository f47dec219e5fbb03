#pragma once

#include "Platform/Engine/Vector3.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
{

// The server places the model's pictures in pixels with the Y axis pointing down; the world has
// 100 pixels per unit and its Y axis points up.
inline Platform::Engine::Vector3 LocalPositionOfPixels(int x, int y)
{
    return {static_cast<float>(x) / 100.0f, -static_cast<float>(y) / 100.0f, 0.0f};
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
