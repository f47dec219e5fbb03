#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <typeinfo>

#include "Platform/Core/DateTimeOffset.h"

namespace Drapo::Shared::Detail
{

// The hash code of the value records: their type first, then each member in declared order, so
// that equal records hash alike and records of different types rarely do.
class HashCode
{
public:
    explicit HashCode(const std::type_info& type) : _value(type.hash_code()) {}

    template <typename T>
    HashCode& Add(const T& value)
    {
        Mix(std::hash<T>{}(value));
        return *this;
    }

    template <typename T>
    HashCode& Add(const std::optional<T>& value)
    {
        Mix(value ? std::hash<T>{}(*value) : 0);
        return *this;
    }

    // An instant hashes by the moment it names, whatever its offset, as it compares.
    HashCode& Add(const Platform::DateTimeOffset& value)
    {
        Mix(std::hash<int64_t>{}(value.UtcTicks()));
        return *this;
    }

    HashCode& Add(const std::optional<Platform::DateTimeOffset>& value)
    {
        Mix(value ? std::hash<int64_t>{}(value->UtcTicks()) : 0);
        return *this;
    }

    size_t Value() const { return _value; }

private:
    void Mix(size_t hash) { _value ^= hash + 0x9e3779b97f4a7c15ULL + (_value << 6) + (_value >> 2); }

    size_t _value;
};

} // namespace Drapo::Shared::Detail
