/*
 * Registers hub methods with which tests exercise a client's calls, streams, timing and connection
 * loss. Methods added with Add return their answer or throw a HubError, while those added with
 * AddAsync hold the call by shared pointer and answer through it, at once or later. The helpers at
 * the top turn an argument's JSON text into checked values, so malformed input ends as a HubError
 * with a readable text. StreamLength is the one with state of its own, shared by its stream
 * handlers until enough bytes have come in.
 */
#include "TestHubMethods.h"

#include <cmath>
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
    // With exceptions switched off, the parser reports bad JSON as a discarded value, which is
    // turned into a HubError here.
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

// A whole number member of a request within [min, max], or `fallback` when it is absent. The
// client's number may be any JSON number: one outside the range, or with a fraction, is refused
// (converting it to an integer as it stands would be undefined for 1e300).
int64_t IntegerMember(const Json& request, const char* name, int64_t fallback, int64_t min, int64_t max)
{
    auto it = request.find(name);
    if (it == request.end())
        return fallback;
    const auto refuse = [&]
    {
        return HubError(std::string("The member '") + name + "' is not a whole number from " +
                        std::to_string(min) + " to " + std::to_string(max) + ".");
    };
    if (it->is_number_integer())
    {
        // Unsigned values are compared as unsigned before any cast: 18446744073709551615 cast to
        // int64_t first would become -1 and pass the upper check. This needs a max that is not
        // negative.
        if (it->is_number_unsigned() ? it->get<uint64_t>() > static_cast<uint64_t>(max)
                                     : it->get<int64_t>() > max)
            throw refuse();
        const int64_t value =
            it->is_number_unsigned() ? static_cast<int64_t>(it->get<uint64_t>()) : it->get<int64_t>();
        if (value < min)
            throw refuse();
        return value;
    }
    if (it->is_number_float())
    {
        const double value = it->get<double>();
        // The range is tested before the cast below, so 1e300 never reaches it. A whole value
        // written as a float passes: 2.0 gives 2, while 2.5 differs from its floor and is refused.
        if (!(value >= static_cast<double>(min) && value <= static_cast<double>(max)) ||
            value != std::floor(value))
            throw refuse();
        return static_cast<int64_t>(value);
    }
    throw refuse();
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
    // The handlers run after this function has returned, so they share the state through this
    // pointer.
    auto state = std::make_shared<StreamState>();
    // Two to the 40th is exact as a double, so IntegerMember's float comparison loses nothing at
    // this limit.
    constexpr int64_t MaxLength = int64_t{1} << 40;
    state->length = static_cast<size_t>(IntegerMember(request, "length", 0, 0, MaxLength));
    // An absent failAfter means no planned failure, whereas 0 fails the call at the first check,
    // before any item.
    if (request.contains("failAfter"))
        state->failAfter = static_cast<size_t>(IntegerMember(request, "failAfter", 0, 0, MaxLength));

    // Holds the call weakly, since handlers kept by the call would otherwise keep it alive
    // themselves. Items may still arrive after the answer, hence the IsAnswered test.
    auto check = [state, weak = std::weak_ptr<HubCall>(call)] {
        auto call = weak.lock();
        if (!call || call->IsAnswered())
            return;
        // Tested before the length, so failure wins when both are reached. With length 10,
        // failAfter 4 and chunks of 3 bytes, the check passes at 3 and fails at 6, and the text
        // names 4.
        if (state->failAfter && state->bytes.size() >= *state->failAfter)
            return call->Fail("The stream failed after " + std::to_string(*state->failAfter) + " bytes.");
        // The digest covers all bytes held, including a last chunk that runs past the length: two
        // chunks of 3 for a length of 4 hash 6 bytes.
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
            // Broken JSON is a discarded value and so not a string either; throwing here sends it
            // to the same catch as bad Base64.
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
    // Covers a length of 0, which is met without any item. It runs after both handlers are set.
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
        // An argument that is not a string is sent back as its JSON text, so 5 gives the error
        // "5".
        Json text = ParseArgument(call, 0);
        throw HubError(text.is_string() ? text.get<std::string>() : text.dump());
    });

    methods.AddAsync("SlowEcho", [](const std::shared_ptr<HubCall>& call) {
        Json request = ObjectArgument(*call, 0);
        auto delay = std::chrono::milliseconds(IntegerMember(request, "delayMs", 0, 0, 3'600'000));
        std::string value = request.contains("value") ? request["value"].dump() : "null";
        // The timer's lambda holds the call strongly, so the call lives until the delay is over;
        // the value was already turned into text and does not depend on the request.
        call->After(delay, [call, value] { call->Complete(value); });
    });

    methods.AddAsync("StreamLength", StreamLength);

    // {"target", "arguments", "count" (1 unless given: a hostile server's flood)}.
    methods.Add("CallClient", [](HubCall& call) -> std::optional<std::string> {
        Json request = ObjectArgument(call, 0);
        std::vector<std::string> arguments;
        for (const auto& argument : request.value("arguments", Json::array()))
            arguments.push_back(argument.dump());
        // A count of 0 is allowed and answers without calling the client.
        const int64_t count = IntegerMember(request, "count", 1, 0, 1'000'000);
        for (int64_t i = 0; i < count; ++i)
            call.CallClient(request.value("target", std::string()), arguments);
        return std::nullopt;
    });

    methods.Add("ConnectionHeaders", [](HubCall& call) -> std::optional<std::string> {
        Json headers = Json::object();
        // Without a session the answer is an empty object.
        if (auto session = call.Session())
            for (const auto& [name, value] : session->OpeningHeaders())
                headers[name] = value;
        return headers.dump();
    });

    // Checks only that the connection carries a token (the transport's tests), not whose it is.
    methods.Add("PlayerEcho", [](HubCall& call) -> std::optional<std::string> {
        if (!call.AccessToken())
            throw HubError("unauthorized: the method PlayerEcho needs a signed-in player.");
        return call.Arguments().empty() ? std::nullopt : std::optional<std::string>(call.Argument(0));
    });

    methods.AddAsync("Silence", [](const std::shared_ptr<HubCall>& call) {
        // Completes first, because nothing more is sent on the connection once the session is
        // silent.
        call->Complete();
        if (auto session = call->Session())
            session->Silence();
    });

    methods.AddAsync("CloseConnection", [](const std::shared_ptr<HubCall>& call) {
        // The argument is optional here; without it the connection closes with no error and no
        // leave to reconnect.
        Json request = call->Arguments().empty() ? Json::object() : ObjectArgument(*call, 0);
        std::optional<std::string> error;
        if (request.contains("error") && request["error"].is_string())
            error = request["error"].get<std::string>();
        bool allowReconnect = request.value("allowReconnect", false);
        // The answer has to go out before the Close message that ends the connection.
        call->Complete();
        if (auto session = call->Session())
            session->CloseWith(error, allowReconnect);
    });
}

} // namespace DevServer
