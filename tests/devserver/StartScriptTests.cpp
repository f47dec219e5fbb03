// One scripted start of a player, run with the same steps over the hub and over REST: a guest
// account, the start-up reply with every catalogue set checked against its checksum, a second
// sign-in with the stored token, the token of the deleted account refused with the server's
// text, and a forged one with "unauthorized".

#include <gtest/gtest.h>

#include "Drapo/Shared/Models/Account/Responses/AccountErrors.h"
#include "Drapo/Shared/Services/Implementations/HashValidator.h"
#include "Operations.h"
#include "Platform/Crypto/Jwt.h"
#include "Platform/Crypto/RsaPrivateKey.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/Net/HubConnection.h"
#include "Platform/Net/HubException.h"
#include "Platform/Text/Json.h"
#include "Support/Crypto/TestKeys.h"
#include "Support/Net/NetPump.h"
#include "Support/Net/RealTimeServerHub.h"
#include "Support/Net/TestDevServer.h"

namespace
{

namespace Json = Platform::Text::Json;
namespace Operations = DevServer::Operations;
using namespace Drapo::Shared::Models;

// What a call answered: its reply (none for an empty one), or the server's error text.
struct Answer
{
    std::optional<std::string> reply;
    std::optional<std::string> error;
};

// One transport as the script uses it: the token of the calls that follow, and a call by its
// operation, with the request as the hub sends it and, for a route that reads its request from
// the query, as REST sends it.
class Transport
{
public:
    virtual ~Transport() = default;
    virtual void SignIn(std::optional<std::string> token) = 0;
    virtual Answer Call(const DevServer::OperationInfo& operation, const std::optional<std::string>& request,
                        const std::string& query = {}) = 0;
    // The start-up reply as the transport carries it, read.
    virtual Users::Responses::InitializationResponse StartUpReply(const std::string& json) = 0;
};

class HubTransport final : public Transport
{
public:
    HubTransport(Support::FrameLoop& loop, std::string hubUrl) : _loop(loop), _hubUrl(std::move(hubUrl)) {}

    void SignIn(std::optional<std::string> token) override
    {
        auto options = Support::RealTimeServerHubOptions(_hubUrl, [token] { return token; });
        _hub = std::make_unique<Platform::Net::HubConnection>(std::move(options));
        Support::Await(_loop, _hub->StartAsync());
    }
    Answer Call(const DevServer::OperationInfo& operation, const std::optional<std::string>& request,
                const std::string&) override
    {
        try
        {
            return {Support::Await(_loop, _hub->InvokeAsync(std::string(operation.HubMethod), request)), {}};
        }
        catch (const Platform::Net::HubException& e)
        {
            return {{}, std::string(e.Message())};
        }
    }
    Users::Responses::InitializationResponse StartUpReply(const std::string& json) override
    {
        return *Json::Deserialize<Compressed<Users::Responses::InitializationResponse>>(json).Value();
    }

private:
    Support::FrameLoop& _loop;
    std::string _hubUrl;
    std::unique_ptr<Platform::Net::HubConnection> _hub;
};

class RestTransport final : public Transport
{
public:
    RestTransport(Support::FrameLoop& loop, std::string baseUrl) : _loop(loop), _baseUrl(std::move(baseUrl)) {}

    void SignIn(std::optional<std::string> token) override { _token = std::move(token); }
    Answer Call(const DevServer::OperationInfo& operation, const std::optional<std::string>& request,
                const std::string& query) override
    {
        Platform::Net::HttpRequest http;
        http.Method = std::string(operation.RestVerb);
        http.Url = _baseUrl + std::string(operation.RestRoute.substr(1)) + query;
        if (operation.RestQuery.empty() && request)
        {
            http.Body = *request;
            http.Headers.Set("Content-Type", "application/json");
        }
        if (_token)
            http.Headers.Set("Authorization", "Bearer " + *_token);
        auto response = Support::Await(_loop, _client.SendAsync(std::move(http)));
        if (response.StatusCode == 200)
            return {response.Body.empty() ? std::nullopt : std::optional<std::string>(response.Body), {}};
        _refusals.push_back(response.StatusCode);
        return {{}, Json::Deserialize<std::string>(response.Body)};
    }
    Users::Responses::InitializationResponse StartUpReply(const std::string& json) override
    {
        return Json::Deserialize<Users::Responses::InitializationResponse>(json);
    }
    // The statuses of the calls that did not answer 200, in order.
    const std::vector<int>& Refusals() const { return _refusals; }

private:
    Support::FrameLoop& _loop;
    std::string _baseUrl;
    std::optional<std::string> _token;
    Platform::Net::HttpClient _client;
    std::vector<int> _refusals;
};

struct IdClaim
{
    int Id = 0;
    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{Field("Id", &IdClaim::Id)};
    }
};

std::string TokenOf(const Answer& answer)
{
    return Json::Deserialize<Account::Responses::AccountAccessTokenResponse>(answer.reply.value()).AccessToken;
}

int IdOf(const std::string& token)
{
    return Json::Deserialize<IdClaim>(Platform::Crypto::DecodeJwtPayloadUnverified(token)).Id;
}

void ScriptedStart(Transport& transport)
{
    namespace Ops = Operations::IServerAccount;
    transport.SignIn(std::nullopt);
    const std::string token = TokenOf(transport.Call(Ops::CreateNewAccount.Info, R"({"DeviceType":3,"DeviceTypes":2})"));
    const int profileId = IdOf(token);
    transport.SignIn(token);
    EXPECT_EQ(transport.Call(Ops::VerifyAccess.Info, std::nullopt).error, std::nullopt);

    auto start = transport.Call(Operations::IServerInitialization::InitializeClient.Info, "{}");
    ASSERT_TRUE(start.reply) << start.error.value_or("");
    auto reply = transport.StartUpReply(*start.reply);
    Drapo::Shared::Services::Implementations::HashValidator validator;
    const auto& sync = reply.SynchronizationData.Get();
    ASSERT_TRUE(reply.AllClothesHash && sync.Collections && sync.Colors && sync.Styles && sync.Makeups &&
                sync.HairGroups && sync.Stickers);
    EXPECT_FALSE(reply.Clothes.empty());
    EXPECT_TRUE(validator.IsCacheValid(reply.Clothes.Get(), *reply.AllClothesHash));
    EXPECT_TRUE(validator.IsCacheValid(reply.Collections.Get(), sync.Collections->Hash().value()));
    EXPECT_TRUE(validator.IsCacheValid(reply.Colors.Get(), sync.Colors->Hash().value()));
    EXPECT_TRUE(validator.IsCacheValid(reply.Styles.Get(), sync.Styles->Hash().value()));
    EXPECT_TRUE(validator.IsCacheValid(reply.Makeups.Get(), sync.Makeups->Hash().value()));
    EXPECT_TRUE(validator.IsCacheValid(reply.HairGroups.Get(), sync.HairGroups->Hash().value()));
    EXPECT_TRUE(validator.IsCacheValid(reply.Stickers.Get(), sync.Stickers->Hash().value()));
    ASSERT_TRUE(reply.FullUserDetails);
    EXPECT_EQ(reply.FullUserDetails->ProfileId(), profileId);

    // The next start, with the stored token.
    transport.SignIn(token);
    EXPECT_EQ(transport.Call(Ops::VerifyAccess.Info, std::nullopt).error, std::nullopt);
    auto details = transport.Call(Operations::IServerUsers::GetFullUserDetails.Info, "{}");
    EXPECT_EQ(Json::Deserialize<Users::Responses::FullUserDetailsResponse>(details.reply.value()).ProfileId(),
              profileId);

    auto isDeleted = [&](const std::string& asked)
    {
        auto answer = transport.Call(Ops::IsAccountDeleted.Info, R"({"AccessToken":)" + Json::Serialize(asked) + "}",
                                     "?accessToken=" + asked);
        return Json::Deserialize<Account::Responses::AccountDeletedResponse>(answer.reply.value()).AccountDeleted;
    };
    // A token that names a live account but was not issued here.
    transport.SignIn(std::nullopt);
    const int liveId = IdOf(TokenOf(transport.Call(Ops::CreateNewAccount.Info, "{}")));
    const auto otherKey = Support::GenerateRsaTestKeyPair();
    const std::string forged = Platform::Crypto::EncodeJwtRs256(
        R"({"Id":)" + std::to_string(liveId) + "}", Platform::Crypto::RsaPrivateKey::FromPem(otherKey.PrivateKeyPem));
    transport.SignIn(forged);
    EXPECT_EQ(transport.Call(Ops::VerifyAccess.Info, std::nullopt).error, "unauthorized");
    EXPECT_FALSE(isDeleted(forged));

    // The deleted account's token.
    transport.SignIn(token);
    EXPECT_EQ(transport.Call(Ops::DeleteAccount.Info, std::nullopt).error, std::nullopt);
    EXPECT_EQ(transport.Call(Ops::VerifyAccess.Info, std::nullopt).error,
              std::string(Account::Responses::LoginNotAllowedMessage));
    EXPECT_TRUE(isDeleted(token));
}

class StartScriptTest : public testing::Test
{
protected:
    Support::FrameLoop loop;
    Support::InProcessDevServer server;
};

TEST_F(StartScriptTest, OnTheHub)
{
    HubTransport hub(loop, server.HubUrl());
    ScriptedStart(hub);
}

TEST_F(StartScriptTest, OnRestWhereARefusedPlayerIsA401)
{
    RestTransport rest(loop, server.BaseUrl());
    ScriptedStart(rest);
    // The forged token's refusal and the deleted account's: each says so by its status too.
    EXPECT_EQ(rest.Refusals(), (std::vector<int>{401, 401}));
}

} // namespace
