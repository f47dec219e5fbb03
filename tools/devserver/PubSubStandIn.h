#pragma once

#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Net/HttpServer.h"

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace DevServer
{

class ServerClock;

// What the next publishes do instead of being accepted.
enum class PubSubPublishFault
{
    Forbidden,   // 403
    Unavailable, // 503
    Dropped,     // the connection is closed without an answer
};

// What the next token requests get instead of a token.
enum class PubSubTokenFault
{
    InvalidGrant, // 400 {"error":"invalid_grant"}
    NoToken,      // 200 with a JSON reply that holds no access token
};

// One accepted publish: its project, topic and the decoded message texts in order.
struct PubSubBatch
{
    std::string Project;
    std::string Topic;
    std::vector<std::string> Messages;
};

// The stand-in for the cloud publish-subscribe service and its OAuth token endpoint:
//
//     POST /pubsub/token   the JWT-bearer grant (a form of grant_type and assertion). The
//                          assertion must be an RS256 JWT signed by the key registered for its
//                          `iss`, with `aud` the token route's own address, `scope` the one
//                          registered for that account and an `exp` still to come (at most an
//                          hour after `iat`). Answers {"access_token","expires_in":3599,
//                          "token_type":"Bearer"}, or 400 {"error":"invalid_grant"} /
//                          {"error":"unsupported_grant_type"} / {"error":"invalid_request"}.
//     POST /v1/projects/<project>/topics/<topic>:publish
//                          takes only a bearer token that the token route issued and that has
//                          not expired (401 otherwise), and a body {"messages":[{"data":Base64}]}
//                          of at least one message (400 otherwise); records the batch and answers
//                          {"messageIds":[...]}.
//
// Switches (counted down per request) fail, drop or hold the next publishes and fail the next
// token requests; requests are counted whether or not they succeed. Neither a key, a JWT nor a
// token ever reaches a log line. Thread-safe: tests set the switches and read the batches on
// their thread while the server's thread serves.
class PubSubStandIn
{
public:
    static constexpr const char* TokenPath = "/pubsub/token";
    static constexpr const char* PublishPrefix = "/v1/projects/";
    static constexpr const char* DevelopmentAccount = "events-publisher@drapo-devserver.invalid";
    static constexpr const char* DefaultScope = "https://www.googleapis.com/auth/pubsub";

    // The key (SubjectPublicKeyInfo PEM) that signs the JWTs of `clientEmail`, and the scope
    // those may ask for.
    void RegisterServiceAccount(const std::string& clientEmail, const std::string& publicKeyPem,
                                const std::string& scope = DefaultScope);
    // A service-account credential (the JSON key file) of a key made for this server on first use
    // and registered for `DevelopmentAccount`, naming `tokenUri` as its token endpoint.
    std::string DevelopmentCredentialJson(const std::string& tokenUri);

    void FailNextPublishes(int count, PubSubPublishFault fault);
    // Publishes from now on wait until Release (or the server's end, which drops them).
    void HoldPublishes();
    // Ends holding; the held publishes are then served as they would be now.
    void ReleasePublishes();
    int HeldPublishes() const;
    void FailNextTokenRequests(int count, PubSubTokenFault fault);
    // Forgets every token issued so far (a publish with one answers 401).
    void RevokeTokens();

    int PublishRequests() const;
    int TokenRequests() const;
    std::vector<PubSubBatch> Batches() const;
    // Every accepted message text, in order.
    std::vector<std::string> Messages() const;

    // The routes, on the server's thread. `tokenUrl` is the token route's own address.
    void ServeToken(const Platform::Net::HttpServerRequest& request, const std::string& tokenUrl,
                    const ServerClock& clock, std::function<void(Platform::Net::HttpServerResponse)> respond);
    void ServePublish(const Platform::Net::HttpServerRequest& request, const ServerClock& clock,
                      std::function<void(Platform::Net::HttpServerResponse)> respond);
    // Forgets the held publishes without answering them (the server's end).
    void DropHeld();

private:
    Platform::Net::HttpServerResponse Publish(const Platform::Net::HttpServerRequest& request,
                                              Platform::DateTimeOffset now);

    struct Account
    {
        std::string PublicKeyPem;
        std::string Scope;
    };

    mutable std::mutex _mutex;
    std::map<std::string, Account> _accounts;
    std::optional<std::string> _developmentPrivateKeyPem;
    std::map<std::string, Platform::DateTimeOffset> _tokens;
    int _publishFaults = 0;
    PubSubPublishFault _publishFault = PubSubPublishFault::Unavailable;
    bool _holding = false;
    std::vector<std::function<void()>> _held;
    int _tokenFaults = 0;
    PubSubTokenFault _tokenFault = PubSubTokenFault::InvalidGrant;
    int _publishRequests = 0;
    int _tokenRequests = 0;
    std::vector<PubSubBatch> _batches;
};

} // namespace DevServer
