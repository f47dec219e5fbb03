#pragma once

#include "Api/Server/IServerBalance.h"
#include "Drapo/Shared/Models/Account/Responses/AccountAccessTokenResponse.h"
#include "Drapo/Shared/Models/Compressed.h"
#include "Drapo/Shared/Models/Users/Responses/InitializationResponse.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Net/HubConnection.h"
#include "Platform/Text/Json.h"
#include "Support/Net/NetPump.h"

#include <memory>
#include <optional>
#include <string>

namespace Support::Fakes
{

// The server's balances read over a hub connection of a new player of the local server: the
// constructor makes the account and starts it (as the client's boot does), `GetBalance` is the
// server's own answer, counted. The other balance operations are not for these tests and fail.
class HubServerBalance final : public Drapo::Shared::IServerBalance
{
public:
    HubServerBalance(FrameLoop& loop, std::string hubUrl) : _loop(loop), _hubUrl(std::move(hubUrl))
    {
        Connect(std::nullopt);
        const std::string reply =
            Await(_loop, _hub->InvokeAsync("CreateNewAccount",
                                           std::optional<std::string>(R"({"DeviceType":3,"DeviceTypes":2})")))
                .value();
        _token = Platform::Text::Json::Deserialize<
                     Drapo::Shared::Models::Account::Responses::AccountAccessTokenResponse>(reply)
                     .AccessToken;
        Connect(_token);
        const std::string json =
            Await(_loop, _hub->InvokeAsync("InitializeClient", std::optional<std::string>("{}"))).value();
        const auto start = Platform::Text::Json::Deserialize<
            Drapo::Shared::Models::Compressed<Drapo::Shared::Models::Users::Responses::InitializationResponse>>(json);
        profileId = start.Value()->FullUserDetails->ProfileId();
    }

    Platform::Task<Drapo::Shared::Models::Balance::BalanceModel> GetBalance() override
    {
        ++reads;
        std::string method = "GetBalance";
        auto reply = co_await _hub->InvokeAsync(std::move(method), std::nullopt);
        co_return Platform::Text::Json::Deserialize<Drapo::Shared::Models::Balance::BalanceModel>(reply.value());
    }
    Platform::Task<Drapo::Shared::Models::Events::DrapoEvents>
    ExchangeCurrency(std::optional<Drapo::Shared::Models::Balance::ExchangeRequest>) override
    {
        throw Platform::InvalidOperationException("not served here");
    }
    Platform::Task<Drapo::Shared::Models::Events::DrapoEvents>
    BuyMerchandise(std::optional<Drapo::Shared::Models::Balance::BuyMerchandiseRequest>) override
    {
        throw Platform::InvalidOperationException("not served here");
    }

    // The server's diamonds now, outside the count.
    int Diamonds()
    {
        const int before = reads;
        const int diamonds = Await(_loop, GetBalance()).Diamonds;
        reads = before;
        return diamonds;
    }

    int profileId = 0;
    int reads = 0;

private:
    void Connect(std::optional<std::string> token)
    {
        Platform::Net::HubConnectionOptions options;
        options.Url = _hubUrl;
        options.AccessTokenProvider = [token] { return token; };
        _hub = std::make_unique<Platform::Net::HubConnection>(std::move(options));
        Await(_loop, _hub->StartAsync());
    }

    FrameLoop& _loop;
    std::string _hubUrl;
    std::optional<std::string> _token;
    std::unique_ptr<Platform::Net::HubConnection> _hub;
};

} // namespace Support::Fakes
