#pragma once

#include "Drapo/Shared/Models/Dressup/Bidirectional/SkinTone.h"
#include "Platform/Rx/Observable.h"

namespace Drapo::DressUpServices
{

// The bus on which every change of an item's worn or owned state is announced by id, one event
// per kind, so that cards, lists, the wearing list and the model refresh only what changed.
// Listeners run inside the raising call. Main thread only.
class IItemUpdateNotifier
{
public:
    virtual ~IItemUpdateNotifier() = default;

    // A clothes id.
    virtual Platform::Rx::Observable<int> ItemUpdated() const = 0;
    virtual Platform::Rx::Observable<int> MakeUpUpdated() const = 0;
    // Listened to by the hair group cards; nothing here raises it.
    virtual Platform::Rx::Observable<int> HairGroupUpdated() const = 0;
    // A hair (colour) id.
    virtual Platform::Rx::Observable<int> HairColorUpdated() const = 0;
    virtual Platform::Rx::Observable<int> TattooUpdated() const = 0;
    virtual Platform::Rx::Observable<int> StickerUpdated() const = 0;
    virtual Platform::Rx::Observable<Shared::Models::Dressup::Bidirectional::SkinTone> SkinToneChanged() const = 0;

    virtual void ForceUpdateItem(int item) = 0;
    virtual void ForceUpdateMakeUp(int item) = 0;
    virtual void ForceUpdateHairColor(int itemId) = 0;
    // The tone of that number.
    virtual void ForceUpdateSkinTone(int skinTone) = 0;
    virtual void ForceUpdateTattoo(int itemId) = 0;
    virtual void ForceUpdateSticker(int itemId) = 0;
};

} // namespace Drapo::DressUpServices
