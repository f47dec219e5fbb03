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
// A text as a JSON string, quotes included, escaped as JsonEscaping::Default says.
void PutQuotedText(JsonSink& sink, std::string_view text);

[[gnu::always_inline]] inline void PutQuoted(JsonSink& sink, std::string_view text)
{
    // The usual short ASCII name or key: two looks at eight bytes that overlap, two copies.
    const size_t size = text.size();
    if (size >= 8 && size <= 16)
    {
        const char* from = text.data();
        if ((StopBits(from) | StopBits(from + size - 8)) == 0)
        {
            char* at = sink.Reserve(18);
            at[0] = '"';
            std::memcpy(at + 1, from, 8);
            std::memcpy(at + size - 7, from + size - 8, 8);
            at[size + 1] = '"';
            sink.Advance(at + size + 2);
            return;
        }
    }
    PutQuotedText(sink, text);
}

template <typename T>
void PutThroughWriter(JsonSink& sink, const T& value, bool enumsByName)
{
    std::string& text = sink.Scratch();
    text.clear();
    JsonWriter writer(text, JsonOptions::Declared());
    writer.SetEnumsByName(enumsByName);
    WriteJson(writer, value);
    sink.Put(text);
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
    if (magnitude < 10)
    {
        *at = static_cast<char>('0' + magnitude);
        return at + 1;
    }
    if (magnitude < 100)
    {
        std::memcpy(at, DigitPairs.Digits + 2 * magnitude, 2);
        return at + 2;
    }
    if (magnitude < 1000)
    {
        *at = static_cast<char>('0' + magnitude / 100);
        std::memcpy(at + 1, DigitPairs.Digits + 2 * (magnitude % 100), 2);
        return at + 3;
    }
    if (magnitude < 10000)
    {
        std::memcpy(at, DigitPairs.Digits + 2 * (magnitude / 100), 2);
        std::memcpy(at + 2, DigitPairs.Digits + 2 * (magnitude % 100), 2);
        return at + 4;
    }
    return std::to_chars(at, at + LongestInteger, magnitude).ptr;
}

template <typename T>
[[gnu::always_inline]] inline void PutInteger(JsonSink& sink, T value)
{
    sink.Advance(PutDigits(sink.Reserve(LongestInteger), value));
}

// Values of a bounded text: truth values, integers and enumerations as numbers.
template <typename T>
inline constexpr bool IsShortValue = std::is_same_v<T, bool> || IsPlainInteger<T> || std::is_enum_v<T>;

template <typename T>
[[gnu::always_inline]] inline char* PutShort(char* at, T value)
{
    if constexpr (std::is_same_v<T, bool>)
    {
        if (value)
        {
            std::memcpy(at, "true", 4);
            return at + 4;
        }
        std::memcpy(at, "false", 5);
        return at + 5;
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
void SinkWrite(JsonSink& sink, const T& value);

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
    static void WriteMember(JsonSink& sink, const T& value)
    {
        constexpr auto member = std::get<I>(MembersList);
        static_assert(std::is_base_of_v<typename std::tuple_element_t<I, MembersTuple>::Class, T>,
                      "A member of the list belongs to another record (Inherit<Base>() takes a base's members)");
        using Value = typename std::tuple_element_t<I, MembersTuple>::Type;
        if constexpr (IsWritten<I> && IsPlainName(member.Name) && IsShortValue<Value> &&
                      (member.Flags & Json::ByName) == 0 &&
                      Key<I>.size() + LongestInteger <= JsonSink::MaxReserve)
        {
            // The key and the value under one look at the room left.
            char* at = sink.Reserve(Key<I>.size() + LongestInteger);
            std::memcpy(at, Key<I>.data(), Key<I>.size());
            at += Key<I>.size();
            if constexpr (std::tuple_element_t<I, MembersTuple>::IsGetter)
                sink.Advance(PutShort(at, (value.*(member.Pointer))()));
            else
                sink.Advance(PutShort(at, value.*(member.Pointer)));
        }
        else if constexpr (IsWritten<I>)
        {
            if constexpr (IsPlainName(member.Name))
            {
                sink.Put(std::string_view(Key<I>.data(), Key<I>.size()));
            }
            else
            {
                sink.Put(I == First ? '{' : ',');
                PutQuoted(sink, member.Name);
                sink.Put(':');
            }
            if constexpr (std::tuple_element_t<I, MembersTuple>::IsGetter)
                WriteValue<I>(sink, (value.*(member.Pointer))());
            else
                WriteValue<I>(sink, value.*(member.Pointer));
        }
    }

    template <size_t I, typename V>
    static void WriteValue(JsonSink& sink, const V& value)
    {
        if constexpr ((std::get<I>(MembersList).Flags & Json::ByName) != 0)
            PutThroughWriter(sink, value, true);
        else
            SinkWrite(sink, value);
    }

    template <size_t... I>
    static void WriteMembers(JsonSink& sink, const T& value, std::index_sequence<I...>)
    {
        (WriteMember<I>(sink, value), ...);
    }

public:
    static void Write(JsonSink& sink, const T& value)
    {
        if constexpr (First == Count)
        {
            sink.Put(std::string_view("{}"));
        }
        else
        {
            WriteMembers(sink, value, std::make_index_sequence<Count>{});
            sink.Put('}');
        }
    }
};

template <typename T>
void SinkWrite(JsonSink& sink, const T& value)
{
    if constexpr (IsShortValue<T>)
    {
        sink.Advance(PutShort(sink.Reserve(LongestInteger), value));
    }
    else if constexpr (std::is_same_v<T, std::string>)
    {
        PutQuoted(sink, value);
    }
    else if constexpr (IsNullableOf<T>)
    {
        if (IsNullValue(value))
            sink.Put(std::string_view("null"));
        else
            SinkWrite(sink, HeldValue(value));
    }
    else if constexpr (IsShortList<T>)
    {
        sink.Put('[');
        bool first = true;
        for (const auto element : value)
        {
            char* at = sink.Reserve(LongestInteger + 1);
            if (!first)
                *at++ = ',';
            first = false;
            sink.Advance(PutShort(at, element));
        }
        sink.Put(']');
    }
    else if constexpr (IsListOf<T>)
    {
        sink.Put('[');
        bool first = true;
        for (const auto& element : value)
        {
            if (!first)
                sink.Put(',');
            first = false;
            SinkWrite(sink, element);
        }
        sink.Put(']');
    }
    else if constexpr (IsSinkMap<T>)
    {
        sink.Put('{');
        bool first = true;
        for (const auto& [key, item] : value)
        {
            if (!first)
                sink.Put(',');
            first = false;
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(key)>, std::string>)
            {
                PutQuoted(sink, key);
            }
            else
            {
                sink.Put('"');
                PutInteger(sink, key);
                sink.Put('"');
            }
            sink.Put(':');
            SinkWrite(sink, item);
        }
        sink.Put('}');
    }
    else if constexpr (IsShortPair<T>)
    {
        // {"Key":..,"Value":..} under one look at the room left.
        constexpr std::string_view keyName = "{\"Key\":";
        constexpr std::string_view valueName = ",\"Value\":";
        char* at = sink.Reserve(keyName.size() + valueName.size() + 2 * LongestInteger + 1);
        std::memcpy(at, keyName.data(), keyName.size());
        at = PutShort(at + keyName.size(), value.first);
        std::memcpy(at, valueName.data(), valueName.size());
        at = PutShort(at + valueName.size(), value.second);
        *at = '}';
        sink.Advance(at + 1);
    }
    else if constexpr (IsPairOf<T>)
    {
        sink.Put(std::string_view("{\"Key\":"));
        SinkWrite(sink, value.first);
        sink.Put(std::string_view(",\"Value\":"));
        SinkWrite(sink, value.second);
        sink.Put('}');
    }
    else if constexpr (IsSinkRecord<T>)
    {
        RecordSinkWriter<T>::Write(sink, value);
    }
    else
    {
        PutThroughWriter(sink, value, false);
    }
}
} // namespace Detail

// Writes the value's compact JSON text under the declared names.
template <typename T>
void WriteJson(JsonSink& sink, const T& value)
{
    Detail::SinkWrite(sink, value);
}

} // namespace Platform::Text
