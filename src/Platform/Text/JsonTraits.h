#pragma once

// How each type reads and writes itself: `JsonTraits<T>` with
//     static void Write(JsonWriter&, const T&);
// and for reading either
//     static void Read(JsonReader&, T&);   (into a value that holds its defaults)
// or, for a type that cannot be made empty first,
//     static T Create(JsonReader&);
//
// Provided: bool; integers of every width (range-checked on reading); float and double; Decimal;
// std::string; Guid; DateTime, DateTimeOffset, TimeSpan; byte arrays (std::vector<uint8_t>) as
// Base64; enumerations (numbers, or names where the writer is told so; an unknown number is kept,
// so that a new server value never fails a reply); std::optional, std::shared_ptr and Nullable
// (null when empty, or null); std::vector (arrays); OrderedMap with text, integer, enumeration or GUID keys (objects,
// in the map's order; an enumeration key that is neither a member's name nor a number is passed
// over, value and all, as an unknown member of a record is); std::pair as {"Key":..,"Value":..}; records (a JsonMembers list, see
// JsonRecord.h); JsonValue (JsonValue.h). A non-optional value that arrives null is an error of
// the value's record, never a default.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Platform/Core/DateTime.h"
#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Text/EnumTraits.h"
#include "Platform/Text/JsonReader.h"
#include "Platform/Text/JsonRecord.h"
#include "Platform/Text/JsonWriter.h"
#include "Platform/Text/OrderedMap.h"

namespace Platform::Text
{

namespace Detail
{
template <typename T>
inline constexpr bool AlwaysFalse = false;

template <typename T>
concept IsRecord = requires { T::JsonMembers().List; };

template <typename T>
concept IsPlainInteger = std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
                         !std::is_same_v<T, wchar_t> && !std::is_same_v<T, char8_t> &&
                         !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t>;
} // namespace Detail

template <typename T, typename Enable = void>
struct JsonTraits
{
    static_assert(Detail::AlwaysFalse<T>,
                  "This type has no JSON form. A record lists its members in a static constexpr "
                  "JsonMembers() (see Platform/Text/JsonRecord.h); an enumeration travels as its number "
                  "(EnumMembers gives it names); any other type specialises Platform::Text::JsonTraits<T>.");
};

namespace Detail
{
template <typename T>
concept HasCreate = requires(JsonReader& reader) {
    { JsonTraits<T>::Create(reader) } -> std::same_as<T>;
};
} // namespace Detail

// Writes any value that has JSON traits.
template <typename T>
void WriteJson(JsonWriter& writer, const T& value)
{
    JsonTraits<T>::Write(writer, value);
}

// Reads into a value, which keeps what the text does not say (the members a record lacks).
template <typename T>
void ReadJsonInto(JsonReader& reader, T& value)
{
    if constexpr (Detail::HasCreate<T>)
        value = JsonTraits<T>::Create(reader);
    else
        JsonTraits<T>::Read(reader, value);
}

// Reads a new value.
template <typename T>
T ReadJson(JsonReader& reader)
{
    if constexpr (Detail::HasCreate<T>)
    {
        return JsonTraits<T>::Create(reader);
    }
    else
    {
        T value{};
        JsonTraits<T>::Read(reader, value);
        return value;
    }
}

// ---- Scalars -------------------------------------------------------------------------------

template <>
struct JsonTraits<bool>
{
    static void Write(JsonWriter& writer, bool value) { writer.Bool(value); }
    static void Read(JsonReader& reader, bool& value) { value = reader.ReadBool(); }
};

template <typename T>
struct JsonTraits<T, std::enable_if_t<Detail::IsPlainInteger<T>>>
{
    static void Write(JsonWriter& writer, T value)
    {
        if constexpr (std::is_signed_v<T>)
            writer.Int64(value);
        else
            writer.UInt64(value);
    }
    [[gnu::always_inline]] static void Read(JsonReader& reader, T& value)
    {
        if constexpr (std::is_signed_v<T>)
            value = static_cast<T>(reader.ReadInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        else
            value = static_cast<T>(reader.ReadUnsigned(std::numeric_limits<T>::max()));
    }
};

template <>
struct JsonTraits<double>
{
    static void Write(JsonWriter& writer, double value) { writer.Double(value); }
    static void Read(JsonReader& reader, double& value) { value = reader.ReadDouble(); }
};

template <>
struct JsonTraits<float>
{
    static void Write(JsonWriter& writer, float value) { writer.Float(value); }
    static void Read(JsonReader& reader, float& value) { value = reader.ReadFloat(); }
};

template <>
struct JsonTraits<Decimal>
{
    static void Write(JsonWriter& writer, const Decimal& value) { writer.Number(value); }
    static void Read(JsonReader& reader, Decimal& value) { value = reader.ReadDecimal(); }
};

template <>
struct JsonTraits<std::string>
{
    static void Write(JsonWriter& writer, const std::string& value) { writer.String(value); }
    static void Read(JsonReader& reader, std::string& value) { reader.ReadText(value); }
};

template <>
struct JsonTraits<Guid>
{
    static void Write(JsonWriter& writer, const Guid& value);
    static void Read(JsonReader& reader, Guid& value) { value = reader.ReadGuid(); }
};

template <>
struct JsonTraits<DateTime>
{
    static void Write(JsonWriter& writer, const DateTime& value);
    static void Read(JsonReader& reader, DateTime& value) { value = reader.ReadDateTime(); }
};

template <>
struct JsonTraits<DateTimeOffset>
{
    static void Write(JsonWriter& writer, const DateTimeOffset& value);
    static void Read(JsonReader& reader, DateTimeOffset& value) { value = reader.ReadDateTimeOffset(); }
};

template <>
struct JsonTraits<TimeSpan>
{
    static void Write(JsonWriter& writer, const TimeSpan& value);
    static void Read(JsonReader& reader, TimeSpan& value) { value = reader.ReadTimeSpan(); }
};

// Byte arrays travel as Base64 text.
template <>
struct JsonTraits<std::vector<uint8_t>>
{
    static void Write(JsonWriter& writer, const std::vector<uint8_t>& value) { writer.Bytes(value); }
    static void Read(JsonReader& reader, std::vector<uint8_t>& value) { value = reader.ReadBytes(); }
};

// ---- Enumerations --------------------------------------------------------------------------

namespace Detail
{
// Writes the name(s) when asked and there are names for the value, the number otherwise.
void WriteEnum(JsonWriter& writer, const EnumDescriptor& descriptor, uint64_t bits);
uint64_t ReadEnum(JsonReader& reader, const EnumDescriptor& descriptor);
} // namespace Detail

template <typename E>
struct JsonTraits<E, std::enable_if_t<std::is_enum_v<E>>>
{
    static void Write(JsonWriter& writer, E value)
    {
        Detail::WriteEnum(writer, DescribeEnum<E>(), Detail::EnumBits(value));
    }
    static void Read(JsonReader& reader, E& value)
    {
        value = static_cast<E>(static_cast<std::underlying_type_t<E>>(Detail::ReadEnum(reader, DescribeEnum<E>())));
    }
};

// ---- Wrappers and containers ---------------------------------------------------------------

template <typename T>
struct JsonTraits<std::optional<T>>
{
    static void Write(JsonWriter& writer, const std::optional<T>& value)
    {
        if (value)
            WriteJson(writer, *value);
        else
            writer.Null();
    }
    static void Read(JsonReader& reader, std::optional<T>& value)
    {
        if (reader.TryReadNull())
            value.reset();
        else if constexpr (Detail::HasCreate<T>)
            value = JsonTraits<T>::Create(reader);
        else
        {
            // Read where it is kept rather than moved in.
            JsonTraits<T>::Read(reader, value.emplace());
        }
    }
};

// A reference member of a record: null stays null and is written back as null; a value reads as
// T does, into the member's own value (a null one starts empty).
template <typename T>
struct JsonTraits<Nullable<T>>
{
    static void Write(JsonWriter& writer, const Nullable<T>& value)
    {
        if (value.IsNull())
            writer.Null();
        else
            WriteJson(writer, value.Get());
    }
    static void Read(JsonReader& reader, Nullable<T>& value)
    {
        if (reader.TryReadNull())
            value.SetNull();
        else
            ReadJsonInto(reader, value.Edit());
    }
};

template <typename T>
struct JsonTraits<std::shared_ptr<T>>
{
    static void Write(JsonWriter& writer, const std::shared_ptr<T>& value)
    {
        if (value)
            WriteJson(writer, *value);
        else
            writer.Null();
    }
    static void Read(JsonReader& reader, std::shared_ptr<T>& value)
    {
        if (reader.TryReadNull())
            value.reset();
        else if constexpr (Detail::HasCreate<T>)
            value = std::make_shared<T>(JsonTraits<T>::Create(reader));
        else
        {
            auto made = std::make_shared<T>();
            JsonTraits<T>::Read(reader, *made);
            value = std::move(made);
        }
    }
};

template <typename T>
struct JsonTraits<std::vector<T>, std::enable_if_t<!std::is_same_v<T, uint8_t>>>
{
    static void Write(JsonWriter& writer, const std::vector<T>& value)
    {
        writer.BeginArray();
        for (const auto& element : value)
            WriteJson(writer, element);
        writer.EndArray();
    }
    static void Read(JsonReader& reader, std::vector<T>& value)
    {
        value.clear();
        reader.BeginArray();
        while (reader.NextElement())
        {
            if constexpr (std::is_same_v<T, bool> || Detail::HasCreate<T>)
                value.push_back(ReadJson<T>(reader));
            else
                JsonTraits<T>::Read(reader, value.emplace_back());
        }
    }
};

// The text of a map key and back.
template <typename K, typename Enable = void>
struct JsonKeyTraits
{
    static_assert(Detail::AlwaysFalse<K>, "Map keys are texts, integers, enumerations or GUIDs");
};

template <>
struct JsonKeyTraits<std::string>
{
    // Text keys the client writes follow the dialect (camel case on the hub); keys read are kept
    // exactly as received.
    static void Write(JsonWriter& writer, const std::string& key) { writer.MapKey(key); }
    static std::string Read(JsonReader&, std::string_view text) { return std::string(text); }
};

namespace Detail
{
int64_t ReadIntegerKey(JsonReader& reader, std::string_view text, int64_t min, int64_t max);
uint64_t ReadUnsignedKey(JsonReader& reader, std::string_view text, uint64_t max);
void WriteEnumKey(JsonWriter& writer, const EnumDescriptor& descriptor, uint64_t bits);
uint64_t ReadEnumKey(JsonReader& reader, const EnumDescriptor& descriptor, std::string_view text);
Guid ReadGuidKey(JsonReader& reader, std::string_view text);
} // namespace Detail

template <typename K>
struct JsonKeyTraits<K, std::enable_if_t<Detail::IsPlainInteger<K>>>
{
    static void Write(JsonWriter& writer, K key) { writer.Key(std::to_string(key)); }
    static K Read(JsonReader& reader, std::string_view text)
    {
        if constexpr (std::is_signed_v<K>)
            return static_cast<K>(
                Detail::ReadIntegerKey(reader, text, std::numeric_limits<K>::min(), std::numeric_limits<K>::max()));
        else
            return static_cast<K>(Detail::ReadUnsignedKey(reader, text, std::numeric_limits<K>::max()));
    }
};

template <typename K>
struct JsonKeyTraits<K, std::enable_if_t<std::is_enum_v<K>>>
{
    static void Write(JsonWriter& writer, K key) { Detail::WriteEnumKey(writer, DescribeEnum<K>(), Detail::EnumBits(key)); }
    static K Read(JsonReader& reader, std::string_view text)
    {
        return static_cast<K>(static_cast<std::underlying_type_t<K>>(Detail::ReadEnumKey(reader, DescribeEnum<K>(), text)));
    }
    // None for a name the enumeration does not have (a number without a member is a key).
    static std::optional<K> TryRead(std::string_view text)
    {
        auto bits = DescribeEnum<K>().Parse(text);
        if (!bits)
            return std::nullopt;
        return static_cast<K>(static_cast<std::underlying_type_t<K>>(*bits));
    }
};

template <>
struct JsonKeyTraits<Guid>
{
    static void Write(JsonWriter& writer, const Guid& key) { writer.Key(key.ToString()); }
    static Guid Read(JsonReader& reader, std::string_view text) { return Detail::ReadGuidKey(reader, text); }
};

template <typename K, typename V>
struct JsonTraits<OrderedMap<K, V>>
{
    static void Write(JsonWriter& writer, const OrderedMap<K, V>& value)
    {
        writer.BeginObject();
        for (const auto& [key, item] : value)
        {
            JsonKeyTraits<K>::Write(writer, key);
            WriteJson(writer, item);
        }
        writer.EndObject();
    }
    static void Read(JsonReader& reader, OrderedMap<K, V>& value)
    {
        value.Clear();
        reader.BeginObject();
        std::string_view name;
        bool first = true;
        while (reader.NextMember(name))
        {
            // Room for a few entries at once: most maps read are small, and growing one entry
            // at a time would allocate again at the second, third and fifth.
            if (first)
                value.Reserve(4);
            first = false;
            if constexpr (std::is_enum_v<K>)
            {
                // A key the server added since is passed over, as an unknown member of a record is.
                auto key = JsonKeyTraits<K>::TryRead(name);
                if (!key)
                {
                    reader.Skip();
                    continue;
                }
                value.Set(*key, ReadJson<V>(reader));
            }
            else if constexpr (std::is_same_v<K, std::string> && !Detail::HasCreate<V>)
            {
                // Read where the entry is kept: its key made once from the name, its value in place.
                JsonTraits<V>::Read(reader, value.SetDefault(name));
            }
            else
            {
                K key = JsonKeyTraits<K>::Read(reader, name);
                value.Set(std::move(key), ReadJson<V>(reader));
            }
        }
    }
};

template <typename K, typename V, typename... Rest>
struct JsonTraits<std::map<K, V, Rest...>>
{
    static_assert(Detail::AlwaysFalse<K>, "A sorted map would reorder the server's entries and break checksums: "
                                          "wire maps are Platform::Text::OrderedMap");
};

template <typename K, typename V, typename... Rest>
struct JsonTraits<std::unordered_map<K, V, Rest...>>
{
    static_assert(Detail::AlwaysFalse<K>, "An unordered map loses the server's order and breaks checksums: "
                                          "wire maps are Platform::Text::OrderedMap");
};

namespace Detail
{
// Which of "Key" and "Value" a member name is (0, 1, or -1 for neither).
int KeyValueMember(std::string_view name);
} // namespace Detail

// A key-value pair as the runtime writes one: {"Key":..,"Value":..}.
template <typename K, typename V>
struct JsonTraits<std::pair<K, V>>
{
    static void Write(JsonWriter& writer, const std::pair<K, V>& value)
    {
        // The names as Name writes them in each dialect, quoted once here.
        const bool camel = writer.Options().Names == JsonNames::CamelCase;
        writer.BeginObject();
        writer.QuotedKey(camel ? "\"key\":" : "\"Key\":");
        WriteJson(writer, value.first);
        writer.QuotedKey(camel ? "\"value\":" : "\"Value\":");
        WriteJson(writer, value.second);
        writer.EndObject();
    }
    static void Read(JsonReader& reader, std::pair<K, V>& value)
    {
        if constexpr (Detail::IsPlainInteger<K> && Detail::IsPlainInteger<V> && std::is_signed_v<K> &&
                      std::is_signed_v<V>)
        {
            // Two integers in the usual form, read in one step.
            int64_t first = 0;
            int64_t second = 0;
            if (reader.TryReadIntegerPair("Key", std::numeric_limits<K>::min(), std::numeric_limits<K>::max(), first,
                                          "Value", std::numeric_limits<V>::min(), std::numeric_limits<V>::max(),
                                          second))
            {
                value.first = static_cast<K>(first);
                value.second = static_cast<V>(second);
                return;
            }
        }
        reader.BeginObject();
        std::string_view name;
        // "Key" usually comes first, then "Value".
        static constexpr std::string_view Expected[] = {"Key", "Value", ""};
        int next = 0;
        for (;;)
        {
            const JsonMemberMatch match = reader.NextMember(name, Expected[next]);
            if (match == JsonMemberMatch::End)
                return;
            const int which = match == JsonMemberMatch::Expected ? next : Detail::KeyValueMember(name);
            switch (which)
            {
            case 0: ReadJsonInto(reader, value.first); break;
            case 1: ReadJsonInto(reader, value.second); break;
            default: reader.Skip(); continue;
            }
            next = which + 1;
        }
    }
};

// ---- Records -------------------------------------------------------------------------------

namespace Detail
{
// The names of a record's members, prepared once per record: the quoted keys of both dialects
// and a case-insensitive lookup that tries the member after the previous one first (members
// usually arrive in declared order).
class RecordNames
{
public:
    RecordNames(const std::string_view* names, size_t count);

    // The quoted key with its colon, or empty when the key needs escaping by the writer.
    std::string_view QuotedKey(size_t index, JsonNames names) const
    {
        const Entry& entry = _entries[index];
        return names == JsonNames::CamelCase ? entry.CamelKey : entry.DeclaredKey;
    }
    std::string_view NameOf(size_t index, JsonNames names) const
    {
        const Entry& entry = _entries[index];
        return names == JsonNames::CamelCase ? std::string_view(entry.Camel) : entry.Declared;
    }
    bool IsAscii(size_t index) const { return _entries[index].Ascii; }

    // The member matching `name`, or -1.
    int Find(std::string_view name, size_t hint) const;

private:
    struct Entry
    {
        std::string_view Declared;
        std::string Camel;
        std::string DeclaredKey;
        std::string CamelKey;
        bool Ascii;
    };
    std::vector<Entry> _entries;
};

template <typename Tuple, size_t... I>
constexpr auto MemberNames(const Tuple& members, std::index_sequence<I...>)
{
    return std::array<std::string_view, sizeof...(I)>{std::get<I>(members).Name...};
}

constexpr bool SameNameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
    {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] + 32) : a[i];
        char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] + 32) : b[i];
        if (x != y)
            return false;
    }
    return true;
}

template <size_t N>
constexpr bool NamesHoldNoBackslash(const std::array<std::string_view, N>& names)
{
    for (std::string_view name : names)
        for (char c : name)
            if (c == '\\')
                return false;
    return true;
}

template <size_t N>
constexpr bool NamesAreDistinct(const std::array<std::string_view, N>& names)
{
    for (size_t i = 0; i < N; ++i)
        for (size_t j = i + 1; j < N; ++j)
            if (SameNameIgnoringCase(names[i], names[j]))
                return false;
    return true;
}

template <typename D>
constexpr bool IsConstructorBound(const D& member)
{
    return member.Kind == Json::MemberKind::ReadOnly;
}

// Turns the failure in flight of a record's constructor into an error of the record just read
// (the reader's place is still that record's).
[[noreturn]] void FailConstruction(const JsonReader& reader);

// Keeps the writer's enumeration style for one member and puts it back after.
class EnumStyleScope
{
public:
    EnumStyleScope(JsonWriter& writer, bool byName) : _writer(writer), _saved(writer.EnumsByName())
    {
        writer.SetEnumsByName(byName);
    }
    ~EnumStyleScope() { _writer.SetEnumsByName(_saved); }
    EnumStyleScope(const EnumStyleScope&) = delete;
    EnumStyleScope& operator=(const EnumStyleScope&) = delete;

private:
    JsonWriter& _writer;
    bool _saved;
};

template <typename T>
class RecordTraits
{
    static constexpr auto MembersList = Json::Detail::FlattenAll(T::JsonMembers());
    using MembersTuple = std::remove_const_t<decltype(MembersList)>;
    static constexpr size_t Count = std::tuple_size_v<MembersTuple>;
    static constexpr std::array<std::string_view, Count> Names = MemberNames(MembersList, std::make_index_sequence<Count>{});

    static_assert(NamesAreDistinct(Names), "Two members of this record have the same JSON name (letter case aside)");
    // (The reader compares the next declared name with the text's bytes as they stand.)
    static_assert(NamesHoldNoBackslash(Names), "A member's JSON name holds a backslash");

    template <size_t I>
    using MemberAt = std::tuple_element_t<I, MembersTuple>;

    template <size_t... I>
    static constexpr size_t CountConstructorBound(std::index_sequence<I...>)
    {
        return (size_t{0} + ... + (IsConstructorBound(std::get<I>(MembersList)) ? 1 : 0));
    }
    static constexpr size_t ConstructorCount = CountConstructorBound(std::make_index_sequence<Count>{});

    static const RecordNames& NameTable()
    {
        static const RecordNames table(Names.data(), Count);
        return table;
    }

    template <size_t I>
    static void WriteMemberValue(JsonWriter& writer, const T& value)
    {
        constexpr auto member = std::get<I>(MembersList);
        if constexpr (MemberAt<I>::IsGetter)
            WriteJson(writer, (value.*(member.Pointer))());
        else
            WriteJson(writer, value.*(member.Pointer));
    }

    template <size_t I>
    static void WriteMember(JsonWriter& writer, const T& value, const RecordNames& names, JsonNames dialect,
                            bool defaultEscaping)
    {
        constexpr auto member = std::get<I>(MembersList);
        static_assert(std::is_base_of_v<typename MemberAt<I>::Class, T>,
                      "A member of the list belongs to another record (Inherit<Base>() takes a base's members)");
        if constexpr ((member.Flags & Json::NotWritten) != 0)
        {
            return;
        }
        else
        {
            if (defaultEscaping || names.IsAscii(I))
                writer.QuotedKey(names.QuotedKey(I, dialect));
            else
                writer.Key(names.NameOf(I, dialect));
            // Inside a record the style is by number (Write sets it, and each member that
            // changes it puts it back), so only a member that writes by name changes it.
            if constexpr ((member.Flags & Json::ByName) != 0)
            {
                EnumStyleScope style(writer, true);
                WriteMemberValue<I>(writer, value);
            }
            else
            {
                WriteMemberValue<I>(writer, value);
            }
        }
    }

    template <size_t... I>
    static void WriteMembers(JsonWriter& writer, const T& value, std::index_sequence<I...>)
    {
        const RecordNames& names = NameTable();
        // (Unused by a record without members.)
        [[maybe_unused]] const JsonNames dialect = writer.Options().Names;
        [[maybe_unused]] const bool defaultEscaping = writer.Options().Escaping == JsonEscaping::Default;
        (WriteMember<I>(writer, value, names, dialect, defaultEscaping), ...);
    }

    // ---- Records built in place (no constructor-bound members).

    using InPlaceReader = void (*)(JsonReader&, T&);

    template <size_t I>
    static void ReadMemberInPlace(JsonReader& reader, T& value)
    {
        constexpr auto member = std::get<I>(MembersList);
        if constexpr (member.Kind == Json::MemberKind::Field)
            ReadJsonInto(reader, value.*(member.Pointer));
        else
            reader.Skip();
    }

    template <size_t... I>
    static constexpr std::array<InPlaceReader, Count> InPlaceReaders(std::index_sequence<I...>)
    {
        return {&ReadMemberInPlace<I>...};
    }

    // ---- Records built by their constructor: every member is staged first.

    template <size_t I>
    static constexpr auto SlotOf()
    {
        constexpr auto member = std::get<I>(MembersList);
        using Type = typename MemberAt<I>::Type;
        if constexpr (member.Kind == Json::MemberKind::ReadOnly)
            return std::type_identity<Type>{};
        else if constexpr (member.Kind == Json::MemberKind::Field)
            return std::type_identity<std::optional<Type>>{};
        else
            return std::type_identity<std::tuple<>>{};
    }

    template <size_t... I>
    static auto StagingOf(std::index_sequence<I...>) -> std::tuple<typename decltype(SlotOf<I>())::type...>;
    using Staging = decltype(StagingOf(std::make_index_sequence<Count>{}));
    using StagedReader = void (*)(JsonReader&, Staging&);

    template <size_t I>
    static void ReadMemberStaged(JsonReader& reader, Staging& staging)
    {
        constexpr auto member = std::get<I>(MembersList);
        if constexpr (member.Kind == Json::MemberKind::ReadOnly)
            ReadJsonInto(reader, std::get<I>(staging));
        else if constexpr (member.Kind == Json::MemberKind::Field)
            std::get<I>(staging) = ReadJson<typename MemberAt<I>::Type>(reader);
        else
            reader.Skip();
    }

    template <size_t... I>
    static constexpr std::array<StagedReader, Count> StagedReaders(std::index_sequence<I...>)
    {
        return {&ReadMemberStaged<I>...};
    }

    template <size_t... I>
    static constexpr auto ConstructorIndices(std::index_sequence<I...>)
    {
        std::array<size_t, ConstructorCount> indices{};
        size_t next = 0;
        ((IsConstructorBound(std::get<I>(MembersList)) ? (indices[next++] = I, 0) : 0), ...);
        return indices;
    }
    static constexpr auto CtorIndices = ConstructorIndices(std::make_index_sequence<Count>{});

    template <size_t... J>
    static T Construct(Staging& staging, std::index_sequence<J...>)
    {
        static_assert(std::is_constructible_v<T, typename MemberAt<CtorIndices[J]>::Type&&...>,
                      "A record with ReadOnly members needs a constructor that takes them in list order");
        return T(std::move(std::get<CtorIndices[J]>(staging))...);
    }

    template <size_t I>
    static void AssignStaged(T& value, Staging& staging)
    {
        constexpr auto member = std::get<I>(MembersList);
        if constexpr (member.Kind == Json::MemberKind::Field)
        {
            if (auto& slot = std::get<I>(staging))
                value.*(member.Pointer) = std::move(*slot);
        }
    }

    template <size_t... I>
    static void AssignAll(T& value, Staging& staging, std::index_sequence<I...>)
    {
        (AssignStaged<I>(value, staging), ...);
    }

    // The declared name of that member, or empty past the last.
    static constexpr std::string_view DeclaredNameAt(size_t index)
    {
        if constexpr (Count == 0)
            return {};
        else
            return index < Count ? Names[index] : std::string_view();
    }

    // The reader of member I: in place, or into its staging slot.
    template <size_t I, typename Target>
    [[gnu::always_inline]] static void ReadMemberOf(JsonReader& reader, Target& target)
    {
        if constexpr (std::is_same_v<Target, T>)
            ReadMemberInPlace<I>(reader, target);
        else
            ReadMemberStaged<I>(reader, target);
    }

    // Member I when it comes next in declared order (spelt as declared, or camel case): read, and
    // true; otherwise false with the match as NextMember gave it (the member not read yet).
    template <size_t I, typename Target>
    [[gnu::always_inline]] static bool ReadInOrder(JsonReader& reader, Target& target, std::string_view& name,
                                                   JsonMemberMatch& match)
    {
        match = reader.NextMember(name, Names[I]);
        if (match != JsonMemberMatch::Expected) [[unlikely]]
            return false;
        ReadMemberOf<I>(reader, target);
        return true;
    }

    template <typename Table, typename Target, size_t... I>
    static void ReadMembers(JsonReader& reader, const Table& readers, Target& target, std::index_sequence<I...>)
    {
        reader.BeginObject();
        std::string_view name;
        JsonMemberMatch match = JsonMemberMatch::End;
        // Members usually arrive in declared order: each declared name is matched in turn, its
        // member read by its own code; from the first member out of order (or spelt otherwise),
        // or an early end, the loop below takes over.
        size_t next = Count;
        const bool inOrder = (... && (ReadInOrder<I>(reader, target, name, match) || (next = I, false)));
        // Otherwise next is the member expected where the order broke, and match what came instead.
        if (inOrder)
            match = reader.NextMember(name, DeclaredNameAt(Count));
        for (;;)
        {
            if (match == JsonMemberMatch::End)
                return;
            size_t index = next;
            if (match == JsonMemberMatch::Other)
            {
                const int found = NameTable().Find(name, next);
                if (found < 0)
                {
                    reader.Skip();
                    match = reader.NextMember(name, DeclaredNameAt(next));
                    continue;
                }
                index = static_cast<size_t>(found);
            }
            readers[index](reader, target);
            next = index + 1;
            match = reader.NextMember(name, DeclaredNameAt(next));
        }
    }

public:
    static constexpr bool BuiltByConstructor = ConstructorCount > 0;

    static void Write(JsonWriter& writer, const T& value)
    {
        // A member's enumeration style never reaches into the records it holds.
        EnumStyleScope style(writer, false);
        writer.BeginObject();
        WriteMembers(writer, value, std::make_index_sequence<Count>{});
        writer.EndObject();
    }

    static void ReadInPlace(JsonReader& reader, T& value)
    {
        static constexpr auto readers = InPlaceReaders(std::make_index_sequence<Count>{});
        ReadMembers(reader, readers, value, std::make_index_sequence<Count>{});
    }

    static T CreateByConstructor(JsonReader& reader)
    {
        static constexpr auto readers = StagedReaders(std::make_index_sequence<Count>{});
        Staging staging{};
        ReadMembers(reader, readers, staging, std::make_index_sequence<Count>{});
        try
        {
            T value = Construct(staging, std::make_index_sequence<ConstructorCount>{});
            AssignAll(value, staging, std::make_index_sequence<Count>{});
            return value;
        }
        catch (...)
        {
            FailConstruction(reader);
        }
    }
};

template <typename T, bool ByConstructor = RecordTraits<T>::BuiltByConstructor>
struct RecordJsonTraits
{
    static void Write(JsonWriter& writer, const T& value) { RecordTraits<T>::Write(writer, value); }
    static void Read(JsonReader& reader, T& value) { RecordTraits<T>::ReadInPlace(reader, value); }
};

template <typename T>
struct RecordJsonTraits<T, true>
{
    static void Write(JsonWriter& writer, const T& value) { RecordTraits<T>::Write(writer, value); }
    static T Create(JsonReader& reader) { return RecordTraits<T>::CreateByConstructor(reader); }
};
} // namespace Detail

template <typename T>
struct JsonTraits<T, std::enable_if_t<Detail::IsRecord<T>>> : Detail::RecordJsonTraits<T>
{
};

} // namespace Platform::Text
