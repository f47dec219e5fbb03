#pragma once

#include "Framework/Configs/Location/ILocation.h"
#include "Framework/Core/Web/WebRequest.h"
#include "Framework/Device/ISerializationPolicy.h"
#include "Platform/Tasks/Task.h"

#include <string>
#include <type_traits>

namespace Framework::Configs
{

// A configuration file read from a location and deserialized by a policy: `TConfig` is the
// configuration record itself (deriving from this class, with its JSON members), `TSerializer` a
// serialization policy and `TLocation` a location, both made with their default constructors
// when the configuration object is made.
//
// `Load()` reads the address of `FileName()` with the web request and deserializes its text into
// a new `TConfig`. A request that fails fails the task with the web request's
// WebRequestException; text that does not fit fails it with JsonException. Nothing is logged or
// retried here. Main thread only.
template <typename TConfig, typename TSerializer, typename TLocation> class Config
{
    static_assert(std::is_base_of_v<Device::ISerializationPolicy, TSerializer>,
                  "The serializer is a serialization policy");
    static_assert(std::is_base_of_v<Location::ILocation, TLocation>, "The location is a location");

public:
    virtual ~Config() = default;

    virtual std::string FileName() const = 0;

    Platform::Task<TConfig> Load()
    {
        // The address is made now; what follows runs on its own copies of the policy and the
        // address, so the configuration object may be gone before the file arrives.
        return LoadFrom(_location.GetUri(FileName(), _serializer.FileExtension()), _serializer);
    }

protected:
    Config() = default;
    Config(const Config&) = default;
    Config& operator=(const Config&) = default;

private:
    static Platform::Task<TConfig> LoadFrom(std::string address, TSerializer serializer)
    {
        std::string text = co_await Core::Web::WebRequest::Get(std::move(address));
        co_return serializer.template Deserialize<TConfig>(text);
    }

    TSerializer _serializer;
    TLocation _location;
};

} // namespace Framework::Configs
