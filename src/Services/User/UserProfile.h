#pragma once

// Services/User: what the client knows about its own player, as small in-memory holders that
// live for the whole run (all single instances of the root container, bound by UserInstaller):
// the profile details and closet value (UserProfile), the hair, make-up, stickers and tattoos
// owned (the owned-item services, emptied and seeded again by the catalogue at each
// initialization), the challenge being dressed for (SelectedChallengeService), each challenge's
// content environment (ChallengeEnvironmentService) and the launch counters (SessionService,
// FirstEnterService). Main thread only; every event is raised synchronously inside the call that
// causes it.

#include "Api/User/IUserData.h"
#include "Api/User/IUserProfile.h"
#include "Framework/Logger/ICrashlyticsLogger.h"
#include "Framework/Storage/IApplicationStorage.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/Subject.h"

#include <memory>
#include <optional>
#include <string>

namespace Drapo::ApplicationLayer::UserServices
{

// The player's profile details, closet value and level. The details are the server's last
// `FullUserDetailsResponse`, changed in place by the name, look and default dress-up updates.
class UserProfile final : public IUserProfile, public IUserData
{
public:
    using Interfaces = Platform::DI::Interfaces<IUserProfile, IUserData>;

    void Construct(std::shared_ptr<::Framework::Storage::IApplicationStorage> storage,
                   std::shared_ptr<::Framework::Logger::ICrashlyticsLogger> crashlyticsLogger);
    using InjectMethod = Platform::DI::Method<&UserProfile::Construct>;

    // IUserProfile
    Platform::Rx::Observable<ClosetValueChange> CurrentClosetValueChanged() const override;
    Platform::Rx::Observable<LevelChange> LevelChanged() const override;
    int ClosetValue() const override { return _closetValue; }
    int Level() const override;
    void AddClosetValue(int value) override;
    void SetClosetValue(int previous, int closetValue, bool notify) override;
    void IncreaseLevel(const Shared::Models::Rewards::Responses::LevelUpdateEvent& levelEvent) override;

    // IUserData
    Platform::Rx::Observable<Platform::Unit> DataUpdated() const override;
    void UpdateUserData(Shared::Models::Dressup::Bidirectional::SkinTone skinTone, int hairId,
                        int makeupId) override;
    Shared::Models::Dressup::Bidirectional::SkinTone DefaultSkinToneId() const override;
    int DefaultHairId() const override;
    int DefaultMakeupId() const override;
    std::optional<int> CachedProfileId() const override;
    void UpdateInfo(Shared::Models::Users::Responses::FullUserDetailsResponse response) override;
    std::shared_ptr<const Shared::Models::Users::Responses::FullUserDetailsResponse> Profile() const override;
    std::shared_ptr<Platform::Engine::Texture2D> ProfileCachedImage() const override
    {
        return _profileCachedImage;
    }
    void SetProfileCachedImage(std::shared_ptr<Platform::Engine::Texture2D> image) override;
    void UpdateName(std::optional<std::string> name) override;
    void UpdateLook(Shared::Models::Looks::UserLookResponse look) override;
    void ResetProfileData() override;

private:
    // The details, or InvalidOperationException naming the operation that needed them.
    Shared::Models::Users::Responses::FullUserDetailsResponse& RequireDetails(const char* operation) const;
    // Writes the profile id; an absent one is stored as -1.
    void SaveCachedProfileId(std::optional<int> profileId);

    std::shared_ptr<Shared::Models::Users::Responses::FullUserDetailsResponse> _details;
    Platform::Rx::Subject<ClosetValueChange> _currentClosetValueChanged;
    Platform::Rx::Subject<Platform::Unit> _dataUpdated;
    Platform::Rx::Subject<LevelChange> _levelChanged;
    int _closetValue = 0;
    std::shared_ptr<::Framework::Storage::IApplicationStorage> _storage;
    std::shared_ptr<::Framework::Logger::ICrashlyticsLogger> _crashlyticsLogger;
    std::shared_ptr<Platform::Engine::Texture2D> _profileCachedImage;
};

} // namespace Drapo::ApplicationLayer::UserServices
