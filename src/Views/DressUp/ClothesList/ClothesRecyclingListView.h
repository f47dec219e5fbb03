#pragma once

#include "Views/DressUp/ClothesList/ClothesItemView.h"
#include "Views/DressUp/Lists/BaseRecyclingListView.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Clothes
{

// The recycling list of the clothes cards.
class ClothesRecyclingListView final
    : public DressUp::Views::Clothes::BaseRecyclingListView<::Drapo::DressUp::Views::Clothes::ClothesItemView>
{
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Clothes
