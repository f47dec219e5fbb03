#pragma once

#include "Api/DressUp/ItemList.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/HairGroupModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/HairModel.h"
#include "Platform/Rx/Observable.h"

namespace Drapo::ApplicationLayer::DressUpServices
{

// The hair group list and the colour list of one group, cut to what the selected challenge's
// environment allows. Lists start null and a new subscriber gets the last one. Main thread only.
class IHairService
{
public:
    virtual ~IHairService() = default;

    virtual Platform::Rx::Observable<ItemList<Shared::Models::Dressup::Bidirectional::HairGroupModel>>
    FilteredItems() const = 0;
    virtual Platform::Rx::Observable<ItemList<Shared::Models::Dressup::Bidirectional::HairModel>> Colors() const = 0;
    // The owned groups in the last group list.
    virtual int OwnedCount() const = 0;
    // Rebuilds the group list, by unlock level.
    virtual void Fetch() = 0;
    // Rebuilds the colour list of the group (a record of the catalogue, whose colours the list
    // shares); a null group does nothing.
    virtual void FetchColors(std::shared_ptr<const Shared::Models::Dressup::Bidirectional::HairGroupModel> group) = 0;
};

} // namespace Drapo::ApplicationLayer::DressUpServices
