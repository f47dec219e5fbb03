#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Platform
{

template <typename T>
class Nullable;

// Starts a Nullable with a new value of its type (an empty list, map or text, a newly
// constructed record) rather than null: `Nullable<std::vector<int>> Ids = EmptyValue;`.
struct EmptyValueTag
{
    explicit constexpr EmptyValueTag() = default;
};
inline constexpr EmptyValueTag EmptyValue{};

namespace Detail
{
template <typename T>
inline constexpr bool IsNullable = false;
template <typename T>
inline constexpr bool IsNullable<Nullable<T>> = true;

// What a Nullable takes as a value: anything but another Nullable and the two null-or-empty tags.
template <typename U>
concept NullableValueArgument = !IsNullable<std::remove_cvref_t<U>> &&
                                !std::is_same_v<std::remove_cvref_t<U>, std::nullopt_t> &&
                                !std::is_same_v<std::remove_cvref_t<U>, EmptyValueTag>;
} // namespace Detail

// A member of a reference kind as the server's records hold one (a text, a list, a map, a nested
// record): it has a value or is null, and null is distinct from empty. It reads as `const T&`
// everywhere, a null one as an empty `T{}`, so code that does not care about null needs no test;
// code that does asks `IsNull()`. Writing a value makes it non-null; `SetNull()` and assigning
// `std::nullopt` make it null again. A new `Nullable` is null, as a record's member without a
// default starts.
//
//     Nullable<std::string> Name;           // null
//     Nullable<std::vector<int>> Ids = EmptyValue; // an empty list
//     item.Name = "Skirt";
//     for (int id : item.Ids) ...;          // a null list reads as empty
//     item.Ids.Edit().push_back(4);         // changed in place (a null list becomes empty first)
//
// Equality: two are equal when both are null, or neither is and the values are equal; a null
// never equals a plain value (not even an empty one), a non-null one equals a value equal to
// its own.
template <typename T>
class Nullable
{
    static_assert(!std::is_reference_v<T> && !Detail::IsNullable<T>, "Nullable holds a plain value");

public:
    using ValueType = T;

    Nullable() = default;
    Nullable(std::nullopt_t) {}
    Nullable(EmptyValueTag) : _hasValue(true) {}
    // A braced list of elements, as T takes one: `Nullable<std::vector<int>> Ids = {1, 2}`.
    template <typename E>
        requires std::is_constructible_v<T, std::initializer_list<E>>
    Nullable(std::initializer_list<E> elements) : _value(elements), _hasValue(true)
    {
    }
    Nullable(const T& value) : _value(value), _hasValue(true) {}
    Nullable(T&& value) : _value(std::move(value)), _hasValue(true) {}
    template <typename U>
        requires Detail::NullableValueArgument<U> && (!std::is_same_v<std::remove_cvref_t<U>, T>) &&
                 std::is_convertible_v<U &&, T>
    Nullable(U&& value) : _value(std::forward<U>(value)), _hasValue(true)
    {
    }

    Nullable& operator=(std::nullopt_t)
    {
        SetNull();
        return *this;
    }
    // Values of T, braced lists (`Ids = {1, 2}`) and whatever T takes. As with std::optional,
    // `x = {}` makes it null.
    template <typename U = T>
        requires Detail::NullableValueArgument<U> && std::is_assignable_v<T&, U &&>
    Nullable& operator=(U&& value)
    {
        _value = std::forward<U>(value);
        _hasValue = true;
        return *this;
    }

    bool IsNull() const { return !_hasValue; }
    void SetNull()
    {
        _value = T();
        _hasValue = false;
    }

    // The value; an empty one while null.
    const T& Get() const { return _value; }
    operator const T&() const { return _value; }
    // A text also reads as a view of itself.
    template <typename C, typename Traits>
        requires requires(const T& value) { std::basic_string_view<C, Traits>(value); }
    operator std::basic_string_view<C, Traits>() const
    {
        return std::basic_string_view<C, Traits>(_value);
    }
    const T& operator*() const { return _value; }
    const T* operator->() const { return &_value; }

    // The value for changing in place; a null one becomes an empty value first.
    T& Edit()
    {
        _hasValue = true;
        return _value;
    }

    // The value, or none while null.
    std::optional<T> ToOptional() const { return _hasValue ? std::optional<T>(_value) : std::nullopt; }

    // A list or a text reads as its (empty while null) contents.
    auto begin() const
        requires requires(const T& value) { value.begin(); }
    {
        return _value.begin();
    }
    auto end() const
        requires requires(const T& value) { value.end(); }
    {
        return _value.end();
    }
    auto size() const
        requires requires(const T& value) { value.size(); }
    {
        return _value.size();
    }
    bool empty() const
        requires requires(const T& value) { value.empty(); }
    {
        return _value.empty();
    }
    decltype(auto) operator[](std::size_t index) const
        requires requires(const T& value) { value[index]; }
    {
        return _value[index];
    }

    friend bool operator==(const Nullable& a, const Nullable& b)
    {
        return a._hasValue == b._hasValue && (!a._hasValue || a._value == b._value);
    }
    template <typename U>
        requires Detail::NullableValueArgument<U> && requires(const T& t, const U& u) { t == u; }
    friend bool operator==(const Nullable& a, const U& b)
    {
        return a._hasValue && a._value == b;
    }
    friend bool operator==(const Nullable& a, std::nullopt_t) { return !a._hasValue; }

private:
    T _value{};
    bool _hasValue = false;
};

} // namespace Platform
