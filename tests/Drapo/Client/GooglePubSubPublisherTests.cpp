/*
 * Tests publishing event batches to Google Cloud Pub/Sub from the request text up to whole
 * publishes. The first tests need no server: they check the request and reply helpers, then the
 * signed JWT and the credential errors. The fixture tests run two publishers behind one interface
 * against an in-process TLS server that knows the public half of the test key. There a publish
 * exchanges a signed JWT for an access token, keeps the token for later batches and posts the
 * messages with it. Connect has to come before the first publish, and a frame loop drives the
 * asynchronous work and moves the clock.
 */
#include "Api/Client/GoogleEventPublishException.h"
#include "Drapo/Client/Implementations/GoogleEventPublisher.h"
#include "Drapo/Client/Implementations/GoogleTokenFactory.h"
#include "Framework/Analytics/GooglePubSub/GooglePubSubRequests.h"
#include "Framework/Analytics/GooglePubSub/LudorWebRequestGoogleEventPublisher.h"
#include "Framework/Core/Web/WebRequestException.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Crypto/Base64.h"
#include "Platform/Crypto/Jwt.h"
#include "Platform/Crypto/RsaPublicKey.h"
#include "Platform/Text/Json.h"
#include "PubSubStandIn.h"
#include "Support/Crypto/TestKeys.h"
#include "Support/MarkerTokens.h"
#include "Support/Net/LogCapture.h"
#include "Support/Net/NetPump.h"
#include "Support/Net/TestDevServer.h"
#include "Support/Tasks/FrameLoop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

using namespace Drapo::Client;
using Drapo::Client::Implementations::GoogleEventPublisher;
using Drapo::Client::Implementations::GoogleTokenFactory;
using Framework::Analytics::GooglePubSub::LudorWebRequestGoogleEventPublisher;
using Platform::Text::JsonValue;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

constexpr const char* Account = "events@drapo-tests.invalid";

// One key and one certificate for the whole suite: making them is slow.
const Support::RsaTestKeyPair& Keys()
{
    // A function-local static is built at the first call and then shared, so the public key
    // registered with the server and the private key in the credential come from the same pair.
    static const Support::RsaTestKeyPair keys = Support::GenerateRsaTestKeyPair();
    return keys;
}

const Support::SelfSignedCertificate& Certificate()
{
    // Issued for the loopback address. The server presents this certificate and the fixture trusts
    // the same one, so both sides have to take it from here.
    static const Support::SelfSignedCertificate certificate = Support::MakeSelfSignedCertificate("127.0.0.1");
    return certificate;
}

// Gives a well-formed, unencrypted private key that is not RSA. It covers the case where the PEM
// text itself is fine and the refusal has to come from the key type.
std::string EcPrivateKeyPem()
{
    EVP_PKEY* key = EVP_EC_gen("P-256");
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    // BIO_get_mem_data hands out a pointer into the BIO's own buffer, so the text is copied before
    // BIO_free releases it.
    std::string pem(data, static_cast<size_t>(size));
    BIO_free(bio);
    EVP_PKEY_free(key);
    return pem;
}

// Builds a service-account JSON with the fields these tests need. Going through JsonObject matters
// because a PEM text has line breaks, which have to be escaped inside a JSON string. The key is a
// parameter while the account stays fixed, so a test can pair the known account with a wrong key.
std::string Credential(const std::string& privateKey, const std::string& tokenUri)
{
    Platform::Text::JsonObject credential;
    credential.Set("type", "service_account");
    credential.Set("private_key", privateKey);
    credential.Set("client_email", Account);
    credential.Set("token_uri", tokenUri);
    return JsonValue(credential).ToJson();
}

DevServer::ServerOptions SecureServer()
{
    DevServer::ServerOptions options;
    options.Tls =
        Platform::Net::TlsServerCredentials{Certificate().CertificatePem, Certificate().PrivateKeyPem};
    return options;
}

// Selects the implementation under test; tests that loop over both values hold the two publishers
// to the same behaviour.
enum class Kind
{
    Bound,
    WebRequest,
};

const char* Name(Kind kind)
{
    return kind == Kind::Bound ? "bound publisher" : "engine-request publisher";
}

// Holds one TLS server, one settings object and one matching credential per test. Make gives an
// unconnected publisher with its own token factory, Connected also points it at the server, and
// Publish and Failure run one batch to its end.
class GooglePubSubPublisherTest : public testing::Test
{
protected:
    GooglePubSubPublisherTest()
    {
        // The server checks JWT signatures against this public key, so the account has to be
        // registered before the first token exchange.
        server.Server().PubSub().RegisterServiceAccount(Account, Keys().PublicKeyPem);
        // A self-signed certificate is in no system trust store. Without this entry the TLS
        // handshake would fail before a token or publish request was sent.
        settings->Http.Tls.AdditionalTrustedCertificatesPem = {Certificate().CertificatePem};
    }

    std::shared_ptr<IGoogleEventPublisher> Make(Kind kind)
    {
        // A new factory for each publisher keeps them from sharing token state through it, which
        // the token counts in the tests rely on.
        auto factory = std::make_shared<GoogleTokenFactory>(settings);
        if (kind == Kind::Bound)
            return std::make_shared<GoogleEventPublisher>(factory, settings);
        return std::make_shared<LudorWebRequestGoogleEventPublisher>(factory, logger, settings);
    }
    std::shared_ptr<IGoogleEventPublisher> Connected(Kind kind)
    {
        auto publisher = Make(kind);
        publisher->Connect(credential, server.Server().PubSubEndpoint(), "drapo-project", "events");
        return publisher;
    }
    void Publish(IGoogleEventPublisher& publisher, std::vector<std::string> messages)
    {
        Support::Await(loop, publisher.PublishAsync(std::move(messages)));
    }
    // The failure of a publish that must fail.
    std::exception_ptr Failure(IGoogleEventPublisher& publisher)
    {
        // Returns the exception instead of checking it, so that callers can look for the type they
        // expect. A publish that succeeds is recorded as a test failure and gives null.
        try
        {
            Publish(publisher, {"x"});
        }
        catch (...)
        {
            return std::current_exception();
        }
        ADD_FAILURE() << "the publish succeeded";
        return nullptr;
    }

    // Members are built in the order they are declared and destroyed in reverse. The capture
    // therefore starts before the server and outlives it, and credential comes after server
    // because it asks the server for its token address.
    Support::LogCapture capture;
    Support::FrameLoop loop;
    Support::InProcessDevServer server{SecureServer()};
    std::shared_ptr<Platform::ILogger> logger = Platform::DefaultLoggerShared();
    std::shared_ptr<GooglePubSubSettings> settings = std::make_shared<GooglePubSubSettings>();
    std::string credential = Credential(Keys().PrivateKeyPem, server.Server().PubSubTokenUrl());
};

TEST(GooglePubSubRequestsTest, TheBodyAddressFormAndTokenReply)
{
    using namespace Framework::Analytics::GooglePubSub;
    // Messages keep their order and are encoded as raw bytes: "a" becomes YQ==, "bc" becomes YmM=.
    // A message that is itself JSON is encoded in the same way and not embedded as an object.
    EXPECT_EQ(PublishBody({"a", "bc", "{\"k\":1}"}),
              R"({"messages":[{"data":"YQ=="},{"data":"YmM="},{"data":"eyJrIjoxfQ=="}]})");
    EXPECT_EQ(PublishAddress("pubsub.example:443", "p", "t"),
              "https://pubsub.example:443/v1/projects/p/topics/t:publish");
    // The colons of the grant type become %3A, while the dot, hyphen and underscore that occur in
    // a JWT pass through unchanged.
    EXPECT_EQ(AccessTokenRequestForm("a.b-c_d"),
              "grant_type=urn%3Aietf%3Aparams%3Aoauth%3Agrant-type%3Ajwt-bearer&assertion=a.b-c_d");

    EXPECT_EQ(ReadAccessToken(200, R"({"access_token":"tok","expires_in":3599})"), "tok");
    // Planted in the reply bodies below, so that finding it in an error message shows that reply
    // content leaked.
    const std::string marker = Support::MarkerToken();
    struct Case
    {
        int status;
        std::string body;
        const char* message;
    };
    // The message carries the status and, for a plain code such as invalid_grant, the error code.
    // The description stays out, and so does the last case's error value, which holds a quote and
    // 80 more characters. An empty token counts as missing, and a token in a 500 reply is not
    // accepted.
    const Case cases[] = {
        {400, R"({"error":"invalid_grant","error_description":")" + marker + "\"}",
         "Access token not found in response: 400 invalid_grant"},
        {200, R"({"token_type":"Bearer","id_token":")" + marker + "\"}",
         "Access token not found in response: 200"},
        {200, R"({"access_token":""})", "Access token not found in response: 200"},
        {200, "<html>" + marker + "</html>", "Access token not found in response: 200"},
        {500, R"({"access_token":")" + marker + "\"}", "Access token not found in response: 500"},
        {400, R"({"error":")" + marker + "\\\"" + std::string(80, 'x') + "\"}",
         "Access token not found in response: 400"},
    };
    for (const auto& c : cases)
    {
        try
        {
            ReadAccessToken(c.status, c.body);
            ADD_FAILURE() << c.body;
        }
        catch (const Platform::InvalidOperationException& e)
        {
            EXPECT_EQ(e.Message(), c.message) << c.body;
            EXPECT_FALSE(Support::ContainsMarker(e.Message(), marker));
        }
    }
}

TEST(GoogleTokenFactoryTest, TheJwtIsSignedWithTheCredentialsKeyAndCarriesTheClaims)
{
    auto settings = std::make_shared<GooglePubSubSettings>();
    GoogleTokenFactory factory(settings);
    // The same private key in two PEM encodings; both signatures have to verify with the one
    // public key.
    for (const std::string* pem : {&Keys().PrivateKeyPem, &Keys().Pkcs1PrivateKeyPem})
    {
        const std::string jwt = factory.CreateJwtForPubSub(Credential(*pem, "https://oauth.example/token"));
        // A JWT has the form header.payload.signature. For "h.p.s" first is 1 and second is 3, so
        // the signed part is "h.p", including the inner dot, and the signature starts at index 4.
        const size_t first = jwt.find('.');
        const size_t second = jwt.rfind('.');
        const auto header = Platform::Crypto::Base64UrlDecode(jwt.substr(0, first));
        // Compared as text, so the order of the header fields and the absence of spaces are fixed
        // as well.
        EXPECT_EQ(std::string(header.begin(), header.end()), R"({"alg":"RS256","typ":"JWT"})");
        const std::string signedPart = jwt.substr(0, second);
        EXPECT_TRUE(Platform::Crypto::RsaPublicKey::FromPem(Keys().PublicKeyPem)
                        .VerifySha256(
                            std::span(reinterpret_cast<const uint8_t*>(signedPart.data()), signedPart.size()),
                            Platform::Crypto::Base64UrlDecode(jwt.substr(second + 1))));
        // This decoder checks no signature; the check above has already covered the same text.
        const JsonValue claims = JsonValue::Parse(Platform::Crypto::DecodeJwtPayloadUnverified(jwt));
        EXPECT_EQ(claims.Find("iss")->AsString(), Account);
        EXPECT_EQ(claims.Find("aud")->AsString(), "https://oauth.example/token");
        EXPECT_EQ(claims.Find("scope")->AsString(), "https://www.googleapis.com/auth/pubsub")
            << "publishing only, not the whole cloud platform";
        EXPECT_EQ(claims.Find("nbf")->AsInt64(), claims.Find("iat")->AsInt64());
        // The JWT claims one hour, 3600 seconds. nbf equals iat, so it is valid from the second it
        // was issued.
        EXPECT_EQ(claims.Find("exp")->AsInt64() - claims.Find("iat")->AsInt64(), 3600);
        // The clock is read again after signing, so a few seconds of difference are allowed.
        EXPECT_NEAR(static_cast<double>(claims.Find("iat")->AsInt64()),
                    static_cast<double>(std::time(nullptr)), 5);
    }
}

TEST(GoogleTokenFactoryTest, CredentialErrorsComeInTheirOrderAndQuoteNothing)
{
    GoogleTokenFactory factory(std::make_shared<GooglePubSubSettings>());
    const std::string marker = Support::MarkerToken("key");
    const std::string key = Keys().PrivateKeyPem;
    struct Case
    {
        std::string json;
        const char* message; // null: the JSON reader's own error
    };
    // The missing-field cases add one field at a time, which fixes the order private_key,
    // client_email, token_uri. The marker is no valid key, yet those cases still report the
    // missing field, so the key is parsed last. "null" is valid JSON but no object, and gets its
    // own message.
    const Case cases[] = {
        {"{\"private_key\":\"" + marker, nullptr},
        {"null", "Failed to parse credentials JSON (Parameter 'credentialsJson')"},
        {R"({"client_email":"a","token_uri":"b"})",
         "Credentials JSON doesn't contain private_key (Parameter 'credentialsJson')"},
        {R"({"private_key":")" + marker + "\"}",
         "Credentials JSON doesn't contain client_email (Parameter 'credentialsJson')"},
        {R"({"private_key":")" + marker + R"(","client_email":"a"})",
         "Credentials JSON doesn't contain token_uri (Parameter 'credentialsJson')"},
        {Credential(marker, "https://t"), "Provided PEM string does not contain a valid RSA private key."},
        {Credential(Keys().PublicKeyPem, "https://t"),
         "Provided PEM string does not contain a valid RSA private key."},
        {Credential(EcPrivateKeyPem(), "https://t"),
         "Provided PEM string does not contain a valid RSA private key."},
    };
    for (const auto& c : cases)
    {
        // The factory itself, and the bound publisher's Connect, which checks the credential with it.
        for (bool viaConnect : {false, true})
        {
            try
            {
                if (!viaConnect)
                    factory.CreateJwtForPubSub(c.json);
                else
                {
                    // Built with null settings, because a bad credential has to be refused inside
                    // Connect, before anything is published.
                    GoogleEventPublisher publisher(std::make_shared<GoogleTokenFactory>(nullptr), nullptr);
                    publisher.Connect(c.json, "e:443", "p", "t");
                }
                ADD_FAILURE() << c.json;
            }
            catch (const Platform::Exception& e)
            {
                if (c.message)
                {
                    EXPECT_EQ(e.Message(), c.message) << c.json;
                    // Besides its text, a credential error has to be an ArgumentException, the
                    // type callers can catch for bad input.
                    EXPECT_NE(dynamic_cast<const Platform::ArgumentException*>(&e), nullptr) << c.json;
                }
                else
                    EXPECT_NE(dynamic_cast<const Platform::Text::JsonException*>(&e), nullptr) << c.json;
                EXPECT_FALSE(Support::ContainsMarker(e.Message(), marker)) << e.Message();
                // PEM blocks open with a BEGIN line, so this catches an error that quotes the key
                // text, as the public-key and EC cases could.
                EXPECT_THAT(e.Message(), testing::Not(HasSubstr("BEGIN")));
            }
        }
    }
}

TEST_F(GooglePubSubPublisherTest, BothPublishersSendTheBatchInOrderToTheTopicWithAVerifiedToken)
{
    for (Kind kind : {Kind::Bound, Kind::WebRequest})
    {
        auto publisher = Make(kind);
        EXPECT_FALSE(publisher->Connected()) << Name(kind);
        publisher->Connect(credential, server.Server().PubSubEndpoint(), "drapo-project", "events");
        EXPECT_TRUE(publisher->Connected()) << Name(kind);
        // The last message ends in a two-byte UTF-8 character, so the text has to survive the
        // encoding byte for byte.
        Publish(*publisher, {"first", "second", "dritte \xc3\xbc"});
    }
    const auto batches = server.Server().PubSub().Batches();
    // One publish of three messages arrives as one batch, so two publishers give two. This stops
    // the test on a wrong count, since the loop below would pass without checking anything if the
    // list were empty.
    ASSERT_EQ(batches.size(), 2u);
    for (const auto& batch : batches)
    {
        EXPECT_EQ(batch.Project, "drapo-project");
        EXPECT_EQ(batch.Topic, "events");
        EXPECT_THAT(batch.Messages, ElementsAre("first", "second", "dritte \xc3\xbc"));
    }
    // One exchange per publisher: the second one does not reuse the first one's token.
    EXPECT_EQ(server.Server().PubSub().TokenRequests(), 2);
    // Google access tokens begin with "ya29." and PEM keys contain "BEGIN", so these two searches
    // look for a token or a key in the log.
    EXPECT_THAT(capture.Text(), testing::Not(HasSubstr("ya29.")));
    EXPECT_THAT(capture.Text(), testing::Not(HasSubstr("BEGIN")));
}

TEST_F(GooglePubSubPublisherTest, ATokenIsReusedAt54MinutesOfRealTimeAndRenewedAt56)
{
    // Runs on across both publishers, because the server's counter does too: the checks expect 1,
    // 1, 2 and then 3, 3, 4.
    int expected = 0;
    for (Kind kind : {Kind::Bound, Kind::WebRequest})
    {
        auto publisher = Connected(kind);
        Publish(*publisher, {"a"});
        EXPECT_EQ(server.Server().PubSub().TokenRequests(), ++expected) << Name(kind);
        loop.Step(Platform::TimeSpan::FromMinutes(54));
        Publish(*publisher, {"b"});
        EXPECT_EQ(server.Server().PubSub().TokenRequests(), expected) << Name(kind) << ": reused";
        // The two steps add up to 56 minutes since the token was fetched but only 2 since it was
        // last used, so renewal has to follow the token's age and not its last use. Both points
        // lie inside the hour the JWT claims.
        loop.Step(Platform::TimeSpan::FromMinutes(2));
        Publish(*publisher, {"c"});
        EXPECT_EQ(server.Server().PubSub().TokenRequests(), ++expected) << Name(kind) << ": renewed";
    }
    EXPECT_EQ(server.Server().PubSub().Messages().size(), 6u);
}

TEST_F(GooglePubSubPublisherTest, AFailedPublishGivesItsStatusAndAFailedTokenExchangeKeepsNoToken)
{
    auto bound = Connected(Kind::Bound);
    auto engine = Connected(Kind::WebRequest);
    auto& pubSub = server.Server().PubSub();

    // The fault is set for a single publish, so it has to be queued directly before the publish
    // that should meet it.
    pubSub.FailNextPublishes(1, DevServer::PubSubPublishFault::Forbidden);
    auto failure = Failure(*bound);
    // The checks on this exception finish before failure is assigned again, which would let go of
    // the exception it holds.
    const auto* publishError = Platform::TryGetException<GoogleEventPublishException>(failure);
    ASSERT_NE(publishError, nullptr);
    EXPECT_EQ(publishError->Message(), "Failed to publish Google Cloud Pub/Sub messages to https://" +
                                           server.Server().PubSubEndpoint() +
                                           "/v1/projects/drapo-project/topics/events:publish");
    EXPECT_EQ(publishError->Response().StatusCode, 403);
    EXPECT_EQ(publishError->Response().ReasonPhrase, "Forbidden");

    pubSub.FailNextPublishes(1, DevServer::PubSubPublishFault::Unavailable);
    failure = Failure(*engine);
    // The engine-request publisher reports a refused publish with the web request's own exception
    // type, so callers of the two publishers cannot catch one common publish error.
    const auto* webError = Platform::TryGetException<Framework::Core::Web::WebRequestException>(failure);
    ASSERT_NE(webError, nullptr);
    EXPECT_EQ(webError->ResponseCode(), 503);

    pubSub.FailNextPublishes(1, DevServer::PubSubPublishFault::Dropped);
    failure = Failure(*bound);
    // Failure has already reported a publish that succeeded, so null here means that an exception
    // of some other type came through.
    EXPECT_EQ(Platform::TryGetException<GoogleEventPublishException>(failure), nullptr)
        << "a transport failure passes as it is";

    // The token exchange: refused, then a reply without a token; each next publish asks again.
    auto fresh = Connected(Kind::Bound);
    // The earlier publishers have already fetched tokens from this server, so the counts below are
    // relative to this point.
    const int tokens = pubSub.TokenRequests();
    pubSub.FailNextTokenRequests(1, DevServer::PubSubTokenFault::InvalidGrant);
    failure = Failure(*fresh);
    ASSERT_NE(Platform::TryGetException<Platform::InvalidOperationException>(failure), nullptr);
    EXPECT_EQ(Platform::TryGetException<Platform::Exception>(failure)->Message(),
              "Access token not found in response: 400 invalid_grant");
    pubSub.FailNextTokenRequests(1, DevServer::PubSubTokenFault::NoToken);
    failure = Failure(*fresh);
    EXPECT_EQ(Platform::TryGetException<Platform::Exception>(failure)->Message(),
              "Access token not found in response: 200");
    Publish(*fresh, {"after"});
    // Three exchanges: the refused one, the one without a token and the one that worked. A failed
    // exchange leaves nothing behind that a later publish could use.
    EXPECT_EQ(pubSub.TokenRequests(), tokens + 3);

    // A token the service stopped taking is dropped at its 401.
    pubSub.RevokeTokens();
    // This publish still sends the kept token and fails with 401 without a second try. The count
    // below is one higher because the next publish fetches a new token.
    failure = Failure(*fresh);
    EXPECT_EQ(Platform::TryGetException<GoogleEventPublishException>(failure)->Response().StatusCode, 401);
    Publish(*fresh, {"again"});
    EXPECT_EQ(pubSub.TokenRequests(), tokens + 4);

    EXPECT_THAT(capture.Text(), testing::Not(HasSubstr("ya29.")));
    // A JWT header is JSON starting with {"alg", which base64url turns into text starting with
    // "eyJ".
    EXPECT_THAT(capture.Text(), testing::Not(HasSubstr("eyJ"))) << "no JWT in any line";
}

TEST_F(GooglePubSubPublisherTest, TheTokenRouteTakesOnlyAJwtOfTheRegisteredKeyAndThePublishRouteOnlyItsTokens)
{
    // Another key under the same account: the signature does not verify.
    const auto other = Support::GenerateRsaTestKeyPair();
    auto publisher = Make(Kind::Bound);
    publisher->Connect(Credential(other.PrivateKeyPem, server.Server().PubSubTokenUrl()),
                       server.Server().PubSubEndpoint(), "p", "t");
    auto failure = Failure(*publisher);
    EXPECT_EQ(Platform::TryGetException<Platform::Exception>(failure)->Message(),
              "Access token not found in response: 400 invalid_grant");

    // The right key, but a token endpoint address that is not the route's own (the audience).
    publisher->Connect(Credential(Keys().PrivateKeyPem, server.Server().PubSubTokenUrl() + "?other"),
                       server.Server().PubSubEndpoint(), "p", "t");
    EXPECT_NE(Failure(*publisher), nullptr);

    // A scope the account was not registered for.
    settings->Scope = "https://www.googleapis.com/auth/cloud-platform";
    auto wide = Connected(Kind::Bound);
    EXPECT_NE(Failure(*wide), nullptr);
    // None of the three refused exchanges above led to a batch being accepted.
    EXPECT_TRUE(server.Server().PubSub().Batches().empty());

    // Publishing without a token, or with one the route never issued.
    Platform::Net::HttpClient http(settings->Http);
    for (const char* authorization : {"", "Bearer ya29.made-up"})
    {
        Platform::Net::HttpRequest request;
        request.Method = "POST";
        request.Url = "https://" + server.Server().PubSubEndpoint() + "/v1/projects/p/topics/t:publish";
        if (*authorization)
            request.Headers.Set("Authorization", authorization);
        // The body and the address are well formed, which leaves the authorization as the reason
        // for the 401.
        request.Body = R"({"messages":[{"data":"YQ=="}]})";
        EXPECT_EQ(Support::Await(loop, http.SendAsync(request)).StatusCode, 401) << authorization;
    }
}

TEST_F(GooglePubSubPublisherTest, PublishingBeforeConnectFailsWithItsMessage)
{
    // The two publishers notice the missing Connect at different points: the bound one misses its
    // publish address, the other one its credential.
    auto bound = Make(Kind::Bound);
    EXPECT_EQ(Platform::TryGetException<Platform::Exception>(Failure(*bound))->Message(),
              "No publish URI available. Did you call Connect method?");
    auto engine = Make(Kind::WebRequest);
    EXPECT_EQ(Platform::TryGetException<Platform::Exception>(Failure(*engine))->Message(),
              "No credentials JSON available. Did you call Connect method?");
    // A Connect that throws must leave the publisher unconnected, so a caller that catches the
    // error can still rely on Connected.
    EXPECT_THROW(engine->Connect("{}", "e", "p", "t"), Platform::ArgumentException);
    EXPECT_FALSE(engine->Connected()) << "no token address";
    // Both publishes failed on the client side, before a request reached the publish route.
    EXPECT_EQ(server.Server().PubSub().PublishRequests(), 0);
}

} // namespace
