#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Platform/Net/HubMessage.h"

namespace Platform::Net
{

// The JSON hub protocol's text form: every message is one UTF-8 JSON object followed by the
// record separator 0x1E. Both the client and the local server format and parse through here, so
// the two sides agree byte for byte.
//
// Parsing takes one record without its separator. Bad input throws `FormatException` with a
// message that names what is wrong, never the record's text.
class HubProtocol
{
public:
    static constexpr char RecordSeparator = '\x1e';
    static constexpr std::string_view Name = "json";
    static constexpr int Version = 1;

    // {"protocol":"json","version":1} and the separator.
    static std::string FormatHandshakeRequest();
    // {} (accept) or {"error":"<text>"} (refuse), and the separator.
    static std::string FormatHandshakeResponse(const std::optional<std::string>& error);
    // The message and the separator. Payload texts are copied as they stand: they must each
    // hold one JSON value (checked by the callers that take them from outside).
    static std::string Format(const HubMessage& message);
    // Appends to `out` the text Format makes of an invocation with at most one argument and at
    // most one stream id (the client's own calls), with the separator: no message is built.
    static void AppendInvocation(std::string& out, std::string_view invocationId, std::string_view target,
                                 std::optional<std::string_view> argument, std::optional<std::string_view> streamId);

    struct HandshakeRequest
    {
        std::string Protocol;
        int Version = 0;
    };
    static HandshakeRequest ParseHandshakeRequest(std::string_view record);
    // The refusal text, or none when the server accepted.
    static std::optional<std::string> ParseHandshakeResponse(std::string_view record);
    static HubMessage Parse(std::string_view record);
    // As Parse, into a message kept from an earlier record: the usual invocation is read into the
    // storage of the message's strings. After a throw the message holds no meaning.
    static void ParseInto(std::string_view record, HubMessage& message);

    // A Completion read in place: the views point into the record.
    struct CompletionView
    {
        std::string_view InvocationId;
        std::optional<std::string_view> Result;
    };
    // The usual form of a Completion without an error, {"type":3,"invocationId":"<id>"} with or
    // without a "result" member after the id and nothing else (no blanks, no escape in the id),
    // read without a copy. None for every other record, which Parse then reads; what this takes,
    // Parse reads to the same message.
    static std::optional<CompletionView> ParseUsualCompletion(std::string_view record);

    // True when `text` is exactly one JSON value (leading and trailing blanks allowed).
    static bool IsJsonValue(std::string_view text);
};

} // namespace Platform::Net
