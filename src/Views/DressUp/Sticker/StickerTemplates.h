#pragma once

#include "Platform/Engine/Template.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Views/DressUp/Items/BuyItemButtonView.h"
#include "Views/DressUp/Sticker/StickerViews.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Sticker
{

// The sticker list's parts, made in code.
class StickerTemplates
{
public:
    // A card's strip alone with the sticker buy button: the uses text in the text block, the count
    // badge on the button.
    static Platform::Engine::Template BuyButton();
    // A sticker's card (the sticker buy button, the uses text where the brand stands on a
    // clothes card, the new mark over the picture).
    static Platform::Engine::TypedTemplate<StickerItem> Card();
    // The sticker list with its caption and its back button to the category choice.
    static Platform::Engine::TypedTemplate<StickersView> List();

private:
    // The sticker button's own parts on a button `view` made by the card parts: its colours, the
    // uses text in `labels` at `usageY` from the block's middle, the count badge.
    static void AddButtonParts(::Drapo::DressUp::Views::Clothes::BuyItemButtonView& view, Platform::Engine::RectTransform& labels,
                               float usageY);
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Sticker
