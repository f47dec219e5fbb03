#pragma once

#include <string>

namespace Drapo::Api::RemoteConfig
{

// A consumer of one key of the remote configuration. The remote-configuration service reads the
// key's JSON value, parses it into T and hands the model over each time it parses its values
// (after a fetch, or from the fallback file); it never hands over an absent model. Main thread
// only.
template <typename T> class IRemoteConfig
{
public:
    virtual ~IRemoteConfig() = default;

    // The remote key whose value this consumer takes.
    virtual std::string RemoteConfigKey() const = 0;
    virtual void UpdateModel(const T& model) = 0;
};

} // namespace Drapo::Api::RemoteConfig
