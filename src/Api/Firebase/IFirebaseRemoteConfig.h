#pragma once

#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Tasks/Task.h"

#include <string>

namespace Drapo::Api::Firebase
{

// The remote configuration product. Fetched values become current only when activated; reads
// see the current (activated) values. Main thread only; failures travel in the tasks.
class IFirebaseRemoteConfig
{
public:
    virtual ~IFirebaseRemoteConfig() = default;

    // Makes the last fetched values current; true when there were fetched values to activate.
    virtual Platform::Task<bool> ActivateAsync() = 0;
    // Goes to the server only when the cached values are older than `cacheExpiration` (a zero
    // lifetime always goes).
    virtual Platform::Task<> FetchAsync(Platform::TimeSpan cacheExpiration) = 0;
    // The time (UTC) of the last successful fetch from the server; the minimum date-time when
    // there was none.
    virtual Platform::DateTime InfoFetchTime() const = 0;
    // The current value of `key` as text: a text value as it is, any other value as its JSON
    // text, the empty text when the key has no value.
    virtual std::string GetStringValue(const std::string& key) const = 0;
};

} // namespace Drapo::Api::Firebase
