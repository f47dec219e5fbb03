#pragma once

#include "Api/DressUp/Filters/RelationType.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/ShortClothesModel.h"
#include "Presenters/DressUp/Clothes/IBaseItemsView.h"

#include <vector>

namespace Drapo::PresentationLayer::Presenters::DressUp::Clothes
{

// The clothes list as its presenter drives it: besides the rows, the first row of the shop
// section and the facets of the last filter (while "my items" is among them the list opens on
// the owned section).
class IClothesView : public IBaseItemsView<Shared::Models::Dressup::Bidirectional::ShortClothesModel>
{
public:
    virtual void SetOwnedIndex(int itemsOwnedCount) = 0;
    virtual void OnFilterUpdate(const std::vector<ApplicationLayer::DressUpServices::Filters::RelationType>& selectedRelations) = 0;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Clothes
