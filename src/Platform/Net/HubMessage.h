#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Platform::Net
{

// The message types of the JSON hub protocol, by their numbers on the wire.
enum class HubMessageType
{
    Invocation = 1,
    StreamItem = 2,
    Completion = 3,
    StreamInvocation = 4,
    CancelInvocation = 5,
    Ping = 6,
    Close = 7,
};

// One hub message, decoded. Payload values (arguments, item, result) are JSON texts, each one
// JSON value, so that this room never needs to know the records they hold.
struct HubMessage
{
    // The number on the wire; a type this side does not know keeps its number.
    int Type = 0;
    // Invocation (absent when no answer is wanted), StreamItem, Completion, CancelInvocation.
    std::optional<std::string> InvocationId;
    // Invocation: the method name.
    std::string Target;
    // Invocation: the ordinary arguments, in order.
    std::vector<std::string> Arguments;
    // Invocation: the ids of the streamed arguments.
    std::vector<std::string> StreamIds;
    // StreamItem: the item.
    std::optional<std::string> Item;
    // Completion: the result when the method returned one.
    std::optional<std::string> Result;
    // Completion: the error text; Close: the reason.
    std::optional<std::string> Error;
    // Close: whether the peer may reconnect.
    bool AllowReconnect = false;

    HubMessageType KnownType() const { return static_cast<HubMessageType>(Type); }

    static HubMessage Invocation(std::optional<std::string> invocationId, std::string target,
                                 std::vector<std::string> arguments, std::vector<std::string> streamIds = {});
    static HubMessage StreamItemOf(std::string invocationId, std::string item);
    static HubMessage CompletionWithResult(std::string invocationId, std::string result);
    static HubMessage CompletionWithError(std::string invocationId, std::string error);
    static HubMessage CompletionEmpty(std::string invocationId);
    static HubMessage Ping();
    static HubMessage Close(std::optional<std::string> error, bool allowReconnect);
};

} // namespace Platform::Net
