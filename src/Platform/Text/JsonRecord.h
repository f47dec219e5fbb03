#pragma once

// The member list of a record for the JSON layer: one line per member, in declared order, with
// the member's declared name. The list drives both the writer (members in this order, every one
// written, nulls included) and the reader (names matched without regard to letter case, unknown
// members skipped, missing members left at the record's default). Both dialects follow from it:
// declared names for REST, storage, compressed values and checksums, camel case for the hub.
//
//     struct ResourceMeta
//     {
//         std::optional<std::string> Name;
//         int Version = 0;
//         DateTime LastUseDate;
//
//         static constexpr auto JsonMembers()
//         {
//             using namespace Platform::Text::Json;
//             return Members{
//                 Field("Name", &ResourceMeta::Name),
//                 Field("Version", &ResourceMeta::Version),
//                 Field("LastUseDate", &ResourceMeta::LastUseDate),
//             };
//         }
//     };
//
// The kinds of member:
//   Field(name, &T::m [, flags])      read and written;
//   ReadOnly(name, &T::m or getter)   set by the record's constructor, which takes every ReadOnly
//                                     member in list order (a missing one is passed its type's
//                                     empty value), and written from the field or getter;
//   Computed(name, getter)            written, never read;
//   Inherit<Base>()                   the base record's members at this place of the list (the
//                                     server's serializer writes a derived record's own members
//                                     first and its base's after them).
// Flags: NotWritten (read but left out of writing), ByName (enumeration values in this member
// are written by their member names rather than as numbers).
//
// The member's type says whether it may be null: std::optional, std::shared_ptr and
// Platform::Nullable (the server's texts, lists, maps and nested records, which it may send null
// whether or not it marks them) may; any other type must arrive with a value (a null there is an
// error of the record). A member the
// wire never carries stays out of the list. The name is the wire name: a record that fixes its
// own names ("access_token") writes them here. A member named like its own type
// (`Currency Currency`) spells the type qualified (`Shared::Currency Currency`), as C++ asks.
//
// This header is light on purpose: every record includes it; only code that reads or writes
// JSON includes Platform/Text/Json.h.

#include <cstdint>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Platform::Text::Json
{

// Member flags.
inline constexpr uint32_t NotWritten = 1;
inline constexpr uint32_t ByName = 2;

enum class MemberKind
{
    Field,
    ReadOnly,
    Computed,
};

// A data member: read and written through the pointer.
template <typename C, typename M>
struct DataMember
{
    using Class = C;
    using Type = M;
    static constexpr bool IsGetter = false;
    std::string_view Name;
    M C::*Pointer;
    uint32_t Flags;
    MemberKind Kind;
};

// A member seen through a getter: constructor-bound or computed.
template <typename C, typename R>
struct GetterMember
{
    using Class = C;
    using Type = std::remove_cvref_t<R>;
    using Getter = R (C::*)() const;
    static constexpr bool IsGetter = true;
    std::string_view Name;
    Getter Pointer;
    uint32_t Flags;
    MemberKind Kind;
};

template <typename C, typename M>
constexpr DataMember<C, M> Field(std::string_view name, M C::*member, uint32_t flags = 0)
{
    static_assert(!std::is_member_function_pointer_v<M C::*>,
                  "Field takes a data member; a getter is ReadOnly (set by the constructor) or Computed");
    return {name, member, flags, MemberKind::Field};
}

template <typename C, typename M>
constexpr DataMember<C, M> ReadOnly(std::string_view name, M C::*member, uint32_t flags = 0)
{
    return {name, member, flags, MemberKind::ReadOnly};
}

template <typename C, typename R>
constexpr GetterMember<C, R> ReadOnly(std::string_view name, R (C::*getter)() const, uint32_t flags = 0)
{
    return {name, getter, flags, MemberKind::ReadOnly};
}

template <typename C, typename R>
constexpr GetterMember<C, R> Computed(std::string_view name, R (C::*getter)() const, uint32_t flags = 0)
{
    return {name, getter, flags, MemberKind::Computed};
}

template <typename Base>
struct Inherited
{
};

template <typename Base>
constexpr Inherited<Base> Inherit()
{
    return {};
}

// The list itself. Written with braces and a trailing comma, the formatter keeps one member per
// line; parentheses work as well.
template <typename... Ds>
struct Members
{
    std::tuple<Ds...> List;

    constexpr Members(Ds... members) : List(members...) {}
};

template <typename... Ds>
Members(Ds...) -> Members<Ds...>;

namespace Detail
{
template <typename... Ds>
constexpr auto FlattenAll(const Members<Ds...>& members);

template <typename D>
constexpr auto Flatten(const D& member)
{
    return std::tuple<D>(member);
}

template <typename Base>
constexpr auto Flatten(Inherited<Base>)
{
    return FlattenAll(Base::JsonMembers());
}

template <typename... Ds, size_t... I>
constexpr auto FlattenAll(const Members<Ds...>& members, std::index_sequence<I...>)
{
    return std::tuple_cat(Flatten(std::get<I>(members.List))...);
}

// Every member of the list, the inherited ones spliced in, as one tuple.
template <typename... Ds>
constexpr auto FlattenAll(const Members<Ds...>& members)
{
    return FlattenAll(members, std::index_sequence_for<Ds...>{});
}
} // namespace Detail

} // namespace Platform::Text::Json
