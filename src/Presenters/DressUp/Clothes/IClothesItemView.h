#pragma once

#include "Drapo/Shared/Models/Dressup/Bidirectional/BrandModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/ShortClothesModel.h"
#include "Platform/Rx/Observable.h"

#include <memory>

namespace Drapo::PresentationLayer::Presenters::DressUp::Clothes
{

// A clothes card as its presenter sees it: every redraw first asks for the player's side of the
// item (owned, dirty, worn, its brand), which the presenter sets before the card draws.
class IClothesItemView
{
public:
    using Clothes = Shared::Models::Dressup::Bidirectional::ShortClothesModel;

    virtual ~IClothesItemView() = default;

    virtual Platform::Rx::Observable<std::shared_ptr<const Clothes>> NeedUpdateView() const = 0;
    virtual void SetOwned(bool owned) = 0;
    virtual void SetDirty(bool dirty) = 0;
    virtual void SetWearing(bool wearing) = 0;
    // None when the catalogue has no such brand.
    virtual void SetBrand(std::shared_ptr<const Shared::Models::Dressup::Bidirectional::BrandModel> brand) = 0;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Clothes
