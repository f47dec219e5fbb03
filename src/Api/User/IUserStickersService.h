#pragma once

#include "Api/User/IOwnedService.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/OwnedStickerModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/StickerModel.h"
#include "Drapo/Shared/Models/Events/UsedStickerEvent.h"

#include <optional>

namespace Drapo::ApplicationLayer::UserServices
{

// The stickers the player owns, with the number of copies of each: a sticker is owned while it
// has an entry with at least one copy. A free challenge changes nothing here.
class IUserStickersService : public IOwnedService<Shared::Models::Dressup::Bidirectional::StickerModel>,
                             public IOwnedReset
{
public:
    // One more copy of the sticker.
    using IOwnedService<Shared::Models::Dressup::Bidirectional::StickerModel>::SetOwned;
    // The model's copies added to the sticker's entry (the model itself when there is none).
    virtual void SetOwned(const Shared::Models::Dressup::Bidirectional::OwnedStickerModel& model) = 0;
    // The server's count of copies left replaces the local one; 0 removes the entry. A sticker
    // without an entry is ignored.
    virtual void SetUsed(const Shared::Models::Events::UsedStickerEvent& usedSticker) = 0;
    // The copies of the sticker's entry; none without an entry.
    virtual std::optional<int> TryGetOwnedCount(int stickerId) const = 0;
};

} // namespace Drapo::ApplicationLayer::UserServices
