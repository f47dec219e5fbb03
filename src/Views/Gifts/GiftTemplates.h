#pragma once

#include "Framework/Timers/GiftGridParameters.h"
#include "Platform/Engine/Template.h"
#include "Platform/Engine/Vector2.h"
#include "Views/Gifts/Dialogs/GiftDialog.h"
#include "Views/Gifts/FullCardGiftGridView.h"
#include "Views/Gifts/GiftView.h"
#include "Views/Gifts/GiftViewWithPath.h"
#include "Views/Gifts/GiftsGridView.h"

#include <utility>

namespace Drapo::PresentationLayer::Views::Gifts
{

// The gift views' and the gift dialog's templates, made in code.
class GiftTemplates
{
public:
    static constexpr Platform::Engine::Vector2 GiftCardSize{240.0f, 300.0f};
    static constexpr Platform::Engine::Vector2 FullCardSize{260.0f, 340.0f};
    // The slide-in's distance in screen pixels (the canvases' world units).
    static constexpr float SlideDistance = 120.0f;

    // The parts of a gift view on `root`: its card, the star threshold badge at a top corner and
    // the four corner marks of the border.
    static void Compose(GiftView& view, Platform::Engine::RectTransform& root, Platform::Engine::Vector2 cardSize);
    // A gift on its card, its star threshold at its upper corner and its border parts around it
    // ("giftView", "default" pool).
    static Platform::Engine::TypedTemplate<GiftView> Gift();
    // The same that flies along its path ("giftViewWithPath", "default" pool).
    static Platform::Engine::TypedTemplate<GiftViewWithPath> GiftWithPath();
    // A full card for the full-description card's grid ("fullCardGiftView", "FullCard" pool).
    static Platform::Engine::TypedTemplate<GiftView> FullCardGift();
    // A full-screen backdrop that collects when tapped, the header and body over the gift grid,
    // the collect button at the bottom; the flights end at the currency bar's place (top) and the
    // wardrobe's (bottom right).
    static Platform::Engine::TypedTemplate<Dialogs::GiftDialog> Dialog();

    // The gift dialog's grid: three columns, a quarter second between gifts.
    static Framework::Timers::GiftGridParameters DialogGrid();
    // Sets a grid on `rect` up: the dialog's layout, `rect` its parent and its centre its
    // starting point, flying to the two targets.
    static void ConfigureGrid(GiftsGridView& grid, Platform::Engine::RectTransform& rect,
                              Platform::Engine::Transform& currencyTarget, Platform::Engine::Transform& itemsTarget);
    // The two ends of the flights on a full-screen `rect`: the currency bar's place at the top and
    // the wardrobe's at the bottom right (currency first).
    static std::pair<Platform::Engine::Transform*, Platform::Engine::Transform*>
    AddFlightTargets(Platform::Engine::RectTransform& rect);
    // A card grid on `rect`, `gridVector` apart, filled from the "FullCard" pool.
    static FullCardGiftGridView& AddFullCardGrid(Platform::Engine::RectTransform& rect);
};

} // namespace Drapo::PresentationLayer::Views::Gifts
