#pragma once

#include "Platform/Engine/Template.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Views/DressUp/Items/BuyClothesItemButtonView.h"
#include "Views/DressUp/Items/BuyItemButtonView.h"
#include "Views/DressUp/Items/ItemCostWithAtlasView.h"

namespace Drapo::DressUp::Views::Clothes
{

// The parts every item card of the dress-up lists is made of, in code. A card's bottom strip is
// `StripHeight` tall and `CardWidth` wide: the text block ("Labels", the brand over the name and
// the price) on the left, the buy button against the right edge.
class ItemCardTemplates
{
public:
    static constexpr float CardWidth = 460.0f;
    static constexpr float StripHeight = 170.0f;

    // The price label (its currencies' sprites in the label's atlas, a struck old price and the
    // discounted price beside it) under `parent`.
    static ItemCostWithAtlasView& BuildPrice(Platform::Engine::RectTransform& parent);
    // The buy button at the right edge of `strip`, resizing `labels`: the general or the clothes
    // button.
    static BuyItemButtonView& BuildBuyButton(Platform::Engine::RectTransform& strip,
                                             Platform::Engine::RectTransform& labels, bool clothes);

    // A card's strip alone with its text block and its button ("BuyButton", the general or the
    // clothes one), and a strip with the price label alone ("Price").
    static Platform::Engine::Template BuyButton(bool clothes);
    static Platform::Engine::Template Price();
};

} // namespace Drapo::DressUp::Views::Clothes
