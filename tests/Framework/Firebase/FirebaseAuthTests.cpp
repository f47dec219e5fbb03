// The social sign-in through the authentication wrapper against the local server's sign-in
// stand-ins: the provider's credential exchanged for a user and its ID token, the cancel, the
// token's network error, a malformed exchange reply, and the sign-out from the user's linked
// providers with Apple's token revocation over TLS.

#include "Framework/Firebase/FirebaseServiceLocator.h"
#include "Framework/Firebase/FirebaseSettings.h"
#include "Framework/Firebase/MobileFirebaseAuth.h"
#include "IdentityStandIns.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Rx/Subject.h"
#include "Platform/Sdk/Firebase/FirebaseApp.h"
#include "Platform/Sdk/Firebase/FirebaseAuth.h"
#include "Platform/Sdk/Firebase/FirebaseException.h"
#include "RestRouteTable.h"
#include "Support/Crypto/TestKeys.h"
#include "Support/Fakes/WebErrorHandler/FakeWebErrorHandle.h"
#include "Support/FrameworkTestSupport.h"
#include "Support/MarkerTokens.h"
#include "Support/Net/NetPump.h"
#include "Support/Net/SignInStandIns.h"
#include "Support/Net/TestDevServer.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using Framework::Firebase::FirebaseSettings;
using Framework::Firebase::MobileFirebaseAuth;
using Platform::Sdk::Firebase::FirebaseAuth;
using Platform::Sdk::Firebase::FirebaseUser;
using testing::ElementsAre;

// Answers at once with what the test has set. The sign-outs are counted because the sign-out test
// has to tell a linked provider from one that is not.
class FakeGoogle final : public Drapo::Api::Authentication::IGoogleAuthentication
{
public:
    bool succeeds = true;
    std::string idToken;
    int signOuts = 0;
    Platform::Task<bool> SignIn() override { return Platform::Task<bool>::FromResult(succeeds); }
    void SignOut() override { ++signOuts; }
    std::string IdToken() override { return idToken; }
};

// Only its sign-out count is read by the tests.
class FakeFacebook final : public Drapo::Api::Authentication::IFacebookAuthentication
{
public:
    int signOuts = 0;
    Platform::Task<bool> SignIn() override { return Platform::Task<bool>::FromResult(false); }
    void SignOut() override { ++signOuts; }
    std::string AccessToken() override { return {}; }
};

// There is no sign-out to count here: what the wrapper does for Apple shows in the revocation
// requests that reach the server, and these carry this authorization code.
class FakeApple final : public Drapo::Api::Authentication::IAppleAuthentication
{
public:
    std::string authorizationCode;
    Platform::Task<bool> SignIn() override { return Platform::Task<bool>::FromResult(false); }
    std::string IdToken() override { return {}; }
    std::string RawNonce() override { return {}; }
    std::string AuthorizationCode() override { return authorizationCode; }
    void ExecutePendingCallbacks() override {}
};

class FakeDevice final : public Framework::Device::IDeviceInformationProvider
{
public:
    Framework::Device::DeviceInformation DeviceInformation() override
    {
        return {"device-7", Drapo::Shared::Models::Users::Bidirectional::DeviceType::Android,
                Drapo::Shared::Models::Common::Bidirectional::DeviceTypes::Android};
    }
};

class FirebaseAuthTest : public testing::Test
{
protected:
    // Members are destroyed from the bottom up, so the server goes before the data folder and the
    // frame loop.
    Support::FrameLoop loop;
    Support::DataFolder data;
    Support::InProcessDevServer server;
    std::shared_ptr<Support::RecordingHandler> handler = std::make_shared<Support::RecordingHandler>();
    std::shared_ptr<FakeGoogle> google = std::make_shared<FakeGoogle>();
    std::shared_ptr<FakeFacebook> facebook = std::make_shared<FakeFacebook>();
    std::shared_ptr<FakeApple> apple = std::make_shared<FakeApple>();
    std::shared_ptr<Support::Fakes::FakeWebErrorHandle> webErrors =
        std::make_shared<Support::Fakes::FakeWebErrorHandle>();
    std::shared_ptr<FirebaseSettings> settings = std::make_shared<FirebaseSettings>();

    FirebaseAuthTest()
    {
        // The two parts are joined without a separator, so the base address has to end with a
        // slash. The exchange is then posted to /identity/firebase/signIn, the route that the
        // malformed reply test replaces.
        settings->AuthenticationUrl = server.BaseUrl() + "identity/firebase/";
        auto options = settings->AppOptions();
        // Keeps a request that gets no answer from holding a test for longer than half a second.
        options.RequestTimeout = Platform::TimeSpan::FromMilliseconds(500);
        Platform::Sdk::Firebase::FirebaseApp::SetOptions(options);
    }
    // The signed-in user and the sign-out count are static and outlive the fixture; without the
    // reset the next test could begin with a user signed in.
    ~FirebaseAuthTest() override { FirebaseAuth::Reset(); }

    // Makes a new wrapper on each call, with the handler that is set at that moment, so a test
    // that replaces `handler` must do it first. Null means the fixture's settings.
    std::shared_ptr<MobileFirebaseAuth> MakeAuth(std::shared_ptr<const FirebaseSettings> with = nullptr)
    {
        return std::make_shared<MobileFirebaseAuth>(facebook, google, apple, webErrors, std::make_shared<FakeDevice>(),
                                                    std::make_shared<Platform::Logger>(handler),
                                                    with ? with : settings);
    }

    // The wrapper's lines: "<Type>: <message>".
    std::vector<std::string> Lines() const
    {
        // Lines without the tag are skipped, so other writers cannot upset an exact comparison.
        // From the rest it takes the text before the first colon as the type, and drops the
        // brackets, colons and spaces after the tag. With a tag T, "Log: [T] Done" becomes "Log:
        // Done".
        const std::string tag = MobileFirebaseAuth::LogTag;
        std::vector<std::string> lines;
        for (const auto& line : handler->Lines())
            if (const auto at = line.find(tag); at != std::string::npos)
            {
                auto message = line.substr(at + tag.size());
                message.erase(0, message.find_first_not_of(":] "));
                lines.push_back(line.substr(0, line.find(':')) + ": " + message);
            }
        return lines;
    }
    // Searches all recorded lines, not just the wrapper's, so that a token quoted by another
    // writer is found too.
    bool Quoted(const std::string& marker) const
    {
        const auto lines = handler->Lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return Support::ContainsMarker(line, marker); });
    }
    // Gives the message of a failed task and an empty text for one that succeeded. The tests pump
    // the task to its end before they call it.
    template <typename T> static std::string FailureOf(const Platform::Task<T>& task)
    {
        try
        {
            task.Result();
        }
        catch (const std::exception& e)
        {
            return e.what();
        }
        return {};
    }
};

TEST_F(FirebaseAuthTest, AProviderSignInIsExchangedForTheUsersTokenWhichNoLineQuotes)
{
    Support::SignInStandIns standIns(loop, server.BaseUrl());
    google->idToken = standIns.GoogleIdToken("ada");
    const auto token = Support::Await(loop, MakeAuth()->SignInWithGoogle());
    ASSERT_TRUE(token.has_value());
    EXPECT_FALSE(token->empty());
    auto user = FirebaseAuth::DefaultInstance().CurrentUser();
    ASSERT_NE(user, nullptr);
    EXPECT_TRUE(Framework::Firebase::Extensions::HasProviderData(*user, "google.com"));
    // The match is exact in order and number, so one more line from the wrapper fails it.
    EXPECT_THAT(Lines(), ElementsAre("Log: Signing in via Google", "Log: Signing in to Firebase with Google credentials",
                                     "Log: Requesting Firebase token", "Log: Sign-in via Google & Firebase succeeded"));
    EXPECT_FALSE(Quoted(*token));
    EXPECT_FALSE(Quoted(google->idToken));
    // Both sign in as the player: a line that quotes one later, whoever writes it, gets its tag.
    Platform::Logger(handler).LogError("Probe", "firebase " + *token + " google " + google->idToken);
    EXPECT_FALSE(Quoted(*token));
    EXPECT_FALSE(Quoted(google->idToken));
    // Shows that the probe line was recorded with a tag where the token stood. Without this check,
    // a line that was dropped altogether would pass the two above.
    EXPECT_TRUE(Quoted("Probe: firebase #"));
}

TEST_F(FirebaseAuthTest, ACancelledProviderSignInGivesNoneAndSendsNothing)
{
    google->succeeds = false;
    // A cancel is an ordinary result without a value, not a failure. The exact list of lines below
    // shows that the wrapper stopped before the exchange.
    const auto token = Support::Await(loop, MakeAuth()->SignInWithGoogle());
    EXPECT_FALSE(token.has_value());
    EXPECT_THAT(Lines(), ElementsAre("Log: Signing in via Google", "Log: User canceled Google sign in"));
    EXPECT_EQ(FirebaseAuth::DefaultInstance().CurrentUser(), nullptr);
}

TEST_F(FirebaseAuthTest, ATokenNetworkErrorIsLoggedShowsTheReloadPopupAndFailsWithTheUserStillSignedIn)
{
    Support::SignInStandIns standIns(loop, server.BaseUrl());
    google->idToken = standIns.GoogleIdToken("ada");
    // Only the token request is dropped. The exchange before it succeeds and sets the user, which
    // is why a user is still signed in after the failure.
    server.Server().Identity().DropNextTokenRequests(1);

    // The only pointer to the wrapper held here ends with this statement, while the task runs on.
    // The sign-in therefore cannot depend on its caller to keep the wrapper alive.
    auto task = MakeAuth()->SignInWithGoogle();
    ASSERT_TRUE(Support::PumpUntil(loop, [&] { return task.IsCompleted(); }));
    EXPECT_THAT(FailureOf(task), testing::HasSubstr("network error"));
    EXPECT_THAT(Lines(), testing::Contains(testing::StartsWith(
                             "Error: Failed to get Firebase user token due to network error, code: ")));
    EXPECT_EQ(webErrors->reloadPopups, 1);
    EXPECT_NE(FirebaseAuth::DefaultInstance().CurrentUser(), nullptr);
}

TEST_F(FirebaseAuthTest, AMalformedExchangeReplyFailsTheSignInQuotingNoToken)
{
    const std::string marker = Support::MarkerToken("firebase");
    // The reply is valid JSON but holds nothing except the ID token. The marker is placed in it so
    // that an error text or log line that quoted the reply would be caught.
    server.Server().Routes().Add("POST", "/identity/firebase/signIn", [marker](const DevServer::RestRequest&)
                                 { return DevServer::RestResponse::Json(R"({"idToken":")" + marker + R"("})"); });
    google->idToken = Support::MarkerToken("google");
    auto task = MakeAuth()->SignInWithGoogle();
    ASSERT_TRUE(Support::PumpUntil(loop, [&] { return task.IsCompleted(); }));
    const std::string failure = FailureOf(task);
    EXPECT_FALSE(failure.empty()) << "the sign-in failed";
    // The failure text is checked as well as the log, since a caller may show or log it.
    EXPECT_FALSE(Support::ContainsMarker(failure, marker));
    EXPECT_FALSE(Quoted(marker));
    EXPECT_FALSE(Quoted(google->idToken));
    EXPECT_EQ(FirebaseAuth::DefaultInstance().CurrentUser(), nullptr);
}

// Who the sign-out reaches, by the providers the user is linked to.
TEST_F(FirebaseAuthTest, SignOutFromEverywhereLeavesTheLinkedProvidersOnly)
{
    // The certificate is issued for the address that the wrapper will call. It is self-signed, so
    // the connection works only because the same certificate is added to the trusted ones below.
    const auto certificate = Support::MakeSelfSignedCertificate("127.0.0.1");
    DevServer::ServerOptions secure;
    secure.Tls = Platform::Net::TlsServerCredentials{certificate.CertificatePem, certificate.PrivateKeyPem};
    // A second server, used for the revocation alone and separate from the fixture's, because that
    // call goes over TLS. Its port is known only once it is running, so the host setting is built
    // from it.
    Support::InProcessDevServer revocation(secure);
    settings->AppleRevokeTokenHost = "127.0.0.1:" + std::to_string(revocation.Port());
    settings->AppleClientId = "drapo.client";
    settings->AppleClientSecret = Support::MarkerToken("secret");
    settings->AppleRevocationHttp.Tls.AdditionalTrustedCertificatesPem = {certificate.CertificatePem};
    apple->authorizationCode = Support::MarkerToken("apple");

    // The first members set a case up and the last four say what to expect. `revocations` counts
    // the requests that reached the server, including one it answers with a failure.
    struct Case
    {
        const char* name;
        std::vector<std::string> linked; // empty: nobody signed in
        bool revocationFails;
        bool withAppleSettings;
        size_t revocations;
        int googleSignOuts;
        int facebookSignOuts;
        int firebaseSignOuts;
    };
    // With nobody signed in, not even Firebase is signed out. A failed revocation changes none of
    // the other counts: Google and Firebase are still signed out. Without Apple's settings only
    // the revocation is left out. In each row a provider that is not linked stays at 0.
    const Case cases[] = {
        {"nobody signed in", {}, false, true, 0, 0, 0, 0},
        {"Apple and Google", {"apple.com", "google.com"}, false, true, 1, 1, 0, 1},
        {"Apple and Google, the revocation fails", {"apple.com", "google.com"}, true, true, 1, 1, 0, 1},
        {"Apple without its settings", {"apple.com"}, false, false, 0, 0, 0, 1},
        {"Facebook", {"facebook.com"}, false, true, 0, 0, 1, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Clears the user and the sign-out count of the case before; the count is compared as it
        // stands, so it has to start from 0.
        FirebaseAuth::Reset();
        // A new handler keeps the lines of earlier cases out of the counts below.
        handler = std::make_shared<Support::RecordingHandler>();
        google->signOuts = 0;
        facebook->signOuts = 0;
        // The host is removed from a copy, because the shared settings still serve the cases that
        // follow.
        auto caseSettings = std::make_shared<FirebaseSettings>(*settings);
        if (!c.withAppleSettings)
            caseSettings->AppleRevokeTokenHost.reset();
        auto& switches = revocation.Server().Identity();
        // The server's list of forms grows over the whole loop, so only the difference counts. The
        // first Apple case goes from 0 to 1 and the failing one from 1 to 2, and each has added 1.
        const size_t before = switches.RevocationForms().size();
        if (c.revocationFails)
            switches.FailNextRevocations(1);
        if (!c.linked.empty())
        {
            std::vector<Platform::Sdk::Firebase::UserInfo> data;
            for (const auto& provider : c.linked)
                data.push_back({provider});
            // The user is set directly, without a sign-in, because the sign-out goes by the list
            // of linked providers and that is all a case varies.
            FirebaseAuth::SetCurrentUser(std::make_shared<FirebaseUser>("user-1", data, "token"));
        }
        Support::Await(loop, MakeAuth(caseSettings)->SignOutFromEverywhere());

        EXPECT_EQ(switches.RevocationForms().size() - before, c.revocations);
        EXPECT_EQ(google->signOuts, c.googleSignOuts);
        EXPECT_EQ(facebook->signOuts, c.facebookSignOuts);
        EXPECT_EQ(FirebaseAuth::SignOuts(), c.firebaseSignOuts);
        EXPECT_EQ(FirebaseAuth::DefaultInstance().CurrentUser(), nullptr);
        const auto lines = Lines();
        // Compares whole lines, so the error must be logged with exactly this text, once when the
        // revocation fails and not at all otherwise.
        EXPECT_EQ(std::count(lines.begin(), lines.end(),
                             "Error: Failed to revoke Apple token during sign out from everywhere"),
                  c.revocationFails ? 1 : 0);
        if (c.revocations > 0)
        {
            // The last form is this case's own, as the count above has shown. The secret and the
            // code are compared unescaped, so the markers must hold no character that form
            // encoding would change.
            EXPECT_EQ(switches.RevocationForms().back(), "client_id=drapo.client&client_secret=" +
                                                             *settings->AppleClientSecret +
                                                             "&token=" + apple->authorizationCode);
        }
        if (!c.withAppleSettings)
        {
            EXPECT_EQ(lines.size(), 1u) << "one line says the revocation is skipped";
        }
        EXPECT_FALSE(Quoted(*settings->AppleClientSecret));
        EXPECT_FALSE(Quoted(apple->authorizationCode));
    }
}

TEST_F(FirebaseAuthTest, TheLocatorMakesTheWrapperOnceFromItsContainerAndRefusesWithoutOne)
{
    // The locator's state is static, so a container set earlier has to be forgotten before the
    // refusal can be seen.
    Framework::Firebase::FirebaseServiceLocator::Reset();
    // The inner catch checks the message and throws again, so that the outer check still sees the
    // exception and its type.
    EXPECT_THROW(
        {
            try
            {
                Framework::Firebase::FirebaseServiceLocator::Instance()->Authentication();
            }
            catch (const Platform::InvalidOperationException& e)
            {
                EXPECT_STREQ(e.what(), "Instantiator not initialized. You forget to instantiate it in runtime or use "
                                       "incorrect operation from Editor.");
                throw;
            }
        },
        Platform::InvalidOperationException);

    Platform::DI::DiContainer container;
    // The container is handed over before it has any bindings, so the locator can resolve them
    // only later, when Authentication() is called.
    Framework::Firebase::FirebaseServiceLocator::SetDIContainer(container);
    container.Bind<Drapo::Api::Authentication::IFacebookAuthentication>().FromInstance(facebook);
    container.Bind<Drapo::Api::Authentication::IGoogleAuthentication>().FromInstance(google);
    container.Bind<Drapo::Api::Authentication::IAppleAuthentication>().FromInstance(apple);
    container.Bind<Drapo::Api::WebErrorHandler::IWebErrorHandle>().FromInstance(webErrors);
    container.Bind<Framework::Device::IDeviceInformationProvider>().FromInstance(std::make_shared<FakeDevice>());
    container.Bind<Platform::ILogger>().FromInstance(std::make_shared<Platform::Logger>(handler));
    container.Bind<FirebaseSettings>().FromInstance(settings);
    auto locator = Framework::Firebase::FirebaseServiceLocator::Instance();
    auto first = locator->Authentication();
    EXPECT_NE(first, nullptr);
    // The second call returns the same wrapper and does not build another.
    EXPECT_EQ(first, locator->Authentication());
}

} // namespace
