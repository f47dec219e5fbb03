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
    // A diamond (a square turned on its corner), in a 32-pixel square.
    static Platform::Engine::Sprite Diamond();
    // A coin: a disc with a darker ring, in a 32-pixel square.
    static Platform::Engine::Sprite Coin();
    // A key: a ring and a bit, in a 32-pixel square.
    static Platform::Engine::Sprite Key();
    // A plus, in a 32-pixel square.
    static Platform::Engine::Sprite Plus();
    // A check mark, in a 32-pixel square.
    static Platform::Engine::Sprite Check();
    // Two arcs of a circle with a gap: the renew mark, in a 32-pixel square.
    static Platform::Engine::Sprite Renew();
    // A padlock, in a 32-pixel square.
    static Platform::Engine::Sprite Lock();
    // A round disc filling a 64-pixel square.
    static Platform::Engine::Sprite Disc();
    // A ring a seventh of its radius thick, filling a 128-pixel square.
    static Platform::Engine::Sprite Ring();
    // A top over a skirt, its hem inside the waistband when `tucked`, in a 32-pixel square.
    static Platform::Engine::Sprite Tuck(bool tucked);
};

} // namespace Drapo::PresentationLayer::Views::Common
