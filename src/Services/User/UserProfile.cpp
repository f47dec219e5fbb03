/*
 * Holds the latest user details behind one shared pointer and answers the level and default
 * dress-up from them. UpdateInfo swaps in a new object while the smaller updates edit the current
 * one, so a pointer taken earlier from Profile() sees those edits but not the next reply.
 * Construct has to run before UpdateInfo or CachedProfileId.
 */
#include "Services/User/UserProfile.h"

#include "Framework/Storage/LocalStorageKeys.h"
#include "Platform/Core/Assert.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/MainThread.h"

#include <string>
#include <utility>

namespace Drapo::ApplicationLayer::UserServices
{

using ::Framework::Storage::LocalStorageKeys;
using Shared::Models::Dressup::Bidirectional::SkinTone;
using Shared::Models::Users::Responses::FullUserDetailsResponse;

void UserProfile::Construct(std::shared_ptr<::Framework::Storage::IApplicationStorage> storage,
                            std::shared_ptr<::Framework::Logger::ICrashlyticsLogger> crashlyticsLogger)
{
    _storage = std::move(storage);
    _crashlyticsLogger = std::move(crashlyticsLogger);
}

Platform::Rx::Observable<ClosetValueChange> UserProfile::CurrentClosetValueChanged() const
{
    return _currentClosetValueChanged.AsObservable();
}

Platform::Rx::Observable<LevelChange> UserProfile::LevelChanged() const
{
    return _levelChanged.AsObservable();
}

int UserProfile::Level() const
{
    // Level 1 stands in before the details arrive and after ResetProfileData, where the default
    // dress-up getters throw instead.
    return _details ? _details->Level : 1;
}

void UserProfile::AddClosetValue(int value)
{
    // Adds without raising an event: 100 plus 50 gives 150 here and in the details, if present.
    _closetValue += value;
    if (_details)
        _details->WardrobeCost = _closetValue;
}

void UserProfile::SetClosetValue(int previous, int closetValue, bool notify)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    _closetValue = closetValue;
    if (_details)
        _details->WardrobeCost = closetValue;
    // The previous value is the caller's, passed on unchecked; _closetValue already holds the new
    // one, so a listener reading it agrees with the event.
    if (notify)
        _currentClosetValueChanged.OnNext(ClosetValueChange{previous, closetValue});
}

void UserProfile::IncreaseLevel(const Shared::Models::Rewards::Responses::LevelUpdateEvent& levelEvent)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    // The level is set to To, not added to, and stored before the event so that listeners asking
    // Level() get the new one.
    RequireDetails("IncreaseLevel").Level = levelEvent.To;
    _levelChanged.OnNext(LevelChange{levelEvent.To, levelEvent.UserRewardModels});
}

Platform::Rx::Observable<Platform::Unit> UserProfile::DataUpdated() const
{
    return _dataUpdated.AsObservable();
}

void UserProfile::UpdateUserData(SkinTone skinTone, int hairId, int makeupId)
{
    auto& dressup = RequireDetails("UpdateUserData").DefaultDressup.Edit();
    dressup.SkinToneId = skinTone;
    dressup.HairId = hairId;
    dressup.MakeupId = makeupId;
}

SkinTone UserProfile::DefaultSkinToneId() const
{
    return RequireDetails("DefaultSkinToneId").DefaultDressup.Get().SkinToneId;
}

int UserProfile::DefaultHairId() const
{
    return RequireDetails("DefaultHairId").DefaultDressup.Get().HairId;
}

int UserProfile::DefaultMakeupId() const
{
    return RequireDetails("DefaultMakeupId").DefaultDressup.Get().MakeupId;
}

std::optional<int> UserProfile::CachedProfileId() const
{
    PLATFORM_ASSERT(_storage, "UserProfile used before its Construct");
    return _storage->LoadInt(LocalStorageKeys::Ints::ProfileId);
}

void UserProfile::UpdateInfo(FullUserDetailsResponse response)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    PLATFORM_ASSERT(_storage && _crashlyticsLogger, "UserProfile used before its Construct");
    // The reply's WardrobeCost is not copied to _closetValue; that takes a separate SetClosetValue
    // call.
    _details = std::make_shared<FullUserDetailsResponse>(std::move(response));
    const int profileId = _details->ProfileId();
    // An empty cache differs from any id, so the first reply is saved, while an unchanged id costs
    // no write.
    if (CachedProfileId() != profileId)
        SaveCachedProfileId(profileId);
    _crashlyticsLogger->SetUserId(std::to_string(profileId));
    // Raised last, so listeners find the details, the cached id and the logger's user id already
    // updated.
    _dataUpdated.OnNext(Platform::Unit{});
}

std::shared_ptr<const FullUserDetailsResponse> UserProfile::Profile() const
{
    return _details;
}

void UserProfile::SetProfileCachedImage(std::shared_ptr<Platform::Engine::Texture2D> image)
{
    _profileCachedImage = std::move(image);
}

void UserProfile::UpdateName(std::optional<std::string> name)
{
    RequireDetails("UpdateName").Name = std::move(name);
}

void UserProfile::UpdateLook(Shared::Models::Looks::UserLookResponse look)
{
    RequireDetails("UpdateLook").Look = std::move(look);
}

void UserProfile::ResetProfileData()
{
    // Only the details go: the closet value, cached image and stored profile id stay.
    _details = nullptr;
}

FullUserDetailsResponse& UserProfile::RequireDetails(const char* operation) const
{
    if (!_details)
        throw Platform::InvalidOperationException(std::string(operation) +
                                                  " needs the player's details, which have not arrived.");
    // The reference is mutable although the method is const, which lets the updates edit through
    // it. Do not keep it past UpdateInfo or ResetProfileData, which release the object.
    return *_details;
}

void UserProfile::SaveCachedProfileId(std::optional<int> profileId)
{
    _storage->SaveInt(LocalStorageKeys::Ints::ProfileId, profileId.value_or(-1));
}

} // namespace Drapo::ApplicationLayer::UserServices
