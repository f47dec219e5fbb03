#pragma once

#include "Api/DressUp/ItemList.h"
#include "Platform/Rx/Observable.h"

#include <span>

namespace Drapo::ApplicationLayer::DressUpServices
{

// A dress-up list of one kind of catalogue item (stickers, tattoos): the list in display order,
// published to every subscriber at once and kept for new ones. Main thread only.
template <typename T>
class IDressUpItemsService
{
public:
    virtual ~IDressUpItemsService() = default;

    virtual Platform::Rx::Observable<ItemList<T>> FilteredModels() const = 0;
    // Shows the items of these catalogue ids (ids the catalogue lacks are skipped); no ids shows
    // the full list.
    virtual void UpdateFilteredModels(std::span<const int> ids) = 0;
    virtual void FetchAll() = 0;
};

} // namespace Drapo::ApplicationLayer::DressUpServices
