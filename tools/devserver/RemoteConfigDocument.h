#pragma once

#include <map>
#include <mutex>
#include <string>

namespace DevServer
{

// The remote-configuration document the local server serves at "/remote-config": one JSON
// value per key. Issues that read a remote key add its value here.
class RemoteConfigDocument
{
public:
    // `valueJson` holds one JSON value.
    void Set(const std::string& key, std::string valueJson);
    void Remove(const std::string& key);
    bool Contains(const std::string& key) const;
    // The whole document: a JSON object of the keys in order.
    std::string ToJson() const;

private:
    mutable std::mutex _mutex;
    std::map<std::string, std::string> _values;
};

} // namespace DevServer
