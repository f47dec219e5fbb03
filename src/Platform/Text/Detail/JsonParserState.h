#pragma once

// The parser behind JsonDocument and JsonReader (simdjson's first pass and its token iterator),
// for the two sources of this room that use it and no one else: no header outside Detail names
// it.
//
// The parser's first pass indexes every token of the text when the document is made (and checks
// UTF-8, control characters in strings and unclosed strings); the reader then walks the tokens in
// order itself, through the parser's token iterator, and checks the grammar between them. A
// parser keeps its buffers between texts: each thread lends one to its small documents (up to
// `LentParserLimit` bytes), so that many small texts (hub messages, stored settings) cost no
// allocation. Large documents (up to `KeptParserLimit` bytes) share one parser of the process,
// lent to one document at a time and kept between them, so that the start-up reply parsed again
// (a reboot, a second account) does not map and fault in a fresh token index of four bytes per
// text byte; it is sized to the last such document and made again only for one that is larger or
// much smaller. A large document that finds it lent out, or a larger one, has a parser of its
// own, freed with it.

#include <simdjson.h>

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Text/JsonDocument.h"

namespace Platform::Text
{

namespace OnDemand = simdjson::ondemand;

namespace Detail
{
inline constexpr size_t LentParserLimit = 64 * 1024;
inline constexpr size_t KeptParserLimit = size_t{64} * 1024 * 1024;
// The kept parser is made again for a document when its room exceeds this many times the text.
inline constexpr size_t KeptParserSlack = 4;

// The parser's token iterator, with where its tokens end.
struct TokenIterator : OnDemand::json_iterator
{
    TokenIterator() = default;
    explicit TokenIterator(OnDemand::json_iterator&& iterator) : OnDemand::json_iterator(std::move(iterator)) {}
    const uint32_t* End() const { return end_position(); }
    // Moves past that many tokens at once (all within the index).
    void Pass(ptrdiff_t tokens) { token.set_position(token.position() + tokens); }
};

// A parser lent to one document at a time: a thread's for small documents, or the process's one
// for large ones.
struct LentParser
{
    OnDemand::parser Parser;
    std::atomic<bool> Busy{false};
};
} // namespace Detail

struct JsonDocument::State
{
    // The text: a string taken with its padding, or a padded copy of a view.
    std::string Owned;
    std::unique_ptr<char[]> Copy;
    const char* Data = nullptr;
    size_t Length = 0;

    std::unique_ptr<OnDemand::parser> OwnParser;
    Detail::LentParser* Lent = nullptr;
    // The parser's token iterator at the first token; every reader walks a copy of it.
    Detail::TokenIterator Start;

    std::string_view Text() const { return {Data, Length}; }

    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State()
    {
        if (Lent != nullptr)
            Lent->Busy.store(false, std::memory_order_release);
    }
};

namespace Detail
{
// The dotted path ("Items[3].Price") of the place at `offset` in a text that is JSON up to
// there: inside a member's value (or just after its name) the member's path, inside an array
// the path of the element being read, otherwise the container's own path.
std::string JsonPathAt(std::string_view text, size_t offset);

// Appends one step to a path: a member name (bracketed when it holds a character that a
// dotted path cannot) or an array index.
void AppendJsonName(std::string& path, std::string_view name);
void AppendJsonIndex(std::string& path, size_t index);
} // namespace Detail

} // namespace Platform::Text
