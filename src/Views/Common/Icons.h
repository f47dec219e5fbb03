#pragma once

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Sprite.h"

namespace Drapo::PresentationLayer::Views::Common
{

// Small white icons drawn in code, for the templates' labels (tinted by the label's colour
// through `<sprite=N tint=1>`) and images (tinted by the image's colour).
class Icons
{
public:
    // A hanger: a hook over a triangle, in a 32-pixel square.
    static Platform::Engine::Sprite Hanger();
    // A three-pointed crown over its band, in a 32-pixel square, in `color`.
    static Platform::Engine::Sprite Crown(Platform::Engine::Color color);
    // A four-pointed spark, in a 16-pixel square.
    static Platform::Engine::Sprite Spark();
};

} // namespace Drapo::PresentationLayer::Views::Common
