// The reload after an account deletion, as the installer binds it: the deleted player's cached
// data is gone before the reboot starts, the reload ends with the reboot, and a failing clean-up
// is logged without stopping the reboot.

#include "Api/Authorization/IDeleteAccountService.h"
#include "Api/Client/IApplicationReboot.h"
#include "Api/DressUp/ISaveLookService.h"
#include "Framework/Core/Commands/CommandExecutor.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Services/Authorization/BaseDeleteAccountService.h"
#include "Services/User/UserProfile.h"
#include "Support/Engine/EngineTestSupport.h"
#include "User/UserTestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

using Drapo::ApplicationLayer::Authorization::AuthorizationInstaller;
using Drapo::ApplicationLayer::Authorization::IDeleteAccountService;
using Drapo::ApplicationLayer::UserServices::IUserData;
using Drapo::ApplicationLayer::UserServices::UserProfile;
using Drapo::Client::Dependencies::IApplicationReboot;
using Drapo::DressUpServices::ISaveLookService;
using Platform::Engine::PlayerPrefs;

namespace
{

// Runs the installed account deletion service with a fake look store and a fake reboot around the
// real UserProfile and PlayerPrefs. The fixture binds the fakes, installs the authorization
// bindings and seeds two preference keys. ReloadGame is then expected to remove them and ask for
// the reboot, and the fake reboot samples the preferences at that very moment. The reboot's task
// stays open until a test completes it, so a reload that waits can be told from one that merely
// starts the reboot.
class SavedLooks final : public ISaveLookService
{
public:
    // Only the deletion is looked at here.
    void Save(int, const Network::Data::Look&) override {}
    Platform::Rx::Observable<int> Saved() const override { return Platform::Rx::Observable<int>::Never(); }
    std::optional<Drapo::DressUpServices::SafeLookInfo> Load(int) const override { return std::nullopt; }
    void DeleteSavedLooks() override
    {
        // Throws before the key is deleted, so a failed clean-up leaves the looks stored.
        if (fail)
            throw Platform::InvalidOperationException("saved looks unavailable");
        PlayerPrefs::DeleteKey("SavedLooks");
    }

    bool fail = false;
};

// Records what the clean-up had left when the reboot was asked for; the reboot ends when the
// test says so.
class Reboot final : public IApplicationReboot
{
public:
    Platform::Task<> RebootAsync() override
    {
        ++calls;
        // Sampled inside the call, because a check at the end of the test could not tell a
        // clean-up before the reboot from one after it.
        profileIdKept = PlayerPrefs::HasKey("ProfileId");
        return done.Task();
    }

    int calls = 0;
    // Empty until the reboot is asked for, so "never asked" differs from "asked with the key
    // gone".
    std::optional<bool> profileIdKept;
    Platform::TaskCompletionSource<void> done;
};

class DeleteAccountServiceTest : public Support::StoredSettingsTest
{
protected:
    DeleteAccountServiceTest()
    {
        profile->Construct(storage, std::make_shared<Support::RecordingCrashlyticsLogger>());
        container.Bind<ISaveLookService>().FromInstance(looks);
        container.Bind<Framework::Storage::IApplicationStorage>().FromInstance(storage);
        container.Bind<IUserData>().FromInstance(profile);
        container.Bind<IApplicationReboot>().FromInstance(reboot);
        container.Bind<Platform::ILogger>().FromInstance(Platform::DefaultLoggerShared());
        container.Bind<Framework::Core::Commands::CommandExecutor>().FromInstance(
            std::make_shared<Framework::Core::Commands::CommandExecutor>(container));
        container.Install<AuthorizationInstaller>();

        // Both keys exist before the reload, so finding them gone afterwards is the reload's
        // doing.
        PlayerPrefs::SetString("SavedLooks", "{}");
        PlayerPrefs::SetInt("ProfileId", 42);
    }

    std::shared_ptr<SavedLooks> looks = std::make_shared<SavedLooks>();
    std::shared_ptr<UserProfile> profile = std::make_shared<UserProfile>();
    std::shared_ptr<Reboot> reboot = std::make_shared<Reboot>();
    Platform::DI::DiContainer container;
};

TEST_F(DeleteAccountServiceTest, ClearsThePlayersCacheBeforeTheRebootAndEndsWithTheReboot)
{
    auto service = container.Resolve<IDeleteAccountService>();
    EXPECT_EQ(service, container.Resolve<IDeleteAccountService>()); // one for the run

    auto reload = service->ReloadGame();

    EXPECT_EQ(reboot->calls, 1);
    // Needs a value that is false; an empty optional would fail here too.
    EXPECT_EQ(reboot->profileIdKept, false);
    EXPECT_FALSE(PlayerPrefs::HasKey("SavedLooks"));
    // The reboot has been called but not completed, so the reload must still be waiting on it.
    EXPECT_FALSE(reload.IsCompleted());
    reboot->done.SetResult();
    EXPECT_TRUE(reload.IsCompletedSuccessfully());
}

TEST_F(DeleteAccountServiceTest, AFailingCleanUpIsLoggedAndTheRebootGoesAhead)
{
    // Capturing starts before the reload so that the line logged during the clean-up is caught.
    Support::LogCapture log;
    looks->fail = true;

    auto reload = container.Resolve<IDeleteAccountService>()->ReloadGame();

    ASSERT_EQ(reboot->calls, 1);
    reboot->done.SetResult();
    EXPECT_TRUE(reload.IsCompletedSuccessfully());
    const auto lines = log.Lines();
    // One line exactly: the failure is logged once, and the assertion guards the index below.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].type, Platform::LogType::Exception);
    EXPECT_NE(lines[0].text.find("saved looks unavailable"), std::string::npos) << lines[0].text;
}

} // namespace
