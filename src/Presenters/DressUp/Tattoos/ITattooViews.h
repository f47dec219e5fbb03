#pragma once

#include "Drapo/Shared/Models/Dressup/Bidirectional/TattooCollectionModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/TattooModel.h"
#include "Presenters/DressUp/Clothes/IBaseItemsView.h"

namespace Drapo::PresentationLayer::Presenters::DressUp::Tattoos
{

// The tattoo collections, by unlock level; every card re-checks its lock on `UpdateAll`.
class ITattooCollectionsView : public Clothes::IBaseItemsView<Shared::Models::Dressup::Bidirectional::TattooCollectionModel>
{
public:
    virtual void UpdateAll() = 0;
};

// The tattoos: owned first under the owned / shop header; every card redrawn on `UpdateAll`.
class ITattoosView : public Clothes::IBaseItemsView<Shared::Models::Dressup::Bidirectional::TattooModel>
{
public:
    virtual void SetOwnedIndex(int itemsOwnedCount) = 0;
    virtual void UpdateAll() = 0;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Tattoos
