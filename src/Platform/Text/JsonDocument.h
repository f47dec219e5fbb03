#pragma once

// A JSON text made ready for reading: its bytes (with the blank bytes after them that the parser
// reads ahead into) and the parser's index of where every token starts. Making it checks what
// can be checked of the whole text at once (it is not empty, it is valid UTF-8, no string holds
// an unescaped control character, every string ends); everything else (structure, numbers,
// escapes, literals, nesting depth) is checked by the reader as it goes, over the whole text,
// parts it skips included, so a malformed text anywhere fails the read.
//
// A document is immutable once made: any number of readers may read it, one after another or at
// once, on any thread; each walks the text from its beginning. The text is kept where it lies
// when the document is made from a string that it takes (a decompressed reply is parsed in
// place); a view is copied once, with the padding.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace Platform::Text
{

class JsonDocument
{
public:
    // Containers nested deeper than this are refused, by every reader of every document.
    static constexpr int MaxDepth = 256;
    // Bytes after the text that the parser may read (they are allocated, never part of the text).
    static constexpr size_t Padding = 64;

    JsonDocument();
    ~JsonDocument();
    JsonDocument(JsonDocument&&) noexcept;
    JsonDocument& operator=(JsonDocument&&) noexcept;
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

    // Throws JsonException (with the path where it went wrong) for a text that fails the checks
    // above. The view is copied.
    static JsonDocument Parse(std::string_view json);
    // As above, keeping the string's own bytes: it is grown by the padding only when its
    // capacity lacks it.
    static JsonDocument Parse(std::string&& json);
    static JsonDocument Parse(const char* json) { return Parse(std::string_view(json)); }

    // False for a document made empty, not by Parse.
    bool IsParsed() const { return _state != nullptr; }
    std::string_view Text() const;
    size_t Size() const { return Text().size(); }

    // The parser's state behind the reader (defined where the parser is).
    struct State;
    State& GetState() const { return *_state; }

private:
    explicit JsonDocument(std::unique_ptr<State> state);
    // Runs the parser's first pass over the state's text.
    static JsonDocument Start(std::unique_ptr<State> state);

    std::unique_ptr<State> _state;
};

} // namespace Platform::Text
