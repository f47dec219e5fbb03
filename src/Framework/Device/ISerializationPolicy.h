#pragma once

#include "Platform/Text/Json.h"

#include <string>
#include <string_view>

namespace Framework::Device
{

// The JSON serialization of the configuration files and the remote configuration. A policy
// chooses the file extension and the JSON dialect; the typed forms below write and read any type
// the JSON layer knows in that dialect (C++ has no run-time types to hand a serializer, so the
// type is the template argument). Reading raises JsonException for text that does not fit.
class ISerializationPolicy
{
public:
    virtual ~ISerializationPolicy() = default;

    // Without a leading point ("json").
    virtual std::string FileExtension() const = 0;
    virtual Platform::Text::JsonOptions Options() const = 0;

    template <typename T> std::string Serialize(const T& value) const
    {
        return Platform::Text::Json::Serialize(value, Options());
    }
    template <typename T> T Deserialize(std::string_view json) const
    {
        return Platform::Text::Json::Deserialize<T>(json);
    }
};

} // namespace Framework::Device
