/*
 * Checks how server access tokens move between the local preferences and a store that survives a
 * reinstall. Saving and deleting go to the remote store first and touch the local copy after it
 * succeeds; loading prefers the local copy and falls back to the remote one, which it then stores
 * locally. A legacy copy brings old local tokens to the remote store, with one flag for each
 * address to stop repeats. Further tests cover the server-backed store, the container bindings and
 * a search for tokens in the logging output. Fakes record the calls they get, so the tests compare
 * the order of requests as well as the stored values.
 */
#include "Framework/Device/AndroidDeviceInformationProvider.h"
#include "Framework/Logger/ExceptionText.h"
#include "Framework/Logger/ICrashlyticsLogger.h"
#include "Framework/Logger/ILogCatcher.h"
#include "Framework/Logger/ILogFiles.h"
#include "Framework/Logger/LogCatcherScope.h"
#include "Framework/Logger/LoggerInstaller.h"
#include "Framework/Storage/IOSKeychainStorage.h"
#include "Framework/Storage/NotSupportedIOSKeychain.h"
#include "Framework/Storage/PlayerPrefsStorage.h"
#include "Framework/Storage/ServerStorage.h"
#include "Framework/Storage/StorageInstaller.h"
#include "Framework/Storage/TokenStorage.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Support/FrameworkTestSupport.h"
#include "Support/MarkerTokens.h"
#include "Support/ScopedSetting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Framework::Storage;
using Platform::Engine::PlayerPrefs;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

// Written without a closing slash on purpose of the key tests: the token key keeps it so, while
// the flag key gains the slash.
constexpr const char* Base = "https://game.example";

// The reinstall-proof store whose saves wait until the test lets them through.
class GatedStorage final : public IReinstallProofStorage
{
public:
    // Answers at once with nothing stored; the gate holds back saves and deletes alone.
    Platform::Task<std::optional<std::string>> Load(std::string) override
    {
        return Platform::Task<std::optional<std::string>>::FromResult(std::nullopt);
    }
    Platform::Task<> Save(std::string key, std::string value) override
    {
        // The value is noted before the pending task is returned, so a test can see that the
        // remote store was asked while the save is still unfinished.
        saved[key] = value;
        return gate.Task();
    }
    Platform::Task<> Delete(std::string) override { return gate.Task(); }

    // One gate serves all saves and deletes, so once it is completed later ones finish
    // immediately.
    Platform::TaskCompletionSource<> gate;
    std::map<std::string, std::string> saved;
};

class TokenStorageTest : public testing::Test
{
protected:
    // Opens PlayerPrefs on its own folder and stands first, so the preferences are ready before
    // the stores are built and close after they are gone.
    Support::DataFolder data;
    std::shared_ptr<Support::RecordingHandler> handler = std::make_shared<Support::RecordingHandler>();
    std::shared_ptr<Platform::Logger> logger = std::make_shared<Platform::Logger>(handler);
    std::shared_ptr<Support::FakeReinstallProofStorage> remote =
        std::make_shared<Support::FakeReinstallProofStorage>();
    std::shared_ptr<PlayerPrefsStorage> local = std::make_shared<PlayerPrefsStorage>(logger);
    // Declared last because it is built from the remote store, the local store and the logger
    // above.
    TokenStorage tokens{remote, local, logger};

    // Joined by hand rather than through TokenStorage::TokenKey, so a change of the stored key
    // format fails the tests instead of following along.
    static std::string TokenKey() { return std::string("AccessToken:") + Base; }
    static std::string FlagKey()
    {
        // The slash belongs to the canonical form of the address, which the flag key uses.
        return std::string("IsLegacyAccessTokenStoredToReinstallProofStorage:") + Base + "/";
    }
};

TEST_F(TokenStorageTest, KeysTakeTheAddressAsGivenAndTheFlagItsCanonicalForm)
{
    EXPECT_EQ(TokenStorage::TokenKey("https://game.example"), "AccessToken:https://game.example");
    // The slash makes two different token keys, so a caller has to use one spelling of an address
    // throughout to find its token again.
    EXPECT_NE(TokenStorage::TokenKey("https://game.example"),
              TokenStorage::TokenKey("https://game.example/"));
    // The canonical form lowers the host's letters and adds the slash, so different spellings of
    // one server share a flag.
    EXPECT_EQ(TokenStorage::CopyFlagKey("https://Game.Example"),
              "IsLegacyAccessTokenStoredToReinstallProofStorage:https://game.example/");
    EXPECT_EQ(TokenStorage::CopyFlagKey("https://game.example/"),
              TokenStorage::CopyFlagKey("https://game.example"));
    // The flag key needs a real address. The error comes back in the task, not as an exception
    // from the call.
    EXPECT_TRUE(tokens.CopyLegacyServerAccessTokenToReinstallProofStorage("not an address").IsFaulted());
}

TEST_F(TokenStorageTest, SaveAndDeleteGoRemoteFirstAndALocalWriteWaitsForIt)
{
    auto gated = std::make_shared<GatedStorage>();
    TokenStorage gatedTokens(gated, local, logger);
    // Runs up to the remote save and stops there, because the gate is closed.
    auto saving = gatedTokens.SaveServerAccessToken(Base, "token-1");
    EXPECT_EQ(gated->saved[TokenKey()], "token-1");
    EXPECT_FALSE(PlayerPrefs::HasKey(TokenKey())) << "the local copy is never ahead of the remote one";
    // Opening the gate also runs the rest of the save: the next line expects the task to be
    // finished already.
    gated->gate.TrySetResult();
    ASSERT_TRUE(saving.IsCompletedSuccessfully());
    EXPECT_EQ(PlayerPrefs::TryGetString(TokenKey()), "token-1");

    // Uses the fixture's own token storage, which shares the local store with the gated one but
    // has another remote. The delete succeeds although that remote never held the key.
    auto deleting = tokens.DeleteServerAccessToken(Base);
    ASSERT_TRUE(deleting.IsCompletedSuccessfully());
    EXPECT_FALSE(PlayerPrefs::HasKey(TokenKey()));
    // Just the delete is listed, as the earlier save went to the gated store.
    EXPECT_THAT(remote->calls, ElementsAre("Delete " + TokenKey()));
}

TEST_F(TokenStorageTest, ARemoteFailureFailsTheCallAndChangesNothingLocally)
{
    PlayerPrefs::SetString(TokenKey(), "old");
    remote->fail = true;

    // The remote store refuses first, so the local token is still "old" and the two stores do not
    // drift apart.
    EXPECT_TRUE(tokens.SaveServerAccessToken(Base, "new").IsFaulted());
    EXPECT_EQ(PlayerPrefs::TryGetString(TokenKey()), "old");
    EXPECT_TRUE(tokens.DeleteServerAccessToken(Base).IsFaulted());
    EXPECT_EQ(PlayerPrefs::TryGetString(TokenKey()), "old");

    // With a local token the load would answer from it and never meet the failing remote store.
    PlayerPrefs::DeleteKey(TokenKey());
    auto loading = tokens.LoadServerAccessToken(Base);
    EXPECT_TRUE(loading.IsFaulted());
    EXPECT_FALSE(PlayerPrefs::HasKey(TokenKey()));

    // Put back because the copy has nothing to send without a local token and would then set the
    // flag without calling the remote store.
    PlayerPrefs::SetString(TokenKey(), "old");
    EXPECT_TRUE(tokens.CopyLegacyServerAccessTokenToReinstallProofStorage(Base).IsFaulted());
    EXPECT_FALSE(PlayerPrefs::HasKey(FlagKey())) << "the copy is tried again next time";
}

TEST_F(TokenStorageTest, AFreshInstallRecoversTheRemoteTokenOnceAndThenReadsItLocally)
{
    remote->values[TokenKey()] = "recovered";
    EXPECT_EQ(tokens.LoadServerAccessToken(Base).Result(), "recovered");
    // Loading has a side effect here: the recovered token is written to the local store.
    EXPECT_EQ(PlayerPrefs::TryGetString(TokenKey()), "recovered");
    EXPECT_EQ(tokens.LoadServerAccessToken(Base).Result(), "recovered");
    // Two loads, one remote request: the second was answered from the copy made by the first.
    EXPECT_THAT(remote->calls, ElementsAre("Load " + TokenKey()));
    // Found in neither store, the token is an empty answer and not a failure.
    EXPECT_EQ(tokens.LoadServerAccessToken("https://other.example").Result(), std::nullopt);
}

TEST_F(TokenStorageTest, TheLegacyCopyRunsOncePerAddress)
{
    // One starting state and what the copy should make of it; an empty optional means that the
    // store holds no token.
    struct Case
    {
        const char* what;
        std::optional<std::string> localToken;
        std::optional<std::string> remoteToken;
        std::vector<std::string> calls;
        bool flagged;
        std::optional<std::string> remoteAfter;
    };
    const std::string key = TokenKey();
    // The flag means there is nothing left to copy. It is set when no local token exists, when the
    // remote store has just received it or already has the same one. With "local" against "remote"
    // neither is preferred, so both stay and the flag is left out.
    const Case cases[] = {
        {"no local token: the flag alone", std::nullopt, "remote", {}, true, "remote"},
        {"no remote token: copied", "local", std::nullopt, {"Load " + key, "Save " + key}, true, "local"},
        {"the same token: the flag", "same", "same", {"Load " + key}, true, "same"},
        {"different tokens: neither store nor flag changes",
         "local",
         "remote",
         {"Load " + key},
         false,
         "remote"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Clears the flag of the previous case too; left in place, it would stop the next copy
        // before it did anything.
        PlayerPrefs::DeleteAll();
        remote->values.clear();
        remote->calls.clear();
        if (c.localToken)
            PlayerPrefs::SetString(key, *c.localToken);
        if (c.remoteToken)
            remote->values[key] = *c.remoteToken;
        // The handler keeps lines from earlier cases, so the count marks where this case's lines
        // begin.
        const size_t linesBefore = handler->Lines().size();

        ASSERT_TRUE(
            tokens.CopyLegacyServerAccessTokenToReinstallProofStorage(Base).IsCompletedSuccessfully());
        EXPECT_EQ(remote->calls, c.calls);
        // A case without a flag expects the key to be missing, not to hold 0.
        EXPECT_EQ(PlayerPrefs::TryGetInt(FlagKey()), c.flagged ? std::optional<int32_t>(1) : std::nullopt);
        // The copy leaves the local token alone in each of the cases.
        EXPECT_EQ(PlayerPrefs::TryGetString(key), c.localToken);
        // Asks contains first, because indexing the map with a missing key would insert an empty
        // token.
        EXPECT_EQ(remote->values.contains(key) ? std::optional<std::string>(remote->values[key])
                                               : std::nullopt,
                  c.remoteAfter);
        const auto lines = handler->Lines();
        const std::vector<std::string> added(lines.begin() + static_cast<std::ptrdiff_t>(linesBefore),
                                             lines.end());
        if (c.flagged)
        {
            EXPECT_THAT(added, IsEmpty());
            // Forgets the first run's requests, so that the list shows what the second run does by
            // itself.
            remote->calls.clear();
            ASSERT_TRUE(
                tokens.CopyLegacyServerAccessTokenToReinstallProofStorage(Base).IsCompletedSuccessfully());
            EXPECT_THAT(remote->calls, IsEmpty()) << "a set flag stops the copy before any server call";
        }
        else
        {
            // The mismatch is reported without either token in the text. With no flag set, a later
            // call can compare the stores again.
            EXPECT_THAT(added,
                        ElementsAre("Error: TokenStorage: Server access tokens from application storage and "
                                    "reinstall-proof storage differ"));
        }
    }
}

TEST(ServerStorageTest, RequestsCarryTheDeviceIdReadForEachCallAndDevicesDoNotShare)
{
    Support::DataFolder data;
    auto server = std::make_shared<Support::FakeServerStorage>();
    auto device = std::make_shared<Framework::Device::AndroidDeviceInformationProvider>();
    ServerStorage storage(server, device);

    // The Android provider takes its device id from this preference, so writing it decides who the
    // next request speaks for.
    PlayerPrefs::SetString("DeviceToken_ghjkr7f", "device-A");
    ASSERT_TRUE(storage.Save("k", "value-A").IsCompletedSuccessfully());
    EXPECT_EQ(storage.Load("k").Result(), "value-A");
    // The storage is not rebuilt after the change; if it had kept the id from its construction,
    // the next load would still find the first device's value.
    PlayerPrefs::SetString("DeviceToken_ghjkr7f", "device-B");
    EXPECT_EQ(storage.Load("k").Result(), std::nullopt) << "never stored for this device";
    // Nothing is stored under the second device, and deleting there still succeeds.
    ASSERT_TRUE(storage.Delete("k").IsCompletedSuccessfully());
    EXPECT_THAT(server->requests,
                ElementsAre("Save device-A k", "Load device-A k", "Load device-B k", "Delete device-B k"));

    server->fail = true;
    // A server error stays an error in the task and is not turned into an empty answer, which
    // would look like a value never stored.
    EXPECT_TRUE(storage.Load("k").IsFaulted());
    EXPECT_TRUE(storage.Save("k", "v").IsFaulted());
}

TEST(StorageInstallerTest, BindsTheStoresAndTheKeychainRefusesEverything)
{
    Support::DataFolder data;
    Platform::DI::DiContainer container;
    container.Bind<Platform::ILogger>().FromInstance(Platform::DefaultLoggerShared());
    container.Bind<Drapo::Shared::IServerStorage>().FromInstance(
        std::make_shared<Support::FakeServerStorage>());
    container.Bind<Framework::Device::IDeviceInformationProvider>().FromInstance(
        std::make_shared<Framework::Device::AndroidDeviceInformationProvider>());
    container.Install<StorageInstaller>();

    // The casts look behind the interfaces: the reinstall-proof store is the server one here, and
    // the application store is the one on PlayerPrefs.
    EXPECT_NE(dynamic_cast<ServerStorage*>(container.Resolve<IReinstallProofStorage>().get()), nullptr);
    EXPECT_NE(dynamic_cast<PlayerPrefsStorage*>(container.Resolve<IApplicationStorage>().get()), nullptr);
    auto tokens = container.Resolve<Drapo::Client::Dependencies::ITokenStorage>();
    // Two resolves give the same pointer, so users of the container share one token storage.
    EXPECT_EQ(tokens, container.Resolve<Drapo::Client::Dependencies::ITokenStorage>());
    auto keychain = container.Resolve<IIOSKeychain>();
    // Caught by hand because the message is compared as well; the added failure covers a keychain
    // that returns instead of throwing.
    try
    {
        keychain->Find("k");
        ADD_FAILURE() << "the keychain answered";
    }
    catch (const Platform::NotSupportedException& e)
    {
        EXPECT_EQ(e.Message(), "Not an iOS platform is not supported.");
    }
    // A storage built on this keychain passes the refusal on instead of hiding it.
    EXPECT_THROW(IOSKeychainStorage(keychain).Save("k", "v").Forget(), Platform::NotSupportedException);
}

// A recognisable token put through every store and log path: it never shows in a log line, an
// exception text, the settings dump, the support export, the crash records or a capture scope.
TEST(TokenLeakTest, NoTokenReachesAnyLogExceptionOrDump)
{
    // The logger installer routes the default logger through its sinks; the test's end undoes it.
    Support::ScopedLogHandler kept(Platform::DefaultLogger().Handler());
    Support::DataFolder data;
    Platform::DI::DiContainer container;
    container.Install<Framework::Logger::LoggerInstaller>();
    // Switched on before the first token is used, so that the crash records take part in the
    // search at the end.
    container.Resolve<Framework::Logger::ICrashlyticsLogger>()->Enable();
    // Opened ahead of the token calls and read after them, so that it covers what they log.
    auto scope = container.Resolve<Framework::Logger::ILogCatcher>()->CreateScope();

    // Two calls with one label have to give different texts, because the mismatch expected below
    // needs two tokens that differ.
    const std::string token = Support::MarkerToken("access");
    const std::string other = Support::MarkerToken("access");
    auto logger = Platform::DefaultLoggerShared();
    auto remote = std::make_shared<Support::FakeReinstallProofStorage>();
    auto local = std::make_shared<PlayerPrefsStorage>(logger);
    TokenStorage tokens(remote, local, logger);
    std::vector<std::string> failures;
    // Gathers the text of a failure and also logs the exception, since a token could show through
    // either way. It looks at the task as it stands, without waiting for it.
    const auto run = [&](const Platform::Task<>& task)
    {
        if (task.IsFaulted())
        {
            const auto exception = task.Exception();
            failures.push_back(Framework::Logger::ExceptionText(exception));
            logger->LogException(exception);
        }
    };

    run(tokens.SaveServerAccessToken(Base, token));
    // An empty address keys the token under the bare prefix, which the dump must not list.
    run(tokens.SaveServerAccessToken("", token));
    (void)tokens.LoadServerAccessToken(Base).Result();
    // Known to the remote store alone, so the load that follows recovers it and writes it to the
    // local store, where the dump could meet it.
    remote->values[TokenStorage::TokenKey("https://second.example")] = other;
    (void)tokens.LoadServerAccessToken("https://second.example").Result();
    // The local store holds the first token for this address, so the copy finds two different ones
    // and takes the path that logs the mismatch.
    remote->values[TokenStorage::TokenKey(Base)] = other;
    run(tokens.CopyLegacyServerAccessTokenToReinstallProofStorage(Base));
    // From here on the remote store refuses, which sends the save, the delete and the last copy
    // through their error paths.
    remote->fail = true;
    run(tokens.SaveServerAccessToken(Base, token));
    run(tokens.DeleteServerAccessToken(Base));
    // Written straight to the local store, as a save would fail at the remote one. The copy needs
    // a local token to get as far as the remote request.
    local->SaveString(TokenStorage::TokenKey("https://third.example"), token);
    run(tokens.CopyLegacyServerAccessTokenToReinstallProofStorage("https://third.example"));

    auto server = std::make_shared<Support::FakeServerStorage>();
    ServerStorage serverStorage(server,
                                std::make_shared<Framework::Device::AndroidDeviceInformationProvider>());
    run(serverStorage.Save(TokenStorage::TokenKey(Base), token));
    server->fail = true;
    // The same save as before, now failing, so that an exception raised with the token in the
    // request is examined too.
    run(serverStorage.Save(TokenStorage::TokenKey(Base), token));

    // Comes after the token calls, so the preferences hold several tokens under address keys when
    // the dump runs.
    local->DumpToLog();
    local->Flush();

    // The expected failures are the remote save, the remote delete, the copy for the third address
    // and the server save. Fewer would mean that an error path was not taken.
    ASSERT_GE(failures.size(), 4u);
    std::string everything;
    for (const auto& failure : failures)
        everything += failure + "\n";
    for (const auto& message : scope->GetMessages())
        everything += message + "\n";
    everything += container.Resolve<Framework::Logger::ILogFiles>()->ExportForSupport();
    everything += data.CrashRecords();
    // This and the next check show that the gathered text has real content; without them an empty
    // text would pass the search for tokens.
    EXPECT_THAT(everything, testing::HasSubstr("Local storage strings:")) << "the dump was written";
    EXPECT_THAT(everything,
                testing::HasSubstr("tokens from application storage and reinstall-proof storage differ"));
    EXPECT_FALSE(Support::ContainsMarker(everything, token)) << everything;
    // Both are searched for, because they took different ways in: the first through saves, the
    // second through recovery and the mismatch.
    EXPECT_FALSE(Support::ContainsMarker(everything, other)) << everything;
}

} // namespace
