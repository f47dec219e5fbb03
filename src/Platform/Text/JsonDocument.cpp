#include "Platform/Text/JsonDocument.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "Platform/Text/JsonException.h"

namespace Platform::Text
{

namespace
{
constexpr uint64_t OpenContainer = std::numeric_limits<uint64_t>::max();

bool NeedsBrackets(std::string_view name)
{
    for (char c : name)
    {
        unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || c == '.' || c == ' ' || c == '[' || c == ']' || c == '(' || c == ')' || c == '\'' ||
            c == '"' || c == '/' || c == '\\')
            return true;
    }
    return name.empty();
}

void AppendName(std::string& path, std::string_view name)
{
    if (NeedsBrackets(name))
    {
        path += "['";
        path += name;
        path += "']";
        return;
    }
    if (!path.empty())
        path += '.';
    path += name;
}

void AppendIndex(std::string& path, size_t index)
{
    path += '[';
    path += std::to_string(index);
    path += ']';
}
} // namespace

// Receives the parser's events and lays the tokens down.
class JsonDocumentBuilder
{
public:
    using number_integer_t = nlohmann::json::number_integer_t;
    using number_unsigned_t = nlohmann::json::number_unsigned_t;
    using number_float_t = nlohmann::json::number_float_t;
    using string_t = nlohmann::json::string_t;
    using binary_t = nlohmann::json::binary_t;

    explicit JsonDocumentBuilder(JsonDocument& document, size_t textSize) : _document(document)
    {
        // Typical payloads hold a token every 8 to 12 bytes and about half their bytes in texts.
        _document._tokens.reserve(textSize / 10 + 4);
        _document._text.reserve(textSize / 2 + 16);
    }

    bool null() { return Push(JsonTokenKind::Null, 0, 0); }
    bool boolean(bool value) { return Push(value ? JsonTokenKind::True : JsonTokenKind::False, 0, 0); }
    bool number_integer(number_integer_t value)
    {
        return Push(JsonTokenKind::Integer, 0, static_cast<uint64_t>(value));
    }
    bool number_unsigned(number_unsigned_t value)
    {
        if (value <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return Push(JsonTokenKind::Integer, 0, value);
        return Push(JsonTokenKind::Unsigned, 0, value);
    }
    bool number_float(number_float_t, const string_t& text) { return PushText(JsonTokenKind::Float, text); }
    bool string(string_t& value) { return PushText(JsonTokenKind::String, value); }
    bool binary(binary_t&) { return Refuse("Binary values are not JSON"); }
    bool key(string_t& name) { return PushText(JsonTokenKind::Key, name); }

    bool start_object(std::size_t) { return Open(JsonTokenKind::BeginObject); }
    bool end_object() { return Close(JsonTokenKind::EndObject); }
    bool start_array(std::size_t) { return Open(JsonTokenKind::BeginArray); }
    bool end_array() { return Close(JsonTokenKind::EndArray); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error)
    {
        // The library's text starts with its own error code in brackets; the rest says where and
        // what ("parse error at line 1, column 9: syntax error while parsing ...").
        std::string_view what = error.what();
        size_t close = what.find("] ");
        if (close != std::string_view::npos)
            what.remove_prefix(close + 2);
        return Refuse("Invalid JSON: " + std::string(what));
    }

    const std::string& Error() const { return _error; }

private:
    struct Frame
    {
        size_t Begin;
        uint32_t Count;
    };

    bool Push(JsonTokenKind kind, uint32_t length, uint64_t payload)
    {
        Count();
        _document._tokens.push_back({kind, length, payload});
        return true;
    }

    bool PushText(JsonTokenKind kind, std::string_view text)
    {
        if (text.size() > std::numeric_limits<uint32_t>::max())
            return Refuse("A JSON string is too long");
        if (kind != JsonTokenKind::Key)
            Count();
        _document._tokens.push_back({kind, static_cast<uint32_t>(text.size()), _document._text.size()});
        _document._text.append(text);
        return true;
    }

    bool Open(JsonTokenKind kind)
    {
        if (_frames.size() >= static_cast<size_t>(JsonDocument::MaxDepth))
            return Refuse("JSON nesting is deeper than " + std::to_string(JsonDocument::MaxDepth) + " levels");
        Count();
        _frames.push_back({_document._tokens.size(), 0});
        _document._tokens.push_back({kind, 0, OpenContainer});
        return true;
    }

    bool Close(JsonTokenKind kind)
    {
        Frame frame = _frames.back();
        _frames.pop_back();
        JsonToken& begin = _document._tokens[frame.Begin];
        begin.Payload = _document._tokens.size();
        begin.Length = frame.Count;
        _document._tokens.push_back({kind, 0, 0});
        return true;
    }

    // Counts a value in its container (member names are counted with their values).
    void Count()
    {
        if (!_frames.empty())
            ++_frames.back().Count;
    }

    bool Refuse(std::string reason)
    {
        if (_error.empty())
            _error = std::move(reason);
        return false;
    }

    JsonDocument& _document;
    std::vector<Frame> _frames;
    std::string _error;
};

JsonDocument JsonDocument::Parse(std::string_view json)
{
    JsonDocument document;
    JsonDocumentBuilder builder(document, json.size());
    bool ok = false;
    try
    {
        ok = nlohmann::json::sax_parse(json.begin(), json.end(), &builder);
    }
    catch (const nlohmann::json::exception& e)
    {
        throw JsonException(std::string("Invalid JSON: ") + e.what(), document.PathOf(document.Size()));
    }
    if (!ok)
    {
        std::string reason = builder.Error().empty() ? std::string("Invalid JSON") : builder.Error();
        throw JsonException(reason, document.PathOf(document.Size()));
    }
    return document;
}

std::string JsonDocument::PathOf(size_t target) const
{
    std::string path;
    auto lastOf = [&](size_t index) -> size_t {
        const JsonToken& token = _tokens[index];
        if (token.Kind == JsonTokenKind::BeginArray || token.Kind == JsonTokenKind::BeginObject)
            return token.Payload == OpenContainer ? std::numeric_limits<size_t>::max()
                                                  : static_cast<size_t>(token.Payload);
        return index;
    };

    size_t i = 0;
    while (i < _tokens.size() && i < target)
    {
        const JsonToken& container = _tokens[i];
        if (container.Kind != JsonTokenKind::BeginObject && container.Kind != JsonTokenKind::BeginArray)
            break;
        size_t end = lastOf(i);
        if (target >= end)
            break; // the closing token belongs to the container itself
        bool isObject = container.Kind == JsonTokenKind::BeginObject;
        size_t j = i + 1;
        size_t element = 0;
        bool descended = false;
        while (j < end && j < _tokens.size())
        {
            if (isObject)
            {
                std::string_view name = TextOf(_tokens[j]);
                size_t valueIndex = j + 1;
                size_t valueLast = valueIndex < _tokens.size() ? lastOf(valueIndex) : valueIndex;
                if (target <= valueLast)
                {
                    AppendName(path, name);
                    if (target <= valueIndex)
                        return path;
                    i = valueIndex;
                    descended = true;
                    break;
                }
                j = valueLast + 1;
            }
            else
            {
                size_t valueLast = lastOf(j);
                if (target <= valueLast)
                {
                    AppendIndex(path, element);
                    if (target == j)
                        return path;
                    i = j;
                    descended = true;
                    break;
                }
                j = valueLast + 1;
                ++element;
            }
        }
        if (!descended)
        {
            // Past the last complete entry of a container cut short: the next element's place.
            if (!isObject && j >= _tokens.size())
                AppendIndex(path, element);
            break;
        }
    }
    return path;
}

} // namespace Platform::Text
