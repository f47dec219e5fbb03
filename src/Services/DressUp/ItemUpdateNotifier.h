/*
 * Passes update notices between parts of the dress-up code that need not know each other. A
 * ForceUpdate call pushes its argument into a subject, and whoever is subscribed to the matching
 * stream receives it. The notifier keeps no list of updated items and does not look the ids up, so
 * a repeated id is sent again.
 */
#pragma once

#include "Api/DressUp/IItemUpdateNotifier.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/Subject.h"

namespace Drapo::DressUpServices
{

class ItemUpdateNotifier final : public IItemUpdateNotifier
{
public:
    using Interfaces = Platform::DI::Interfaces<IItemUpdateNotifier>;

    // Subscribers get only the observable side, so pushing values stays with the ForceUpdate
    // methods.
    Platform::Rx::Observable<int> ItemUpdated() const override { return _itemUpdated.AsObservable(); }
    Platform::Rx::Observable<int> MakeUpUpdated() const override { return _makeUpUpdated.AsObservable(); }
    Platform::Rx::Observable<int> HairGroupUpdated() const override { return _hairGroupUpdated.AsObservable(); }
    Platform::Rx::Observable<int> HairColorUpdated() const override { return _hairColorUpdated.AsObservable(); }
    Platform::Rx::Observable<int> TattooUpdated() const override { return _tattooUpdated.AsObservable(); }
    Platform::Rx::Observable<int> StickerUpdated() const override { return _stickerUpdated.AsObservable(); }
    Platform::Rx::Observable<Shared::Models::Dressup::Bidirectional::SkinTone> SkinToneChanged() const override
    {
        return _skinToneChanged.AsObservable();
    }

    void ForceUpdateItem(int item) override { _itemUpdated.OnNext(item); }
    void ForceUpdateMakeUp(int item) override { _makeUpUpdated.OnNext(item); }
    void ForceUpdateHairColor(int itemId) override { _hairColorUpdated.OnNext(itemId); }
    void ForceUpdateSkinTone(int skinTone) override
    {
        // The cast does not check the range: the caller must pass a number that stands for a
        // SkinTone value, because subscribers receive the enum and not the raw number.
        _skinToneChanged.OnNext(static_cast<Shared::Models::Dressup::Bidirectional::SkinTone>(skinTone));
    }
    void ForceUpdateTattoo(int itemId) override { _tattooUpdated.OnNext(itemId); }
    void ForceUpdateSticker(int itemId) override { _stickerUpdated.OnNext(itemId); }

private:
    // A plain Subject does not replay: a notice sent before someone subscribes is lost to them, so
    // subscribe before the update is triggered. Item kinds have separate subjects, so a tattoo id
    // never reaches a listener for stickers, even if the numbers are equal.
    Platform::Rx::Subject<int> _itemUpdated;
    Platform::Rx::Subject<int> _makeUpUpdated;
    Platform::Rx::Subject<int> _hairGroupUpdated;
    Platform::Rx::Subject<int> _hairColorUpdated;
    Platform::Rx::Subject<int> _tattooUpdated;
    Platform::Rx::Subject<int> _stickerUpdated;
    Platform::Rx::Subject<Shared::Models::Dressup::Bidirectional::SkinTone> _skinToneChanged;
};

} // namespace Drapo::DressUpServices
