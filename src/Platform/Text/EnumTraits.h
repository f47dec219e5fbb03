#pragma once

// The member table of an enumeration: each member's value and its name as the system spells it
// ("iOS", "ZUDA"), and whether the enumeration is a set of flags. The JSON layer uses it for
// enumeration keys of maps and for values written by name, the formatter for the runtime's
// `ToString` of an enumeration ("iOS, Android" for flags).
//
// An enumeration declares its table next to itself, one line per member, with a function
// `EnumMembers` that argument-dependent lookup finds (a `friend` inside a class for a nested
// enumeration):
//
//     enum class DeviceType { Undefined = 0, Tool = 1, iOS = 2 };
//     constexpr auto EnumMembers(DeviceType)
//     {
//         using enum DeviceType;
//         return Platform::Text::Enumeration<DeviceType>({
//             {Undefined, "Undefined"},
//             {Tool, "Tool"},
//             {iOS, "iOS"},
//         });
//     }
//
// An enumeration without a table still travels as its number; it has no names to give.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Platform::Text
{

template <typename E>
struct EnumMember
{
    E Value;
    std::string_view Name;
};

enum class EnumKind
{
    Plain,
    Flags,
};

template <typename E, size_t N>
struct EnumTable
{
    std::array<EnumMember<E>, N> Members;
    EnumKind Kind = EnumKind::Plain;
};

template <typename E, size_t N>
constexpr EnumTable<E, N> Enumeration(const EnumMember<E> (&members)[N])
{
    static_assert(std::is_enum_v<E>, "Enumeration<E> takes an enumeration type");
    EnumTable<E, N> table{};
    for (size_t i = 0; i < N; ++i)
        table.Members[i] = members[i];
    return table;
}

// A set of flags: its text joins the names of the set members with ", ".
template <typename E, size_t N>
constexpr EnumTable<E, N> FlagsEnumeration(const EnumMember<E> (&members)[N])
{
    EnumTable<E, N> table = Enumeration<E, N>(members);
    table.Kind = EnumKind::Flags;
    return table;
}

template <typename E>
concept HasEnumMembers = std::is_enum_v<E> && requires { EnumMembers(E{}); };

// The table as the non-template code sees it: values widened to 64 bits (sign-extended for
// signed enumerations), in declared order.
struct EnumDescriptor
{
    struct Entry
    {
        uint64_t Bits;
        std::string_view Name;
    };
    std::vector<Entry> Entries;
    bool Flags = false;
    bool Signed = false;
    // Width of the underlying type in bytes, for range checks of parsed numbers.
    int Size = 4;

    // The exact member's name, or none.
    std::optional<std::string_view> NameOf(uint64_t bits) const;
    // The runtime's ToString: the member's name; for flags the names of the set members in
    // ascending value order joined by ", "; the number when no name fits.
    std::string ToString(uint64_t bits) const;
    // The flags text whatever the enumeration's kind (the "F" format).
    std::string FlagsText(uint64_t bits) const;
    // A name, a ", "-separated list of names (OR-ed together), or a number in the underlying
    // range; names match without regard to case when `ignoreCase` is set.
    std::optional<uint64_t> Parse(std::string_view text, bool ignoreCase = true) const;
    // The number in decimal, sign included.
    std::string NumberText(uint64_t bits) const;
};

namespace Detail
{
template <typename E>
uint64_t EnumBits(E value)
{
    using U = std::underlying_type_t<E>;
    if constexpr (std::is_signed_v<U>)
        return static_cast<uint64_t>(static_cast<int64_t>(static_cast<U>(value)));
    else
        return static_cast<uint64_t>(static_cast<U>(value));
}

template <typename E>
EnumDescriptor MakeEnumDescriptor()
{
    using U = std::underlying_type_t<E>;
    EnumDescriptor descriptor;
    descriptor.Signed = std::is_signed_v<U>;
    descriptor.Size = static_cast<int>(sizeof(U));
    if constexpr (HasEnumMembers<E>)
    {
        constexpr auto table = EnumMembers(E{});
        descriptor.Flags = table.Kind == EnumKind::Flags;
        descriptor.Entries.reserve(table.Members.size());
        for (const auto& member : table.Members)
            descriptor.Entries.push_back({EnumBits(member.Value), member.Name});
    }
    return descriptor;
}
} // namespace Detail

// The descriptor of E, built once.
template <typename E>
const EnumDescriptor& DescribeEnum()
{
    static_assert(std::is_enum_v<E>, "DescribeEnum<E> takes an enumeration type");
    static const EnumDescriptor descriptor = Detail::MakeEnumDescriptor<E>();
    return descriptor;
}

// The runtime's ToString of an enumeration value ("Coin", "iOS, Android", "7").
template <typename E>
std::string EnumToString(E value)
{
    return DescribeEnum<E>().ToString(Detail::EnumBits(value));
}

// The member's own name, or none for a value that has no member.
template <typename E>
std::optional<std::string_view> EnumName(E value)
{
    return DescribeEnum<E>().NameOf(Detail::EnumBits(value));
}

template <typename E>
std::optional<E> EnumTryParse(std::string_view text, bool ignoreCase = true)
{
    auto bits = DescribeEnum<E>().Parse(text, ignoreCase);
    if (!bits)
        return std::nullopt;
    return static_cast<E>(static_cast<std::underlying_type_t<E>>(*bits));
}

} // namespace Platform::Text
