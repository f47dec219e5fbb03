#include "RemoteConfigDocument.h"

#include <nlohmann/json.hpp>

#include "Platform/Core/Assert.h"

namespace DevServer
{

void RemoteConfigDocument::Set(const std::string& key, std::string valueJson)
{
    PLATFORM_ASSERT(nlohmann::json::accept(valueJson), "a remote-configuration value is one JSON value");
    std::lock_guard lock(_mutex);
    _values[key] = std::move(valueJson);
}

void RemoteConfigDocument::Remove(const std::string& key)
{
    std::lock_guard lock(_mutex);
    _values.erase(key);
}

bool RemoteConfigDocument::Contains(const std::string& key) const
{
    std::lock_guard lock(_mutex);
    return _values.contains(key);
}

std::string RemoteConfigDocument::ToJson() const
{
    std::lock_guard lock(_mutex);
    std::string text = "{";
    bool first = true;
    for (const auto& [key, value] : _values)
    {
        if (!first)
            text += ',';
        first = false;
        text += nlohmann::json(key).dump() + ":" + value;
    }
    return text + "}";
}

} // namespace DevServer
