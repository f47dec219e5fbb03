/*
 * Converts hub messages to and from their JSON records. Outgoing text is put together by hand and
 * closed with the record separator. Incoming records first meet two quick scans for common shapes,
 * a completion without an error and an invocation with an id; a record they decline is parsed
 * again from its start by the JSON reader, which gathers the members into an envelope before the
 * type decides which of them are required. The functions share no state between calls, and a
 * record that cannot be understood surfaces as a FormatException.
 */
#include "Platform/Net/HubProtocol.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Text/Json.h"

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Platform::Net
{

namespace
{
using Platform::Text::JsonException;
using Platform::Text::JsonReader;
using Platform::Text::JsonTokenKind;

// Appends a JSON string literal of the text, escaped as the text layer's writer escapes (invalid
// UTF-8 written as U+FFFD).
void AppendQuoted(std::string& out, std::string_view text)
{
    Platform::Text::JsonWriter::AppendQuoted(out, text, Platform::Text::JsonEscaping::Default);
}

std::string Quote(std::string_view text)
{
    std::string out;
    AppendQuoted(out, text);
    return out;
}

// ---- The usual forms, read without the reader -------------------------------------------------
// A scan that answers "certainly one JSON value, as the reader takes it" for the forms the texts
// usually have, and "not sure" (null) for everything else: escaped code points, numbers with an
// exponent or many digits, deep nesting, unusual or broken UTF-8, control characters. Every "not
// sure" goes to the reader, which decides; so the scan only ever saves work, it never decides
// against the reader.

constexpr int UsualDepth = 64;
// Counts the sign and the point too: -1234567890.12345 has 17 characters and passes, and one more
// digit sends the number to the reader.
constexpr ptrdiff_t UsualNumberLength = 17;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

const char* SkipBlanks(const char* p, const char* end)
{
    while (p < end && IsBlank(*p))
        ++p;
    return p;
}

// Zero when none of the eight bytes is a quote, a backslash, a control character or above 0x7F.
uint64_t SpecialBytes(uint64_t word)
{
    constexpr uint64_t ones = 0x0101010101010101ull;
    constexpr uint64_t highs = 0x8080808080808080ull;
    // Taking one from a zero byte sets its top bit, while `~x` drops bytes whose top bit was set
    // before. The XOR with a repeated quote makes each quote byte zero (0x22 ^ 0x22), so the same
    // test finds quotes and backslashes.
    auto anyZero = [](uint64_t x) { return (x - ones) & ~x & highs; };
    // 0x1F - 0x20 wraps to 0xFF and sets the top bit, while 0x20 - 0x20 leaves it clear. A borrow
    // can also flag the byte above a control character, so only the lowest flag gives an exact
    // position.
    const uint64_t control = (word - ones * 0x20) & ~word & highs;
    return anyZero(word ^ (ones * '"')) | anyZero(word ^ (ones * '\\')) | control | (word & highs);
}

uint64_t Word(const char* p)
{
    uint64_t word;
    // The copy permits any alignment; the caller must have eight readable bytes at `p`.
    std::memcpy(&word, p, 8);
    return word;
}

// The length of the well-formed UTF-8 sequence of two to four bytes at `s`, or 0.
size_t Utf8Sequence(const char* s, const char* end)
{
    const ptrdiff_t left = end - s;
    auto at = [&](ptrdiff_t i) { return static_cast<unsigned char>(s[i]); };
    auto continues = [&](ptrdiff_t i) { return (at(i) & 0xC0) == 0x80; };
    const unsigned char c = at(0);
    // 0xC0 and 0xC1 are left out because they could only spell ASCII characters in two bytes,
    // which UTF-8 forbids.
    if (c >= 0xC2 && c <= 0xDF)
        return left >= 2 && continues(1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF)
    {
        // The length is tested first, so that the second byte is not read past the end. After 0xE0
        // a second byte below 0xA0 would be an overlong form; after 0xED one above 0x9F would be a
        // surrogate (ED A0 80 is U+D800).
        if (left < 3 || (c == 0xE0 && at(1) < 0xA0) || (c == 0xED && at(1) > 0x9F))
            return 0;
        return continues(1) && continues(2) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4)
    {
        // The same two limits for four bytes: 0xF0 followed by less than 0x90 is overlong, and
        // 0xF4 followed by more than 0x8F lies beyond U+10FFFF.
        if (left < 4 || (c == 0xF0 && at(1) < 0x90) || (c == 0xF4 && at(1) > 0x8F))
            return 0;
        return continues(1) && continues(2) && continues(3) ? 4 : 0;
    }
    return 0;
}

// Past the bytes that stand in a string as they are (printable ASCII but the quote and the
// backslash), many at a time: to the first other byte or the end (on a big-endian machine, to the
// word that holds the first other byte, or to where fewer than eight are left).
const char* SkipPlainStringBytes(const char* p, const char* end)
{
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i space = _mm_set1_epi8(0x20);
    // Signed: a byte above 0x7F is below the space too.
    auto special = [&](const char* at)
    {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        return _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash)),
                            _mm_cmplt_epi8(bytes, space));
    };
    // Sixty-four bytes at a time while they are all plain, then sixteen to find the first that is not.
    while (end - p >= 64 &&
           _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(special(p), special(p + 16)),
                                          _mm_or_si128(special(p + 32), special(p + 48)))) == 0)
        p += 64;
    while (end - p >= 16)
    {
        // The mask has one bit per byte, the first byte lowest, so the count of trailing zeros is
        // the offset: mask 0b1000 means that `p + 3` is the first special byte.
        if (const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(special(p))); mask != 0)
            return p + std::countr_zero(mask);
        p += 16;
    }
#endif
    if constexpr (std::endian::native == std::endian::little)
    {
        // The lowest byte flagged is the first that is not plain (a borrow flags only bytes above it).
        for (; end - p >= 8; p += 8)
            if (const uint64_t special = SpecialBytes(Word(p)); special != 0)
                return p + std::countr_zero(special) / 8;
        if (p == end)
            return p;
        // The last few bytes, in a word filled up with plain ones.
        uint64_t word = 0x6161616161616161ull;
        // The filler is the letter 'a', which no test flags by itself, so a flag in the filled
        // part can only be a borrow from a real special byte below it.
        std::memcpy(&word, p, static_cast<size_t>(end - p));
        // A flag sits in the top bit of its byte: a quote in the third byte sets bit 23, and 23 /
        // 8 = 2 is its offset.
        const uint64_t special = SpecialBytes(word);
        return special != 0 ? p + std::countr_zero(special) / 8 : end;
    }
    // With the bytes in big-endian order the lowest flag is not the first special byte, so the
    // skip stops in front of the word and ScanString goes on byte by byte.
    while (end - p >= 8 && SpecialBytes(Word(p)) == 0)
        p += 8;
    return p;
}

// From just after the opening quote to just after the closing one.
const char* ScanString(const char* p, const char* end)
{
    for (;;)
    {
        p = SkipPlainStringBytes(p, end);
        if (p >= end)
            return nullptr;
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == '"')
            return p + 1;
        if (c == '\\')
        {
            // The byte after the backslash must lie inside the text before it is read.
            if (end - p < 2)
                return nullptr;
            switch (p[1])
            {
            case '"':
            case '\\':
            case '/':
            case 'b':
            case 'f':
            case 'n':
            case 'r':
            case 't':
                p += 2;
                continue;
            default:
                return nullptr;
            }
        }
        if (c < 0x20)
            return nullptr;
        // Plain bytes get here when the skip stopped short of the first special one; stepping over
        // one keeps the loop moving.
        if (c < 0x80)
        {
            ++p;
            continue;
        }
        const size_t length = Utf8Sequence(p, end);
        if (length == 0)
            return nullptr;
        p += length;
    }
}

const char* ScanNumber(const char* p, const char* end)
{
    const char* start = p;
    if (p < end && *p == '-')
        ++p;
    if (p >= end)
        return nullptr;
    // A leading zero stands alone, as JSON demands: for 012 the scan ends after the 0, and the
    // caller then meets a 1 where it needs a comma, a closer or the end.
    if (*p == '0')
        ++p;
    else if (*p >= '1' && *p <= '9')
        while (p < end && IsDigit(*p))
            ++p;
    else
        return nullptr;
    if (p < end && *p == '.')
    {
        // The point needs a digit after it, so "1." is declined.
        const char* fraction = ++p;
        while (p < end && IsDigit(*p))
            ++p;
        if (p == fraction)
            return nullptr;
    }
    if ((p < end && (*p == 'e' || *p == 'E')) || p - start > UsualNumberLength)
        return nullptr;
    return p;
}

const char* ScanWord(const char* p, const char* end, std::string_view word)
{
    // The length is compared first, so that the comparison of bytes stays inside the text. What
    // follows the word is not looked at: "truex" matches here and fails at the x in the caller.
    if (static_cast<size_t>(end - p) < word.size() || std::memcmp(p, word.data(), word.size()) != 0)
        return nullptr;
    return p + word.size();
}

// A member's name and colon, from its opening quote; returns where its value starts.
const char* ScanMemberName(const char* p, const char* end)
{
    if (p >= end || *p != '"')
        return nullptr;
    p = ScanString(p + 1, end);
    if (!p)
        return nullptr;
    p = SkipBlanks(p, end);
    if (p >= end || *p != ':')
        return nullptr;
    // The result may be `end`, when nothing follows the colon; ScanValue tests for that before it
    // reads.
    return SkipBlanks(p + 1, end);
}

// The end of the one value that starts at `p` (no blank before it), or null when not sure.
// What follows the value is left to the caller.
const char* ScanValue(const char* p, const char* end)
{
    // The closers still owed, innermost last, take the place of recursion, so deep input cannot
    // use up the call stack. For [1,{"a":2}] the array holds ] and then }; after the 2 both are
    // popped, depth is 0 and the position just after the last bracket is returned.
    char closers[UsualDepth];
    int depth = 0;
    for (;;)
    {
        if (p >= end)
            return nullptr;
        switch (*p)
        {
        case '"':
            p = ScanString(p + 1, end);
            break;
        case '{':
        case '[':
        {
            const char closer = *p == '{' ? '}' : ']';
            // Tested before the push, since `closers` has room for exactly UsualDepth entries.
            if (depth == UsualDepth)
                return nullptr;
            p = SkipBlanks(p + 1, end);
            // An empty container is a finished value: it is not pushed, and the `break` leads to
            // the code that handles what follows a value.
            if (p < end && *p == closer)
            {
                ++p;
                break;
            }
            closers[depth++] = closer;
            // A non-empty object has to start with a member name; the scan then goes round again
            // with `p` at that member's value, as it does for an array's first element.
            if (closer == '}' && !(p = ScanMemberName(p, end)))
                return nullptr;
            continue;
        }
        case 't':
            p = ScanWord(p, end, "true");
            break;
        case 'f':
            p = ScanWord(p, end, "false");
            break;
        case 'n':
            p = ScanWord(p, end, "null");
            break;
        default:
            p = ScanNumber(p, end);
            break;
        }
        if (!p)
            return nullptr;
        // After a value: the containers it ends, then the next element or member.
        for (;;)
        {
            // Returns before any blank is skipped, so that callers can cut out the value's exact
            // text.
            if (depth == 0)
                return p;
            p = SkipBlanks(p, end);
            if (p >= end)
                return nullptr;
            if (*p == closers[depth - 1])
            {
                ++p;
                --depth;
                continue;
            }
            if (*p != ',')
                return nullptr;
            // Another element must follow a comma. In [1,] the next round meets the bracket,
            // ScanNumber finds no digit, and the scan gives null.
            p = SkipBlanks(p + 1, end);
            if (closers[depth - 1] == '}' && !(p = ScanMemberName(p, end)))
                return nullptr;
            break;
        }
    }
}

// The bytes of a string written without escapes or anything but printable ASCII, up to its
// closing quote; null otherwise.
const char* ScanPlainAscii(const char* p, const char* end)
{
    // Stops on the closing quote and not after it, unlike ScanString, because callers match that
    // quote as the first character of the next fixed piece.
    while (p < end && *p != '"')
    {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c < 0x20 || c > 0x7E || c == '\\')
            return nullptr;
        ++p;
    }
    return p < end ? p : nullptr;
}

// The usual form of an invocation with an id: {"type":1,"invocationId":"<id>","target":"<name>",
// "arguments":[<values>]}, no blanks, no escapes in the id or the name. Read into `message` in
// place of what it held, reusing its strings; false (the message then holds no meaning) for
// every other record.
bool ReadUsualInvocation(std::string_view record, HubMessage& message)
{
    constexpr std::string_view head = R"({"type":1,"invocationId":")";
    constexpr std::string_view targetHead = R"(","target":")";
    constexpr std::string_view argumentsHead = R"(","arguments":[)";
    // The prefix test comes first and also rules out an empty record, on which `back()` would be
    // undefined.
    if (!record.starts_with(head) || record.back() != '}')
        return false;
    // `end` points at the record's final brace, so none of the scans below can take that brace for
    // part of a value.
    const char* end = record.data() + record.size() - 1;
    const char* id = record.data() + head.size();
    const char* idEnd = ScanPlainAscii(id, end);
    if (!idEnd || !std::string_view(idEnd, static_cast<size_t>(end - idEnd)).starts_with(targetHead))
        return false;
    const char* target = idEnd + targetHead.size();
    const char* targetEnd = ScanPlainAscii(target, end);
    if (!targetEnd || !std::string_view(targetEnd, static_cast<size_t>(end - targetEnd)).starts_with(argumentsHead))
        return false;
    std::vector<std::string>& arguments = message.Arguments;
    size_t count = 0;
    const char* p = targetEnd + argumentsHead.size();
    if (p < end && *p == ']')
        ++p;
    else
        for (;;)
        {
            // Each argument is kept as its exact text. Blanks around it are not tolerated: in [1,
            // 2] the scan fails on the space before the 2, and the record goes to the reader.
            const char* value = p;
            p = ScanValue(p, end);
            if (!p || p >= end)
                return false;
            // Writing over an existing string reuses its storage when messages are read repeatedly
            // into one object. It also means that a later failure leaves earlier arguments already
            // replaced.
            if (count < arguments.size())
                arguments[count].assign(value, p);
            else
                arguments.emplace_back(value, p);
            ++count;
            if (*p == ']')
            {
                ++p;
                break;
            }
            if (*p++ != ',')
                return false;
        }
    // The array's bracket must stand directly before the final brace; a further member such as
    // "streamIds" leaves `p` short of `end` and makes the record unusual.
    if (p != end)
        return false;
    // Drops the arguments left from a longer earlier message: after one with three arguments, a
    // record with one must end with one.
    arguments.resize(count);
    message.Type = static_cast<int>(HubMessageType::Invocation);
    if (message.InvocationId)
        message.InvocationId->assign(id, idEnd);
    else
        message.InvocationId.emplace(id, idEnd);
    message.Target.assign(target, targetEnd);
    // The members this form cannot carry are emptied, or they would remain from the message held
    // before.
    message.StreamIds.clear();
    message.Item.reset();
    message.Result.reset();
    message.Error.reset();
    message.AllowReconnect = false;
    return true;
}

// A member that is a string or null.
std::optional<std::string> StringMember(JsonReader& reader, const char* key)
{
    // JSON null counts as an absent member; `key` serves only the error text.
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
        // The document and the reader end with this function, so what `parse` returns must own its
        // texts and not view into them.
        Platform::Text::JsonDocument document = Platform::Text::JsonDocument::Parse(record);
        JsonReader reader(document);
        if (reader.Peek() != JsonTokenKind::BeginObject)
            throw FormatException(notObject);
        auto result = parse(reader);
        // Checked before the result is handed out, so a failure here discards everything that was
        // read.
        reader.EnsureEnd();
        return result;
    }
    catch (const JsonException&)
    {
        // Only the JSON layer's exception is translated; a FormatException thrown by `parse` for a
        // wrong member keeps its own, more exact text.
        throw FormatException(invalid);
    }
}
} // namespace

// Each argument must already be JSON text, since Format writes arguments without quoting or
// checking them: a string argument is passed as "\"abc\"", quotes included. The id, the target and
// the stream ids are ordinary text and get their escapes there.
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
    // An accepted handshake is the empty object; a refusal with the text bad becomes
    // {"error":"bad"}, each followed by the separator.
    std::string text = error ? "{\"error\":" + Quote(*error) + "}" : std::string("{}");
    text += RecordSeparator;
    return text;
}

std::string HubProtocol::Format(const HubMessage& message)
{
    std::string text;
    // A first guess that spares some regrowth, not a limit: arguments, ids and added escapes are
    // not counted, and the string grows for them.
    text.reserve(64 + message.Target.size() + (message.Item ? message.Item->size() : 0) +
                 (message.Result ? message.Result->size() : 0));
    text += "{\"type\":";
    text += std::to_string(message.Type);
    if (message.InvocationId)
    {
        text += ",\"invocationId\":";
        AppendQuoted(text, *message.InvocationId);
    }
    switch (message.KnownType())
    {
    case HubMessageType::Invocation:
    case HubMessageType::StreamInvocation:
        text += ",\"target\":";
        AppendQuoted(text, message.Target);
        text += ",\"arguments\":[";
        for (size_t i = 0; i < message.Arguments.size(); ++i)
        {
            if (i > 0)
                text += ',';
            text += message.Arguments[i];
        }
        text += ']';
        // The member is written only when there are streams, so an ordinary call carries no empty
        // list.
        if (!message.StreamIds.empty())
        {
            text += ",\"streamIds\":[";
            for (size_t i = 0; i < message.StreamIds.size(); ++i)
            {
                if (i > 0)
                    text += ',';
                AppendQuoted(text, message.StreamIds[i]);
            }
            text += ']';
        }
        break;
    case HubMessageType::StreamItem:
        text += ",\"item\":";
        // An item must always be present on the wire, so a missing one is written as null; Parse
        // fills the gap in the same way.
        text += message.Item ? *message.Item : std::string("null");
        break;
    case HubMessageType::Completion:
        // The error wins when both are set, because a completion may hold only one of the two and
        // Parse refuses a record with both.
        if (message.Error)
        {
            text += ",\"error\":";
            AppendQuoted(text, *message.Error);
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
            AppendQuoted(text, *message.Error);
        }
        // Written only when true; Parse reads its absence as false, so both values survive the
        // round trip.
        if (message.AllowReconnect)
            text += ",\"allowReconnect\":true";
        break;
    default:
        // The remaining types need no more than the number and, if set, the id: a ping comes out
        // as {"type":6}.
        break;
    }
    text += '}';
    text += RecordSeparator;
    return text;
}

namespace
{

// A text of printable ASCII without a quote or a backslash stands in a JSON string as it is.
bool IsPlainInvocationText(std::string_view text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E || c == '"' || c == '\\')
            return false;
    return true;
}

} // namespace

// Appends and never clears `out`, so several records can be gathered in one buffer. `argument` has
// to be one JSON value already, as it is copied in unchecked.
void HubProtocol::AppendInvocation(std::string& out, std::string_view invocationId, std::string_view target,
                                   std::optional<std::string_view> argument, std::optional<std::string_view> streamId)
{
    constexpr std::string_view head = R"({"type":1,"invocationId":")";
    constexpr std::string_view targetHead = R"(","target":")";
    constexpr std::string_view argumentsHead = R"(","arguments":[)";
    // The usual call (an id and a name with nothing to escape, no stream): what comes before the
    // argument is put together here and appended at once.
    char front[160];
    // The size test guards the copies into `front`. The three fixed pieces take 26 + 12 + 15 = 53
    // bytes, which leaves 107 of the 160 for the id and the target together; the argument is
    // appended separately and may have any length.
    if (!streamId && head.size() + invocationId.size() + targetHead.size() + target.size() + argumentsHead.size() <= sizeof front &&
        IsPlainInvocationText(invocationId) && IsPlainInvocationText(target))
    {
        char* w = front;
        auto put = [&w](std::string_view text)
        {
            std::memcpy(w, text.data(), text.size());
            w += text.size();
        };
        put(head);
        put(invocationId);
        put(targetHead);
        put(target);
        put(argumentsHead);
        out.append(front, static_cast<size_t>(w - front));
        if (argument)
            out += *argument;
        constexpr char back[] = {']', '}', RecordSeparator};
        out.append(back, sizeof back);
        return;
    }
    // The general path gives the same text for the same plain input. Its fixed pieces lack the
    // quotes around the id and the target because AppendQuoted writes them.
    out += R"({"type":1,"invocationId":)";
    AppendQuoted(out, invocationId);
    out += R"(,"target":)";
    AppendQuoted(out, target);
    out += R"(,"arguments":[)";
    if (argument)
        out += *argument;
    out += ']';
    if (streamId)
    {
        out += R"(,"streamIds":[)";
        AppendQuoted(out, *streamId);
        out += ']';
    }
    out += '}';
    out += RecordSeparator;
}

// Copies nothing: the id and the result are views into `record`, which must outlive them. An empty
// answer means only that the record has another shape, such as one with an error or blanks between
// members, and says nothing about whether it is valid.
std::optional<HubProtocol::CompletionView> HubProtocol::ParseUsualCompletion(std::string_view record)
{
    constexpr std::string_view head = R"({"type":3,"invocationId":")";
    constexpr std::string_view resultHead = R"(","result":)";
    if (!record.starts_with(head) || record.back() != '}')
        return std::nullopt;
    const char* end = record.data() + record.size() - 1;
    const char* id = record.data() + head.size();
    const char* idEnd = ScanPlainAscii(id, end);
    if (!idEnd)
        return std::nullopt;
    CompletionView view{std::string_view(id, static_cast<size_t>(idEnd - id)), std::nullopt};
    // The id's closing quote stands directly before the final brace, as in
    // {"type":3,"invocationId":"5"}: a completion without a result.
    if (idEnd + 1 == end)
        return view;
    if (!std::string_view(idEnd, static_cast<size_t>(end - idEnd)).starts_with(resultHead))
        return std::nullopt;
    const char* value = idEnd + resultHead.size();
    // The value must reach exactly to the final brace. A member after it stops the scan at the
    // comma, and a null from an unsure scan also differs from `end`, so one comparison covers
    // both.
    if (ScanValue(value, end) != end)
        return std::nullopt;
    // A result written as null is present here with the text null, which keeps it apart from a
    // completion that has no result.
    view.Result = std::string_view(value, static_cast<size_t>(end - value));
    return view;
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
                               // A member of the wrong kind is not reported at once but treated as
                               // absent, and so ends in one of the two errors below.
                               if (name == "protocol" && reader.Peek() == JsonTokenKind::String)
                                   protocol = std::string(reader.ReadString());
                               else if (name == "version" && reader.Peek() == JsonTokenKind::Integer)
                                   version = static_cast<int>(reader.ReadInteger(INT32_MIN, INT32_MAX));
                               else
                               {
                                   // Should a name repeat, its last occurrence counts, so an
                                   // unusable one must also cancel an earlier good value.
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
                           // Both values are returned as sent; whether the protocol and the
                           // version are supported is for the caller to decide.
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
                           // No value means that the server accepted: the member was absent or
                           // null.
                           return error;
                       });
}

namespace
{
// The members of a hub message as they arrived; payload values as their raw text.
struct Envelope
{
    // Optional, so that a record without a type can be told from one whose type is 0.
    std::optional<int> Type;
    std::optional<std::string> InvocationId;
    std::optional<std::string> Target;
    bool HasArguments = false;
    std::vector<std::string> Arguments;
    bool HasStreamIds = false;
    std::vector<std::string> StreamIds;
    // Both hold raw text, so a JSON null arrives as the four letters null and still counts as
    // present, unlike a null id, target or error.
    std::optional<std::string> Item;
    std::optional<std::string> Result;
    bool HasError = false;
    std::optional<std::string> Error;
    std::optional<bool> AllowReconnect;
};

// Members may come in any order, the type even last, so everything is collected first and Parse
// applies the rules of the type afterwards. A known member of the wrong kind fails the record
// whatever its type; an unknown member is skipped.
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
            // The bounds passed to the reader make the narrowing to int lossless.
            e.Type = static_cast<int>(reader.ReadInteger(INT32_MIN, INT32_MAX));
        }
        else if (name == "invocationId")
            e.InvocationId = StringMember(reader, "invocationId");
        else if (name == "target")
            e.Target = StringMember(reader, "target");
        else if (name == "arguments" || name == "streamIds")
        {
            // Both lists share this branch. The chosen one is emptied before its value is read, so
            // a repeated member replaces the earlier list, and a null leaves it empty.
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
                // Arguments may be of any kind and are kept as raw text, while stream ids must be
                // strings and are stored decoded.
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
    if (auto usual = ParseUsualCompletion(record))
    {
        HubMessage message = HubMessage::CompletionEmpty(std::string(usual->InvocationId));
        if (usual->Result)
            message.Result = std::string(*usual->Result);
        return message;
    }
    // A declined record may have left half-filled fields in this `message`; its scope ends with
    // the statement, so the code below starts with a fresh one.
    if (HubMessage message; ReadUsualInvocation(record, message))
        return message;
    Envelope e = ParseRecord(record, "A hub message is not valid JSON.", "A hub message is not a JSON object.",
                             [](JsonReader& reader) { return ReadEnvelope(reader); });
    if (!e.Type)
        throw FormatException("A hub message has no numeric type.");

    HubMessage message;
    message.Type = *e.Type;
    // Called only for the types whose id is compulsory; an invocation without one is legal and
    // wants no answer.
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
        // An error of null was read as absent, so {"result":1,"error":null} is accepted and only a
        // real error text clashes with the result.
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
        // A close that does not mention reconnection forbids it.
        message.AllowReconnect = e.AllowReconnect.value_or(false);
        break;
    // Pings and types unknown here keep just their number: other members were checked for form but
    // are not passed on, and an unknown type is no error.
    default:
        break;
    }
    return message;
}

// Lets a caller reuse one message and its string storage over many invocations. Other records are
// assigned from Parse. If that throws, the failed scan may already have changed `message`, so its
// content must not be used after an exception.
void HubProtocol::ParseInto(std::string_view record, HubMessage& message)
{
    if (!ReadUsualInvocation(record, message))
        message = Parse(record);
}

bool HubProtocol::IsJsonValue(std::string_view text)
{
    const char* end = text.data() + text.size();
    const char* value = SkipBlanks(text.data(), end);
    // The scan can only answer yes. Blanks around the value are allowed, but "1 2" leaves text
    // over and "1e5" is declined for its exponent; both go on to the full check, which gives the
    // final answer.
    if (value < end)
        if (const char* after = ScanValue(value, end); after && SkipBlanks(after, end) == end)
            return true;
    return Platform::Text::Json::IsValid(text);
}

} // namespace Platform::Net
