#pragma once

// The compact JSON text of a value, written in place into a buffer of whole 64-byte blocks that
// hands its bytes on as it fills: for text that is only ever consumed, such as the catalogue
// checksums' input, which a digest takes block by block. No string is made per value and no
// writer state is kept: a record's member names, with their quotes, colon and the comma or
// brace before them, are constants of the record, and each value is written where it ends up.
//
// The text is byte for byte what JsonWriter writes under JsonOptions::Declared(). Written here
// directly: truth values, integers, enumerations as numbers, std::string, Nullable,
// std::optional, std::shared_ptr, std::vector (other than bytes), OrderedMap with text or integer
// keys, std::pair and records whose traits are the record traits. Any other value (floating
// numbers, dates, GUIDs, bytes, JsonValue, a member marked ByName, a type with traits of its own)
// is written by a JsonWriter into the sink's scratch text and copied from there.

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/Text/Detail/JsonEscapes.h"
#include "Platform/Text/JsonTraits.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Platform::Text
{

class JsonSink
{
public:
    static constexpr size_t BlockSize = 64;
    // The most one Reserve may ask for.
    static constexpr size_t MaxReserve = BlockSize;

    // Receives every run of whole blocks once the buffer is full; the bytes are valid during the
    // call only.
    using Consumer = void (*)(void* context, std::string_view bytes);

    // A buffer of `blocks` blocks (at least 2).
    JsonSink(size_t blocks, Consumer consumer, void* context);
    JsonSink(const JsonSink&) = delete;
    JsonSink& operator=(const JsonSink&) = delete;

    // Room for `size` bytes (at most MaxReserve) at the place returned; Advance to the end of
    // what was written there.
    [[gnu::always_inline]] char* Reserve(size_t size)
    {
        if (static_cast<size_t>(_end - _cursor) < size) [[unlikely]]
            HandOn();
        return _cursor;
    }
    void Advance(char* cursor) { _cursor = cursor; }

    [[gnu::always_inline]] void Put(char c)
    {
        *Reserve(1) = c;
        ++_cursor;
    }
    [[gnu::always_inline]] void Put(std::string_view text)
    {
        if (static_cast<size_t>(_end - _cursor) >= text.size()) [[likely]]
        {
            std::memcpy(_cursor, text.data(), text.size());
            _cursor += text.size();
        }
        else
        {
            PutLong(text);
        }
    }

    // What was written since the last Clear and not handed on yet (less than a block after a
    // hand-on).
    std::string_view Pending() const { return {_begin, static_cast<size_t>(_cursor - _begin)}; }
    // Drops what is pending, for the next text.
    void Clear() { _cursor = _begin; }

    // A text kept for the values written through a JsonWriter.
    std::string& Scratch() { return _scratch; }

    // For the writers below, which keep the cursor in a local while they write (a store through
    // a char pointer could otherwise change the sink's own cursor, as far as the compiler knows,
    // and each write would read it again): where the sink ends, and the forms of HandOn and of a
    // long Put that take the cursor and give it back.
    char* Cursor() const { return _cursor; }
    char* End() const { return _end; }
    char* HandOnAt(char* cursor)
    {
        _cursor = cursor;
        HandOn();
        return _cursor;
    }
    char* PutLongAt(char* cursor, std::string_view text)
    {
        _cursor = cursor;
        PutLong(text);
        return _cursor;
    }

private:
    // Hands every whole block on and moves the rest to the front.
    void HandOn();
    void PutLong(std::string_view text);

    std::unique_ptr<char[]> _buffer;
    char* _begin;
    char* _cursor;
    char* _end;
    Consumer _consumer;
    void* _context;
    std::string _scratch;
};

namespace Detail
{
// The sink and its end, fixed while a value is written; the writers pass the cursor along and
// give back where they stopped.
struct SinkRoom
{
    JsonSink* Sink;
    char* End;

    [[gnu::always_inline]] char* Reserve(char* at, size_t size) const
    {
        if (static_cast<size_t>(End - at) < size) [[unlikely]]
            at = Sink->HandOnAt(at);
        return at;
    }
    [[gnu::always_inline]] char* Put(char* at, char c) const
    {
        at = Reserve(at, 1);
        *at = c;
        return at + 1;
    }
    [[gnu::always_inline]] char* Put(char* at, std::string_view text) const
    {
        if (static_cast<size_t>(End - at) >= text.size()) [[likely]]
        {
            std::memcpy(at, text.data(), text.size());
            return at + text.size();
        }
        return Sink->PutLongAt(at, text);
    }
};

// A text as a JSON string, quotes included, escaped as JsonEscaping::Default says.
char* PutQuotedText(const SinkRoom& room, char* at, std::string_view text);

#if defined(__SSE2__)
// Whether any of the first `count` of the 16 bytes stops the plain copy (below 0x20, the quote,
// the backslash, from 0x80 on).
[[gnu::always_inline]] inline bool HasStopByte(__m128i x, int count)
{
    // Compared as signed bytes: every byte from 0x80 on is below 0x20 too.
    const __m128i control = _mm_cmplt_epi8(x, _mm_set1_epi8(0x20));
    const __m128i quote = _mm_cmpeq_epi8(x, _mm_set1_epi8('"'));
    const __m128i backslash = _mm_cmpeq_epi8(x, _mm_set1_epi8('\\'));
    const int stops = _mm_movemask_epi8(_mm_or_si128(control, _mm_or_si128(quote, backslash)));
    return (stops & ((1 << count) - 1)) != 0;
}
#endif

// Whether the 8 to 16 bytes (two words of 8 that overlap) are all copied as they stand.
[[gnu::always_inline]] inline bool IsPlainWords(const char* from, size_t size)
{
#if defined(__SSE2__)
    const __m128i words = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(from)),
                                             _mm_loadl_epi64(reinterpret_cast<const __m128i*>(from + size - 8)));
    return !HasStopByte(words, 16);
#else
    return (StopBits(from) | StopBits(from + size - 8)) == 0;
#endif
}

// The same for a word of 8 bytes.
[[gnu::always_inline]] inline bool IsPlainWord(const char* word)
{
#if defined(__SSE2__)
    return !HasStopByte(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(word)), 8);
#else
    return StopBits(word) == 0;
#endif
}

// With `Colon`, the colon that follows a map's key is written with it; with `Lead`, the
// character `lead` (a map's brace or comma) before it.
template <bool Colon = false, bool Lead = false>
[[gnu::always_inline]] inline char* PutQuoted(const SinkRoom& room, char* at, std::string_view text, char lead = 0)
{
    // The usual short ASCII name or key: two looks at words that overlap, two copies.
    constexpr size_t before = Lead ? 1 : 0;
    constexpr size_t after = Colon ? 2 : 1;
    const size_t size = text.size();
    const char* from = text.data();
    if (size >= 8 && size <= 16)
    {
        if (IsPlainWords(from, size))
        {
            at = room.Reserve(at, before + 17 + after);
            if constexpr (Lead)
                *at++ = lead;
            at[0] = '"';
            std::memcpy(at + 1, from, 8);
            std::memcpy(at + size - 7, from + size - 8, 8);
            at[size + 1] = '"';
            if constexpr (Colon)
                at[size + 2] = ':';
            return at + size + 1 + after;
        }
    }
    else if (size >= 4 && size < 8)
    {
        char word[8];
        std::memcpy(word, from, 4);
        std::memcpy(word + 4, from + size - 4, 4);
        if (IsPlainWord(word))
        {
            at = room.Reserve(at, before + 9 + after);
            if constexpr (Lead)
                *at++ = lead;
            at[0] = '"';
            std::memcpy(at + 1, word, 4);
            std::memcpy(at + size - 3, word + 4, 4);
            at[size + 1] = '"';
            if constexpr (Colon)
                at[size + 2] = ':';
            return at + size + 1 + after;
        }
    }
    if constexpr (Lead)
        at = room.Put(at, lead);
    at = PutQuotedText(room, at, text);
    if constexpr (Colon)
        at = room.Put(at, ':');
    return at;
}

template <typename T>
char* PutThroughWriter(const SinkRoom& room, char* at, const T& value, bool enumsByName)
{
    std::string& text = room.Sink->Scratch();
    text.clear();
    JsonWriter writer(text, JsonOptions::Declared());
    writer.SetEnumsByName(enumsByName);
    WriteJson(writer, value);
    return room.Put(at, text);
}

// "-9223372036854775808" and "18446744073709551615" are the longest.
inline constexpr size_t LongestInteger = 20;

struct DigitPairTable
{
    char Digits[200] = {};
    constexpr DigitPairTable()
    {
        for (int i = 0; i < 100; ++i)
        {
            Digits[2 * i] = static_cast<char>('0' + i / 10);
            Digits[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
    }
};
inline constexpr DigitPairTable DigitPairs;

// Every number below 1 000: its digits without leading zeros in the first three bytes, and how
// many they are in the fourth.
struct SmallNumberTable
{
    char Entries[1000][4] = {};
    constexpr SmallNumberTable()
    {
        for (int i = 0; i < 1000; ++i)
        {
            const int count = i < 10 ? 1 : i < 100 ? 2 : 3;
            int rest = i;
            for (int digit = count - 1; digit >= 0; --digit)
            {
                Entries[i][digit] = static_cast<char>('0' + rest % 10);
                rest /= 10;
            }
            Entries[i][3] = static_cast<char>(count);
        }
    }
};
inline constexpr SmallNumberTable SmallNumbers;

// The digits of a number below 1 000, without leading zeros, in one copy of four bytes (room for
// four at `at`) whatever their count.
[[gnu::always_inline]] inline char* PutBelowThousand(char* at, uint32_t magnitude)
{
    const char* entry = SmallNumbers.Entries[magnitude];
    std::memcpy(at, entry, 4);
    return at + entry[3];
}

// The digits of a number below 100 000, without leading zeros (room for six at `at`). From 1 000
// on, the hundreds (10 to 999) come from the table and the last two digits from the pair table,
// so that numbers of four and five digits take the same path.
[[gnu::always_inline]] inline char* PutBelowHundredThousand(char* at, uint32_t magnitude)
{
    if (magnitude < 1000)
        return PutBelowThousand(at, magnitude);
    at = PutBelowThousand(at, magnitude / 100);
    std::memcpy(at, DigitPairs.Digits + 2 * (magnitude % 100), 2);
    return at + 2;
}

// The decimal text of an integer at `at` (room for LongestInteger); returns its end.
template <typename T>
[[gnu::always_inline]] inline char* PutDigits(char* at, T value)
{
    using U = std::make_unsigned_t<T>;
    U magnitude = static_cast<U>(value);
    if constexpr (std::is_signed_v<T>)
    {
        if (value < 0)
        {
            *at++ = '-';
            magnitude = static_cast<U>(U{0} - magnitude);
        }
    }
    if (magnitude < 100000)
        return PutBelowHundredThousand(at, static_cast<uint32_t>(magnitude));
    if (magnitude < 100000000)
    {
        // The first two to four digits, then the last four, zeros included.
        const auto low = static_cast<uint32_t>(magnitude % 10000);
        at = PutBelowHundredThousand(at, static_cast<uint32_t>(magnitude / 10000));
        std::memcpy(at, DigitPairs.Digits + 2 * (low / 100), 2);
        std::memcpy(at + 2, DigitPairs.Digits + 2 * (low % 100), 2);
        return at + 4;
    }
    return std::to_chars(at, at + LongestInteger, magnitude).ptr;
}

template <typename T>
[[gnu::always_inline]] inline char* PutInteger(const SinkRoom& room, char* at, T value)
{
    return PutDigits(room.Reserve(at, LongestInteger), value);
}

// Values of a bounded text: truth values, integers and enumerations as numbers.
template <typename T>
inline constexpr bool IsShortValue = std::is_same_v<T, bool> || IsPlainInteger<T> || std::is_enum_v<T>;

template <typename T>
[[gnu::always_inline]] inline char* PutShort(char* at, T value)
{
    if constexpr (std::is_same_v<T, bool>)
    {
        // Five bytes copied either way (what follows "true" is written over next).
        static constexpr char words[2][5] = {{'f', 'a', 'l', 's', 'e'}, {'t', 'r', 'u', 'e', ' '}};
        std::memcpy(at, words[value ? 1 : 0], 5);
        return at + 5 - (value ? 1 : 0);
    }
    else if constexpr (std::is_enum_v<T>)
    {
        // The number of the underlying type, as the writer gives it.
        return PutDigits(at, static_cast<std::underlying_type_t<T>>(value));
    }
    else
    {
        return PutDigits(at, value);
    }
}

template <typename T>
char* SinkWrite(const SinkRoom& room, char* at, const T& value);

template <typename T>
inline constexpr bool IsNullableOf = false;
template <typename T>
inline constexpr bool IsNullableOf<Nullable<T>> = true;
template <typename T>
inline constexpr bool IsNullableOf<std::optional<T>> = true;
template <typename T>
inline constexpr bool IsNullableOf<std::shared_ptr<T>> = true;

template <typename T>
bool IsNullValue(const Nullable<T>& value)
{
    return value.IsNull();
}
template <typename T>
const T& HeldValue(const Nullable<T>& value)
{
    return value.Get();
}
template <typename T>
bool IsNullValue(const std::optional<T>& value)
{
    return !value.has_value();
}
template <typename T>
const T& HeldValue(const std::optional<T>& value)
{
    return *value;
}
template <typename T>
bool IsNullValue(const std::shared_ptr<T>& value)
{
    return value == nullptr;
}
template <typename T>
const T& HeldValue(const std::shared_ptr<T>& value)
{
    return *value;
}

template <typename T>
inline constexpr bool IsSharedPointer = false;
template <typename T>
inline constexpr bool IsSharedPointer<std::shared_ptr<T>> = true;

template <typename T>
inline constexpr bool IsListOf = false;
template <typename T>
inline constexpr bool IsListOf<std::vector<T>> = !std::is_same_v<T, uint8_t> && !std::is_same_v<T, bool>;

template <typename T>
inline constexpr bool IsSinkMap = false;
template <typename K, typename V>
inline constexpr bool IsSinkMap<OrderedMap<K, V>> = std::is_same_v<K, std::string> || IsPlainInteger<K>;

template <typename T>
inline constexpr bool IsPairOf = false;
template <typename K, typename V>
inline constexpr bool IsPairOf<std::pair<K, V>> = true;

template <typename T>
inline constexpr bool IsShortList = false;
template <typename T>
inline constexpr bool IsShortList<std::vector<T>> = IsListOf<std::vector<T>> && IsShortValue<T>;

template <typename T>
inline constexpr bool IsShortPair = false;
template <typename K, typename V>
inline constexpr bool IsShortPair<std::pair<K, V>> = IsShortValue<K> && IsShortValue<V>;

template <typename T>
concept IsSinkRecord = IsRecord<T> && std::is_base_of_v<RecordJsonTraits<T>, JsonTraits<T>>;

// A member name that is its own JSON text between quotes.
constexpr bool IsPlainName(std::string_view name)
{
    for (char c : name)
    {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\')
            return false;
    }
    return true;
}

template <typename T>
class RecordSinkWriter
{
    static constexpr auto MembersList = Json::Detail::FlattenAll(T::JsonMembers());
    using MembersTuple = std::remove_const_t<decltype(MembersList)>;
    static constexpr size_t Count = std::tuple_size_v<MembersTuple>;

    template <size_t I>
    static constexpr bool IsWritten = (std::get<I>(MembersList).Flags & Json::NotWritten) == 0;

    template <size_t... I>
    static constexpr size_t FirstWritten(std::index_sequence<I...>)
    {
        const bool written[] = {IsWritten<I>..., false};
        for (size_t i = 0; i < sizeof...(I); ++i)
            if (written[i])
                return i;
        return Count;
    }
    static constexpr size_t First = FirstWritten(std::make_index_sequence<Count>{});

    // The brace or comma before the member, its quoted name and the colon.
    template <size_t I>
    static constexpr auto KeyText()
    {
        constexpr std::string_view name = std::get<I>(MembersList).Name;
        std::array<char, name.size() + 4> text{};
        text[0] = I == First ? '{' : ',';
        text[1] = '"';
        for (size_t i = 0; i < name.size(); ++i)
            text[i + 2] = name[i];
        text[name.size() + 2] = '"';
        text[name.size() + 3] = ':';
        return text;
    }
    template <size_t I>
    static constexpr auto Key = KeyText<I>();

    template <size_t I>
    [[gnu::always_inline]] static char* WriteMember(const SinkRoom& room, char* at, const T& value)
    {
        constexpr auto member = std::get<I>(MembersList);
        static_assert(std::is_base_of_v<typename std::tuple_element_t<I, MembersTuple>::Class, T>,
                      "A member of the list belongs to another record (Inherit<Base>() takes a base's members)");
        using Value = typename std::tuple_element_t<I, MembersTuple>::Type;
        if constexpr (!IsWritten<I>)
        {
            return at;
        }
        else if constexpr (IsPlainName(member.Name) && IsShortValue<Value> && (member.Flags & Json::ByName) == 0 &&
                           Key<I>.size() + LongestInteger <= JsonSink::MaxReserve)
        {
            // The key and the value under one look at the room left.
            at = room.Reserve(at, Key<I>.size() + LongestInteger);
            std::memcpy(at, Key<I>.data(), Key<I>.size());
            at += Key<I>.size();
            if constexpr (std::tuple_element_t<I, MembersTuple>::IsGetter)
                return PutShort(at, (value.*(member.Pointer))());
            else
                return PutShort(at, value.*(member.Pointer));
        }
        else
        {
            if constexpr (IsPlainName(member.Name))
            {
                at = room.Put(at, std::string_view(Key<I>.data(), Key<I>.size()));
            }
            else
            {
                at = room.Put(at, I == First ? '{' : ',');
                at = PutQuoted(room, at, member.Name);
                at = room.Put(at, ':');
            }
            if constexpr (std::tuple_element_t<I, MembersTuple>::IsGetter)
                return WriteValue<I>(room, at, (value.*(member.Pointer))());
            else
                return WriteValue<I>(room, at, value.*(member.Pointer));
        }
    }

    template <size_t I, typename V>
    static char* WriteValue(const SinkRoom& room, char* at, const V& value)
    {
        if constexpr ((std::get<I>(MembersList).Flags & Json::ByName) != 0)
            return PutThroughWriter(room, at, value, true);
        else
            return SinkWrite(room, at, value);
    }

    template <size_t... I>
    static char* WriteMembers(const SinkRoom& room, char* at, const T& value, std::index_sequence<I...>)
    {
        ((at = WriteMember<I>(room, at, value)), ...);
        return at;
    }

public:
    static char* Write(const SinkRoom& room, char* at, const T& value)
    {
        if constexpr (First == Count)
        {
            return room.Put(at, std::string_view("{}"));
        }
        else
        {
            at = WriteMembers(room, at, value, std::make_index_sequence<Count>{});
            return room.Put(at, '}');
        }
    }
};

template <typename T>
char* SinkWrite(const SinkRoom& room, char* at, const T& value)
{
    if constexpr (IsShortValue<T>)
    {
        return PutShort(room.Reserve(at, LongestInteger), value);
    }
    else if constexpr (std::is_same_v<T, std::string>)
    {
        return PutQuoted(room, at, value);
    }
    else if constexpr (IsNullableOf<T>)
    {
        if (IsNullValue(value))
            return room.Put(at, std::string_view("null"));
        return SinkWrite(room, at, HeldValue(value));
    }
    else if constexpr (IsShortList<T>)
    {
        at = room.Put(at, '[');
        bool first = true;
        for (const auto element : value)
        {
            at = room.Reserve(at, LongestInteger + 1);
            if (!first)
                *at++ = ',';
            first = false;
            at = PutShort(at, element);
        }
        return room.Put(at, ']');
    }
    else if constexpr (IsListOf<T>)
    {
        at = room.Put(at, '[');
        bool first = true;
        for (const auto& element : value)
        {
            if (!first)
                at = room.Put(at, ',');
            first = false;
            at = SinkWrite(room, at, element);
        }
        return room.Put(at, ']');
    }
    else if constexpr (IsSinkMap<T>)
    {
        if (value.empty())
            return room.Put(at, std::string_view("{}"));
        // Each key with the brace or comma before it.
        char lead = '{';
        for (const auto& [key, item] : value)
        {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(key)>, std::string>)
            {
                at = PutQuoted<true, true>(room, at, key, lead);
            }
            else
            {
                at = room.Reserve(at, 2 + LongestInteger + 2);
                at[0] = lead;
                at[1] = '"';
                at = PutDigits(at + 2, key);
                std::memcpy(at, "\":", 2);
                at += 2;
            }
            lead = ',';
            at = SinkWrite(room, at, item);
        }
        return room.Put(at, '}');
    }
    else if constexpr (IsShortPair<T>)
    {
        // {"Key":..,"Value":..} under one look at the room left.
        constexpr std::string_view keyName = "{\"Key\":";
        constexpr std::string_view valueName = ",\"Value\":";
        at = room.Reserve(at, keyName.size() + valueName.size() + 2 * LongestInteger + 1);
        std::memcpy(at, keyName.data(), keyName.size());
        at = PutShort(at + keyName.size(), value.first);
        std::memcpy(at, valueName.data(), valueName.size());
        at = PutShort(at + valueName.size(), value.second);
        *at = '}';
        return at + 1;
    }
    else if constexpr (IsPairOf<T>)
    {
        at = room.Put(at, std::string_view("{\"Key\":"));
        at = SinkWrite(room, at, value.first);
        at = room.Put(at, std::string_view(",\"Value\":"));
        at = SinkWrite(room, at, value.second);
        return room.Put(at, '}');
    }
    else if constexpr (IsSinkRecord<T>)
    {
        return RecordSinkWriter<T>::Write(room, at, value);
    }
    else
    {
        return PutThroughWriter(room, at, value, false);
    }
}
// Asks for the memory outside the value that the writer above reads: the bytes of its texts and
// the elements of its lists and maps, through members held in place (records, Nullable,
// std::optional); what those elements point to, and what a std::shared_ptr holds, is not followed.
// A hint only: it reads nothing but the value itself.
template <typename T>
[[gnu::always_inline]] inline void PrefetchBlock(const T* first, size_t count)
{
    if (count == 0)
        return;
    const char* begin = reinterpret_cast<const char*>(first);
    __builtin_prefetch(begin);
    __builtin_prefetch(begin + count * sizeof(T) - 1);
}

template <typename T>
void PrefetchParts(const T& value);

template <typename T, size_t... I>
[[gnu::always_inline]] inline void PrefetchMembers(const T& value, std::index_sequence<I...>)
{
    static constexpr auto members = Json::Detail::FlattenAll(T::JsonMembers());
    const auto one = [&value]<size_t J>(std::integral_constant<size_t, J>) {
        constexpr auto member = std::get<J>(members);
        if constexpr (!std::remove_cvref_t<decltype(member)>::IsGetter && (member.Flags & Json::NotWritten) == 0)
            PrefetchParts(value.*(member.Pointer));
    };
    (one(std::integral_constant<size_t, I>{}), ...);
}

template <typename T>
[[gnu::always_inline]] inline void PrefetchParts(const T& value)
{
    if constexpr (std::is_same_v<T, std::string>)
    {
        PrefetchBlock(value.data(), value.size());
    }
    else if constexpr (IsNullableOf<T> && !IsSharedPointer<T>)
    {
        if (!IsNullValue(value))
            PrefetchParts(HeldValue(value));
    }
    else if constexpr (IsSharedPointer<T>)
    {
        if (value != nullptr)
            __builtin_prefetch(value.get());
    }
    else if constexpr (IsListOf<T> || IsSinkMap<T>)
    {
        if (!value.empty())
            PrefetchBlock(&*value.begin(), value.size());
    }
    else if constexpr (IsSinkRecord<T>)
    {
        PrefetchMembers(value, std::make_index_sequence<std::tuple_size_v<decltype(Json::Detail::FlattenAll(
                                   T::JsonMembers()))>>{});
    }
}
} // namespace Detail

// Asks early for the memory the writer will read to write the value (see Detail::PrefetchParts),
// for a value that is written a little later.
template <typename T>
void PrefetchJson(const T& value)
{
    Detail::PrefetchParts(value);
}

// Writes the value's compact JSON text under the declared names.
template <typename T>
void WriteJson(JsonSink& sink, const T& value)
{
    sink.Advance(Detail::SinkWrite(Detail::SinkRoom{&sink, sink.End()}, sink.Cursor(), value));
}

} // namespace Platform::Text
