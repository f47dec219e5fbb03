#pragma once

#include "Drapo/Shared/Models/Dressup/Bidirectional/SkinTone.h"
#include "Drapo/Shared/Models/Looks/UserLookResponse.h"
#include "Drapo/Shared/Models/Users/Responses/FullUserDetailsResponse.h"
#include "Platform/Core/Unit.h"
#include "Platform/Engine/Forward.h"
#include "Platform/Rx/Observable.h"

#include <memory>
#include <optional>
#include <string>

namespace Drapo::ApplicationLayer::UserServices
{

// The player's own details as the server last sent them, the default dress-up and the cached
// picture of the player's look. The details are absent until the first `UpdateInfo` and after
// `ResetProfileData`; the operations that write into them or read the default dress-up need them
// and throw InvalidOperationException without them. The profile id of the last details is kept
// in the stored settings under "ProfileId". Main thread only.
class IUserData
{
public:
    virtual ~IUserData() = default;

    // Raised by `UpdateInfo`, after the details are in place.
    virtual Platform::Rx::Observable<Platform::Unit> DataUpdated() const = 0;
    // The default dress-up: the look the player model wears when nothing else is dressed.
    virtual void UpdateUserData(Shared::Models::Dressup::Bidirectional::SkinTone skinTone, int hairId,
                                int makeupId) = 0;
    virtual Shared::Models::Dressup::Bidirectional::SkinTone DefaultSkinToneId() const = 0;
    virtual int DefaultHairId() const = 0;
    virtual int DefaultMakeupId() const = 0;
    // The stored "ProfileId"; absent when never stored or not an integer.
    virtual std::optional<int> CachedProfileId() const = 0;
    // Takes the details, stores their profile id when it differs from the stored one, hands it
    // to the crash reporter and raises `DataUpdated`.
    virtual void UpdateInfo(Shared::Models::Users::Responses::FullUserDetailsResponse response) = 0;
    // The details in force (changed in place by the updates below), or null.
    virtual std::shared_ptr<const Shared::Models::Users::Responses::FullUserDetailsResponse>
    Profile() const = 0;
    // The last picture of the player's look, for the profile icons; null until one is set.
    virtual std::shared_ptr<Platform::Engine::Texture2D> ProfileCachedImage() const = 0;
    virtual void SetProfileCachedImage(std::shared_ptr<Platform::Engine::Texture2D> image) = 0;
    virtual void UpdateName(std::optional<std::string> name) = 0;
    virtual void UpdateLook(Shared::Models::Looks::UserLookResponse look) = 0;
    // Drops the details (the player changed); `Level` reads 1 again.
    virtual void ResetProfileData() = 0;
};

} // namespace Drapo::ApplicationLayer::UserServices
