/*
 * Gives tests a balance that comes from a running server instead of a scripted answer.
 * Construction blocks while it connects without a token, creates an account, reconnects with that
 * account's token and initializes the client; only then is the object usable. Blocking calls go
 * through `Wait`, which keeps the test's loop turning, whereas `GetBalance` returns a task and
 * leaves it to the caller to run the loop.
 */
#pragma once

#include "Api/Server/IServerBalance.h"
#include "Drapo/Shared/Models/Account/Responses/AccountAccessTokenResponse.h"
#include "Drapo/Shared/Models/Compressed.h"
#include "Drapo/Shared/Models/Users/Responses/InitializationResponse.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Net/HubConnection.h"
#include "Platform/Text/Json.h"
#include "Support/Net/NetPump.h"
#include "Support/Net/RealTimeServerHub.h"

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>
#include <optional>
#include <string>

namespace Support::Fakes
{

// The server's balances read over a hub connection of a new player of the local server: the
// constructor makes the account and starts it (as the client's boot does), `GetBalance` is the
// server's own answer, counted. The other balance operations are not for these tests and fail.
// `step` runs one frame of the test's loop (a moment of real time is given before each).
class HubServerBalance final : public Drapo::Shared::IServerBalance
{
public:
    // The loop is captured by reference, so it must outlive this object's last blocking call.
    HubServerBalance(FrameLoop& loop, std::string hubUrl)
        : HubServerBalance([&loop] { loop.Step(); }, std::move(hubUrl))
    {
    }
    HubServerBalance(std::function<void()> step, std::string hubUrl) : _step(std::move(step)), _hubUrl(std::move(hubUrl))
    {
        Connect(std::nullopt);
        const std::string reply =
            Wait(_hub->InvokeAsync("CreateNewAccount",
                                           std::optional<std::string>(R"({"DeviceType":3,"DeviceTypes":2})")))
                .value();
        _token = Platform::Text::Json::Deserialize<
                     Drapo::Shared::Models::Account::Responses::AccountAccessTokenResponse>(reply)
                     .AccessToken;
        // The account exists only after the first connection's call, so a second connection is
        // needed to carry its token. `InitializeClient` must come after this, or it would run
        // without the new account's identity.
        Connect(_token);
        const std::string json =
            Wait(_hub->InvokeAsync("InitializeClient", std::optional<std::string>("{}"))).value();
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
        // This is not a coroutine, so the exception leaves the call itself and there is no failed
        // task to await.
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
        // The read goes through `GetBalance`, which counts it, so the old count is put back: with
        // `reads` at 2 it rises to 3 and returns to 2.
        const int before = reads;
        const int diamonds = Wait(GetBalance()).Diamonds;
        reads = before;
        return diamonds;
    }

    int profileId = 0;
    int reads = 0;

private:
    void Connect(std::optional<std::string> token)
    {
        // The callback holds its own copy of the token, so it stays valid after this method
        // returns.
        auto options = Support::RealTimeServerHubOptions(_hubUrl, [token] { return token; });
        // Replaces the connection of an earlier call, which is destroyed by this assignment.
        _hub = std::make_unique<Platform::Net::HubConnection>(std::move(options));
        Wait(_hub->StartAsync());
    }

    // Blocks until the task ends, running a frame about every millisecond, and throws after 20
    // seconds. Completion is tested before the deadline, so a task that ends during the last frame
    // still counts.
    template <typename T> T Wait(const Platform::Task<T>& task)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!task.IsCompleted())
        {
            if (std::chrono::steady_clock::now() > until)
                throw std::runtime_error("the task did not end in time");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            _step();
        }
        if constexpr (std::is_void_v<T>)
            task.Result();
        else
            return task.Result();
    }

    std::function<void()> _step;
    std::string _hubUrl;
    std::optional<std::string> _token;
    std::unique_ptr<Platform::Net::HubConnection> _hub;
};

} // namespace Support::Fakes
