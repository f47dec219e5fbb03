/*
 * Trades signed JWT assertions for random bearer tokens and accepts publishes that carry such a
 * token. A token request is checked against the account registered for its issuer, and the token
 * stored then is what a later publish is looked up by. For a publish, an injected fault is used up
 * first, then holding applies, and only after that is the request checked and recorded. One
 * non-recursive mutex guards all the state, so it is released before a response callback or
 * Publish runs. An account must be registered, or the development credential made, before a token
 * request can succeed.
 */
#include "PubSubStandIn.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Crypto/Base64.h"
#include "Platform/Crypto/Exceptions.h"
#include "Platform/Crypto/RsaPublicKey.h"
#include "Platform/Crypto/SecureRandom.h"
#include "Platform/Text/JsonValue.h"
#include "Platform/Text/JsonWriter.h"
#include "Platform/Text/PercentEncoding.h"
#include "ServerClock.h"

#include <algorithm>
#include <memory>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace DevServer
{

using Platform::Net::HttpServerRequest;
using Platform::Net::HttpServerResponse;
using Platform::Text::JsonValue;

namespace
{

constexpr std::string_view JwtBearerGrant = "urn:ietf:params:oauth:grant-type:jwt-bearer";
constexpr int64_t TokenLifetimeSeconds = 3600;

HttpServerResponse Json(int status, std::string body)
{
    HttpServerResponse response;
    response.StatusCode = status;
    response.Headers.Add("Content-Type", "application/json; charset=utf-8");
    response.Body = std::move(body);
    return response;
}

HttpServerResponse OAuthError(const char* code)
{
    return Json(400, std::string(R"({"error":")") + code + "\"}");
}

// The fields of a form body, decoded ("+" is a blank).
std::map<std::string, std::string> ReadForm(std::string_view body)
{
    std::map<std::string, std::string> fields;
    auto decode = [](std::string_view text)
    {
        std::string plain(text);
        // Blanks are restored before unescaping, so an encoded plus survives: "a+b%2Bc" becomes "a
        // b%2Bc" and then "a b+c".
        std::replace(plain.begin(), plain.end(), '+', ' ');
        return Platform::Text::PercentEncoding::Unescape(plain);
    };
    while (!body.empty())
    {
        const size_t end = body.find('&');
        const std::string_view pair = body.substr(0, end);
        const size_t equals = pair.find('=');
        if (equals != std::string_view::npos)
            fields.emplace(decode(pair.substr(0, equals)), decode(pair.substr(equals + 1)));
        if (end == std::string_view::npos)
            break;
        body.remove_prefix(end + 1);
    }
    return fields;
}

// JWT times count whole seconds from the Unix epoch, so the tick count is shifted to that epoch
// and the fraction dropped.
int64_t UnixSeconds(const Platform::DateTimeOffset& moment)
{
    return (moment.UtcDateTime().Ticks() - Platform::DateTime::UnixEpochTicks) /
           Platform::TimeSpan::TicksPerSecond;
}

// Missing, non-numeric and unconvertible members all come back empty, so ServeToken needs one test
// for each claim.
std::optional<int64_t> NumberMember(const JsonValue& object, std::string_view name)
{
    const JsonValue* member = object.Find(name);
    if (member == nullptr || !member->IsNumber())
        return std::nullopt;
    try
    {
        return member->AsInt64();
    }
    catch (const std::exception&)
    {
        return std::nullopt;
    }
}

// An empty result compares unequal to any text, so ServeToken's "!=" checks refuse a missing claim
// just like a wrong one.
std::optional<std::string> TextMember(const JsonValue& object, std::string_view name)
{
    const JsonValue* member = object.Find(name);
    if (member == nullptr || member->GetKind() != JsonValue::Kind::String)
        return std::nullopt;
    return member->AsString();
}

std::string NewToken()
{
    static constexpr char Hex[] = "0123456789abcdef";
    std::string token = "ya29.devserver.";
    // Each byte gives two digits, high half first (0xA7 becomes "a7"), so 32 bytes make 64 digits
    // after the prefix.
    for (uint8_t byte : Platform::Crypto::RandomBytes(32))
    {
        token += Hex[byte >> 4];
        token += Hex[byte & 15];
    }
    return token;
}

// One deleter for both OpenSSL handle types; the pointer type picks the overload.
struct Free
{
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
    void operator()(BIO* p) const { BIO_free(p); }
};

// `write` gets a memory BIO and must return 1 on success, as OpenSSL's PEM writers do.
template <typename Write> std::string ToPem(Write&& write)
{
    std::unique_ptr<BIO, Free> bio(BIO_new(BIO_s_mem()));
    if (!bio || write(bio.get()) != 1)
    {
        // OpenSSL keeps errors in a per-thread queue; left there, they could be taken for the
        // failure of a later, unrelated call.
        ERR_clear_error();
        throw Platform::IOException("The local server's development service account: cannot write its key");
    }
    char* data = nullptr;
    // `data` points into memory the BIO owns, so the text is copied out before the BIO is freed on
    // return.
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<size_t>(size));
}

} // namespace

// Registering the same email again replaces its key and scope, while tokens already issued stay
// valid because they hold no link to an account. The PEM is not parsed here; one that cannot be
// read shows up later as "invalid_grant" from ServeToken.
void PubSubStandIn::RegisterServiceAccount(const std::string& clientEmail, const std::string& publicKeyPem,
                                           const std::string& scope)
{
    std::lock_guard lock(_mutex);
    _accounts[clientEmail] = Account{publicKeyPem, scope};
}

std::string PubSubStandIn::DevelopmentCredentialJson(const std::string& tokenUri)
{
    // Held while the key is generated, so two threads asking first cannot make two different keys.
    // The JSON is written anew on each call, so `tokenUri` may change while the key stays the
    // same.
    std::lock_guard lock(_mutex);
    if (!_developmentPrivateKeyPem)
    {
        std::unique_ptr<EVP_PKEY, Free> key(EVP_RSA_gen(2048));
        if (!key)
        {
            ERR_clear_error();
            throw Platform::IOException(
                "The local server's development service account: cannot make its key");
        }
        // No cipher or passphrase is passed, so the PEM is unencrypted and can be read straight
        // from the credential.
        _developmentPrivateKeyPem = ToPem(
            [&](BIO* bio)
            { return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
        _accounts[DevelopmentAccount] =
            Account{ToPem([&](BIO* bio) { return PEM_write_bio_PUBKEY(bio, key.get()); }), DefaultScope};
    }
    std::string json;
    Platform::Text::JsonWriter writer(json);
    writer.BeginObject();
    writer.Key("type");
    writer.String("service_account");
    writer.Key("private_key");
    writer.String(*_developmentPrivateKeyPem);
    writer.Key("client_email");
    writer.String(DevelopmentAccount);
    writer.Key("token_uri");
    writer.String(tokenUri);
    writer.EndObject();
    return json;
}

// Sets the count rather than adding to it, so a second call replaces what is left of the first and
// a count of 0 cancels it.
void PubSubStandIn::FailNextPublishes(int count, PubSubPublishFault fault)
{
    std::lock_guard lock(_mutex);
    _publishFaults = count;
    _publishFault = fault;
}

// Injected faults are looked at before this flag, so a publish that meets one is answered at once
// even while holding.
void PubSubStandIn::HoldPublishes()
{
    std::lock_guard lock(_mutex);
    _holding = true;
}

// The answers run on the calling thread, in the order of arrival. Holding ends before they run, so
// a publish that arrives meanwhile can be recorded ahead of a held one.
void PubSubStandIn::ReleasePublishes()
{
    std::vector<std::function<void()>> held;
    {
        std::lock_guard lock(_mutex);
        _holding = false;
        // Taken out under the lock but called after it: each answer enters Publish, which locks
        // the same mutex and would otherwise deadlock.
        held.swap(_held);
    }
    for (auto& answer : held)
        answer();
}

int PubSubStandIn::HeldPublishes() const
{
    std::lock_guard lock(_mutex);
    return static_cast<int>(_held.size());
}

void PubSubStandIn::FailNextTokenRequests(int count, PubSubTokenFault fault)
{
    std::lock_guard lock(_mutex);
    _tokenFaults = count;
    _tokenFault = fault;
}

// The accounts stay registered, so a client can get a fresh token with a new assertion.
void PubSubStandIn::RevokeTokens()
{
    std::lock_guard lock(_mutex);
    _tokens.clear();
}

int PubSubStandIn::PublishRequests() const
{
    std::lock_guard lock(_mutex);
    return _publishRequests;
}

int PubSubStandIn::TokenRequests() const
{
    std::lock_guard lock(_mutex);
    return _tokenRequests;
}

std::vector<PubSubBatch> PubSubStandIn::Batches() const
{
    std::lock_guard lock(_mutex);
    return _batches;
}

std::vector<std::string> PubSubStandIn::Messages() const
{
    std::lock_guard lock(_mutex);
    std::vector<std::string> messages;
    for (const auto& batch : _batches)
        messages.insert(messages.end(), batch.Messages.begin(), batch.Messages.end());
    return messages;
}

// Holding itself stays switched on. The held closures refer to this object and to the server's
// clock, so none may be released after either is gone.
void PubSubStandIn::DropHeld()
{
    std::lock_guard lock(_mutex);
    _held.clear();
}

void PubSubStandIn::ServeToken(const HttpServerRequest& request, const std::string& tokenUrl,
                               const ServerClock& clock, std::function<void(HttpServerResponse)> respond)
{
    std::unique_lock lock(_mutex);
    ++_tokenRequests;
    // A fault is spent before the form is read, so even a malformed request uses one up.
    if (_tokenFaults > 0)
    {
        --_tokenFaults;
        lock.unlock();
        if (_tokenFault == PubSubTokenFault::NoToken)
            return respond(Json(200, R"({"token_type":"Bearer","expires_in":3599})"));
        return respond(OAuthError("invalid_grant"));
    }
    lock.unlock();

    const auto form = ReadForm(request.Body);
    const auto grant = form.find("grant_type");
    const auto assertion = form.find("assertion");
    if (grant == form.end() || assertion == form.end())
        return respond(OAuthError("invalid_request"));
    if (grant->second != JwtBearerGrant)
        return respond(OAuthError("unsupported_grant_type"));

    // header.payload.signature, each Base64url.
    const std::string& jwt = assertion->second;
    const size_t first = jwt.find('.');
    // The second search runs only if a first dot was found. For "aaa.bbb.ccc" the dots are at 3
    // and 7, so the payload below is 3 characters from position 4; a third dot is refused.
    const size_t second = first == std::string::npos ? std::string::npos : jwt.find('.', first + 1);
    if (second == std::string::npos || jwt.find('.', second + 1) != std::string::npos)
        return respond(OAuthError("invalid_grant"));
    try
    {
        const auto headerBytes = Platform::Crypto::Base64UrlDecode(std::string_view(jwt).substr(0, first));
        const auto payloadBytes =
            Platform::Crypto::Base64UrlDecode(std::string_view(jwt).substr(first + 1, second - first - 1));
        const auto signature = Platform::Crypto::Base64UrlDecode(std::string_view(jwt).substr(second + 1));
        const JsonValue header = JsonValue::Parse(std::string(headerBytes.begin(), headerBytes.end()));
        const JsonValue claims = JsonValue::Parse(std::string(payloadBytes.begin(), payloadBytes.end()));
        // The algorithm is pinned rather than taken from the header, since the check below is RSA
        // with SHA-256 whatever the header says.
        if (TextMember(header, "alg") != "RS256")
            return respond(OAuthError("invalid_grant"));
        const auto issuer = TextMember(claims, "iss");
        std::optional<Account> account;
        {
            // The account is copied out under a short lock, so parsing the key and verifying the
            // signature do not block other threads.
            std::lock_guard accounts(_mutex);
            if (issuer)
                if (auto found = _accounts.find(*issuer); found != _accounts.end())
                    account = found->second;
        }
        if (!account)
            return respond(OAuthError("invalid_grant"));
        // The signature covers the encoded text including the dot between the parts ("aaa.bbb" of
        // "aaa.bbb.ccc"), not the decoded bytes.
        const std::string_view signedPart = std::string_view(jwt).substr(0, second);
        const auto key = Platform::Crypto::RsaPublicKey::FromPem(account->PublicKeyPem);
        if (!key.VerifySha256(
                std::span(reinterpret_cast<const uint8_t*>(signedPart.data()), signedPart.size()), signature))
            return respond(OAuthError("invalid_grant"));
        const int64_t now = UnixSeconds(clock.UtcNow());
        const auto issuedAt = NumberMember(claims, "iat");
        const auto expires = NumberMember(claims, "exp");
        // With `iat` 1000, an `exp` of 4600 is accepted and 4601 is refused as too long. An `exp`
        // equal to now already counts as expired, while `iat` may lie up to 300 seconds ahead,
        // which tolerates a client clock that runs fast. The audience must match the token address
        // character for character.
        if (TextMember(claims, "aud") != tokenUrl || TextMember(claims, "scope") != account->Scope ||
            !issuedAt || !expires || *expires <= now || *expires - *issuedAt > TokenLifetimeSeconds ||
            *issuedAt > now + 300)
            return respond(OAuthError("invalid_grant"));
    }
    catch (const std::exception&)
    {
        // Not Base64url, not JSON, or a key that does not read: the grant is refused as it is.
        return respond(OAuthError("invalid_grant"));
    }

    const std::string token = NewToken();
    {
        std::lock_guard tokens(_mutex);
        // Expiry is measured on the server's clock, the same one ServePublish passes on for the
        // comparison.
        _tokens[token] = clock.UtcNow() + Platform::TimeSpan::FromSeconds(TokenLifetimeSeconds);
    }
    std::string body;
    Platform::Text::JsonWriter writer(body);
    writer.BeginObject();
    writer.Key("access_token");
    writer.String(token);
    writer.Key("expires_in");
    // One second less than the stored lifetime, so a client that counts from the reply gives the
    // token up before Publish refuses it.
    writer.Int64(TokenLifetimeSeconds - 1);
    writer.Key("token_type");
    writer.String("Bearer");
    writer.EndObject();
    respond(Json(200, std::move(body)));
}

void PubSubStandIn::ServePublish(const HttpServerRequest& request, const ServerClock& clock,
                                 std::function<void(HttpServerResponse)> respond)
{
    std::unique_lock lock(_mutex);
    ++_publishRequests;
    if (_publishFaults > 0)
    {
        --_publishFaults;
        // Copied while the lock is held, because a test may set another fault as soon as it is
        // released.
        const PubSubPublishFault fault = _publishFault;
        lock.unlock();
        HttpServerResponse response;
        switch (fault)
        {
        case PubSubPublishFault::Forbidden:
            return respond(Json(403, R"({"error":{"code":403,"status":"PERMISSION_DENIED"}})"));
        case PubSubPublishFault::Unavailable:
            return respond(Json(503, R"({"error":{"code":503,"status":"UNAVAILABLE"}})"));
        case PubSubPublishFault::Dropped:
            response.DropConnection = true;
            return respond(std::move(response));
        }
    }
    // The request is copied into the closure because the reference may not outlive this call,
    // whereas the clock is captured by reference and must still exist at the release. Time is read
    // at that point too, so a token that was valid on arrival can have expired and get 401.
    if (_holding)
    {
        // Served as it would be at the release.
        _held.push_back([this, request, &clock, respond = std::move(respond)]
                        { respond(Publish(request, clock.UtcNow())); });
        return;
    }
    // Publish takes the mutex itself, so it must be free by now.
    lock.unlock();
    respond(Publish(request, clock.UtcNow()));
}

// Must be called without the mutex held. Checks run in the order verb, path, token, body, so a bad
// path answers 404 even without a token. The path must begin with PublishPrefix, whose length is
// cut off unchecked.
HttpServerResponse PubSubStandIn::Publish(const HttpServerRequest& request, Platform::DateTimeOffset now)
{
    if (request.Method != "POST")
        return Json(405, R"({"error":{"code":405,"status":"METHOD_NOT_ALLOWED"}})");
    // "/v1/projects/<project>/topics/<topic>:publish"
    const std::string_view path =
        std::string_view(request.Path).substr(std::string_view(PublishPrefix).size());
    const size_t topics = path.find("/topics/");
    constexpr std::string_view Suffix = ":publish";
    // The 8 is the length of "/topics/". For "p/topics/t:publish" the marker is at 1 and the size
    // is 18, above 1 + 8 + 8 = 17; without the "t" it would be 17, an empty topic, and is refused.
    // An empty project puts the marker at 0.
    if (topics == std::string_view::npos || topics == 0 || !path.ends_with(Suffix) ||
        path.size() <= topics + 8 + Suffix.size())
        return Json(404, R"({"error":{"code":404,"status":"NOT_FOUND"}})");
    PubSubBatch batch;
    batch.Project = std::string(path.substr(0, topics));
    batch.Topic = std::string(path.substr(topics + 8, path.size() - topics - 8 - Suffix.size()));

    const std::optional<std::string> authorization = request.Headers.Get("Authorization");
    const std::string bearer = "Bearer ";
    {
        std::lock_guard lock(_mutex);
        const auto found = authorization && authorization->starts_with(bearer)
                               ? _tokens.find(authorization->substr(bearer.size()))
                               : _tokens.end();
        // A token is refused from the very moment of its expiry, and an unknown or revoked one
        // gets the same 401.
        if (found == _tokens.end() || found->second <= now)
            return Json(401, R"({"error":{"code":401,"status":"UNAUTHENTICATED"}})");
    }

    try
    {
        const JsonValue body = JsonValue::Parse(request.Body);
        const JsonValue* messages = body.Find("messages");
        if (messages == nullptr || messages->GetKind() != JsonValue::Kind::Array ||
            messages->AsArray().empty())
            return Json(400, R"({"error":{"code":400,"status":"INVALID_ARGUMENT"}})");
        // Messages gather in the local batch, so one bad entry refuses the whole request and
        // nothing of it is recorded.
        for (const JsonValue& message : messages->AsArray())
        {
            const auto data = TextMember(message, "data");
            if (!data)
                return Json(400, R"({"error":{"code":400,"status":"INVALID_ARGUMENT"}})");
            const auto bytes = Platform::Crypto::Base64Decode(*data);
            batch.Messages.emplace_back(bytes.begin(), bytes.end());
        }
    }
    catch (const std::exception&)
    {
        return Json(400, R"({"error":{"code":400,"status":"INVALID_ARGUMENT"}})");
    }

    std::string answer;
    Platform::Text::JsonWriter writer(answer);
    writer.BeginObject();
    writer.Key("messageIds");
    writer.BeginArray();
    {
        // Numbering and recording share one lock, so two publishes cannot be given the same ids.
        std::lock_guard lock(_mutex);
        // Ids run on across batches and topics: after batches of 2 and 3 messages the next one
        // starts at "6".
        size_t id = 0;
        for (const auto& earlier : _batches)
            id += earlier.Messages.size();
        for (size_t i = 0; i < batch.Messages.size(); ++i)
            writer.String(std::to_string(++id));
        _batches.push_back(std::move(batch));
    }
    writer.EndArray();
    writer.EndObject();
    return Json(200, std::move(answer));
}

} // namespace DevServer
