#include "TestHubMethods.h"

#include <nlohmann/json.hpp>

#include "HubMethodTable.h"
#include "HubSession.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Crypto/Base64.h"
#include "Platform/Crypto/Digests.h"

namespace DevServer
{

namespace
{

using Json = nlohmann::json;

Json ParseArgument(HubCall& call, size_t index)
{
    Json value = Json::parse(call.Argument(index), nullptr, false);
    if (value.is_discarded())
        throw HubError("The argument of " + call.Method() + " is not JSON.");
    return value;
}

Json ObjectArgument(HubCall& call, size_t index)
{
    Json value = ParseArgument(call, index);
    if (!value.is_object())
        throw HubError("The argument of " + call.Method() + " is not an object.");
    return value;
}

// Holds the bytes of one "StreamLength" call while its stream delivers them.
struct StreamState
{
    std::vector<uint8_t> bytes;
    size_t length = 0;
    std::optional<size_t> failAfter;
};

void StreamLength(const std::shared_ptr<HubCall>& call)
{
    Json request = ObjectArgument(*call, 0);
    if (!call->HasStream())
        throw HubError("StreamLength expects a stream.");
    auto state = std::make_shared<StreamState>();
    state->length = request.value("length", size_t{0});
    if (request.contains("failAfter"))
        state->failAfter = request["failAfter"].get<size_t>();

    auto check = [state, weak = std::weak_ptr<HubCall>(call)] {
        auto call = weak.lock();
        if (!call || call->IsAnswered())
            return;
        if (state->failAfter && state->bytes.size() >= *state->failAfter)
            return call->Fail("The stream failed after " + std::to_string(*state->failAfter) + " bytes.");
        if (state->bytes.size() >= state->length)
            call->Complete(Json(Platform::Crypto::Sha1Hex(state->bytes, Platform::Crypto::HexCase::Upper)).dump());
    };
    call->OnStreamItem([state, check, weak = std::weak_ptr<HubCall>(call)](const std::string& item) {
        Json value = Json::parse(item, nullptr, false);
        auto call = weak.lock();
        if (!call)
            return;
        try
        {
            if (!value.is_string())
                throw Platform::FormatException();
            auto chunk = Platform::Crypto::Base64Decode(value.get<std::string>());
            state->bytes.insert(state->bytes.end(), chunk.begin(), chunk.end());
        }
        catch (const Platform::FormatException&)
        {
            return call->Fail("A stream item is not a Base64 text.");
        }
        check();
    });
    call->OnStreamEnd([state, weak = std::weak_ptr<HubCall>(call)](const std::optional<std::string>& error) {
        if (auto call = weak.lock())
            call->Fail(error ? "The stream failed: " + *error
                             : "The stream ended after " + std::to_string(state->bytes.size()) + " of " +
                                   std::to_string(state->length) + " bytes.");
    });
    check();
}

} // namespace

void RegisterTestHubMethods(HubMethodTable& methods)
{
    methods.Add("Echo", [](HubCall& call) -> std::optional<std::string> {
        if (call.Arguments().empty())
            return std::nullopt;
        return call.Argument(0);
    });

    methods.Add("Fail", [](HubCall& call) -> std::optional<std::string> {
        Json text = ParseArgument(call, 0);
        throw HubError(text.is_string() ? text.get<std::string>() : text.dump());
    });

    methods.AddAsync("SlowEcho", [](const std::shared_ptr<HubCall>& call) {
        Json request = ObjectArgument(*call, 0);
        auto delay = std::chrono::milliseconds(request.value("delayMs", 0));
        std::string value = request.contains("value") ? request["value"].dump() : "null";
        call->After(delay, [call, value] { call->Complete(value); });
    });

    methods.AddAsync("StreamLength", StreamLength);

    methods.Add("CallClient", [](HubCall& call) -> std::optional<std::string> {
        Json request = ObjectArgument(call, 0);
        std::vector<std::string> arguments;
        for (const auto& argument : request.value("arguments", Json::array()))
            arguments.push_back(argument.dump());
        call.CallClient(request.value("target", std::string()), arguments);
        return std::nullopt;
    });

    methods.Add("ConnectionHeaders", [](HubCall& call) -> std::optional<std::string> {
        Json headers = Json::object();
        if (auto session = call.Session())
            for (const auto& [name, value] : session->OpeningHeaders())
                headers[name] = value;
        return headers.dump();
    });

    methods.Add("PlayerEcho", [](HubCall& call) -> std::optional<std::string> {
        call.RequirePlayer();
        return call.Arguments().empty() ? std::nullopt : std::optional<std::string>(call.Argument(0));
    });

    methods.AddAsync("Silence", [](const std::shared_ptr<HubCall>& call) {
        call->Complete();
        if (auto session = call->Session())
            session->Silence();
    });

    methods.AddAsync("CloseConnection", [](const std::shared_ptr<HubCall>& call) {
        Json request = call->Arguments().empty() ? Json::object() : ObjectArgument(*call, 0);
        std::optional<std::string> error;
        if (request.contains("error") && request["error"].is_string())
            error = request["error"].get<std::string>();
        bool allowReconnect = request.value("allowReconnect", false);
        call->Complete();
        if (auto session = call->Session())
            session->CloseWith(error, allowReconnect);
    });
}

} // namespace DevServer
