#pragma once

#include "Api/DressUp/IDressUpItemsService.h"
#include "Api/DressUp/StickersRemoteModel.h"
#include "Api/RemoteConfig/IRemoteConfig.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/StickerFilterModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/StickerModel.h"

namespace Drapo::ApplicationLayer::DressUpServices
{

// The sticker list, owned first and new first within each part, and the level from which
// stickers are offered at all (the remote "stickersModel"). Main thread only.
class IStickersService : public IDressUpItemsService<Shared::Models::Dressup::Bidirectional::StickerModel>,
                         public Drapo::Api::RemoteConfig::IRemoteConfig<StickersRemoteModel>
{
public:
    // `ShowFromLevel` of the last model; 0 (stickers off) before one arrived.
    virtual int UnlockLevel() const = 0;
    // The owned stickers at the head of the last list.
    virtual int OwnedCount() const = 0;
    // The list of a dress-code requirement: the filter alone decides, the challenge's
    // environment does not.
    virtual void Fetch(const Shared::Models::Dressup::Bidirectional::StickerFilterModel& filter) = 0;
};

} // namespace Drapo::ApplicationLayer::DressUpServices
