#pragma once

#include "Platform/Text/Json.h"

#include <string>

namespace Framework::Core::Extensions
{

class JsonExtensions
{
public:
    // The value's JSON text for a log line; never fails: a value that cannot be written gives
    // "<failed to serialize " + its type's short name + " for log>".
    template <typename T> static std::string ToJsonForLog(const T& value) noexcept
    {
        return Platform::Text::Json::ToJsonForLog(value);
    }
};

} // namespace Framework::Core::Extensions
