/*
 * Refills a reusable strip cell: the previous picture load is ended and the cell blanked before
 * the new model's picture and tag are applied.
 */
#include "Views/DressUp/Dialogs/Checkout/CheckoutItem.h"

namespace Drapo::PresentationLayer::Views::DressUp::Dialogs::Checkout
{

void CheckoutItem::Awake()
{
    ImageLoader();
}

// Created on first use, so `Show` also works if it is called before `Awake`.
ApplicationLayer::ImageLoader& CheckoutItem::ImageLoader()
{
    if (!_imageLoader)
    {
        _imageLoader = std::make_unique<ApplicationLayer::ImageLoader>();
        if (auto* picture = image.Get())
            _imageLoader->Into(*picture);
        _imageLoader->DisposeOnDestroy(*this);
    }
    return *_imageLoader;
}

void CheckoutItem::Show(const PresentationLayer::CheckOut::CheckoutItemModel& model)
{
    auto& loader = ImageLoader();
    // Comes before the blanking, so that a load from the cell's former item can't fill it
    // afterwards.
    loader.Dispose();
    if (auto* picture = image.Get())
        picture->SetSprite(std::nullopt);
    // A pooled cell may come back from a renewed item.
    if (auto* tag = renewTag.Get())
        tag->SetActive(false);
    // Without an address the cell stays blank and untagged, even when `Worn` is set.
    if (!model.ImageUrl || model.ImageUrl->empty())
        return;
    if (auto* tag = renewTag.Get())
        tag->SetActive(model.Worn);
    loader.WithUrl(*model.ImageUrl).StartLoading();
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Dialogs::Checkout
