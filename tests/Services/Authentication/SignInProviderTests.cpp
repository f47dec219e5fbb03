// The three sign-in adapters over the SDK stand-ins, whose credentials the local server issues
// and its Firebase exchange takes; the vendor identifier.

#include "Api/Localization/ILocalization.h"
#include "Framework/Storage/IApplicationStorage.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Sdk/Apple/AppleAuthManager.h"
#include "Platform/Sdk/Facebook/FB.h"
#include "Platform/Sdk/Google/GoogleSignIn.h"
#include "Platform/Sdk/SignIn/IdentityStandIn.h"
#include "Services/Authentication/AppleAuthentication.h"
#include "Services/Authentication/AuthenticationInstallers.h"
#include "Services/Authentication/FacebookAuthentication.h"
#include "Services/Authentication/GoogleAuthentication.h"
#include "Services/Identifiers/IdentifierService.h"
#include "Support/Engine/EngineTestSupport.h"
#include "Support/Fakes/Popups/FakePopupService.h"
#include "Support/Net/NetPump.h"
#include "Support/Net/SignInStandIns.h"
#include "Support/Net/TestDevServer.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>

namespace
{

using namespace Drapo::ApplicationLayer::Authentication;
using Platform::Sdk::Apple::AppleAuthManager;
using Platform::Sdk::Facebook::FB;
using Platform::Sdk::Google::GoogleSignIn;
using Platform::Sdk::Google::GoogleSignInStatus;

// Keeps strings in a map and nothing else: numbers, flags and dates are dropped on saving and load
// as absent. That is enough for the vendor identifier, which is stored as a string.
class MemoryStorage final : public Framework::Storage::IApplicationStorage
{
public:
    void Delete(std::string_view key) override { strings.erase(std::string(key)); }
    void SaveInt(std::string_view, int32_t) override {}
    std::optional<int32_t> LoadInt(std::string_view) override { return std::nullopt; }
    void SaveBool(std::string_view, bool) override {}
    std::optional<bool> LoadBool(std::string_view) override { return std::nullopt; }
    void SaveString(std::string_view key, std::string_view value) override { strings[std::string(key)] = value; }
    // A key that was never saved gives nullopt, while a saved empty string comes back as an empty
    // string.
    std::optional<std::string> LoadString(std::string_view key) override
    {
        auto found = strings.find(std::string(key));
        return found == strings.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    void SaveDateTime(std::string_view, const Platform::DateTimeOffset&) override {}
    std::optional<Platform::DateTimeOffset> LoadDateTime(std::string_view) override { return std::nullopt; }
    void Flush() override {}
    void DumpToLog() override {}
    // Public so a test can look up the stored key directly. The map outlives any one service built
    // over the storage, which lets two services in turn act as two launches.
    std::map<std::string, std::string> strings;
};

class SignInTest : public testing::Test
{
protected:
    // The variable is set in the initializer, before the Reset() in the body, so the application
    // starts over with this test's folder in place.
    SignInTest() : data("DRAPO_DATA_DIR", folder.Path().string())
    {
        Platform::Engine::Application::Reset();
    }
    ~SignInTest() override
    {
        GoogleSignIn::ResetStandIn();
        FB::ResetStandIn();
        AppleAuthManager::ResetStandIn();
        Support::PumpFrames(loop, 2);
        Platform::Engine::Application::Reset();
    }
    template <typename T> T Await(const Platform::Task<T>& task) { return Support::Await(loop, task); }
    // The exchange takes the credential: the local server issued it for this provider.
    int Exchange(const std::string& provider, std::optional<std::string> idToken, std::optional<std::string> nonce,
                 std::optional<std::string> accessToken)
    {
        // Each provider fills different slots: Google passes an ID token, Apple an ID token with
        // the raw nonce, Facebook an access token. A status of 200 means the server accepted the
        // credential.
        return Support::SignInStandIns(loop, server.BaseUrl()).Exchange(provider, idToken, nonce, accessToken).StatusCode;
    }

    // The order of these members matters: the variable's value comes from the folder's path, and
    // identityServer needs the running server's address. Destruction runs the other way, so the
    // folder goes last.
    Support::TempFolder folder;
    Support::ScopedEnvironment data;
    Support::FrameLoop loop;
    Support::InProcessDevServer server;
    // The stand-ins' identity server: this test's.
    std::shared_ptr<Platform::Sdk::SignIn::IdentityStandIn> identityServer =
        std::make_shared<Platform::Sdk::SignIn::IdentityStandIn>(server.BaseUrl());
};

TEST_F(SignInTest, GoogleKeepsTheTokenOfARealSuccessOnlyUntilSignOut)
{
    // No client id is given, so the configuration falls back to the local one, as the next line
    // checks.
    GoogleInstaller::ConfigureGoogleSignIn(std::nullopt);
    EXPECT_EQ(GoogleSignIn::Configuration().WebClientId, GoogleInstaller::LocalClientId);
    EXPECT_TRUE(GoogleSignIn::Configuration().RequestIdToken);
    // Started before the first sign-in, so the search for the token at the end covers every line
    // logged from here on.
    Support::LogCapture log;
    NativeGoogleAuthentication google(std::make_shared<GoogleSignIn>(identityServer), nullptr);

    EXPECT_TRUE(Await(google.SignIn()));
    const std::string token = google.IdToken();
    EXPECT_EQ(Exchange("google.com", token, std::nullopt, std::nullopt), 200);

    // One scripted outcome, what SignIn() must answer, and the log text expected; a null line
    // means that nothing may be logged.
    struct Case
    {
        const char* name;
        GoogleSignIn::Outcome outcome;
        bool answer;
        const char* line;
    };
    // The third case is the subtle one: the plugin reports a failure whose status is Success, and
    // the adapter must treat it as a sign-in and answer true.
    const Case cases[] = {
        {"a cancel", {GoogleSignIn::Outcome::Kind::Cancel}, false, nullptr},
        {"a failure", {GoogleSignIn::Outcome::Kind::Failure, GoogleSignInStatus::NetworkError, "offline"}, false,
         "👤 GoogleSignIn:  GoogleSignIn Fail NetworkError: offline"},
        {"a success inside an error", {GoogleSignIn::Outcome::Kind::Failure, GoogleSignInStatus::Success, "cached"},
         true, "👤 GoogleSignIn:  GoogleSignIn Success Success: cached"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The log keeps growing, so this count is also the index of the first new line: with 5
        // lines before, the new one is lines[5].
        const auto before = log.Lines().size();
        GoogleSignIn::ScriptNextOutcome(c.outcome);
        EXPECT_EQ(Await(google.SignIn()), c.answer);
        const auto lines = log.Lines();
        if (!c.line)
        {
            EXPECT_EQ(lines.size(), before) << "nothing logged";
        }
        else
        {
            // Guards the indexing on the next line when nothing was logged.
            ASSERT_GT(lines.size(), before);
            EXPECT_NE(lines[before].text.find(c.line), std::string::npos) << lines[before].text;
        }
        // Neither a cancel nor a failure clears the token; in this test that takes SignOut().
        EXPECT_EQ(google.IdToken(), token) << "the earlier success's token stays";
    }

    // After a sign-out, a success inside an error has no token to hand on.
    google.SignOut();
    GoogleSignIn::ScriptNextOutcome({GoogleSignIn::Outcome::Kind::Failure, GoogleSignInStatus::SuccessCache, "cached"});
    EXPECT_TRUE(Await(google.SignIn()));
    // A plain try block instead of EXPECT_THROW, because the message is checked too. SignIn()
    // answered true just before, so a true answer alone does not promise a token.
    try
    {
        (void)google.IdToken();
        ADD_FAILURE() << "a token after the sign-out";
    }
    catch (const Platform::InvalidOperationException& e)
    {
        EXPECT_STREQ(e.what(), "No ID token available, please sign-in first.");
    }
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find(token), std::string::npos);

    // The dummy throws a different type from the native adapter: NotSupportedException, since it
    // can never have a token, against InvalidOperationException for one that is not there yet.
    DummyGoogleAuthentication dummy;
    EXPECT_FALSE(Await(dummy.SignIn()));
    EXPECT_THROW((void)dummy.IdToken(), Platform::NotSupportedException);
}

TEST_F(SignInTest, AppleSendsTheHashOfAFreshNonceAndAnswersOnlyWhenItsCallbacksArePumped)
{
    AppleAuthManager::SetCurrentPlatformSupported(true);
    auto manager = std::make_shared<AppleAuthManager>(std::make_shared<Platform::Sdk::Apple::PayloadDeserializer>(),
                                                      identityServer);
    auto popups = std::make_shared<Support::Fakes::FakePopupService>();
    popups->listening = true;
    NativeAppleAuthentication apple(manager, popups, nullptr);

    // Completion needs both pumped frames and ExecutePendingCallbacks(). Twenty frames alone must
    // leave the task open; the predicate further down adds the callbacks, and then it finishes.
    auto signIn = apple.SignIn();
    Support::PumpFrames(loop, 20);
    EXPECT_FALSE(signIn.IsCompleted()) << "the callbacks wait for the plugin's update";
    ASSERT_TRUE(Support::PumpUntil(loop, [&] { apple.ExecutePendingCallbacks(); return signIn.IsCompleted(); }));
    EXPECT_TRUE(signIn.Result());

    const std::string raw = apple.RawNonce();
    EXPECT_EQ(raw.size(), 32u);
    EXPECT_EQ(raw.find('W'), std::string::npos);
    // The login request carries the hash, not the raw nonce. SHA-256 gives 32 bytes, written as
    // two lowercase hex digits each, hence 64 characters.
    const auto sent = AppleAuthManager::LastLoginArgs()->Nonce;
    EXPECT_EQ(sent.size(), 64u);
    EXPECT_EQ(sent.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(sent, NativeAppleAuthentication::GenerateSHA256NonceFromRawNonce(raw));
    EXPECT_EQ(AppleAuthManager::LastLoginArgs()->Options, Platform::Sdk::Apple::LoginOptions::IncludeEmail);
    // The exchange receives the raw nonce, whose hash was sent with the login. Passing the hash
    // here would not match, as it would be hashed once more.
    EXPECT_EQ(Exchange("apple.com", apple.IdToken(), raw, std::nullopt), 200);
    EXPECT_FALSE(apple.AuthorizationCode().empty());
    EXPECT_TRUE(popups->calls.Empty());

    // All of these sign-ins fail; the cases differ in which popups, if any, the player is shown.
    struct Case
    {
        const char* name;
        AppleAuthManager::Outcome outcome;
        std::vector<std::string> shown;
    };
    // Code 1001 is the player's own cancel and stays silent, while 1000 shows the error. Its
    // description gets a word joiner, U+2060, after each '<', so "<b>" is displayed as text and
    // not taken as markup.
    const Case cases[] = {
        {"cancelled", {AppleAuthManager::Outcome::Kind::Failure, {1001, "The user canceled."}}, {}},
        {"another error, its description escaped",
         {AppleAuthManager::Outcome::Kind::Failure, {1000, "<b>failed</b>"}},
         {"Show(blocker 'Login/FailedSignWithApple' '<\u2060b>failed<\u2060/b>' 'ok' yellow)"}},
        {"not an Apple ID credential", {AppleAuthManager::Outcome::Kind::PasswordCredential}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        popups->calls.Clear();
        AppleAuthManager::ScriptNextOutcome(c.outcome);
        auto failed = apple.SignIn();
        // Checked before the callbacks run, so the new nonce must be made when SignIn() is called
        // and not when the answer arrives.
        EXPECT_NE(apple.RawNonce(), raw) << "a new nonce at every sign-in";
        // A single call is enough here with no frames pumped, unlike the first sign-in, because
        // the outcome is scripted.
        apple.ExecutePendingCallbacks();
        ASSERT_TRUE(failed.IsCompleted());
        EXPECT_FALSE(failed.Result());
        EXPECT_EQ(popups->calls.All(), c.shown);
    }

    // Zero is refused as well as a negative length, so a caller cannot end up with an empty nonce.
    for (int length : {0, -1})
        EXPECT_THROW((void)NativeAppleAuthentication::GenerateRandomString(length), Platform::ArgumentException);
}

TEST_F(SignInTest, OnAndroidTheAppleInstallerBindsTheDummy)
{
    Platform::DI::DiContainer container;
    container.Install<AppleInstaller>();
    auto apple = container.Resolve<Drapo::Api::Authentication::IAppleAuthentication>();
    // The cast gives null for any other implementation, and the ASSERT stops the test before the
    // pointer is used.
    ASSERT_NE(std::dynamic_pointer_cast<DummyAppleAuthentication>(apple), nullptr);
    EXPECT_FALSE(Await(apple->SignIn()));
    EXPECT_THROW((void)apple->IdToken(), Platform::NotSupportedException);
}

TEST_F(SignInTest, FacebookLogsInWithTheTwoReadPermissionsAndItsTokenIsTheExchangesCredential)
{
    FB::Init(nullptr, identityServer);
    FacebookAuthentication facebook;
    EXPECT_TRUE(Await(facebook.SignIn()));
    // The comparison is exact, so an added permission or a changed order fails.
    EXPECT_EQ(FB::LastPermissions(), (std::vector<std::string>{"public_profile", "email"}));
    // Facebook's credential is the access token, so the ID token and nonce slots stay empty.
    EXPECT_EQ(Exchange("facebook.com", std::nullopt, std::nullopt, facebook.AccessToken()), 200);

    facebook.SignOut();
    EXPECT_THROW((void)facebook.AccessToken(), Platform::InvalidOperationException);
    FB::ScriptNextOutcome(FB::Outcome::Cancel);
    EXPECT_FALSE(Await(facebook.SignIn()));
}

TEST_F(SignInTest, TheIdentitiesAndTheVendorIdOfADataFolderSurviveARestart)
{
    // The first request for an identity in this fresh folder creates the signin-google file
    // examined below.
    const std::string identity = Platform::Sdk::SignIn::IdentityStandIn::LocalIdentity("google");
    struct stat info{};
    ASSERT_EQ(::stat((folder.Path() / "signin-google").c_str(), &info), 0);
    // The mask removes the file type bits from st_mode. What remains must be 0600: read and write
    // for the owner, nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // Plays the restart: the application is reset while the folder stays, so the same identity has
    // to come from the file.
    Platform::Engine::Application::Reset();
    EXPECT_EQ(Platform::Sdk::SignIn::IdentityStandIn::LocalIdentity("google"), identity);
    EXPECT_NE(Platform::Sdk::SignIn::IdentityStandIn::LocalIdentity("apple"), identity);

    auto storage = std::make_shared<MemoryStorage>();
    const std::string vendor = Drapo::ApplicationLayer::Identifiers::IdentifierService(storage).GetVendorIdentifier();
    // The textual form of a UUID: 32 hex digits and 4 hyphens make 36 characters.
    EXPECT_EQ(vendor.size(), 36u);
    EXPECT_EQ(vendor.find_first_not_of("0123456789abcdef-"), std::string::npos);
    // A second service over the same storage must return the saved identifier instead of making a
    // new one.
    EXPECT_EQ(Drapo::ApplicationLayer::Identifiers::IdentifierService(storage).GetVendorIdentifier(), vendor);
    // Pins the key itself; under another name, identifiers already stored on devices would no
    // longer be found.
    EXPECT_EQ(storage->strings.at("DeviceIdForAnalytics"), vendor);
}

} // namespace
