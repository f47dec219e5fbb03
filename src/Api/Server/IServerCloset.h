#pragma once

#include "Drapo/Shared/Models/Dressup/Requests/OwnClothesRequest.h"
#include "Drapo/Shared/Models/Dressup/Requests/OwnDressupRequest.h"
#include "Drapo/Shared/Models/Dressup/Requests/OwnHairRequest.h"
#include "Drapo/Shared/Models/Dressup/Requests/OwnMakeupRequest.h"
#include "Drapo/Shared/Models/Dressup/Requests/OwnStickerRequest.h"
#include "Drapo/Shared/Models/Dressup/Requests/OwnTattooRequest.h"
#include "Drapo/Shared/Models/Dressup/Requests/RenewClothesRequest.h"
#include "Drapo/Shared/Models/Events/DrapoEvents.h"
#include "Platform/Tasks/Task.h"

#include <optional>

namespace Drapo::Shared
{

// Buying and renewing items of the closet; every reply is the server's event delta.
class IServerCloset
{
public:
    virtual ~IServerCloset() = default;

    // POST "/api/closet/OwnDressup"
    virtual Platform::Task<Models::Events::DrapoEvents>
    OwnDressup(std::optional<Models::Dressup::Requests::OwnDressupRequest> request) = 0;
    // POST "/api/closet/OwnClothes" + "?clothesId={0}"; ChallengeId is not sent over REST
    virtual Platform::Task<Models::Events::DrapoEvents>
    OwnClothes(std::optional<Models::Dressup::Requests::OwnClothesRequest> request) = 0;
    // POST "/api/closet/OwnHair" + "?hairId={0}"; ChallengeId is not sent over REST
    virtual Platform::Task<Models::Events::DrapoEvents>
    OwnHair(std::optional<Models::Dressup::Requests::OwnHairRequest> request) = 0;
    // POST "/api/closet/OwnMakeup" + "?makeupId={0}"; ChallengeId is not sent over REST
    virtual Platform::Task<Models::Events::DrapoEvents>
    OwnMakeup(std::optional<Models::Dressup::Requests::OwnMakeupRequest> request) = 0;
    // POST "/api/closet/OwnTattoos"
    virtual Platform::Task<Models::Events::DrapoEvents>
    OwnTattoos(std::optional<Models::Dressup::Requests::OwnTattooRequest> request) = 0;
    // POST "/api/closet/OwnSticker"
    virtual Platform::Task<Models::Events::DrapoEvents>
    OwnSticker(std::optional<Models::Dressup::Requests::OwnStickerRequest> request) = 0;
    // POST "/api/closet/RenewClothes"
    virtual Platform::Task<Models::Events::DrapoEvents>
    RenewClothes(std::optional<Models::Dressup::Requests::RenewClothesRequest> request) = 0;
};

} // namespace Drapo::Shared
