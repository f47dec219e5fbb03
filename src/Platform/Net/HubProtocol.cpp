#include "Platform/Net/HubProtocol.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Text/Json.h"

namespace Platform::Net
{

namespace
{
using Platform::Text::JsonException;
using Platform::Text::JsonReader;
using Platform::Text::JsonTokenKind;

// A JSON string literal of the text, escaped as the text layer's writer escapes (invalid UTF-8
// written as U+FFFD).
std::string Quote(std::string_view text)
{
    std::string out;
    Platform::Text::JsonWriter writer(out);
    writer.String(text);
    return out;
}

// A member that is a string or null.
std::optional<std::string> StringMember(JsonReader& reader, const char* key)
{
    if (reader.TryReadNull())
        return std::nullopt;
    if (reader.Peek() != JsonTokenKind::String)
        throw FormatException(std::string("The hub message member \"") + key + "\" is not a string.");
    return std::string(reader.ReadString());
}

// Runs a parse of one record; text that is not JSON becomes `invalid`, and nothing of the record
// reaches a message.
template <typename F>
auto ParseRecord(std::string_view record, const char* invalid, const char* notObject, F&& parse)
{
    try
    {
        Platform::Text::JsonDocument document = Platform::Text::JsonDocument::Parse(record);
        JsonReader reader(document);
        if (reader.Peek() != JsonTokenKind::BeginObject)
            throw FormatException(notObject);
        auto result = parse(reader);
        reader.EnsureEnd();
        return result;
    }
    catch (const JsonException&)
    {
        throw FormatException(invalid);
    }
}
} // namespace

HubMessage HubMessage::Invocation(std::optional<std::string> invocationId, std::string target,
                                  std::vector<std::string> arguments, std::vector<std::string> streamIds)
{
    HubMessage m;
    m.Type = static_cast<int>(HubMessageType::Invocation);
    m.InvocationId = std::move(invocationId);
    m.Target = std::move(target);
    m.Arguments = std::move(arguments);
    m.StreamIds = std::move(streamIds);
    return m;
}

HubMessage HubMessage::StreamItemOf(std::string invocationId, std::string item)
{
    HubMessage m;
    m.Type = static_cast<int>(HubMessageType::StreamItem);
    m.InvocationId = std::move(invocationId);
    m.Item = std::move(item);
    return m;
}

HubMessage HubMessage::CompletionWithResult(std::string invocationId, std::string result)
{
    HubMessage m = CompletionEmpty(std::move(invocationId));
    m.Result = std::move(result);
    return m;
}

HubMessage HubMessage::CompletionWithError(std::string invocationId, std::string error)
{
    HubMessage m = CompletionEmpty(std::move(invocationId));
    m.Error = std::move(error);
    return m;
}

HubMessage HubMessage::CompletionEmpty(std::string invocationId)
{
    HubMessage m;
    m.Type = static_cast<int>(HubMessageType::Completion);
    m.InvocationId = std::move(invocationId);
    return m;
}

HubMessage HubMessage::Ping()
{
    HubMessage m;
    m.Type = static_cast<int>(HubMessageType::Ping);
    return m;
}

HubMessage HubMessage::Close(std::optional<std::string> error, bool allowReconnect)
{
    HubMessage m;
    m.Type = static_cast<int>(HubMessageType::Close);
    m.Error = std::move(error);
    m.AllowReconnect = allowReconnect;
    return m;
}

std::string HubProtocol::FormatHandshakeRequest()
{
    std::string text = R"({"protocol":"json","version":1})";
    text += RecordSeparator;
    return text;
}

std::string HubProtocol::FormatHandshakeResponse(const std::optional<std::string>& error)
{
    std::string text = error ? "{\"error\":" + Quote(*error) + "}" : std::string("{}");
    text += RecordSeparator;
    return text;
}

std::string HubProtocol::Format(const HubMessage& message)
{
    std::string text;
    text.reserve(64 + message.Target.size() + (message.Item ? message.Item->size() : 0) +
                 (message.Result ? message.Result->size() : 0));
    text += "{\"type\":";
    text += std::to_string(message.Type);
    if (message.InvocationId)
    {
        text += ",\"invocationId\":";
        text += Quote(*message.InvocationId);
    }
    switch (message.KnownType())
    {
    case HubMessageType::Invocation:
    case HubMessageType::StreamInvocation:
        text += ",\"target\":";
        text += Quote(message.Target);
        text += ",\"arguments\":[";
        for (size_t i = 0; i < message.Arguments.size(); ++i)
        {
            if (i > 0)
                text += ',';
            text += message.Arguments[i];
        }
        text += ']';
        if (!message.StreamIds.empty())
        {
            text += ",\"streamIds\":[";
            for (size_t i = 0; i < message.StreamIds.size(); ++i)
            {
                if (i > 0)
                    text += ',';
                text += Quote(message.StreamIds[i]);
            }
            text += ']';
        }
        break;
    case HubMessageType::StreamItem:
        text += ",\"item\":";
        text += message.Item ? *message.Item : std::string("null");
        break;
    case HubMessageType::Completion:
        if (message.Error)
        {
            text += ",\"error\":";
            text += Quote(*message.Error);
        }
        else if (message.Result)
        {
            text += ",\"result\":";
            text += *message.Result;
        }
        break;
    case HubMessageType::Close:
        if (message.Error)
        {
            text += ",\"error\":";
            text += Quote(*message.Error);
        }
        if (message.AllowReconnect)
            text += ",\"allowReconnect\":true";
        break;
    default:
        break;
    }
    text += '}';
    text += RecordSeparator;
    return text;
}

HubProtocol::HandshakeRequest HubProtocol::ParseHandshakeRequest(std::string_view record)
{
    return ParseRecord(record, "The handshake request is not valid JSON.", "The handshake request is not a JSON object.",
                       [](JsonReader& reader)
                       {
                           std::optional<std::string> protocol;
                           std::optional<int> version;
                           reader.BeginObject();
                           std::string_view name;
                           while (reader.NextMember(name))
                           {
                               if (name == "protocol" && reader.Peek() == JsonTokenKind::String)
                                   protocol = std::string(reader.ReadString());
                               else if (name == "version" && reader.Peek() == JsonTokenKind::Integer)
                                   version = static_cast<int>(reader.ReadInteger(INT32_MIN, INT32_MAX));
                               else
                               {
                                   if (name == "protocol")
                                       protocol.reset();
                                   if (name == "version")
                                       version.reset();
                                   reader.Skip();
                               }
                           }
                           if (!protocol)
                               throw FormatException("The handshake request names no protocol.");
                           if (!version)
                               throw FormatException("The handshake request names no version.");
                           return HandshakeRequest{*protocol, *version};
                       });
}

std::optional<std::string> HubProtocol::ParseHandshakeResponse(std::string_view record)
{
    return ParseRecord(record, "The handshake response is not valid JSON.", "The handshake response is not a JSON object.",
                       [](JsonReader& reader)
                       {
                           std::optional<std::string> error;
                           reader.BeginObject();
                           std::string_view name;
                           while (reader.NextMember(name))
                           {
                               if (name != "error")
                                   reader.Skip();
                               else if (reader.TryReadNull())
                                   error.reset();
                               else if (reader.Peek() == JsonTokenKind::String)
                                   error = std::string(reader.ReadString());
                               else
                                   throw FormatException("The handshake response holds an error that is not a string.");
                           }
                           return error;
                       });
}

namespace
{
// The members of a hub message as they arrived; payload values as their raw text.
struct Envelope
{
    std::optional<int> Type;
    std::optional<std::string> InvocationId;
    std::optional<std::string> Target;
    bool HasArguments = false;
    std::vector<std::string> Arguments;
    bool HasStreamIds = false;
    std::vector<std::string> StreamIds;
    std::optional<std::string> Item;
    std::optional<std::string> Result;
    bool HasError = false;
    std::optional<std::string> Error;
    std::optional<bool> AllowReconnect;
};

Envelope ReadEnvelope(JsonReader& reader)
{
    Envelope e;
    reader.BeginObject();
    std::string_view name;
    while (reader.NextMember(name))
    {
        if (name == "type")
        {
            if (reader.Peek() != JsonTokenKind::Integer)
                throw FormatException("A hub message has no numeric type.");
            e.Type = static_cast<int>(reader.ReadInteger(INT32_MIN, INT32_MAX));
        }
        else if (name == "invocationId")
            e.InvocationId = StringMember(reader, "invocationId");
        else if (name == "target")
            e.Target = StringMember(reader, "target");
        else if (name == "arguments" || name == "streamIds")
        {
            const bool arguments = name == "arguments";
            (arguments ? e.HasArguments : e.HasStreamIds) = false;
            (arguments ? e.Arguments : e.StreamIds).clear();
            if (reader.TryReadNull())
                continue;
            if (reader.Peek() != JsonTokenKind::BeginArray)
                throw FormatException(arguments ? "The arguments of a hub invocation are not an array."
                                                : "The stream ids of a hub invocation are not an array.");
            (arguments ? e.HasArguments : e.HasStreamIds) = true;
            reader.BeginArray();
            while (reader.NextElement())
            {
                if (arguments)
                    e.Arguments.emplace_back(reader.ReadRaw());
                else if (reader.Peek() == JsonTokenKind::String)
                    e.StreamIds.emplace_back(reader.ReadString());
                else
                    throw FormatException("A stream id of a hub invocation is not a string.");
            }
        }
        else if (name == "item")
            e.Item = std::string(reader.ReadRaw());
        else if (name == "result")
            e.Result = std::string(reader.ReadRaw());
        else if (name == "error")
        {
            e.HasError = true;
            e.Error = StringMember(reader, "error");
        }
        else if (name == "allowReconnect")
        {
            if (reader.TryReadNull())
                e.AllowReconnect.reset();
            else if (reader.Peek() == JsonTokenKind::True || reader.Peek() == JsonTokenKind::False)
                e.AllowReconnect = reader.ReadBool();
            else
                throw FormatException("The allowReconnect of a hub close is not a boolean.");
        }
        else
            reader.Skip();
    }
    return e;
}
} // namespace

// Payload values are passed on byte for byte as the peer wrote them (number spelling, member
// order): the reader hands out each one's raw text, checked whole like the rest of the record.
HubMessage HubProtocol::Parse(std::string_view record)
{
    Envelope e = ParseRecord(record, "A hub message is not valid JSON.", "A hub message is not a JSON object.",
                             [](JsonReader& reader) { return ReadEnvelope(reader); });
    if (!e.Type)
        throw FormatException("A hub message has no numeric type.");

    HubMessage message;
    message.Type = *e.Type;
    auto requireId = [&] {
        if (!e.InvocationId)
            throw FormatException("The hub message has no \"invocationId\".");
        message.InvocationId = e.InvocationId;
    };
    switch (message.KnownType())
    {
    case HubMessageType::Invocation:
    case HubMessageType::StreamInvocation:
        message.InvocationId = e.InvocationId;
        if (!e.Target)
            throw FormatException("The hub message has no \"target\".");
        message.Target = *e.Target;
        message.Arguments = std::move(e.Arguments);
        message.StreamIds = std::move(e.StreamIds);
        break;
    case HubMessageType::StreamItem:
        requireId();
        message.Item = e.Item ? std::move(*e.Item) : std::string("null");
        break;
    case HubMessageType::Completion:
        requireId();
        message.Error = e.Error;
        if (e.Result)
        {
            if (message.Error)
                throw FormatException("A hub completion holds both a result and an error.");
            message.Result = std::move(e.Result);
        }
        break;
    case HubMessageType::CancelInvocation:
        requireId();
        break;
    case HubMessageType::Close:
        message.Error = e.Error;
        message.AllowReconnect = e.AllowReconnect.value_or(false);
        break;
    default:
        break;
    }
    return message;
}

bool HubProtocol::IsJsonValue(std::string_view text)
{
    return Platform::Text::Json::IsValid(text);
}

} // namespace Platform::Net
