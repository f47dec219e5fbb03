#pragma once

#include "Api/DressUp/ItemList.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/MakeupModel.h"
#include "Platform/Rx/Observable.h"

namespace Drapo::ApplicationLayer::DressUpServices
{

// The make-up list in catalogue order, cut to the selected challenge's environment. Main thread
// only.
class IMakeUpService
{
public:
    virtual ~IMakeUpService() = default;

    virtual Platform::Rx::Observable<ItemList<Shared::Models::Dressup::Bidirectional::MakeupModel>>
    FilteredItems() const = 0;
    // The owned make-ups of the whole catalogue, those the environment hides included.
    virtual int OwnedCount() const = 0;
    virtual void Fetch() = 0;
};

} // namespace Drapo::ApplicationLayer::DressUpServices
