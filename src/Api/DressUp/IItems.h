#pragma once

#include "Api/DressUp/ItemList.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/ClothesFilterModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/ShortClothesModel.h"
#include "Platform/Rx/Observable.h"

#include <span>

namespace Drapo::DressUpServices
{

// The clothes list of the dress-up screen, owned items first: the open category's, or the
// filter of a dress-code condition the player tapped. Each rebuild publishes null first (the
// screen clears its list), then the list; a new subscriber gets the latest value. Main thread
// only.
class IItems
{
public:
    virtual ~IItems() = default;

    virtual Platform::Rx::Observable<ApplicationLayer::DressUpServices::ItemList<Shared::Models::Dressup::Bidirectional::ShortClothesModel>>
    FilteredItems() const = 0;
    // The owned items at the head of the last list.
    virtual int OwnedCount() const = 0;
    virtual void Fetch(const Shared::Models::Dressup::Bidirectional::ClothesFilterModel& filter) = 0;
    // The filter panel's found ids, in their order, under the last filter; none is `Fetch` again.
    virtual void UpdateFilteredItems(std::span<const int> foundedItems) = 0;
};

} // namespace Drapo::DressUpServices
