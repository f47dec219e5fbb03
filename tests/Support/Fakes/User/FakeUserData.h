/*
 * Answers the user-data contract from plain public fields, so a test can set a value directly or
 * through the contract's methods and read it back either way. The setters change only these fields
 * and raise nothing: `DataUpdated` fires when the test itself pushes to `updated`.
 */
#pragma once

#include "Api/User/IUserData.h"
#include "Platform/Rx/Subject.h"

#include <memory>
#include <optional>

namespace Support::Fakes
{

// The player's details as a test sets them (`profile`, `cachedProfileId`); `UpdateInfo` and
// `ResetProfileData` change them, `UpdateUserData` the default dress-up (0 until then), the rest
// answers neutral values.
class FakeUserData final : public Drapo::ApplicationLayer::UserServices::IUserData
{
public:
    using Details = Drapo::Shared::Models::Users::Responses::FullUserDetailsResponse;
    using SkinTone = Drapo::Shared::Models::Dressup::Bidirectional::SkinTone;

    Platform::Rx::Observable<Platform::Unit> DataUpdated() const override { return updated.AsObservable(); }
    void UpdateUserData(SkinTone skinTone, int hairId, int makeupId) override
    {
        defaultSkinTone = skinTone;
        defaultHair = hairId;
        defaultMakeup = makeupId;
    }
    SkinTone DefaultSkinToneId() const override { return defaultSkinTone; }
    int DefaultHairId() const override { return defaultHair; }
    int DefaultMakeupId() const override { return defaultMakeup; }
    // Kept apart from `profile`: neither `UpdateInfo` nor `ResetProfileData` touches it, so a test
    // sets it by hand.
    std::optional<int> CachedProfileId() const override { return cachedProfileId; }
    // Makes a new object rather than changing the old one, so a caller still holding an earlier
    // `Profile()` keeps the details it had.
    void UpdateInfo(Details response) override { profile = std::make_shared<Details>(std::move(response)); }
    std::shared_ptr<const Details> Profile() const override { return profile; }
    std::shared_ptr<Platform::Engine::Texture2D> ProfileCachedImage() const override { return nullptr; }
    void SetProfileCachedImage(std::shared_ptr<Platform::Engine::Texture2D>) override {}
    void UpdateName(std::optional<std::string>) override {}
    void UpdateLook(Drapo::Shared::Models::Looks::UserLookResponse) override {}
    void ResetProfileData() override { profile.reset(); }

    // Null until a test or `UpdateInfo` sets it, and null again after `ResetProfileData`.
    std::shared_ptr<const Details> profile;
    std::optional<int> cachedProfileId;
    SkinTone defaultSkinTone{};
    int defaultHair = 0;
    int defaultMakeup = 0;
    Platform::Rx::Subject<Platform::Unit> updated;
};

} // namespace Support::Fakes
