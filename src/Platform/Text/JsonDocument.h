#pragma once

// A parsed JSON text as a flat sequence of tokens (values, member names, container bounds) with
// the texts of strings and member names unescaped into one buffer. A container's opening token
// knows where it closes, so a reader skips an unknown member of any size in one step. Parsing
// checks the whole text (UTF-8 included) and limits the nesting depth, so that no input can
// exhaust the stack of a reader that descends it.
//
// A document is immutable once parsed and may be read by any number of readers on any thread.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Text
{

enum class JsonTokenKind : uint8_t
{
    Null,
    False,
    True,
    Integer,  // fits a signed 64-bit integer
    Unsigned, // above the signed range, within the unsigned one
    Float,    // any other number; its exact text is kept
    String,
    Key,
    BeginArray,
    EndArray,
    BeginObject,
    EndObject,
};

struct JsonToken
{
    JsonTokenKind Kind;
    // String, Key, Float: bytes of the text. Containers: number of elements or members.
    uint32_t Length;
    // Integer: the value's bits. Unsigned: the value. String, Key, Float: offset of the text.
    // BeginArray, BeginObject: index of the closing token.
    uint64_t Payload;
};

class JsonDocument
{
public:
    // Containers nested deeper than this are refused.
    static constexpr int MaxDepth = 256;

    JsonDocument() = default;

    // Throws JsonException for malformed text (with the path where it went wrong).
    static JsonDocument Parse(std::string_view json);

    size_t Size() const { return _tokens.size(); }
    const JsonToken& operator[](size_t index) const { return _tokens[index]; }
    std::span<const JsonToken> Tokens() const { return _tokens; }

    std::string_view TextOf(const JsonToken& token) const
    {
        return std::string_view(_text.data() + token.Payload, token.Length);
    }

    // Index just past the value that starts at `index`.
    size_t After(size_t index) const
    {
        const JsonToken& token = _tokens[index];
        if (token.Kind == JsonTokenKind::BeginArray || token.Kind == JsonTokenKind::BeginObject)
            return static_cast<size_t>(token.Payload) + 1;
        return index + 1;
    }

    // The dotted path of the value (or member name) at token `index`: "Items[3].Price". For an
    // index past the last token of a document cut short by an error, the place where the next
    // value would have gone.
    std::string PathOf(size_t index) const;

private:
    friend class JsonDocumentBuilder;

    std::vector<JsonToken> _tokens;
    std::string _text;
};

} // namespace Platform::Text
