#include "Platform/Net/HubProtocol.h"

#include <nlohmann/json.hpp>

#include <cstring>

#include "Platform/Core/Exceptions.h"
#include "Platform/Net/JsonSyntax.h"

namespace Platform::Net
{

namespace
{
using Json = nlohmann::json;

std::string Dump(const Json& value)
{
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Quote(const std::string& text)
{
    return Dump(Json(text));
}

Json ParseObject(std::string_view record, const char* what)
{
    Json value = Json::parse(record.begin(), record.end(), nullptr, false);
    if (value.is_discarded())
        throw FormatException(std::string(what) + " is not valid JSON.");
    if (!value.is_object())
        throw FormatException(std::string(what) + " is not a JSON object.");
    return value;
}

// A JSON string literal's text; most carry no escape and are cut out as they stand.
std::string DecodeString(std::string_view literal)
{
    if (literal.find('\\') == std::string_view::npos)
        return std::string(literal.substr(1, literal.size() - 2));
    return Json::parse(literal).get<std::string>();
}

// Walks a JSON text that is already known to be valid and hands out the raw extent of each
// member or element. Only the nesting and strings matter here; validity was checked before.
class EnvelopeScanner
{
public:
    explicit EnvelopeScanner(std::string_view text) : _text(text) {}

    bool BeginObject()
    {
        SkipBlanks();
        if (_pos >= _text.size() || _text[_pos] != '{')
            return false;
        ++_pos;
        return true;
    }

    // The next member of the object begun with BeginObject: its decoded key and raw value.
    std::optional<std::pair<std::string, std::string_view>> NextMember()
    {
        SkipBlanks();
        if (_pos < _text.size() && _text[_pos] == ',')
            ++_pos;
        SkipBlanks();
        if (_pos >= _text.size() || _text[_pos] == '}')
            return std::nullopt;
        std::string_view keyText = Value();
        SkipBlanks();
        ++_pos; // ':'
        SkipBlanks();
        std::string_view value = Value();
        return std::make_pair(DecodeString(keyText), value);
    }

    static std::vector<std::string> ArrayElements(std::string_view array)
    {
        std::vector<std::string> elements;
        EnvelopeScanner scanner(array);
        scanner._pos = 1; // '['
        while (true)
        {
            scanner.SkipBlanks();
            if (scanner._pos < array.size() && array[scanner._pos] == ',')
                ++scanner._pos;
            scanner.SkipBlanks();
            if (scanner._pos >= array.size() || array[scanner._pos] == ']')
                break;
            elements.emplace_back(scanner.Value());
        }
        return elements;
    }

private:
    void SkipBlanks()
    {
        while (_pos < _text.size() &&
               (_text[_pos] == ' ' || _text[_pos] == '\t' || _text[_pos] == '\n' || _text[_pos] == '\r'))
            ++_pos;
    }

    void SkipString()
    {
        ++_pos; // opening quote
        const char* data = _text.data();
        size_t size = _text.size();
        while (_pos < size)
        {
            // The text is valid: the string ends at the first quote not escaped.
            const void* quote = std::memchr(data + _pos, '"', size - _pos);
            size_t at = quote ? static_cast<size_t>(static_cast<const char*>(quote) - data) : size;
            size_t backslashes = 0;
            while (at - backslashes > _pos && data[at - backslashes - 1] == '\\')
                ++backslashes;
            _pos = at + 1;
            if (backslashes % 2 == 0)
                return;
        }
    }

    std::string_view Value()
    {
        size_t start = _pos;
        if (_text[_pos] == '"')
        {
            SkipString();
        }
        else if (_text[_pos] == '{' || _text[_pos] == '[')
        {
            int depth = 0;
            do
            {
                char c = _text[_pos];
                if (c == '"')
                {
                    SkipString();
                    continue;
                }
                if (c == '{' || c == '[')
                    ++depth;
                else if (c == '}' || c == ']')
                    --depth;
                ++_pos;
            } while (depth > 0 && _pos < _text.size());
        }
        else
        {
            while (_pos < _text.size() && _text[_pos] != ',' && _text[_pos] != '}' && _text[_pos] != ']' &&
                   _text[_pos] != ' ' && _text[_pos] != '\t' && _text[_pos] != '\n' && _text[_pos] != '\r')
                ++_pos;
        }
        return _text.substr(start, _pos - start);
    }

    std::string_view _text;
    size_t _pos = 0;
};

std::optional<std::string> StringMember(std::string_view value, const char* key)
{
    if (value == "null")
        return std::nullopt;
    if (value.empty() || value[0] != '"')
        throw FormatException(std::string("The hub message member \"") + key + "\" is not a string.");
    return DecodeString(value);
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
    Json object = ParseObject(record, "The handshake request");
    HandshakeRequest request;
    auto protocol = object.find("protocol");
    auto version = object.find("version");
    if (protocol == object.end() || !protocol->is_string())
        throw FormatException("The handshake request names no protocol.");
    if (version == object.end() || !version->is_number_integer())
        throw FormatException("The handshake request names no version.");
    request.Protocol = protocol->get<std::string>();
    request.Version = version->get<int>();
    return request;
}

std::optional<std::string> HubProtocol::ParseHandshakeResponse(std::string_view record)
{
    Json object = ParseObject(record, "The handshake response");
    auto error = object.find("error");
    if (error == object.end() || error->is_null())
        return std::nullopt;
    if (!error->is_string())
        throw FormatException("The handshake response holds an error that is not a string.");
    return error->get<std::string>();
}

// Payload values are passed on byte for byte as the peer wrote them (number spelling, member
// order), so the record is first checked whole and then cut into its members.
HubMessage HubProtocol::Parse(std::string_view record)
{
    if (!IsValidJson(record))
        throw FormatException("A hub message is not valid JSON.");
    EnvelopeScanner scanner(record);
    if (!scanner.BeginObject())
        throw FormatException("A hub message is not a JSON object.");

    std::optional<int> type;
    std::optional<std::string> invocationId;
    std::optional<std::string> target;
    std::optional<std::string_view> arguments;
    std::optional<std::string_view> streamIds;
    std::optional<std::string_view> item;
    std::optional<std::string_view> result;
    std::optional<std::string_view> error;
    std::optional<std::string_view> allowReconnect;
    while (auto member = scanner.NextMember())
    {
        const auto& [key, value] = *member;
        if (key == "type")
        {
            if (value.empty() || !(value[0] == '-' || (value[0] >= '0' && value[0] <= '9')))
                throw FormatException("A hub message has no numeric type.");
            Json number = Json::parse(value);
            if (!number.is_number_integer())
                throw FormatException("A hub message has no numeric type.");
            type = number.get<int>();
        }
        else if (key == "invocationId")
            invocationId = StringMember(value, "invocationId");
        else if (key == "target")
            target = StringMember(value, "target");
        else if (key == "arguments")
            arguments = value;
        else if (key == "streamIds")
            streamIds = value;
        else if (key == "item")
            item = value;
        else if (key == "result")
            result = value;
        else if (key == "error")
            error = value;
        else if (key == "allowReconnect")
            allowReconnect = value;
    }
    if (!type)
        throw FormatException("A hub message has no numeric type.");

    HubMessage message;
    message.Type = *type;
    auto requireId = [&] {
        if (!invocationId)
            throw FormatException("The hub message has no \"invocationId\".");
        message.InvocationId = invocationId;
    };
    switch (message.KnownType())
    {
    case HubMessageType::Invocation:
    case HubMessageType::StreamInvocation:
        message.InvocationId = invocationId;
        if (!target)
            throw FormatException("The hub message has no \"target\".");
        message.Target = *target;
        if (arguments && *arguments != "null")
        {
            if ((*arguments)[0] != '[')
                throw FormatException("The arguments of a hub invocation are not an array.");
            message.Arguments = EnvelopeScanner::ArrayElements(*arguments);
        }
        if (streamIds && *streamIds != "null")
        {
            if ((*streamIds)[0] != '[')
                throw FormatException("The stream ids of a hub invocation are not an array.");
            for (const auto& id : EnvelopeScanner::ArrayElements(*streamIds))
            {
                auto text = StringMember(id, "streamIds");
                if (!text)
                    throw FormatException("A stream id of a hub invocation is not a string.");
                message.StreamIds.push_back(*text);
            }
        }
        break;
    case HubMessageType::StreamItem:
        requireId();
        message.Item = std::string(item ? *item : std::string_view("null"));
        break;
    case HubMessageType::Completion:
        requireId();
        if (error)
            message.Error = StringMember(*error, "error");
        if (result)
        {
            if (message.Error)
                throw FormatException("A hub completion holds both a result and an error.");
            message.Result = std::string(*result);
        }
        break;
    case HubMessageType::CancelInvocation:
        requireId();
        break;
    case HubMessageType::Close:
        if (error)
            message.Error = StringMember(*error, "error");
        if (allowReconnect && *allowReconnect != "null")
        {
            if (*allowReconnect != "true" && *allowReconnect != "false")
                throw FormatException("The allowReconnect of a hub close is not a boolean.");
            message.AllowReconnect = *allowReconnect == "true";
        }
        break;
    default:
        break;
    }
    return message;
}

bool HubProtocol::IsJsonValue(std::string_view text)
{
    return IsValidJson(text);
}

} // namespace Platform::Net
