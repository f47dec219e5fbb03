#pragma once

#include "Drapo/Shared/Models/Dressup/Bidirectional/StickerModel.h"
#include "Presenters/DressUp/Clothes/IBaseItemsView.h"

namespace Drapo::PresentationLayer::Presenters::DressUp::Stickers
{

// The sticker list: owned stickers first, the first one for sale under its border.
class IStickersView : public Clothes::IBaseItemsView<Shared::Models::Dressup::Bidirectional::StickerModel>
{
public:
    virtual void SetOwnedIndex(int itemsOwnedCount) = 0;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Stickers
