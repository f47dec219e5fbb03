#pragma once

#include "Platform/Engine/Template.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Sticker
{

// The sticker list's parts, made in code.
class StickerTemplates
{
public:
    // A card's strip alone with the sticker buy button: the uses text in the text block, the count
    // badge on the button.
    static Platform::Engine::Template BuyButton();
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Sticker
