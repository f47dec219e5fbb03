#pragma once

#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/Template.h"
#include "Views/FloatNotifications/FloatNotificationDialog.h"
#include "Views/FloatNotifications/FloatNotificationValueCloseView.h"

namespace Drapo::PresentationLayer::Views::FloatNotifications
{

// The progress cards' layer and card, made in code. The card's close button is "CloseButton".
class FloatNotificationTemplates
{
public:
    // Above the dialogs' canvas, under the popups.
    static constexpr int CanvasSortingOrder = 200;
    static constexpr float CardWidth = 1045.0f;
    static constexpr float CardHeight = 206.0f;
    static constexpr float BarWidth = 660.0f;

    // A canvas of its own holding the layer, whose `containerHolder` runs along the screen's top.
    static Platform::Engine::TypedTemplate<FloatNotificationDialog> Layer();
    // A card hanging from its slot: the level badge (with its glow behind it) on the left, the
    // bar with its highlight, the progress text with the style's icon under it, the close button
    // in the corner. Closet cards are pink with a dress, star cards gold with a star.
    static Platform::Engine::TypedTemplate<FloatNotificationValueCloseView> ValueCloseView();

    // The styles' icons: a dress and a five-pointed star, white on transparent.
    static Platform::Engine::Sprite DressIcon();
    static Platform::Engine::Sprite StarIcon();
};

} // namespace Drapo::PresentationLayer::Views::FloatNotifications
