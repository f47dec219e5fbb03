#pragma once

// Sample texts of any wire record, made from its member list: every member present (computed
// ones aside), each with a value of its own that no default holds. Reading such a text and
// writing it back must give every value back under its own name; that catches a member bound to
// the wrong field, a constructor that takes its values in another order and a name that one
// dialect spells differently from the other. Two further samples hold null in every other text,
// list, map or nested record member, at every depth (the odd ones, then the even ones), which
// must read and come back as null.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <type_traits>

#include "Platform/Text/CamelCase.h"
#include "Platform/Text/Json.h"

namespace Samples
{

// A type with a wire form of its own (not a record) gives its sample here.
template <typename T>
struct SampleOf;

// Which reference members a sample leaves null.
enum class Nulls
{
    None,
    Odd,
    Even,
};

class Generator
{
public:
    explicit Generator(Platform::Text::JsonNames names, Nulls nulls = Nulls::None)
        : _writer(_text, Platform::Text::JsonOptions{names, Platform::Text::JsonEscaping::Default}),
          _names(names), _nulls(nulls)
    {
    }

    const std::string& Text() const { return _text; }
    Platform::Text::JsonWriter& Writer() { return _writer; }
    int Next() { return _counter = _counter % 97 + 1; }

    // A member name in this sample's dialect.
    void Member(std::string_view declared)
    {
        if (_names == Platform::Text::JsonNames::CamelCase)
            _writer.Key(Platform::Text::ToCamelCase(declared));
        else
            _writer.Key(declared);
    }

    template <typename T>
    void Value();

private:
    template <typename K>
    void MapKey();

    std::string _text;
    Platform::Text::JsonWriter _writer;
    Platform::Text::JsonNames _names;
    Nulls _nulls;
    int _counter = 0;
    int _nullables = 0;
};

template <typename T>
struct IsOptional : std::false_type
{
};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type
{
    using Inner = T;
};
template <typename T>
struct IsNullable : std::false_type
{
};
template <typename T>
struct IsNullable<Platform::Nullable<T>> : std::true_type
{
    using Inner = T;
};
template <typename T>
struct IsSharedPtr : std::false_type
{
};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type
{
    using Inner = T;
};
template <typename T>
struct IsVector : std::false_type
{
};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type
{
    using Inner = T;
};
template <typename T>
struct IsMap : std::false_type
{
};
template <typename K, typename V>
struct IsMap<Platform::Text::OrderedMap<K, V>> : std::true_type
{
    using Key = K;
    using Mapped = V;
};
template <typename T>
struct IsPair : std::false_type
{
};
template <typename K, typename V>
struct IsPair<std::pair<K, V>> : std::true_type
{
    using First = K;
    using Second = V;
};

template <typename T>
concept HasSample = requires(Generator& generator)
{
    SampleOf<T>::Write(generator);
};

template <typename E>
uint64_t SampleEnumBits()
{
    const auto& descriptor = Platform::Text::DescribeEnum<E>();
    for (const auto& entry : descriptor.Entries)
        if (entry.Bits != 0)
            return entry.Bits;
    return descriptor.Entries.empty() ? 1 : descriptor.Entries.front().Bits;
}

template <typename K>
void Generator::MapKey()
{
    if constexpr (std::is_same_v<K, std::string>)
        _writer.Key("key" + std::to_string(Next())); // the same in both dialects
    else if constexpr (std::is_enum_v<K>)
        _writer.Name(*Platform::Text::DescribeEnum<K>().NameOf(SampleEnumBits<K>()));
    else
        _writer.Key(std::to_string(Next()));
}

template <typename T>
void Generator::Value()
{
    using namespace Platform;
    if constexpr (HasSample<T>)
        SampleOf<T>::Write(*this);
    else if constexpr (std::is_same_v<T, bool>)
        _writer.Bool(true);
    else if constexpr (std::is_enum_v<T>)
        _writer.UInt64(SampleEnumBits<T>());
    else if constexpr (std::is_integral_v<T>)
        _writer.Int64(Next());
    else if constexpr (std::is_floating_point_v<T>)
        _writer.Double(Next() + 0.5);
    else if constexpr (std::is_same_v<T, Decimal>)
        _writer.Number(Decimal::Parse(std::to_string(Next()) + ".25"));
    else if constexpr (std::is_same_v<T, std::string>)
        _writer.String("s" + std::to_string(Next()));
    else if constexpr (std::is_same_v<T, Guid>)
        _writer.GuidText(
            Guid::Parse("6f9619ff-8b86-d011-b42d-00c04fc964" + std::to_string(10 + Next() % 90)));
    else if constexpr (std::is_same_v<T, DateTimeOffset>)
        _writer.IsoDate(DateTimeOffset(2024, 1, Next() % 28 + 1, 3, 4, 5, TimeSpan(2, 0, 0)));
    else if constexpr (std::is_same_v<T, TimeSpan>)
        _writer.Duration(TimeSpan(1, 2, Next() % 60));
    else if constexpr (std::is_same_v<T, Text::JsonValue>)
        _writer.Int64(Next());
    else if constexpr (IsOptional<T>::value)
        Value<typename IsOptional<T>::Inner>();
    else if constexpr (IsSharedPtr<T>::value)
        Value<typename IsSharedPtr<T>::Inner>();
    else if constexpr (IsNullable<T>::value)
    {
        const bool odd = ++_nullables % 2 == 1;
        if (_nulls != Nulls::None && odd == (_nulls == Nulls::Odd))
            _writer.Null();
        else
            Value<typename IsNullable<T>::Inner>();
    }
    else if constexpr (std::is_same_v<T, std::vector<uint8_t>>)
        _writer.String("AQID");
    else if constexpr (IsVector<T>::value)
    {
        _writer.BeginArray();
        Value<typename IsVector<T>::Inner>();
        _writer.EndArray();
    }
    else if constexpr (IsMap<T>::value)
    {
        _writer.BeginObject();
        MapKey<typename IsMap<T>::Key>();
        Value<typename IsMap<T>::Mapped>();
        _writer.EndObject();
    }
    else if constexpr (IsPair<T>::value)
    {
        _writer.BeginObject();
        _writer.Name("Key");
        Value<typename IsPair<T>::First>();
        _writer.Name("Value");
        Value<typename IsPair<T>::Second>();
        _writer.EndObject();
    }
    else if constexpr (Platform::Text::Detail::IsRecord<T>)
    {
        _writer.BeginObject();
        constexpr auto members = Platform::Text::Json::Detail::FlattenAll(T::JsonMembers());
        std::apply(
            [this](const auto&... member)
            {
                [[maybe_unused]] auto one = [this](const auto& m)
                {
                    using Declared = std::remove_cvref_t<decltype(m)>;
                    if (m.Kind == Platform::Text::Json::MemberKind::Computed ||
                        (m.Flags & Platform::Text::Json::NotWritten))
                        return;
                    Member(m.Name);
                    Value<typename Declared::Type>();
                };
                (one(member), ...);
            },
            members);
        _writer.EndObject();
    }
    else
        static_assert(sizeof(T) == 0, "No sample for this type: give it a SampleOf");
}

// Every member of `expected` is in `actual` with the same value (arrays element by element).
inline void ExpectContains(const Platform::Text::JsonValue& expected,
                           const Platform::Text::JsonValue& actual,
                           const std::string& path = "$")
{
    using Kind = Platform::Text::JsonValue::Kind;
    if (expected.GetKind() == Kind::Object)
    {
        ASSERT_EQ(actual.GetKind(), Kind::Object) << path;
        for (const auto& [name, value] : expected.AsObject())
        {
            const Platform::Text::JsonValue* found = actual.Find(name);
            ASSERT_NE(found, nullptr) << path << "." << name << " is missing";
            ExpectContains(value, *found, path + "." + name);
        }
    }
    else if (expected.GetKind() == Kind::Array)
    {
        ASSERT_EQ(actual.GetKind(), Kind::Array) << path;
        ASSERT_EQ(actual.AsArray().size(), expected.AsArray().size()) << path;
        for (size_t i = 0; i < expected.AsArray().size(); ++i)
            ExpectContains(expected.AsArray()[i], actual.AsArray()[i], path + "[" + std::to_string(i) + "]");
    }
    else
        EXPECT_EQ(expected.ToJson(), actual.ToJson()) << path;
}

template <typename T>
std::string Sample(Platform::Text::JsonNames names, Nulls nulls = Nulls::None)
{
    Generator generator(names, nulls);
    generator.Value<T>();
    return generator.Text();
}

// Reads the samples of T in both dialects and writes them back: every value returns under its own
// name, every null as null, and a second round gives the same text.
template <typename T>
void ExpectRoundTrip()
{
    using namespace Platform::Text;
    for (Nulls nulls : {Nulls::None, Nulls::Odd, Nulls::Even})
        for (JsonNames names : {JsonNames::Declared, JsonNames::CamelCase})
        {
            SCOPED_TRACE(std::string(typeid(T).name()) +
                         (names == JsonNames::CamelCase ? " (camel case)" : " (declared)") +
                         (nulls == Nulls::None  ? ""
                          : nulls == Nulls::Odd ? ", odd members null"
                                                : ", even members null"));
            const JsonOptions options{names, JsonEscaping::Default};
            const std::string sample = Sample<T>(names, nulls);
            std::string first;
            ASSERT_NO_THROW(first = Json::Serialize(Json::Deserialize<T>(sample), options)) << sample;
            ExpectContains(JsonValue::Parse(sample), JsonValue::Parse(first));
            EXPECT_EQ(Json::Serialize(Json::Deserialize<T>(first), options), first);
        }
}

template <typename... Ts>
void ExpectRoundTrips()
{
    (ExpectRoundTrip<Ts>(), ...);
}

} // namespace Samples
