#include "Platform/Text/JsonDocument.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "Platform/Text/Detail/JsonParserState.h"
#include "Platform/Text/Detail/Utf8.h"
#include "Platform/Text/JsonException.h"

namespace Platform::Text
{

namespace Detail
{

namespace
{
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

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The first byte that is not part of valid UTF-8 (the text's size when there is none).
size_t FirstInvalidUtf8(std::string_view text)
{
    size_t pos = 0;
    while (pos < text.size())
    {
        const size_t start = pos;
        if (static_cast<unsigned char>(text[pos]) < 0x80)
        {
            ++pos;
            continue;
        }
        if (DecodeUtf8(text, pos) == U'\uFFFD')
        {
            // U+FFFD written as itself is valid; a bad sequence decodes to it from one byte.
            if (pos - start != 3 || text.substr(start, 3) != "\xEF\xBF\xBD")
                return start;
        }
    }
    return text.size();
}

// The first control character inside a string (the text's size when there is none).
size_t FirstUnescapedControl(std::string_view text)
{
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (!inString)
        {
            inString = c == '"';
            continue;
        }
        if (c == '\\')
            ++i;
        else if (c == '"')
            inString = false;
        else if (static_cast<unsigned char>(c) < 0x20)
            return i;
    }
    return text.size();
}
} // namespace

void AppendJsonName(std::string& path, std::string_view name)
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

void AppendJsonIndex(std::string& path, size_t index)
{
    path += '[';
    path += std::to_string(index);
    path += ']';
}

std::string JsonPathAt(std::string_view text, size_t offset)
{
    struct Level
    {
        bool Object;
        size_t Completed = 0;
        std::string_view Key; // raw, as written
        bool HasKey = false;
    };
    std::vector<Level> levels;
    offset = std::min(offset, text.size());
    // A value ended: the member's or element's place moves on.
    auto completed = [&levels]
    {
        if (levels.empty())
            return;
        Level& level = levels.back();
        if (level.Object)
            level.HasKey = false;
        else
            ++level.Completed;
    };
    size_t i = 0;
    while (i < offset)
    {
        const char c = text[i];
        if (IsBlank(c) || c == ':' || c == ',')
        {
            ++i;
            continue;
        }
        if (c == '{' || c == '[')
        {
            levels.push_back({c == '{'});
            ++i;
            continue;
        }
        if (c == '}' || c == ']')
        {
            if (!levels.empty())
                levels.pop_back();
            completed();
            ++i;
            continue;
        }
        const bool isKey = !levels.empty() && levels.back().Object && !levels.back().HasKey;
        size_t end = i + 1;
        if (c == '"')
        {
            while (end < text.size() && text[end] != '"')
                end += text[end] == '\\' ? 2 : 1;
            ++end; // past the closing quote
        }
        else
        {
            while (end < text.size() && !IsBlank(text[end]) && text[end] != ',' && text[end] != ':' &&
                   text[end] != '}' && text[end] != ']' && text[end] != '{' && text[end] != '[' && text[end] != '"')
                ++end;
        }
        // The offset inside this token: a value is its member's place, a key not yet whole is the
        // object's own.
        if (end > offset)
            break;
        if (isKey)
        {
            levels.back().Key = text.substr(i + 1, end - i - 2);
            levels.back().HasKey = true;
        }
        else
        {
            completed();
        }
        i = end;
    }
    std::string path;
    for (const Level& level : levels)
    {
        if (level.Object)
        {
            if (!level.HasKey)
                break;
            AppendJsonName(path, level.Key);
        }
        else
        {
            AppendJsonIndex(path, level.Completed);
        }
    }
    return path;
}

} // namespace Detail

JsonDocument::JsonDocument() = default;
JsonDocument::~JsonDocument() = default;
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::JsonDocument(std::unique_ptr<State> state) : _state(std::move(state)) {}

std::string_view JsonDocument::Text() const
{
    return _state ? _state->Text() : std::string_view();
}

namespace
{

thread_local Detail::LentParser ThreadParser;

// Made on first use and never freed, so that a document that outlives the statics of this room
// still finds it.
Detail::LentParser& KeptParser()
{
    static Detail::LentParser* const kept = new Detail::LentParser();
    return *kept;
}

bool TryLend(Detail::LentParser& lent)
{
    return !lent.Busy.exchange(true, std::memory_order_acquire);
}

[[noreturn]] void FailFirstPass(std::string_view text, simdjson::error_code error)
{
    size_t offset = text.size();
    std::string reason;
    switch (error)
    {
    case simdjson::EMPTY:
        throw JsonException("Invalid JSON: the text holds no value", "");
    case simdjson::UTF8_ERROR:
        offset = Detail::FirstInvalidUtf8(text);
        reason = "the text is not valid UTF-8";
        break;
    case simdjson::UNESCAPED_CHARS:
        offset = Detail::FirstUnescapedControl(text);
        reason = "a string holds an unescaped control character";
        break;
    case simdjson::UNCLOSED_STRING:
        reason = "a string is not closed";
        break;
    case simdjson::CAPACITY:
    case simdjson::MEMALLOC:
        reason = "the text is too large";
        break;
    default:
        reason = simdjson::error_message(error);
        break;
    }
    throw JsonException("Invalid JSON: " + reason, Detail::JsonPathAt(text, offset));
}

} // namespace

JsonDocument JsonDocument::Start(std::unique_ptr<State> state)
{
    OnDemand::parser* parser = nullptr;
    // The room a kept parser may hold beyond this text before it is made again to fit.
    size_t mostRoom = SIZE_MAX;
    if (state->Length <= Detail::LentParserLimit && TryLend(ThreadParser))
    {
        state->Lent = &ThreadParser;
        parser = &ThreadParser.Parser;
    }
    else if (state->Length > Detail::LentParserLimit && state->Length <= Detail::KeptParserLimit &&
             TryLend(KeptParser()))
    {
        state->Lent = &KeptParser();
        parser = &KeptParser().Parser;
        mostRoom = state->Length * Detail::KeptParserSlack;
    }
    else
    {
        state->OwnParser = std::make_unique<OnDemand::parser>();
        parser = state->OwnParser.get();
    }
    // Depth is bounded by the reader itself (every container it opens or skips); the parser
    // needs only room for it.
    // (A parser is always allocated first: the raw iteration does not allocate one, even for an
    // empty text.)
    const size_t needed = std::max<size_t>(state->Length, 1);
    if (parser->capacity() < needed || parser->capacity() > mostRoom ||
        parser->max_depth() < static_cast<size_t>(JsonDocument::MaxDepth) + 2)
    {
        const size_t capacity = parser->capacity() > mostRoom ? needed : std::max(needed, parser->capacity());
        if (auto error = parser->allocate(capacity, JsonDocument::MaxDepth + 2))
            FailFirstPass(state->Text(), error);
    }
    auto tokens = parser->iterate_raw(
        simdjson::padded_string_view(state->Data, state->Length, state->Length + JsonDocument::Padding));
    if (tokens.error())
        FailFirstPass(state->Text(), tokens.error());
    state->Start = Detail::TokenIterator(std::move(tokens).value_unsafe());
    return JsonDocument(std::move(state));
}

JsonDocument JsonDocument::Parse(std::string_view json)
{
    auto state = std::make_unique<State>();
    state->Copy = std::make_unique<char[]>(json.size() + Padding);
    if (!json.empty())
        std::memcpy(state->Copy.get(), json.data(), json.size());
    std::memset(state->Copy.get() + json.size(), 0, Padding);
    state->Data = state->Copy.get();
    state->Length = json.size();
    return Start(std::move(state));
}

JsonDocument JsonDocument::Parse(std::string&& json)
{
    auto state = std::make_unique<State>();
    if (json.capacity() < json.size() + Padding)
        json.reserve(json.size() + Padding);
    state->Owned = std::move(json);
    state->Data = state->Owned.data();
    state->Length = state->Owned.size();
    return Start(std::move(state));
}

} // namespace Platform::Text
