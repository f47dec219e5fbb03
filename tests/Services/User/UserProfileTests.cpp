// The player's profile: the level without details, the closet value and its event, the stored
// profile id, and the updates that need the details.

#include "Framework/Storage/IApplicationStorage.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Services/DressUp/Look.h"
#include "Services/User/UserDataExtensions.h"
#include "Services/User/UserProfile.h"
#include "User/UserTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Drapo::ApplicationLayer::UserServices;
using namespace Drapo::Shared::Models::Dressup::Bidirectional;
using Drapo::Shared::Models::Rewards::Responses::LevelUpdateEvent;
using Drapo::Shared::Models::Rewards::Responses::UserRewardModel;
using Drapo::Shared::Models::Users::Responses::FullUserDetailsResponse;
using Platform::Engine::PlayerPrefs;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

// The typed store with every integer write recorded ("key=value").
class RecordingStorage final : public Framework::Storage::IApplicationStorage
{
public:
    // Shares ownership of the real store, so reads and writes behave as usual while the recorder
    // sits in between.
    explicit RecordingStorage(std::shared_ptr<Framework::Storage::IApplicationStorage> inner)
        : _inner(std::move(inner))
    {
    }

    void Delete(std::string_view key) override { _inner->Delete(key); }
    void SaveInt(std::string_view key, int32_t value) override
    {
        // Noted before it is passed on. Repeated writes of the same value are kept as separate
        // entries, which lets a test tell a skipped write from a redundant one.
        intWrites.push_back(std::string(key) + "=" + std::to_string(value));
        _inner->SaveInt(key, value);
    }
    std::optional<int32_t> LoadInt(std::string_view key) override { return _inner->LoadInt(key); }
    void SaveBool(std::string_view key, bool value) override { _inner->SaveBool(key, value); }
    std::optional<bool> LoadBool(std::string_view key) override { return _inner->LoadBool(key); }
    void SaveString(std::string_view key, std::string_view value) override { _inner->SaveString(key, value); }
    std::optional<std::string> LoadString(std::string_view key) override { return _inner->LoadString(key); }
    void SaveDateTime(std::string_view key, const Platform::DateTimeOffset& value) override
    {
        _inner->SaveDateTime(key, value);
    }
    std::optional<Platform::DateTimeOffset> LoadDateTime(std::string_view key) override
    {
        return _inner->LoadDateTime(key);
    }
    void Flush() override { _inner->Flush(); }
    void DumpToLog() override { _inner->DumpToLog(); }

    std::vector<std::string> intWrites;

private:
    std::shared_ptr<Framework::Storage::IApplicationStorage> _inner;
};

// Details that differ from the profile's starting state: the level defaults to 3, not 1, and the
// wardrobe cost of 70 is there to be overwritten by the closet tests.
FullUserDetailsResponse Details(int profileId, int level = 3)
{
    FullUserDetailsResponse details(profileId, false);
    details.Level = level;
    details.WardrobeCost = 70;
    return details;
}

class UserProfileTest : public Support::StoredSettingsTest
{
protected:
    // The profile is given its collaborators in a separate step after construction. The body runs
    // once the members exist, so both pointers are already filled.
    UserProfileTest() { profile.Construct(recording, crashlytics); }

    // Wraps the storage made by the base class, whose constructor has finished by the time this
    // member is initialised.
    std::shared_ptr<RecordingStorage> recording = std::make_shared<RecordingStorage>(storage);
    std::shared_ptr<Support::RecordingCrashlyticsLogger> crashlytics =
        std::make_shared<Support::RecordingCrashlyticsLogger>();
    UserProfile profile;
};

TEST_F(UserProfileTest, LevelIsOneWithoutDetails)
{
    EXPECT_EQ(profile.Level(), 1);
    profile.UpdateInfo(Details(42, 7));
    EXPECT_EQ(profile.Level(), 7);
    // Resetting drops the details altogether, so the level returns to its fallback of 1 and the
    // profile pointer is null again.
    profile.ResetProfileData();
    EXPECT_EQ(profile.Level(), 1);
    EXPECT_EQ(profile.Profile(), nullptr);
}

TEST_F(UserProfileTest, SetClosetValueReportsTheCallersPreviousValue)
{
    std::vector<std::string> changes;
    auto subscription = profile.CurrentClosetValueChanged().Subscribe(
        [&](const ClosetValueChange& change)
        { changes.push_back(std::to_string(change.Previous) + "->" + std::to_string(change.Current)); });

    // The last argument decides whether the change is raised. The value itself is stored either
    // way.
    profile.SetClosetValue(100, 150, false);
    EXPECT_EQ(profile.ClosetValue(), 150);
    EXPECT_THAT(changes, IsEmpty());

    // The previous value is passed through as given and not checked against the held one, so an
    // event can report 100->150 when nothing changed. Callers are responsible for the number they
    // hand in.
    profile.SetClosetValue(100, 150, true); // held: 150, but the caller says 100
    EXPECT_THAT(changes, ElementsAre("100->150"));

    // The details' wardrobe cost follows both writes; adding raises nothing.
    profile.UpdateInfo(Details(42));
    // The details arrived with a cost of 70. This write sets both values to 200, and the addition
    // below brings both to 225.
    profile.SetClosetValue(0, 200, false);
    profile.AddClosetValue(25);
    EXPECT_EQ(profile.ClosetValue(), 225);
    EXPECT_EQ(profile.Profile()->WardrobeCost, 225);
    // Still the one event from before: neither the silent write nor the addition reached the
    // listener.
    EXPECT_EQ(changes.size(), 1u);
    subscription.Dispose();
}

// The id is compared with the stored one before it is written, while the crash logger is given the
// id even when no write is needed.
TEST_F(UserProfileTest, UpdateInfoStoresTheProfileIdOnlyWhenItChanged)
{
    // Set directly in the settings, past the recording store, so the list of writes starts empty.
    PlayerPrefs::SetInt("ProfileId", 42);
    bool sawDetails = false;
    // The handler looks at the profile while the event is being raised, which is what shows the
    // order of the two steps.
    auto subscription =
        profile.DataUpdated().Subscribe([&](Platform::Unit) { sawDetails = profile.Profile() != nullptr; });

    profile.UpdateInfo(Details(42));
    EXPECT_THAT(recording->intWrites, IsEmpty());
    EXPECT_TRUE(sawDetails); // raised after the details are in place
    EXPECT_THAT(crashlytics->userIds, ElementsAre("42"));

    profile.UpdateInfo(Details(43));
    EXPECT_THAT(recording->intWrites, ElementsAre("ProfileId=43"));
    EXPECT_EQ(profile.CachedProfileId(), 43);

    // A stored value that is not an integer reads as absent, so the id is written.
    PlayerPrefs::SetString("ProfileId", "forty-three");
    EXPECT_EQ(profile.CachedProfileId(), std::nullopt);
    // The profile already holds id 43 from the previous update and still writes it, so the
    // comparison is with the store and not with the details in memory.
    profile.UpdateInfo(Details(43));
    // The list holds the writes of the whole test: one for the change to 43 and one for the repair
    // of the unreadable value.
    EXPECT_THAT(recording->intWrites, ElementsAre("ProfileId=43", "ProfileId=43"));
    subscription.Dispose();
}

// Changing the level or name and reading a default id have no fallback: without details they
// throw, unlike Level(), which answers 1. After UpdateInfo the same calls work on the details held
// by the profile.
TEST_F(UserProfileTest, UpdatesWriteIntoTheDetailsAndNeedThem)
{
    EXPECT_THROW(profile.IncreaseLevel(LevelUpdateEvent(1, 2, Platform::EmptyValue)),
                 Platform::InvalidOperationException);
    EXPECT_THROW(profile.UpdateName("Ana"), Platform::InvalidOperationException);
    EXPECT_THROW((void)profile.DefaultHairId(), Platform::InvalidOperationException);

    profile.UpdateInfo(Details(42, 3));
    std::vector<std::string> levels;
    auto subscription = profile.LevelChanged().Subscribe(
        [&](const LevelChange& change)
        { levels.push_back(std::to_string(change.Level) + "/" + std::to_string(change.Rewards.size())); });
    std::vector<UserRewardModel> rewards(2);
    // The profile is at level 3 and the event claims to start from 99; the result is 4, the target
    // level. The two rewards are handed on to the listener, which gives "4/2".
    profile.IncreaseLevel(LevelUpdateEvent(99, 4, rewards)); // `From` is not used
    EXPECT_EQ(profile.Level(), 4);
    EXPECT_THAT(levels, ElementsAre("4/2"));

    profile.UpdateName("Ana");
    EXPECT_EQ(profile.Profile()->Name, "Ana");

    // The default dress-up from a look; an empty make-up slot is stored as 0.
    Network::Data::Look look;
    auto tone = std::make_shared<SkinToneResponse>();
    tone->Id = SkinTone::Tan;
    look.SetSkinTone(tone);
    // Hair and skin tone are set and make-up is left empty, so one call covers both filled and
    // empty slots.
    look.SetHair(Support::Record<HairModel>(12));
    UserDataExtensions::UpdateUserData(profile, look);
    EXPECT_EQ(profile.DefaultSkinToneId(), SkinTone::Tan);
    EXPECT_EQ(profile.DefaultHairId(), 12);
    // The empty slot reads as the number 0, so code that uses this id has to treat 0 as no
    // make-up.
    EXPECT_EQ(profile.DefaultMakeupId(), 0);
    subscription.Dispose();
}

} // namespace
