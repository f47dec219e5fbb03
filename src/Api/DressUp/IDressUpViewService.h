#pragma once

#include "Api/DressUp/ViewType.h"
#include "Platform/Rx/Observable.h"

namespace Drapo::ApplicationLayer::UserServices
{

// The dress-up screen's shared state: the view type shown and the active clothes category (a
// catalogue category id, or a marker: -1 the dress code's list, -2 the stickers, -3 the tattoo
// collections). It lives for the whole run and keeps both between visits of the screen; whoever
// opens a dress-up view sets the state it needs. Events are raised synchronously, in the order of
// subscription, and `ActiveCategory` always comes before the `ViewTypeChanged` of the same call.
// Main thread only.
class IDressUpViewService
{
public:
    virtual ~IDressUpViewService() = default;

    virtual int CategoryType() const = 0;
    virtual ViewType GetViewType() const = 0;
    virtual Platform::Rx::Observable<int> ActiveCategory() const = 0;
    virtual Platform::Rx::Observable<ViewType> ViewTypeChanged() const = 0;
    // Sets the category, raises `ActiveCategory`, then changes the view to `DressUp`.
    virtual void ChangeCategory(int clothesType) = 0;
    // Sets the view type and raises `ViewTypeChanged`; `CategorySelect` while the dress code of
    // the look being edited is incomplete then goes on to `DressCode` the same way.
    virtual void ChangeViewType(ViewType viewType) = 0;
    virtual void ChangeToClothesDressCode() = 0;
    virtual void ChangeToStickersDressCode() = 0;
    virtual void ChangeToStickers() = 0;
    virtual void ChangeToTattooCollections() = 0;
};

} // namespace Drapo::ApplicationLayer::UserServices
